/*
 * Checks how faces, hand-made elements and already classified members are sorted into a class, a
 * surface type, a pattern mask and a relation code. Real solids are modelled in several placements
 * and their faces picked by kind, normal and offset, then passed to Classify; the expected results
 * are the same in each placement. Hand-made elements skip the modeler and feed the tables of pairs
 * and patterns, where single classifications are built first and then joined with Compose. Further
 * tests cover the side of the material, the position of the reference elements and refused input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "QEXTestFixture.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXGeometryTesting.h"
#include "geometry/QEXSolidModeler.h"
#include "math/QEXMathExpect.h"
#include "ttrs/QEXTTRSClassifier.h"

namespace {
using ttrs = QEXTestFixture;

// The solids of one placement, and the faces that the cases pick from them.
struct Workshop {
  // Coordinates below are local to the placement and go through Place before they reach the
  // modeler, so the same numbers serve wherever the solid stands. The block spans 0 to 100, 0 to
  // 60 and 0 to 20 along its local axes. It is the starting solid for several cuts, so the code
  // relies on Cut giving a new solid and leaving the block usable.
  Workshop(QEXGeoFactory* iContainer, const Placement& iPlace) : Place(iPlace), Modeler(iContainer) {
    const QEXSolid block = Modeler.Box(Place.Axis(), 100, 60, 20);
    // The cylinder runs from z = -5 to z = 25, past both faces of the 20 high block, so the hole
    // goes right through and no end face of the tool coincides with a face of the block.
    Holed = Modeler.Cut(block.Body.Get(), Modeler.Cylinder(Place.Axis({50, 30, -5}), 5, 30).Body.Get());
    // The tool covers x from 40 to 60, y from -1 to 61 and z from 10 to 21. It leaves a slot 20
    // wide and 10 deep, open at both ends, whose walls stand at x = 40 and x = 60.
    Slotted = Modeler.Cut(block.Body.Get(), Modeler.Box(Place.Axis({40, -1, 10}), 20, 62, 11).Body.Get());
    Drilled = block;
    // Each pass cuts the result of the pass before, so the four holes of radius 4 add up in one
    // body.
    for (const QEXMathPoint& centre : {QEXMathPoint{20, 15, -5}, {80, 15, -5}, {20, 45, -5}, {80, 45, -5}})
      Drilled = Modeler.Cut(Drilled.Body.Get(), Modeler.Cylinder(Place.Axis(centre), 4, 30).Body.Get());
    // Four equal blind holes into the sides of a cube, their axes meeting at its centre.
    Radial = Modeler.Box(Place.Axis(), 40, 40, 40);
    // For the direction (-1, 0, 0) the tool starts at 20 + 25 = 45, which is 5 outside the face at
    // x = 40, and ends 15 further on at x = 30. Each hole is therefore 10 deep and stops 10 short
    // of the centre, so opposite holes share an axis but never meet.
    for (const QEXMathVector& into : {QEXMathVector{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}) {
      // The cross product with z gives a first direction at right angles to the drilling
      // direction. It works because the four directions are horizontal; a vertical one would give
      // a zero vector.
      const QEXMathVector across = into.Cross({0, 0, 1});
      const QEXMathAxis entry = Place.Axis(QEXMathPoint{20, 20, 20} - 25 * into, across, into);
      Radial = Modeler.Cut(Radial.Body.Get(), Modeler.Cylinder(entry, 3, 15).Body.Get());
    }
    // An oblong hole 10 wide through the block, its round ends about (40, 30) and (60, 30).
    Oblong = Modeler.Cut(block.Body.Get(), Modeler.Box(Place.Axis({40, 25, -5}), 20, 10, 30).Body.Get());
    // Each end's seam lies towards the other end, in what the hole takes away: one face an end.
    for (const double x : {40.0, 60.0}) {
      // The first direction of the axis sets where the seam runs: +x for the end at 40 and -x for
      // the end at 60. A seam on the remaining half of the wall would split it in two, and the
      // oblong hole would no longer have the 4 faces that its case expects.
      const QEXMathAxis end = Place.Axis({x, 30, -5}, {x < 50 ? 1.0 : -1.0, 0, 0});
      Oblong = Modeler.Cut(Oblong.Body.Get(), Modeler.Cylinder(end, 5, 30).Body.Get());
    }
    // A rectangular pocket 40 x 20, 10 deep, and the same with its four upright corners rounded.
    Pocket = Modeler.Cut(block.Body.Get(), Modeler.Box(Place.Axis({30, 20, 10}), 40, 20, 20).Body.Get());
    QEXListPtrQEXCell corners;
    // The upright corner edges run from z = 10 to z = 20, so their middles lie at z = 15.
    // Comparing middles finds them whichever way an edge is directed, and leaves out the
    // horizontal edges of the pocket and the edges of the block.
    for (const QEXCell_var& edge : CellsOf(Pocket.Body.Get(), 1))
      for (const QEXMathPoint& corner : {QEXMathPoint{30, 20, 15}, {70, 20, 15}, {30, 40, 15}, {70, 40, 15}})
        if (Near(MidPointOf(edge.Get()), Place.Point(corner), 1e-6)) corners.Append(edge);
    Rounded = Modeler.Fillet(Pocket.Body.Get(), corners, 3);
    Ball = Modeler.Sphere(Place.Axis({0, 0, 0}), 12);
    for (const QEXMathPoint& centre : {QEXMathPoint{0, 0, 0}, {30, 0, 0}, {0, 30, 0}})
      Balls.push_back(Modeler.Sphere(Place.Axis(centre), 5));
    // The edge where an oblique plane cuts a shaft, rounded: a blend of no canonical form.
    const QEXSolid shaft = Modeler.Cylinder(Place.Axis(), 10, 40);
    // The bottom of the cutter passes through (-30, -30, 5) with normal (0, -1, 2), which is the
    // plane z = 20 + y / 2. Across the shaft of radius 10 it runs from z = 15 to z = 25, inside
    // the height of 40, so the cut crosses the side wall only and touches neither end.
    const QEXSolid cutter = Modeler.Box(Place.Axis({-30, -30, 5}, {1, 0, 0}, {0, -1, 2}), 60, 60, 60);
    Blended = Modeler.Cut(shaft.Body.Get(), cutter.Body.Get());
    QEXListPtrQEXCell rim;
    // The oblique cut leaves an ellipse, picked here by its kind OtherCurve. The circle at the
    // foot of the shaft and the straight seam are not wanted in the fillet.
    for (const QEXCell_var& edge : CellsOf(Blended.Body.Get(), 1))
      if (KindOf(edge.Get()) == QEXGeometryKind::OtherCurve) rim.Append(edge);
    // The edges in rim belong to the body being replaced, so they have to be collected before this
    // assignment.
    Blended = Modeler.Fillet(Blended.Body.Get(), rim, 2);
    Point = Modeler.Cone(Place.Axis(), 10, 0, 20);
    Ring = Modeler.Torus(Place.Axis(), 20, 4);
    Wedge = Modeler.Wedge(Place.Axis(), 10, 10, 10, 0);
  }

  // The faces of a body whose outward normal is the placed local one, and whose interior point lies
  // between the local offsets along it.
  QEXListValQEXBaseUnknown_var Facing(const QEXSolid& iSolid, const QEXMathVector& iNormal,
                                      double iFrom = -1e9, double iTo = 1e9) const {
    // The normal is turned with the placement, so callers give it in local coordinates. It need
    // not have unit length: the wedge case passes (1, 1, 0).
    const QEXMathDirection normal(Place.Vector(iNormal));
    QEXListValQEXBaseUnknown_var faces;
    for (const QEXCell_var& face : CellsOf(iSolid.Body.Get(), 2)) {
      if (KindOf(face.Get()) != QEXGeometryKind::Plane) continue;
      QEXMathPoint point;
      // A dot product of at least 1 - 1e-9 asks for the same sense as well as the same line, so
      // the opposite wall of a slot, with a product of -1, is left out. The same call fills in the
      // interior point used for the offset.
      if (NormalInside(face.Get(), &point).Dot(normal) < 1.0 - 1e-9) continue;
      // The offset is measured from the placed local origin along the wanted normal, so its sign
      // depends on that normal. The slot wall at x = 60 faces -x and has offset -60, which is why
      // its case asks for -61 to -59; the outer face at x = 0 also faces -x but has offset 0.
      const double offset = (point - Place.Point({})).Dot(normal);
      if (offset >= iFrom && offset <= iTo) faces.Append(QEXBaseUnknown_var(face.Get()));
    }
    return faces;
  }
  // Selects by the kind of surface alone, without regard to position, so it returns the four hole
  // walls of the drilled block together.
  static QEXListValQEXBaseUnknown_var OfKind(const QEXSolid& iSolid, QEXGeometryKind iKind) {
    QEXListValQEXBaseUnknown_var faces;
    for (const QEXCell_var& face : FacesOfKind(iSolid.Body.Get(), iKind))
      faces.Append(QEXBaseUnknown_var(face.Get()));
    return faces;
  }
  // The first list is taken by value and serves as the result. Elements of the first list come
  // before those of the second.
  static QEXListValQEXBaseUnknown_var Both(QEXListValQEXBaseUnknown_var iFirst,
                                           const QEXListValQEXBaseUnknown_var& iSecond) {
    iFirst.Append(iSecond);
    return iFirst;
  }

  // Evaluates the curve halfway between the limits of the edge, which is the true middle for a
  // straight edge. The chain of conditions stops at the first failure, so a missing curve is never
  // evaluated; the failure is then recorded and a default point returned, and the caller carries
  // on.
  static QEXMathPoint MidPointOf(QEXCell* iEdge) {
    QEX_var<QEXEdge> edge(iEdge);
    QEX_var<QEXCurve> curve;
    double start = 0.0;
    double end = 0.0;
    QEXMathPoint point;
    if (!edge || FAILED(edge->GetCurve(curve.Out())) || FAILED(edge->GetLimits(start, end)) ||
        FAILED(curve->EvalPoint(0.5 * (start + end), point)))
      ADD_FAILURE() << "an edge without a curve";
    return point;
  }
  // The four walls of a pocket, facing into it.
  QEXListValQEXBaseUnknown_var PocketWalls(const QEXSolid& iPocket) const {
    // The walls at x = 30 and x = 70 have offsets 30 and -70, those at y = 20 and y = 40 have 20
    // and -40. The narrow ranges keep out the outer faces of the block, such as x = 100, which
    // also faces +x. Rounding the corners only shortens the walls, so the same ranges serve both
    // pockets.
    return Both(Both(Facing(iPocket, {1, 0, 0}, 29, 31), Facing(iPocket, {-1, 0, 0}, -71, -69)),
                Both(Facing(iPocket, {0, 1, 0}, 19, 21), Facing(iPocket, {0, -1, 0}, -41, -39)));
  }
  // Gathers the faces of three separate bodies into one list, so the elements of a classification
  // need not come from the same solid.
  QEXListValQEXBaseUnknown_var Balls3() const {
    QEXListValQEXBaseUnknown_var faces;
    for (const QEXSolid& ball : Balls) faces.Append(OfKind(ball, QEXGeometryKind::Sphere));
    return faces;
  }

  // Members are initialised in the order of their declaration, so the placement and the modeler
  // are ready before the constructor body builds the solids with them.
  Placement Place;
  QEXSolidModeler Modeler;
  QEXSolid Holed, Slotted, Drilled, Radial, Oblong, Pocket, Rounded, Ball, Point, Ring, Wedge, Blended;
  std::vector<QEXSolid> Balls;
};

// A failed classification is recorded without stopping the test, since a fatal assertion cannot be
// used in a function that returns a value. Callers that dereference the reference element need a
// successful result.
QEXTTRSClassification Classified(const QEXListValQEXBaseUnknown_var& iElements) {
  QEXTTRSClassification classification;
  EXPECT_EQ(QEXTTRSClassifier().Classify(iElements, classification), S_OK);
  return classification;
}

constexpr unsigned kSingle = QEXBits(QEXTTRSKindMask::SingleFeature);
constexpr unsigned kComposite = QEXBits(QEXTTRSKindMask::Composite);
constexpr unsigned kHoles = QEXBits(QEXTTRSKindMask::HolePattern);

TEST_F(ttrs, RealFacesAreClassifiedByTheirGeometryWhereverTheSolidStands) {
  using Kind = QEXGeometryKind;
  using Type = QEXTTRSSurfaceType;
  using enum QEXTTRSClass;
  constexpr QEXTTRSComposition kElementary = QEXTTRSComposition::Elementary;
  constexpr QEXTTRSComposition kMade = QEXTTRSComposition::Composite;
  // The row holds a function rather than faces, because faces exist only once a workshop has been
  // built and each placement builds its own. Faces is the number the pick must return, checked
  // before the classifier is asked.
  struct Case {
    const char* Name;
    std::function<QEXListValQEXBaseUnknown_var(const Workshop&)> Pick;
    QEXTTRSClass Class;
    QEXTTRSSurfaceType SurfaceType;
    QEXTTRSComposition Composition;
    unsigned Mask;
    int Configuration;
    int Faces;
  };
  // A code other than 0 is expected where two members stand in relation: 222 for the slot walls,
  // 220 for the wedge, 233 for the hole with its face. Single faces and four parallel holes expect
  // 0. The mask is separate from the class: four parallel holes are prismatic and a hole pattern
  // at once.
  const std::vector<Case> cases{
      {"plane",
       [](const Workshop& w) {
         return w.Facing(w.Holed, {0, 0, 1});
       },
       Planar, Type::Plane, kElementary, kSingle, 0, 1},
      {"hole", [](const Workshop& w) { return w.OfKind(w.Holed, Kind::Cylinder); }, Cylindrical,
       Type::Cylinder, kElementary, kSingle, 0, 1},
      {"sphere", [](const Workshop& w) { return w.OfKind(w.Ball, Kind::Sphere); }, Spherical, Type::Sphere,
       kElementary, kSingle, 0, 1},
      {"cone", [](const Workshop& w) { return w.OfKind(w.Point, Kind::Cone); }, Revolution, Type::Cone,
       kElementary, kSingle, 0, 1},
      {"torus", [](const Workshop& w) { return w.OfKind(w.Ring, Kind::Torus); }, Revolution, Type::Torus,
       kElementary, kSingle, 0, 1},
      {"slot walls",
       [](const Workshop& w) {
         // The slot walls look at each other from x = 40 and x = 60, hence offsets 40 and -60.
         // Without the ranges the outer faces of the block and the slot would be mixed.
         return w.Both(w.Facing(w.Slotted, {1, 0, 0}, 39, 41), w.Facing(w.Slotted, {-1, 0, 0}, -61, -59));
       },
       Planar, Type::ParallelPlanes, kMade, kComposite, 222, 2},
      {"two angled planes",
       [](const Workshop& w) {
         return w.Both(w.Facing(w.Wedge, {1, 1, 0}), w.Facing(w.Wedge, {0, -1, 0}));
       },
       Prismatic, Type::AngledPlanes, kMade, kComposite, 220, 2},
      {"four equal parallel holes", [](const Workshop& w) { return w.OfKind(w.Drilled, Kind::Cylinder); },
       Prismatic, Type::MixedComposite, kMade, kHoles, 0, 4},
      {"hole and the face it enters",
       [](const Workshop& w) {
         return w.Both(w.OfKind(w.Holed, Kind::Cylinder), w.Facing(w.Holed, {0, 0, 1}));
       },
       Revolution, Type::MixedComposite, kMade, kComposite, 233, 2},
      // What no motion keeps is complex.
      // Opposite holes share an axis: two members, whose axes meet at right angles.
      {"four equal radial holes", [](const Workshop& w) { return w.OfKind(w.Radial, Kind::Cylinder); },
       Complex, Type::MixedComposite, kMade, kHoles, 335, 4},
      {"three balls off one line", [](const Workshop& w) { return w.Balls3(); }, Complex,
       Type::MixedComposite, kMade, QEXBits(QEXTTRSKindMask::SpherePattern), 0, 3},
      {"a blend", [](const Workshop& w) { return w.OfKind(w.Blended, Kind::OtherSurface); }, Complex,
       Type::NonCanonical, kElementary, kSingle, 0, 1},
      // Holes of four walls: translations along their depth keep them.
      {"an oblong hole",
       [](const Workshop& w) {
         return w.Both(
             w.Both(w.Facing(w.Oblong, {0, 1, 0}, 24, 26), w.Facing(w.Oblong, {0, -1, 0}, -36, -34)),
             w.OfKind(w.Oblong, Kind::Cylinder));
       },
       Prismatic, Type::OblongHole, kMade, kComposite, 0, 4},
      {"a rectangular pocket", [](const Workshop& w) { return w.PocketWalls(w.Pocket); }, Prismatic,
       Type::RectangularHole, kMade, kComposite, 0, 4},
      {"a rectangular pocket with rounded corners",
       [](const Workshop& w) {
         // Four flat walls and four corner cylinders give the 8 faces of this row, against 4 for
         // the pocket with sharp corners.
         return w.Both(w.PocketWalls(w.Rounded), w.OfKind(w.Rounded, Kind::Cylinder));
       },
       Prismatic, Type::RectangularHoleWithThirdMember, kMade, kComposite, 0, 8},
  };
  // The container is declared before the workshop and so destroyed after it, which lets the solids
  // go while their container still exists. A fresh pair for each placement keeps the bodies of one
  // pass out of the next.
  for (const Placement& place : Placements()) {
    Container container;
    const Workshop workshop(container.Factory.Get(), place);
    for (const Case& test : cases) {
      SCOPED_TRACE(place.Name + ": " + test.Name);
      const QEXListValQEXBaseUnknown_var elements = test.Pick(workshop);
      // Stopping on a wrong number of faces separates a fault in the modelling or the pick from a
      // wrong classification.
      ASSERT_EQ(elements.Size(), test.Faces);
      const QEXTTRSClassification ttrs = Classified(elements);
      EXPECT_EQ(ttrs.Class, test.Class);
      EXPECT_EQ(ttrs.SurfaceType, test.SurfaceType);
      EXPECT_EQ(ttrs.Composition, test.Composition);
      EXPECT_EQ(ttrs.Mask, test.Mask);
      EXPECT_EQ(ttrs.Configuration.Code(), test.Configuration);
      // The next line dereferences the reference element, so its absence has to end the test here.
      ASSERT_TRUE(ttrs.Reference);
      // The comparison goes through integers because the two enumerations are different types; it
      // requires a class and its reference element type to keep the same numeric value.
      EXPECT_EQ(static_cast<int>(ttrs.Reference->Type), static_cast<int>(ttrs.Class)) << "its math RGE";
    }
  }
}

// Reads single faces without classifying them, to check the side apart from the class. A ring and
// a ball are closed around their material, so Outward is expected to be true, while the wall of a
// hole has its material on the far side and expects false.
TEST_F(ttrs, ASolidFaceReadsTheSideOfItsMaterial) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const Workshop w(container.Factory.Get(), place);
    // A ring's tube and a ball hold their material inside: their faces look outward, wherever the
    // interior point of the face falls.
    for (const auto& [solid, kind] :
         {std::pair{&w.Ring, QEXGeometryKind::Torus}, std::pair{&w.Ball, QEXGeometryKind::Sphere}}) {
      const QEXListValQEXBaseUnknown_var faces = Workshop::OfKind(*solid, kind);
      // Lists here are indexed from 1, so faces[1] is the first face and exists only if the list
      // is not empty.
      ASSERT_FALSE(faces.IsEmpty());
      QEXTTRSElement element;
      ASSERT_EQ(QEXTTRSClassifier().Read(faces[1].Get(), element), S_OK);
      EXPECT_TRUE(element.HasSide);
      EXPECT_TRUE(element.Outward);
    }
    // A hole's wall looks towards its axis.
    QEXTTRSElement wall;
    ASSERT_EQ(QEXTTRSClassifier().Read(Workshop::OfKind(w.Holed, QEXGeometryKind::Cylinder)[1].Get(), wall),
              S_OK);
    EXPECT_FALSE(wall.Outward);
  }
}

// Compares positions with the placed local coordinates, since a correct class alone would not show
// that a reference element had been left at the origin or turned the wrong way.
TEST_F(ttrs, TheReferenceElementsStandWhereTheGeometryIs) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const Workshop w(container.Factory.Get(), place);
    const QEXMathDirection up(place.Vector({0, 0, 1}));
    // Passes for a line in either sense, and for any given point along it: (50, 30, 0) stands for
    // the whole axis of the hole. Capturing by reference ties the check to the placement of the
    // current pass.
    auto onAxis = [&](const QEXMathLine& iLine, const QEXMathPoint& iLocal) {
      EXPECT_TRUE(iLine.GetDirection().IsParallel(up, 1e-9));
      EXPECT_NEAR(iLine.DistanceTo(place.Point(iLocal)), 0.0, 1e-6);
    };

    const QEXTTRSClassification hole = Classified(w.OfKind(w.Holed, QEXGeometryKind::Cylinder));
    onAxis(hole.Reference->Line, {50, 30, 0});
    EXPECT_NEAR(hole.Elements.front().Radius, 5.0, 1e-9);
    EXPECT_FALSE(hole.Elements.front().Outward) << "a hole's material lies outside it";

    const QEXTTRSClassification entered =
        Classified(w.Both(w.OfKind(w.Holed, QEXGeometryKind::Cylinder), w.Facing(w.Holed, {0, 0, 1})));
    onAxis(entered.Reference->Line, {50, 30, 0});
    // The axis at x = 50, y = 30 meets the top face at z = 20, so the reference point is their
    // intersection and not the start of the cylinder.
    EXPECT_TRUE(Near(entered.Reference->Point, place.Point({50, 30, 20}), 1e-6)) << "where the hole enters";

    const QEXTTRSClassification slot =
        Classified(w.Both(w.Facing(w.Slotted, {1, 0, 0}, 39, 41), w.Facing(w.Slotted, {-1, 0, 0}, -61, -59)));
    // The walls at 40 and 60 give a width of 60 - 40 = 20 and a median plane at x = 50. The y and
    // z of the point tested next do not matter, as the plane is normal to x.
    EXPECT_NEAR(slot.Width, 20.0, 1e-6);
    EXPECT_NEAR(slot.Reference->Plane.DistanceTo(place.Point({50, 0, 0})), 0.0, 1e-6) << "the median plane";
    EXPECT_TRUE(slot.Reference->Plane.GetNormal().IsParallel(place.Vector({1, 0, 0}), 1e-9));

    const QEXTTRSClassification cone = Classified(w.OfKind(w.Point, QEXGeometryKind::Cone));
    onAxis(cone.Reference->Line, {0, 0, 0});
    EXPECT_TRUE(Near(cone.Reference->Point, place.Point({0, 0, 20}), 1e-6)) << "the apex";
    EXPECT_TRUE(
        Near(Classified(w.OfKind(w.Ball, QEXGeometryKind::Sphere)).Reference->Point, place.Point({}), 1e-6));

    // The slanted face lies on x + y = 10 and the other on y = 0, so they meet in the upright line
    // through (10, 0, 0). The parameter 7.0 is just some point of that line away from its origin.
    const QEXTTRSClassification angled =
        Classified(w.Both(w.Facing(w.Wedge, {1, 1, 0}), w.Facing(w.Wedge, {0, -1, 0})));
    onAxis(angled.Reference->Line, {10, 0, 0});
    EXPECT_NEAR(angled.Reference->Plane.DistanceTo(angled.Reference->Line.EvalPoint(7.0)), 0.0, 1e-6)
        << "the line lies in the plane";
    // The reference line of the four holes is the axis of one of them, at (20, 15), not the middle
    // of the pattern at (50, 30).
    onAxis(Classified(w.OfKind(w.Drilled, QEXGeometryKind::Cylinder)).Reference->Line, {20, 15, 0});
  }
}

// Elements made by hand, without faces.
QEXTTRSElement Element(QEXGeometryKind iKind, const QEXMathPoint& iOrigin,
                       const QEXMathVector& iThird = {0, 0, 1}, double iRadius = 0.0,
                       double iHalfAngle = 0.0) {
  // A plane normal to the third direction supplies two directions at right angles to it, so
  // callers need only one vector for a full set of axes. The side and thread fields stay at their
  // defaults, and tests that depend on them set them afterwards.
  const QEXMathPlane across(iOrigin, iThird);
  QEXTTRSElement element;
  element.Kind = iKind;
  element.Axis = QEXMathAxis(iOrigin, across.GetFirstDirection(), across.GetSecondDirection(), iThird);
  element.Radius = iRadius;
  element.HalfAngle = iHalfAngle;
  return element;
}
QEXTTRSElement Ball(const QEXMathPoint& iCentre, double iRadius = 5) {
  return Element(QEXGeometryKind::Sphere, iCentre, {0, 0, 1}, iRadius);
}
QEXTTRSElement Flat(const QEXMathPoint& iOrigin, const QEXMathVector& iNormal) {
  return Element(QEXGeometryKind::Plane, iOrigin, iNormal);
}
QEXTTRSElement Shaft(const QEXMathPoint& iOrigin, const QEXMathVector& iAxis, double iRadius = 5) {
  return Element(QEXGeometryKind::Cylinder, iOrigin, iAxis, iRadius);
}
// The origin is the apex, where the radius is 0, and the half angle is the same 0.3 for each cone
// made here.
QEXTTRSElement Taper(const QEXMathPoint& iApex, const QEXMathVector& iAxis) {
  return Element(QEXGeometryKind::Cone, iApex, iAxis, 0.0, 0.3);
}

// Takes pairs through Relate for the code and Compose for the class. Both are needed, because
// pairs with different codes can share a class: skew axes (330) and axes meeting at right angles
// (335) are both complex.
TEST_F(ttrs, TwoElementsGiveTheClassOfWhatTheyShareAndTheCodeOfHowTheyStand) {
  const QEXTTRSClassifier classifier;
  // Naming the vector type selects the overload of Classify that takes elements instead of the one
  // that takes a list of faces.
  auto single = [&](const QEXTTRSElement& iElement) {
    QEXTTRSClassification classification;
    EXPECT_EQ(classifier.Classify(std::vector<QEXTTRSElement>{iElement}, classification), S_OK);
    return classification;
  };
  auto pair = [&](const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) {
    QEXTTRSClassification classification;
    EXPECT_EQ(classifier.Compose({single(iFirst), single(iSecond)}, classification), S_OK);
    return classification;
  };
  // The normals (0, 0, 1) and (1, 0, 1) have the cross product (0, 1, 0), so the planes meet along
  // y. The rows below use this prism as a member, and its direction decides between along and
  // across, so it is checked before they are built.
  const QEXTTRSClassification prism = pair(Flat({0, 0, 0}, {0, 0, 1}), Flat({0, 0, 0}, {1, 0, 1}));
  ASSERT_EQ(prism.Class, QEXTTRSClass::Prismatic) << "translations along y";
  using enum QEXTTRSClass;
  struct Case {
    const char* Name;
    QEXTTRSClassification First;
    QEXTTRSClassification Second;
    int Configuration;
    QEXTTRSClass Class;
  };
  const QEXMathPoint o{0, 0, 0};
  const QEXMathVector z{0, 0, 1};
  // The first two digits follow the kinds of the members, the lower first: 1 for spheres, 2
  // planes, 3 cylinders, 5 cones, 6 prisms. The class is what both members allow. Two parallel
  // cylinders (332) can still slide along z and are prismatic, but a parallel cone (352) has an
  // apex that sliding would move, so that pair is complex. Likewise a plane with normal x lets the
  // prism slide along y (262), while one with normal y stops it (263).
  const std::vector<Case> cases{
      {"concentric spheres", single(Ball(o, 5)), single(Ball(o, 8)), 111, Spherical},
      {"two spheres", single(Ball(o)), single(Ball({30, 0, 0})), 110, Revolution},
      {"centre in the plane", single(Ball(o)), single(Flat({4, 4, 0}, z)), 121, Revolution},
      {"centre off the plane", single(Ball(o)), single(Flat({0, 0, 9}, z)), 120, Revolution},
      {"centre on the axis", single(Ball({0, 0, 7})), single(Shaft(o, z)), 131, Revolution},
      {"centre off the axis", single(Ball({9, 0, 7})), single(Shaft(o, z)), 130, Complex},
      {"centre on a cone's axis", single(Ball({0, 0, -7})), single(Taper(o, z)), 151, Revolution},
      {"centre off a cone's axis", single(Ball({1, 0, -7})), single(Taper(o, z)), 150, Complex},
      {"centre and a prism", single(Ball(o)), prism, 160, Complex},
      {"coincident planes", single(Flat(o, z)), single(Flat({5, 5, 0}, {0, 0, -1})), 221, Planar},
      {"parallel planes", single(Flat(o, z)), single(Flat({0, 0, 10}, z)), 222, Planar},
      {"perpendicular planes", single(Flat(o, z)), single(Flat(o, {0, 1, 0})), 223, Prismatic},
      {"planes at an angle", single(Flat(o, z)), single(Flat(o, {0, 1, 1})), 220, Prismatic},
      {"axis in the plane", single(Shaft(o, {1, 0, 0})), single(Flat(o, z)), 231, Prismatic},
      {"axis parallel to the plane", single(Flat(o, z)), single(Shaft({0, 0, 8}, {1, 0, 0})), 232, Prismatic},
      {"axis normal to the plane", single(Flat(o, z)), single(Shaft({3, 3, 0}, z)), 233, Revolution},
      {"axis oblique to the plane", single(Flat(o, z)), single(Shaft(o, {1, 0, 1})), 230, Complex},
      {"cone normal to the plane", single(Flat({0, 0, 5}, z)), single(Taper(o, z)), 253, Revolution},
      {"cone oblique to the plane", single(Flat(o, z)), single(Taper(o, {1, 0, 1})), 250, Complex},
      {"prism along the plane", single(Flat({0, 0, 3}, {1, 0, 0})), prism, 262, Prismatic},
      {"prism across the plane", single(Flat(o, {0, 1, 0})), prism, 263, Complex},
      {"skew axes", single(Shaft(o, z)), single(Shaft({10, 0, 0}, {0, 1, 1})), 330, Complex},
      {"coaxial cylinders", single(Shaft(o, z, 5)), single(Shaft({0, 0, 20}, {0, 0, -1}, 8)), 331,
       Cylindrical},
      {"parallel axes", single(Shaft(o, z)), single(Shaft({10, 0, 0}, z)), 332, Prismatic},
      {"skew perpendicular axes", single(Shaft(o, z)), single(Shaft({10, 0, 0}, {0, 1, 0})), 333, Complex},
      {"axes meeting obliquely", single(Shaft(o, z)), single(Shaft({0, 0, 4}, {0, 1, 1})), 334, Complex},
      {"axes meeting at right angles", single(Shaft(o, z)), single(Shaft({0, 0, 4}, {0, 1, 0})), 335,
       Complex},
      {"cylinder and coaxial cone", single(Taper({0, 0, 9}, z)), single(Shaft(o, z)), 351, Revolution},
      {"cylinder and parallel cone", single(Shaft(o, z)), single(Taper({9, 0, 0}, z)), 352, Complex},
      {"cylinder and crossing cone", single(Shaft(o, z)), single(Taper(o, {0, 1, 0})), 350, Complex},
      {"cylinder along a prism", single(Shaft({0, 5, 5}, {0, 1, 0})), prism, 362, Prismatic},
      {"cylinder across a prism", single(Shaft(o, z)), prism, 360, Complex},
      {"coaxial cones", single(Taper(o, z)), single(Taper({0, 0, 9}, {0, 0, -1})), 551, Revolution},
      {"parallel cones", single(Taper(o, z)), single(Taper({9, 0, 0}, z)), 552, Complex},
      {"crossing cones", single(Taper(o, z)), single(Taper(o, {1, 0, 0})), 550, Complex},
      {"cone and a prism", single(Taper(o, {0, 1, 0})), prism, 562, Complex},
      {"parallel prisms", prism, pair(Flat({0, 0, 9}, z), Flat({0, 0, 9}, {1, 0, -1})), 662, Prismatic},
      {"an unclassified member", single(Ball(o)), QEXTTRSClassification{}, 0, Unset},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(classifier.Relate(test.First, test.Second).Code(), test.Configuration);
    // Swapping the members must not change the code, although rows such as the coaxial cone and
    // cylinder give the higher digit first.
    EXPECT_EQ(classifier.Relate(test.Second, test.First).Code(), test.Configuration) << "in either order";
    QEXTTRSClassification composite;
    // The last row has a member that was never classified: Relate answers with code 0, but Compose
    // refuses it. The class is not compared then, because a refused call gives no composite to
    // judge.
    ASSERT_EQ(classifier.Compose({test.First, test.Second}, composite),
              test.Class == Unset ? E_INVALIDARG : S_OK);
    if (test.Class != Unset) {
      EXPECT_EQ(composite.Class, test.Class);
    }
  }
}

// Follows one interrupted hole through Classify and Compose, then tries input that must be
// refused. Block and container are shared by the steps, so the step that removes the block has to
// stay after those that read its cells.
TEST_F(ttrs, ElementsOfOneSurfaceMakeOneElementaryTTRSAndBadElementsAreRefused) {
  Container container;
  const QEXSolidModeler modeler(container.Factory.Get());
  const QEXTTRSClassifier classifier;
  const QEXSolid block = modeler.Box(QEXMathAxis(), 100, 60, 20);
  // Two holes on one axis, either side of a slot across the block, are one cylinder.
  QEXSolid pierced = modeler.Cut(block.Body.Get(),
                                 modeler
                                     .Cylinder(QEXMathAxis({-5, 30, 10}, QEXMathVector{0, 0, 1},
                                                           QEXMathVector{0, -1, 0}, QEXMathVector{1, 0, 0}),
                                               4, 110)
                                     .Body.Get());
  // The tool covers x from 40 to 60 and reaches 1 past the block in y and z, so it removes the
  // middle of the hole. What remains are two walls of radius 4, from x = 0 to 40 and from 60 to
  // 100, on one common axis.
  pierced =
      modeler.Cut(pierced.Body.Get(), modeler
                                          .Box(QEXMathAxis({40, -1, -1}, QEXMathVector{1, 0, 0},
                                                           QEXMathVector{0, 1, 0}, QEXMathVector{0, 0, 1}),
                                               20, 62, 22)
                                          .Body.Get());
  const QEXListPtrQEXCell walls = FacesOfKind(pierced.Body.Get(), QEXGeometryKind::Cylinder);
  ASSERT_EQ(walls.Size(), 2);
  QEXListValQEXBaseUnknown_var both;
  for (const QEXCell_var& wall : walls) both.Append(QEXBaseUnknown_var(wall.Get()));
  QEXTTRSClassification hole;
  ASSERT_EQ(classifier.Classify(both, hole), S_OK);
  // Two faces do not make a composite when they lie on one surface: the result is elementary, yet
  // both walls are kept as its elements.
  EXPECT_EQ(hole.Composition, QEXTTRSComposition::Elementary);
  EXPECT_EQ(hole.Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(hole.SurfaceType, QEXTTRSSurfaceType::Cylinder);
  EXPECT_EQ(hole.Elements.size(), 2u);
  // Composed of TTRS, the same walls make a composite on one surface.
  QEXTTRSClassification first;
  QEXTTRSClassification second;
  // Classifying each wall separately and composing the results gives a different answer from
  // classifying both at once: the composition is composite and the code 331, although the surface
  // type is still a cylinder.
  ASSERT_EQ(classifier.Classify(std::vector<QEXTTRSElement>{hole.Elements.front()}, first), S_OK);
  ASSERT_EQ(classifier.Classify(std::vector<QEXTTRSElement>{hole.Elements.back()}, second), S_OK);
  QEXTTRSClassification composite;
  ASSERT_EQ(classifier.Compose({first, second}, composite), S_OK);
  EXPECT_EQ(composite.Composition, QEXTTRSComposition::Composite);
  EXPECT_EQ(composite.SurfaceType, QEXTTRSSurfaceType::Cylinder);
  EXPECT_EQ(composite.Mask, kComposite);
  EXPECT_EQ(composite.Configuration.Code(), 331);

  // A plane surface of the container, which has no face and so no side.
  QEXPlane_var plane;
  ASSERT_EQ(container->CreatePlane(QEXMathPlane({0, 0, 5}, QEXMathVector{0, 0, 1}), plane.Out()), S_OK);
  QEXListValQEXBaseUnknown_var surfaces;
  surfaces.Append(QEXBaseUnknown_var(plane.Get()));
  QEXTTRSClassification flat;
  ASSERT_EQ(classifier.Classify(surfaces, flat), S_OK);
  EXPECT_EQ(flat.Class, QEXTTRSClass::Planar);
  // A bare surface bounds no material, so there is nothing to tell which side is outward. Code
  // that uses Outward should look at HasSide first.
  EXPECT_FALSE(flat.Elements.front().HasSide);

  QEXTTRSElement element;
  EXPECT_EQ(classifier.Read(nullptr, element), E_INVALIDARG);
  EXPECT_EQ(classifier.Read(CellsOf(block.Body.Get(), 3)[1].Get(), element), E_INVALIDARG) << "a volume";
  // An empty list is refused, and so is composing a single member on the next line: a composite
  // needs at least two.
  EXPECT_EQ(classifier.Classify(QEXListValQEXBaseUnknown_var(), flat), E_INVALIDARG);
  EXPECT_EQ(classifier.Compose({first}, composite), E_INVALIDARG);
  // The face has to be fetched before the body is removed, since its cells cannot be listed
  // afterwards. The variable then stands for an element whose body has gone.
  const QEXCell_var gone = CellsOf(block.Body.Get(), 2)[1];
  ASSERT_EQ(container->Remove(block.Body.Get()), S_OK);
  EXPECT_EQ(classifier.Read(gone.Get(), element), E_INVALIDARG) << "a face of a removed body";

  // What a search of the geometry of each element finds.
  EXPECT_EQ(QEXTTRSClassifier::Find(hole.Elements.front(), static_cast<int>(QEXRGESearchType::Any)),
            QEXRGESearchType::Cylinder);
  EXPECT_EQ(QEXTTRSClassifier::Find(Taper({}, {0, 0, 1}), static_cast<int>(QEXRGESearchType::Cone)),
            QEXRGESearchType::Cone);
  EXPECT_FALSE(QEXTTRSClassifier::Find(Taper({}, {0, 0, 1}), static_cast<int>(QEXRGESearchType::Cylinder)));
  EXPECT_FALSE(QEXTTRSClassifier::SearchTypeOf(QEXGeometryKind::Plane));
  EXPECT_EQ(QEXTTRSClassifier::SearchTypeOf(QEXGeometryKind::Circle), QEXRGESearchType::Circle);
}
}  // namespace

namespace {
// Members are built up in layers, from elements to slots, ends and grooves and then to whole
// holes, and each helper returns a classification that can be a member of the next. A pattern mask
// is expected only if the members are equal in form; otherwise the result is a plain composite.
TEST_F(ttrs, EqualMembersOnSeveralSurfacesMakeAPattern) {
  const QEXTTRSClassifier classifier;
  auto ttrs = [&](std::vector<QEXTTRSElement> iElements) {
    QEXTTRSClassification classification;
    EXPECT_EQ(classifier.Classify(iElements, classification), S_OK);
    return classification;
  };
  // The outward side is what makes this a pin. The same cylinder made by Shaft alone has no side
  // set, and the table expects a pair of those to count as holes.
  auto pin = [](const QEXMathPoint& iOrigin, double iRadius) {
    QEXTTRSElement element = Shaft(iOrigin, {0, 0, 1}, iRadius);
    element.HasSide = true;
    element.Outward = true;
    return element;
  };
  // Walls facing into a slot 10 wide, at x.
  auto slot = [&](double iX, double iWidth) {
    // The left wall looks along +x and the right along -x, so they face each other across the gap.
    // The tab in the table has these two normals exchanged and expects no slot pattern.
    QEXTTRSElement left = Flat({iX, 0, 0}, {1, 0, 0});
    QEXTTRSElement right = Flat({iX + iWidth, 0, 0}, {-1, 0, 0});
    left.HasSide = right.HasSide = true;
    left.Outward = right.Outward = true;
    return ttrs({left, right});
  };
  // Walls facing into a slot along x, and its round ends: two holes cut by the plane through their axes.
  QEXTTRSElement near = Flat({0, 0, 0}, {0, 1, 0});
  QEXTTRSElement far = Flat({0, 8, 0}, {0, -1, 0});
  near.HasSide = far.HasSide = near.Outward = far.Outward = true;
  // These walls at y = 0 and y = 8 serve twice: with a slot across them they make a rectangular
  // hole, and with the round ends they make an oblong one.
  const QEXTTRSClassification crossing = ttrs({near, far});
  QEXTTRSClassification ends;
  ASSERT_EQ(classifier.Compose(
                {ttrs({Shaft({0, 4, 0}, {0, 0, 1}, 4)}), ttrs({Shaft({20, 4, 0}, {0, 0, 1}, 4)})}, ends),
            S_OK);
  // The later rows count on this surface type for the ends, so a change in it is reported here and
  // not as a puzzling mismatch further down. The axes at (0, 4) and (20, 4) with radius 4 just
  // touch both walls.
  ASSERT_EQ(ends.SurfaceType, QEXTTRSSurfaceType::CutByPassingPlane);
  auto compose = [&](std::vector<QEXTTRSClassification> iMembers) {
    QEXTTRSClassification composite;
    EXPECT_EQ(classifier.Compose(iMembers, composite), S_OK);
    return composite;
  };
  // An oblong hole 8 wide, its round ends iLength apart, the first at (iX, iY + 4).
  auto oblong = [&](double iX, double iY, double iLength) {
    QEXTTRSElement wall = Flat({iX, iY, 0}, {0, 1, 0});
    QEXTTRSElement otherWall = Flat({iX, iY + 8, 0}, {0, -1, 0});
    wall.HasSide = otherWall.HasSide = wall.Outward = otherWall.Outward = true;
    // The ends are composed on their own first, because an oblong hole is a composite of two
    // members: the pair of walls and the pair of ends. Four loose elements would not express that
    // nesting.
    const QEXTTRSClassification roundEnds = compose({ttrs({Shaft({iX, iY + 4, 0}, {0, 0, 1}, 4)}),
                                                     ttrs({Shaft({iX + iLength, iY + 4, 0}, {0, 0, 1}, 4)})});
    return compose({ttrs({wall, otherWall}), roundEnds});
  };
  // A rectangular hole: a slot 10 wide at iX crossed by the walls 8 apart.
  auto rectangle = [&](double iX) { return compose({slot(iX, 10), crossing}); };
  // A groove of two planes at right angles, its bottom edge the line through (iX, 0, 0) along y.
  auto groove = [&](double iX) {
    // The normals (1, 0, 1) and (-1, 0, 1) have a dot product of -1 + 1 = 0, hence the right
    // angle, and both planes pass through (iX, 0, 0).
    return compose({ttrs({Flat({iX, 0, 0}, {1, 0, 1})}), ttrs({Flat({iX, 0, 0}, {-1, 0, 1})})});
  };
  // Plain and threaded bores differ only in the flag, so a row that mixes them tests the thread
  // and nothing else.
  auto bore = [&](const QEXMathPoint& iOrigin, bool iThreaded) {
    QEXTTRSElement element = Shaft(iOrigin, {0, 0, 1}, 3);
    element.HasSide = true;
    element.Threaded = iThreaded;
    return ttrs({element});
  };
  auto threaded = [&](const QEXMathPoint& iOrigin) { return bore(iOrigin, true); };
  // These checks make sure that the building blocks have the types the table assumes. If one were
  // misread, the pattern rows would fail for a reason that has nothing to do with patterns.
  ASSERT_EQ(threaded({0, 0, 0}).SurfaceType, QEXTTRSSurfaceType::ThreadCylinder);
  ASSERT_EQ(threaded({0, 0, 0}).Class, QEXTTRSClass::Cylindrical);
  ASSERT_EQ(oblong(0, 0, 20).SurfaceType, QEXTTRSSurfaceType::OblongHole);
  ASSERT_EQ(rectangle(0).SurfaceType, QEXTTRSSurfaceType::RectangularHole);
  ASSERT_EQ(groove(0).SurfaceType, QEXTTRSSurfaceType::AngledPlanes);
  struct Case {
    const char* Name;
    std::vector<QEXTTRSClassification> Members;
    QEXTTRSClass Class;
    QEXTTRSSurfaceType SurfaceType;
    unsigned Mask;
  };
  using Type = QEXTTRSSurfaceType;
  // Position and the sense of an axis do not spoil equality: holes along +z and -z match, and so
  // do balls whose poles differ. Size does, as with radii 3 and 4, widths 10 and 12 or lengths 20
  // and 25. The turned groove keeps its right angle and matches, while normals (1, 0, -2) and (-1,
  // 0, -2) have a cosine of 3 / 5, a different angle, so the steeper one does not.
  const std::vector<Case> cases{
      {"two equal balls",
       {ttrs({Ball({0, 0, 0})}), ttrs({Ball({9, 0, 0})})},
       QEXTTRSClass::Revolution,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::SpherePattern)},
      {"two equal balls whose poles point apart",
       {ttrs({Ball({0, 0, 0})}), ttrs({Element(QEXGeometryKind::Sphere, {9, 0, 0}, {1, 0, 0}, 5)})},
       QEXTTRSClass::Revolution,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::SpherePattern)},
      {"three equal pins",
       {ttrs({pin({0, 0, 0}, 3)}), ttrs({pin({9, 0, 0}, 3)}), ttrs({pin({0, 9, 0}, 3)})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::PinPattern)},
      {"two equal holes",
       {ttrs({Shaft({0, 0, 0}, {0, 0, 1})}), ttrs({Shaft({9, 0, 0}, {0, 0, -1})})},
       QEXTTRSClass::Prismatic,
       Type::CutByPassingPlane,
       kHoles},
      {"unequal pins",
       {ttrs({pin({0, 0, 0}, 3)}), ttrs({pin({9, 0, 0}, 4)})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       kComposite},
      {"a pin beside a hole",
       {ttrs({pin({0, 0, 0}, 3)}), ttrs({Shaft({9, 0, 0}, {0, 0, 1}, 3)})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       kComposite},
      {"unequal coaxial holes",
       {ttrs({Shaft({0, 0, 0}, {0, 0, 1}, 3)}), ttrs({Shaft({0, 0, 9}, {0, 0, 1}, 5)})},
       QEXTTRSClass::Cylindrical,
       Type::MixedComposite,
       kComposite},
      {"two equal slots",
       {slot(0, 10), slot(30, 10)},
       QEXTTRSClass::Planar,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::SlotPattern)},
      {"a tab",
       {ttrs({Flat({0, 0, 0}, {-1, 0, 0})}), ttrs({Flat({10, 0, 0}, {1, 0, 0})})},
       QEXTTRSClass::Planar,
       Type::ParallelPlanes,
       kComposite},
      {"slots of two widths",
       {slot(0, 10), slot(30, 12)},
       QEXTTRSClass::Planar,
       Type::MixedComposite,
       kComposite},
      {"crossing slots", {slot(0, 10), crossing}, QEXTTRSClass::Prismatic, Type::RectangularHole, kComposite},
      {"a slot with round ends", {crossing, ends}, QEXTTRSClass::Prismatic, Type::OblongHole, kComposite},
      {"two equal threaded holes",
       {threaded({0, 0, 0}), threaded({9, 0, 0})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::ThreadPattern)},
      {"a threaded hole on the axis of a plain one",
       {threaded({0, 0, 0}), bore({0, 0, 9}, false)},
       QEXTTRSClass::Cylindrical,
       Type::MixedComposite,
       kComposite},
      {"two equal oblong holes",
       {oblong(0, 0, 20), oblong(35, 12, 20)},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::OblongHolePattern)},
      {"oblong holes of two lengths",
       {oblong(0, 0, 20), oblong(35, 12, 25)},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       kComposite},
      {"two equal rectangular holes",
       {rectangle(0), rectangle(30)},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::RectangularHolePattern)},
      {"three equal grooves",
       {groove(0), groove(20), groove(40)},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::AngledPairPattern)},
      // Turned over by a half turn about the line across both: equal grooves, at an angle to each other.
      {"a groove beside a groove turned over",
       {groove(0), compose({ttrs({Flat({20, 0, 0}, {1, 0, -1})}), ttrs({Flat({20, 0, 0}, {-1, 0, -1})})})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       QEXBits(QEXTTRSKindMask::AngledPairPattern)},
      {"a groove beside a steeper groove turned over",
       {groove(0), compose({ttrs({Flat({20, 0, 0}, {1, 0, -2})}), ttrs({Flat({20, 0, 0}, {-1, 0, -2})})})},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       kComposite},
      {"a slot across round ends",
       {slot(0, 10), ends},
       QEXTTRSClass::Prismatic,
       Type::MixedComposite,
       kComposite},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    QEXTTRSClassification composite;
    ASSERT_EQ(classifier.Compose(test.Members, composite), S_OK);
    // Composite is expected in each row, including those whose members share an axis, because the
    // members lie on more than one surface.
    EXPECT_EQ(composite.Composition, QEXTTRSComposition::Composite);
    EXPECT_EQ(composite.Class, test.Class);
    EXPECT_EQ(composite.SurfaceType, test.SurfaceType);
    EXPECT_EQ(composite.Mask, test.Mask);
  }
  EXPECT_EQ(slot(0, 10).SurfaceType, QEXTTRSSurfaceType::ParallelPlanes);
  // The width is the distance between the walls, from x = 0 to x = 10, and does not depend on
  // which wall comes first.
  EXPECT_NEAR(slot(0, 10).Width, 10.0, 1e-12);
}
}  // namespace
