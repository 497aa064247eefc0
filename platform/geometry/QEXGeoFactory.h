#pragma once

#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathTransformation.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

class QEXPlane;
class QEXPoint;

// A geometry container: the factory of bodies, points and surfaces. It holds what it makes, one reference
// each, until the object is removed or the container closes (QEXCloseCGMContainer), which removes them all:
// handles on them then hold nothing (IsNull). The same container also answers QEXIBasicBodyFactory; the
// operators (QEXTopOperator, QEXProjection) make their bodies in it.
//
// Lengths are millimetres. The container's tolerance is the distance under which two positions are one
// in its operations. Each operation that makes a body hands it out with one reference for the caller.
// An operation whose result is empty (a section that misses) answers S_FALSE and a null body. A null or
// removed argument, or one the operation cannot use (a motion that is not rigid, a box that covers no
// area of the plane), answers E_INVALIDARG; a failure of the geometric kernel E_FAIL, logged. On a failure
// the out-argument is null.
class QEXGeoFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXGeoFactory, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1030");

  // An unbounded plane surface with the plane's origin and directions.
  virtual HRESULT CreatePlane(const QEXMathPlane& iPlane, QEXPlane** oPlane) = 0;
  // A point geometry at the point (QEXPoint, QEXGeometry), for the operators that take points.
  virtual HRESULT CreateCartesianPoint(const QEXMathPoint& iPoint, QEXPoint** oPoint) = 0;
  // A body of one vertex at the point.
  virtual HRESULT CreateVertex(const QEXMathPoint& iPoint, QEXBody** oVertex) = 0;
  // The face of the plane over the box: the rectangle of the plane's parameters that covers the
  // projections of the box's corners; the whole unbounded plane for an empty box.
  virtual HRESULT CreateSkin(QEXPlane* iPlane, const QEXMathBox& iBox, QEXBody** oSkin) = 0;
  // One body made of the bodies' cells, shared with them: their compound.
  virtual HRESULT Assemble(const QEXListPtrQEXBody& iBodies, QEXBody** oCompound) = 0;
  // One body made of the cells, of any bodies, shared with them; S_FALSE and no body for no cells.
  virtual HRESULT CreateBodyFromCells(const QEXListPtrQEXCell& iCells, QEXBody** oBody) = 0;
  // Where the boundaries of the two bodies meet: the edges along which their faces cross and the points
  // where edges pierce faces. The section of a solid by a skin is the solid's outline in the skin.
  virtual HRESULT Intersect(QEXBody* iFirst, QEXBody* iSecond, QEXBody** oIntersection) = 0;
  // The image of the body by a rigid motion (a rotation and a translation, possibly a mirror).
  virtual HRESULT Transform(QEXBody* iBody, const QEXMathTransformation& iMotion, QEXBody** oImage) = 0;
  // Removes a body, a point or a surface that this container made: handles on it then hold nothing. E_FAIL
  // for an object that it does not hold. iMode is 1, the one removal there is (the object alone: what
  // was made from it keeps its own cells); E_INVALIDARG for another.
  virtual HRESULT Remove(QEXBaseUnknown* iObject, int iMode = 1) = 0;
  // The angle (radians) under which the container's operations take two directions for one: its
  // motions' orthogonality, its arcs' full turn. S_OK; E_FAIL once the container is closed.
  virtual HRESULT GetAngularResolution(double& oRadians) = 0;
  // The length (millimetres) under which the container's operations take two positions for one: the
  // tolerance it works to. iScale is 0, the model's own scale; QEXdoubleMax (math/QEXMathConstants.h)
  // for another scale and once the container is closed.
  virtual double GetLengthResolution(int iScale) = 0;
};
QEX_IID(QEXGeoFactory);
using QEXGeoFactory_var = QEX_var<QEXGeoFactory>;

// A new, empty geometry container working to the tolerance (millimetres, above 0), with one reference for
// the caller; null for a tolerance that is not above 0.
QEX_HOST_API QEXGeoFactory* QEXCreateCGMContainer(double iTolerance);
// Closes the container: everything it holds is removed and released, and the container itself answers
// nothing more. The caller's references are untouched. A null container is ignored.
QEX_HOST_API void QEXCloseCGMContainer(QEXGeoFactory* iContainer);
