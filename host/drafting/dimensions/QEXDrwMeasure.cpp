/*
 * Turns one or two selected geometric elements into the value and end points of a dimension, and
 * reads a direction from a reference element. QEXDrwMeasure reduces each input through CellOf and
 * ElementOf to an Element, then MeasureOne or MeasurePair works on that reduced form alone. Pairs
 * are put in a fixed order of kinds before measuring, and the ends are put back in the caller's
 * order afterwards, before Along projects a distance on a direction. Nothing is kept between
 * calls, and an input that cannot be reduced or measured comes out as an empty optional.
 */
#include "drafting/dimensions/QEXDrwMeasure.h"

#include <cmath>
#include <memory>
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
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXMathRGE.h"

namespace {
// A geometric element reduced to what a measure reads of it. The order of the kinds is the order in
// which a pair is taken: a plane first, then an axis, then a point.
struct Element {
  // QEXDrwMeasure compares these values with <, so reordering them breaks the cases MeasurePair
  // tests for.
  enum class Shape { Plane, Axis, Point };
  Shape Kind = Shape::Point;
  // Only the member that Kind names is filled; the other two keep their default values.
  QEXMathPlane Plane;
  QEXMathLine Axis;
  QEXMathPoint Point;
  // Where the element is: a point of its cell (a vertex, the middle of an edge, a face's interior).
  QEXMathPoint Anchor;
  // The radius of a round axis (a cylinder, a circle); the length of a straight edge.
  std::optional<double> Radius;
  std::optional<double> Length;
  // A direction across a round axis, along which its diameter is drawn.
  QEXMathDirection Across;
};

QEXCell_var CellOf(QEXBaseUnknown* iElement) {
  // A selection is resolved to its cell first; anything else must itself be a cell. Any answer but
  // S_OK counts as no cell.
  if (const QEXIBRepAccess_var selection = iElement) {
    QEXCell_var cell;
    if (selection->GetCell(cell) != S_OK) return nullptr;
    return cell;
  }
  return QEXCell_var(iElement);
}

// Serves cylinders and circles alike, since both give an axis and a radius. The axis system's
// third direction becomes the axis line and its first direction, square to it, becomes Across.
template <class Round>
std::optional<Element> RoundElement(QEXGeometry* iGeometry, const QEXMathPoint& iAnchor) {
  const QEX_var<Round> round = iGeometry;
  QEXMathAxis axis;
  double radius = 0.0;
  if (!round || FAILED(round->GetAxis(axis)) || FAILED(round->GetRadius(radius))) return std::nullopt;
  Element element;
  element.Kind = Element::Shape::Axis;
  element.Axis = QEXMathLine(axis.GetOrigin(), axis.GetThirdDirection());
  element.Anchor = iAnchor;
  element.Radius = radius;
  element.Across = axis.GetFirstDirection();
  return element;
}

std::optional<Element> ElementOf(QEXBaseUnknown* iElement) {
  const QEXCell_var cell = CellOf(iElement);
  QEX_var<QEXGeometry> geometry;
  if (!cell || FAILED(cell->GetGeometry(geometry.Out())) || !geometry) return std::nullopt;
  Element element;
  // Read before the switch because the round cases pass the anchor on to RoundElement.
  if (FAILED(cell->GetPoint(element.Anchor))) return std::nullopt;
  switch (geometry->GetKind()) {
    case QEXGeometryKind::Plane: {
      const QEXPlane_var plane = geometry.Get();
      if (!plane || FAILED(plane->GetPlane(element.Plane))) return std::nullopt;
      element.Kind = Element::Shape::Plane;
      return element;
    }
    case QEXGeometryKind::Cylinder:
      return RoundElement<QEXCylinder>(geometry.Get(), element.Anchor);
    case QEXGeometryKind::Circle:
      return RoundElement<QEXCircle>(geometry.Get(), element.Anchor);
    case QEXGeometryKind::Line: {
      const QEX_var<QEXLine> line = geometry.Get();
      const QEX_var<QEXEdge> edge = cell.Get();
      double length = 0.0;
      if (!line || FAILED(line->GetLine(element.Axis))) return std::nullopt;
      // The length is optional: without it the line still serves in a pair or as a direction, but
      // MeasureOne gives nothing for it.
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

QEXDrwMeasured Distance(const QEXMathPoint& iFrom, const QEXMathPoint& iTo) {
  return {QEXDrwDimensionType::Distance, (iTo - iFrom).Norm(), iFrom, iTo};
}

std::optional<QEXDrwMeasured> MeasureOne(const Element& iElement) {
  if (iElement.Radius) {
    // Projecting the anchor on the axis gives a circle's centre, or for a cylinder the axis point
    // level with the anchor. With a radius of 5 the value is 10 and the ends lie 5 either side of
    // it along Across.
    const QEXMathPoint& centre = iElement.Axis.Project(iElement.Anchor);
    const QEXMathVector across = iElement.Across * *iElement.Radius;
    return QEXDrwMeasured{QEXDrwDimensionType::Diameter, 2.0 * *iElement.Radius, centre - across,
                          centre + across};
  }
  if (iElement.Length) {
    // The anchor is the middle of the edge, so a length of 8 puts the ends 4 before and 4 after it
    // along the line.
    const QEXMathVector half = iElement.Axis.GetDirection() * (*iElement.Length / 2.0);
    return Distance(iElement.Anchor - half, iElement.Anchor + half);
  }
  return std::nullopt;
}

// The point of an element from which a distance to another is measured.
QEXMathPoint Origin(const Element& iElement) {
  switch (iElement.Kind) {
    case Element::Shape::Plane:
      return iElement.Anchor;
    case Element::Shape::Axis:
      // A round element is measured from its axis and not from its surface, where the anchor lies.
      return iElement.Axis.Project(iElement.Anchor);
    case Element::Shape::Point:
      return iElement.Point;
  }
  return iElement.Anchor;
}

// The foot on the element of the perpendicular from a point.
QEXMathPoint Foot(const Element& iElement, const QEXMathPoint& iPoint) {
  switch (iElement.Kind) {
    case Element::Shape::Plane:
      return iElement.Plane.Project(iPoint);
    case Element::Shape::Axis:
      return iElement.Axis.Project(iPoint);
    case Element::Shape::Point:
      return iElement.Point;
  }
  return iPoint;
}

// Expects the first kind to be no later than the second in Shape's order; QEXDrwMeasure sees to
// that.
std::optional<QEXDrwMeasured> MeasurePair(const Element& iFirst, const Element& iSecond) {
  using Kind = Element::Shape;
  if (iFirst.Kind == Kind::Plane && iSecond.Kind == Kind::Plane) {
    const QEXMathDirection& normal = iFirst.Plane.GetNormal();
    if (!normal.IsParallel(iSecond.Plane.GetNormal())) {
      const double between = normal.GetAngleTo(iSecond.Plane.GetNormal());
      // Normals 60 degrees apart give 180 - 60 = 120. Parallel planes skip this return and go on
      // to the distance below.
      return QEXDrwMeasured{QEXDrwDimensionType::Angle, (std::numbers::pi - between) * QEXRadianToDegree,
                            iFirst.Anchor, iSecond.Anchor};
    }
  }
  if (iFirst.Kind == Kind::Plane && iSecond.Kind == Kind::Axis) {
    // The dot product of two unit directions is the sine of the angle between line and plane: 0
    // when parallel, 0.5 when the line is tilted by 30 degrees, which gives no measure.
    const double across = iFirst.Plane.GetNormal().Dot(iSecond.Axis.GetDirection());
    if (std::abs(across) > QEXMathAngularTolerance) return std::nullopt;
  }
  if (iFirst.Kind == Kind::Axis && iSecond.Kind == Kind::Axis &&
      !iFirst.Axis.GetDirection().IsParallel(iSecond.Axis.GetDirection())) {
    return std::nullopt;
  }
  // Between parallel elements, or from an element to a point: the perpendicular from the second's
  // point to the first.
  const QEXMathPoint to = Origin(iSecond);
  return Distance(Foot(iFirst, to), to);
}

// The same distance along a direction: From stays, To comes onto the line through From.
QEXDrwMeasured Along(const QEXDrwMeasured& iMeasured, const QEXMathDirection& iDirection) {
  if (iMeasured.Type != QEXDrwDimensionType::Distance) return iMeasured;
  // The sign is kept for placing To and dropped from the value. From (0, 0, 0) to (3, 4, 0) along
  // X gives 3 with To at (3, 0, 0); along the opposite direction the product is -3 and To is the
  // same point.
  const double along = (iMeasured.To - iMeasured.From).Dot(iDirection);
  return {QEXDrwDimensionType::Distance, std::abs(along), iMeasured.From,
          iMeasured.From + iDirection * along};
}
}  // namespace

bool QEXDrwIsDimensionElement(QEXBaseUnknown* iElement) {
  if (!iElement) return false;
  if (const QEXIBRepAccess_var selection = iElement) {
    QEXListPtrQEXCell cells;
    return selection->GetCells(cells) != S_OK || cells.Size() == 1;
  }
  const QEXCell_var cell = iElement;
  // Vertices, edges and faces pass; a volume, of dimension 3, does not.
  return cell && cell->GetDimension() >= 0 && cell->GetDimension() <= 2;
}

std::optional<QEXDrwMeasured> QEXDrwMeasure(std::span<const QEXBaseUnknown_var> iElements,
                                            const std::optional<QEXMathDirection>& iAlong) {
  std::vector<Element> elements;
  for (const QEXBaseUnknown_var& given : iElements) {
    std::optional<Element> element = ElementOf(given.Get());
    // One element that cannot be reduced cancels the whole measure, so a pair never falls back to
    // a measure of the other element alone.
    if (!element) return std::nullopt;
    elements.push_back(std::move(*element));
  }
  std::optional<QEXDrwMeasured> measured;
  // Any count other than one or two leaves the result empty.
  if (elements.size() == 1) measured = MeasureOne(elements.front());
  if (elements.size() == 2) {
    // For a point given before a plane the pair is swapped, and the ends are swapped back after
    // measuring, so From is again on the caller's first element. This has to precede Along, which
    // keeps From fixed.
    const bool swapped = elements[1].Kind < elements[0].Kind;
    if (swapped) std::swap(elements[0], elements[1]);
    measured = MeasurePair(elements[0], elements[1]);
    if (measured && swapped) std::swap(measured->From, measured->To);
  }
  if (!measured || !iAlong) return measured;
  return Along(*measured, *iAlong);
}

std::optional<QEXMathDirection> QEXDrwDirectionOf(QEXBaseUnknown* iReference) {
  if (const QEX_var<QEXITTRS> ttrs = iReference) {
    std::unique_ptr<QEXMathRGE> rge;
    QEXMathLine line;
    QEXMathPlane plane;
    if (FAILED(ttrs->GetMathRGE(rge)) || !rge) return std::nullopt;
    // A plane is preferred to a line, except for the Complex type, where only a line is accepted.
    if (SUCCEEDED(rge->GetPlane(plane)) && rge->GetType() != QEXMathRGEType::Complex)
      return plane.GetNormal();
    if (SUCCEEDED(rge->GetLine(line))) return line.GetDirection();
    return std::nullopt;
  }
  if (!QEXDrwIsDimensionElement(iReference)) return std::nullopt;
  const std::optional<Element> element = ElementOf(iReference);
  // Cylinders and circles are reduced to an axis too, but are refused here: only a straight edge
  // or a plane gives a direction.
  if (!element || element->Radius) return std::nullopt;
  if (element->Kind == Element::Shape::Plane) return element->Plane.GetNormal();
  if (element->Kind == Element::Shape::Axis) return element->Axis.GetDirection();
  return std::nullopt;
}
