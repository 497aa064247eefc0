#pragma once

#include <string_view>

#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwViewTextAccess.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewName.h"
#include "drafting/QEXIViewNameOwner.h"
#include "drafting/QEXViewTableSlots.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting view: a feature of the drafting container. It owns a sketch that carries its plane of the
// model (its elements lie in that plane, at view coordinates (u, v) in millimetres along the plane's
// first and second directions from its origin), its view name and its elements.
inline constexpr std::string_view kQEXDrwViewLateType = "QEXDrwView";
// A view of a 2D layout, which an annotation view can be shown in (QEXI2DLayoutView, QEXI2DLView); it
// holds nothing. Its type is declared with the drafting views'.
inline constexpr std::string_view kQEX2DLayoutViewLateType = "QEX2DLayoutView";
inline constexpr std::string_view kQEXDrwViewNameLateType = "QEXDrwViewName";

// The view takes the element into its elements: the element goes when the view goes. E_INVALIDARG for
// anything that is no live drafting view or no feature.
QEX_HOST_API HRESULT QEXDrwViewAdopt(QEXBaseUnknown* iView, QEXISpecObject* iElement);
// The element, with what it owns (its leaders), leaves its drafting view for this one, keeping its
// view coordinates. S_FALSE when it lies there already; E_INVALIDARG for anything that is no live
// drafting view or no drafting element.
QEX_HOST_API HRESULT QEXDrwViewTakeElement(QEXBaseUnknown* iView, QEXISpecObject* iElement);

// The drafting text becomes the view's view text (QEXIDrwViewTextAccess) unless the view has one, so
// that a text made to show a view's name is found again, whoever asked the view's factory for it.
// S_FALSE when the view keeps another; E_INVALIDARG for anything that is no live drafting view or no
// feature.
QEX_HOST_API HRESULT QEXDrwViewKeepViewText(QEXBaseUnknown* iView, QEXISpecObject* iText);

// A new view name of the feature's container, empty, owned by the feature in its attribute
// "ViewName" (which it must declare), as a drafting view owns its own. E_INVALIDARG for a null or
// removed feature; E_FAIL when the feature has no such attribute.
QEX_HOST_API HRESULT QEXDrwNewViewName(QEXBaseUnknown* iOwner);
// The view name the feature owns in its attribute "ViewName"; null when it has none.
QEX_HOST_API QEXIViewName_var QEXDrwOwnedViewName(QEXBaseUnknown* iOwner);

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
  HRESULT CreatePatternKind0(QEXIDrwPattern** oPattern) override;
  HRESULT CreatePatternKind1(QEXIDrwPattern** oPattern) override;
  HRESULT CreatePatternKind2(QEXIDrwPattern** oPattern) override;
  HRESULT CreatePatternKind3(QEXIDrwPattern** oPattern) override;
  HRESULT CreatePatternKind4(QEXIDrwPattern** oPattern) override;
  HRESULT CreatePatternKind6(QEXIDrwPattern** oPattern) override;

 private:
  HRESULT CreatePattern(QEXDrwPatternKind iKind, QEXIDrwPattern** oPattern);
};

// A drafting view.
class QEX_HOST_API QEXDrwView final
    : public QEXViewTableSlots<QEXExtension<QEXIDftView, QEXIView, QEXIGenerSpec, QEXIDrwViewTextAccess>> {
 public:
  // QEXIDftView
  HRESULT GetViewType(int& oCode) override;
  HRESULT GetScale(int& oScale) override;
  HRESULT GetComponents(QEXListValQEXBaseUnknown_var& ioComponents) override;
  HRESULT GetBounds(double& oXMin, double& oYMin, double& oXMax, double& oYMax) override;
  HRESULT GetPlane(QEXMathPlane& oPlane) override;
  HRESULT SetScale(int iScale) override;
  // QEXIView
  QEXUnicodeString GetViewNameText() override;
  QEXIGenerSpec_var GetGenerSpec() override;
  int GetViewTypeCode() override;
  void SetViewTypeCode(int& ioCode) override;
  QEXIViewName_var GetViewName() override;
  void UpdateViewName() override;
  QEXISpecObject_var GetNameObject() override;
  QEXISketch_var GetSketch() override;
  // QEXIGenerSpec
  HRESULT SetPlane(const QEXMathPlane& iPlane) override;
  // QEXIDrwViewTextAccess: a text of the view, at its origin, that shows the view's name.
  int GetViewText(QEXBaseUnknown_var& oText) override;
  HRESULT CreateViewText() override;

 private:
  QEXISpecObject_var Feature() const;
};

// The owner of a drafting view's name. (QEXIView's UpdateViewName returns nothing, this one a result:
// the two are served apart.)
class QEX_HOST_API QEXDrwViewNameOwner final : public QEXExtension<QEXIViewNameOwner> {
 public:
  HRESULT CreateViewName(QEXIViewName** oName) override;
  HRESULT UpdateViewName() override;
  QEXIViewName_var GetViewName() override;
  QEXICkeParm_var GetViewNameAsLiteral() override;
  HRESULT GetViewNameVersion(int* ioVersion) override;
};

// The name of a drafting view.
class QEX_HOST_API QEXDrwViewName final : public QEXExtension<QEXIViewName> {
 public:
  HRESULT GetParameter(const char* iName, QEXICkeParm** oParameter) override;
  HRESULT SetValues(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iIdent,
                    const QEXUnicodeString& iSuffix, const QEXUnicodeString& iTitle) override;
  HRESULT GetValues(QEXUnicodeString& oPrefix, QEXUnicodeString& oIdent, QEXUnicodeString& oSuffix,
                    QEXUnicodeString& oTitle) override;
  HRESULT GetText(QEXUnicodeString& oText) override;
};
