/*
 * Checks point projection onto surfaces, and which container a geometry reports as its holder,
 * against a live geometry container. Project makes a temporary point, runs the projection operator
 * and copies its solutions into Found values, which the first test compares with positions worked
 * out by hand. The other tests call the factory function and GetContainer directly, first on valid
 * objects and then after removing or closing what they depend on, so the order of their steps
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "QEXGeometryTesting.h"
#include "QEXTestFixture.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXProjection.h"
#include "geometry/QEXSolidModeler.h"
#include "math/QEXMathExpect.h"

namespace {
using geometry = QEXTestFixture;

// One solution held by value, so it outlives the operator and the temporary point. Evaluating the
// surface at Parameters must give Point.
struct Found {
  QEXMathPoint2D Parameters;
  QEXMathPoint Point;
};

// The solutions of a projection run in a guarded frame; none when there is no operator.
std::vector<Found> Project(Container& ioContainer, const QEXMathPoint& iPoint, QEXSurface* iSurface,
                           const QEXMathDirection* iDirection = nullptr) {
  Computation computation;
  QEX_var<QEXPoint> point;
  EXPECT_EQ(ioContainer->CreateCartesianPoint(iPoint, point.Out()), S_OK);
  const std::unique_ptr<QEXProjection> projection =
      QEXCGMCreateProjection(ioContainer.Factory.Get(), computation.Configuration.Get(), point.Get(),
                             iSurface, iDirection, QEXProjectionLevel::Basic);
  std::vector<Found> found;
  // An ASSERT macro can't be used in a function that returns a value, so the failure is recorded
  // here and the null operator is left by hand on the next line.
  EXPECT_TRUE(projection);
  if (!projection) return found;
  QEXXHContext frame("test projection");
  EXPECT_EQ(frame.Run([&] { projection->Run(); }), S_OK);
  // Solutions are numbered from 1 up to and including the count.
  for (int i = 1; i <= projection->GetNumberOfSolutions(); ++i) {
    Found solution;
    EXPECT_EQ(projection->GetSolution(i, solution.Parameters, solution.Point), S_OK);
    found.push_back(solution);
  }
  // One past the last index must be refused: index 3 after two solutions, index 1 after none.
  Found outside;
  EXPECT_EQ(
      projection->GetSolution(projection->GetNumberOfSolutions() + 1, outside.Parameters, outside.Point),
      E_INVALIDARG);
  ioContainer->Remove(point.Get());
  return found;
}

TEST_F(geometry, APointProjectsOnASurfaceOrthogonallyOrAlongADirection) {
  // Expected points are written in local coordinates and go through the placement, so the same
  // numbers serve both positions.
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolid shaft = QEXSolidModeler(container.Factory.Get()).Cylinder(place.Axis(), 5, 10);
    const QEXCell_var side = FacesOfKind(shaft.Body.Get(), QEXGeometryKind::Cylinder)[1];
    QEXSurface_var surface;
    ASSERT_EQ(QEX_var<QEXFace>(side)->GetSurface(surface.Out()), S_OK);

    // The point lies 20 from the shaft's axis and the radius is 5, so the nearest foot is (5, 0,
    // 3), 15 away.
    const QEXMathPoint outside = place.Point({20, 0, 3});
    const std::vector<Found> feet = Project(container, outside, surface.Get());
    ASSERT_GE(feet.size(), 1u);
    EXPECT_TRUE(Near(feet[0].Point, place.Point({5, 0, 3}), 1e-6)) << "the nearest foot first";
    // Going along -x from x = 20, the line enters the cylinder at x = 5 and leaves it at x = -5,
    // so two solutions are expected, the nearer one first.
    const QEXMathDirection across(place.Vector({-1, 0, 0}));
    const std::vector<Found> pierced = Project(container, outside, surface.Get(), &across);
    ASSERT_EQ(pierced.size(), 2u);
    for (const std::vector<Found>& solutions : {feet, pierced}) {
      for (const Found& solution : solutions) {
        QEXMathPoint onSurface;
        ASSERT_EQ(surface->EvalPoint(solution.Parameters, onSurface), S_OK);
        EXPECT_TRUE(Near(onSurface, solution.Point, 1e-7)) << "a solution's point is its parameters' point";
      }
    }
    EXPECT_TRUE(Near(pierced[0].Point, place.Point({5, 0, 3}), 1e-6));
    EXPECT_TRUE(Near(pierced[1].Point, place.Point({-5, 0, 3}), 1e-6));
    // Along y the line keeps x = 20, so it never comes within the radius of 5, and an empty result
    // is the right answer, not an error.
    const QEXMathDirection aside(place.Vector({0, 1, 0}));
    EXPECT_TRUE(Project(container, outside, surface.Get(), &aside).empty()) << "a line that passes the shaft";

    QEXPlane_var plane;
    ASSERT_EQ(
        container->CreatePlane(QEXMathPlane(place.Point({0, 0, 10}), place.Vector({0, 0, 1})), plane.Out()),
        S_OK);
    // The foot keeps x and y and moves from z = 3 to z = 10. The temporary surface handle lives
    // until the call returns.
    const std::vector<Found> onPlane = Project(container, outside, QEXSurface_var(plane).Get());
    ASSERT_EQ(onPlane.size(), 1u);
    EXPECT_TRUE(Near(onPlane[0].Point, place.Point({20, 0, 10}), 1e-6));
  }
}

TEST_F(geometry, AProjectionOfMissingInputsIsNoOperator) {
  Container container;
  Computation computation;
  QEX_var<QEXPoint> point;
  ASSERT_EQ(container->CreateCartesianPoint({0, 0, 0}, point.Out()), S_OK);
  QEXPlane_var plane;
  ASSERT_EQ(container->CreatePlane(QEXMathPlane(), plane.Out()), S_OK);
  const QEXSurface_var surface(plane);
  QEXGeoFactory* const factory = container.Factory.Get();
  QEXSoftwareConfiguration* const configuration = computation.Configuration.Get();
  const auto basic = QEXProjectionLevel::Basic;
  // The control case: with all inputs present an operator is made, so each refusal below comes
  // from the one argument replaced by null.
  EXPECT_TRUE(QEXCGMCreateProjection(factory, configuration, point.Get(), surface.Get(), nullptr, basic));
  EXPECT_FALSE(QEXCGMCreateProjection(nullptr, configuration, point.Get(), surface.Get(), nullptr, basic));
  EXPECT_FALSE(QEXCGMCreateProjection(factory, nullptr, point.Get(), surface.Get(), nullptr, basic));
  EXPECT_FALSE(QEXCGMCreateProjection(factory, configuration, nullptr, surface.Get(), nullptr, basic));
  EXPECT_FALSE(QEXCGMCreateProjection(factory, configuration, point.Get(), nullptr, nullptr, basic));
  // This comes last because the calls above need the plane. The surface handle is still set, so
  // the refusal below is due to the removal and not to a null pointer.
  ASSERT_EQ(container->Remove(plane.Get()), S_OK);
  EXPECT_FALSE(QEXCGMCreateProjection(factory, configuration, point.Get(), surface.Get(), nullptr, basic))
      << "a removed surface";
}
}  // namespace

namespace {
// A surface names the container that holds it, in which a point to project on it is made.
TEST_F(geometry, AGeometryNamesItsContainerWhileItIsHeld) {
  Container container;
  const QEXSolid block = QEXSolidModeler(container.Factory.Get()).Box(QEXMathAxis(), 10, 10, 10);
  QEXGeometry_var top;
  ASSERT_EQ(CellsOf(block.Body.Get(), 2)[1]->GetGeometry(top.Out()), S_OK);
  QEXGeometry_var corner;
  ASSERT_EQ(CellsOf(block.Body.Get(), 0)[1]->GetGeometry(corner.Out()), S_OK);
  QEXPlane_var plane;
  ASSERT_EQ(container->CreatePlane(QEXMathPlane(), plane.Out()), S_OK);
  const QEXGeometry_var made(plane);
  // Covers the geometry of a face, that of a cell of dimension 0, and a plane made on its own
  // without a body.
  for (const QEXGeometry_var& geometry : {top, corner, made}) {
    QEXGeoFactory_var holder;
    ASSERT_EQ(geometry->GetContainer(holder.Out()), S_OK);
    EXPECT_TRUE(holder == container.Factory);
  }
  QEXGeoFactory_var none;
  // Checked while the geometry is still held, so the null output alone explains the error.
  EXPECT_EQ(top->GetContainer(nullptr), E_INVALIDARG);
  ASSERT_EQ(container->Remove(block.Body.Get()), S_OK);
  EXPECT_EQ(top->GetContainer(none.Out()), E_FAIL) << "its body is removed";
  // The failed call must leave the output handle empty.
  EXPECT_FALSE(none);
  // The plane doesn't belong to the removed block, so it takes closing the container to end its
  // hold.
  QEXCloseCGMContainer(container.Factory.Get());
  EXPECT_EQ(made.Get()->GetContainer(none.Out()), E_FAIL) << "its container closed";
}
}  // namespace
