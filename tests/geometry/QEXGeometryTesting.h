#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXIBasicBodyFactory.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXSoftwareConfiguration.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXTopData.h"
#include "geometry/QEXTopOperator.h"
#include "geometry/QEXVolume.h"
#include "geometry/QEXXHContext.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"

// A geometry container for one test, closed at its end.
struct Container {
  QEXGeoFactory_var Factory = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(0.001));
  ~Container() { QEXCloseCGMContainer(Factory.Get()); }
  QEXGeoFactory* operator->() const { return Factory.Get(); }
};

// The software configuration and top data of a test's computation.
struct Computation {
  QEXSoftwareConfiguration_var Configuration =
      QEXSoftwareConfiguration_var::Adopt(QEXCreateSoftwareConfiguration());
  QEXTopData TopData{Configuration.Get()};
};

// Runs an operator in a guarded frame: its body, or null when there is no operator, it raised or it
// made nothing.
inline QEXBody_var RunOperator(const std::unique_ptr<QEXTopOperator>& iOperator) {
  QEXBody_var body;
  if (!iOperator) return body;
  QEXXHContext frame("test operator");
  const HRESULT ran = frame.Run([&] { iOperator->Run(); });
  if (SUCCEEDED(ran)) iOperator->GetResult(body.Out());
  return body;
}

// The segment and the arc forms of the wire factory.
inline QEXBody_var Segment(QEXGeoFactory* iContainer, QEXTopData& iTopData, QEXBody* iStart, QEXBody* iEnd) {
  QEX_var<QEXIBasicBodyFactory> wires(iContainer);
  return QEXBody_var::Adopt(wires->CreateWire(&iTopData, 0, 2, iStart, iEnd, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, 1, 0, nullptr));
}

inline QEXBody_var Arc(QEXGeoFactory* iContainer, QEXTopData& iTopData, QEXBody* iFirst, QEXBody* iSecond,
                       QEXBody* iThird, double iStart, double iEnd) {
  QEX_var<QEXIBasicBodyFactory> wires(iContainer);
  return QEXBody_var::Adopt(wires->CreateWire(&iTopData, 1, 4, iFirst, iSecond, iThird, nullptr, nullptr,
                                              &iStart, &iEnd, 1, 0, nullptr));
}

// Where a test's solids stand: the model's axes, and an oblique rotation far from the origin, under
// which every result must hold the same.
struct Placement {
  std::string Name;
  QEXMathTransformation Motion;

  QEXMathPoint Point(const QEXMathPoint& iLocal) const { return Motion * iLocal; }
  QEXMathVector Vector(const QEXMathVector& iLocal) const { return Motion * iLocal; }
  // The axis system whose origin and directions are the local ones, placed.
  QEXMathAxis Axis(const QEXMathPoint& iOrigin = {}, const QEXMathVector& iFirst = {1, 0, 0},
                   const QEXMathVector& iThird = {0, 0, 1}) const {
    const QEXMathVector first = Vector(iFirst);
    const QEXMathVector third = Vector(iThird);
    return {Point(iOrigin), first, third.Cross(first), third};
  }
};

inline std::vector<Placement> Placements() {
  const QEXMathTransformation turn(0.7, QEXMathLine({0, 0, 0}, QEXMathVector{1, 2, 3}));
  return {{"at the origin", {}},
          {"turned obliquely, far away", QEXMathTransformation(QEXMathVector{1.2e5, -3.4e5, 5.6e5}) * turn}};
}

inline QEXListPtrQEXCell CellsOf(QEXBody* iBody, int iDimension) {
  QEXListPtrQEXCell cells;
  EXPECT_EQ(iBody->GetCells(iDimension, cells), S_OK);
  return cells;
}

// The sum of the lengths of a body's edges, areas of its faces or volumes of its solids.
inline double Measure(QEXBody* iBody, int iDimension) {
  double total = 0.0;
  for (const QEXCell_var& cell : CellsOf(iBody, iDimension)) {
    double value = 0.0;
    HRESULT result = E_FAIL;
    if (iDimension == 1) result = QEX_var<QEXEdge>(cell)->GetLength(value);
    if (iDimension == 2) result = QEX_var<QEXFace>(cell)->GetArea(value);
    if (iDimension == 3) result = QEX_var<QEXVolume>(cell)->GetVolume(value);
    EXPECT_EQ(result, S_OK);
    total += value;
  }
  return total;
}

inline QEXGeometryKind KindOf(QEXCell* iCell) {
  QEXGeometry_var geometry;
  EXPECT_EQ(iCell->GetGeometry(geometry.Out()), S_OK);
  return geometry ? geometry->GetKind() : QEXGeometryKind::Point;
}

// The faces of a body whose surface is of that kind, in order.
inline QEXListPtrQEXCell FacesOfKind(QEXBody* iBody, QEXGeometryKind iKind) {
  QEXListPtrQEXCell faces;
  for (const QEXCell_var& face : CellsOf(iBody, 2))
    if (KindOf(face.Get()) == iKind) faces.Append(face);
  return faces;
}

// The outward normal of a face at its interior point, and that point.
inline QEXMathDirection NormalInside(QEXCell* iFace, QEXMathPoint* oPoint = nullptr) {
  QEX_var<QEXFace> face(iFace);
  QEXSurface_var surface;
  EXPECT_EQ(face->GetSurface(surface.Out()), S_OK);
  QEXMathPoint2D parameters;
  QEXMathPoint point;
  EXPECT_EQ(face->GetInteriorPoint(parameters, point), S_OK);
  QEXMathDirection normal;
  EXPECT_EQ(surface->EvalNormal(parameters, normal), S_OK);
  if (oPoint) *oPoint = point;
  return normal;
}
