#pragma once

#include <string_view>

#include "drafting/QEXIDrwFactory.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting view: a feature of the drafting container that carries a plane of the model; its
// elements lie in that plane, at view coordinates (u, v) in millimetres along the plane's first and
// second directions from its origin.
inline constexpr std::string_view kQEXDrwViewLateType = "QEXDrwView";
// The kind of a document's drafting container, which holds its drafting views and their elements.
inline constexpr std::string_view kQEXDrwContainerClass = "QEXDrwCont";

// Declares the view's type in the feature catalog, once.
QEX_HOST_API void QEXDeclareDrwViewType();

// The plane of a drafting view. E_INVALIDARG for anything that is no live drafting view.
QEX_HOST_API HRESULT QEXDrwViewPlane(QEXBaseUnknown* iView, QEXMathPlane& oPlane);
// Gives the view its plane (the directions made orthonormal as QEXMathPlane does). E_INVALIDARG as
// above.
QEX_HOST_API HRESULT QEXSetDrwViewPlane(QEXBaseUnknown* iView, const QEXMathPlane& iPlane);

// The model point at view coordinates, and the view coordinates of a model point's projection on the
// view's plane.
inline QEXMathPoint QEXDrwViewToSpace(const QEXMathPlane& iPlane, const QEXMathPoint2D& iPoint) {
  return iPlane.EvalPoint(iPoint.X, iPoint.Y);
}
inline QEXMathPoint2D QEXDrwSpaceToView(const QEXMathPlane& iPlane, const QEXMathPoint& iPoint) {
  QEXMathPoint2D point;
  iPlane.GetParameters(iPoint, point.X, point.Y);
  return point;
}

// The drafting factory of a drafting container ("QEXDrwCont").
class QEX_HOST_API QEXDrwFactory final : public QEXExtension<QEXIDrwFactory> {
 public:
  HRESULT CreateDrwView(const QEXIID& iIID, void** oView) override;
};
