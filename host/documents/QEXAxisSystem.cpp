/*
 * Gives an axis system feature its geometric interface: it reads and writes the axis stored on the
 * feature, and makes planes and an origin point from it on demand. The made geometry is cached
 * together with the axis it was made for and the factory that holds it. GetPlane and
 * GetOriginPoint first read the current axis and call Refresh, which drops geometry made for
 * another axis, and only then create what is missing.
 */
#include "QEXAxisSystem.h"

#include "QEXPart.h"
#include "QEXShapeFeatures.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXGeometry.h"
#include "runtime/QEXDictionary.h"

namespace {
bool SameAxis(const QEXMathAxis& iFirst, const QEXMathAxis& iSecond) {
  return iFirst.GetOrigin() == iSecond.GetOrigin() &&
         iFirst.GetFirstDirection() == iSecond.GetFirstDirection() &&
         iFirst.GetSecondDirection() == iSecond.GetSecondDirection() &&
         iFirst.GetThirdDirection() == iSecond.GetThirdDirection();
}
}  // namespace

QEXAxisSystem::~QEXAxisSystem() {
  Drop();
}

// The conversion asks this object for its feature interface, which can come back null, so callers
// test the result.
QEXISpecObject_var QEXAxisSystem::Feature() const {
  return QEXISpecObject_var(static_cast<QEXIMf3DAxisSystem*>(const_cast<QEXAxisSystem*>(this)));
}

// Null when the feature belongs to no part; planes and points cannot be made then, though the axis
// can still be read.
QEXGeoFactory* QEXAxisSystem::Geometry() const {
  const QEXISpecObject_var feature = Feature();
  const QEXPart* part = feature.IsNull() ? nullptr : QEXPart::Owning(feature.Get());
  return part ? part->Geometry() : nullptr;
}

HRESULT QEXAxisSystem::GetOrigin(QEXMathPoint& oOrigin) {
  QEXMathAxis axis;
  QEX_TRY(GetAxis(axis));
  oOrigin = axis.GetOrigin();
  return S_OK;
}

HRESULT QEXAxisSystem::GetAxis(QEXMathAxis& oAxis) {
  const QEXISpecObject_var feature = Feature();
  if (feature.IsNull()) return E_FAIL;
  return QEXReadAxis(feature.Get(), oAxis);
}

HRESULT QEXAxisSystem::SetAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                               const QEXMathVector& iSecond) {
  const QEXISpecObject_var feature = Feature();
  if (feature.IsNull()) return E_FAIL;
  // The second vector only fixes the plane and its side. With first (2,0,0) and second (1,1,0),
  // the cross product is (0,0,2), and the axes become X, Y and Z. Parallel vectors give a zero
  // product and are refused.
  const QEXMathVector third = iFirst.Cross(iSecond);
  if (iFirst.SquareNorm() == 0.0 || third.SquareNorm() == 0.0) return E_INVALIDARG;
  const QEXMathDirection first(iFirst);
  const QEXMathDirection normal(third);
  // Cached geometry is not touched here; the next GetPlane or GetOriginPoint notices the changed
  // axis through Refresh.
  return QEXWriteAxis(feature.Get(), QEXMathAxis(iOrigin, first, normal.Cross(first), normal));
}

void QEXAxisSystem::Refresh(const QEXMathAxis& iAxis) {
  if (!SameAxis(iAxis, _madeFor)) Drop();
  _madeFor = iAxis;
}

// Removes the geometry from the factory that made it as well as letting go of it. Without a
// factory the references are only cleared.
void QEXAxisSystem::Drop() {
  for (QEX_var<QEXPlane>& plane : _planes) {
    if (!_geometry.IsNull() && !plane.IsNull()) _geometry->Remove(plane.Get());
    plane = QEX_var<QEXPlane>();
  }
  if (!_geometry.IsNull() && !_originVertex.IsNull()) _geometry->Remove(_originVertex.Get());
  _originVertex = QEXBody_var();
}

HRESULT QEXAxisSystem::GetPlane(QEXAxisPlane iPlane, QEX_var<QEXPlane>& oPlane) {
  oPlane = QEX_var<QEXPlane>();
  // The planes are numbered from 1, the array from 0.
  const int index = static_cast<int>(iPlane) - 1;
  if (index < 0 || index > 2) return E_INVALIDARG;
  QEXMathAxis axis;
  QEX_TRY(GetAxis(axis));
  QEXGeoFactory* geometry = Geometry();
  if (!geometry) return E_FAIL;
  // Refresh must come before _geometry is replaced, because Drop removes the old geometry from the
  // factory still stored there.
  Refresh(axis);
  _geometry = geometry;
  QEX_var<QEXPlane>& plane = _planes[static_cast<std::size_t>(index)];
  if (plane.IsNull()) {
    const QEXMathDirection directions[] = {axis.GetFirstDirection(), axis.GetSecondDirection(),
                                           axis.GetThirdDirection()};
    // Each plane is spanned by one direction and the next, wrapping round: index 0 takes first and
    // second, 1 second and third, 2 third and first.
    const QEXMathPlane spanned(axis.GetOrigin(), directions[index], directions[(index + 1) % 3]);
    QEX_TRY(geometry->CreatePlane(spanned, plane.Out()));
  }
  oPlane = plane;
  return S_OK;
}

HRESULT QEXAxisSystem::GetOriginPoint(QEX_var<QEXPoint>& oPoint) {
  oPoint = QEX_var<QEXPoint>();
  QEXMathAxis axis;
  QEX_TRY(GetAxis(axis));
  QEXGeoFactory* geometry = Geometry();
  if (!geometry) return E_FAIL;
  Refresh(axis);
  _geometry = geometry;
  // The point is reached through a body: a vertex is created, its single cell of dimension 0 is
  // fetched, and that cell's geometry is asked for as a point.
  if (_originVertex.IsNull()) QEX_TRY(geometry->CreateVertex(axis.GetOrigin(), _originVertex.Out()));
  QEXListPtrQEXCell vertices;
  QEX_TRY(_originVertex->GetCells(0, vertices));
  if (vertices.IsEmpty()) return E_FAIL;
  QEX_var<QEXGeometry> point;
  QEX_TRY(vertices[1]->GetGeometry(point.Out()));
  oPoint = point;
  return oPoint.IsNull() ? E_FAIL : S_OK;
}

// Forgets the geometry without removing it from the factory. Clearing _geometry too means a later
// Drop, even from the destructor, makes no call on that factory; the next request creates
// everything afresh.
void QEXAxisSystem::ReleaseCaches() {
  for (QEX_var<QEXPlane>& plane : _planes) plane = QEX_var<QEXPlane>();
  _originVertex = QEXBody_var();
  _geometry = QEXGeoFactory_var();
}

QEX_TIE(QEXAxisSystem, QEXIMf3DAxisSystem, kQEXAxisSystemLateType);
