#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// How a restricted area lies on the surface it restricts.
enum class QEXTPSAreaRelation : int {
  // No relation computed.
  None = -1,
  // The area is apart from its support.
  Apart = 0,
  // The area touches its support, but does not lie on it.
  Touching = 1,
  // The area lies on its support.
  OnSupport = 2,
};

// The relation of a restricted area to its support (the annotation model's component
// QEXTPSComponentNumber::RestrictedArea): given the TTRS of the area and that of its support, it
// computes, on the cells their RGEs stand on now, whether the area lies on the support (each of the
// area's vertices, edge middles and face interior points within the modeler's distance tolerance of
// the support), only touches it, or is apart from it. Callers reach its operations by position. A new
// component holds no TTRS.
class QEXTPSComponent37 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent37, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E37");

  // The TTRS of the area, then that of its support; held until replaced. E_INVALIDARG for null.
  virtual HRESULT SetArea(QEXITTRS* iArea) = 0;
  virtual HRESULT SetSupport(QEXITTRS* iSupport) = 0;
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  // Computes the relation. E_FAIL, the relation None, without both TTRS or when either stands on no
  // cell now (a removed TTRS, faces that are gone).
  virtual HRESULT Compute() = 0;
  // The relation of the last computation (QEXTPSAreaRelation; None before any). E_INVALIDARG for a null
  // output; E_FAIL while it is None.
  virtual HRESULT GetRelation(int* oRelation) = 0;
};
QEX_IID(QEXTPSComponent37);
using QEXTPSComponent37_var = QEX_var<QEXTPSComponent37>;
