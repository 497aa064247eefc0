#pragma once

#include <string_view>

#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "features/QEXAttributes.h"
#include "features/QEXIBuild.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The associative links of drafting elements and leaders: features owned by the element or leader they
// tie ("Position", "Orientation"), in the drafting container. A link points to its geometric element;
// a selection of a face is kept as a B-rep leaf that the link owns. Linked elements are the link's
// inputs, so that an update of the part puts the link out of date and its update follows the geometry.
inline constexpr std::string_view kQEXDrwAssociativePositionLateType = "DrwAssociativePosition";
inline constexpr std::string_view kQEXDrwAssociativeOrientationLateType = "DrwAssociativeOrientation";

// Declares the two types in the feature catalog, once.
QEX_HOST_API void QEXDeclareDrwLinkTypes();

// The drafting view of an element, a leader or a link: the view of the element they hang from; null
// when there is none or it is removed.
QEX_HOST_API QEXISpecObject_var QEXDrwViewOf(QEXBaseUnknown* iFeature);

// A new associative position owned by the owner (an element or a leader), replacing the one it had,
// anchored at the point of the geometric element nearest to iNear (a model point, millimetres), which
// its point then gives. E_INVALIDARG for a null owner or element, an element of no linkable kind (a
// TTRS, an RGE, a B-rep leaf or a selection of one face of a part, or a drafting element other than the
// owner), or one that has no geometry now; E_FAIL for an owner outside a drafting view.
QEX_HOST_API HRESULT QEXDrwAttachPosition(QEXISpecObject* iOwner, QEXBaseUnknown* iElement,
                                          const QEXMathPoint& iNear);
// A new associative orientation owned by the owner, replacing the one it had, computed at once. As
// above, and E_FAIL, with nothing attached, when the element gives no direction in the view.
QEX_HOST_API HRESULT QEXDrwAttachOrientation(QEXISpecObject* iOwner, QEXBaseUnknown* iElement);
// Removes the owner's link in that slot: S_OK; S_FALSE when it had none.
QEX_HOST_API HRESULT QEXDrwDetach(QEXISpecObject* iOwner, const Attribute<QEXISpecObject_var>& iSlot);
// Whether the link (an associative position or orientation) follows its element when the part's update
// moves it: a link follows from when it is made. Following again brings the link in step at once, as
// its update does. E_INVALIDARG for anything but a link, E_FAIL for a removed one.
QEX_HOST_API HRESULT QEXDrwFollowElement(QEXBaseUnknown* iLink, bool iFollow);
QEX_HOST_API bool QEXDrwFollowsElement(QEXBaseUnknown* iLink);
// The owner's link in that slot as the interface asked: S_OK and a reference for the caller, S_FALSE and
// null when there is none, E_INVALIDARG for a null output.
template <class Link>
HRESULT QEXDrwLinkOf(QEXISpecObject* iOwner, const Attribute<QEXISpecObject_var>& iSlot, Link** oLink) {
  if (!oLink) return E_INVALIDARG;
  *oLink = nullptr;
  if (!iOwner) return E_FAIL;
  QEXISpecObject_var link;
  if (FAILED(QEXAttributes(iOwner).Read(iSlot, link))) return E_FAIL;
  QEX_var<Link> answer(link.Get());
  if (answer.IsNull()) return S_FALSE;
  *oLink = answer.Detach();
  return S_OK;
}

// The associative position: its 2D point in the view and its anchor in the model, both millimetres, and
// the anchor in the axis system of the TTRS that its element stands for.
class QEX_HOST_API QEXDrwAssociativePosition final
    : public QEXExtension<QEXIDrwAssociativePosition, QEXIBuild> {
 public:
  // QEXIDrwAssociativePosition
  HRESULT GetPoint(QEXMathPoint2D& oPoint) override;
  HRESULT Compute() override;
  HRESULT SetPoint(const QEXMathPoint2D& iPoint, bool iOnElement) override;
  HRESULT Set3DPoint(const QEXMathPoint& iPoint, bool iOnElement) override;
  HRESULT Get3DPoint(QEXMathPoint& oPoint) override;
  HRESULT GetReference(QEXBaseUnknown** oReference) override;
  HRESULT GetElement(QEXBaseUnknown** oElement) override;
  HRESULT GetLocalHeight(double& oHeight) override;
  // QEXIBuild: Compute.
  HRESULT Build() override;

 private:
  // Stores the anchor, its point seen in the plane and its local coordinates.
  HRESULT Store(const QEXMathPoint& iAnchor, const QEXMathPlane& iPlane);
  // Stores the anchor's coordinates in the axis system of the TTRS its element stands for ("XLocal",
  // "YLocal" and the height along the third direction), read anew.
  HRESULT StoreLocal(const QEXMathPoint& iAnchor);
};

// The associative orientation: the angle it last computed, and a gap.
class QEX_HOST_API QEXDrwAssociativeOrientation final
    : public QEXExtension<QEXIDrwAssociativeOrientation, QEXIBuild> {
 public:
  // QEXIDrwAssociativeOrientation
  HRESULT Compute() override;
  HRESULT GetAngle(double& oDegrees) override;
  HRESULT SetGap(double iMillimetres) override;
  HRESULT GetGap(double& oMillimetres) override;
  HRESULT GetReference(QEXBaseUnknown** oReference) override;
  HRESULT GetElement(QEXBaseUnknown** oElement) override;
  // QEXIBuild: Compute.
  HRESULT Build() override;
};
