/*
 * Creates bodies, planes and points through the kernel and owns them until they are removed or the
 * container closes. The operations that make a body pass a lambda to Make, which runs it under a
 * guard, sorts out empty results and gives the shape to Hold; Hold splits closed edges and
 * registers the new body in _members. Bad input is reported inside the lambdas by raising, so the
 * helpers they call may raise too. Each member carries one reference of the container, and Dismiss
 * is where it is given back. After Close the creating methods fail.
 */
#include "QEXGeometryContainer.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeUpgrade_ShapeDivideClosedEdges.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

#include "QEXGeometryBody.h"
#include "QEXGeometryCell.h"
#include "QEXGeometryKernel.h"
#include "QEXGeometryOwner.h"
#include "QEXGeometryPoint.h"
#include "QEXGeometrySurface.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXTopData.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathLine.h"

namespace {
const QEXLateType& ContainerType() {
  static const QEXLateType& type = QEXLateType::Declare("QEXGeoFactory");
  return type;
}

// Raises for anything that is not a live body, so it is called only inside the lambdas given to
// Make. The result refers to the shape inside the body and does not outlive it.
const TopoDS_Shape& ShapeOf(QEXBody* iBody) {
  return QEXGeometryBody::Require(iBody).Shape();
}

// Whether the matrix turns without stretching: its columns are orthonormal.
bool IsRigid(const QEXMath3x3Matrix& iMatrix) {
  // Each entry is the dot product of two columns, so orthonormal columns give the identity. A
  // uniform scale by 2 gives 4 on the diagonal, which is 3 away from 1, and is refused.
  const QEXMath3x3Matrix square = iMatrix.Transposed() * iMatrix;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      if (std::abs(square(row, column) - (row == column ? 1.0 : 0.0)) > QEXMathAngularTolerance) return false;
  return true;
}
}  // namespace

QEXGeometryContainer::QEXGeometryContainer(double iTolerance)
    : QEXObjectWith(ContainerType()), _tolerance(iTolerance) {}

// Bodies keep a plain pointer to the container, so they have to be removed before it goes. If
// Close has already run, the list is empty and nothing is dismissed twice.
QEXGeometryContainer::~QEXGeometryContainer() {
  Close();
}

QEXGeoFactory* QEXCreateCGMContainer(double iTolerance) {
  // Written as a positive test, so zero, negative values and NaN all give null. The constructor
  // itself does not check, and the length tests in this class count on a positive tolerance.
  return iTolerance > 0.0 ? new QEXGeometryContainer(iTolerance) : nullptr;
}

void QEXCloseCGMContainer(QEXGeoFactory* iContainer) {
  if (QEXGeometryContainer* container = QEXGeometryContainer::From(iContainer)) container->Close();
}

// Accepts a body that holds one vertex and no edge. The same vertex listed twice passes, because
// IsSame compares identity; two separate vertices at the same place are refused.
TopoDS_Vertex QEXGeometryContainer::VertexOf(QEXBaseUnknown* iBody) {
  const TopoDS_Shape& shape = QEXGeometryBody::Require(iBody).Shape();
  TopExp_Explorer vertex(shape, TopAbs_VERTEX);
  if (!vertex.More() || TopExp_Explorer(shape, TopAbs_EDGE).More()) QEXRaiseInvalid("not a vertex body");
  const TopoDS_Vertex found = TopoDS::Vertex(vertex.Current());
  for (vertex.Next(); vertex.More(); vertex.Next())
    if (!vertex.Current().IsSame(found)) QEXRaiseInvalid("a body of more than one vertex");
  return found;
}

TopoDS_Shape QEXGeometryContainer::WireOf(const TopoDS_Edge& iEdge) {
  BRepBuilderAPI_MakeWire wire(iEdge);
  if (!wire.IsDone()) throw QEXError("the kernel made no wire of the edge");
  return wire.Wire();
}

// A kernel result may be a compound that is not null and yet holds nothing, so its content is
// searched. Faces are looked for as well as vertices and edges because an unbounded plane has a
// face without either.
bool QEXGeometryContainer::IsEmpty(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return true;
  for (TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE})
    if (TopExp_Explorer(iShape, type).More()) return false;
  return true;
}

QEXGeometryContainer* QEXGeometryContainer::From(QEXBaseUnknown* iContainer) {
  return iContainer ? dynamic_cast<QEXGeometryContainer*>(iContainer->GetImpl()) : nullptr;
}

TopoDS_Shape QEXGeometryContainer::DivideClosedEdges(const TopoDS_Shape& iShape,
                                                     BRepTools_History* ioHistory) {
  // Only shapes with faces are divided; a wire that is a full circle keeps its single closed edge.
  if (!TopExp_Explorer(iShape, TopAbs_FACE).More()) return iShape;
  ShapeUpgrade_ShapeDivideClosedEdges division(iShape);
  // One split point cuts a closed edge in two, so the round rim of a cylinder becomes two edges
  // with two vertices.
  division.SetNbSplitPoints(1);
  // False also means that there was nothing to divide; the input then goes on unchanged and the
  // history stays as it was.
  if (!division.Perform()) return iShape;
  // Merging appends this step to what the history already tells, so shapes from before the earlier
  // operation can be followed to the divided ones.
  if (ioHistory) ioHistory->Merge(division.GetContext()->History());
  return division.Result();
}

QEXBody_var QEXGeometryContainer::Hold(const TopoDS_Shape& iShape) {
  return HoldDivided(DivideClosedEdges(iShape, nullptr));
}

// Takes the shape as it is, for a caller that has already divided it and followed the history. The
// new body starts with the reference that the list takes over; the returned pointer carries
// another one for the caller.
QEXBody_var QEXGeometryContainer::HoldDivided(const TopoDS_Shape& iShape) {
  auto* body = new QEXGeometryBody(iShape, *this);
  _members.push_back(body);  // the container's reference
  return QEXBody_var(static_cast<QEXBody*>(body));
}

namespace {
// A member leaves the container: it answers nothing more (a body with its cells), and the container's
// reference goes.
void Dismiss(QEXObject* iMember) {
  if (auto* body = dynamic_cast<QEXGeometryBody*>(iMember))
    body->Remove();
  else
    iMember->MarkRemoved();
  // Comes last because it may destroy the member. If someone else still holds a reference, the
  // object lives on but is marked as removed.
  iMember->Drop();
}
}  // namespace

void QEXGeometryContainer::Close() {
  // The list is emptied before the first member is dismissed, so the loop runs over a copy that
  // nothing else can change, and a second Close finds no members.
  for (QEXObject* member : std::exchange(_members, {})) Dismiss(member);
  MarkRemoved();
}

HRESULT QEXGeometryContainer::Remove(QEXBaseUnknown* iObject, int iMode) {
  if (iMode != 1) return E_INVALIDARG;
  // The list holds implementation objects, so any interface pointer of a member is first brought
  // to that form. Cells are not members and end as E_FAIL.
  QEXObject* object = iObject ? iObject->GetImpl() : nullptr;
  const auto found = std::find(_members.begin(), _members.end(), object);
  if (IsRemoved() || !object || found == _members.end()) return E_FAIL;
  // Taken off the list before Dismiss, which may destroy the object and would leave a dangling
  // entry.
  _members.erase(found);
  Dismiss(object);
  return S_OK;
}

HRESULT QEXGeometryContainer::GetAngularResolution(double& oRadians) {
  if (IsRemoved()) return E_FAIL;
  oRadians = QEXMathAngularTolerance;
  return S_OK;
}

double QEXGeometryContainer::GetLengthResolution(int iScale) {
  // A double leaves no room for an error code, so the largest value stands for no answer: for a
  // removed container and for any scale other than 0.
  return IsRemoved() || iScale != 0 ? QEXdoubleMax : _tolerance;
}

// The common path of the operations that make a body. The output is cleared before anything can
// fail, and a body is registered only after the operation has returned a shape with content.
template <class Operation>
HRESULT QEXGeometryContainer::Make(const char* iWhere, QEXBody** oBody, Operation&& iOperation) {
  if (!oBody) return E_INVALIDARG;
  *oBody = nullptr;
  if (IsRemoved()) return E_FAIL;
  return QEXGeometryGuarded(iWhere, [&]() -> HRESULT {
    const TopoDS_Shape shape = iOperation();
    // S_FALSE passes a SUCCEEDED test although the body is null, so callers have to look at the
    // pointer too. Two bodies that do not meet end here.
    if (IsEmpty(shape)) return S_FALSE;
    *oBody = Hold(shape).Detach();
    return S_OK;
  });
}

HRESULT QEXGeometryContainer::CreatePlane(const QEXMathPlane& iPlane, QEXPlane** oPlane) {
  if (!oPlane) return E_INVALIDARG;
  *oPlane = nullptr;
  if (IsRemoved()) return E_FAIL;
  return QEXGeometryGuarded("QEXGeoFactory::CreatePlane", [&]() -> HRESULT {
    QEXObject* plane = QEXCreatePlaneSurface(iPlane, QEXGeometryOwner(*this));
    _members.push_back(plane);  // the container's reference
    // Query adds the reference for the caller; the one from creation stays with the list.
    return plane->Query(QEXPlane::kIID, reinterpret_cast<void**>(oPlane));
  });
}

HRESULT QEXGeometryContainer::CreateCartesianPoint(const QEXMathPoint& iPoint, QEXPoint** oPoint) {
  if (!oPoint) return E_INVALIDARG;
  *oPoint = nullptr;
  if (IsRemoved()) return E_FAIL;
  auto* point = new QEXGeometryPoint(iPoint, QEXGeometryOwner(*this));
  _members.push_back(point);  // the container's reference
  return point->Query(QEXPoint::kIID, reinterpret_cast<void**>(oPoint));
}

HRESULT QEXGeometryContainer::CreateVertex(const QEXMathPoint& iPoint, QEXBody** oVertex) {
  return Make("QEXGeoFactory::CreateVertex", oVertex,
              [&]() -> TopoDS_Shape { return BRepBuilderAPI_MakeVertex(QEXToKernel(iPoint)).Vertex(); });
}

TopoDS_Shape QEXGeometryContainer::Segment(QEXBody* iStart, QEXBody* iEnd) const {
  const TopoDS_Vertex start = VertexOf(iStart);
  const TopoDS_Vertex end = VertexOf(iEnd);
  // Ends exactly one tolerance apart are refused too: with 0.001, a segment has to be longer than
  // 0.001.
  if (QEXFromKernel(start).DistanceTo(QEXFromKernel(end)) <= _tolerance)
    QEXRaiseInvalid("a segment of no length");
  // Built on the vertices themselves and not on their points, so the wire shares them with the two
  // input bodies.
  BRepBuilderAPI_MakeEdge edge(start, end);
  if (!edge.IsDone()) throw QEXError("the kernel made no segment");
  return WireOf(edge.Edge());
}

TopoDS_Shape QEXGeometryContainer::Arc(QEXBody* iFirst, QEXBody* iSecond, QEXBody* iThird, double iStart,
                                       double iEnd) const {
  const QEXMathPoint first = QEXFromKernel(VertexOf(iFirst));
  const QEXMathPoint second = QEXFromKernel(VertexOf(iSecond));
  const QEXMathPoint third = QEXFromKernel(VertexOf(iThird));
  // The order matters: the line needs two distinct points, so the third is measured only after the
  // first test. A third point equal to the first or second lies on the line and is refused here as
  // well.
  if (first.DistanceTo(second) <= _tolerance || QEXMathLine(first, second).DistanceTo(third) <= _tolerance)
    QEXRaiseInvalid("no circle passes through three points of one line");
  // The negated comparison also refuses NaN and an empty range. The upper bound leaves a little
  // room for rounding in a full turn, which the std::min below cuts back to exactly one turn.
  if (!(iStart < iEnd) || iEnd - iStart > QEX2PI * (1.0 + QEXMathAngularTolerance))
    QEXRaiseInvalid("an arc runs over an increasing range of at most a full turn");
  // The kernel's circle through three points starts at the first and turns towards the second.
  const gce_MakeCirc circle(QEXToKernel(first), QEXToKernel(second), QEXToKernel(third));
  if (!circle.IsDone()) QEXRaiseInvalid("no circle passes through the three points");
  // The range is in radians from the first point. Through (1,0,0), (0,1,0) and (-1,0,0), a range
  // from 0 to a quarter turn ends at the second point and never reaches the third. The edge gets
  // vertices of its own, unlike a segment.
  BRepBuilderAPI_MakeEdge edge(new Geom_Circle(circle.Value()), iStart, std::min(iEnd, iStart + QEX2PI));
  if (!edge.IsDone()) throw QEXError("the kernel made no arc");
  return WireOf(edge.Edge());
}

namespace {
// The values are those that callers pass as iType, so they must not be renumbered.
enum class WireType : int { Segment = 0, Arc = 1 };
// The count of inputs that goes with each type of wire.
constexpr int kSegmentInputs = 2;
constexpr int kArcInputs = 4;
constexpr short kForwardSense = 1;
constexpr int kPlainMode = 0;
}  // namespace

// The HRESULT of Make is dropped, so null is the only sign of failure. Type and count have to
// match as a pair: type 1 with count 3 is refused as unknown.
QEXBody* QEXGeometryContainer::CreateWire(QEXTopData* iTopData, int iType, int iCount, QEXBody* iFirst,
                                          QEXBody* iSecond, QEXBody* iThird, QEXBaseUnknown* iFirstSupport,
                                          QEXBaseUnknown* iSecondSupport, const double* iStart,
                                          const double* iEnd, short iSense, int iMode, void* iReserved) {
  QEXBody* wire = nullptr;
  Make("QEXIBasicBodyFactory::CreateWire", &wire, [&]() -> TopoDS_Shape {
    if (!iTopData || !iTopData->GetSoftwareConfiguration()) QEXRaiseInvalid("a wire without top data");
    if (iFirstSupport || iSecondSupport || iReserved || iSense != kForwardSense || iMode != kPlainMode)
      QEXRaiseInvalid("a wire with options this modeler does not have");
    if (iType == static_cast<int>(WireType::Segment) && iCount == kSegmentInputs) {
      // Inputs that a segment would not use are refused rather than ignored; a null pointer is how
      // a caller leaves them out.
      if (iThird || iStart || iEnd) QEXRaiseInvalid("a segment through a third vertex or over a range");
      return Segment(iFirst, iSecond);
    }
    if (iType == static_cast<int>(WireType::Arc) && iCount == kArcInputs) {
      if (!iStart || !iEnd) QEXRaiseInvalid("an arc without its range");
      return Arc(iFirst, iSecond, iThird, *iStart, *iEnd);
    }
    QEXRaiseInvalid("an unknown type of wire");
  });
  return wire;
}

HRESULT QEXGeometryContainer::CreateSkin(QEXPlane* iPlane, const QEXMathBox& iBox, QEXBody** oSkin) {
  return Make("QEXGeoFactory::CreateSkin", oSkin, [&]() -> TopoDS_Shape {
    QEXMathPlane plane;
    if (!iPlane || FAILED(iPlane->GetPlane(plane))) QEXRaiseInvalid("a null or removed plane");
    // An empty box means no limits: the skin is the whole plane, a face without edges.
    if (iBox.IsEmpty()) return BRepBuilderAPI_MakeFace(gp_Pln(QEXToKernel(plane))).Face();
    QEXMathBox2D range;
    const QEXMathPoint& low = iBox.GetLow();
    const QEXMathPoint& high = iBox.GetHigh();
    // The three bits of the number choose low or high for each axis: corner 5 takes high X, low Y
    // and high Z. The skin is the rectangle that spans the parameters of all eight corners, so on
    // a tilted plane it can be larger than the cut through the box.
    for (int corner = 0; corner < 8; ++corner) {
      const QEXMathPoint point{corner & 1 ? high.X : low.X, corner & 2 ? high.Y : low.Y,
                               corner & 4 ? high.Z : low.Z};
      QEXMathPoint2D parameters;
      plane.GetParameters(point, parameters.X, parameters.Y);
      range.Add(parameters);
    }
    // A flat box is fine on a plane it lies in, but on a plane at right angles to it one side of
    // the rectangle shrinks to nothing.
    if (range.GetHigh().X - range.GetLow().X <= _tolerance ||
        range.GetHigh().Y - range.GetLow().Y <= _tolerance)
      QEXRaiseInvalid("the box covers no area of the plane");
    BRepBuilderAPI_MakeFace face(gp_Pln(QEXToKernel(plane)), range.GetLow().X, range.GetHigh().X,
                                 range.GetLow().Y, range.GetHigh().Y);
    if (!face.IsDone()) throw QEXError("the kernel made no skin");
    return face.Face();
  });
}

HRESULT QEXGeometryContainer::Assemble(const QEXListPtrQEXBody& iBodies, QEXBody** oCompound) {
  return Make("QEXGeoFactory::Assemble", oCompound, [&]() -> TopoDS_Shape {
    if (iBodies.IsEmpty()) QEXRaiseInvalid("no body to assemble");
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // Shapes are put side by side and not fused: two boxes that touch keep their own faces.
    for (const QEXBody_var& body : iBodies) builder.Add(compound, ShapeOf(body.Get()));
    return compound;
  });
}

HRESULT QEXGeometryContainer::CreateBodyFromCells(const QEXListPtrQEXCell& iCells, QEXBody** oBody) {
  return Make("QEXGeoFactory::CreateBodyFromCells", oBody, [&]() -> TopoDS_Shape {
    // A null shape makes Make answer S_FALSE, whereas Assemble treats an empty list as an error.
    if (iCells.IsEmpty()) return {};
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const QEXCell_var& cell : iCells) {
      const TopoDS_Shape* shape = QEXGeometryCellPlace::ShapeOf(cell.Get());
      if (!shape) QEXRaiseInvalid("a null or removed cell");
      // Shapes are added as their bodies hold them, so two faces that share an edge still share it
      // in the new body.
      builder.Add(compound, *shape);
    }
    return compound;
  });
}

HRESULT QEXGeometryContainer::Intersect(QEXBody* iFirst, QEXBody* iSecond, QEXBody** oIntersection) {
  return Make("QEXGeoFactory::Intersect", oIntersection, [&]() -> TopoDS_Shape {
    // The false holds the computation back until Build, after which the errors can be read.
    BRepAlgoAPI_Section section(ShapeOf(iFirst), ShapeOf(iSecond), false);
    section.Build();
    if (section.HasErrors()) throw QEXError("the kernel could not intersect the bodies");
    return section.Shape();
  });
}

HRESULT QEXGeometryContainer::Transform(QEXBody* iBody, const QEXMathTransformation& iMotion,
                                        QEXBody** oImage) {
  return Make("QEXGeoFactory::Transform", oImage, [&]() -> TopoDS_Shape {
    const TopoDS_Shape& shape = ShapeOf(iBody);
    const QEXMath3x3Matrix& matrix = iMotion.GetMatrix();
    // Tested before the kernel sees the matrix, because gp_Trsf cannot represent a different
    // stretch along each axis.
    if (!IsRigid(matrix)) QEXRaiseInvalid("a motion that is not rigid");
    const QEXMathVector& translation = iMotion.GetVector();
    gp_Trsf motion;
    // Rows of the matrix, each followed by its part of the translation: the identity with (5,0,0)
    // moves (1,2,3) to (6,2,3).
    motion.SetValues(matrix(1, 1), matrix(1, 2), matrix(1, 3), translation.X,  //
                     matrix(2, 1), matrix(2, 2), matrix(2, 3), translation.Y,  //
                     matrix(3, 1), matrix(3, 2), matrix(3, 3), translation.Z);
    // The true asks for a copy of the geometry, so the image does not share curves and surfaces
    // with the original body.
    BRepBuilderAPI_Transform image(shape, motion, true);
    if (!image.IsDone()) throw QEXError("the kernel could not move the body");
    return image.Shape();
  });
}
