#pragma once

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"

namespace attr {
inline constexpr Attribute<QEXISpecObject_var> OldDraftingViews{"OldDraftingViews"};
inline constexpr Attribute<double> ViewTransf{"ViewTransf"};
}  // namespace attr

// The holed block with a set, whose drafting container makes the drafting views of its annotation views.
struct ViewedBlock : AnnotatedBlock {
  QEXISpecObject_var ViewSet = Set();

  // A new drafting view of the set's drafting container, of the type, on the plane.
  QEXISpecObject_var DraftingView(QEXDrwViewType iType, const QEXMathPlane& iPlane = {}) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(QEXIKEBSet_var(ViewSet)->GetDrwContainer(drafting.Out()), S_OK);
    QEXISpecObject_var view;
    EXPECT_EQ(
        QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXISpecObject, reinterpret_cast<void**>(view.Out())),
        S_OK);
    QEXIGenerSpec_var(view)->SetPlane(iPlane);
    int code = static_cast<int>(iType);
    QEXIView_var(view)->SetViewTypeCode(code);
    return view;
  }

  // An annotation view listed by the set, drawn in a drafting view of its own unless told otherwise.
  QEX_var<QEXITPSView> View(QEXDrwViewType iType, const QEXMathPlane& iPlane = {}, bool iDrafted = true) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("QEXTPSViewDataUpgrade01", "ViewBloc", 1, 0, 1);
    if (iDrafted) blocs->SetSpecItem(DraftingView(iType, iPlane).Get(), 1, 0, 0);
    QEX_var<QEXIEarlySpec> setBlocs(ViewSet);
    setBlocs->SelectBloc("SetViewBloc");
    setBlocs->SetSpecItem(feature.Get(), setBlocs->GetItemCount() + 2, 0, 0);
    return QEX_var<QEXITPSView>(feature.Get());
  }

  static QEXISpecObject_var DraftingViewOf(const QEX_var<QEXITPSView>& iView) {
    QEXIDftView_var drafting;
    EXPECT_EQ(iView->GetDftView(drafting.Out()), S_OK);
    return QEXISpecObject_var(drafting.Get());
  }
};

// The drafting text a view's annotation is drawn as, at a point of the view.
inline QEXBaseUnknown_var TextIn(const QEXISpecObject_var& iDraftingView, double iX, double iY) {
  QEXBaseUnknown_var text;
  EXPECT_EQ(QEXIDrwAnnotationFactory_var(iDraftingView)->CreateText(text.Out(), "A", iX, iY), S_OK);
  return text;
}

// Draws the annotation as the drafting element.
inline void DrawAs(const QEX_var<QEXITPS>& iAnnotation, const QEXBaseUnknown_var& iElement) {
  QEX_var<QEXIEarlySpec> blocs(iAnnotation);
  ASSERT_EQ(blocs->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0), S_OK);
  ASSERT_EQ(blocs->SetSpecItem(iElement.Get(), 1, 0, 0), S_OK);
}
