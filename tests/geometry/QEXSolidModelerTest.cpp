/*
 * Builds solids with the modeler, cuts and fillets them, and checks the shape and the face history
 * of each result. Faces, edges and history entries are counted from 1 in the order CellsOf lists
 * them, so a position found by a face's normal or kind can be looked up in the history directly.
 * An origin names its source by argument, dimension and position. Volumes are compared with closed
 * formulas, so a result with the right number of faces but a wrong size still fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QEXGeometryTesting.h"
#include "QEXTestFixture.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXSolidModeler.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXError.h"

namespace {
using geometry = QEXTestFixture;

// The outward normals of a body's faces, in their order.
std::vector<QEXMathDirection> Normals(QEXBody* iBody) {
  std::vector<QEXMathDirection> normals;
  for (const QEXCell_var& face : CellsOf(iBody, 2)) normals.push_back(NormalInside(face.Get()));
  return normals;
}

// The position of the face of a body whose outward normal is that one, 0 for none.
int FaceFacing(QEXBody* iBody, const QEXMathVector& iNormal) {
  const std::vector<QEXMathDirection> normals = Normals(iBody);
  // The dot product of two unit vectors is the cosine of their angle, so this accepts about 4.5e-5
  // radians of tilt. iNormal has to be of unit length, and the first match is returned when
  // several faces look the same way.
  for (std::size_t i = 0; i < normals.size(); ++i)
    if (normals[i].Dot(iNormal) > 1.0 - 1e-9) return static_cast<int>(i) + 1;
  return 0;
}

std::vector<QEXBodyHistory::Origin> Modified(const QEXCellReference& iFrom) {
  return {{QEXFaceOrigin::Modified, iFrom}};
}

// Face positions serve as references in the history, so they must not depend on proportions. Boxes
// are compared by normals, cylinders by the kind of each face.
TEST_F(geometry, PrimitivesListTheirFacesInTheSameOrderWhateverTheirSizes) {
  Container container;
  const QEXSolidModeler modeler(container.Factory.Get());
  for (const Placement& place : Placements()) {
    const QEXSolid small = modeler.Box(place.Axis(), 10, 20, 30);
    const QEXSolid large = modeler.Box(place.Axis(), 100, 6, 2);
    EXPECT_EQ(Normals(small.Body.Get()).size(), 6u);
    EXPECT_EQ(Normals(small.Body.Get()), Normals(large.Body.Get())) << place.Name;
    EXPECT_EQ(small.History.FaceCount(), 6);
    EXPECT_TRUE(small.History.Origins(1).empty()) << "a primitive's faces come from nothing";

    const QEXSolid thin = modeler.Cylinder(place.Axis(), 1, 50);
    const QEXSolid wide = modeler.Cylinder(place.Axis(), 50, 1);
    for (int face = 1; face <= 3; ++face)
      EXPECT_EQ(KindOf(CellsOf(thin.Body.Get(), 2)[face].Get()),
                KindOf(CellsOf(wide.Body.Get(), 2)[face].Get()));
  }

  // A wedge narrowed to nothing is a triangular prism: its sloping face stands at an angle.
  const QEXSolid wedge = modeler.Wedge(QEXMathAxis(), 10, 10, 10, 0);
  // One side of the box shrinks to an edge, which leaves two triangles and three rectangles; the
  // volume is half of 10 x 10 x 10.
  EXPECT_EQ(CellsOf(wedge.Body.Get(), 2).Size(), 5);
  EXPECT_NEAR(Measure(wedge.Body.Get(), 3), 500.0, 1e-9);
  // A direction has unit length, which FaceFacing needs: as a plain vector of length 1.414 this
  // would score 1 against a face looking along X and match it.
  const QEXMathDirection slope(QEXMathVector{1, 1, 0});
  EXPECT_GT(FaceFacing(wedge.Body.Get(), slope), 0);
  const QEXSolid cone = modeler.Cone(QEXMathAxis(), 10, 0, 20);
  EXPECT_NEAR(Measure(cone.Body.Get(), 3), QEXPI * 100.0 * 20.0 / 3.0, 1e-6);
  const QEXSolid torus = modeler.Torus(QEXMathAxis(), 20, 4);
  EXPECT_NEAR(Measure(torus.Body.Get(), 3), 2.0 * QEXPI * QEXPI * 20.0 * 16.0, 1e-6);
}

// The block is argument 1 and the tool argument 2 in each cut. Images reads the history from an
// argument's face to the result and Origins reads it back, so the same links are checked from both
// ends.
TEST_F(geometry, ACutRecordsWhichFacesContinueAndWhichAreGone) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    const QEXMathVector up = place.Vector({0, 0, 1});
    const QEXSolid block = modeler.Box(place.Axis(), 100, 60, 20);
    const int blockTop = FaceFacing(block.Body.Get(), up);
    ASSERT_GT(blockTop, 0);
    // The tool runs from 5 below the block to 5 above it, since -5 + 30 = 25 against a thickness
    // of 20. Its ends lie clear of the block and leave no face in the result.
    const QEXSolid tool = modeler.Cylinder(place.Axis({50, 30, -5}), 5, 30);
    const int toolSide =
        CellsOf(tool.Body.Get(), 2).Locate(FacesOfKind(tool.Body.Get(), QEXGeometryKind::Cylinder)[1]);

    const QEXSolid holed = modeler.Cut(block.Body.Get(), tool.Body.Get());
    ASSERT_TRUE(holed.Body);
    const QEXBodyHistory& history = holed.History;
    // Six block faces and one wall: the hole pierces the top and the bottom without splitting
    // them.
    ASSERT_EQ(history.FaceCount(), 7);
    for (int face = 1; face <= 6; ++face)
      EXPECT_EQ(history.Images(1, face).size(), 1u) << "block face " << face;
    const int top = FaceFacing(holed.Body.Get(), up);
    EXPECT_EQ(history.Images(1, blockTop), std::vector<int>{top});
    EXPECT_EQ(history.Origins(top), Modified({1, 2, blockTop})) << "the top face, now with a hole";
    EXPECT_EQ(CellsOf(holed.Body.Get(), 2)[top]->GetDomainCount(), 2) << "its outline and the hole's rim";
    const std::vector<int> wall = history.Images(2, toolSide);
    ASSERT_EQ(wall.size(), 1u) << "the hole's wall continues the tool's side";
    EXPECT_EQ(KindOf(CellsOf(holed.Body.Get(), 2)[wall[0]].Get()), QEXGeometryKind::Cylinder);
    for (int face = 1; face <= 3; ++face)
      EXPECT_EQ(history.IsDeleted(2, face), face != toolSide) << "the tool's ends are gone";
    for (int face = 1; face <= 7; ++face) EXPECT_EQ(history.Origins(face).size(), 1u) << face;
    EXPECT_TRUE(history.Origins(8).empty());

    // Rebuilt with the hole elsewhere, the block's faces keep their origins.
    const QEXSolid moved = modeler.Cylinder(place.Axis({20, 10, -5}), 3, 30);
    const QEXSolid rebuilt = modeler.Cut(block.Body.Get(), moved.Body.Get());
    EXPECT_EQ(rebuilt.History.Origins(FaceFacing(rebuilt.Body.Get(), up)), Modified({1, 2, blockTop}));

    // A blind hole: the tool's end inside the block becomes the hole's bottom.
    const QEXSolid drill = modeler.Cylinder(place.Axis({50, 30, 12}), 5, 20);
    const QEXSolid blind = modeler.Cut(block.Body.Get(), drill.Body.Get());
    ASSERT_EQ(blind.History.FaceCount(), 8);
    const int bottom = FaceFacing(blind.Body.Get(), up);
    ASSERT_GT(bottom, 0);
    int fromTool = 0;
    for (int face = 1; face <= 8; ++face)
      for (const QEXBodyHistory::Origin& origin : blind.History.Origins(face))
        if (origin.From.Argument == 2) ++fromTool;
    EXPECT_EQ(fromTool, 2) << "the wall and the bottom of the hole";
  }
}

TEST_F(geometry, ASlotThroughABlockHasTwoParallelWalls) {
  Container container;
  const QEXSolidModeler modeler(container.Factory.Get());
  const QEXSolid block = modeler.Box(QEXMathAxis(), 100, 60, 20);
  // The tool spans x from 40 to 60, y from -1 to 61 and z from 10 to 21. It overhangs the block by
  // 1 at both ends and above, so only two sides and its lower face cut into the material.
  const QEXSolid tool = modeler.Box(QEXMathAxis({40, -1, 10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 20, 62, 11);
  const QEXSolid slotted = modeler.Cut(block.Body.Get(), tool.Body.Get());
  ASSERT_TRUE(slotted.Body);
  EXPECT_NEAR(Measure(slotted.Body.Get(), 3), 120000.0 - 20.0 * 60.0 * 10.0, 1e-6);
  // The slot's faces come from the tool: two walls facing each other across its width, and its floor.
  std::vector<QEXMathPoint> points;
  std::vector<QEXMathDirection> normals;
  for (int face = 1; face <= slotted.History.FaceCount(); ++face) {
    const std::vector<QEXBodyHistory::Origin>& origins = slotted.History.Origins(face);
    ASSERT_EQ(origins.size(), 1u);
    if (origins[0].From.Argument != 2) continue;
    QEXMathPoint point;
    normals.push_back(NormalInside(CellsOf(slotted.Body.Get(), 2)[face].Get(), &point));
    points.push_back(point);
  }
  ASSERT_EQ(normals.size(), 3u);
  int walls = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::abs(normals[i].Z) > 0.5) {
      EXPECT_TRUE(Near(normals[i], QEXMathVector{0, 0, 1}, 1e-12)) << "the floor";
      EXPECT_NEAR(points[i].Z, 10.0, 1e-9);
      continue;
    }
    ++walls;
    EXPECT_NEAR(std::abs(normals[i].X), 1.0, 1e-12);
    // The material of the wall at x = 40 lies at smaller x, so its outward normal points to +X,
    // into the slot; the wall at 60 is the mirror image.
    EXPECT_NEAR(points[i].X, normals[i].X > 0 ? 40.0 : 60.0, 1e-9) << "each wall faces into the slot";
  }
  EXPECT_EQ(walls, 2);
}

TEST_F(geometry, AFilletIsGeneratedFromTheEdgeItRounds) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    const QEXSolid block = modeler.Box(place.Axis(), 100, 60, 20);
    QEXListPtrQEXCell edges;
    // Position 3 in the list of edges is what the history must give back as {1, 1, 3}: first
    // argument, dimension 1, third cell.
    edges.Append(CellsOf(block.Body.Get(), 1)[3]);
    const QEXSolid rounded = modeler.Fillet(block.Body.Get(), edges, 4.0);
    ASSERT_TRUE(rounded.Body);
    ASSERT_EQ(rounded.History.FaceCount(), 7);
    int generated = 0;
    for (int face = 1; face <= 7; ++face) {
      for (const QEXBodyHistory::Origin& origin : rounded.History.Origins(face)) {
        if (origin.How != QEXFaceOrigin::Generated) continue;
        ++generated;
        EXPECT_EQ(origin.From, (QEXCellReference{1, 1, 3}));
        double radius = 0;
        QEXGeometry_var surface;
        ASSERT_EQ(CellsOf(rounded.Body.Get(), 2)[face]->GetGeometry(surface.Out()), S_OK);
        ASSERT_EQ(QEX_var<QEXCylinder>(surface)->GetRadius(radius), S_OK);
        EXPECT_NEAR(radius, 4.0, 1e-9);
      }
    }
    EXPECT_EQ(generated, 1);
    for (int face = 1; face <= 6; ++face) EXPECT_FALSE(rounded.History.IsDeleted(1, face)) << face;
    double length = 0;
    QEX_var<QEXEdge>(edges[1])->GetLength(length);
    // Rounding with radius 4 removes (1 - pi/4) x 16, about 3.43, per unit of length. The length
    // is read from the edge because the test does not fix which of the block's sides edge 3 runs
    // along.
    EXPECT_NEAR(Measure(rounded.Body.Get(), 3), 120000.0 - (1.0 - QEXPI / 4.0) * 16.0 * length, 1e-6)
        << "the corner's square less its quarter disc, along the edge";

    QEXListPtrQEXCell foreign;
    foreign.Append(CellsOf(rounded.Body.Get(), 1)[1]);
    EXPECT_THROW(modeler.Fillet(block.Body.Get(), foreign, 4.0), QEXError) << "an edge of another body";
  }
}
}  // namespace

namespace {
TEST_F(geometry, HalfARingIsASolid) {
  Container container;
  const QEXSolidModeler modeler(container.Factory.Get());
  const QEXSolid ring = modeler.Torus({}, 20, 4);
  // The box covers y from -50 to 0 and reaches well past the ring's outer radius of 24, so the cut
  // leaves exactly the half with positive y, with two flat discs as its ends.
  const QEXSolid halfSpace =
      modeler.Box(QEXMathAxis({-50, -50, -50}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 100, 50, 100);
  const QEXSolid half = modeler.Cut(ring.Body.Get(), halfSpace.Body.Get());
  ASSERT_TRUE(half.Body);
  // Half of a torus's volume, 2 pi^2 R r^2.
  EXPECT_NEAR(Measure(half.Body.Get(), 3), std::acos(-1.0) * std::acos(-1.0) * 20 * 16, 1e-3);
}
}  // namespace
