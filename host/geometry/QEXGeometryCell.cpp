/*
 * Implements the cells that a body hands out for its vertices, edges, faces and solids.
 * QEXCreateCell picks the class by dimension; the cell then keeps no shape of its own, only its
 * body and its place there, and asks the body for the shape whenever it is needed. The template
 * holds what the kinds answer alike, such as box, boundary and infinity, while each kind adds its
 * point and geometry. Neighbouring cells are reached through the CellOf method of the body, so
 * going from a face to its edges yields cells of that same body.
 */
#include "QEXGeometryCell.h"

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IntTools_Context.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt2d.hxx>

#include <optional>
#include <utility>
#include <vector>

#include "QEXGeometryBody.h"
#include "QEXGeometryCurve.h"
#include "QEXGeometryDomain.h"
#include "QEXGeometryKernel.h"
#include "QEXGeometryOwner.h"
#include "QEXGeometryPoint.h"
#include "QEXGeometrySurface.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXVertex.h"
#include "geometry/QEXVolume.h"

// The reference taken here keeps the body alive as long as the cell, even after the caller has let
// the body go; Body() and the reference returned by Shape() rely on it.
QEXGeometryCellPlace::QEXGeometryCellPlace(QEXGeometryBody& iBody, int iDimension, int iPosition)
    : _body(&iBody), _dimension(iDimension), _position(iPosition) {
  static_cast<QEXObject&>(iBody).AddRef();
}

QEXGeometryCellPlace::~QEXGeometryCellPlace() {
  // Forget has to come before Drop: the body keeps a plain pointer to this cell, which must be
  // cleared while the body still exists, and Drop may give up the last reference on it.
  _body->Forget(_dimension, _position);
  static_cast<QEXObject&>(*_body).Drop();
}

const TopoDS_Shape& QEXGeometryCellPlace::Shape() const {
  return _body->CellShape(_dimension, _position);
}

// The cast goes sideways, from the implementation object to the place, which is another base of
// the same Cell. An object that is no cell gives null rather than an exception, so callers test
// the result.
const TopoDS_Shape* QEXGeometryCellPlace::ShapeOf(QEXBaseUnknown* iCell) {
  auto* cell = iCell ? dynamic_cast<QEXGeometryCellPlace*>(iCell->GetImpl()) : nullptr;
  return cell ? &cell->Shape() : nullptr;
}

namespace {
// The boundary of a cell: domains, each the dimension and the shapes of its cells.
struct Boundary {
  // The dimension of the listed cells, one less than that of the cell they bound: 0 for the ends
  // of an edge, 1 for the edges of a wire, 2 for the faces of a shell.
  int Dimension;
  std::vector<TopoDS_Shape> Cells;
};

// Adds the shapes below iShape of a type to the domain, once each, degenerate edges left out.
void Collect(const TopoDS_Shape& iShape, TopAbs_ShapeEnum iType, Boundary& ioDomain) {
  for (TopExp_Explorer found(iShape, iType); found.More(); found.Next()) {
    const TopoDS_Shape& cell = found.Current();
    // The body has no cells for degenerate edges, so CellOf could find none for them later.
    if (iType == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell))) continue;
    // IsSame ignores orientation, so an edge that a wire runs through twice, such as the seam of a
    // cylinder, is listed once, in the orientation met first. The search is linear, so the cost
    // grows with the square of the number of cells.
    const bool known = std::any_of(ioDomain.Cells.begin(), ioDomain.Cells.end(),
                                   [&](const TopoDS_Shape& iKnown) { return iKnown.IsSame(cell); });
    if (!known) ioDomain.Cells.push_back(cell);
  }
}

// Works the domains out afresh on each call, in an order that depends on the shape alone. That is
// what lets GetDomainCount and GetDomain agree on positions although neither keeps the result. A
// vertex has no domain.
std::vector<Boundary> BoundaryOf(const TopoDS_Shape& iCell) {
  std::vector<Boundary> domains;
  auto add = [&](const TopoDS_Shape& iPart, int iDimension, TopAbs_ShapeEnum iType) {
    Boundary domain{iDimension, {}};
    Collect(iPart, iType, domain);
    // A part that yields no cell, such as a wire of degenerate edges only, takes up no position.
    if (!domain.Cells.empty()) domains.push_back(std::move(domain));
  };
  switch (iCell.ShapeType()) {
    case TopAbs_EDGE: {
      TopoDS_Vertex start;
      TopoDS_Vertex end;
      // Taken forward, the edge gives its ends in the direction of its curve, however a face uses
      // it.
      TopExp::Vertices(TopoDS::Edge(iCell.Oriented(TopAbs_FORWARD)), start, end);
      Boundary ends{0, {}};
      // Both ends share one domain. A closed edge has the same vertex at both ends and lists it
      // once; an edge without any vertex, such as an unbounded line, gets no domain.
      for (const TopoDS_Vertex& vertex : {start, end})
        if (!vertex.IsNull() && (ends.Cells.empty() || !ends.Cells.front().IsSame(vertex)))
          ends.Cells.push_back(vertex);
      if (!ends.Cells.empty()) domains.push_back(std::move(ends));
      break;
    }
    case TopAbs_FACE: {
      const TopoDS_Face& face = TopoDS::Face(iCell);
      // The outer wire goes first and the loop below skips it, so the holes follow. A square plate
      // with a round hole of two edges has domain 1 with four cells and domain 2 with two. A face
      // without wires, such as an unbounded plane, has no domain.
      const TopoDS_Wire outer = BRepTools::OuterWire(face);
      if (!outer.IsNull()) add(outer, 1, TopAbs_EDGE);
      for (TopoDS_Iterator wire(face); wire.More(); wire.Next())
        if (wire.Value().ShapeType() == TopAbs_WIRE && !wire.Value().IsSame(outer))
          add(wire.Value(), 1, TopAbs_EDGE);
      break;
    }
    case TopAbs_SOLID:
      // Shells keep the order in which the solid lists them. A cavity is thus a domain of its own,
      // and nothing here marks which shell is the outer one.
      for (TopoDS_Iterator shell(iCell); shell.More(); shell.Next()) add(shell.Value(), 2, TopAbs_FACE);
      break;
    default:
      break;
  }
  return domains;
}

// The table is indexed without a check, so the dimension must be from 0 to 3. Being static, it
// declares the types on the first call only.
const QEXLateType& CellType(int iDimension) {
  static const QEXLateType* const kTypes[] = {
      &QEXLateType::Declare("QEXVertex", {"QEXCell"}), &QEXLateType::Declare("QEXEdge", {"QEXCell"}),
      &QEXLateType::Declare("QEXFace", {"QEXCell"}), &QEXLateType::Declare("QEXVolume", {"QEXCell"})};
  return *kTypes[iDimension];
}

// A cell of one kind: the operations of QEXCell that all kinds share, over the kind's own interface.
template <class Kind>
class Cell : public QEXObjectWith<QEXCell, Kind>, public QEXGeometryCellPlace {
 public:
  Cell(QEXGeometryBody& iBody, int iDimension, int iPosition)
      : QEXObjectWith<QEXCell, Kind>(CellType(iDimension)),
        QEXGeometryCellPlace(iBody, iDimension, iPosition) {}

  // The -1 sets a removed cell apart from a vertex, whose dimension is 0.
  int GetDimension() override { return this->IsRemoved() ? -1 : Dimension(); }

  // Its geometry as that interface (a curve, a surface), for the caller: E_FAIL when it has none.
  template <class Geometry>
  HRESULT GeometryAs(Geometry** oGeometry) {
    if (!oGeometry) return E_INVALIDARG;
    *oGeometry = nullptr;
    // Holds the geometry during the conversion and releases it on return; the caller gets the
    // separate reference that Detach gives up. A geometry without the wanted interface converts to
    // null and ends as E_FAIL.
    QEX_var<QEXGeometry> geometry;
    QEX_TRY(this->GetGeometry(geometry.Out()));
    *oGeometry = QEX_var<Geometry>(geometry).Detach();
    return *oGeometry ? S_OK : E_FAIL;
  }

  HRESULT GetBox(QEXMathBox& oBox) override {
    return QEXGeometryGuarded(*this, "QEXCell::GetBox", [&] { return QEXBoxOf(Shape(), oBox); });
  }

  int GetDomainCount() override {
    if (this->IsRemoved()) return 0;
    // Assigned only once the whole boundary is built, so the answer is either 0 or the full
    // number, never a partial count.
    int count = 0;
    QEXGeometryGuarded("QEXCell::GetDomainCount",
                       [&] { count = static_cast<int>(BoundaryOf(Shape()).size()); });
    return count;
  }

  HRESULT GetDomain(int iPosition, QEXDomain** oDomain) override {
    if (!oDomain) return E_INVALIDARG;
    *oDomain = nullptr;
    return QEXGeometryGuarded(*this, "QEXCell::GetDomain", [&]() -> HRESULT {
      const std::vector<Boundary> domains = BoundaryOf(Shape());
      // Positions run from 1: with two domains, 2 reads index 1, while 0 and 3 are refused.
      if (iPosition < 1 || iPosition > static_cast<int>(domains.size())) return E_INVALIDARG;
      const Boundary& domain = domains[static_cast<std::size_t>(iPosition - 1)];
      QEXListPtrQEXCell cells;
      // The shapes are turned back into cells of the body, so two faces that share an edge both
      // lead to the same position in it.
      for (const TopoDS_Shape& cell : domain.Cells) cells.Append(Body().CellOf(cell));
      *oDomain = new QEXGeometryDomain(domain.Dimension, std::move(cells));
      return S_OK;
    });
  }

  bool IsInfinite() override {
    if (this->IsRemoved()) return false;
    bool infinite = false;
    QEXGeometryGuarded("QEXCell::IsInfinite", [&] { infinite = QEXIsInfinite(Shape()); });
    return infinite;
  }

 protected:
  // A measure of the cell by the kernel's mass properties.
  template <class Measure>
  HRESULT MeasureWith(const char* iWhere, Measure&& iMeasure, double& oValue) {
    return QEXGeometryGuarded(*this, iWhere, [&]() -> HRESULT {
      // An unbounded cell has no finite measure, so it is refused before the kernel integrates
      // over it.
      if (QEXIsInfinite(Shape())) return E_FAIL;
      GProp_GProps properties;
      iMeasure(Shape(), properties);
      // The kernel calls the integral a mass; here it is a length, an area or a volume, depending
      // on the function that filled the properties. It is written last, so a failure leaves oValue
      // as it was.
      oValue = properties.Mass();
      return S_OK;
    });
  }
};

class Vertex final : public Cell<QEXVertex> {
 public:
  using Cell::Cell;

  HRESULT GetPoint(QEXMathPoint& oPoint) override {
    return QEXGeometryGuarded(*this, "QEXVertex::GetPoint", [&] {
      oPoint = QEXFromKernel(BRep_Tool::Pnt(TopoDS::Vertex(Shape())));
      return S_OK;
    });
  }

  HRESULT GetGeometry(QEXGeometry** oGeometry) override {
    if (!oGeometry) return E_INVALIDARG;
    *oGeometry = nullptr;
    QEXMathPoint point;
    QEX_TRY(GetPoint(point));
    *oGeometry = new QEXGeometryPoint(point, QEXGeometryOwner(Body()));
    return S_OK;
  }
};

class Edge final : public Cell<QEXEdge> {
 public:
  using Cell::Cell;

  HRESULT GetPoint(QEXMathPoint& oPoint) override {
    return QEXGeometryGuarded(*this, "QEXCell::GetPoint", [&]() -> HRESULT {
      if (QEXIsInfinite(Shape())) return E_FAIL;
      const BRepAdaptor_Curve curve(TopoDS::Edge(Shape()));
      // The middle of the parameter range, not of the length: limits 0 and 10 give the point at 5,
      // which halves the edge only if the curve runs evenly. Infinite limits have no useful
      // middle, hence the test above.
      oPoint = QEXFromKernel(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2.0));
      return S_OK;
    });
  }

  HRESULT GetGeometry(QEXGeometry** oGeometry) override {
    if (!oGeometry) return E_INVALIDARG;
    *oGeometry = nullptr;
    return QEXGeometryGuarded(*this, "QEXCell::GetGeometry", [&] {
      *oGeometry = QEXCreateCurve(TopoDS::Edge(Shape()), QEXGeometryOwner(Body()));
    });
  }

  HRESULT GetVertices(QEXVertex** oStart, QEXVertex** oEnd) override {
    if (!oStart || !oEnd) return E_INVALIDARG;
    *oStart = nullptr;
    *oEnd = nullptr;
    return QEXGeometryGuarded(*this, "QEXEdge::GetVertices", [&]() -> HRESULT {
      TopoDS_Vertex start;
      TopoDS_Vertex end;
      TopExp::Vertices(TopoDS::Edge(Shape().Oriented(TopAbs_FORWARD)), start, end);
      // Both cells are held here until both are found, so a failure leaves the two outputs null
      // and loses no reference. For a closed edge the outputs name the same vertex.
      QEX_var<QEXVertex> startVertex(Body().CellOf(start).Get());
      QEX_var<QEXVertex> endVertex(Body().CellOf(end).Get());
      if (!startVertex || !endVertex) return E_FAIL;
      *oStart = startVertex.Detach();
      *oEnd = endVertex.Detach();
      return S_OK;
    });
  }

  HRESULT GetCurve(QEXCurve** oCurve) override { return this->template GeometryAs<QEXCurve>(oCurve); }

  // The limits are parameters of the curve, not distances: half a circle of radius 10 may run from
  // 0 to about 3.14, while GetLength gives about 31.4.
  HRESULT GetLimits(double& oStart, double& oEnd) override {
    return QEXGeometryGuarded(*this, "QEXEdge::GetLimits",
                              [&] { BRep_Tool::Range(TopoDS::Edge(Shape()), oStart, oEnd); });
  }

  HRESULT GetLength(double& oLength) override {
    return MeasureWith(
        "QEXEdge::GetLength",
        [](const TopoDS_Shape& iEdge, GProp_GProps& ioProperties) {
          BRepGProp::LinearProperties(iEdge, ioProperties);
        },
        oLength);
  }
};

class Face final : public Cell<QEXFace> {
 public:
  using Cell::Cell;

  HRESULT GetPoint(QEXMathPoint& oPoint) override {
    QEXMathPoint2D parameters;
    return GetInteriorPoint(parameters, oPoint);
  }

  HRESULT GetGeometry(QEXGeometry** oGeometry) override {
    if (!oGeometry) return E_INVALIDARG;
    *oGeometry = nullptr;
    return QEXGeometryGuarded(*this, "QEXCell::GetGeometry", [&] {
      *oGeometry = QEXCreateSurface(TopoDS::Face(Shape()), QEXGeometryOwner(Body()));
    });
  }

  HRESULT GetSurface(QEXSurface** oSurface) override {
    return this->template GeometryAs<QEXSurface>(oSurface);
  }

  HRESULT GetInteriorPoint(QEXMathPoint2D& oParameters, QEXMathPoint& oPoint) override {
    // Tested first because a stored point would otherwise still be returned after the cell is
    // removed.
    if (IsRemoved()) return E_FAIL;
    if (!_interior) {
      const HRESULT found = QEXGeometryGuarded("QEXFace::GetInteriorPoint", [&]() -> HRESULT {
        gp_Pnt point;
        gp_Pnt2d parameters;
        const Handle(IntTools_Context) context = new IntTools_Context;
        // The kernel answers 0 for success. A failure stores nothing, so the next call searches
        // again.
        if (BOPTools_AlgoTools3D::PointInFace(TopoDS::Face(Shape()), point, parameters, context) != 0)
          return E_FAIL;
        _interior = Interior{{parameters.X(), parameters.Y()}, QEXFromKernel(point)};
        return S_OK;
      });
      QEX_TRY(found);
    }
    oParameters = _interior->Parameters;
    oPoint = _interior->Point;
    return S_OK;
  }

  // The integral covers the trimmed face, so holes do not count: a 10 by 10 plate with a 2 by 3
  // opening gives 94.
  HRESULT GetArea(double& oArea) override {
    return MeasureWith(
        "QEXFace::GetArea",
        [](const TopoDS_Shape& iFace, GProp_GProps& ioProperties) {
          BRepGProp::SurfaceProperties(iFace, ioProperties);
        },
        oArea);
  }

 private:
  struct Interior {
    QEXMathPoint2D Parameters;
    QEXMathPoint Point;
  };
  std::optional<Interior> _interior;  // found once: the same point for the same face
};

class Volume final : public Cell<QEXVolume> {
 public:
  using Cell::Cell;

  // The point comes from the first face of the solid, so it lies on the boundary and not inside
  // the volume.
  HRESULT GetPoint(QEXMathPoint& oPoint) override {
    if (IsRemoved()) return E_FAIL;
    TopExp_Explorer face(Shape(), TopAbs_FACE);
    if (!face.More()) return E_FAIL;
    QEX_var<QEXCell> first = Body().CellOf(face.Current());
    return first ? first->GetPoint(oPoint) : E_FAIL;
  }

  // A volume has no geometry to give. The output is still cleared, so a caller that ignores the
  // result finds null.
  HRESULT GetGeometry(QEXGeometry** oGeometry) override {
    if (oGeometry) *oGeometry = nullptr;
    return E_FAIL;
  }

  HRESULT GetVolume(double& oVolume) override {
    return MeasureWith(
        "QEXVolume::GetVolume",
        [](const TopoDS_Shape& iSolid, GProp_GProps& ioProperties) {
          BRepGProp::VolumeProperties(iSolid, ioProperties);
        },
        oVolume);
  }
};
}  // namespace

QEXObject* QEXCreateCell(QEXGeometryBody& iBody, int iDimension, int iPosition) {
  switch (iDimension) {
    case 0:
      return new Vertex(iBody, iDimension, iPosition);
    case 1:
      return new Edge(iBody, iDimension, iPosition);
    case 2:
      return new Face(iBody, iDimension, iPosition);
    // Stands for dimension 3. The number is also passed on to CellType, so other values must not
    // reach this point.
    default:
      return new Volume(iBody, iDimension, iPosition);
  }
}
