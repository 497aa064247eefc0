#pragma once

#include <memory>

#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXTopData.h"
#include "math/QEXMathDirection.h"
#include "runtime/QEXExport.h"

// A topological operator: made by its creation function from its inputs, run, then asked for the body
// it made. The body is made in the operator's geometry container, which holds it as it holds every body
// it makes (QEXGeoFactory), and is handed out with one reference for the caller. The caller owns the
// operator; destroying it leaves the body in the container.
//
// A creation function answers no operator (null) for inputs it cannot use: a null or closed container,
// a container that is not the host's, a null top data or one without configuration, a null or removed
// body, or geometry of no extent (written at each function). Lengths are millimetres.
class QEX_HOST_API QEXTopOperator {
 public:
  QEXTopOperator() = default;
  QEXTopOperator(const QEXTopOperator&) = delete;
  QEXTopOperator& operator=(const QEXTopOperator&) = delete;
  virtual ~QEXTopOperator();

  // Computes the body. Raises QEXError when the geometric kernel fails or the container has closed:
  // run it in a guarded frame (QEXXHContext). A second run computes nothing new.
  virtual void Run() = 0;
  // The body made: S_OK; S_FALSE with a null body when the result is empty; E_FAIL before a successful
  // run or once the body has left the container. E_INVALIDARG for a null out-argument.
  HRESULT GetResult(QEXBody** oBody);

 protected:
  // For the operators' Run: the body made (null for an empty result), which the operator keeps.
  void SetResult(QEXBody_var iBody);
  bool HasRun() const { return _done; }

 private:
  QEXBody_var _result;
  bool _done = false;
};

// The prism that the profile (vertices, wires, faces: a vertex sweeps an edge, an edge a face, a face a
// solid) sweeps along the direction between two offsets: signed distances along the direction from the
// profile, in either order. No operator when the offsets are within the container's tolerance of each
// other.
QEX_HOST_API std::unique_ptr<QEXTopOperator> QEXCGMCreateTopPrism(QEXGeoFactory* iContainer,
                                                                  QEXTopData* iTopData, QEXBody* iProfile,
                                                                  const QEXMathDirection& iDirection,
                                                                  double iStart, double iEnd);

// What a point of a stable spline imposes on it, besides passing through it.
enum class QEXSplineConstraint : int {
  // Nothing: the spline is free there.
  None = 0,
  // The tangent direction of the point's first vector (its length is not used).
  Tangent = 1,
  // The tangent and the curvature of the point's second vector. This modeler interpolates tangents
  // only: no operator is made for a point that asks for curvature.
  TangentAndCurvature = 2,
};

// The wire of the spline that passes through the vertex bodies in order: iCount of them (at least two,
// none within the container's tolerance of the one before it). iFirstVectors and iSecondVectors hold
// three numbers a point each (x, y, z), iConstraints one code a point (QEXSplineConstraint); any of the
// three may be null, null constraints leaving every point free. No operator for a point whose code is
// unknown or asks for curvature, or whose tangent is of no length.
QEX_HOST_API std::unique_ptr<QEXTopOperator> QEXCGMCreateTopStableSplineOperator(
    QEXGeoFactory* iContainer, QEXTopData* iTopData, int iCount, QEXBody* const* iVertices,
    const double* iFirstVectors, const double* iSecondVectors, const int* iConstraints);

// One body made of the bodies' cells, shared with them: their compound. No operator for an empty list
// or one with a null or removed body.
QEX_HOST_API std::unique_ptr<QEXTopOperator> QEXCGMCreateTopAssemble(QEXGeoFactory* iContainer,
                                                                     QEXTopData* iTopData,
                                                                     const QEXListPtrQEXBody& iBodies);

// The boundary of the body, one dimension down, as a body of cells shared with it: the edges that
// bound its faces (those of one face only, seams left out), the vertices that end its wires, the
// faces of its solids. The boundary of the whole body is the only one this modeler takes: iDomain and
// iCell are null and iPropagation 0, or no operator is made; none for a body of vertices either. An
// empty result (a closed shell, a closed wire) is a null body.
QEX_HOST_API std::unique_ptr<QEXTopOperator> QEXCGMCreateTopBoundary(QEXGeoFactory* iContainer,
                                                                     QEXTopData* iTopData, QEXBody* iBody,
                                                                     QEXDomain* iDomain, QEXCell* iCell,
                                                                     int iPropagation);

// The body of one vertex at the point (a point geometry of any container,
// QEXGeoFactory::CreateCartesianPoint).
QEX_HOST_API std::unique_ptr<QEXTopOperator> QEXPGMCreateVertexOperator(QEXGeoFactory* iContainer,
                                                                        QEXTopData* iTopData,
                                                                        QEXPoint* iPoint);
