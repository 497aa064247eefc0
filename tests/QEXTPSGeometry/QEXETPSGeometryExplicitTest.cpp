#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "QEXConstructedTesting.h"
#include "QEXGeometryTesting.h"
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSGeometry/src/behaviours/QEXTPSGraphicProperties.h"
#include "QEXTestFixture.h"
#include "documents/QEXIPrtThreadable.h"
#include "features/LifeCycleObject.h"
#include "settings/QEXHostSettings.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXGeometryElementType.h"
#include "tolerancing/QEXHostComponents.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSThread.h"
#include "visu/QEXIVisProperties.h"
#include "visu/QEXVisuJournal.h"

namespace {
using geometryInterfaces = QEXTestFixture;

std::vector<QEXITTRS*> TTRSOf(const QEXIKEBGeometry_var& iGeometry) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iGeometry->GetTTRS(list.Out()), S_OK);
  return list ? Items<QEXITTRS>(list.Get()) : std::vector<QEXITTRS*>();
}

std::vector<QEXITTRS*> RepresentedOf(const QEXITPSGeometry_var& iGeometry) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iGeometry->GetRepresentedTTRS(list.Out()), S_OK);
  return list ? Items<QEXITTRS>(list.Get()) : std::vector<QEXITTRS*>();
}

std::vector<QEXITTRS*> Pointers(std::initializer_list<QEX_var<QEXITTRS>> iTTRS) {
  std::vector<QEXITTRS*> pointers;
  for (const QEX_var<QEXITTRS>& ttrs : iTTRS) pointers.push_back(ttrs.Get());
  return pointers;
}
}  // namespace

// The TTRS a geometry is built on: none at first; one more joins those it has; several replace them;
// null removes them all; an empty list is refused.
TEST_F(geometryInterfaces, OneTTRSJoinsSeveralReplaceAndNullRemoves) {
  ShaftGeometry part;
  const QEXIKEBGeometry_var geometry(part.NewGeometry("TPSCGLine"));
  ASSERT_TRUE(geometry);
  EXPECT_TRUE(TTRSOf(geometry).empty());

  ASSERT_EQ(geometry->SetTTRS(TTRSListOf({part.Side, part.Top}).Get()), S_OK);
  ASSERT_EQ(geometry->SetTTRS(TTRSListOf({part.Bottom}).Get()), S_OK);
  EXPECT_EQ(TTRSOf(geometry), Pointers({part.Side, part.Top, part.Bottom}));

  ASSERT_EQ(geometry->SetTTRS(TTRSListOf({part.Top, part.Side}).Get()), S_OK);
  EXPECT_EQ(TTRSOf(geometry), Pointers({part.Top, part.Side}));
  EXPECT_EQ(QEXAttributes(geometry.Get()).Size(Attribute<QEXISpecObject_var>("TTRS")), 5)
      << "the former members stay as empty places";

  EXPECT_EQ(geometry->SetTTRS(TTRSListOf({}).Get()), E_FAIL);
  EXPECT_EQ(TTRSOf(geometry), Pointers({part.Top, part.Side}));
  ASSERT_EQ(geometry->SetTTRS(nullptr), S_OK);
  EXPECT_TRUE(TTRSOf(geometry).empty());
  EXPECT_EQ(geometry->GetTTRS(nullptr), E_FAIL);
}

// A geometry stands for the first TTRS it is given; null removes it. Both interfaces read the same.
TEST_F(geometryInterfaces, AGeometryStandsForTheFirstTTRSItIsGiven) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGPlane");
  const QEXIKEBGeometry_var geometry(feature);
  const QEXITPSGeometry_var older(feature);
  ASSERT_TRUE(geometry && older);
  EXPECT_TRUE(RepresentedOf(older).empty());

  ASSERT_EQ(older->SetRepresentedTTRS(TTRSListOf({part.Top, part.Side, part.Bottom}).Get()), S_OK);
  EXPECT_EQ(RepresentedOf(older), Pointers({part.Top}));
  QEX_var<QEXITTRSList> represented;
  ASSERT_EQ(geometry->GetRepresentedTTRS(represented.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(represented.Get()), Pointers({part.Top}));
  EXPECT_EQ(geometry->SetRepresentedTTRS(TTRSListOf({}).Get()), E_FAIL);
  ASSERT_EQ(geometry->SetRepresentedTTRS(nullptr), S_OK);
  EXPECT_TRUE(RepresentedOf(older).empty());
  EXPECT_EQ(older->GetRepresentedTTRS(nullptr), E_FAIL);
}

// The stored status is answered once a build wrote one; the GeomType as stored; an unreadable
// GeomType leaves the reader's preset.
TEST_F(geometryInterfaces, StatusAndGeomTypeAreReadAsStored) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGLine");
  const QEXIKEBGeometry_var geometry(feature);
  const QEXITPSGeometry_var older(feature);
  int status = -1;
  EXPECT_EQ(geometry->GetStatus(&status), E_FAIL) << "no build has stored one";
  ASSERT_EQ(QEXAttributes(feature.Get()).Write(Attribute<int>("Status"), 3), S_OK);
  EXPECT_EQ(older->GetStatus(&status), S_OK);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(geometry->GetStatus(nullptr), E_FAIL);

  ASSERT_EQ(QEXAttributes(feature.Get()).Write(Attribute<int>("GeomType"), 9), S_OK);
  int geomType = 100;
  EXPECT_EQ(geometry->GetGeomType(&geomType), S_OK);
  EXPECT_EQ(geomType, 9);
  EXPECT_EQ(geometry->GetGeomType(nullptr), E_FAIL);
}

// The older type code is the kind of element the GeomType stands for, converted by the annotation
// framework's geometry services; a GeomType of no kind has none (the preset 100 stays), and one that
// cannot be read leaves the caller's variable untouched.
TEST_F(geometryInterfaces, TheOlderTypeIsTheKindOfTheGeomType) {
  ShaftGeometry part;
  using enum QEXGeometryElementType;
  struct Case {
    const char* Kind;
    QEXGeomType Code;
    HRESULT Result;
    QEXGeometryElementType Type;
  };
  const Case cases[] = {
      {"TPSCGPoint", QEXGeomType::ConePoint, S_OK, Point},
      {"TPSCGPoint", QEXGeomType::TorusPoint, S_OK, Point},
      {"TPSCGLine", QEXGeomType::CylindricalAxis, S_OK, Line},
      {"TPSCGLine", QEXGeomType::IntersectingAxis, S_OK, Line},
      {"TPSCGPlane", QEXGeomType::ConePlane, S_OK, Plane},
      {"TPSCGPlane", QEXGeomType::LowerThreadPlane, S_OK, Plane},
      {"TPSCGCircle", QEXGeomType::ConeCircle, S_OK, Circle},
      {"TPSCGCircle", QEXGeomType::IntersectingCircle, S_OK, Circle},
      {"TPSCGCylinder", QEXGeomType::CirclingCylinder, S_OK, Cylinder},
      {"TPSCGCylinder", QEXGeomType::ThreadCylinder, S_OK, Cylinder},
      {"TPSCGExtendedCylinder", QEXGeomType::ExtendedCylinder, S_OK, Cylinder},
      {"TPSCGCurve", QEXGeomType::Curve, S_OK, Curve},
      {"TPSCGThread", QEXGeomType::ElementsThread, S_OK, Thread},
      {"TPSCGPoint", QEXGeomType::Undefined, E_FAIL, Undefined},
  };
  for (const Case& test : cases) {
    const QEXISpecObject_var feature = part.NewGeometry(test.Kind);
    QEXAttributes(feature.Get()).Write(Attribute<int>("GeomType"), static_cast<int>(test.Code));
    int type = -7;
    EXPECT_EQ(QEXITPSGeometry_var(feature)->GetType(&type), test.Result) << static_cast<int>(test.Code);
    EXPECT_EQ(type, static_cast<int>(test.Type)) << static_cast<int>(test.Code);
  }

  // A removed geometry has no GeomType to read.
  const QEXISpecObject_var removed = part.NewGeometry("TPSCGLine");
  QEXAttributes(removed.Get()).Write(Attribute<int>("GeomType"), static_cast<int>(QEXGeomType::ConeAxis));
  const QEXITPSGeometry_var unread(removed);
  const QEXIKEBGeometry_var reader(removed);
  QEX_var<LifeCycleObject>(removed)->remove(0);
  int geomType = 100;
  ASSERT_EQ(reader->GetGeomType(&geomType), E_FAIL) << "the premise: unreadable";
  int type = -7;
  EXPECT_EQ(unread->GetType(&type), E_FAIL);
  EXPECT_EQ(type, -7);
  EXPECT_EQ(unread->GetType(nullptr), E_FAIL);
}

// Without the annotation framework's geometry services a geometry has no older type and applies no
// graphic properties, even switched on.
TEST_F(geometryInterfaces, WithoutTheGeometryServicesNoTypeAndNoGraphicProperties) {
  ShaftGeometry part;
  QEXHostComponents::SetAvailable(QEXKEBComponentNumber::GeometryServices, false);
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGPoint");
  // The geometry interfaces take the services when they are first asked for.
  const QEXITPSGeometry_var older(feature);
  const QEXIKEBGeometry_var geometry(feature);
  QEXHostComponents::SetAvailable(QEXKEBComponentNumber::GeometryServices, true);
  QEXAttributes(feature.Get()).Write(Attribute<int>("GeomType"), static_cast<int>(QEXGeomType::SpherePoint));
  const unsigned on = 1;
  ASSERT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor")
                ->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &on, 1),
            S_OK);
  QEXClearVisuJournal();
  int type = -7;
  EXPECT_EQ(older->GetType(&type), E_FAIL);
  EXPECT_EQ(type, -7);
  EXPECT_EQ(geometry->ApplyGraphicProperties(), E_FAIL);
  EXPECT_TRUE(QEXVisuJournal().empty()) << "nothing written, nothing announced";

  // A geometry made while the services are there has both.
  const QEXISpecObject_var served = part.NewGeometry("TPSCGPoint");
  QEXAttributes(served.Get()).Write(Attribute<int>("GeomType"), static_cast<int>(QEXGeomType::SpherePoint));
  EXPECT_EQ(QEXITPSGeometry_var(served)->GetType(&type), S_OK);
  EXPECT_EQ(type, static_cast<int>(QEXGeometryElementType::Point));
  EXPECT_EQ(QEXIKEBGeometry_var(served)->ApplyGraphicProperties(), S_OK);
  QEXClearVisuJournal();
}

// A plane follows the part's thread it is given; a line has no part thread to follow, and a null
// thread is refused.
TEST_F(geometryInterfaces, APlaneFollowsThePartThreadItIsGiven) {
  ShaftGeometry part;
  const QEXISpecObject_var hole = part.Author.ThreadedHole({0, 0, 50}, {0, 0, -1}, 10, 20, 1.5);
  QEXISpecObject_var thread;
  ASSERT_EQ(QEX_var<QEXIPrtThreadable>(hole)->GetThread(thread), S_OK);
  const QEXIKEBGeometry_var plane(part.NewGeometry("TPSCGPlane"));
  QEXBaseUnknown_var followed;
  EXPECT_EQ(plane->GetPartThread(followed.Out()), E_FAIL) << "none stored, and the plane is no proxy";
  ASSERT_EQ(plane->SetPartThread(thread.Get()), S_OK);
  ASSERT_EQ(plane->GetPartThread(followed.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(followed.Get(), thread.Get()));
  EXPECT_EQ(plane->SetPartThread(nullptr), E_FAIL);
  EXPECT_EQ(plane->GetPartThread(nullptr), E_FAIL);

  const QEXIKEBGeometry_var line(part.NewGeometry("TPSCGLine"));
  EXPECT_EQ(line->SetPartThread(thread.Get()), E_FAIL);
}

// A thread that stands for an assembly-level twin and holds no part thread of its own follows the
// one its twin knows, and so do its parts; without a twin, or a twin knowing none, there is none.
TEST_F(geometryInterfaces, AThreadOfATwinFollowsTheTwinsPartThread) {
  ShaftGeometry part;
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  const QEXISpecObject_var hole = part.Author.ThreadedHole({0, 0, 50}, {0, 0, -1}, 10, 20, 1.5);
  QEXISpecObject_var partThread;
  ASSERT_EQ(QEX_var<QEXIPrtThreadable>(hole)->GetThread(partThread), S_OK);
  QEX_var<QEXITPSPlane> upper;
  ASSERT_EQ(part.Factory->CreatePlane(part.Top.Get(), upper.Out(), 18, nullptr), S_OK);
  QEX_var<QEXITPSThread> made;
  ASSERT_EQ(part.Factory->CreateThread(part.Side.Get(), nullptr, made.Out(), 26,
                                       QEXBaseUnknown_var(upper.Get()).Get(), nullptr, nullptr),
            S_OK);
  const QEXISpecObject_var thread(made.Get());
  const QEXISpecObject_var twin = part.NewGeometry("TPSCGThread");
  ASSERT_EQ(twin->SetName("twin thread"), S_OK);
  QEXBaseUnknown_var followed;
  EXPECT_EQ(QEXIKEBGeometry_var(thread)->GetPartThread(followed.Out()), E_FAIL) << "no twin";

  ASSERT_EQ(thread->SetName("proxy thread"), S_OK);
  ASSERT_EQ(QEXIKEBMCXProxy_var(thread)->SetRelatedObject(twin.Get(), nullptr, nullptr), S_OK);
  EXPECT_EQ(QEXIKEBGeometry_var(thread)->GetPartThread(followed.Out()), E_FAIL) << "the twin knows none";
  EXPECT_TRUE(followed.IsNull());
  ASSERT_EQ(QEXIKEBGeometry_var(twin)->SetPartThread(partThread.Get()), S_OK);
  ASSERT_EQ(QEXIKEBGeometry_var(thread)->GetPartThread(followed.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(followed.Get(), partThread.Get()));
  QEXBaseUnknown_var throughPart;
  ASSERT_EQ(QEXIKEBGeometry_var(upper.Get())->GetPartThread(throughPart.Out()), S_OK) << "held by the thread";
  EXPECT_TRUE(QEXComCmp(throughPart.Get(), partThread.Get()));
  QEXIKEBMCXProxy_var(thread)->SetRelatedObject(nullptr, nullptr, nullptr);
}

namespace {
// The graphic properties a geometry's display holds for one kind of its geometry.
struct Shown {
  unsigned Red = 0;
  unsigned Green = 0;
  unsigned Blue = 0;
  unsigned Opacity = 0;
  unsigned LineType = 0;
  unsigned Width = 0;
  unsigned Symbol = 0;

  friend bool operator==(const Shown&, const Shown&) = default;
};
std::ostream& operator<<(std::ostream& ioStream, const Shown& iShown) {
  return ioStream << "(" << iShown.Red << ", " << iShown.Green << ", " << iShown.Blue << ") opacity "
                  << iShown.Opacity << " line " << iShown.LineType << " width " << iShown.Width << " symbol "
                  << iShown.Symbol;
}

Shown ShownAs(QEXIVisProperties& iDisplay, QEXVisGeomType iKind) {
  QEXVisPropertiesValues values;
  EXPECT_EQ(iDisplay.GetPropertiesAtt(values, static_cast<int>(iKind)), S_OK);
  const auto held = [&](QEXVisPropertyType iProperty, unsigned iValue) {
    return values.Holds(iProperty) ? iValue : 0u;
  };
  return {held(QEXVisPropertyType::Colour, values.Red()),
          held(QEXVisPropertyType::Colour, values.Green()),
          held(QEXVisPropertyType::Colour, values.Blue()),
          held(QEXVisPropertyType::Opacity, values.Opacity()),
          held(QEXVisPropertyType::LineType, values.LineType()),
          held(QEXVisPropertyType::Thickness, values.Width()),
          held(QEXVisPropertyType::PointSymbol, values.SymbolType())};
}
}  // namespace

// Switched on alone, the graphic properties show a constructed geometry in the default colours: pale
// yellow surfaces at opacity 127 (255 - 128.0), white edges, curves and points of line type, thickness
// and symbol 1. A transparency of 255.0 gives opacity 0; switched off, nothing is written.
TEST_F(geometryInterfaces, GraphicPropertiesComeFromTheUsersSettings) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGLine");
  const QEXIKEBGeometry_var geometry(feature);
  const QEXIVisProperties_var display(feature);
  ASSERT_TRUE(geometry && display);
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  EXPECT_EQ(geometry->ApplyGraphicProperties(), E_FAIL) << "off unless switched on";
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Surfaces), Shown{}) << "nothing written";

  const unsigned on = 1;
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &on, 1), S_OK);
  EXPECT_EQ(geometry->ApplyGraphicProperties(), S_OK);
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Surfaces), (Shown{255, 255, 192, 127, 0, 0, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Edges), (Shown{255, 255, 255, 0, 1, 1, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Curves), (Shown{255, 255, 255, 0, 1, 1, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Points), (Shown{255, 255, 255, 0, 0, 0, 1}));

  const float opaque = 255.0F;
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_TRANS_SETTING", &opaque, 1), S_OK);
  EXPECT_EQ(geometry->ApplyGraphicProperties(), S_OK);
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Surfaces).Opacity, 0u);

  // Only 1 switches them on, and without the editor's settings there is nothing to apply.
  const unsigned other = 2;
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &other, 1), S_OK);
  EXPECT_EQ(geometry->ApplyGraphicProperties(), E_FAIL);
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &on, 1), S_OK);
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditor", false));
  EXPECT_EQ(geometry->ApplyGraphicProperties(), E_FAIL);
}

// Each property comes from its own setting, the edges' from theirs and not the curves'; the writes
// are made in their order (surfaces, the edges reset and then set, curves, points), and one model
// event of the geometry tells the viewer, children included.
TEST_F(geometryInterfaces, EachGraphicPropertyComesFromItsOwnSetting) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGPlane");
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  const auto store = [&](const char* iKey, std::initializer_list<unsigned> iValues) {
    ASSERT_EQ(settings->WriteSetting(iKey, std::data(iValues), static_cast<int>(iValues.size())), S_OK)
        << iKey;
  };
  store("TPS_GRAPHIC_PROP_CHECK_SETTING", {1});
  store("TPS_GRAPHIC_PROP_SURFACECOLOR_SETTING", {10, 20, 30});
  store("TPS_GRAPHIC_PROP_TYPE_SETTING", {2});
  store("TPS_GRAPHIC_PROP_THICKNESS_SETTING", {3});
  store("TPS_GRAPHIC_PROP_CURVECOLOR_SETTING", {40, 50, 60});
  store("TPS_GRAPHIC_PROP_TYPEP_SETTING", {4});
  store("TPS_GRAPHIC_PROP_POINTCOLOR_SETTING", {70, 80, 90});
  store("QEXKEBEdgesLineTypeSetting", {5});
  store("QEXKEBEdgesThicknessSetting", {6});
  store("QEXKEBEdgesColorSetting", {100, 110, 120});
  const float transparency = 27.2F;
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_TRANS_SETTING", &transparency, 1), S_OK);
  QEXClearVisuJournal();

  ASSERT_EQ(QEXIKEBGeometry_var(feature)->ApplyGraphicProperties(), S_OK);
  const QEXIVisProperties_var display(feature);
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Surfaces), (Shown{10, 20, 30, 227, 0, 0, 0}))
      << "255 - 27.2, truncated";
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Edges), (Shown{100, 110, 120, 0, 5, 6, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Curves), (Shown{40, 50, 60, 0, 2, 3, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Points), (Shown{70, 80, 90, 0, 0, 0, 4}));

  using enum QEXVisPropertyType;
  const std::vector<QEXVisPropertyType> order{Colour, Opacity,  LineType,  Thickness, LineType,    Thickness,
                                              Colour, LineType, Thickness, Colour,    PointSymbol, Colour};
  std::vector<QEXVisPropertyType> written;
  std::vector<QEXVisuEvent> events;
  for (const QEXVisuEvent& event : QEXVisuJournal()) {
    if (event.Kind == QEXVisuEventKind::GraphicProperty)
      written.push_back(static_cast<QEXVisPropertyType>(event.Argument));
    else
      events.push_back(event);
  }
  EXPECT_EQ(written, order);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, QEXVisuEventKind::ModelModified);
  EXPECT_EQ(events[0].Sender, QEXVisuIdentity(feature.Get()));
  EXPECT_EQ(events[0].Argument, 1);
  EXPECT_EQ(QEXVisuJournal().back().Kind, QEXVisuEventKind::ModelModified) << "announced after the writes";
  QEXClearVisuJournal();
}

// The older elements' table leaves their edges reset (line type and thickness 0, no colour) and
// gives surfaces, curves and points what a constructed geometry gets.
TEST_F(geometryInterfaces, OlderElementsKeepTheirEdgesReset) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGCircle");
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  const unsigned on = 1;
  ASSERT_EQ(settings->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &on, 1), S_OK);
  const unsigned edgeType = 5;
  ASSERT_EQ(settings->WriteSetting("QEXKEBEdgesLineTypeSetting", &edgeType, 1), S_OK);
  QEXClearVisuJournal();
  ASSERT_EQ(graphics::Apply(feature.Get(), settings, graphics::kOldElement), S_OK);
  const QEXIVisProperties_var display(feature);
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Surfaces), (Shown{255, 255, 192, 127, 0, 0, 0}));
  QEXVisPropertiesValues edges;
  ASSERT_EQ(display->GetPropertiesAtt(edges, static_cast<int>(QEXVisGeomType::Edges)), S_OK);
  EXPECT_TRUE(edges.Holds(QEXVisPropertyType::LineType) && edges.Holds(QEXVisPropertyType::Thickness));
  EXPECT_EQ(edges.LineType(), 0u);
  EXPECT_EQ(edges.Width(), 0u);
  EXPECT_FALSE(edges.Holds(QEXVisPropertyType::Colour));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Curves), (Shown{255, 255, 255, 0, 1, 1, 0}));
  EXPECT_EQ(ShownAs(*display, QEXVisGeomType::Points), (Shown{255, 255, 255, 0, 0, 0, 1}));
  const auto writes =
      std::ranges::count(QEXVisuJournal(), QEXVisuEventKind::GraphicProperty, &QEXVisuEvent::Kind);
  EXPECT_EQ(writes, 9);
  QEXClearVisuJournal();
}
