/*
 * Checks two readers of geometry on parts modelled on the spot: one is bound to a TTRS and gives
 * radii, angles, axes and wall thickness, the other searches the face of an RGE for a kind of
 * geometry and then reads what it found. Both keep state between calls, so a read answers for the
 * last binding or the last search, and binding or searching has to come first. The tests reuse one
 * service object for several geometries to show that the former one is replaced. They also check
 * that a read that does not fit the geometry fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QEXTTRSTesting.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "ttrs/QEXRGEGeometryServices.h"
#include "ttrs/QEXTTRSGeometryServices.h"

namespace {
using ttrs = QEXTestFixture;

// The kinds become ints so that they can be joined with | into one search mask and compared with
// the int that SearchGeometry writes.
constexpr int kCylinder = static_cast<int>(QEXRGESearchType::Cylinder);
constexpr int kCone = static_cast<int>(QEXRGESearchType::Cone);
constexpr int kTorus = static_cast<int>(QEXRGESearchType::Torus);
constexpr int kSphere = static_cast<int>(QEXRGESearchType::Sphere);
constexpr int kCircle = static_cast<int>(QEXRGESearchType::Circle);
constexpr int kAny = static_cast<int>(QEXRGESearchType::Any);

// A failed binding is recorded without stopping, since the ASSERT macros of gtest cannot be used
// in a function that returns a value.
QEXTTRSGeometryServices BoundTo(const QEX_var<QEXITTRS>& iTTRS) {
  QEXTTRSGeometryServices services;
  EXPECT_EQ(services.SetTTRS(iTTRS.Get()), S_OK);
  return services;
}

TEST_F(ttrs, TTRSGeometryServicesReadTheSizesOfRealSurfaces) {
  TTRSPart part;
  // A cone of base radius 10 and top radius 5, 10 high: its half-angle is atan(1/2), its apex 20 above
  // its base, its axis running down from there to the opening.
  const QEXISpecObject_var cone = part.Author.Cone(10, 5, 10);
  QEXTTRSGeometryServices services = BoundTo(part.TTRS(cone, "Side"));
  double first = 0.0;
  double half = 0.0;
  QEXMathPoint apex;
  ASSERT_EQ(services.GetConeAngleAndApex(first, apex, half), S_OK);
  EXPECT_NEAR(half, std::atan(0.5), 1e-9);
  // The two angles add up to a right angle: half is about 0.4636 and first about 1.1072.
  EXPECT_NEAR(first, QEXPI / 2.0 - std::atan(0.5), 1e-9);
  EXPECT_TRUE(Near(apex, QEXMathPoint{0, 0, 20}, 1e-9));
  double radius = 0.0;
  // The refused read also leaves its output alone: radius still holds the 0.0 it started with.
  EXPECT_EQ(services.GetCylinderRadius(radius), E_FAIL) << "a cone is no cylinder";
  EXPECT_EQ(radius, 0.0);

  TTRSPart ring;
  // The author takes the large radius first, while GetTorusRadiiAndAxis hands back the small one
  // first.
  const QEXISpecObject_var torus =
      ring.Author.Torus(30, 5, QEXMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  services = BoundTo(ring.TTRS(torus, "Surface"));
  double minor = 0.0;
  double major = 0.0;
  double sweep = 0.0;
  QEXMathAxis axis;
  ASSERT_EQ(services.GetTorusRadiiAndAxis(minor, major, axis, sweep), S_OK);
  EXPECT_NEAR(minor, 5.0, 1e-9);
  EXPECT_NEAR(major, 30.0, 1e-9);
  EXPECT_NEAR(sweep, QEX2PI, 1e-12);
  EXPECT_TRUE(Near(axis.GetOrigin(), QEXMathPoint{1, 2, 3}, 1e-9));
  // The absolute value accepts an axis that points either way along z.
  EXPECT_NEAR(std::abs(axis.GetThirdDirection().Z), 1.0, 1e-9);

  TTRSPart ball;
  // Held in a variable rather than passed on as a temporary, because the removal below has to
  // reach the TTRS that the service is bound to.
  const QEX_var<QEXITTRS> sphere = ball.TTRS(ball.Author.Sphere(8), "Surface");
  services = BoundTo(sphere);
  ASSERT_EQ(services.GetSphereRadius(radius), S_OK);
  EXPECT_NEAR(radius, 8.0, 1e-9);
  QEX_var<LifeCycleObject>(sphere)->remove(0);
  // The successful read left 8 here, so a fresh -1 shows whether the failing read writes anything.
  radius = -1.0;
  EXPECT_EQ(services.GetSphereRadius(radius), E_FAIL) << "its TTRS is removed";
  EXPECT_EQ(radius, -1.0);
}

TEST_F(ttrs, TheThicknessOfAWallIsTheDistanceBetweenItsTwoOffsetSurfaces) {
  // A tube: a shaft of radius 10 bored through with a hole of diameter 8.
  TTRSPart tube;
  const QEXISpecObject_var shaft = tube.Author.Shaft(10, 20);
  const QEXISpecObject_var bore = tube.Author.Hole({0, 0, 20}, {0, 0, -1}, 8);
  const QEX_var<QEXITTRS> outside = tube.TTRS(shaft, "Side");
  const QEX_var<QEXITTRS> inside = tube.TTRS(bore, "Side");
  double thickness = 0.0;
  ASSERT_EQ(BoundTo(tube.Composite({outside, inside})).GetConstantTicknessFromTTRS(thickness), S_OK);
  // The shaft is given by its radius and the hole by its diameter, so the wall is 10 - 8 / 2 = 6.
  EXPECT_NEAR(thickness, 6.0, 1e-9);
  double radius = 0.0;
  ASSERT_EQ(BoundTo(inside).GetCylinderRadius(radius), S_OK);
  EXPECT_NEAR(radius, 4.0, 1e-9);

  HoledBlock block;
  const QEX_var<QEXITTRS> top = block.TTRS(block.Block, "Top");
  ASSERT_EQ(BoundTo(block.Composite({top, block.TTRS(block.Block, "Bottom")}))
                .GetConstantTicknessFromTTRS(thickness),
            S_OK);
  // The top lies at z = 20 and the bottom at z = 0: two parallel planes are measured as two
  // cylinders on one axis are.
  EXPECT_NEAR(thickness, 20.0, 1e-9);

  // A plane and an axis are no wall, nor is an elementary TTRS; an unbound service reads nothing.
  thickness = -1.0;
  // The three failing reads below share one variable, so the single check for -1 after them covers
  // them together.
  const QEX_var<QEXITTRS> entered = block.Composite({block.TTRS(block.Hole, "Side"), top});
  EXPECT_EQ(BoundTo(entered).GetConstantTicknessFromTTRS(thickness), E_FAIL);
  EXPECT_EQ(BoundTo(top).GetConstantTicknessFromTTRS(thickness), E_FAIL);
  EXPECT_EQ(QEXTTRSGeometryServices().GetConstantTicknessFromTTRS(thickness), E_FAIL);
  EXPECT_EQ(thickness, -1.0);
  QEXTTRSGeometryServices services;
  EXPECT_EQ(services.SetTTRS(nullptr), E_INVALIDARG);
}

TEST_F(ttrs, RGEGeometryServicesFindTheSearchedKindOnTheFaceOrAmongItsEdges) {
  HoledBlock part;
  const QEX_var<QEXIRGE> hole(part.RGE(part.Hole, "Side").Get());
  QEXRGEGeometryServices services;
  int found = 0;
  // The mask may name several kinds; found receives the one kind that was met, not the mask.
  ASSERT_EQ(services.SearchGeometry(hole.Get(), kCylinder | kCone, found), S_OK);
  EXPECT_EQ(found, kCylinder);
  double radius = 0.0;
  ASSERT_EQ(services.GetCylinderRadius(radius), S_OK);
  EXPECT_NEAR(radius, 5.0, 1e-9);
  QEXMathAxis axis;
  ASSERT_EQ(services.GetSurfaceAxis(axis), S_OK);
  // The hole's axis is the vertical line through x = 50, y = 30, so a point on it at whatever
  // height, here z = 7, must lie at distance zero. This leaves open which origin the axis has.
  EXPECT_NEAR(QEXMathLine(axis.GetOrigin(), axis.GetThirdDirection()).DistanceTo({50, 30, 7}), 0.0, 1e-9);

  // Searched as a circle, the hole's face gives one of the circles that bound it.
  ASSERT_EQ(services.SearchGeometry(hole.Get(), kCircle, found), S_OK);
  EXPECT_EQ(found, kCircle);
  QEXMathPoint centre;
  ASSERT_EQ(services.GetCircleRadiusAndOrigin(radius, centre), S_OK);
  EXPECT_NEAR(radius, 5.0, 1e-9);
  // Taking the centre's own z tests x and y alone; the next line then accepts the rim at the
  // bottom (z = 0) or at the top (z = 20), since either bounds the face.
  EXPECT_NEAR(centre.DistanceTo({50, 30, centre.Z}), 0.0, 1e-9);
  EXPECT_TRUE(std::abs(centre.Z) < 1e-9 || std::abs(centre.Z - 20.0) < 1e-9);
  EXPECT_EQ(services.GetCylinderRadius(radius), E_FAIL) << "a circle was found";

  // The top face is a plane, which no search finds, bounded by the hole's circle.
  const QEX_var<QEXIRGE> top(part.RGE(part.Block, "Top").Get());
  ASSERT_EQ(services.SearchGeometry(top.Get(), kAny, found), S_OK);
  EXPECT_EQ(found, kCircle);
  ASSERT_EQ(services.GetCircleRadiusAndOrigin(radius, centre), S_OK);
  EXPECT_TRUE(Near(centre, QEXMathPoint{50, 30, 20}, 1e-9));
  EXPECT_EQ(services.SearchGeometry(top.Get(), kSphere | kTorus, found), E_FAIL);
  EXPECT_EQ(services.GetCircleRadiusAndOrigin(radius, centre), E_FAIL) << "a failed search forgets";
  EXPECT_EQ(services.SearchGeometry(nullptr, kAny, found), E_INVALIDARG);

  // Removed last, because the searches above need the hole. The RGE has to be updated before it
  // loses its face, and that update still succeeds.
  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(hole.Get())->Update(), S_OK);
  EXPECT_EQ(services.SearchGeometry(hole.Get(), kAny, found), E_FAIL) << "the face is gone";
}

TEST_F(ttrs, RGEGeometryServicesReadConesAndSpheres) {
  TTRSPart part;
  const QEX_var<QEXIRGE> side(part.RGE(part.Author.Cone(10, 5, 10), "Side").Get());
  QEXRGEGeometryServices services;
  int found = 0;
  ASSERT_EQ(services.SearchGeometry(side.Get(), kAny, found), S_OK);
  EXPECT_EQ(found, kCone);
  double first = 0.0;
  double half = 0.0;
  QEXMathPoint apex;
  ASSERT_EQ(services.GetConeAngleAndApex(first, apex, half), S_OK);
  EXPECT_NEAR(half, std::atan(0.5), 1e-9);
  EXPECT_NEAR(first, QEXPI / 2 - std::atan(0.5), 1e-9) << "the angle of the side to the axis's normal";
  EXPECT_TRUE(Near(apex, QEXMathPoint{0, 0, 20}, 1e-9));
  QEXMathAxis axis;
  ASSERT_EQ(services.GetSurfaceAxis(axis), S_OK);
  // The apex is at z = 20 and the opening at the base z = 0, so the sign matters here and is not
  // taken away.
  EXPECT_NEAR(axis.GetThirdDirection().Z, -1.0, 1e-9) << "from the apex towards the opening";

  // The TTRS of a cone gives the same axis as its reference element: from the apex, 40 above the
  // base of a frustum whose radius halves over 20, towards the opening; its point is the apex.
  TTRSPart tall;
  const QEX_var<QEXITTRS> frustum = tall.TTRS(tall.Author.Cone(10, 5, 20), "Side");
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(frustum->GetMathRGE(reference), S_OK);
  // This type of reference element answers both GetLine and GetPoint, which the checks below use
  // in turn.
  EXPECT_EQ(reference->GetType(), QEXMathRGEType::LineWithPoint);
  QEXMathLine line;
  ASSERT_EQ(reference->GetLine(line), S_OK);
  EXPECT_TRUE(Near(line.GetDirection(), QEXMathDirection(0, 0, -1), 1e-9)) << "from the apex to the opening";
  EXPECT_TRUE(Near(line.GetOrigin(), QEXMathPoint{0, 0, 40}, 1e-6));
  QEXMathPoint point;
  ASSERT_EQ(reference->GetPoint(point), S_OK);
  EXPECT_TRUE(Near(point, QEXMathPoint{0, 0, 40}, 1e-6));

  TTRSPart ball;
  const QEX_var<QEXIRGE> sphere(
      ball.RGE(ball.Author.Sphere(8, QEXMathAxis({4, 5, 6}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})), "Surface")
          .Get());
  ASSERT_EQ(services.SearchGeometry(sphere.Get(), kSphere, found), S_OK);
  EXPECT_EQ(found, kSphere);
  ASSERT_EQ(services.GetSurfaceAxis(axis), S_OK);
  // A sphere answers GetSurfaceAxis too, with its centre as the origin; the directions are left
  // unchecked.
  EXPECT_TRUE(Near(axis.GetOrigin(), QEXMathPoint{4, 5, 6}, 1e-9));
}
}  // namespace
