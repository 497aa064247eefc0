#pragma once

#include <string_view>
#include <type_traits>

#include "math/QEXMathAxis.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXError.h"
#include "runtime/QEXObject.h"

// What the geometry area's sources share about the geometric kernel, without its headers: the
// conversions between its values and the platform's, and the boundary at which its exceptions become
// QEXError. Only the geometry area's sources include this header, and they include the kernel's.
class gp_Ax2;
class gp_Ax3;
class gp_Dir;
class gp_Pnt;
class gp_Vec;
class TopoDS_Shape;
class TopoDS_Vertex;

gp_Pnt QEXToKernel(const QEXMathPoint& iPoint);
gp_Vec QEXToKernel(const QEXMathVector& iVector);
// Right-handed: the third direction is the kernel's main direction, the first its x direction. Raises
// QEXError (E_INVALIDARG) for a left-handed axis system.
gp_Ax2 QEXToKernel(const QEXMathAxis& iAxis);
// The plane's frame: its normal is the kernel's main direction, its first direction the x direction.
gp_Ax3 QEXToKernel(const QEXMathPlane& iPlane);
QEXMathPoint QEXFromKernel(const gp_Pnt& iPoint);
QEXMathPoint QEXFromKernel(const TopoDS_Vertex& iVertex);
QEXMathVector QEXFromKernel(const gp_Vec& iVector);
QEXMathDirection QEXFromKernel(const gp_Dir& iDirection);
// The right-handed axis system of an origin, a main direction and an x direction.
QEXMathAxis QEXFromKernel(const gp_Pnt& iOrigin, const gp_Dir& iMain, const gp_Dir& iX);

// Whether the shape reaches infinitely far (an unbounded plane's face).
bool QEXIsInfinite(const TopoDS_Shape& iShape);
// The least box along the model axes that holds the shape; E_FAIL for an empty or unbounded shape.
HRESULT QEXBoxOf(const TopoDS_Shape& iShape, QEXMathBox& oBox);

// Raises QEXError(E_INVALIDARG) with the message.
[[noreturn]] void QEXRaiseInvalid(std::string_view iMessage);
// Raises the exception being handled as a QEXError: the kernel's failures with their type and message.
// Call it only inside a catch block.
[[noreturn]] void QEXRaiseKernelFailure();

// Runs a body that calls the kernel; whatever it raises leaves as a QEXError.
template <class Body>
decltype(auto) QEXKernelCall(Body&& iBody) {
  try {
    return iBody();
  } catch (const QEXError&) {
    throw;
  } catch (...) {
    QEXRaiseKernelFailure();
  }
}

// The boundary of an interface operation: the body's QEXError, or a kernel failure, becomes a failure
// code, logged under iWhere. The body returns an HRESULT, or nothing (S_OK).
template <class Body>
HRESULT QEXGeometryGuarded(const char* iWhere, Body&& iBody) noexcept {
  return QEXGuarded(iWhere, [&] { return QEXKernelCall(iBody); });
}

// The same for an operation of an object of the geometry area, which answers E_FAIL once removed.
template <class Body>
HRESULT QEXGeometryGuarded(const QEXObject& iObject, const char* iWhere, Body&& iBody) noexcept {
  if (iObject.IsRemoved()) return E_FAIL;
  return QEXGeometryGuarded(iWhere, iBody);
}
