/*
 * Turns modelling commands into features of a part document: a command makes a named feature in
 * the document's container, writes its sizes and placement as attributes, and only then hands it
 * to the part. Shape commands go through Create and end in Commit, which builds the part and takes
 * the feature out again if the build fails; axis systems, sketches and sketch elements join a list
 * instead and start no build. Sizes are stored as parameters in metres and converted at this
 * boundary, while placement numbers are written as given. Lookups by point or name read the part's
 * current solid, so their answers may not outlast the next build.
 */
#include "QEXPartAuthoring.h"
#include "geometry/QEXTolerance.h"

#include <array>
#include <string_view>

#include "documents/QEXBRepSelection.h"
#include "documents/QEXHoleFeature.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXThreadFeature.h"
#include "features/QEXAttributes.h"
#include "features/QEXIProperty.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXError.h"

namespace {
// What a command calls each kind, in the order of QEXShapeKind.
constexpr std::array<std::string_view, 9> kCommandNames = {"Block", "Shaft", "Cone", "Sphere", "Torus",
                                                           "Wedge", "Hole",  "Slot", "Fillet"};
// A picked point lies on a cell within this distance, in millimetres.
constexpr double kPickTolerance = 0.01;

// Throws only on a failure code: S_FALSE and other success codes pass, so a caller that must tell
// S_OK from S_FALSE, as Face does, has to compare for itself.
void Check(HRESULT iResult, const std::string& iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

// Nine numbers in a fixed order: origin, first direction, third direction. The second direction is
// left out because it follows from the other two (third cross first). Create writes the numbers
// one after another under a single attribute, so their order is the format.
std::vector<double> Placement(const QEXMathAxis& iAxis) {
  const QEXMathPoint& origin = iAxis.GetOrigin();
  const QEXMathDirection& first = iAxis.GetFirstDirection();
  const QEXMathDirection& third = iAxis.GetThirdDirection();
  return {origin.X, origin.Y, origin.Z, first.X, first.Y, first.Z, third.X, third.Y, third.Z};
}

// The direction of a command's vector; a vector of no length gives no direction, and the command fails.
QEXMathDirection DirectionOf(const QEXMathVector& iVector, const char* iWhat) {
  // Both sides are squares, which avoids a square root: the vector is refused when its length is
  // at or below the tolerance's resolution, before the division that normalising it would need.
  if (iVector.SquareNorm() <= QEXGetDefaultTolerance().Resolution * QEXGetDefaultTolerance().Resolution)
    throw QEXError(std::string(iWhat) + " has no length", E_INVALIDARG);
  return QEXMathDirection(iVector);
}

// An axis system whose third direction is iThird, its first one any direction across it.
QEXMathAxis AcrossAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iThird) {
  const QEXMathDirection third = DirectionOf(iThird, "the direction");
  // The helper must not run along the third direction, or nothing would be left after the
  // projection below. X serves unless the third direction is close to X, then Y does.
  const QEXMathVector helper = std::abs(third.X) < 0.9 ? QEXMathVector{1, 0, 0} : QEXMathVector{0, 1, 0};
  // Taking away the helper's part along the third direction leaves a vector square to it. For a
  // third direction (0,0,1) the first is (1,0,0) and the second (0,1,0); for (1,0,0) they are
  // (0,1,0) and (0,0,1).
  const QEXMathDirection first(helper - helper.Dot(third) * third);
  return {iOrigin, first, third.Cross(first), third};
}

// A size is not a plain number on the feature: the attribute of that name points to a parameter
// object, and the parameter holds the value. Changing the returned parameter therefore changes the
// feature's size.
QEXICkeParm_var SizeOf(const QEXISpecObject_var& iShape, const char* iSize) {
  QEXISpecObject_var parameter;
  const QEXAttributes attributes(iShape.Get());
  if (FAILED(attributes.Read(Attribute<QEXISpecObject_var>(iSize), parameter)) || parameter.IsNull())
    throw QEXError(std::string("the feature has no size ") + iSize, E_INVALIDARG);
  return QEXICkeParm_var(parameter);
}
}  // namespace

QEXPart& QEXPartAuthoring::Part() const {
  return _document.Part();
}

// The number is used up as soon as it is given, before the feature exists. A command that fails
// later leaves a gap, and the next one gets a higher number.
std::string QEXPartAuthoring::NextName(std::string_view iCommand) {
  // The part counts the features of each kind it was ever given, so that no name comes back.
  QEX_var<QEXIProperty> counts(_document.PartFeature());
  // There is one counter for each command name, kept as a property of the part feature: with
  // "Count.Hole" at 2, the next hole stores 3 and is called "Hole.3".
  const std::string counter = "Count." + std::string(iCommand);
  int count = 0;
  // The result is not checked, because a part that has no such counter yet simply starts from 0
  // and its first feature gets number 1.
  counts->GetProperty(counter.c_str(), count);
  Check(counts->SetProperty(counter.c_str(), ++count), "the part cannot count its features");
  return std::string(iCommand) + "." + std::to_string(count);
}

// Makes the feature in the container only. It belongs to the part once Commit, Attach or an owning
// feature's attribute takes it, so callers finish writing it first.
QEXISpecObject_var QEXPartAuthoring::NewFeature(std::string_view iLateType, std::string_view iCommand) {
  const std::string name = NextName(iCommand);
  QEXISpecObject_var feature;
  Check(_document.Container().CreateFeature(std::string(iLateType).c_str(), name.c_str(), feature.Out()),
        "cannot create " + name);
  return feature;
}

// Names and sizes are matched by position, so the caller's sizes must follow the order of iNames.
// Missing sizes at the end become 0, and sizes beyond the last name are ignored.
void QEXPartAuthoring::GiveSizes(const QEXISpecObject_var& iFeature, std::span<const std::string_view> iNames,
                                 const std::vector<double>& iSizes) {
  QEXAttributes attributes(iFeature.Get());
  QEXICkeParmFactory_var factory(static_cast<QEXIContainer*>(&_document.Container()));
  const std::string name = iFeature->GetName().ConvertToChar();
  for (std::size_t i = 0; i < iNames.size(); ++i) {
    const std::string size(iNames[i]);
    // The parameter takes metres: a size of 25 millimetres is created as 0.025.
    QEXICkeParm_var parameter =
        factory->CreateLength(size.c_str(), ToMetres(i < iSizes.size() ? iSizes[i] : 0.0));
    if (parameter.IsNull()) throw QEXError("cannot create the size " + size + " of " + name, E_INVALIDARG);
    // The name is passed on as a C string through data(), so the views in iNames must end in a
    // null character, as views of string literals do. A view cut from a longer string would give
    // the wrong attribute name.
    Check(attributes.Write(Attribute<QEXISpecObject_var>(iNames[i].data()), QEXISpecObject_var(parameter)),
          "cannot give " + name + " its size " + size);
  }
}

// Expects a feature that is already complete, since Update builds it at once. If Add fails, no
// build is tried.
void QEXPartAuthoring::Commit(const QEXISpecObject_var& iShape) {
  const std::string name = iShape->GetName().ConvertToChar();
  Check(Part().Add(iShape.Get()), "cannot add " + name + " to the part");
  // The failure code is kept in built before the part is restored, so the error reports why the
  // new feature did not build and not how the restoring went.
  if (const HRESULT built = Part().Update(); FAILED(built)) {
    // The command is refused whole: the part goes back to the features it had.
    Part().Remove(iShape.Get());
    Part().Update();
    throw QEXError("the part does not build with " + name, built);
  }
}

// The order matters: sizes, placement and iComplete's additions are all written before Commit,
// because the build reads them. An exception before Commit leaves the part's features as they
// were.
QEXISpecObject_var QEXPartAuthoring::Create(QEXShapeKind iKind, const std::vector<double>& iSizes,
                                            const std::vector<double>& iPlacement,
                                            const std::function<void(const QEXISpecObject_var&)>& iComplete) {
  const QEXShapeType& type = QEXShapeTypeOf(iKind);
  // The kind's value indexes kCommandNames, so a new kind needs its name at the same position
  // there.
  QEXISpecObject_var shape = NewFeature(type.LateType, kCommandNames[static_cast<std::size_t>(iKind)]);
  GiveSizes(shape, type.Sizes, iSizes);
  QEXAttributes attributes(shape.Get());
  // A fillet has no axis; its placement is the list of picked points, three numbers for each edge.
  // The other kinds store the nine numbers of Placement.
  const Attribute<double> placement(iKind == QEXShapeKind::Fillet ? "EdgePoints" : "Axis");
  for (double number : iPlacement) Check(attributes.Write(placement, number), "cannot place the feature");
  if (iComplete) iComplete(shape);
  Commit(shape);
  return shape;
}

QEXISpecObject_var QEXPartAuthoring::Block(double iLength, double iWidth, double iHeight,
                                           const QEXMathAxis& iCorner) {
  return Create(QEXShapeKind::Block, {iLength, iWidth, iHeight}, Placement(iCorner));
}
QEXISpecObject_var QEXPartAuthoring::Shaft(double iRadius, double iHeight, const QEXMathAxis& iBase) {
  return Create(QEXShapeKind::Shaft, {iRadius, iHeight}, Placement(iBase));
}
QEXISpecObject_var QEXPartAuthoring::Cone(double iBaseRadius, double iTopRadius, double iHeight,
                                          const QEXMathAxis& iBase) {
  return Create(QEXShapeKind::Cone, {iBaseRadius, iTopRadius, iHeight}, Placement(iBase));
}
QEXISpecObject_var QEXPartAuthoring::Sphere(double iRadius, const QEXMathAxis& iCentre) {
  return Create(QEXShapeKind::Sphere, {iRadius}, Placement(iCentre));
}
QEXISpecObject_var QEXPartAuthoring::Torus(double iMajorRadius, double iMinorRadius,
                                           const QEXMathAxis& iCentre) {
  return Create(QEXShapeKind::Torus, {iMajorRadius, iMinorRadius}, Placement(iCentre));
}
QEXISpecObject_var QEXPartAuthoring::Wedge(double iLength, double iWidth, double iHeight, double iTopLength,
                                           const QEXMathAxis& iCorner) {
  return Create(QEXShapeKind::Wedge, {iLength, iWidth, iHeight, iTopLength}, Placement(iCorner));
}

QEXISpecObject_var QEXPartAuthoring::Hole(const QEXMathPoint& iEntry, const QEXMathVector& iInto,
                                          double iDiameter, double iDepth) {
  // The third size is the pitch, 0 for a hole without a thread. The hole runs along the third
  // direction of its axis system; the first is arbitrary, as a round hole looks the same from any
  // side.
  return Create(QEXShapeKind::Hole, {iDiameter, iDepth, 0.0}, Placement(AcrossAxis(iEntry, iInto)));
}

QEXISpecObject_var QEXPartAuthoring::ThreadedHole(const QEXMathPoint& iEntry, const QEXMathVector& iInto,
                                                  double iDiameter, double iDepth, double iPitch,
                                                  const std::string& iStandard, double iThreadLength) {
  // These checks come before Create, so a refused thread makes no feature and uses up no number.
  if (iPitch <= 0.0) throw QEXError("a thread needs a pitch", E_INVALIDARG);
  if (iThreadLength < 0.0) throw QEXError("a thread cannot run a negative length", E_INVALIDARG);
  // The lambda runs inside Create, after the hole has its sizes and before it is built, so the
  // first build already sees the thread. Capturing by reference works because Create calls it
  // before returning and does not keep it.
  return Create(
      QEXShapeKind::Hole, {iDiameter, iDepth, iPitch}, Placement(AcrossAxis(iEntry, iInto)),
      [&](const QEXISpecObject_var& iHole) {
        QEXISpecObject_var thread = NewFeature(kQEXThreadLateType, "Thread");
        QEXAttributes attributes(thread.Get());
        Check(attributes.Write(Attribute<QEXUnicodeString>("Standard"), QEXUnicodeString(iStandard.c_str())),
              "cannot give the thread its standard");
        QEXICkeParmFactory_var factory(static_cast<QEXIContainer*>(&_document.Container()));
        // The designation starts empty and is filled by WriteDesignation, which needs the
        // parameter to exist already.
        const QEXICkeParm_var designation = factory->CreateString("Designation", QEXUnicodeString());
        if (designation.IsNull()) throw QEXError("cannot create the thread's designation");
        Check(attributes.Write(Attribute<QEXISpecObject_var>("Designation"), QEXISpecObject_var(designation)),
              "cannot give the thread its designation");
        constexpr std::string_view kThreadSizes[] = {"Length"};
        GiveSizes(thread, kThreadSizes, {iThreadLength});
        // The hole must point to its thread before WriteDesignation is called, since that method
        // finds the thread through the hole and would otherwise return without writing.
        Check(QEXAttributes(iHole.Get()).Write(Attribute<QEXISpecObject_var>("Thread"), thread),
              "cannot thread the hole");
        WriteDesignation(iHole);
      });
}

// Returns quietly for a shape without a thread, which lets SetSize call it after any edit. The
// text is derived from the standard, diameter and pitch, so it must be written again whenever one
// of them changes.
void QEXPartAuthoring::WriteDesignation(const QEXISpecObject_var& iHole) {
  const QEXISpecObject_var thread = QEXThreadOfHole(iHole.Get());
  if (thread.IsNull()) return;
  QEXUnicodeString standard;
  QEXISpecObject_var parameter;
  const QEXAttributes attributes(thread.Get());
  Check(attributes.Read(Attribute<QEXUnicodeString>("Standard"), standard), "the thread has no standard");
  Check(attributes.Read(Attribute<QEXISpecObject_var>("Designation"), parameter),
        "the thread has no designation");
  const std::string designation =
      QEXThreadDesignation(standard.ConvertToChar(), Size(iHole, "Diameter"), Size(iHole, "Pitch"));
  Check(QEXICkeParm_var(parameter)->SetValueText(QEXUnicodeString(designation.c_str())),
        "cannot write the thread's designation");
}

QEXISpecObject_var QEXPartAuthoring::Slot(const QEXMathPoint& iCentre, const QEXMathVector& iAlong,
                                          const QEXMathVector& iInto, double iLength, double iWidth,
                                          double iDepth) {
  const QEXMathDirection into = DirectionOf(iInto, "the direction into the solid");
  // Only the part of iAlong across the depth counts. With into (0,0,-1) and iAlong (1,0,-1), the
  // dot product is 1 and (1,0,0) remains. An iAlong parallel to the depth leaves nothing, and
  // DirectionOf throws.
  const QEXMathDirection along =
      DirectionOf(iAlong - iAlong.Dot(into) * into, "the slot's length across its depth");
  return Create(QEXShapeKind::Slot, {iLength, iWidth, iDepth},
                Placement({iCentre, along, into.Cross(along), into}));
}

QEXISpecObject_var QEXPartAuthoring::Fillet(double iRadius, const std::vector<QEXMathPoint>& iEdgePoints) {
  // The fillet keeps its edges by name, so that it rounds the same edges wherever an edit moves them.
  std::vector<std::string> edges;
  std::vector<double> numbers;
  // All points are resolved against the current solid before the fillet is created, so one bad
  // point refuses the command with no feature made.
  for (const QEXMathPoint& point : iEdgePoints) {
    QEXListPtrQEXCell through;
    if (Part().Solid())
      Check(Part().CellsThrough(1, point, kPickTolerance, through), "cannot measure the edges");
    // Exactly one edge must pass through the point. Without a solid the list stays empty, and that
    // case, a corner with several edges and an edge without a name all end in the same empty name.
    // The list counts from 1.
    const QEXCellName name = through.Size() == 1 ? Part().CellNameOf(through[1].Get()) : QEXCellName{};
    if (name.empty()) throw QEXError("the fillet's point lies on no single named edge", E_INVALIDARG);
    edges.push_back(QEXCellNameText(name));
    numbers.insert(numbers.end(), {point.X, point.Y, point.Z});
  }
  // The edge names are written in the order of the points, so the first name goes with the first
  // three numbers.
  return Create(QEXShapeKind::Fillet, {iRadius}, numbers, [&](const QEXISpecObject_var& iFillet) {
    QEXAttributes attributes(iFillet.Get());
    for (const std::string& edge : edges)
      Check(attributes.Write(Attribute<QEXUnicodeString>("Edges"), QEXUnicodeString(edge.c_str())),
            "cannot name the fillet's edges");
  });
}

// Adds the feature to the list without updating the part, so unlike Commit there is no build that
// could fail and nothing to take back.
void QEXPartAuthoring::Attach(const char* iList, const QEXISpecObject_var& iFeature) {
  QEXAttributes part(_document.PartFeature().Get());
  Check(part.Write(Attribute<QEXISpecObject_var>(iList), iFeature), "cannot give the part its feature");
}

QEXISpecObject_var QEXPartAuthoring::AxisSystem(const QEXMathAxis& iAxis) {
  QEXISpecObject_var axisSystem = NewFeature(kQEXAxisSystemLateType, "AxisSystem");
  Check(QEXWriteAxis(axisSystem.Get(), iAxis), "cannot place the axis system");
  Attach("AxisSystems", axisSystem);
  return axisSystem;
}

QEXISpecObject_var QEXPartAuthoring::Sketch(const QEXMathAxis& iPlane) {
  QEXISpecObject_var sketch = NewFeature(kQEXSketchLateType, "Sketch");
  Check(QEXWriteAxis(sketch.Get(), iPlane), "cannot place the sketch");
  Attach("Sketches", sketch);
  return sketch;
}

QEXISpecObject_var QEXPartAuthoring::SketchElement(const QEXISpecObject_var& iSketch,
                                                   QEXSketchElementKind iKind,
                                                   const std::vector<QEXMathPoint2D>& iPoints) {
  constexpr std::array<std::string_view, 4> kElementNames = {"Point", "Segment", "Circle", "Axis"};
  // A point has one position; a segment, a circle and an axis have two. The checks below run
  // before NewFeature, so a refused element uses up no number.
  const std::size_t points = iKind == QEXSketchElementKind::Point ? 1 : 2;
  if (QEXISketch_var(iSketch).IsNull()) throw QEXError("no sketch", E_INVALIDARG);
  if (iPoints.size() != points)
    throw QEXError("a sketch element of that kind has " + std::to_string(points) + " points", E_INVALIDARG);
  // An axis gets a late type of its own; the other kinds share one and are told apart by the
  // "Kind" attribute. The kind's value also indexes kElementNames, so both must keep the same
  // order.
  QEXISpecObject_var element =
      NewFeature(iKind == QEXSketchElementKind::Axis ? kQEXSketchAxisLateType : kQEXSketchElementLateType,
                 kElementNames[static_cast<std::size_t>(iKind)]);
  QEXAttributes attributes(element.Get());
  Check(attributes.Write(Attribute<int>("Kind"), static_cast<int>(iKind)),
        "cannot give the element its kind");
  // Coordinates go into one flat list, X before Y: the points (1,2) and (3,4) are stored as 1, 2,
  // 3, 4.
  for (const QEXMathPoint2D& point : iPoints) {
    Check(attributes.Write(Attribute<double>("Points"), point.X), "cannot place the element");
    Check(attributes.Write(Attribute<double>("Points"), point.Y), "cannot place the element");
  }
  Check(QEXAttributes(iSketch.Get()).Write(Attribute<QEXISpecObject_var>("Elements"), element),
        "cannot give the sketch its element");
  return element;
}

void QEXPartAuthoring::SetSize(const QEXISpecObject_var& iShape, const char* iSize, double iMillimetres) {
  const QEXICkeParm_var size = SizeOf(iShape, iSize);
  // The old value stays in the parameter's own unit, metres, so it can be put back below without
  // conversion or rounding.
  double previous = 0.0;
  Check(size->GetRealValue(previous), std::string("cannot read ") + iSize);
  Check(size->SetRealValue(ToMetres(iMillimetres)), std::string("cannot write ") + iSize);
  // The designation must follow the new diameter or pitch before the build, and is written again
  // from the old values if the build fails.
  WriteDesignation(iShape);
  if (const HRESULT built = Part().Update(); FAILED(built)) {
    // The edit is refused whole: the size goes back to its value.
    size->SetRealValue(previous);
    WriteDesignation(iShape);
    Part().Update();
    throw QEXError(std::string("the part does not build with its new ") + iSize, built);
  }
}

double QEXPartAuthoring::Size(const QEXISpecObject_var& iShape, const char* iSize) const {
  double metres = 0.0;
  Check(SizeOf(iShape, iSize)->GetRealValue(metres), std::string("cannot read ") + iSize);
  return Millimetres(metres);
}

void QEXPartAuthoring::Remove(const QEXISpecObject_var& iShape) {
  Check(Part().Remove(iShape.Get()), "the part does not own the feature");
  Check(Part().Update(), "the part does not build without the feature");
}

// Only puts the name together from the feature's name and the role. Whether the part has such a
// face shows when Face looks it up.
QEXFaceName QEXPartAuthoring::NameOf(const QEXISpecObject_var& iShape, const char* iRole) {
  if (iShape.IsNull()) throw QEXError("no feature", E_INVALIDARG);
  return {iShape->GetName().ConvertToChar(), iRole};
}

QEXFace_var QEXPartAuthoring::Face(const QEXFaceName& iName) const {
  QEXFace_var face;
  // Compares with S_OK because a lookup that succeeds without finding the face must raise as well.
  if (Part().Face(iName, face) != S_OK) throw QEXError("the part has no face " + iName.Text(), E_INVALIDARG);
  return face;
}

// The dimension is 1 for edges and 2 for faces. Where several cells meet at the point, the first
// in the list is taken, so a point well inside the wanted cell gives a clear answer; Fillet, by
// contrast, refuses such a point.
QEXCell_var QEXPartAuthoring::CellAt(int iDimension, const QEXMathPoint& iPoint) const {
  if (!Part().Solid()) throw QEXError("the part has no solid");
  QEXListPtrQEXCell cells;
  Check(Part().CellsThrough(iDimension, iPoint, kPickTolerance, cells), "cannot measure the solid's cells");
  if (cells.IsEmpty()) throw QEXError("no cell of the solid lies at the point", E_INVALIDARG);
  return cells[1];
}

QEXFaceName QEXPartAuthoring::FaceAt(const QEXMathPoint& iPoint) const {
  // A face can carry more than one name; the first is returned.
  const std::vector<QEXFaceName> names = Part().NamesOf(CellAt(2, iPoint).Get());
  if (names.empty()) throw QEXError("the face at the point has no name");
  return names.front();
}

QEXCell_var QEXPartAuthoring::EdgeAt(const QEXMathPoint& iPoint) const {
  return CellAt(1, iPoint);
}

QEXIBRepAccess_var QEXPartAuthoring::Select(const std::vector<QEXCellName>& iNames) const {
  QEXIBRepAccess_var selection = QEXBRepSelection::Create(_document.PartFeature().Get(), iNames);
  if (selection.IsNull()) throw QEXError("no such selection", E_INVALIDARG);
  return selection;
}

QEXPathElement_var QEXPartAuthoring::Path(const QEXFaceName& iName) const {
  QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  Check(path->AddChildElement(_document.PartFeature().Get()), "cannot make the path of the part");
  Check(path->AddChildElement(Face(iName).Get()), "cannot make the path of " + iName.Text());
  return path;
}
