/*
 * Builds solids with the geometric kernel: primitives from sizes, cuts and fillets from bodies
 * that exist already. Each operation looks up its open container again, checks its arguments
 * before the kernel starts, and passes the shape made to Finish. Finish divides the closed edges,
 * checks the solid, has the container hold it and asks OriginsOf to trace its faces back to cells
 * of the arguments. The modeler keeps only the reference to its container, so no operation depends
 * on an earlier call.
 */
#include "QEXSolidModeler.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <BRepTools_History.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "QEXGeometryBody.h"
#include "QEXGeometryCell.h"
#include "QEXGeometryContainer.h"
#include "QEXGeometryKernel.h"

namespace {
// Called again by each operation, since a container that was open at construction may be closed
// later.
QEXGeometryContainer& ContainerOf(const QEXGeoFactory_var& iContainer) {
  QEXGeometryContainer* container = QEXGeometryContainer::From(iContainer.Get());
  if (!container) QEXRaiseInvalid("not an open geometry container of the host");
  return *container;
}

// Raises for a size that is not above the tolerance.
void RequireSize(double iSize, double iTolerance, const char* iWhat) {
  // Written as a negated comparison so that a NaN size is refused too; a size equal to the
  // tolerance is refused as well.
  if (!(iSize > iTolerance)) QEXRaiseInvalid(std::string(iWhat) + " of no size");
}

// A solid's result with no face left: the tool took the whole solid.
bool HasNoFace(const TopoDS_Shape& iShape) {
  return iShape.IsNull() || !TopExp_Explorer(iShape, TopAbs_FACE).More();
}

// Where each face of the result comes from, by the history of the operation on its arguments.
QEXBodyHistory OriginsOf(const QEXGeometryBody& iResult, const std::vector<QEXGeometryBody*>& iArguments,
                         const BRepTools_History& iHistory) {
  // One list per face of the result; the face at position 1 has index 0.
  std::vector<std::vector<QEXBodyHistory::Origin>> origins(static_cast<std::size_t>(iResult.CellCount(2)));
  auto record = [&](const TopoDS_Shape& iImage, QEXFaceOrigin iHow, const QEXCellReference& iFrom) {
    // Position 0 means no face of the result: an image that is an edge or a vertex, or a face that
    // the result does not hold, is dropped.
    const int face = iImage.ShapeType() == TopAbs_FACE ? iResult.PositionOf(2, iImage) : 0;
    if (face == 0) return;
    std::vector<QEXBodyHistory::Origin>& known = origins[static_cast<std::size_t>(face - 1)];
    const QEXBodyHistory::Origin origin{iHow, iFrom};
    if (std::find(known.begin(), known.end(), origin) == known.end()) known.push_back(origin);
  };
  for (std::size_t argument = 0; argument < iArguments.size(); ++argument) {
    const QEXGeometryBody& body = *iArguments[argument];
    // Vertices and edges are visited as well as faces, because a face can be generated from them:
    // a fillet makes its rounded face from an edge.
    for (int dimension = 0; dimension <= 2; ++dimension) {
      for (int position = 1; position <= body.CellCount(dimension); ++position) {
        const TopoDS_Shape& cell = body.CellShape(dimension, position);
        const QEXCellReference from{static_cast<int>(argument) + 1, dimension, position};
        if (dimension == 2 && !iHistory.IsRemoved(cell)) {
          const TopTools_ListOfShape& modified = iHistory.Modified(cell);
          // A face that is neither removed nor modified passes into the result as it is, so it is
          // recorded as its own image.
          if (modified.IsEmpty()) record(cell, QEXFaceOrigin::Modified, from);
          for (const TopoDS_Shape& image : modified) record(image, QEXFaceOrigin::Modified, from);
        }
        // Generated images are read for removed cells too, since an edge that a fillet rounds away
        // is still the source of its face.
        for (const TopoDS_Shape& made : iHistory.Generated(cell))
          record(made, QEXFaceOrigin::Generated, from);
      }
    }
  }
  return QEXBodyHistory(std::move(origins));
}

// Holds the solid that an operation made on its arguments, with the history of both the operation and
// the division of its closed edges. A primitive has no arguments and no history.
QEXSolid Finish(QEXGeometryContainer& iContainer, const TopoDS_Shape& iMade,
                const std::vector<QEXGeometryBody*>& iArguments, BRepTools_History* ioHistory) {
  // An empty result is an answer, not a failure: it returns a null body before anything is
  // divided, checked or held.
  if (HasNoFace(iMade)) return {};
  BRepTools_History own;
  BRepTools_History& history = ioHistory ? *ioHistory : own;
  BRepTools_History division;
  TopoDS_Shape held = QEXGeometryContainer::DivideClosedEdges(iMade, &division);
  if (BRepCheck_Analyzer(held).IsValid()) {
    // Merging makes the history lead from the arguments to the divided faces, which are the ones
    // that OriginsOf looks up. It is skipped for the undivided solid, whose faces the operation's
    // own history already names.
    history.Merge(division);
  } else {
    // Dividing edges that an earlier operation divided already can spoil a sound solid: the solid as
    // the operation made it is kept then, its closed edges whole.
    if (!BRepCheck_Analyzer(iMade).IsValid()) throw QEXError("the geometric kernel made an invalid solid");
    held = iMade;
  }
  QEXSolid solid{iContainer.HoldDivided(held), {}};
  solid.History = OriginsOf(*QEXGeometryBody::From(solid.Body.Get()), iArguments, history);
  return solid;
}

// Runs a primitive's construction; sizes are checked before.
template <class Make>
QEXSolid Primitive(QEXGeometryContainer& iContainer, Make&& iMake) {
  // The primitive is built inside this call, because the kernel does its work, and can fail, while
  // the callable runs.
  return QEXKernelCall([&] {
    const TopoDS_Shape made = iMake();
    return Finish(iContainer, made, {}, nullptr);
  });
}
}  // namespace

QEXSolidModeler::QEXSolidModeler(QEXGeoFactory* iContainer) : _container(iContainer) {
  ContainerOf(_container);
}

QEXSolid QEXSolidModeler::Box(const QEXMathAxis& iCorner, double iLength, double iWidth,
                              double iHeight) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  const double tolerance = container.Tolerance();
  RequireSize(iLength, tolerance, "a block");
  RequireSize(iWidth, tolerance, "a block");
  RequireSize(iHeight, tolerance, "a block");
  return Primitive(
      container, [&] { return BRepPrimAPI_MakeBox(QEXToKernel(iCorner), iLength, iWidth, iHeight).Shape(); });
}

QEXSolid QEXSolidModeler::Cylinder(const QEXMathAxis& iBase, double iRadius, double iHeight) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  RequireSize(iRadius, container.Tolerance(), "a cylinder's radius");
  RequireSize(iHeight, container.Tolerance(), "a cylinder's height");
  return Primitive(container,
                   [&] { return BRepPrimAPI_MakeCylinder(QEXToKernel(iBase), iRadius, iHeight).Shape(); });
}

QEXSolid QEXSolidModeler::Cone(const QEXMathAxis& iBase, double iBaseRadius, double iTopRadius,
                               double iHeight) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  const double tolerance = container.Tolerance();
  // Tested apart, since the test of the larger radius alone would let radii of -1 and 5 through.
  if (iBaseRadius < 0.0 || iTopRadius < 0.0) QEXRaiseInvalid("a cone of a negative radius");
  // Only the larger radius must have a size, so 0 and 5 make a pointed cone, while 5 and 5 fail
  // the next test.
  RequireSize(std::max(iBaseRadius, iTopRadius), tolerance, "a cone's radius");
  RequireSize(std::abs(iBaseRadius - iTopRadius), tolerance, "a cone's change of radius");
  RequireSize(iHeight, tolerance, "a cone's height");
  return Primitive(container, [&] {
    return BRepPrimAPI_MakeCone(QEXToKernel(iBase), iBaseRadius, iTopRadius, iHeight).Shape();
  });
}

QEXSolid QEXSolidModeler::Sphere(const QEXMathAxis& iCentre, double iRadius) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  RequireSize(iRadius, container.Tolerance(), "a sphere's radius");
  return Primitive(container, [&] { return BRepPrimAPI_MakeSphere(QEXToKernel(iCentre), iRadius).Shape(); });
}

QEXSolid QEXSolidModeler::Torus(const QEXMathAxis& iCentre, double iMajorRadius, double iMinorRadius) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  RequireSize(iMinorRadius, container.Tolerance(), "a torus's minor radius");
  // Radii of 10 and 3 leave 7 and pass; 3 and 3 leave 0 and are refused, as the tube would touch
  // itself at the axis.
  RequireSize(iMajorRadius - iMinorRadius, container.Tolerance(), "a torus's hole");
  return Primitive(container, [&] {
    return BRepPrimAPI_MakeTorus(QEXToKernel(iCentre), iMajorRadius, iMinorRadius).Shape();
  });
}

QEXSolid QEXSolidModeler::Wedge(const QEXMathAxis& iCorner, double iLength, double iWidth, double iHeight,
                                double iTopLength) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  const double tolerance = container.Tolerance();
  RequireSize(iLength, tolerance, "a wedge");
  RequireSize(iWidth, tolerance, "a wedge");
  RequireSize(iHeight, tolerance, "a wedge");
  if (iTopLength < 0.0) QEXRaiseInvalid("a wedge narrowed below nothing");
  return Primitive(container, [&] {
    return BRepPrimAPI_MakeWedge(QEXToKernel(iCorner), iLength, iWidth, iHeight, iTopLength).Shape();
  });
}

QEXSolid QEXSolidModeler::Cut(QEXBody* iSolid, QEXBody* iTool) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  QEXGeometryBody& solid = QEXGeometryBody::Require(iSolid);
  QEXGeometryBody& tool = QEXGeometryBody::Require(iTool);
  return QEXKernelCall([&] {
    BRepAlgoAPI_Cut cut(solid.Shape(), tool.Shape());
    if (cut.HasErrors()) throw QEXError("the geometric kernel could not cut the solid");
    Handle(BRepTools_History) history = cut.History();
    // An empty history reports each argument face as unchanged, so only those found as they are in
    // the result get an origin.
    if (history.IsNull()) history = new BRepTools_History;
    // The order of this list sets the argument numbers that the origins carry, so the solid must
    // stay first and the tool second.
    return Finish(container, cut.Shape(), {&solid, &tool}, history.get());
  });
}

QEXSolid QEXSolidModeler::Fillet(QEXBody* iSolid, const QEXListPtrQEXCell& iEdges, double iRadius) const {
  QEXGeometryContainer& container = ContainerOf(_container);
  QEXGeometryBody& solid = QEXGeometryBody::Require(iSolid);
  RequireSize(iRadius, container.Tolerance(), "a fillet's radius");
  if (iEdges.IsEmpty()) QEXRaiseInvalid("a fillet of no edge");
  std::vector<TopoDS_Edge> edges;
  for (const QEXCell_var& cell : iEdges) {
    // The edges are all checked against the solid before the kernel starts; position 0 means that
    // the body has no such edge.
    const TopoDS_Shape* edge = QEXGeometryCellPlace::ShapeOf(cell.Get());
    if (!edge || solid.PositionOf(1, *edge) == 0) QEXRaiseInvalid("a fillet of an edge of another body");
    edges.push_back(TopoDS::Edge(*edge));
  }
  return QEXKernelCall([&] {
    BRepFilletAPI_MakeFillet fillet(solid.Shape());
    for (const TopoDS_Edge& edge : edges) fillet.Add(iRadius, edge);
    fillet.Build();
    if (!fillet.IsDone()) throw QEXError("the geometric kernel could not round the edges");
    TopTools_ListOfShape arguments;
    arguments.Append(solid.Shape());
    // The history is gathered from the finished fillet, so it must come after Build, and it covers
    // only the shapes in the list.
    BRepTools_History history(arguments, fillet);
    return Finish(container, fillet.Shape(), {&solid}, &history);
  });
}
