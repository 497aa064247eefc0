#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How an annotation's leaders meet its geometry (the annotation model's component
// QEXTPSComponentNumber::LeaderConnection): the distance from a point to the faces, edges and
// vertices that the RGEs of the annotation's TTRS stand on now, and whether every leader of the
// annotation ends on them. Callers reach its operations by position. A new component holds no
// annotation and no point.
class QEXTPSComponent31 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent31, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E31");

  // The annotation, as its QEXITPS; held until replaced. E_INVALIDARG for null or an object that is no
  // annotation.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // The point to measure from, in the model, millimetres.
  virtual HRESULT SetPoint(const QEXMathPoint& iPoint) = 0;
  // Measures the distance. E_FAIL, with no distance, without an annotation or a point, or when its TTRS
  // stand on no cell now.
  virtual HRESULT Compute() = 0;
  // The distance of the last computation, millimetres. E_INVALIDARG for a null output; E_FAIL, the
  // output untouched, while there is none.
  virtual HRESULT GetDistance(double* oDistance) = 0;
  QEX_RESERVED_SLOT(5)
  // Whether the annotation has leaders (those of its drafting element, QEXIKEBDrwAnnEltWithLeader or
  // else QEXIDrwEltWithLeader) and each ends on its geometry: its first point (a 2D leader's taken from
  // the view of the element it belongs to) within the greater of 0.2 mm and twice QEXGet3DFixedAccuracy
  // of the cells. False
  // for an annotation without leaders or geometry, or while none is set. E_INVALIDARG for a null
  // output.
  virtual HRESULT AreLeadersConnected(bool* oConnected) = 0;
};
QEX_IID(QEXTPSComponent31);
using QEXTPSComponent31_var = QEX_var<QEXTPSComponent31>;
