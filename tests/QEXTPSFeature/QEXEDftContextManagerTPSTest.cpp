#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "drafting/QEXIDftContextManager.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
using annotations = QEXTestFixture;

QEX_var<QEXIKEBServicesContainers> Services() {
  QEX_var<QEXIKEBServicesContainers> services;
  EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out()), S_OK);
  return services;
}

// A new view of the set, listed by it and made its active view, drawn in a drafting view of its own (made
// in the drafting container of the second set, when given: a result set has none).
QEX_var<QEXITPSView> ActiveView(const QEXIKEBSet_var& iSet, const QEXIKEBSet_var& iDrafting = {}) {
  QEX_var<QEXIContainer> drafting;
  EXPECT_EQ((iDrafting ? iDrafting : iSet)->GetDrwContainer(drafting.Out()), S_OK);
  QEXISpecObject_var draftingView;
  EXPECT_EQ(QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXISpecObject,
                                                        reinterpret_cast<void**>(draftingView.Out())),
            S_OK);
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(iSet)->GetOwningContainer());
  QEXISpecObject_var feature;
  EXPECT_EQ(container->CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
  QEX_var<QEXIEarlySpec> blocs(feature);
  blocs->AddBloc("QEXTPSViewDataUpgrade01", "ViewBloc", 1, 0, 1);
  blocs->SetSpecItem(draftingView.Get(), 1, 0, 0);
  QEX_var<QEXIEarlySpec> setBlocs(iSet);
  EXPECT_EQ(setBlocs->SelectBloc("SetViewBloc"), S_OK);
  setBlocs->SetSpecItem(feature.Get(), setBlocs->GetItemCount() + 2, 0, 0);
  const QEX_var<QEXITPSView> view(feature.Get());
  EXPECT_EQ(iSet->SetActiveView(view.Get(), false), S_OK);
  return view;
}

// The drafting view that the context manager of the object gives as working view, or null.
QEXIDftView_var WorkingView(QEXBaseUnknown* iObject) {
  QEXIDftView_var working;
  EXPECT_EQ(QEX_var<QEXIDftContextManager>(iObject)->GetWorkingView(QEXIDftView::kIID, working.OutVoid()),
            S_OK);
  return working;
}

QEXIDftView_var DraftingViewOf(const QEX_var<QEXITPSView>& iView) {
  QEXIDftView_var drafting;
  EXPECT_EQ(iView->GetDftView(drafting.Out()), S_OK);
  return drafting;
}

TEST_F(annotations, APartsWorkingViewIsTheDraftingViewOfItsSetsActiveView) {
  AnnotatedBlock part;
  // Two sets of the part, the first without views: the active view of the next is taken.
  const QEX_var<QEXITPSSetFactory> factory(&part.Document.Container());
  QEXIKEBSet_var empty;
  QEXIKEBSet_var set;
  ASSERT_EQ(factory->GetOrCreatePartSet(empty.Out()), S_OK);
  ASSERT_EQ(factory->GetOrCreatePartSet(set.Out()), S_OK);
  ActiveView(set);
  const QEX_var<QEXITPSView> active = ActiveView(set);
  EXPECT_TRUE(QEXComCmp(WorkingView(part.Document.PartFeature().Get()).Get(), DraftingViewOf(active).Get()));

  // The path of the view is built below the editor's path, into the caller's path; a document right
  // under the top of the editor's path is left out, so the view's own path follows its part.
  const QEX_var<QEXFrmEditor> editor =
      QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(part.Document.PartFeature().Get()));
  const auto editorPath = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  editorPath->AddChildElement(part.Document.PartFeature().Get());
  editorPath->AddChildElement(static_cast<QEXObject*>(&part.Document.Object()));
  ASSERT_EQ(editor->SetUIActiveObject(editorPath.Get()), S_OK);
  const auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  path->AddChildElement(part.Top.Get());
  ASSERT_EQ(
      QEX_var<QEXIDftContextManager>(part.Document.PartFeature())->GetWorkingViewPath(editor.Get(), *path),
      S_OK);
  QEX_var<QEXPathElement> own;
  ASSERT_EQ(QEX_var<QEXIBuildPath>(active)->BuildPath(nullptr, own.Out()), S_OK);
  EXPECT_TRUE(path->IsEqual(own.Get())) << "the part, then the view's own path below it, and nothing else";
  EXPECT_TRUE(QEXComCmp(path->GetElement(1), part.Document.PartFeature().Get()));
  EXPECT_TRUE(QEXComCmp(path->GetElement(path->GetSize()), QEXBaseUnknown_var(active.Get()).Get()));
}

TEST_F(annotations, AProductWithoutSetsOfItsOwnTakesTheWorkingViewOfThePartsItRepresents) {
  AnnotatedBlock part;
  QEXProductDocument product;
  product.AddInstance("Block.1", part.Document, QEXMathTransformation());
  QEXBaseUnknown* root = static_cast<QEXObject*>(&product.Product());
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIKEBSet_var partSet;
  ASSERT_EQ(services->GetOrCreateSet(part.Document.PartFeature().Get(), 0, partSet.Out(), nullptr), S_OK);
  const QEX_var<QEXITPSView> partView = ActiveView(partSet);
  EXPECT_TRUE(QEXComCmp(WorkingView(root).Get(), DraftingViewOf(partView).Get()));

  // A set of its own, here a result set, which has no views: the part's are no longer asked.
  QEXISpecObject_var resultSet;
  ASSERT_EQ(services->GetOrCreateResultSet(root, 0, resultSet.Out(), L"", nullptr), S_OK);
  void* working = &part;
  EXPECT_EQ(QEX_var<QEXIDftContextManager>(root)->GetWorkingView(QEXIDftView::kIID, &working), E_FAIL);
  EXPECT_EQ(working, nullptr);
}
// A product with its result set, first in "TPSSets", and an annotation set of its TTRS container that
// "TPSSets" does not list yet. The result set is given the views bloc of annotation sets, so that it can
// have an active view.
struct AnnotatedProduct {
  explicit AnnotatedProduct(const QEX_var<QEXIKEBServicesContainers>& iServices) {
    EXPECT_EQ(iServices->GetOrCreateResultSet(Root, 0, ResultSet.Out(), L"", nullptr), S_OK);
    QEXIContainer_var container;
    EXPECT_EQ(iServices->GetOrCreateTTRSContainer(static_cast<QEXObject*>(&Document.Object()),
                                                  container.Out(), nullptr),
              S_OK);
    EXPECT_EQ(QEX_var<QEXITPSSetFactory>(container)->CreateSet(L"ISO", AnnotationSet.Out()), S_OK);
    QEX_var<QEXIEarlySpec>(ResultSet)->AddBloc("QEXTPSSetViewData", "SetViewBloc", 1, 0, 1);
  }
  void ListAnnotationSet() {
    QEX_var<QEXISpecAttrAccess> extension;
    EXPECT_EQ(Document.Product().QueryExtension("QEXTPSExtension#1@TTRSCont.feat", QEXISpecAttrAccess::kIID,
                                                extension.OutVoid()),
              S_OK);
    EXPECT_EQ(extension->SetListItem(extension->GetAttrKey("TPSSets"), AnnotationSet.Get()), S_OK);
  }

  QEXProductDocument Document;
  QEXBaseUnknown* Root = static_cast<QEXObject*>(&Document.Product());
  QEXISpecObject_var ResultSet;
  QEXIKEBSet_var AnnotationSet;
};

// The working view prefers the active view of an annotation set to that of any other set listed before
// it; a set of another kind gives its own only when no annotation set has one.
TEST_F(annotations, TheWorkingViewOfAProductPrefersAnAnnotationSetsActiveView) {
  AnnotatedBlock library;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  AnnotatedProduct alone(services);
  ASSERT_FALSE(alone.ResultSet->IsAKindOf("QEXTPSSet")) << "a set of another kind";
  const QEX_var<QEXITPSView> resultView = ActiveView(QEXIKEBSet_var(alone.ResultSet), alone.AnnotationSet);
  EXPECT_TRUE(QEXComCmp(WorkingView(alone.Root).Get(), DraftingViewOf(resultView).Get()))
      << "alone, the other kind's view is the working view";

  AnnotatedProduct both(services);
  both.ListAnnotationSet();
  ActiveView(QEXIKEBSet_var(both.ResultSet), both.AnnotationSet);
  const QEX_var<QEXITPSView> annotationView = ActiveView(both.AnnotationSet);
  EXPECT_TRUE(QEXComCmp(WorkingView(both.Root).Get(), DraftingViewOf(annotationView).Get()));
}
}  // namespace
