/*
 * Carries values across the boundary between the platform's math types and the kernel's, measures
 * shapes, and translates kernel exceptions. Points and vectors pass coordinate by coordinate,
 * while frames are reduced to a main and an x direction, from which the remaining direction is
 * derived again. The raising functions at the end give the other conversions and the guarded calls
 * one error type, QEXError.
 */
#include "QEXGeometryKernel.h"

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <exception>
#include <string>

gp_Pnt QEXToKernel(const QEXMathPoint& iPoint) {
  return {iPoint.X, iPoint.Y, iPoint.Z};
}

gp_Vec QEXToKernel(const QEXMathVector& iVector) {
  return {iVector.X, iVector.Y, iVector.Z};
}

gp_Ax2 QEXToKernel(const QEXMathAxis& iAxis) {
  const QEXMathVector& first = iAxis.GetFirstDirection();
  const QEXMathVector& third = iAxis.GetThirdDirection();
  // gp_Ax2 takes no second direction, so a mirrored system would silently turn right-handed. The
  // triple product finds it: x, y, z gives 1, while x, -y, z gives -1 and raises.
  if (first.Cross(iAxis.GetSecondDirection()).Dot(third) < 0.0)
    QEXRaiseInvalid("a left-handed axis system places no solid");
  return {QEXToKernel(iAxis.GetOrigin()), gp_Dir(third.X, third.Y, third.Z),
          gp_Dir(first.X, first.Y, first.Z)};
}

gp_Ax3 QEXToKernel(const QEXMathPlane& iPlane) {
  const QEXMathDirection& normal = iPlane.GetNormal();
  const QEXMathDirection& first = iPlane.GetFirstDirection();
  return {QEXToKernel(iPlane.GetOrigin()), gp_Dir(normal.X, normal.Y, normal.Z),
          gp_Dir(first.X, first.Y, first.Z)};
}

QEXMathPoint QEXFromKernel(const gp_Pnt& iPoint) {
  return {iPoint.X(), iPoint.Y(), iPoint.Z()};
}

QEXMathPoint QEXFromKernel(const TopoDS_Vertex& iVertex) {
  return QEXFromKernel(BRep_Tool::Pnt(iVertex));
}

QEXMathVector QEXFromKernel(const gp_Vec& iVector) {
  return {iVector.X(), iVector.Y(), iVector.Z()};
}

QEXMathDirection QEXFromKernel(const gp_Dir& iDirection) {
  return QEXMathDirection(iDirection.X(), iDirection.Y(), iDirection.Z());
}

QEXMathAxis QEXFromKernel(const gp_Pnt& iOrigin, const gp_Dir& iMain, const gp_Dir& iX) {
  const QEXMathVector main = QEXFromKernel(iMain);
  const QEXMathVector first = QEXFromKernel(iX);
  // The order is origin, first, second, third. With main (0,0,1) and first (1,0,0) the cross
  // product gives the second as (0,1,0); swapping the operands would make the system left-handed.
  return {QEXFromKernel(iOrigin), first, main.Cross(first), main};
}

bool QEXIsInfinite(const TopoDS_Shape& iShape) {
  // The kernel's quick box opens where the shape is unbounded; its least box does not.
  Bnd_Box box;
  // The false makes the box come from the geometry, not from a mesh that may be stored on the
  // shape.
  BRepBndLib::Add(iShape, box, false);
  return box.IsOpen();
}

HRESULT QEXBoxOf(const TopoDS_Shape& iShape, QEXMathBox& oBox) {
  if (QEXIsInfinite(iShape)) return E_FAIL;
  Bnd_Box box;
  // Neither a stored mesh nor the tolerances of the shape enter the box, so it is not widened by
  // them.
  BRepBndLib::AddOptimal(iShape, box, false, false);
  // Get raises on a void box, so an empty shape has to leave before it.
  if (box.IsVoid()) return E_FAIL;
  double low[3];
  double high[3];
  box.Get(low[0], low[1], low[2], high[0], high[1], high[2]);
  oBox = QEXMathBox({low[0], low[1], low[2]}, {high[0], high[1], high[2]});
  return S_OK;
}

void QEXRaiseInvalid(std::string_view iMessage) {
  throw QEXError(std::string(iMessage), E_INVALIDARG);
}

void QEXRaiseKernelFailure() {
  try {
    // Rethrowing lets the clauses below sort the current exception by type; with none being
    // handled, this would end the program through std::terminate.
    throw;
  } catch (const Standard_Failure& failure) {
    throw QEXError(std::string("geometric kernel: ") + failure.DynamicType()->Name() + ": " +
                   failure.GetMessageString());
  } catch (const std::exception& error) {
    throw QEXError(std::string("geometric kernel: ") + error.what());
  } catch (...) {
    throw QEXError("geometric kernel: unknown failure");
  }
}
