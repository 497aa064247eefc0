#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProductDocument.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXGeometryTesting.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLog.h"

namespace {
using documents = QEXTestFixture;

// A part document with its commands.
struct PartDocument {
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};

  QEXBody* Solid() const { return Document.Part().Solid(); }
  double Volume() const { return Measure(Solid(), 3); }
  double Area(const QEXFaceName& iName) const {
    double area = 0.0;
    EXPECT_EQ(Author.Face(iName)->GetArea(area), S_OK) << iName.Text();
    return area;
  }
  bool IsGone(const QEXFaceName& iName) const {
    QEXFace_var face;
    return Document.Part().Face(iName, face) == S_FALSE && face.IsNull();
  }
};

// The block of every example: 100 x 60 x 20, a corner at the origin, its top face at z = 20.
QEXISpecObject_var Block(PartDocument& ioPart) {
  return ioPart.Author.Block(100, 60, 20);
}
QEXISpecObject_var ThroughHole(PartDocument& ioPart) {
  return ioPart.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
}

TEST_F(documents, AThroughHoleInABlockTakesItsCylinderAway) {
  PartDocument part;
  Block(part);
  ThroughHole(part);
  EXPECT_NEAR(part.Volume(), 118429.204, 1e-3);

  // Its outline at mid-height: the block's rectangle and the hole's circle.
  QEXGeoFactory* geometry = part.Document.Geometry();
  QEX_var<QEXPlane> plane;
  ASSERT_EQ(geometry->CreatePlane(QEXMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), plane.Out()), S_OK);
  QEXBody_var skin;
  ASSERT_EQ(geometry->CreateSkin(plane.Get(), QEXMathBox(), skin.Out()), S_OK);
  QEXBody_var section;
  ASSERT_EQ(geometry->Intersect(part.Solid(), skin.Get(), section.Out()), S_OK);
  EXPECT_NEAR(Measure(section.Get(), 1), 351.416, 1e-3);
}

// Each kind of feature builds the solid that geometry gives, and names its faces by their roles.
TEST_F(documents, EachFeatureBuildsItsSolid) {
  constexpr double r = 5.0;
  struct Case {
    const char* Name;
    std::function<QEXISpecObject_var(PartDocument&)> Build;
    double Volume;
    const char* Role;  // of a face of the last feature
    double Area;
  };
  const Case cases[] = {
      {"block", Block, 120000.0, "Top", 6000.0},
      {"shaft", [](PartDocument& p) { return p.Author.Shaft(10, 30); }, QEXPI * 100 * 30, "Side",
       2 * QEXPI * 10 * 30},
      {"cone", [](PartDocument& p) { return p.Author.Cone(10, 5, 12); }, QEXPI * 12 * (100 + 50 + 25) / 3.0,
       "Top", QEXPI * 25},
      {"sphere", [](PartDocument& p) { return p.Author.Sphere(10); }, 4.0 / 3.0 * QEXPI * 1000, "Surface",
       4 * QEXPI * 100},
      {"torus", [](PartDocument& p) { return p.Author.Torus(20, 4); }, 2 * QEXPI * QEXPI * 20 * 16, "Surface",
       4 * QEXPI * QEXPI * 20 * 4},
      {"wedge", [](PartDocument& p) { return p.Author.Wedge(10, 10, 10, 4); }, (10 + 4) / 2.0 * 10 * 10,
       "Top", (10 + 4) / 2.0 * 10},
      {"blind threaded hole",
       [](PartDocument& p) {
         Block(p);
         return p.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25);
       },
       120000.0 - QEXPI * 16 * 12, "Bottom", QEXPI * 16},
      {"slot",
       [](PartDocument& p) {
         Block(p);
         return p.Author.Slot({50, 30, 20}, {1, 0, 0}, {0, 0, -1}, 40, 10, 5);
       },
       120000.0 - 40 * 10 * 5, "Front", 40 * 5},
      {"fillet",
       [](PartDocument& p) {
         Block(p);
         return p.Author.Fillet(r, {{50, 0, 20}});
       },
       120000.0 - (r * r - QEXPI * r * r / 4) * 100, "Round.1", QEXPI * r / 2 * 100},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    PartDocument part;
    const QEXISpecObject_var feature = test.Build(part);
    EXPECT_NEAR(part.Volume(), test.Volume, 1e-6 * test.Volume);
    EXPECT_NEAR(part.Area(QEXPartAuthoring::NameOf(feature, test.Role)), test.Area, 1e-6 * test.Area);
  }
}

TEST_F(documents, AHoleReadsItsDiameterDepthAndPitch) {
  PartDocument part;
  Block(part);
  const QEXISpecObject_var hole = part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25, "ISO");
  EXPECT_DOUBLE_EQ(part.Author.Size(hole, "Diameter"), 8.0);
  EXPECT_DOUBLE_EQ(part.Author.Size(hole, "Depth"), 12.0);
  EXPECT_DOUBLE_EQ(part.Author.Size(hole, "Pitch"), 1.25);
}

// A face picked before an edit is the same face after it: its area follows the new size.
TEST_F(documents, APickedFaceKeepsItsIdentityWhenTheSolidIsEdited) {
  struct Case {
    const char* Size;
    double Value;
    QEXMathPoint Picked;  // a point on the face, before the edit
    double Area;          // of that face after it
  };
  const Case cases[] = {
      {"Length", 120, {10, 10, 20}, 120 * 60 - QEXPI * 25},  // the top, holed
      {"Height", 30, {50, 35, 10}, QEXPI * 10 * 30},         // the hole's wall
      {"Height", 30, {100, 30, 10}, 60 * 30},                // the right side
      {"Width", 80, {0, 30, 10}, 80 * 20},                   // the left side
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Size) + " of a face at " + std::to_string(test.Picked.X));
    PartDocument part;
    const QEXISpecObject_var block = Block(part);
    ThroughHole(part);
    const QEXFaceName picked = part.Author.FaceAt(test.Picked);
    part.Author.SetSize(block, test.Size, test.Value);
    EXPECT_NEAR(part.Area(picked), test.Area, 1e-6 * test.Area);
  }
}

TEST_F(documents, TheFacesOfARemovedHoleAreKnownGone) {
  PartDocument part;
  Block(part);
  const QEXISpecObject_var hole = ThroughHole(part);
  const QEXFaceName wall = part.Author.FaceAt({50, 35, 10});
  const QEXFaceName top = part.Author.FaceAt({10, 10, 20});
  EXPECT_EQ(wall, QEXPartAuthoring::NameOf(hole, "Side"));

  const QEXFaceReference reference{part.Document.PartFeature(), wall};
  QEXFace_var resolved;
  EXPECT_EQ(reference.Resolve(resolved), S_OK);
  part.Author.Remove(hole);
  EXPECT_TRUE(part.IsGone(wall));
  EXPECT_EQ(reference.Resolve(resolved), S_FALSE);
  EXPECT_TRUE(resolved.IsNull());
  EXPECT_NEAR(part.Area(top), 6000.0, 1e-6);
  EXPECT_NEAR(part.Volume(), 120000.0, 1e-6);
  EXPECT_TRUE(hole.IsNull()) << "the removed feature's handle holds nothing";

  // A new hole is another feature: the old hole's faces stay gone.
  ThroughHole(part);
  EXPECT_TRUE(part.IsGone(wall));
}

// A slot across the block splits its top in two: each piece has a name of its own, which finds that
// piece alone, also after an edit; the name of the face whole finds both.
TEST_F(documents, EachPieceOfASplitFaceIsFound) {
  PartDocument part;
  const QEXISpecObject_var block = Block(part);
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  const QEXFaceName left = part.Author.FaceAt({10, 30, 20});
  const QEXFaceName right = part.Author.FaceAt({90, 30, 20});
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  EXPECT_EQ(left.Whole(), top);
  EXPECT_EQ(right.Whole(), top);
  EXPECT_NE(left.Piece, right.Piece);
  EXPECT_NE(left.Piece, 0);
  EXPECT_NEAR(part.Area(left), 45 * 60, 1e-6);
  EXPECT_NEAR(part.Area(right), 45 * 60, 1e-6);
  std::vector<QEXFace_var> pieces;
  EXPECT_EQ(part.Document.Part().Faces(top, pieces), S_OK);
  EXPECT_EQ(pieces.size(), 2u);
  EXPECT_EQ(part.Document.Part().Faces({top.Feature, top.Role, 3}, pieces), S_FALSE)
      << "there is no third piece";

  part.Author.SetSize(block, "Length", 120);
  EXPECT_NEAR(part.Area(left), 45 * 60, 1e-6);
  EXPECT_NEAR(part.Area(right), 65 * 60, 1e-6);
  EXPECT_EQ(part.Author.FaceAt({110, 30, 20}), right);
}

// A fillet that keeps only its point finds the edge through it at each build: one that an edit leaves
// on no edge fails the build, which says where the point is, with decimal points whatever the locale.
TEST_F(documents, AFilletOfAPointThatAnEditLeavesOnNoEdgeSaysWhere) {
  PartDocument part;
  const QEXISpecObject_var block = Block(part);
  const QEXISpecObject_var fillet = part.Author.Fillet(2, {{50, 60, 20}});
  ASSERT_EQ(QEXAttributes(fillet.Get()).Unset(Attribute<QEXUnicodeString>("Edges")), S_OK);
  QEXLog::Clear();
  EXPECT_THROW(part.Author.SetSize(block, "Height", 30), QEXError);
  const auto& records = QEXLog::Records();
  EXPECT_TRUE(std::ranges::any_of(records, [](const QEXLogRecord& iRecord) {
    return iRecord.Text.find("finds no edge at (50.000000, 60.000000, 20.000000)") != std::string::npos;
  })) << (records.empty() ? "nothing logged" : records.front().Text);
}

// A fillet rounds the edge that passes through its point, or none: a point off every edge, or on a
// corner where three meet, is refused.
TEST_F(documents, AFilletRoundsTheEdgeThroughItsPointAndFollowsIt) {
  PartDocument part;
  const QEXISpecObject_var block = Block(part);
  EXPECT_THROW(part.Author.Fillet(2, {{50, 0.5, 20}}), QEXError) << "near an edge, on none";
  EXPECT_THROW(part.Author.Fillet(2, {{0, 0, 20}}), QEXError) << "a corner";
  EXPECT_NEAR(part.Volume(), 120000.0, 1e-6) << "nothing rounded";
  const QEXISpecObject_var fillet = part.Author.Fillet(2, {{50, 60, 20}});
  const QEXFaceName round = QEXPartAuthoring::NameOf(fillet, "Round.1");
  EXPECT_NEAR(part.Area(round), QEXPI * 2 / 2 * 100, 1e-6);

  // Its edge moves up with the top and stretches with the block: the fillet follows it by name.
  part.Author.SetSize(block, "Height", 30);
  part.Author.SetSize(block, "Length", 120);
  EXPECT_NEAR(part.Area(round), QEXPI * 2 / 2 * 120, 1e-6);
  EXPECT_NEAR(part.Volume(), 120 * 60 * 30 - (4 - QEXPI) * 120, 1e-6);
  EXPECT_EQ(part.Author.FaceAt({60, 60 - 2 + 2 * std::cos(QEXPI / 4), 30 - 2 + 2 * std::sin(QEXPI / 4)}),
            round);
}

TEST_F(documents, CellNamesReadBackFromTheirText) {
  const QEXCellName edge = {{"Block.1", "Top", 2}, {"Hole.3", "Side"}};
  EXPECT_EQ(QEXCellNameText(edge), "Block.1/Top#2|Hole.3/Side");
  EXPECT_EQ(QEXParseCellName(QEXCellNameText(edge)), edge);
  const QEXCellName vertex = {{"Block.1", "Top"}, {"Block.1", "Front"}, {"Block.1", "Left"}};
  EXPECT_EQ(QEXParseCellName("Block.1/Top|Block.1/Front|Block.1/Left"), vertex);
  for (const char* text :
       {"", "Top", "/Top", "Block.1/", "Block.1/Top#", "Block.1/Top#0", "Block.1/Top#x", "a/b|c/d|", "a/b|"})
    EXPECT_FALSE(QEXParseCellName(text).has_value()) << text;
}

// A size the kernel refuses, or a list with no base solid, fails and keeps the solid as it was.
TEST_F(documents, AnEditThatCannotBuildFailsAndKeepsTheSolid) {
  PartDocument part;
  EXPECT_THROW(ThroughHole(part), QEXError) << "nothing to drill";
  EXPECT_EQ(part.Solid(), nullptr);
  EXPECT_TRUE(part.Document.Part().Update() == S_OK) << "the refused feature is taken back";
  const QEXISpecObject_var block = Block(part);
  ThroughHole(part);
  EXPECT_THROW(part.Author.Shaft(5, 5), QEXError) << "a second base solid";
  EXPECT_THROW(part.Author.Hole({50, 30, 20}, {0, 0, -1}, 0), QEXError) << "a zero diameter";
  EXPECT_THROW(part.Author.SetSize(block, "Height", 0), QEXError);
  EXPECT_DOUBLE_EQ(part.Author.Size(block, "Height"), 20.0) << "the refused size is taken back";
  EXPECT_THROW(part.Author.FaceAt({500, 500, 500}), QEXError) << "no face there";
  EXPECT_THROW(part.Author.Hole({50, 30, 20}, {0, 0, 0}, 10), QEXError) << "a direction of no length";
  EXPECT_THROW(part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10, -5), QEXError) << "a negative depth";
  EXPECT_THROW(part.Author.Hole({500, 500, 20}, {0, 0, -1}, 10), QEXError) << "a hole that misses the solid";
  EXPECT_THROW(part.Author.Slot({50, 30, 20}, {0, 0, 1}, {0, 0, -1}, 20, 6, 5), QEXError)
      << "a slot whose length runs along its depth";
  EXPECT_NEAR(part.Volume(), 118429.204, 1e-3);
  EXPECT_EQ(part.Document.Part().Add(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Document.Part().Remove(part.Document.PartFeature().Get()), E_INVALIDARG);
}

TEST_F(documents, AProductInstanceReportsItsPartPlaced) {
  PartDocument part;
  Block(part);
  QEXProductDocument product;
  const QEXMathTransformation quarterTurn(QEXPI / 2, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, 1}));
  const int instance = product.AddInstance("Block.1", part.Document,
                                           QEXMathTransformation(QEXMathVector{10, 0, 0}) * quarterTurn);
  QEXBody_var solid;
  ASSERT_EQ(product.PlacedSolid(instance, solid), S_OK);
  QEXMathBox box;
  ASSERT_EQ(solid->GetBox(box), S_OK);
  EXPECT_TRUE(Near(box.GetLow(), QEXMathPoint{-50, 0, 0}, 1e-6));
  EXPECT_TRUE(Near(box.GetHigh(), QEXMathPoint{10, 100, 20}, 1e-6));

  // The block's right face (x = 100) turns to face +y, at y = 100.
  QEXBody_var right;
  ASSERT_EQ(product.PlacedFace(instance, part.Author.FaceAt({100, 30, 10}), right), S_OK);
  const QEXMathDirection normal = NormalInside(CellsOf(right.Get(), 2)[1].Get());
  EXPECT_NEAR(normal.Y, 1.0, 1e-9);
  EXPECT_EQ(product.PlacedSolid(2, solid), E_INVALIDARG);
}

TEST_F(documents, ClosingADocumentReleasesEverything) {
  QEXFace_var top;
  QEXISpecObject_var block;
  {
    PartDocument part;
    block = Block(part);
    ThroughHole(part);
    part.Author.Fillet(2, {{50, 0, 20}});
    top = part.Author.Face(block, "Top");
    part.Document.Applicative("QEXTTRSCont");
    const QEXFaceReference reference{part.Document.PartFeature(), QEXPartAuthoring::NameOf(block, "Top")};
    part.Document.Close();
    EXPECT_TRUE(part.Document.IsClosed());
    QEXFace_var resolved;
    EXPECT_EQ(reference.Resolve(resolved), E_FAIL) << "no part to resolve in";
    EXPECT_TRUE(top.IsNull()) << "the solid's faces go with the document";
  }
  EXPECT_TRUE(block.IsNull());
}
}  // namespace
