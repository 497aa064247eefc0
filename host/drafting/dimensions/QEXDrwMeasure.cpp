#include "drafting/dimensions/QEXDrwMeasure.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "documents/QEXIBRepAccess.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXPoint.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"

namespace {
// A geometric element reduced to what a measure reads of it. The order of the kinds is the order in
// which a pair is taken: a plane first, then an axis, then a point.
struct Element {
  enum class Shape { Plane, Axis, Point };
  Shape Kind = Shape::Point;
  QEXMathPlane Plane;
  QEXMathLine Axis;
  QEXMathPoint Point;
  // The radius of a round axis (a cylinder, a circle); the length of a straight edge.
  std::optional<double> Radius;
  std::optional<double> Length;
};

QEXCell_var CellOf(QEXBaseUnknown* iElement) {
  if (const QEXIBRepAccess_var selection = iElement) {
    QEXCell_var cell;
    if (selection->GetCell(cell) != S_OK) return nullptr;
    return cell;
  }
  return QEXCell_var(iElement);
}

template <class Round>
std::optional<Element> RoundElement(QEXGeometry* iGeometry) {
  const QEX_var<Round> round = iGeometry;
  QEXMathAxis axis;
  double radius = 0.0;
  if (!round || FAILED(round->GetAxis(axis)) || FAILED(round->GetRadius(radius))) return std::nullopt;
  Element element;
  element.Kind = Element::Shape::Axis;
  element.Axis = QEXMathLine(axis.GetOrigin(), axis.GetThirdDirection());
  element.Radius = radius;
  return element;
}

std::optional<Element> ElementOf(QEXBaseUnknown* iElement) {
  const QEXCell_var cell = CellOf(iElement);
  QEX_var<QEXGeometry> geometry;
  if (!cell || FAILED(cell->GetGeometry(geometry.Out())) || !geometry) return std::nullopt;
  Element element;
  switch (geometry->GetKind()) {
    case QEXGeometryKind::Plane: {
      const QEXPlane_var plane = geometry.Get();
      if (!plane || FAILED(plane->GetPlane(element.Plane))) return std::nullopt;
      element.Kind = Element::Shape::Plane;
      return element;
    }
    case QEXGeometryKind::Cylinder:
      return RoundElement<QEXCylinder>(geometry.Get());
    case QEXGeometryKind::Circle:
      return RoundElement<QEXCircle>(geometry.Get());
    case QEXGeometryKind::Line: {
      const QEX_var<QEXLine> line = geometry.Get();
      const QEX_var<QEXEdge> edge = cell.Get();
      double length = 0.0;
      if (!line || FAILED(line->GetLine(element.Axis))) return std::nullopt;
      if (edge && SUCCEEDED(edge->GetLength(length))) element.Length = length;
      element.Kind = Element::Shape::Axis;
      return element;
    }
    case QEXGeometryKind::Point: {
      const QEX_var<QEXPoint> point = geometry.Get();
      if (!point || FAILED(point->GetPoint(element.Point))) return std::nullopt;
      element.Kind = Element::Shape::Point;
      return element;
    }
    default:
      return std::nullopt;
  }
}

QEXDrwMeasured Distance(double iValue) {
  return {QEXDrwDimensionType::Distance, iValue};
}

double DistanceFromAxis(const QEXMathLine& iAxis, const QEXMathPoint& iPoint) {
  return (iPoint - iAxis.Project(iPoint)).Norm();
}

std::optional<QEXDrwMeasured> MeasureOne(const Element& iElement) {
  if (iElement.Radius) return QEXDrwMeasured{QEXDrwDimensionType::Diameter, 2.0 * *iElement.Radius};
  if (iElement.Length) return Distance(*iElement.Length);
  return std::nullopt;
}

std::optional<QEXDrwMeasured> MeasurePair(const Element& iFirst, const Element& iSecond) {
  using Kind = Element::Shape;
  if (iFirst.Kind == Kind::Plane && iSecond.Kind == Kind::Plane) {
    const QEXMathDirection& normal = iFirst.Plane.GetNormal();
    if (normal.IsParallel(iSecond.Plane.GetNormal())) {
      return Distance(iFirst.Plane.DistanceTo(iSecond.Plane.GetOrigin()));
    }
    const double between = normal.GetAngleTo(iSecond.Plane.GetNormal());
    return QEXDrwMeasured{QEXDrwDimensionType::Angle, (std::numbers::pi - between) * QEXRadianToDegree};
  }
  if (iFirst.Kind == Kind::Plane && iSecond.Kind == Kind::Axis) {
    const double across = iFirst.Plane.GetNormal().Dot(iSecond.Axis.GetDirection());
    if (std::abs(across) > QEXMathAngularTolerance) return std::nullopt;
    return Distance(iFirst.Plane.DistanceTo(iSecond.Axis.GetOrigin()));
  }
  if (iFirst.Kind == Kind::Plane) return Distance(iFirst.Plane.DistanceTo(iSecond.Point));
  if (iFirst.Kind == Kind::Axis && iSecond.Kind == Kind::Axis) {
    if (!iFirst.Axis.GetDirection().IsParallel(iSecond.Axis.GetDirection())) return std::nullopt;
    return Distance(DistanceFromAxis(iFirst.Axis, iSecond.Axis.GetOrigin()));
  }
  if (iFirst.Kind == Kind::Axis) return Distance(DistanceFromAxis(iFirst.Axis, iSecond.Point));
  return Distance((iSecond.Point - iFirst.Point).Norm());
}
}  // namespace

bool QEXDrwIsDimensionElement(QEXBaseUnknown* iElement) {
  if (!iElement) return false;
  if (const QEXIBRepAccess_var selection = iElement) {
    QEXListPtrQEXCell cells;
    return selection->GetCells(cells) != S_OK || cells.Size() == 1;
  }
  const QEXCell_var cell = iElement;
  return cell && cell->GetDimension() >= 0 && cell->GetDimension() <= 2;
}

std::optional<QEXDrwMeasured> QEXDrwMeasure(std::span<const QEXBaseUnknown_var> iElements) {
  std::vector<Element> elements;
  for (const QEXBaseUnknown_var& given : iElements) {
    std::optional<Element> element = ElementOf(given.Get());
    if (!element) return std::nullopt;
    elements.push_back(std::move(*element));
  }
  if (elements.size() == 1) return MeasureOne(elements.front());
  if (elements.size() != 2) return std::nullopt;
  if (elements[1].Kind < elements[0].Kind) std::swap(elements[0], elements[1]);
  return MeasurePair(elements[0], elements[1]);
}
