/*
 * Sets graphic properties on a constructed point and sends model events from it, then reads the
 * visualisation journal to see what was announced. Accepted changes and events each add one entry
 * to that journal, while refused ones add none, so exact entry counts are part of the checks. The
 * journal outlives a single test, which is why the geometry struct empties it at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXLibrary.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXIVisProperties.h"
#include "visu/QEXVisuJournal.h"

namespace {
using visu = QEXTestFixture;

// A constructed point of a part, as the geometry factory makes it.
struct ConstructedPoint {
  // Members are initialised before this body runs, so entries made while loading the library or
  // creating the point are cleared too, and a test starts counting from zero.
  ConstructedPoint() { QEXClearVisuJournal(); }
  ~ConstructedPoint() { QEXClearVisuJournal(); }
  // Returns true even after a failure, since its purpose is to run as a member's initialiser; the
  // expectation reports the library's error text.
  static bool Load() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }

  // The library declares the constructed geometries when it is loaded.
  bool Loaded = Load();
  // Must stay below the loading member and above the point: members are initialised in order of
  // declaration, and the point's type is known only once the library is loaded.
  Document Part{"QEXPrtCont"};
  QEXISpecObject_var Point = Part.StartUp("TPSCGPoint", "Point.1");
};
}  // namespace

TEST_F(visu, ConstructedGeometryKeepsItsGraphicPropertiesByKindOfGeometry) {
  ConstructedPoint geometry;
  const QEXIVisProperties_var properties(geometry.Point);
  ASSERT_FALSE(properties.IsNull());
  using Property = QEXVisPropertyType;
  using Geometry = QEXVisGeomType;

  // As the default graphic properties are applied: one value at a time.
  QEXVisPropertiesValues colour;
  colour.SetColor(255, 128, 0, 0);
  QEXVisPropertiesValues opacity;
  opacity.SetOpacity(200, 0);
  QEXVisPropertiesValues symbol;
  symbol.SetSymbolType(3);
  EXPECT_EQ(properties->SetPropertiesAtt(colour, int(Property::Colour), int(Geometry::Surfaces), 0, 0), S_OK);
  EXPECT_EQ(properties->SetPropertiesAtt(opacity, int(Property::Opacity), int(Geometry::Surfaces), 0, 0),
            S_OK);
  EXPECT_EQ(properties->SetPropertiesAtt(symbol, int(Property::PointSymbol), int(Geometry::Points), 0, 0),
            S_OK);

  // Refused: a property the values do not hold, an unknown property or kind of geometry.
  EXPECT_EQ(properties->SetPropertiesAtt(colour, int(Property::Opacity), int(Geometry::Edges), 0, 0),
            E_INVALIDARG);
  // The values do hold a colour here, so it is the number 5 alone that is refused, as a property
  // and then as a kind of geometry.
  EXPECT_EQ(properties->SetPropertiesAtt(colour, 5, int(Geometry::Edges), 0, 0), E_INVALIDARG);
  EXPECT_EQ(properties->SetPropertiesAtt(colour, int(Property::Colour), 5, 0, 0), E_INVALIDARG);

  // One read gathers what separate calls stored: colour and opacity both come back for the
  // surfaces, while the symbol, stored for the points, does not.
  QEXVisPropertiesValues surfaces;
  ASSERT_EQ(properties->GetPropertiesAtt(surfaces, int(Geometry::Surfaces)), S_OK);
  EXPECT_TRUE(surfaces.Holds(Property::Colour));
  // Packs the three components into one number: 255 * 65536 + 128 * 256 + 0 = 0xFF8000.
  EXPECT_EQ(surfaces.Red() * 65536 + surfaces.Green() * 256 + surfaces.Blue(), 0xFF8000u);
  EXPECT_EQ(surfaces.Opacity(), 200u);
  EXPECT_FALSE(surfaces.Holds(Property::PointSymbol));
  QEXVisPropertiesValues edges;
  ASSERT_EQ(properties->GetPropertiesAtt(edges, int(Geometry::Edges)), S_OK);
  EXPECT_FALSE(edges.Holds(Property::Colour)) << "the edges were given nothing";
  QEXVisPropertiesValues points;
  ASSERT_EQ(properties->GetPropertiesAtt(points, int(Geometry::Points)), S_OK);
  EXPECT_EQ(points.SymbolType(), 3u);

  // The change announced by a model event, which the viewer's journal keeps with the point's name.
  const QEXIModelEvents_var events(geometry.Point);
  ASSERT_FALSE(events.IsNull());
  EXPECT_EQ(events->Dispatch(QEXModify(geometry.Point.Get(), QEXBaseUnknown::kIID, 1)), S_OK);
  EXPECT_EQ(events->Dispatch(QEXModify(nullptr, QEXBaseUnknown::kIID, 1)), E_INVALIDARG);
  // The refused null event was sent after the good one, so finding the good one last shows that
  // the refusal left no entry.
  const QEXVisuEvent& last = QEXVisuJournal().back();
  EXPECT_EQ(last.Kind, QEXVisuEventKind::ModelModified);
  EXPECT_EQ(last.SenderName, "Point.1");
  EXPECT_EQ(last.Argument, 1);
  EXPECT_EQ(QEXVisuJournal().size(), 4u) << "three properties set, one event";

  // Removed, it has no properties to give or take.
  QEX_var<LifeCycleObject>(geometry.Point)->remove(0);
  // The interface obtained before the removal can still be called, and both directions report
  // failure.
  EXPECT_EQ(properties->GetPropertiesAtt(points, int(Geometry::Points)), E_FAIL);
  EXPECT_EQ(properties->SetPropertiesAtt(colour, int(Property::Colour), int(Geometry::Surfaces), 0, 0),
            E_FAIL);
}

TEST_F(visu, ModelEventsSendOnlyAttachedChildren) {
  ConstructedPoint geometry;
  const QEXIModelEvents_var events(geometry.Point);
  const QEXISpecObject_var line = geometry.Part.StartUp("TPSCGLine", "Line.1");
  EXPECT_EQ(events->SendChild(line.Get()), E_FAIL) << "not one of its children yet";
  EXPECT_EQ(events->AttachChild(line.Get()), S_OK);
  // Attaching twice is no error, but S_FALSE tells that nothing changed.
  EXPECT_EQ(events->AttachChild(line.Get()), S_FALSE);
  EXPECT_EQ(events->SendChild(line.Get()), S_OK);
  EXPECT_EQ(events->AttachChild(nullptr), E_INVALIDARG);
  std::vector<QEXVisuEventKind> kinds;
  for (const QEXVisuEvent& event : QEXVisuJournal()) {
    // The entries carry the child's name, although the calls go through the point's events.
    EXPECT_EQ(event.SenderName, "Line.1");
    kinds.push_back(event.Kind);
  }
  // Exactly two entries: the early send, the repeated attachment and the null child left none.
  EXPECT_EQ(kinds,
            (std::vector<QEXVisuEventKind>{QEXVisuEventKind::ChildAttached, QEXVisuEventKind::ChildSent}));
}
