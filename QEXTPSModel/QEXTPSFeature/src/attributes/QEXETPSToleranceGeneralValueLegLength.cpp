// The length of an angle's shorter leg, by which its general tolerance is chosen.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "attributes/QEXETPSToleranceGeneralValue.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXTolerance.h"
#include "geometry/QEXVertex.h"
#include "kinds/QEXTPSDimensionValues.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXTPSComponent5.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXMathRGE.h"
#include "visu/QEXITPS3DGeoVisu.h"

namespace {
constexpr QEXMathVector kXAxis{1.0, 0.0, 0.0};
constexpr QEXMathVector kYAxis{0.0, 1.0, 0.0};
// A diameter from a radius.
constexpr double kDiameterPerRadius = 2.0;
// Ends closer than this coincide; a straight piece shorter than this is not kept.
constexpr double kCoincidentEnds = 0.001;
// A point lies on a line within this many times the representations' accuracy.
constexpr double kOnLineAccuracies = 1.5;
// Two pieces of the cut whose directions differ by at most this (or from opposite by at most this)
// lie along one line, radians.
constexpr double kCollinearAngle = 0.1;

// The small length of the geometric modeler: a cut no longer than it gives no leg.
double SmallLength() {
  return QEXGetDefaultTolerance().SmallLength;
}

QEXTTRSClass ClassOf(QEXITTRS& iTTRS) {
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  iTTRS.GetClass(ttrsClass);
  return ttrsClass;
}

// A single axis-like element: an elementary TTRS of a revolution.
bool IsSingleRevolution(QEXITTRS& iTTRS) {
  return ClassOf(iTTRS) == QEXTTRSClass::Revolution && iTTRS.IsComposite() == QEXTTRSComposition::Elementary;
}

std::unique_ptr<QEXMathRGE> ReferenceElementOf(QEXITTRS& iTTRS) {
  std::unique_ptr<QEXMathRGE> element;
  if (FAILED(iTTRS.GetMathRGE(element))) return nullptr;
  return element;
}

// The direction that stands for an element of the angle: a plane's normal, a line's direction; zero
// for another class or a reference element that cannot be read.
QEXMathVector DirectionOf(QEXTTRSClass iClass, const QEXMathRGE& iElement) {
  if (iClass == QEXTTRSClass::Planar) {
    QEXMathPlane plane;
    if (SUCCEEDED(iElement.GetPlane(plane))) return plane.GetNormal();
  }
  if (iClass == QEXTTRSClass::Cylindrical) {
    QEXMathLine line;
    if (SUCCEEDED(iElement.GetLine(line))) return line.GetDirection();
  }
  return {};
}

// A straight piece of the cut of an element, possibly grown by further pieces along its line.
struct Piece {
  QEXMathPoint Start;
  QEXMathPoint End;
  QEXMathVector Direction;
  double Length;
};

// The ends of the straight pieces of a section: points 2k and 2k + 1 bound the k-th piece.
std::vector<QEXMathPoint> StraightPiecesOf(QEXBody& iSection) {
  std::vector<QEXMathPoint> points;
  QEXListPtrQEXCell edges;
  iSection.GetCells(1, edges);
  for (const QEXCell_var& cell : edges) {
    const QEX_var<QEXEdge> edge(cell.Get());
    QEX_var<QEXCurve> curve;
    if (!edge || FAILED(edge->GetCurve(curve.Out())) || !QEX_var<QEXLine>(curve.Get())) continue;
    QEX_var<QEXVertex> start;
    QEX_var<QEXVertex> end;
    QEXMathPoint from;
    QEXMathPoint to;
    if (FAILED(edge->GetVertices(start.Out(), end.Out())) || !start || !end ||
        FAILED(start->GetPoint(from)) || FAILED(end->GetPoint(to)))
      continue;
    points.push_back(from);
    points.push_back(to);
  }
  return points;
}

bool Coincide(const QEXMathPoint& iFirst, const QEXMathPoint& iSecond) {
  return iFirst.DistanceTo(iSecond) <= kCoincidentEnds;
}

// Whether the piece from p to q lies along the stored piece's line.
bool AlongPiece(const Piece& iPiece, const QEXMathPoint& iFrom, const QEXMathVector& iDirection) {
  const double onLine = kOnLineAccuracies * QEXGet3DFixedAccuracy();
  if (QEXMathLine(iPiece.Start, iPiece.Direction).DistanceTo(iFrom) > onLine) return false;
  const double angle = iDirection.GetAngleTo(iPiece.Direction);
  return angle <= kCollinearAngle || std::abs(angle - QEXPI) <= kCollinearAngle;
}

// The pieces of a cut: pieces along one line are summed, a piece repeated with the same ends stands
// apart, and pieces too short to count are dropped.
std::vector<Piece> JoinedPieces(const std::vector<QEXMathPoint>& iPoints) {
  std::vector<Piece> pieces;
  const std::size_t pairs = iPoints.size() / 2;
  if (pairs == 0) return pieces;
  const auto pieceAt = [&](std::size_t iPair) {
    const QEXMathPoint& from = iPoints[2 * iPair];
    const QEXMathPoint& to = iPoints[2 * iPair + 1];
    return Piece{from, to, to - from, from.DistanceTo(to)};
  };
  // The first piece longer than the small length, or the last one.
  std::size_t pair = 0;
  while (pieceAt(pair).Length <= SmallLength() && pair + 1 < pairs) ++pair;
  pieces.push_back(pieceAt(pair));
  for (++pair; pair < pairs; ++pair) {
    const Piece next = pieceAt(pair);
    bool merged = false;
    for (Piece& stored : pieces) {
      if (!AlongPiece(stored, next.Start, next.Direction)) continue;
      const bool sameEnds = (Coincide(next.Start, stored.Start) && Coincide(next.End, stored.End)) ||
                            (Coincide(next.Start, stored.End) && Coincide(next.End, stored.Start));
      if (sameEnds) continue;
      stored.Length += next.Length;
      merged = true;
      break;
    }
    if (!merged && next.Length >= kCoincidentEnds) pieces.push_back(next);
  }
  return pieces;
}

// Keeps the smaller of a running value and a new one, 0 standing for no value yet.
void KeepShorter(float& ioShortest, float iLength) {
  if (ioShortest == 0.0f || ioShortest >= iLength) ioShortest = iLength;
}

// The diameter of the circle an element stands on; none for any other element.
std::optional<double> CircleDiameter(QEXITTRS& iElement) {
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iElement.GetComponents(components)) || components.IsEmpty()) return std::nullopt;
  const QEX_var<QEXIRGE> first(components[1].Get());
  QEXBaseUnknown_var geometry;
  if (!first || FAILED(first->GetGeometry(geometry))) return std::nullopt;
  const QEX_var<QEXCircle> circle(geometry.Get());
  double radius = 0.0;
  if (!circle || FAILED(circle->GetRadius(radius))) return std::nullopt;
  return kDiameterPerRadius * radius;
}
}  // namespace

HRESULT QEXETPSToleranceGeneralValue::MeasureAngleLegLength(double* oLength) {
  if (!oLength || !IsBound()) return E_FAIL;
  const QEX_var<QEXITTRS> angle = dimension::FirstTTRS(Object());
  if (!angle) return E_FAIL;
  QEXMathVector normal;
  if (FAILED(GetAnglePlaneNormal(angle.Get(), normal))) return E_FAIL;
  QEXListValQEXBaseUnknown_var elements;
  if (IsSingleRevolution(*angle))
    elements.Append(QEXBaseUnknown_var(angle.Get()));
  else
    angle->GetComponents(elements);
  if (elements.IsEmpty()) return E_FAIL;

  float shortest = 0.0f;
  for (const QEXBaseUnknown_var& item : elements) {
    const QEX_var<QEXITTRS> element(item.Get());
    if (!element) continue;
    // A circle gives its diameter, whatever the elements before it gave.
    if (const std::optional<double> diameter = CircleDiameter(*element); diameter) {
      shortest = static_cast<float>(*diameter);
      continue;
    }
    QEXMathPoint centre;
    double radius = 0.0;
    GetElementCentre(element.Get(), centre, &radius);
    QEXTPSComponent5_var cut;
    if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Geometry, cut.Out())) || !cut) continue;
    float leg = 0.0f;
    QEXBaseUnknown_var result;
    if (SUCCEEDED(cut->SetElement(element.Get())) && SUCCEEDED(cut->SetPlane(QEXMathPlane(centre, normal))) &&
        SUCCEEDED(cut->Run()) && cut->GetResult(result.Out()) == S_OK)
      if (const QEX_var<QEXBody> section(result.Get()); section)
        for (const Piece& piece : JoinedPieces(StraightPiecesOf(*section)))
          KeepShorter(leg, static_cast<float>(piece.Length));
    // A cut no longer than the small length gives no leg: the sphere about the element stands for it,
    // when there is one.
    if (leg > SmallLength()) {
      KeepShorter(shortest, leg);
    } else if (const double diameter = kDiameterPerRadius * radius; diameter > 0.0) {
      KeepShorter(shortest, static_cast<float>(diameter));
    }
  }
  *oLength = shortest;
  return S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetAnglePlaneNormal(QEXITTRS* iTTRS, QEXMathVector& oNormal) {
  if (!iTTRS) return E_FAIL;
  if (IsSingleRevolution(*iTTRS)) {
    const std::unique_ptr<QEXMathRGE> element = ReferenceElementOf(*iTTRS);
    QEXMathLine axis;
    if (!element || FAILED(element->GetLine(axis))) return E_FAIL;
    const QEXMathVector direction = axis.GetDirection();
    oNormal = direction.IsParallel(kXAxis) ? kYAxis : direction.Cross(kXAxis);
    return S_OK;
  }
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(components)) || components.Size() != 2) return E_FAIL;
  const QEX_var<QEXITTRS> first(components[1].Get());
  const QEX_var<QEXITTRS> second(components[2].Get());
  if (!first || !second) return E_FAIL;
  const std::unique_ptr<QEXMathRGE> firstElement = ReferenceElementOf(*first);
  const std::unique_ptr<QEXMathRGE> secondElement = ReferenceElementOf(*second);
  if (!firstElement || !secondElement) return E_FAIL;
  const QEXMathVector a = DirectionOf(ClassOf(*first), *firstElement);
  const QEXMathVector b = DirectionOf(ClassOf(*second), *secondElement);
  if (!a.IsParallel(b))
    oNormal = a.Cross(b);
  else if (!a.IsParallel(kXAxis))
    oNormal = a.Cross(kXAxis);
  else
    oNormal = kYAxis;
  return S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetElementCentre(QEXITTRS* iElement, QEXMathPoint& oCentre,
                                                       double* oRadius) {
  if (!iElement) return E_FAIL;
  if (oRadius) *oRadius = 0.0;
  const QEXTTRSClass elementClass = ClassOf(*iElement);
  const QEXITPS3DGeoVisu_var visu(iElement);
  if (!visu) return E_FAIL;
  const QEX3DRep_var representation = QEX3DRep_var::Adopt(visu->GetRep());
  if (!representation) return E_FAIL;
  const QEX3DBoundingSphere sphere = representation->GetBoundingElement();
  const QEXMathPoint point = sphere.Centre;
  const double radius = sphere.Radius;
  if (elementClass == QEXTTRSClass::Cylindrical || elementClass == QEXTTRSClass::Revolution) {
    const std::unique_ptr<QEXMathRGE> element = ReferenceElementOf(*iElement);
    QEXMathLine axis;
    if (!element || FAILED(element->GetLine(axis))) return E_FAIL;
    oCentre = axis.Project(point);
  } else {
    oCentre = point;
  }
  if (oRadius) *oRadius = radius;
  return S_OK;
}
