/*
 * Exercises the selection services on a block with one hole: which selected paths are accepted,
 * how the path of an axis is rewritten, what a list of types holds once filled, and which sets
 * count as being at data level. Selected objects are turned into paths that start at the part and
 * are handed to the service made by name. The service answers with a path or null, so acceptance
 * is read from whether a path comes back, and its content is then compared with the path expected.
 * Paths may be changed by the call, which decides where a copy is needed.
 */
#include <string>
#include <vector>

#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXCharacteristicElement.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "tolerancing/QEXITTRSFactoryServices.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using ttrs_factory = QEXTestFixture;

// The holed block, the library loaded and the selection services made by name.
struct SelectablePart {
  // A path from the part to the object.
  QEXPathElement_var PathTo(QEXBaseUnknown* iObject) const {
    return PathBelow(Document.PartFeature(), iObject);
  }
  QEXIBRepAccess_var Edges(const std::vector<QEXMathPoint>& iPoints) const {
    // All the points end up in one selection: two points give a single object standing for both
    // edges, one point gives a lone edge. The chain cases below rest on this.
    std::vector<QEXCellName> names;
    for (const QEXMathPoint& point : iPoints)
      names.push_back(Author.Part().CellNameOf(Author.EdgeAt(point).Get()));
    return Author.Select(names);
  }

  // Members are initialised in this order, and the order matters: the author works on the
  // document, and the hole starts on the block's upper face, at height 20, so the block must exist
  // first.
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXISpecObject_var Hole = Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEXITTRSFactoryServices_var Services = LibraryComponent<QEXITTRSFactoryServices>("QEXETTRSFactoryServices");
};

TEST_F(ttrs_factory, SelectionsAreAcceptedAsTheyStandOrRefused) {
  SelectablePart part;
  ASSERT_FALSE(part.Services.IsNull());
  const QEXPathElement_var face = part.Author.Path(QEXPartAuthoring::NameOf(part.Block, "Top"));
  const QEXISpecObject_var sketch = part.Author.Sketch();
  const QEXISpecObject_var axisSystem = part.Author.AxisSystem();
  // The points are the middles of two upper edges, 100 / 2 = 50 along one and 60 / 2 = 30 along
  // the other. These edges meet at the corner (0, 0, 20), so together they form a chain.
  const QEXIBRepAccess_var chain = part.Edges({{50, 0, 20}, {0, 30, 20}});
  const QEXIBRepAccess_var edge = part.Edges({{50, 0, 20}});
  constexpr int kChains = QEXITTRSFactoryTTRS::kRefuseChains;
  constexpr int kGeometry = QEXITTRSFactoryTTRS::kAcceptGeometryLeaves;
  // The flags pull in opposite ways: one lets an axis system through, the other turns a chain
  // away. The sketch is refused even with the first, and the single edge is accepted even with the
  // second.
  const struct {
    const char* Name;
    QEXPathElement_var Path;
    int Flags;
    bool Accepted;
  } cases[] = {
      {"a face of the part", face, 0, true},
      {"a sketch", part.PathTo(sketch.Get()), kGeometry, false},
      {"a sketch's segment",
       part.PathTo(part.Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {5, 0}}).Get()),
       0, false},
      {"a sketch's axis",
       part.PathTo(part.Author.SketchElement(sketch, QEXSketchElementKind::Axis, {{0, 0}, {5, 0}}).Get()), 0,
       true},
      {"an axis system", part.PathTo(axisSystem.Get()), 0, false},
      {"an axis system, accepted", part.PathTo(axisSystem.Get()), kGeometry, true},
      {"a chain of two edges", part.PathTo(chain.Get()), 0, true},
      {"a chain of two edges, refused", part.PathTo(chain.Get()), kChains, false},
      {"a single edge", part.PathTo(edge.Get()), kChains, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // The service may rewrite the path it is given, so it gets a clone. The table's own path stays
    // untouched as the reference for the comparison below.
    const QEXPathElement_var given = QEXPathElement_var::Adopt(test.Path->Clone());
    const auto result =
        QEXPathElement_var::Adopt(part.Services->GetTTRSGeometryPath(given.Get(), test.Flags));
    EXPECT_EQ(!result.IsNull(), test.Accepted);
    if (result) {
      EXPECT_TRUE(result->IsEqual(test.Path.Get())) << "the path stands as selected";
    }
  }
  EXPECT_EQ(part.Services->GetTTRSGeometryPath(nullptr, 0), nullptr);
}

TEST_F(ttrs_factory, ACharacteristicAxisIsReplacedByItsSupport) {
  SelectablePart part;
  const QEXIBRepAccess_var wall = part.Author.Select({{QEXPartAuthoring::NameOf(part.Hole, "Side")}});
  const QEXBaseUnknown_var axis = QEXCreateCharacteristicElement(QEXCharacteristicKind::Axis, wall.Get());
  const QEXPathElement_var path = part.PathTo(axis.Get());
  const auto result = QEXPathElement_var::Adopt(part.Services->GetTTRSGeometryPath(path.Get(), 0));
  ASSERT_FALSE(result.IsNull());
  EXPECT_TRUE(result->IsEqual(part.PathTo(wall.Get()).Get()));
  // The caller's path has changed as well and now ends at the wall instead of the axis. A caller
  // that still needs the path as selected must clone it before the call.
  EXPECT_TRUE(path->IsEqual(result.Get())) << "rewritten in place";
}

TEST_F(ttrs_factory, TheSelectableTypesFollowWhatTheListHeld) {
  SelectablePart part;
  QEXListValQEXString types;
  types.Append("QEXKept");
  ASSERT_EQ(part.Services->GetSelectableTypes(types), S_OK);
  // The list is added to, not replaced: the one entry already there plus 24 new ones make 25.
  // Indexes start at 1, so the kept entry is at 1 and the added ones run from 2 to 25.
  ASSERT_EQ(types.Size(), 25);
  EXPECT_EQ(types[1], "QEXKept");
  EXPECT_EQ(types[2], "QEXIMfgMachiningOperation");
  EXPECT_EQ(types[14], "QEXFace");
  EXPECT_EQ(types[25], "QEXITTRSGeometry");
}

TEST_F(ttrs_factory, NewDataIsResolvedByStableNamingAlone) {
  SelectablePart part;
  QEXITTRSSet_var set;
  ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, set.Out()), S_OK);
  // A set newly made in the document is at data level; a null set is answered with false instead
  // of failing.
  EXPECT_TRUE(part.Services->IsAtDataLevel(set.Get()));
  EXPECT_FALSE(part.Services->IsAtDataLevel(nullptr));
}
}  // namespace
