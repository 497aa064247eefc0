/*
 * Creates and runs operators that build bodies in a geometry container: prisms, interpolated
 * splines, vertices, compounds and boundaries. Each creation function checks its inputs and copies
 * what it needs into an operator, or returns null. Run then calls the operator's Make for a shape,
 * has the container hold it and passes the body to SetResult, from which GetResult hands out
 * references. The inputs are read at creation and the result is computed at Run, so in between
 * only the container has to stay open.
 */
#include "geometry/QEXTopOperator.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "QEXGeometryBody.h"
#include "QEXGeometryContainer.h"
#include "QEXGeometryKernel.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXLog.h"

QEXTopOperator::~QEXTopOperator() = default;

// Answers E_FAIL until a result is set, and S_FALSE with a null body when the run made nothing;
// S_FALSE passes SUCCEEDED, so callers must test the body too. The reference handed out is
// detached from a copy, so the operator keeps its own and can answer again.
HRESULT QEXTopOperator::GetResult(QEXBody** oBody) {
  if (!oBody) return E_INVALIDARG;
  *oBody = nullptr;
  if (!_done) return E_FAIL;
  if (!_result) return _result.Get() ? E_FAIL : S_FALSE;
  *oBody = QEXBody_var(_result).Detach();
  return S_OK;
}

void QEXTopOperator::SetResult(QEXBody_var iBody) {
  _result = std::move(iBody);
  _done = true;
}

namespace {
// What every operator of this file shares: its container, held, and the inputs checked at creation.
class ContainerOperator : public QEXTopOperator {
 public:
  explicit ContainerOperator(QEXGeoFactory* iContainer) : _container(iContainer) {}

  void Run() final {
    // A second run does nothing, so the container does not get the body twice.
    if (HasRun()) return;
    // The container may have been closed since the creation, so it is looked up again.
    QEXGeometryContainer* container = QEXGeometryContainer::From(_container.Get());
    if (!container) throw QEXError("the operator's geometry container is closed");
    // Holding the shape divides its closed edges, which the kernel may refuse too.
    SetResult(QEXKernelCall([&] {
      // An exception from Make or Hold leaves SetResult uncalled, so GetResult goes on answering
      // E_FAIL.
      const TopoDS_Shape made = Make(*container);
      return QEXGeometryContainer::IsEmpty(made) ? QEXBody_var() : container->Hold(made);
    }));
  }

 protected:
  // The shape of the result, computed by the kernel.
  virtual TopoDS_Shape Make(const QEXGeometryContainer& iContainer) = 0;

 private:
  QEXGeoFactory_var _container;
};

// The container of a creation, when every common input is usable.
QEXGeometryContainer* ContainerFor(QEXGeoFactory* iContainer, QEXTopData* iTopData) {
  if (!iTopData || !iTopData->GetSoftwareConfiguration()) return nullptr;
  return QEXGeometryContainer::From(iContainer);
}

// A creation's refusal: logged, and no operator.
std::nullptr_t Refuse(const char* iWhere, const char* iWhy) {
  QEXLog::Write(QEXLogLevel::Warning, std::string(iWhere) + ": " + iWhy);
  return nullptr;
}

class Prism final : public ContainerOperator {
 public:
  // A kernel shape is a handle on shared data, so this copy keeps the profile's geometry alive
  // without holding its body.
  Prism(QEXGeoFactory* iContainer, const TopoDS_Shape& iProfile, const QEXMathDirection& iDirection,
        double iStart, double iEnd)
      : ContainerOperator(iContainer),
        _profile(iProfile),
        _direction(iDirection),
        _start(iStart),
        _end(iEnd) {}

 private:
  TopoDS_Shape Make(const QEXGeometryContainer&) override {
    gp_Trsf start;
    // The limits may come in either order: the profile moves to the lower one and is swept by
    // their distance. From 10 to -5 it starts at -5 and sweeps 15, the same prism as from -5 to
    // 10.
    start.SetTranslation(QEXToKernel(_direction * std::min(_start, _end)));
    BRepPrimAPI_MakePrism prism(_profile.Moved(TopLoc_Location(start)),
                                QEXToKernel(_direction * std::abs(_end - _start)));
    if (!prism.IsDone()) throw QEXError("the kernel made no prism");
    return prism.Shape();
  }

  TopoDS_Shape _profile;
  QEXMathDirection _direction;
  double _start;
  double _end;
};

// A point of a spline: where it passes, and the tangent it imposes there, if any.
struct SplinePoint {
  QEXMathPoint Position;
  bool HasTangent = false;
  QEXMathVector Tangent;
};

class Spline final : public ContainerOperator {
 public:
  Spline(QEXGeoFactory* iContainer, std::vector<SplinePoint> iPoints)
      : ContainerOperator(iContainer), _points(std::move(iPoints)) {}

 private:
  TopoDS_Shape Make(const QEXGeometryContainer& iContainer) override {
    const int count = static_cast<int>(_points.size());
    const Handle(TColgp_HArray1OfPnt) positions = new TColgp_HArray1OfPnt(1, count);
    TColgp_Array1OfVec tangents(1, count);
    const Handle(TColStd_HArray1OfBoolean) given = new TColStd_HArray1OfBoolean(1, count);
    bool anyTangent = false;
    for (int i = 1; i <= count; ++i) {
      const SplinePoint& point = _points[static_cast<std::size_t>(i - 1)];
      positions->SetValue(i, QEXToKernel(point.Position));
      // Each slot needs a value, but (1, 0, 0) is only a filler: the flag set on the next line is
      // false there, so it is not imposed.
      tangents.SetValue(i, point.HasTangent ? QEXToKernel(point.Tangent) : gp_Vec(1.0, 0.0, 0.0));
      given->SetValue(i, point.HasTangent);
      anyTangent = anyTangent || point.HasTangent;
    }
    GeomAPI_Interpolate interpolation(positions, false, iContainer.Tolerance());
    // Tangents are loaded only if some point has one, and before Perform, which uses them.
    if (anyTangent) interpolation.Load(tangents, given);
    interpolation.Perform();
    if (!interpolation.IsDone()) throw QEXError("the kernel made no spline");
    BRepBuilderAPI_MakeEdge edge(interpolation.Curve());
    if (!edge.IsDone()) throw QEXError("the kernel made no spline edge");
    return QEXGeometryContainer::WireOf(edge.Edge());
  }

  std::vector<SplinePoint> _points;
};

class Vertex final : public ContainerOperator {
 public:
  Vertex(QEXGeoFactory* iContainer, const QEXMathPoint& iPoint)
      : ContainerOperator(iContainer), _point(iPoint) {}

 private:
  TopoDS_Shape Make(const QEXGeometryContainer&) override {
    return BRepBuilderAPI_MakeVertex(QEXToKernel(_point)).Vertex();
  }

  QEXMathPoint _point;
};

class Compound final : public ContainerOperator {
 public:
  Compound(QEXGeoFactory* iContainer, std::vector<TopoDS_Shape> iParts)
      : ContainerOperator(iContainer), _parts(std::move(iParts)) {}

 private:
  TopoDS_Shape Make(const QEXGeometryContainer&) override {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // Parts are grouped as they are, without joining them: shapes that touch or overlap stay
    // separate.
    for (const TopoDS_Shape& part : _parts) builder.Add(compound, part);
    return compound;
  }

  std::vector<TopoDS_Shape> _parts;
};

// Whether an edge starts and ends at one vertex.
bool IsClosed(const TopoDS_Edge& iEdge) {
  TopoDS_Vertex start;
  TopoDS_Vertex end;
  TopExp::Vertices(iEdge, start, end);
  // IsSame ignores orientation, which differs between the start and the end of one edge; the null
  // test keeps an edge without vertices from counting as closed.
  return !start.IsNull() && start.IsSame(end);
}

class Boundary final : public ContainerOperator {
 public:
  Boundary(QEXGeoFactory* iContainer, const TopoDS_Shape& iBody, int iDimension)
      : ContainerOperator(iContainer), _body(iBody), _dimension(iDimension) {}

 private:
  // The cells of the dimension below that belong to one cell of the body's dimension only; every face
  // of a solid.
  TopoDS_Shape Make(const QEXGeometryContainer&) override {
    // Indexed by dimension, which must be from 1 to 3: 1 pairs edges with vertices, 2 faces with
    // edges, and 3 solids with faces.
    constexpr TopAbs_ShapeEnum kTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};
    const TopAbs_ShapeEnum cells = kTypes[_dimension];
    const TopAbs_ShapeEnum bounds = kTypes[_dimension - 1];
    TopTools_IndexedDataMapOfShapeListOfShape owners;
    // Each owner is listed once even if it uses the bound twice, so a count of 1 does not by
    // itself prove a free bound; the closed tests below deal with that.
    TopExp::MapShapesAndUniqueAncestors(_body, bounds, cells, owners);
    BRep_Builder builder;
    TopoDS_Compound boundary;
    builder.MakeCompound(boundary);
    for (int i = 1; i <= owners.Extent(); ++i) {
      const TopoDS_Shape& bound = owners.FindKey(i);
      const TopTools_ListOfShape& around = owners(i);
      // A bound with two owners lies inside the body: two squares sharing an edge have 7 edges, of
      // which 6 remain. A solid keeps its faces, shared or not. The test also drops bounds without
      // an owner, so First below does not read an empty list.
      if (around.Extent() != 1 && cells != TopAbs_SOLID) continue;
      // The seam of a closed face, such as the one along a full cylinder's side, is used twice by
      // its one face and is not on the rim.
      if (bounds == TopAbs_EDGE && BRep_Tool::IsClosed(TopoDS::Edge(bound), TopoDS::Face(around.First())))
        continue;
      // A degenerated edge has no length, like the one at a sphere's pole, and bounds nothing.
      if (bounds == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(bound))) continue;
      // The single vertex of a closed edge is both of its ends, so a full circle has no boundary.
      if (bounds == TopAbs_VERTEX && IsClosed(TopoDS::Edge(around.First()))) continue;
      builder.Add(boundary, bound);
    }
    return boundary;
  }

  TopoDS_Shape _body;
  int _dimension;
};

QEXMathVector VectorAt(const double* iVectors, int iIndex) {
  // Vectors lie flat, three numbers each: index 2 reads elements 6, 7 and 8.
  const double* vector = iVectors + 3 * iIndex;
  return {vector[0], vector[1], vector[2]};
}
}  // namespace

std::unique_ptr<QEXTopOperator> QEXCGMCreateTopPrism(QEXGeoFactory* iContainer, QEXTopData* iTopData,
                                                     QEXBody* iProfile, const QEXMathDirection& iDirection,
                                                     double iStart, double iEnd) {
  constexpr const char* kWhere = "QEXCGMCreateTopPrism";
  const QEXGeometryContainer* container = ContainerFor(iContainer, iTopData);
  const TopoDS_Shape* profile = QEXGeometryBody::ShapeOf(iProfile);
  if (!container || !profile) return Refuse(kWhere, "a null or closed input");
  // The distance between the limits counts, not their order, and a NaN limit is refused too.
  if (!(std::abs(iEnd - iStart) > container->Tolerance())) return Refuse(kWhere, "a prism of no length");
  return std::make_unique<Prism>(iContainer, *profile, iDirection, iStart, iEnd);
}

std::unique_ptr<QEXTopOperator> QEXCGMCreateTopStableSplineOperator(
    QEXGeoFactory* iContainer, QEXTopData* iTopData, int iCount, QEXBody* const* iVertices,
    const double* iFirstVectors, const double* iSecondVectors, const int* iConstraints) {
  constexpr const char* kWhere = "QEXCGMCreateTopStableSplineOperator";
  (void)iSecondVectors;  // curvatures: refused below wherever a point would impose one
  const QEXGeometryContainer* container = ContainerFor(iContainer, iTopData);
  if (!container || !iVertices) return Refuse(kWhere, "a null or closed input");
  if (iCount < 2) return Refuse(kWhere, "a spline passes through two vertices at least");
  std::vector<SplinePoint> points;
  for (int i = 0; i < iCount; ++i) {
    SplinePoint point;
    const HRESULT read = QEXGeometryGuarded(
        kWhere, [&] { point.Position = QEXFromKernel(QEXGeometryContainer::VertexOf(iVertices[i])); });
    if (FAILED(read)) return nullptr;
    // Only neighbours are compared, so a spline may come back to an earlier place: A, B, A passes,
    // while A, A, B does not.
    if (!points.empty() && point.Position.DistanceTo(points.back().Position) <= container->Tolerance())
      return Refuse(kWhere, "a spline passes twice through one place in a row");
    const int constraint = iConstraints ? iConstraints[i] : static_cast<int>(QEXSplineConstraint::None);
    if (constraint == static_cast<int>(QEXSplineConstraint::Tangent)) {
      if (!iFirstVectors) return Refuse(kWhere, "a tangent constraint without tangents");
      // The tangents are indexed by point, not by constraint, so the array must hold three numbers
      // for each point up to the last constrained one.
      point.Tangent = VectorAt(iFirstVectors, i);
      if (point.Tangent.Norm() <= QEXMathLengthTolerance) return Refuse(kWhere, "a tangent of no length");
      point.HasTangent = true;
    } else if (constraint != static_cast<int>(QEXSplineConstraint::None)) {
      return Refuse(kWhere, "a constraint that this modeler cannot impose");
    }
    points.push_back(point);
  }
  return std::make_unique<Spline>(iContainer, std::move(points));
}

std::unique_ptr<QEXTopOperator> QEXPGMCreateVertexOperator(QEXGeoFactory* iContainer, QEXTopData* iTopData,
                                                           QEXPoint* iPoint) {
  constexpr const char* kWhere = "QEXPGMCreateVertexOperator";
  QEXMathPoint point;
  // The coordinates are copied here, so what happens to the point afterwards does not reach the
  // operator.
  if (!ContainerFor(iContainer, iTopData) || !iPoint || FAILED(iPoint->GetPoint(point)))
    return Refuse(kWhere, "a null or closed input");
  return std::make_unique<Vertex>(iContainer, point);
}

std::unique_ptr<QEXTopOperator> QEXCGMCreateTopAssemble(QEXGeoFactory* iContainer, QEXTopData* iTopData,
                                                        const QEXListPtrQEXBody& iBodies) {
  constexpr const char* kWhere = "QEXCGMCreateTopAssemble";
  if (!ContainerFor(iContainer, iTopData)) return Refuse(kWhere, "a null or closed input");
  if (iBodies.IsEmpty()) return Refuse(kWhere, "no body to assemble");
  std::vector<TopoDS_Shape> parts;
  for (const QEXBody_var& body : iBodies) {
    const TopoDS_Shape* shape = QEXGeometryBody::ShapeOf(body.Get());
    if (!shape) return Refuse(kWhere, "a null or removed body");
    parts.push_back(*shape);
  }
  return std::make_unique<Compound>(iContainer, std::move(parts));
}

std::unique_ptr<QEXTopOperator> QEXCGMCreateTopBoundary(QEXGeoFactory* iContainer, QEXTopData* iTopData,
                                                        QEXBody* iBody, QEXDomain* iDomain, QEXCell* iCell,
                                                        int iPropagation) {
  constexpr const char* kWhere = "QEXCGMCreateTopBoundary";
  const TopoDS_Shape* body = QEXGeometryBody::ShapeOf(iBody);
  if (!ContainerFor(iContainer, iTopData) || !body) return Refuse(kWhere, "a null or closed input");
  if (iDomain || iCell || iPropagation != 0)
    return Refuse(kWhere, "the boundary of a part of a body, or one that propagates");
  const int dimension = iBody->GetDimension();
  // Dimension 0 would make Boundary index its table of types before the start.
  if (dimension < 1) return Refuse(kWhere, "a body of vertices has no boundary");
  return std::make_unique<Boundary>(iContainer, *body, dimension);
}
