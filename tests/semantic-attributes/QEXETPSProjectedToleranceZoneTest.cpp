#include <optional>
#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXScopedEnvironment.h"
#include "QEXSemanticPartTesting.h"
#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParm.h"
#include "tolerancing/QEXHostComponents.h"
#include "tolerancing/QEXIKEBDatumSimple.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBProjectedExtension.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/semantic/QEXITPSProjectedExtension.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "ttrs/QEXITTRS.h"

namespace {
using projectedZones = QEXTestFixture;

constexpr int kPosition = 9;

// A position on the hole, and the extended cylinders that draw its projected zone.
struct ProjectedPosition : SemanticPart {
  explicit ProjectedPosition(int iLevel = 5, const QEXMathAxis& iPlacement = {},
                             const char* iStandard = "ISO")
      : SemanticPart(iStandard, iLevel, iPlacement) {}

  QEX_var<QEXITPS> Position(const QEXISpecObject_var& iHole) {
    return Annotations.ToleranceWithDRF(kPosition, Face(iHole, "Side"), 0.1, {70, 20}, {13, 20});
  }
  // The extended cylinder of a hole's TTRS from the top face, of that length and offset (millimetres),
  // with the TTRS of its own that relates it to the hole's, as the projected-zone command makes it.
  QEXIKEBExtendedCylinder_var Cylinder(const QEX_var<QEXITTRS>& iHole, double iLength, double iOffset) {
    const QEXITPSGeometryFactory_var factory(Annotations.Set().Get());
    QEXIKEBExtendedCylinder_var cylinder;
    EXPECT_EQ(factory->CreateExtendedCylinder(iHole.Get(), QEXBaseUnknown_var(TTRS(Block, "Top").Get()).Get(),
                                              cylinder.Out()),
              S_OK);
    EXPECT_EQ(cylinder->SetLength(iLength), S_OK);
    EXPECT_EQ(cylinder->SetOffset(iOffset), S_OK);
    const QEXISpecObject_var feature(cylinder);
    feature->SetUpToDateState(false);
    EXPECT_EQ(feature->Update(), S_OK);
    QEXKEBComponent40_var services;
    EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out()), S_OK);
    QEX_var<QEXITTRS> own;
    const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(iHole)->GetOwningContainer());
    EXPECT_EQ(services->CreateTTRSOfGeometry(QEXIKEBGeometry_var(cylinder).Get(), container.Get(), own.Out()),
              S_OK);
    return cylinder;
  }
  static HRESULT Draw(const QEX_var<QEXITPS>& iTolerance,
                      std::initializer_list<QEXIKEBExtendedCylinder_var> iCylinders) {
    QEXListValQEXBaseUnknown_var geometries;
    for (const QEXIKEBExtendedCylinder_var& cylinder : iCylinders)
      geometries.Append(QEXBaseUnknown_var(cylinder.Get()));
    return QEXITPSProjectedExtension_var(iTolerance)->SetExtendedFeatureCG(geometries);
  }
};

struct ZoneAxis {
  HRESULT Result = E_UNEXPECTED;
  double Point[3] = {-1, -1, -1};
  double Direction[3] = {-1, -1, -1};
};
ZoneAxis AxisOf(const QEXITPSProjectedToleranceZone_var& iZone) {
  ZoneAxis axis;
  axis.Result = iZone->GetZoneAxis(axis.Point, axis.Direction);
  return axis;
}
}  // namespace

// Under ISO 1101 of 2012 the zone is the extended cylinder: it starts where the hole's axis leaves the
// part, goes out along the top face's normal, and its lengths are the cylinder's.
TEST_F(projectedZones, TheZoneOfAHoleIsItsExtendedCylinder) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  const QEXITPSProjectedExtension_var extension(position);
  ASSERT_TRUE(extension) << "a hole may be extended";
  EXPECT_FALSE(QEXITPSProjectedToleranceZone_var(position)) << "no projected zone before it is on";
  ASSERT_EQ(extension->SetExtendedFeature(true), S_OK);
  bool on = false;
  EXPECT_EQ(extension->GetExtendedFeature(&on), S_OK);
  EXPECT_TRUE(on);
  ASSERT_EQ(ProjectedPosition::Draw(position, {part.Cylinder(FirstTTRSOf(position), 25, 2)}), S_OK);

  const QEXITPSProjectedToleranceZone_var zone(position);
  ASSERT_TRUE(zone);
  const ZoneAxis axis = AxisOf(zone);
  ASSERT_EQ(axis.Result, S_OK);
  ExpectCoordinates(axis.Point, {10, 20, 30});
  ExpectCoordinates(axis.Direction, {0, 0, 1});
  double length = 0;
  EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 25.0);
  EXPECT_EQ(zone->GetSecondLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 2.0);
  EXPECT_EQ(zone->GetFirstLength(nullptr), E_FAIL);

  bool missing = true;
  bool uniform = false;
  double offset = 0;
  EXPECT_EQ(QEXIKEBProjectedExtension_var(position)->GetExtendedFeatureData(&missing, &uniform, &offset,
                                                                            &length, nullptr),
            S_OK);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(uniform);
  EXPECT_DOUBLE_EQ(offset, 2.0);
  EXPECT_DOUBLE_EQ(length, 25.0);
  bool noOffset = true;
  bool sameOffset = false;
  bool sameLength = false;
  EXPECT_EQ(QEXIKEBProjectedExtension_var(position)->GetExtendedFeatureConsistency(&noOffset, &sameOffset,
                                                                                   &sameLength),
            S_OK);
  EXPECT_FALSE(noOffset);

  QEXListValQEXBaseUnknown_var geometries;
  EXPECT_EQ(extension->GetExtendedFeatureCG(geometries), S_OK);
  EXPECT_EQ(geometries.Size(), 1);
  // Switched off, the tolerance has no projected zone.
  ASSERT_EQ(extension->SetExtendedFeature(false), S_OK);
  EXPECT_FALSE(QEXITPSProjectedToleranceZone_var(position));
  EXPECT_EQ(QEXIKEBProjectedExtension_var(position)->GetExtendedFeatureData(&missing, &uniform, &offset,
                                                                            &length, nullptr),
            E_FAIL);
}

// On a part standing askew in the model the zone still starts where the hole's axis leaves the top
// face and goes out along that face's normal.
TEST_F(projectedZones, TheZoneOfAnObliqueHoleFollowsIt) {
  ProjectedPosition part(5, kObliquePlacement);
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(ProjectedPosition::Draw(position, {part.Cylinder(FirstTTRSOf(position), 25, 2)}), S_OK);
  const QEXITPSProjectedToleranceZone_var zone(position);
  ASSERT_TRUE(zone);
  const ZoneAxis axis = AxisOf(zone);
  ASSERT_EQ(axis.Result, S_OK);
  ExpectCoordinates(axis.Point, part.At({10, 20, 30}));
  const QEXMathVector out = part.Along({0, 0, 1});
  ExpectCoordinates(axis.Direction, {out.X, out.Y, out.Z});
  double length = 0;
  EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 25.0) << "lengths do not turn with the part";
  EXPECT_EQ(zone->GetSecondLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 2.0);
}

// A pattern of holes: every hole needs its cylinder, and the lengths count only when they agree.
TEST_F(projectedZones, APatternOfHolesAgreesOrHasNoLength) {
  ProjectedPosition part;
  const QEXISpecObject_var other = part.Part.Hole({40, 20, 30}, {0, 0, -1}, 6);
  const QEX_var<QEXITPS> position =
      part.Annotations.ToleranceWithDRF(kPosition, part.Face(part.Hole, "Side"), 0.1, {70, 20}, {13, 20});
  const QEX_var<QEXITTRS> pattern =
      part.Annotations.TTRS({part.Face(part.Hole, "Side"), part.Face(other, "Side")});
  ASSERT_EQ(position->SetTTRS(ListOfOne(pattern).Get()), S_OK);
  ASSERT_TRUE(QEXITPSProjectedExtension_var(position)) << "a pattern of holes may be extended";
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  QEXListValQEXBaseUnknown_var holes;
  ASSERT_EQ(pattern->GetComponents(holes), S_OK);
  ASSERT_EQ(holes.Size(), 2);
  const QEXIKEBExtendedCylinder_var first = part.Cylinder(QEX_var<QEXITTRS>(holes[1].Get()), 10, 0);
  ProjectedPosition::Draw(position, {first});

  const QEXIKEBProjectedExtension_var extension(position);
  bool missing = false;
  bool uniform = false;
  double offset = -1;
  double length = -1;
  EXPECT_EQ(extension->GetExtendedFeatureData(&missing, &uniform, &offset, &length, nullptr), S_OK);
  EXPECT_TRUE(missing) << "one hole without its cylinder";
  const QEXITPSProjectedToleranceZone_var zone(position);
  EXPECT_EQ(zone->GetFirstLength(&length), E_FAIL);
  bool noOffset = false;
  bool sameOffset = true;
  bool sameLength = true;
  EXPECT_EQ(extension->GetExtendedFeatureConsistency(&noOffset, &sameOffset, &sameLength), S_OK);
  EXPECT_TRUE(noOffset) << "a hole without its cylinder agrees with nothing";
  EXPECT_FALSE(sameOffset);
  EXPECT_FALSE(sameLength);

  const QEXIKEBExtendedCylinder_var second = part.Cylinder(QEX_var<QEXITTRS>(holes[2].Get()), 10, 0);
  ProjectedPosition::Draw(position, {first, second});
  EXPECT_EQ(extension->GetExtendedFeatureData(&missing, &uniform, &offset, &length, nullptr), S_OK);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(uniform);
  EXPECT_DOUBLE_EQ(offset, 0.0);
  EXPECT_DOUBLE_EQ(length, 10.0);
  EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 10.0);

  ASSERT_EQ(second->SetLength(12.0), S_OK);
  EXPECT_EQ(extension->GetExtendedFeatureData(&missing, &uniform, &offset, &length, nullptr), S_OK);
  EXPECT_FALSE(uniform);
  EXPECT_EQ(zone->GetFirstLength(&length), E_FAIL) << "cylinders of different lengths";
  EXPECT_EQ(extension->GetExtendedFeatureConsistency(&noOffset, &sameOffset, &sameLength), S_OK);
  EXPECT_TRUE(noOffset);
  EXPECT_TRUE(sameOffset);
  EXPECT_FALSE(sameLength);

  // The first hole's zone starts on the face, the second's 3 above it: the offsets differ, so they
  // are no longer all nought either.
  ASSERT_EQ(second->SetLength(10.0), S_OK);
  ASSERT_EQ(second->SetOffset(3.0), S_OK);
  EXPECT_EQ(extension->GetExtendedFeatureConsistency(&noOffset, &sameOffset, &sameLength), S_OK);
  EXPECT_FALSE(noOffset);
  EXPECT_FALSE(sameOffset);
  EXPECT_TRUE(sameLength);
  EXPECT_EQ(zone->GetSecondLength(&length), E_FAIL) << "cylinders of different offsets";
}

// A datum and a position on one hole share its TTRS, and each extends it by its own cylinder: the
// position's zone has the position's lengths, the datum keeps its own.
TEST_F(projectedZones, EachAnnotationOnAHoleHasItsOwnExtension) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> datum =
      part.Annotations.Datum(part.Face(part.Hole, "Side"), L"A", {70, 0}, {13, 20});
  ASSERT_EQ(QEXITPSProjectedExtension_var(datum)->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(ProjectedPosition::Draw(datum, {part.Cylinder(FirstTTRSOf(datum), 10, 0)}), S_OK);
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(position->SetTTRS(ListOfOne(FirstTTRSOf(datum)).Get()), S_OK);
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(ProjectedPosition::Draw(position, {part.Cylinder(FirstTTRSOf(position), 25, 2)}), S_OK);

  const QEXITPSProjectedToleranceZone_var zone(position);
  ASSERT_TRUE(zone);
  double length = 0;
  EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 25.0);
  EXPECT_EQ(zone->GetSecondLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 2.0);
  bool missing = true;
  bool uniform = false;
  double offset = -1;
  EXPECT_EQ(QEXIKEBProjectedExtension_var(datum)->GetExtendedFeatureData(&missing, &uniform, &offset, &length,
                                                                         nullptr),
            S_OK);
  EXPECT_FALSE(missing);
  EXPECT_DOUBLE_EQ(offset, 0.0);
  EXPECT_DOUBLE_EQ(length, 10.0);
}

// A new position, at the newest standard level as at an older one, has its extension's flag unwritten
// and the older flag written false by its factory: the extension reads off, and there is no zone.
// Without the older flag either, whether the extension is on cannot be read.
TEST_F(projectedZones, ANewPositionReadsItsOlderFlagUntilNeitherIsWritten) {
  for (const int level : {5, 2}) {
    SCOPED_TRACE(level);
    ProjectedPosition part(level);
    const QEX_var<QEXITPS> position = part.Position(part.Hole);
    const QEXIKEBProjectedExtension_var model(position);
    const QEXITPSProjectedExtension_var extension(position);
    ASSERT_TRUE(model);
    ASSERT_TRUE(extension);
    bool on = true;
    EXPECT_EQ(model->GetExtendedFeature(&on), S_OK);
    EXPECT_FALSE(on);
    on = true;
    EXPECT_EQ(extension->GetExtendedFeature(&on), S_OK);
    EXPECT_FALSE(on);
    EXPECT_FALSE(QEXITPSProjectedToleranceZone_var(position));

    ASSERT_EQ(QEXAttributes(QEXISpecObject_var(position).Get()).Unset(Attribute<bool>("ProjTolZone")), S_OK);
    on = true;
    EXPECT_EQ(model->GetExtendedFeature(&on), E_FAIL);
    EXPECT_EQ(extension->GetExtendedFeature(&on), E_FAIL);
    EXPECT_TRUE(on) << "untouched";
    EXPECT_FALSE(QEXITPSProjectedToleranceZone_var(position));
  }
}

// Before ISO 1101 of 2012 the tolerance holds the zone's lengths and the plane it starts on; a zone
// with no such plane has no start.
TEST_F(projectedZones, AnOlderZoneHasItsOwnLengthsAndPlane) {
  ProjectedPosition part(2);
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  QEXAttributes attributes(QEXISpecObject_var(position).Get());
  ASSERT_EQ(attributes.Write(Attribute<bool>("ProjTolZone"), true), S_OK);
  const QEXITPSProjectedExtension_var extension(position);
  ASSERT_TRUE(extension);
  ASSERT_EQ(extension->SetExtendedFeature(true), E_FAIL) << "an older zone has no extension to switch";
  bool on = false;
  EXPECT_EQ(extension->GetExtendedFeature(&on), S_OK);
  EXPECT_TRUE(on) << "read from the older flag";

  const QEXITPSProjectedToleranceZone_var zone(position);
  ASSERT_TRUE(zone);
  double length = 0;
  EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 20.0) << "the factory's first length, 0.02 m";
  EXPECT_EQ(zone->GetSecondLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 0.0);

  ZoneAxis axis = AxisOf(zone);
  EXPECT_EQ(axis.Result, E_FAIL) << "no plane to start on";
  EXPECT_DOUBLE_EQ(axis.Point[0], -1.0);
  EXPECT_DOUBLE_EQ(axis.Direction[0], -1.0);
  ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("ProjTolZoneReference"),
                             QEXISpecObject_var(part.TTRS(part.Block, "Top").Get())),
            S_OK);
  axis = AxisOf(zone);
  ASSERT_EQ(axis.Result, S_OK);
  ExpectCoordinates(axis.Point, {10, 20, 30});
  ExpectCoordinates(axis.Direction, {0, 0, 1});
  ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("ProjTolZoneReference"),
                             QEXISpecObject_var(part.TTRS(part.Block, "Front").Get())),
            S_OK);
  axis = AxisOf(zone);
  EXPECT_EQ(axis.Result, E_FAIL) << "a plane along the axis does not cut it";
  ExpectCoordinates(axis.Direction, {0, -1, 0});

  QEXITPSList* dimensions = nullptr;
  EXPECT_EQ(zone->GetLengthDimensions(&dimensions), S_OK);
  ASSERT_NE(dimensions, nullptr);
  EXPECT_EQ(dimensions->GetCount(), 0);
  dimensions->Release();

  // The basic dimensions of the two lengths follow what the list held, the first length's first,
  // whatever order they were given in.
  const QEX_var<QEXITPS> first = part.Annotations.BasicDimension(part.Face(part.Block, "Top"),
                                                                 part.Face(part.Block, "Bottom"), {70, 10});
  const QEX_var<QEXITPS> second = part.Annotations.BasicDimension(part.Face(part.Block, "Left"),
                                                                  part.Face(part.Block, "Right"), {70, 30});
  ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("Dimension2"), QEXISpecObject_var(second.Get())),
            S_OK);
  ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("Dimension1"), QEXISpecObject_var(first.Get())),
            S_OK);
  auto listed = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  listed->InsertItem(0, QEXITPSComponent_var(position.Get()).Get());
  QEXITPSList* read = listed.Get();
  ASSERT_EQ(zone->GetLengthDimensions(&read), S_OK);
  ASSERT_EQ(listed->GetCount(), 3);
  for (const auto& [index, expected] : {std::pair{1, first.Get()}, {2, second.Get()}}) {
    QEXITPSComponent_var item;
    listed->GetItem(index, item.Out());
    EXPECT_TRUE(QEXComCmp(item.Get(), expected)) << index;
  }
}

// Where the extension applies: cylinders, not planes; datums only outside the ASME family; and what
// only datums have.
TEST_F(projectedZones, TheExtensionIsOfferedForCylindersAndDatumsOutsideASME) {
  ProjectedPosition part;
  EXPECT_FALSE(QEXITPSProjectedExtension_var(
      part.Annotations.ToleranceWithDRF(kPosition, part.Face(part.Block, "Top"), 0.1, {70, 20}, {30, 30})))
      << "a plane is not extended";
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  const QEXITPSProjectedExtension_var extension(position);
  bool shown = true;
  EXPECT_EQ(extension->SetExtendedFeatureShowInDRF(true), S_FALSE);
  EXPECT_EQ(extension->GetExtendedFeatureShowInDRF(&shown), S_FALSE);
  EXPECT_TRUE(shown) << "untouched on a tolerance";
  EXPECT_EQ(ProjectedPosition::Draw(position, {}), E_FAIL)
      << "no list of cylinders before the extension's data";

  const QEX_var<QEXITPS> datum =
      part.Annotations.Datum(part.Face(part.Hole, "Side"), L"A", {70, 0}, {13, 20});
  const QEXITPSProjectedExtension_var extended(datum);
  ASSERT_TRUE(extended);
  ASSERT_EQ(extended->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(extended->SetExtendedFeatureShowInDRF(true), S_OK);
  EXPECT_EQ(extended->GetExtendedFeatureShowInDRF(&shown), S_OK);
  EXPECT_TRUE(shown);
  bool on = false;
  EXPECT_EQ(QEXIKEBDatumSimple_var(datum)->GetExtendedFeature(&on), S_OK) << "the datum's own operation";
  EXPECT_TRUE(on);
  SemanticPart asme("ASME");
  const QEX_var<QEXITPS> asmeDatum =
      asme.Annotations.Datum(asme.Face(asme.Hole, "Side"), L"A", {70, 0}, {13, 20});
  EXPECT_FALSE(QEXITPSProjectedExtension_var(asmeDatum));
  EXPECT_TRUE(QEXIKEBProjectedExtension_var(asmeDatum)) << "the model's own interface is always there";
}

// The frame writes a projected zone and the free state after the value (a position with no frame to
// relate to has no zone form, so no diameter), and drops them once off.
TEST_F(projectedZones, TheFrameShowsTheProjectedZoneAndTheFreeState) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(QEXITPSFreeState_var(position)->SetFreeState(0), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|0.1ⓅⒻ]"});
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(false), S_OK);
  ASSERT_EQ(QEXITPSFreeState_var(position)->SetFreeState(1), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|0.1]"});
}

// A tolerance made before the extension flag existed keeps its projected zone once the extension's bloc
// is added: the flag is declared empty, so the older flag still tells. Once written, the flag tells.
TEST_F(projectedZones, AnOlderZoneSurvivesTheExtensionBloc) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(QEXAttributes(QEXISpecObject_var(position).Get()).Write(Attribute<bool>("ProjTolZone"), true),
            S_OK);
  ASSERT_EQ(
      QEXITPSFactoryServices_var(part.Annotations.Set().Get())->AddProjectedToleranceBloc(position.Get()),
      S_OK);
  const QEXITPSProjectedExtension_var extension(position);
  bool on = false;
  EXPECT_EQ(extension->GetExtendedFeature(&on), S_OK);
  EXPECT_TRUE(on) << "read from the older flag";
  EXPECT_TRUE(QEXITPSProjectedToleranceZone_var(position)) << "the zone is offered";
  ASSERT_EQ(extension->SetExtendedFeature(false), S_OK);
  EXPECT_EQ(extension->GetExtendedFeature(&on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_FALSE(QEXITPSProjectedToleranceZone_var(position));

  // A new datum has both flags declared and empty: nothing to read until they are written.
  const QEX_var<QEXITPS> datum =
      part.Annotations.Datum(part.Face(part.Hole, "Side"), L"A", {70, 0}, {13, 20});
  const QEXIKEBProjectedExtension_var datumExtension(datum);
  ASSERT_TRUE(datumExtension);
  on = true;
  bool shown = true;
  EXPECT_EQ(datumExtension->GetExtendedFeature(&on), E_FAIL);
  EXPECT_EQ(datumExtension->GetExtendedFeatureShowInDRF(&shown), E_FAIL);
  EXPECT_EQ(QEXIKEBDatumSimple_var(datum)->GetExtendedFeature(&on), E_FAIL);
  EXPECT_TRUE(on);
  EXPECT_TRUE(shown);
  ASSERT_EQ(datumExtension->SetExtendedFeatureShowInDRF(false), S_OK) << "the setter needs the flag declared";
  EXPECT_EQ(datumExtension->GetExtendedFeatureShowInDRF(&shown), S_OK);
  EXPECT_FALSE(shown);
}

// Without the TTRS services no cylinder can be found: the feature counts as having none.
TEST_F(projectedZones, WithoutTheTTRSServicesNoCylinderIsFound) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(ProjectedPosition::Draw(position, {part.Cylinder(FirstTTRSOf(position), 25, 2)}), S_OK);
  const QEXIKEBProjectedExtension_var extension(position);
  QEXHostComponents::SetAvailable(QEXKEBComponentNumber::TTRSReferences, false);
  bool missing = false;
  bool uniform = false;
  double offset = -1;
  double length = -1;
  const HRESULT data = extension->GetExtendedFeatureData(&missing, &uniform, &offset, &length, nullptr);
  bool noOffset = false;
  bool sameOffset = false;
  bool sameLength = false;
  const HRESULT consistency = extension->GetExtendedFeatureConsistency(&noOffset, &sameOffset, &sameLength);
  QEXHostComponents::SetAvailable(QEXKEBComponentNumber::TTRSReferences, true);
  EXPECT_EQ(data, S_OK);
  EXPECT_TRUE(missing);
  EXPECT_TRUE(uniform);
  EXPECT_DOUBLE_EQ(offset, 0.0);
  EXPECT_DOUBLE_EQ(length, 0.0);
  EXPECT_EQ(consistency, S_OK);
  EXPECT_TRUE(noOffset) << "the cylinder's offset of 2 is not seen";
  EXPECT_TRUE(sameOffset);
  EXPECT_TRUE(sameLength);
}

// From the third standard level the zone is the extended cylinder, unless the standard is ISO's or the
// older ISO model is asked for; from the fourth, always. The factory adds the data of the model that
// applies, and the zone reads its lengths from it: the cylinder's 25, or the older first length of 20.
TEST_F(projectedZones, TheStandardLevelChoosesTheZoneModel) {
  struct Case {
    const char* Standard;
    int Level;
    bool KeepOlderISO;
    double FirstLength;
  };
  const Case cases[] = {{"ISO", 3, false, 20.0}, {"ASME", 3, false, 25.0}, {"ASME", 3, true, 20.0},
                        {"ASME", 4, true, 25.0}, {"ISO", 4, true, 25.0},   {"ASME", 2, false, 20.0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Standard) + " level " + std::to_string(test.Level) +
                 (test.KeepOlderISO ? " keeping the older model" : ""));
    std::optional<QEXScopedEnvironment> older;
    if (test.KeepOlderISO) older.emplace("KEB_ISO1101_2012_NOT", "1");
    ProjectedPosition part(test.Level, {}, test.Standard);
    const QEX_var<QEXITPS> position = part.Position(part.Hole);
    ASSERT_EQ(QEXAttributes(QEXISpecObject_var(position).Get()).Write(Attribute<bool>("ProjTolZone"), true),
              S_OK);
    ASSERT_EQ(
        QEXITPSFactoryServices_var(part.Annotations.Set().Get())->AddProjectedToleranceBloc(position.Get()),
        S_OK);
    // Switched on where the extension's data was added.
    QEXIKEBProjectedExtension_var(position)->SetExtendedFeature(true);
    part.Cylinder(FirstTTRSOf(position), 25, 2);
    const QEXITPSProjectedToleranceZone_var zone(position);
    ASSERT_TRUE(zone);
    double length = 0;
    EXPECT_EQ(zone->GetFirstLength(&length), S_OK);
    EXPECT_DOUBLE_EQ(length, test.FirstLength);
  }
}

// Under ISO 1101 of 2012 the zone's length dimensions are the basic dimensions of its cylinders,
// appended after what the list held.
TEST_F(projectedZones, TheLengthDimensionsAreTheCylindersBasicDimensions) {
  ProjectedPosition part;
  const QEX_var<QEXITPS> position = part.Position(part.Hole);
  ASSERT_EQ(QEXITPSProjectedExtension_var(position)->SetExtendedFeature(true), S_OK);
  const QEXIKEBExtendedCylinder_var cylinder = part.Cylinder(FirstTTRSOf(position), 25, 2);
  ASSERT_EQ(ProjectedPosition::Draw(position, {cylinder}), S_OK);
  const QEX_var<QEXITPS> length = part.Annotations.BasicDimension(part.Face(part.Block, "Top"),
                                                                  part.Face(part.Block, "Bottom"), {70, 10});
  const QEX_var<QEXITPS> offset = part.Annotations.BasicDimension(part.Face(part.Block, "Left"),
                                                                  part.Face(part.Block, "Right"), {70, 30});
  QEX_var<QEXIEarlySpec>(cylinder)->AddBloc("QEXTPSAssociatedBasicDimData", "BasicDimBloc", 1024, 1, 1);
  auto both = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  both->InsertItem(0, QEXITPSComponent_var(length.Get()).Get());
  both->InsertItem(1, QEXITPSComponent_var(offset.Get()).Get());
  ASSERT_EQ(QEXITPSAssociatedBasicDim_var(cylinder)->SetBasicDimensions(both.Get()), S_OK);

  auto listed = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  listed->InsertItem(0, QEXITPSComponent_var(position.Get()).Get());
  QEXITPSList* read = listed.Get();
  ASSERT_EQ(QEXITPSProjectedToleranceZone_var(position)->GetLengthDimensions(&read), S_OK);
  ASSERT_EQ(listed->GetCount(), 3);
  for (const auto& [index, expected] : {std::pair{1, length.Get()}, {2, offset.Get()}}) {
    QEXITPSComponent_var item;
    listed->GetItem(index, item.Out());
    EXPECT_TRUE(QEXComCmp(item.Get(), expected)) << index;
  }
}
