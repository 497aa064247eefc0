#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXMathPlane;

// The geometry an element stands on (the annotation model's component QEXTPSComponentNumber::Geometry):
// the faces, edges and vertices that the RGEs of an annotation's TTRS, or of a TTRS, stand on now, or
// their section by a plane. A new component holds no element and no plane.
class QEXTPSComponent5 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent5, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E05");

  // 1: the element, an annotation (its QEXITPS) or a TTRS; held until replaced. E_INVALIDARG for null
  // or another kind of object.
  virtual HRESULT SetElement(QEXBaseUnknown* iElement) = 0;
  // 2: the plane that cuts the geometry, millimetres; none until set.
  virtual HRESULT SetPlane(const QEXMathPlane& iPlane) = 0;
  // 3: makes the result. E_FAIL, with none, without an element or when its TTRS stand on no cell now.
  virtual HRESULT Run() = 0;
  // 4: the result of the last run, a body (QEXBody) that lives as long as the component, with a
  // reference for the caller: the cells or, with a plane, their section by it (S_FALSE and null
  // when the plane misses them). E_INVALIDARG for a null output, E_FAIL before a successful run.
  virtual HRESULT GetResult(QEXBaseUnknown** oResult) = 0;
};
QEX_IID(QEXTPSComponent5);
using QEXTPSComponent5_var = QEX_var<QEXTPSComponent5>;
