#pragma once

#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting element placed in its drafting view: its position (the first corner of its box) in the
// view's coordinates, in millimetres, and the associative links that tie it to geometry. An element
// with an associative position stands at that position's point. Every operation answers E_FAIL once
// the element is removed.
class QEXIDrwAnnotation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAnnotation, "A3A086B8-B23C-4720-ADB0-0ECFD3234C73");

  virtual HRESULT GetPosition(double& oX, double& oY) = 0;
  // Moves the element; an associative position is re-anchored at the new point.
  virtual HRESULT SetPosition(double iX, double iY) = 0;
  // The associative position with a reference for the caller: S_OK; S_FALSE and null when the element
  // has none. E_INVALIDARG for a null output.
  virtual HRESULT GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) = 0;
  // The same for the associative orientation.
  virtual HRESULT GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) = 0;
  // Ties the element's position to a geometric element (a TTRS, an RGE, a B-rep leaf or a selection of
  // one face of a part, or another drafting element), anchored at the point of that geometry nearest to
  // the element's current position, which then moves there; a former position is replaced.
  // E_INVALIDARG for a null element or one of no such kind, or the element itself.
  virtual HRESULT AttachPosition(QEXBaseUnknown* iElement) = 0;
  // Takes the element's angle from a geometric element, as QEXIDrwAssociativeOrientation says, and
  // applies it at once; a former orientation is replaced. E_INVALIDARG as AttachPosition, and E_FAIL
  // (nothing attached) when the element gives no direction in the view.
  virtual HRESULT AttachOrientation(QEXBaseUnknown* iElement) = 0;
  // Cut the link; the element stays where it is. S_FALSE when there was none.
  virtual HRESULT DetachPosition() = 0;
  virtual HRESULT DetachOrientation() = 0;
  // The object that translates the tags of the element's drafting standard (the element's drafting
  // container, which answers QEXIDftAnnDataFromStd where standards are loaded), with a reference for
  // the caller.
  virtual HRESULT GetStandardData(QEXBaseUnknown** oData) = 0;
};
QEX_IID(QEXIDrwAnnotation);
using QEXIDrwAnnotation_var = QEX_var<QEXIDrwAnnotation>;
