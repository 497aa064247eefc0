/*
 * Presents a kernel shape as a body whose vertices, edges, faces and solids are numbered from 1,
 * in maps that the constructor fills. Cell objects are made when first asked for and remembered by
 * plain pointers, so that the body does not keep them alive; Forget empties a place again. Domains
 * are worked out from the shape at the first request, then kept. Once the body is removed, Cell
 * gives null and the queries for cells, dimension and domain count answer with a failure or an
 * empty value.
 */
#include "QEXGeometryBody.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>

#include "QEXGeometryCell.h"
#include "QEXGeometryDomain.h"
#include "QEXGeometryKernel.h"

namespace {
// Indexed by dimension, so the order must agree with DimensionOf.
constexpr TopAbs_ShapeEnum kCellTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

int DimensionOf(TopAbs_ShapeEnum iType) {
  switch (iType) {
    case TopAbs_VERTEX:
      return 0;
    case TopAbs_EDGE:
      return 1;
    case TopAbs_FACE:
      return 2;
    case TopAbs_SOLID:
      return 3;
    default:
      // Wires, shells and compounds are not cells. CellCount and PositionOf give 0 for this value,
      // so Cell ends in null.
      return -1;
  }
}

bool IsDimension(int iDimension) {
  return iDimension >= 0 && iDimension <= 3;
}

const QEXLateType& BodyType() {
  static const QEXLateType& type = QEXLateType::Declare("QEXBody");
  return type;
}
}  // namespace

struct QEXGeometryBody::Topology {
  TopoDS_Shape Shape;
  std::array<TopTools_IndexedMapOfShape, 4> Cells;  // in the order in which the shape lists them
};

QEXGeometryBody::QEXGeometryBody(const TopoDS_Shape& iShape, QEXGeometryContainer& iContainer)
    : QEXObjectWith(BodyType()), _topology(std::make_unique<Topology>()), _container(&iContainer) {
  _topology->Shape = iShape;
  for (int dimension = 0; dimension <= 3; ++dimension) {
    TopTools_IndexedMapOfShape all;
    // The map holds a shape once whatever its orientation: an edge shared by two faces gets one
    // position.
    TopExp::MapShapes(iShape, kCellTypes[dimension], all);
    TopTools_IndexedMapOfShape& cells = _topology->Cells[static_cast<std::size_t>(dimension)];
    // A degenerated edge, as at the pole of a sphere, has no curve in space and gets no number.
    // Later edges close up: if the second of three is degenerated, the third takes position 2.
    for (int i = 1; i <= all.Extent(); ++i)
      if (dimension != 1 || !BRep_Tool::Degenerated(TopoDS::Edge(all(i)))) cells.Add(all(i));
    _cells[static_cast<std::size_t>(dimension)].assign(static_cast<std::size_t>(cells.Extent()), nullptr);
  }
}

QEXGeometryBody::~QEXGeometryBody() = default;

QEXGeometryBody* QEXGeometryBody::From(QEXBaseUnknown* iBody) {
  return iBody ? dynamic_cast<QEXGeometryBody*>(iBody->GetImpl()) : nullptr;
}

const TopoDS_Shape* QEXGeometryBody::ShapeOf(QEXBaseUnknown* iBody) {
  QEXGeometryBody* body = From(iBody);
  return body ? &body->Shape() : nullptr;
}

QEXGeometryBody& QEXGeometryBody::Require(QEXBaseUnknown* iBody) {
  QEXGeometryBody* body = From(iBody);
  if (!body) QEXRaiseInvalid("a null or removed body");
  return *body;
}

const TopoDS_Shape& QEXGeometryBody::Shape() const {
  return _topology->Shape;
}

int QEXGeometryBody::CellCount(int iDimension) const {
  return IsDimension(iDimension) ? _topology->Cells[static_cast<std::size_t>(iDimension)].Extent() : 0;
}

// Checks nothing: the dimension must lie in 0 to 3 and the position in 1 to CellCount.
const TopoDS_Shape& QEXGeometryBody::CellShape(int iDimension, int iPosition) const {
  return _topology->Cells[static_cast<std::size_t>(iDimension)](iPosition);
}

// Gives 0, which is no position, for a shape that is not a cell of this body, a degenerated edge
// included.
int QEXGeometryBody::PositionOf(int iDimension, const TopoDS_Shape& iCell) const {
  return IsDimension(iDimension) ? _topology->Cells[static_cast<std::size_t>(iDimension)].FindIndex(iCell)
                                 : 0;
}

QEXCell_var QEXGeometryBody::Cell(int iDimension, int iPosition) {
  // This test also guards the indexing below: a bad dimension has a count of 0, so no position
  // passes.
  if (IsRemoved() || iPosition < 1 || iPosition > CellCount(iDimension)) return nullptr;
  QEXObject*& slot = _cells[static_cast<std::size_t>(iDimension)][static_cast<std::size_t>(iPosition - 1)];
  if (slot) return QEXCell_var(static_cast<QEXBaseUnknown*>(slot));
  slot = QEXCreateCell(*this, iDimension, iPosition);
  // Takes its reference before the drop below; in the other order nothing would hold the new cell.
  QEXCell_var cell(static_cast<QEXBaseUnknown*>(slot));
  slot->Drop();  // the body remembers the cell without a reference of its own
  return cell;
}

QEXCell_var QEXGeometryBody::CellOf(const TopoDS_Shape& iCell) {
  // Nullness is tested first because a null shape has no type to ask for.
  const int dimension = iCell.IsNull() ? -1 : DimensionOf(iCell.ShapeType());
  return Cell(dimension, PositionOf(dimension, iCell));
}

// Must run when a remembered cell goes, or Cell would hand out a dangling pointer. The next
// request then makes a new object for the same position.
void QEXGeometryBody::Forget(int iDimension, int iPosition) {
  _cells[static_cast<std::size_t>(iDimension)][static_cast<std::size_t>(iPosition - 1)] = nullptr;
}

// Cells still held elsewhere outlive this call, so they are marked as well as the body.
void QEXGeometryBody::Remove() {
  for (auto& cells : _cells)
    for (QEXObject* cell : cells)
      if (cell) cell->MarkRemoved();
  MarkRemoved();
}

int QEXGeometryBody::GetDimension() {
  if (IsRemoved()) return -1;
  // Searches from solids down, since a solid also has faces, edges and vertices. A body of
  // vertices alone gives 0, and so does one without cells.
  for (int dimension = 3; dimension > 0; --dimension)
    if (CellCount(dimension) > 0) return dimension;
  return 0;
}

// A dimension of -1 asks for all cells, vertices first: a plain box appends 8 vertices, 12 edges,
// 6 faces and 1 solid. The list is added to, not cleared.
HRESULT QEXGeometryBody::GetCells(int iDimension, QEXListPtrQEXCell& ioCells) {
  if (IsRemoved() || (iDimension != -1 && !IsDimension(iDimension))) return E_FAIL;
  const int first = iDimension == -1 ? 0 : iDimension;
  const int last = iDimension == -1 ? 3 : iDimension;
  for (int dimension = first; dimension <= last; ++dimension)
    for (int position = 1; position <= CellCount(dimension); ++position)
      ioCells.Append(Cell(dimension, position));
  return S_OK;
}

// Splits the shape into its separate parts, each listed by the positions of its cells. A box with
// a loose edge beside it gives two: the solid, then the edge; the box's own faces and edges are
// skipped because they lie within a higher level.
const std::vector<QEXGeometryBody::Part>& QEXGeometryBody::Parts() {
  if (_parts) return *_parts;
  auto parts = std::make_unique<std::vector<Part>>();
  const TopoDS_Shape& shape = Shape();
  // Each level of the topology, outside the levels above it: solids, free shells, free faces, free
  // wires, free edges, free vertices.
  struct Level {
    TopAbs_ShapeEnum Type;
    TopAbs_ShapeEnum Outside;
    // The kind of cell that stands for the part: faces for a shell, edges for a wire.
    TopAbs_ShapeEnum Cells;
  };
  constexpr Level kLevels[] = {
      {TopAbs_SOLID, TopAbs_SHAPE, TopAbs_SOLID}, {TopAbs_SHELL, TopAbs_SOLID, TopAbs_FACE},
      {TopAbs_FACE, TopAbs_SHELL, TopAbs_FACE},   {TopAbs_WIRE, TopAbs_FACE, TopAbs_EDGE},
      {TopAbs_EDGE, TopAbs_WIRE, TopAbs_EDGE},    {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_VERTEX}};
  for (const Level& level : kLevels) {
    for (TopExp_Explorer part(shape, level.Type, level.Outside); part.More(); part.Next()) {
      Part found{DimensionOf(level.Cells), {}};
      for (TopExp_Explorer cell(part.Current(), level.Cells); cell.More(); cell.Next()) {
        const int position = PositionOf(found.Dimension, cell.Current());
        // The explorer can meet a cell more than once, and degenerated edges have position 0;
        // neither may enter the list.
        if (position > 0 &&
            std::find(found.Positions.begin(), found.Positions.end(), position) == found.Positions.end())
          found.Positions.push_back(position);
      }
      if (!found.Positions.empty()) parts->push_back(std::move(found));
    }
  }
  // Kept only once complete, so that an exception midway leaves nothing half built and the next
  // call starts afresh.
  _parts = std::move(parts);
  return *_parts;
}

int QEXGeometryBody::GetDomainCount() {
  if (IsRemoved()) return 0;
  int count = 0;
  // If the guarded call fails, the count stays 0.
  QEXGeometryGuarded("QEXBody::GetDomainCount", [&] { count = static_cast<int>(Parts().size()); });
  return count;
}

HRESULT QEXGeometryBody::GetDomain(int iPosition, QEXDomain** oDomain) {
  if (!oDomain) return E_INVALIDARG;
  *oDomain = nullptr;
  return QEXGeometryGuarded(*this, "QEXBody::GetDomain", [&]() -> HRESULT {
    const std::vector<Part>& parts = Parts();
    if (iPosition < 1 || iPosition > static_cast<int>(parts.size())) return E_INVALIDARG;
    const Part& part = parts[static_cast<std::size_t>(iPosition - 1)];
    QEXListPtrQEXCell cells;
    for (int position : part.Positions) cells.Append(Cell(part.Dimension, position));
    *oDomain = new QEXGeometryDomain(part.Dimension, std::move(cells));
    return S_OK;
  });
}

HRESULT QEXGeometryBody::GetBox(QEXMathBox& oBox) {
  return QEXGeometryGuarded(*this, "QEXBody::GetBox", [&] { return QEXBoxOf(Shape(), oBox); });
}

// The sphere around the box, not the smallest around the shape. A box from (0, 0, 0) to (2, 4, 4)
// has a diagonal of 6, hence centre (1, 2, 2) and radius 3.
HRESULT QEXGeometryBody::GetBoundingSphere(QEXMathPoint& oCentre, double& oRadius) {
  QEXMathBox box;
  QEX_TRY(GetBox(box));
  const QEXMathVector diagonal = box.GetHigh() - box.GetLow();
  oCentre = box.GetLow() + diagonal * 0.5;
  oRadius = diagonal.Norm() * 0.5;
  return S_OK;
}

HRESULT QEXGeometryBody::GetDistance(QEXBody* iOther, double& oDistance, QEXMathPoint& oNearest,
                                     QEXMathPoint& oOtherNearest) {
  const TopoDS_Shape* other = ShapeOf(iOther);
  if (IsRemoved() || !other) return E_INVALIDARG;
  return QEXGeometryGuarded("QEXBody::GetDistance", [&]() -> HRESULT {
    BRepExtrema_DistShapeShape distance(Shape(), *other);
    // Solutions are numbered from 1. Several pairs of points may share the least distance, as
    // between parallel faces; the first pair is reported.
    if (!distance.IsDone() || distance.NbSolution() < 1) return E_FAIL;
    oDistance = distance.Value();
    oNearest = QEXFromKernel(distance.PointOnShape1(1));
    oOtherNearest = QEXFromKernel(distance.PointOnShape2(1));
    return S_OK;
  });
}
