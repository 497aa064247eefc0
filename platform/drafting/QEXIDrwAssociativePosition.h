#pragma once

#include "math/QEXMath2D.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Where a drafting element or a leader is tied to geometry: an anchor on a geometric element (a TTRS,
// an RGE, a face of a part, or another drafting element) that follows it. Its 2D point is in the
// coordinates of its owner's drafting view, in millimetres; its 3D point is in the model, in millimetres.
// The owner of an anchored element or leader stands at (or, for a leader, begins at) the 2D point.
// Every operation answers E_FAIL once the position or its owner is removed.
class QEXIDrwAssociativePosition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAssociativePosition, "9769DD97-B88E-44D5-B4CD-6D4F50CF86AE");

  // The current 2D point.
  virtual HRESULT GetPoint(QEXMathPoint2D& oPoint) = 0;
  // Recomputes the anchor from the element as it stands now: the anchor's 3D point is brought onto the
  // element's geometry (a face: the nearest point of the face; a drafting element: its position), then
  // seen in the view. S_OK; E_FAIL when the element is gone or has no geometry to read.
  virtual HRESULT Compute() = 0;
  // Re-anchors at a 2D point of the view: the 3D anchor becomes the point of the element's geometry
  // nearest to the point seen there at the anchor's depth above the view (the view's point itself
  // before the first anchor), so that re-anchoring at the present point leaves the anchor in place.
  // With iOnElement false that point is kept as given and the anchor is not brought onto the element
  // until the next Compute.
  virtual HRESULT SetPoint(const QEXMathPoint2D& iPoint, bool iOnElement) = 0;
  // Re-anchors at a 3D point, the same way (used by 3D leaders).
  virtual HRESULT Set3DPoint(const QEXMathPoint& iPoint, bool iOnElement) = 0;
  // The current 3D anchor.
  virtual HRESULT Get3DPoint(QEXMathPoint& oPoint) = 0;
  // The reference object of the link, with a reference for the caller: the feature it links (S_OK).
  virtual HRESULT GetReference(QEXBaseUnknown** oReference) = 0;
  // The geometric element the link points to, resolved from its reference, with a reference for the
  // caller: the TTRS, RGE or drafting element itself, or the face of a part (its B-rep leaf). E_FAIL
  // when the element is gone.
  virtual HRESULT GetElement(QEXBaseUnknown** oElement) = 0;
  // The anchor's third local coordinate, in millimetres: its height along the third direction of the
  // axis system of the TTRS that the element stands for (the TTRS itself; the TTRS made of an RGE; the
  // TTRS made of the RGE of a face). Each store of the anchor writes its three local coordinates,
  // the first two in the position feature's real attributes "XLocal" and "YLocal", in that axis system
  // as it stands then; a store without such a TTRS, or whose TTRS has no axis, leaves them as they
  // were. E_FAIL while none was written (the element stands for no TTRS, a drafting element among
  // others).
  virtual HRESULT GetLocalHeight(double& oHeight) = 0;
};
QEX_IID(QEXIDrwAssociativePosition);
using QEXIDrwAssociativePosition_var = QEX_var<QEXIDrwAssociativePosition>;
