#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "QEXGeometryTesting.h"
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXIPrtThreadable.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXGeometryElementType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSSet.h"
#include "visu/QEXIVisProperties.h"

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

// The older type code comes from the annotation framework's geometry services, which also let the
// graphic properties be applied; a geometry of no kind has no type.
TEST_F(geometryInterfaces, TheGeometryServicesGiveTheOlderTypeAndGraphicProperties) {
  ShaftGeometry part;
  const QEXISpecObject_var feature = part.NewGeometry("TPSCGPoint");
  const unsigned on = 1;
  ASSERT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor")
                ->WriteSetting("TPS_GRAPHIC_PROP_CHECK_SETTING", &on, 1),
            S_OK);
  int type = -7;
  QEXAttributes(feature.Get()).Write(Attribute<int>("GeomType"), static_cast<int>(QEXGeomType::Undefined));
  EXPECT_EQ(QEXITPSGeometry_var(feature)->GetType(&type), E_FAIL) << "no kind";
  EXPECT_EQ(type, static_cast<int>(QEXGeometryElementType::Undefined));
  QEXAttributes(feature.Get()).Write(Attribute<int>("GeomType"), 4);
  EXPECT_EQ(QEXITPSGeometry_var(feature)->GetType(&type), S_OK);
  EXPECT_EQ(type, static_cast<int>(QEXGeometryElementType::Point));
  EXPECT_EQ(QEXIKEBGeometry_var(feature)->ApplyGraphicProperties(), S_OK);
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
}
