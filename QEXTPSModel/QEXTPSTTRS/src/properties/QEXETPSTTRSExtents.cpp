// How far the cells of a TTRS reach along a line or over a plane, and the points and normals of its
// faces. Extents are measured from vertices only: every cell is reduced to the vertices that bound it.
#include <cstdlib>
#include <functional>
#include <memory>

#include "geometry/QEXCell.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXProjection.h"
#include "geometry/QEXSoftwareConfiguration.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXVertex.h"
#include "geometry/QEXXHContext.h"
#include "properties/QEXETPSTTRSProperties.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Solutions of a projection may stand this far outside the surface's parameter box.
constexpr double kParameterMargin = 1.0e-6;

// A new block for the caller, freed with free; null when it cannot be had.
template <class Block>
Block* NewBlock(const Block& iValue) {
  // The value is copied into malloc memory because the receiver releases it with free, which runs
  // no destructor. Block therefore has to be a plain value, such as the points, directions and
  // doubles stored here.
  void* memory = std::malloc(sizeof(Block));
  if (!memory) return nullptr;
  return new (memory) Block(iValue);
}

// A direction carried by the transformation, made a unit vector ((1, 0, 0) for zero) and signed.
QEXMathDirection Carried(const QEXMathTransformation& iTransformation, const QEXMathVector& iNormal,
                         int iSign) {
  // The sign is applied after normalising, so a zero vector with a negative sign gives (-1, 0, 0).
  const QEXMathDirection unit(iTransformation * iNormal);
  return iSign < 0 ? -unit : unit;
}

// The boundary cells of a cell: the cells of each of its domains, each once.
HRESULT GetBoundaryCells(QEXCell* iCell, QEXListPtrQEXCell& oCells) {
  if (!iCell) return E_FAIL;
  oCells.RemoveAll();
  // Domains are numbered from 1. One that cannot be fetched is passed over and the result is still
  // S_OK.
  for (int position = 1; position <= iCell->GetDomainCount(); ++position) {
    QEXDomain_var domain;
    if (SUCCEEDED(iCell->GetDomain(position, domain.Out())) && domain) domain->GetCells(oCells);
  }
  // A cell that bounds two domains would otherwise be listed, and measured, twice.
  oCells.RemoveDuplicates();
  return S_OK;
}

// The topology of an RGE with the transformation into its TTRS's frame.
struct PlacedRGE {
  QEX_var<QEXIRGETopology> Topology;
  std::unique_ptr<QEXMathTransformation> Transformation;
};
// A returned value holds a non-null topology and a non-null transformation, so callers dereference
// both without checking again. A null RGE, a failed query and an absent transformation all end as
// nullopt.
std::optional<PlacedRGE> Placed(QEXIRGE* iRGE) {
  PlacedRGE placed{QEX_var<QEXIRGETopology>(iRGE), nullptr};
  if (!placed.Topology || FAILED(placed.Topology->GetTransformation(placed.Transformation)) ||
      !placed.Transformation)
    return std::nullopt;
  return placed;
}

// The ends of a constructed cylinder that an RGE stands for, which measure its extent whatever its
// cells give: its half length and its start and end points.
struct CylinderEnds {
  double Half = 0.0;
  QEXMathPoint Start;
  QEXMathPoint End;
};
// An RGE that does not stand for such a cylinder is an ordinary case, reported as nullopt just
// like a failed query, and the caller then keeps what it measured from the cells. The RGE is
// dereferenced at once, so it must not be null.
std::optional<CylinderEnds> ConstructedCylinderOf(QEXIRGE* iRGE) {
  QEXBaseUnknown_var related;
  if (iRGE->GetRelatedObject(related) != S_OK || !QEXIKEBCylinder_var(related.Get())) return std::nullopt;
  QEXKEBComponent40_var services;
  const QEXIKEBGeometry_var geometry(related.Get());
  QEX_var<QEXITTRSList> represented;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) || !services ||
      !geometry || FAILED(geometry->GetRepresentedTTRS(represented.Out())) || !represented ||
      represented->GetCount() == 0)
    return std::nullopt;
  QEX_var<QEXITTRS> ttrs;
  // The axis data is asked for the first represented TTRS; further entries of the list are not
  // looked at.
  if (FAILED(represented->GetItem(0, ttrs.Out())) || !ttrs) return std::nullopt;
  double diameter = 0.0;
  double length = 0.0;
  double further = 0.0;
  double centre[3] = {};
  double direction[3] = {1.0, 0.0, 0.0};
  double start[3] = {};
  double end[3] = {};
  if (FAILED(services->GetAxisData(geometry.Get(), ttrs.Get(), &diameter, &length, &further, centre,
                                   direction, start, end)))
    return std::nullopt;
  // Of the axis data just the length and the two ends are kept. A length of 40 gives a Half of 20.
  return CylinderEnds{length / 2.0, {start[0], start[1], start[2]}, {end[0], end[1], end[2]}};
}

// A face of the cells, with its surface and a point of it with its parameters there.
struct FacePoint {
  QEXSurface_var Surface;
  // Point and Normal are both evaluated at Parameters. They are in the RGE's own frame and do not
  // yet take its orientation into account; callers apply the transformation and the sign.
  QEXMathPoint2D Parameters;
  QEXMathPoint Point;
  QEXMathDirection Normal;
};
// Anything that is not a two-dimensional cell with a face and a surface gives nullopt, so callers
// can pass every cell of an RGE and skip the ones without a result.
std::optional<FacePoint> PointOfFace(const QEXBaseUnknown_var& iCell) {
  const QEX_var<QEXCell> cell(iCell.Get());
  const QEX_var<QEXFace> face(iCell.Get());
  if (!cell || cell->GetDimension() != 2 || !face) return std::nullopt;
  FacePoint found;
  if (FAILED(face->GetSurface(found.Surface.Out())) || !found.Surface) return std::nullopt;
  QEXMathPoint2D interior;
  QEXMathPoint point;
  if (FAILED(face->GetInteriorPoint(interior, point))) return std::nullopt;
  if (found.Surface->IsAKindOf("QEXElement")) {
    // The surface's own inversion of the face's point.
    std::vector<QEXMathPoint2D> parameters;
    if (found.Surface->Project(point, parameters) != S_OK || parameters.empty()) return std::nullopt;
    found.Parameters = parameters.front();
  } else {
    found.Parameters = interior;
  }
  // The point is evaluated again from the parameters instead of reusing the face's interior point,
  // so that the point and the normal belong to the same place on the surface.
  if (FAILED(found.Surface->EvalPoint(found.Parameters, found.Point)) ||
      FAILED(found.Surface->EvalNormal(found.Parameters, found.Normal)))
    return std::nullopt;
  return found;
}
}  // namespace

// Either list may be null. Each one given receives four blocks in the order 1 to 4, which the
// caller frees; a block that cannot be allocated is appended as null, so the positions still hold.
// Along a line just D1 and D2 are measured, and D3 and D4 keep the values a new Extent starts
// with.
HRESULT QEXETPSTTRSProperties::GetExtent(QEXRawCollPV* oPoints, QEXRawCollPV* oValues) {
  Extent extent;
  QEX_TRY(MeasureExtent(extent));
  if (oPoints)
    for (const QEXMathPoint& point : {extent.P1, extent.P2, extent.P3, extent.P4})
      oPoints->Append(NewBlock(point));
  if (oValues)
    for (const double value : {extent.D1, extent.D2, extent.D3, extent.D4}) oValues->Append(NewBlock(value));
  return S_OK;
}

// The line or plane of the whole TTRS is the common reference, and one Extent is widened by its
// elementary RGEs in turn. What the numbers and points mean depends on which reference was found:
// see AccumulateVertexExtent.
HRESULT QEXETPSTTRSProperties::MeasureExtent(Extent& oExtent) {
  const QEX_var<QEXITTRS> ttrs(&Object());
  if (!ttrs) return E_FAIL;
  std::unique_ptr<QEXMathRGE> math;
  if (FAILED(ttrs->GetMathRGE(math)) || !math) return E_FAIL;
  // Along the reference line when there is one, else over the reference plane.
  QEXMathLine line;
  QEXMathPlane plane;
  // The line takes precedence: the plane is asked for just when there is no line, and having
  // neither is a failure.
  const bool onLine = SUCCEEDED(math->GetLine(line));
  if (!onLine && FAILED(math->GetPlane(plane))) return E_FAIL;
  QEXListValQEXBaseUnknown_var elements;
  QEX_TRY(CollectElementaryRGEs(ttrs.Get(), elements, nullptr));
  // Accumulated in a local and copied out at the end, so a failure on the way leaves the caller's
  // extent as it was.
  Extent extent;
  for (const QEXBaseUnknown_var& item : elements) {
    const QEX_var<QEXIRGE> rge(item.Get());
    if (!rge) continue;
    QEX_TRY(AccumulateRGEExtent(rge.Get(), onLine ? &line : nullptr, onLine ? nullptr : &plane, extent));
  }
  oExtent = extent;
  return S_OK;
}

// The extent is widened and not reset, which lets a caller run several RGEs into one. When both a
// line and a plane are given, the line is used.
HRESULT QEXETPSTTRSProperties::AccumulateRGEExtent(QEXIRGE* iRGE, const QEXMathLine* iLine,
                                                   const QEXMathPlane* iPlane, Extent& ioExtent) {
  if (!iRGE || (!iLine && !iPlane)) return E_FAIL;
  const auto placed = Placed(iRGE);
  if (!placed) return E_FAIL;
  QEXListValQEXBaseUnknown_var cells;
  QEXListValQEXBaseUnknown_var bodies;
  const auto ends = ConstructedCylinderOf(iRGE);
  QEX_TRY(placed->Topology->GetCells(cells, bodies));
  for (const QEXBaseUnknown_var& item : cells) {
    const QEX_var<QEXCell> cell(item.Get());
    if (!cell) continue;
    // The result is not looked at: a cell that cannot be measured does not stop the remaining
    // cells from counting.
    AccumulateCellExtent(*placed->Transformation, cell.Get(), iLine, iPlane, ioExtent);
    // The cylinder's ends go in after the cell has been accumulated, so that they replace what it
    // gave; P1 and P3 keep their measured vertices. With a length of 40, D1 becomes 20 and D2
    // becomes -20, so here D1 is the greater value, the reverse of a measured extent. An RGE
    // without cells does not get this far and leaves the extent alone.
    if (!ends) continue;
    // The order of the ends sets the direction of what is built on them.
    ioExtent.P2 = ends->Start;
    ioExtent.P4 = ends->End;
    ioExtent.D1 = ends->Half;
    ioExtent.D2 = -ends->Half;
  }
  return S_OK;
}

// Works down by recursion: a volume leads to its faces, a face to its edges, an edge to its two
// vertices, and the vertices do the measuring. A vertex reached through several edges is measured
// several times, which does not change the least and greatest values.
HRESULT QEXETPSTTRSProperties::AccumulateCellExtent(const QEXMathTransformation& iTransformation,
                                                    QEXCell* iCell, const QEXMathLine* iLine,
                                                    const QEXMathPlane* iPlane, Extent& ioExtent) {
  if (!iCell || (!iLine && !iPlane)) return E_FAIL;
  if (const QEX_var<QEXVertex> vertex(iCell); vertex) {
    QEXMathPoint point;
    QEX_TRY(vertex->GetPoint(point));
    return AccumulateVertexExtent(iTransformation, point, iLine, iPlane, ioExtent);
  }
  if (const QEX_var<QEXEdge> edge(iCell); edge) {
    QEX_var<QEXVertex> start;
    QEX_var<QEXVertex> end;
    if (FAILED(edge->GetVertices(start.Out(), end.Out()))) return E_FAIL;
    // A missing end makes the result a failure, but the loop still measures the end that is there.
    HRESULT result = start && end ? S_OK : E_FAIL;
    for (const QEX_var<QEXVertex>& vertex : {start, end}) {
      QEXMathPoint point;
      if (!vertex || FAILED(vertex->GetPoint(point)) ||
          FAILED(AccumulateVertexExtent(iTransformation, point, iLine, iPlane, ioExtent)))
        result = E_FAIL;
    }
    return result;
  }
  // An unbounded cell has no boundary to measure it by.
  QEXXHContext frame("cell extent");
  // The flag counts just when the query itself succeeded; if the query fails, the cell is treated
  // as bounded and measured through its boundary.
  bool unbounded = false;
  if (SUCCEEDED(frame.Run([&] { unbounded = iCell->IsInfinite(); })) && unbounded) return S_OK;
  QEXListPtrQEXCell boundary;
  QEX_TRY(GetBoundaryCells(iCell, boundary));
  for (const QEXCell_var& cell : boundary)
    if (cell) QEX_TRY(AccumulateCellExtent(iTransformation, cell.Get(), iLine, iPlane, ioExtent));
  return S_OK;
}

// Along a line, D1 and D2 are the least and greatest parameters, P1 and P3 the vertices that gave
// them, and P2 and P4 the feet of those vertices on the line. Over a plane, D1 to D2 is the range
// of u and D3 to D4 that of v, and the points are corners of that rectangle: P1 (D1, D3), P2 (D1,
// D4), P3 (D2, D3), P4 (D2, D4).
HRESULT QEXETPSTTRSProperties::AccumulateVertexExtent(const QEXMathTransformation& iTransformation,
                                                      const QEXMathPoint& iVertex, const QEXMathLine* iLine,
                                                      const QEXMathPlane* iPlane, Extent& ioExtent) {
  if (!iLine && !iPlane) return E_FAIL;
  // The line and the plane are in the TTRS's frame, the vertex in its RGE's, so the vertex is
  // moved before it is compared.
  const QEXMathPoint point = iTransformation * iVertex;
  Extent& e = ioExtent;
  if (iLine) {
    const double t = iLine->GetParameter(point);
    // The first vertex sets both ends, so the starting values of D1 and D2 are not compared with
    // anything. Parameters 3, 7 and -2 in turn give 3 to 3, then 3 to 7, then -2 to 7.
    if (e.First) {
      e.D1 = e.D2 = t;
      e.P1 = e.P3 = point;
      e.P2 = e.P4 = iLine->EvalPoint(t);
      e.First = false;
    }
    // A value equal to the least replaces the least's points; only a greater one the greatest's.
    if (e.D1 >= t) {
      e.D1 = t;
      e.P1 = point;
      e.P2 = iLine->EvalPoint(e.D1);
    }
    if (t > e.D2) {
      e.D2 = t;
      e.P3 = point;
      e.P4 = iLine->EvalPoint(e.D2);
    }
    return S_OK;
  }
  double u = 0.0;
  double v = 0.0;
  iPlane->GetParameters(point, u, v);
  if (e.First) {
    e.D1 = e.D2 = u;
    e.D3 = e.D4 = v;
    e.P1 = e.P2 = e.P3 = e.P4 = point;
    e.First = false;
  }
  // Each test renews the two corners on the side it moves. The u tests may use a v limit that this
  // same vertex is about to change, which is why the v tests come after them and rebuild the
  // shared corners. Vertices (2, 5) and then (6, 1): the u test puts P3 and P4 at (6, 5), then the
  // v test puts P1 at (2, 1) and P3 at (6, 1), leaving P2 at (2, 5).
  if (e.D1 >= u) {
    e.D1 = u;
    e.P1 = iPlane->EvalPoint(e.D1, e.D3);
    e.P2 = iPlane->EvalPoint(e.D1, e.D4);
  }
  if (u > e.D2) {
    e.D2 = u;
    e.P3 = iPlane->EvalPoint(e.D2, e.D3);
    e.P4 = iPlane->EvalPoint(e.D2, e.D4);
  }
  if (e.D3 >= v) {
    e.D3 = v;
    e.P1 = iPlane->EvalPoint(e.D1, e.D3);
    e.P3 = iPlane->EvalPoint(e.D2, e.D3);
  }
  if (v > e.D4) {
    e.D4 = v;
    e.P2 = iPlane->EvalPoint(e.D1, e.D4);
    e.P4 = iPlane->EvalPoint(e.D2, e.D4);
  }
  return S_OK;
}

// The first point sets both limits, so the range needs no special starting values, just First
// being true. Later points can widen it but not narrow it.
void QEXETPSTTRSProperties::UpdateLineRange(const QEXMathPoint& iPoint, const QEXMathLine& iLine,
                                            LineRange& ioRange) {
  const double t = iLine.GetParameter(iPoint);
  if (ioRange.First) {
    ioRange.Min = ioRange.Max = t;
    ioRange.First = false;
  }
  ioRange.Min = std::min(ioRange.Min, t);
  ioRange.Max = std::max(ioRange.Max, t);
}

// The same scheme as UpdateLineRange, for u and v independently: the range is the box around the
// points in the plane's own parameters.
void QEXETPSTTRSProperties::UpdatePlaneRange(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane,
                                             PlaneRange& ioRange) {
  double u = 0.0;
  double v = 0.0;
  iPlane.GetParameters(iPoint, u, v);
  if (ioRange.First) {
    ioRange.UMin = ioRange.UMax = u;
    ioRange.VMin = ioRange.VMax = v;
    ioRange.First = false;
  }
  ioRange.UMin = std::min(ioRange.UMin, u);
  ioRange.UMax = std::max(ioRange.UMax, u);
  ioRange.VMin = std::min(ioRange.VMin, v);
  ioRange.VMax = std::max(ioRange.VMax, v);
}

// Each plane's RGE is first measured over its own plane, and the corners of that rectangle are
// then placed on the line. The range can thus be wider than that of the vertices: a square with
// vertices (1, 0), (0, 1), (-1, 0) and (0, -1) has corners (±1, ±1), which reach ±1.414 along the
// diagonal, where the vertices reach ±0.707.
HRESULT QEXETPSTTRSProperties::ComputeExtentOnLine(const RGEs& iPlanes, const QEXMathLine& iLine,
                                                   double& oMin, double& oMax) {
  LineRange range;
  for (int position = 1; position <= static_cast<int>(iPlanes.size()); ++position) {
    QEXMathPlane plane;
    // The position passed on counts from 1, while the vector is indexed from 0, hence the
    // subtraction below.
    QEX_TRY(GetPlaneOfRGE(iPlanes, position, plane));
    Extent extent;
    AccumulateRGEExtent(iPlanes[static_cast<std::size_t>(position - 1)].Get(), nullptr, &plane, extent);
    for (const QEXMathPoint& corner : {extent.P1, extent.P2, extent.P3, extent.P4}) {
      UpdateLineRange(corner, iLine, range);
      // Written inside the loop, so an empty list of planes returns S_OK with oMin and oMax
      // unchanged.
      oMin = range.Min;
      oMax = range.Max;
    }
  }
  return S_OK;
}

// Widens oRange without resetting it, so earlier contents count unless First is set. Null lists
// are allowed as long as one is given. An element that cannot be read ends its own list, but the
// following lists are still taken in; on E_FAIL the range therefore holds part of the elements.
HRESULT QEXETPSTTRSProperties::ComputeExtentOnPlane(const RGEs* iPoints, const RGEs* iLines,
                                                    const RGEs* iPlanes, const QEXMathPlane& iPlane,
                                                    PlaneRange& oRange) {
  if (!iPoints && !iLines && !iPlanes) return E_FAIL;
  const auto widen = [&](const QEXMathPoint& iPoint) { UpdatePlaneRange(iPoint, iPlane, oRange); };
  HRESULT result = S_OK;
  for (int position = 1; iPoints && position <= static_cast<int>(iPoints->size()); ++position) {
    QEXMathPoint point;
    if (FAILED(GetPointOfRGE(*iPoints, position, point))) {
      result = E_FAIL;
      break;
    }
    widen(point);
  }
  for (int position = 1; iLines && position <= static_cast<int>(iLines->size()); ++position) {
    QEXMathLine line;
    if (FAILED(GetLineOfRGE(*iLines, position, line))) {
      result = E_FAIL;
      break;
    }
    Extent extent;
    AccumulateRGEExtent((*iLines)[static_cast<std::size_t>(position - 1)].Get(), &line, nullptr, extent);
    // A line counts through the two ends of its extent, taken on the line itself and not at the
    // vertices. Widening does not depend on order, so a constructed cylinder, whose D1 is the
    // greater value, gives the same range.
    widen(line.EvalPoint(extent.D1));
    widen(line.EvalPoint(extent.D2));
  }
  for (int position = 1; iPlanes && position <= static_cast<int>(iPlanes->size()); ++position) {
    QEXMathPlane plane;
    if (FAILED(GetPlaneOfRGE(*iPlanes, position, plane))) {
      result = E_FAIL;
      break;
    }
    Extent extent;
    AccumulateRGEExtent((*iPlanes)[static_cast<std::size_t>(position - 1)].Get(), nullptr, &plane, extent);
    for (const QEXMathPoint& corner : {extent.P1, extent.P2, extent.P3, extent.P4}) widen(corner);
  }
  return result;
}

// The order alternates along a line: vertex, its foot, vertex, its foot. Over a plane these are
// the four corners, with the second index being the greatest v at the least u.
HRESULT QEXETPSTTRSProperties::GetExtentPoints(QEXMathPoint (&oPoints)[4]) {
  Extent extent;
  QEX_TRY(MeasureExtent(extent));
  oPoints[0] = extent.P1;
  oPoints[1] = extent.P2;
  oPoints[2] = extent.P3;
  oPoints[3] = extent.P4;
  return S_OK;
}

// P2 and P4 are feet just when the TTRS has a reference line. Over a plane they are the two
// corners at the greatest v, and the values returned are the range of u. For a constructed
// cylinder they are its start and end, and oMin receives the positive half length.
HRESULT QEXETPSTTRSProperties::GetExtentFeet(QEXMathPoint& oFoot1, QEXMathPoint& oFoot2, double& oMin,
                                             double& oMax) {
  Extent extent;
  QEX_TRY(MeasureExtent(extent));
  oFoot1 = extent.P2;
  oFoot2 = extent.P4;
  oMin = extent.D1;
  oMax = extent.D2;
  return S_OK;
}

// The normal is given in the TTRS's frame and reversed when the RGE's orientation is negative. If
// no cell yields a face, the result is E_FAIL and oNormal is not written.
HRESULT QEXETPSTTRSProperties::GetFaceNormal(QEXIRGE* iRGE, double oNormal[3]) {
  if (!iRGE || !oNormal) return E_FAIL;
  const auto placed = Placed(iRGE);
  if (!placed) return E_FAIL;
  int sign = 1;
  QEXListValQEXBaseUnknown_var cells;
  QEXListValQEXBaseUnknown_var bodies;
  if (FAILED(placed->Topology->GetOrientation(sign)) || FAILED(placed->Topology->GetCells(cells, bodies)))
    return E_FAIL;
  bool found = false;
  // The last face gives the normal.
  for (const QEXBaseUnknown_var& cell : cells) {
    const auto face = PointOfFace(cell);
    if (!face) continue;
    const QEXMathDirection normal = Carried(*placed->Transformation, face->Normal, sign);
    oNormal[0] = normal.X;
    oNormal[1] = normal.Y;
    oNormal[2] = normal.Z;
    found = true;
  }
  return found ? S_OK : E_FAIL;
}

// The two lists run in parallel: the normal at an index belongs to the point at the same index.
// Faces that cannot be evaluated are left out, and finding none is still S_OK, so callers have to
// look at the lists' length.
HRESULT QEXETPSTTRSProperties::GetFacePointsAndNormals(QEXITTRS* iTTRS, const double* iRefPoint,
                                                       QEXListPtrQEXMathPoint* oPoints,
                                                       QEXListPtrQEXMathDirection* oNormals) {
  if (!iTTRS) return E_FAIL;
  std::optional<QEXMathPoint> reference;
  if (iRefPoint) reference = QEXMathPoint{iRefPoint[0], iRefPoint[1], iRefPoint[2]};
  std::vector<QEXMathPoint> points;
  std::vector<QEXMathDirection> normals;
  if (iTTRS->IsComposite() == QEXTTRSComposition::Composite) {
    QEXTPSComponent1_var elements;
    QEXIUnknownList_var components;
    if (SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, elements.Out())) && elements &&
        SUCCEEDED(elements->GetElementaryTTRS(iTTRS, static_cast<int>(QEXTTRSElementLevel::Components),
                                              components.Out(), nullptr)) &&
        components) {
      // Each component is handled separately, so with a reference point each one can add a nearest
      // point of its own, not one for the whole composite.
      for (unsigned position = 0; position < components->GetCount(); ++position) {
        QEXBaseUnknown_var item;
        components->GetItem(position, item.Out());
        if (const QEX_var<QEXITTRS> member(item.Get()); member)
          GetElementaryFacePoints(member.Get(), reference ? &*reference : nullptr, points, normals);
      }
    }
  } else {
    GetElementaryFacePoints(iTTRS, reference ? &*reference : nullptr, points, normals);
  }
  // Both lists are filled from the vectors at the end; the blocks appended belong to the caller,
  // who frees them.
  if (oPoints)
    for (const QEXMathPoint& point : points) oPoints->Append(NewBlock(point));
  if (oNormals)
    for (const QEXMathDirection& normal : normals) oNormals->Append(NewBlock(normal));
  return S_OK;
}

// Adds one point and normal for each usable face and then, if a reference was given and could be
// projected, one more pair for the nearest projection. Three faces with a reference thus give four
// pairs, the nearest last.
HRESULT QEXETPSTTRSProperties::GetElementaryFacePoints(QEXITTRS* iTTRS, const QEXMathPoint* iReference,
                                                       std::vector<QEXMathPoint>& ioPoints,
                                                       std::vector<QEXMathDirection>& ioNormals) {
  if (!iTTRS) return E_FAIL;
  // A composite member adds nothing and is not taken apart further.
  if (iTTRS->IsComposite() == QEXTTRSComposition::Composite) return S_OK;
  QEXListValQEXBaseUnknown_var elements;
  if (FAILED(iTTRS->GetComponents(elements))) return S_OK;
  // The point of the faces nearest the reference point, in its RGE's frame.
  struct Nearest {
    QEXMathPoint Point;
    QEXMathDirection Normal;
    double Distance = 0.0;
    // The transformation and sign are kept with the candidate because they belong to an RGE that
    // is out of scope by the time the winner is carried into the TTRS's frame.
    QEXMathTransformation Transformation;
    int Sign = 1;
  };
  std::optional<Nearest> nearest;
  for (const QEXBaseUnknown_var& item : elements) {
    const QEX_var<QEXIRGE> rge(item.Get());
    if (!rge) continue;
    const auto placed = Placed(rge.Get());
    if (!placed) continue;
    int sign = 1;
    QEXListValQEXBaseUnknown_var cells;
    QEXListValQEXBaseUnknown_var bodies;
    if (FAILED(placed->Topology->GetOrientation(sign)) || FAILED(placed->Topology->GetCells(cells, bodies)))
      continue;
    const QEXMathTransformation& transformation = *placed->Transformation;
    for (const QEXBaseUnknown_var& cell : cells) {
      const auto face = PointOfFace(cell);
      if (!face) continue;
      ioPoints.push_back(transformation * face->Point);
      ioNormals.push_back(Carried(transformation, face->Normal, sign));
      // The face's own pair is already stored, so each continue from here on costs the face its
      // chance to be nearest and nothing else.
      if (!iReference) continue;
      QEXMathTransformation inverse;
      if (FAILED(transformation.GetInverse(inverse))) continue;
      // The surface is in the RGE's frame, so the reference is brought there instead of moving the
      // surface.
      const QEXMathPoint local = inverse * *iReference;
      QEXMathPoint2D parameters;
      QEXMathPoint projected;
      QEXMathDirection normal;
      // The projection is onto the surface and takes no account of the face's edges, so the
      // nearest point may lie outside the face.
      if (FAILED(ProjectPointOnSurface(face->Surface.Get(), local, parameters)) ||
          FAILED(face->Surface->EvalPoint(parameters, projected)) ||
          FAILED(face->Surface->EvalNormal(parameters, normal)))
        continue;
      const double distance = projected.DistanceTo(local);
      // Faces at equal distance leave the earlier one in place. Distances are taken in each RGE's
      // own frame, so comparing them across RGEs relies on transformations that preserve length.
      if (!nearest || distance < nearest->Distance)
        nearest = Nearest{projected, normal, distance, transformation, sign};
    }
  }
  if (nearest) {
    ioPoints.push_back(nearest->Transformation * nearest->Point);
    ioNormals.push_back(Carried(nearest->Transformation, nearest->Normal, nearest->Sign));
  }
  return S_OK;
}

// On failure oParameters is left untouched. The point has to be in the surface's own frame.
HRESULT QEXETPSTTRSProperties::ProjectPointOnSurface(QEXSurface* iSurface, const QEXMathPoint& iPoint,
                                                     QEXMathPoint2D& oParameters) {
  if (!iSurface) return E_FAIL;
  QEXXHContext frame("projection on a surface");
  return frame.Run([&]() -> HRESULT {
    // The same choice as in PointOfFace: such a surface inverts the point itself and its first
    // solution is taken, without comparing distances or checking the parameter box.
    if (iSurface->IsAKindOf("QEXElement")) {
      std::vector<QEXMathPoint2D> parameters;
      if (iSurface->Project(iPoint, parameters) != S_OK || parameters.empty()) return E_FAIL;
      oParameters = parameters.front();
      return S_OK;
    }
    // Another surface: the feet of the point that lie on it, the nearest kept.
    const QEX_var<QEXGeometry> geometry(iSurface);
    QEX_var<QEXGeoFactory> container;
    if (!geometry || FAILED(geometry->GetContainer(container.Out())) || !container) return E_FAIL;
    QEX_var<QEXPoint> point;
    if (FAILED(container->CreateCartesianPoint(iPoint, point.Out())) || !point) return E_FAIL;
    // The point is the computation's own: removed however it ends.
    const std::unique_ptr<QEXPoint, std::function<void(QEXPoint*)>> removal(
        point.Get(), [&](QEXPoint* iPoint) { container->Remove(iPoint); });
    // Declared after the removal guard, so the configuration and the projection variable go out of
    // scope before the point they work with is removed.
    const auto configuration = QEXSoftwareConfiguration_var::Adopt(QEXCreateSoftwareConfiguration());
    auto projection = QEXCGMCreateProjection(container.Get(), configuration.Get(), point.Get(), iSurface,
                                             nullptr, QEXProjectionLevel::Basic);
    // Also records whether a solution has been kept yet: until it is S_OK, nearest has no meaning
    // and is not compared.
    HRESULT result = E_FAIL;
    QEXMathBox2D box;
    if (projection && SUCCEEDED(iSurface->GetParameterBox(box))) {
      projection->Run();
      double nearest = 0.0;
      // Solutions are numbered from 1, and one that cannot be read is skipped.
      for (int position = 1; position <= projection->GetNumberOfSolutions(); ++position) {
        QEXMathPoint2D parameters;
        QEXMathPoint onSurface;
        if (FAILED(projection->GetSolution(position, parameters, onSurface))) continue;
        // The margin admits feet that rounding puts just past the border. With a box from 0 to 1,
        // a parameter of 1.0000005 is accepted and 1.000002 is not.
        const bool inside = parameters.X > box.GetLow().X - kParameterMargin &&
                            parameters.X < box.GetHigh().X + kParameterMargin &&
                            parameters.Y > box.GetLow().Y - kParameterMargin &&
                            parameters.Y < box.GetHigh().Y + kParameterMargin;
        const double distance = onSurface.DistanceTo(iPoint);
        // The first solution inside the box is taken whatever its distance; a later one must be
        // strictly nearer. Distances 5, 3 and 3 keep the second.
        if (!inside || (SUCCEEDED(result) && distance >= nearest)) continue;
        oParameters = parameters;
        nearest = distance;
        result = S_OK;
      }
    }
    return result;
  });
}
