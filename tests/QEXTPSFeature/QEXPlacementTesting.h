#pragma once

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/elements/QEXDrwElement.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBDrawable.h"

namespace placement {
inline constexpr std::string_view kBoxKind = "QEXTestPlacedBox";
// The type code of the placed tolerances: a flatness.
inline constexpr int kPlacedToleranceType = 6;
inline HRESULT BoxExtent(QEXISpecObject&, double& oWidth, double& oHeight) {
  oWidth = 20;
  oHeight = 5;
  return S_OK;
}

// A view looking down on the holed block from below its top face (z = 20): view coordinates (u, v)
// are the model's (x, y).
inline QEXMathPlane TopViewAt(double iZ) {
  return QEXMathPlane({0, 0, iZ}, {1, 0, 0}, {0, 1, 0});
}

// A view from the front: (u, v) are the model's (x, z), its normal -Y.
inline const QEXMathPlane kFrontView(QEXMathO, {1, 0, 0}, {0, 0, 1});

// The holed block with a set and drafting views, in which tolerances on its top face are drawn by
// drafting elements that they answer for.
struct PlacedBlock : ViewedBlock {
  QEXISpecObject_var Projection(const QEXMathPlane& iPlane) {
    return DraftingView(QEXDrwViewType::Projection, iPlane);
  }
  // A tolerance on the top face, drawn in the view by a new element at the point.
  QEX_var<QEXITPS> Drawn(const QEXISpecObject_var& iView, QEXMathPoint2D iAt, QEXISpecObject_var& oElement) {
    QEX_var<QEXITPS> annotation = Annotation("QEXTPSToleranceWithoutDRF");
    const QEX_var<QEXIEarlySpec> blocs(annotation.Get());
    blocs->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    // Typed as its creation types it.
    blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
    blocs->SetInteger(kPlacedToleranceType, 1);
    annotation->SetTTRS(ListOf({Top}).Get());
    QEXDeclareDrwElementKind({kBoxKind, {}, &BoxExtent});
    EXPECT_EQ(QEXCreateDrwElement(iView.Get(), kBoxKind, "Box", iAt, oElement), S_OK);
    EXPECT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetAnnotation(oElement.Get()), S_OK);
    EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(oElement->GetImpl()), 0);
    return annotation;
  }
  // A leader of the element from the point, tied to the geometric element.
  static QEXIDrwLeader_var Leader(const QEXISpecObject_var& iElement, QEXMathPoint2D iFrom,
                                  QEXBaseUnknown* iOn) {
    QEXIDrwLeader_var leader;
    EXPECT_EQ(QEXIDrwEltWithLeader_var(iElement.Get())->AddLeader(iFrom, leader.Out()), S_OK);
    EXPECT_EQ(leader->AttachPosition(iOn), S_OK);
    return leader;
  }
};

}  // namespace placement
