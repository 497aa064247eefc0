/*
 * Tests the zone of a tolerance through its two interfaces, QEXITPSToleranceZone and
 * QEXIKEBToleranceZone, which work on the same stored attributes. A typical test puts a Tolerance
 * on a face of a block, brings its attributes into a chosen state, calls an interface and reads
 * the attributes back, so that a setter and a getter wrong in the same way cannot hide each other.
 * Answers that depend on a drafting standard need a StandardSet that lists the tolerance before
 * the call. Redraws and link notifications are gathered outside the objects, so a test empties
 * those records just before the step it watches.
 */
#include <cmath>
#include <string>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXPlacementTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmAsStored.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSLists.h"
#include "visu/QEXFrmLayout.h"
#include "visu/QEXVisuJournal.h"

namespace {
using toleranceZones = QEXTestFixture;

constexpr const char* kWithDRF = "QEXTPSToleranceWithDRF";
constexpr const char* kWithoutDRF = "QEXTPSToleranceWithoutDRF";

// These names are the keys under which the zone's state is stored. Through them the tests reach
// states that the setters refuse, such as a single boundary, and see what a call really wrote.
const Attribute<int> kType{"ToleranceType"};
const Attribute<int> kValueType{"TolValueType"};
const Attribute<int> kZoneForm{"ToleranceZoneForm"};
const Attribute<QEXISpecObject_var> kValue{"TolNumValue"};
const Attribute<QEXISpecObject_var> kPerpendicular{"PerpendicularDirection"};
const Attribute<bool> kPerpendicularInForce{"PerpendicularDirectionValuated"};
const Attribute<QEXISpecObject_var> kFirstBoundary{"NonUniformMMBoundry"};
const Attribute<QEXISpecObject_var> kSecondBoundary{"NonUniformLMBoundry"};
const Attribute<bool> kACS{"ACS"};
const Attribute<bool> kShiftedProfile{"ShiftedProf"};

// A tolerance of the kind, with the blocs its creation gives it: its type code, a value of 0.1 mm
// held by a length parameter, and its TTRS.
struct Tolerance {
  // Annotation is created in the initializer list because the whole body works on it. An empty
  // iTTRS gives a tolerance that stands on no geometry.
  Tolerance(AnnotatedBlock& ioPart, const char* iKind, int iType,
            std::initializer_list<QEX_var<QEXITTRS>> iTTRS = {})
      : Annotation(ioPart.Annotation(iKind)) {
    // The bloc comes before the first write: an annotation without it refuses SetZoneForm,
    // SetToleranceValue and SetValueType, as the tests on bare annotations show.
    QEX_var<QEXIEarlySpec>(Annotation)->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
    Attributes().Write(kType, iType);
    const QEXICkeParmFactory_var factory(
        QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(Annotation)->GetOwningContainer()));
    // The parameter holds metres: 0.0001 m is the 0.1 mm that GetToleranceValue gives back. It is
    // made in the container that owns the annotation.
    Attributes().Write(kValue, QEXISpecObject_var(factory->CreateLength("TolNumValue", 0.0001).Get()));
    if (iTTRS.size() > 0) Annotation->SetTTRS(ListOf(iTTRS).Get());
  }
  QEXAttributes Attributes() const { return QEXAttributes(Annotation.Get()); }
  QEXITPSToleranceZone_var Zone() const { return QEXITPSToleranceZone_var(Annotation); }
  // Starts from -7, which no test expects as a form, so a call that returns S_OK without writing
  // its output makes the comparison fail.
  int Form() const {
    int form = -7;
    EXPECT_EQ(Zone()->GetZoneForm(&form), S_OK);
    return form;
  }
  // For link attributes this overload wins over the template below, since a non-template is
  // preferred when both match equally. An attribute that links nothing reads as a null handle with
  // S_OK.
  QEXISpecObject_var Read(const Attribute<QEXISpecObject_var>& iAttribute) const {
    QEXISpecObject_var held;
    EXPECT_EQ(Attributes().Read(iAttribute, held), S_OK);
    return held;
  }
  template <class Value>
  Value Read(const Attribute<Value>& iAttribute) const {
    // Value-initialized, so a failed read returns 0 or false besides failing the expectation.
    Value value{};
    EXPECT_EQ(Attributes().Read(iAttribute, value), S_OK);
    return value;
  }
  // Writes the link and its flag together, the pair that SetNonUniformBoundaries clears together.
  // Calling it again replaces the earlier direction.
  void Perpendicular(const QEX_var<QEXITTRS>& iTTRS) {
    Attributes().Write(kPerpendicular, QEXISpecObject_var(iTTRS.Get()));
    Attributes().Write(kPerpendicularInForce, true);
  }

  QEX_var<QEXITPS> Annotation;
};

// The handles are of different interface types, so QEXComCmp decides whether they stand for the
// same object.
bool Same(const QEXISpecObject_var& iHeld, const QEX_var<QEXITTRS>& iTTRS) {
  return QEXComCmp(iHeld.Get(), iTTRS.Get());
}

// A TTRS that its container let go answers nothing any more.
bool Removed(const QEX_var<QEXITTRS>& iTTRS) {
  // The question is put to the released object itself, so it works only while the caller still
  // holds a handle to it.
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  return iTTRS->GetClass(ttrsClass) == E_FAIL;
}

// The form follows from the kind, the type code, the face and the direction together. Code 15, for
// example, gives 9 on the plane and 8 on the cylinder, and code 3 on the hole gives 7, or 16 once
// a direction is set.
TEST_F(toleranceZones, ZoneFormsComeFromTheTolerancedGeometry) {
  AnnotatedBlock part;
  struct Case {
    const char* Kind;
    int Type;
    const char* Face;
    bool Perpendicular;
    int Form;
  };
  const Case cases[] = {
      {kWithoutDRF, 6, "Top", false, 9},    // flatness: two parallel planes
      {kWithoutDRF, 11, "Side", false, 8},  // cylindricity: two coaxial cylinders
      {kWithoutDRF, 0, "Top", false, 4},    // straightness of a line
      {kWithoutDRF, 3, "Side", false, 7},   // straightness of an axis: a cylinder
      {kWithoutDRF, 3, "Side", true, 16},   // ... in a given direction
      {kWithoutDRF, 9, "Side", false, 3},   // circularity
      {kWithoutDRF, 15, "Top", false, 9},   // profile of a plane
      {kWithoutDRF, 15, "Side", false, 8},  // profile of a cylinder
      {kWithoutDRF, 13, "Top", false, 4},   // profile of a line on a plane
      {kWithoutDRF, 13, "Side", false, 5},  // ... on a cylinder
      {kWithoutDRF, 5, "Top", false, 0},    // a code without a form
      {kWithoutDRF, 21, "Top", false, 0},   // beyond the codes
      {kWithDRF, 9, "Side", false, 0},      // no reference frame to relate to
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Kind) + " " + std::to_string(test.Type) + " on " + test.Face);
    // Any name other than "Top" selects the side of the hole, so a new face needs a branch here as
    // well as a row in the table.
    const QEX_var<QEXITTRS> ttrs = std::string(test.Face) == "Top" ? part.Top : part.HoleSide;
    Tolerance tolerance(part, test.Kind, test.Type, {ttrs});
    // Set after construction and before the form is asked for, since the form is worked out at the
    // call from what is linked then.
    if (test.Perpendicular) tolerance.Perpendicular(part.Bottom);
    EXPECT_EQ(tolerance.Form(), test.Form);
    int form = -7;
    EXPECT_EQ(QEXIKEBToleranceZone_var(tolerance.Annotation)->GetZoneForm(&form), S_OK);
    EXPECT_EQ(form, test.Form) << "both interfaces answer alike";
  }

  // A pattern of two holes takes the forms of hole patterns, with and without a perpendicular direction.
  const QEX_var<QEXITTRS> pattern =
      part.Composite({part.HoleSide, part.TTRS(part.Author.Hole({20, 30, 20}, {0, 0, -1}, 10), "Side")});
  Tolerance patternPosition(part, kWithoutDRF, 17, {pattern});
  EXPECT_EQ(patternPosition.Form(), 20);
  // The direction outweighs the pattern: the form goes from 20 to 16, the same form as for the
  // single axis with a direction.
  patternPosition.Perpendicular(part.Bottom);
  EXPECT_EQ(patternPosition.Form(), 16);

  // Having no geometry is not an error: Form() also expects S_OK, and the form is 0 where the same
  // code on the top face gives 9.
  const Tolerance withoutTTRS(part, kWithoutDRF, 6);
  EXPECT_EQ(withoutTTRS.Form(), 0) << "a flatness on nothing";
  EXPECT_EQ(withoutTTRS.Zone()->GetZoneForm(nullptr), E_FAIL);
}

TEST_F(toleranceZones, AWrittenZoneFormIsKeptWithinItsCodesAndDoesNotDecide) {
  AnnotatedBlock part;
  const Tolerance flatness(part, kWithoutDRF, 6, {part.Top});
  // -1 and 21 are the two ends of the accepted range, and the loop below tries the first code
  // beyond each. 4 goes last so that a refused write would show as a change from it.
  for (int form : {-1, 21, 4}) {
    EXPECT_EQ(flatness.Zone()->SetZoneForm(form), S_OK) << form;
    EXPECT_EQ(flatness.Read(kZoneForm), form);
  }
  for (int form : {-2, 22}) EXPECT_EQ(flatness.Zone()->SetZoneForm(form), E_FAIL) << form;
  EXPECT_EQ(flatness.Read(kZoneForm), 4) << "refused forms write nothing";
  // 4 is stored at this point, yet the getter gives 9, the form of a flatness on a plane.
  EXPECT_EQ(flatness.Form(), 9) << "the form is computed, not read";

  // Made without the Tolerance constructor, so it has neither the bloc nor the value parameter nor
  // a TTRS.
  const QEX_var<QEXITPS> bare = part.Annotation(kWithoutDRF);
  EXPECT_EQ(QEXITPSToleranceZone_var(bare)->SetZoneForm(3), E_FAIL) << "a tolerance without its bloc";
}

TEST_F(toleranceZones, TheValueIsExchangedInMillimetresAndStoredInMetres) {
  AnnotatedBlock part;
  const Tolerance flatness(part, kWithoutDRF, 6, {part.Top});
  double value = 0;
  EXPECT_EQ(flatness.Zone()->GetToleranceValue(&value, 0), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.1);

  EXPECT_EQ(flatness.Zone()->SetToleranceValue(0.05, 0), S_OK);
  double metres = 0;
  // Reads the parameter directly, past the conversion of the interface: 0.05 mm divided by 1000 is
  // 0.00005 m.
  EXPECT_EQ(QEXICkeParm_var(flatness.Read(kValue).Get())->GetRealValue(metres), S_OK);
  EXPECT_DOUBLE_EQ(metres, 0.00005);
  // Both interfaces share one parameter, so 0.05 written through the first is read through the
  // second, and then 0.02 the other way round.
  const QEXIKEBToleranceZone_var zone(flatness.Annotation);
  EXPECT_EQ(zone->GetToleranceValue(&value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.05);
  EXPECT_EQ(zone->SetToleranceValue(0.02), S_OK);
  EXPECT_EQ(flatness.Zone()->GetToleranceValue(&value, 0), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.02);
  EXPECT_EQ(zone->GetToleranceValue(nullptr), E_FAIL);
  // A value the parameter cannot take is refused, not reported as written.
  EXPECT_EQ(zone->SetToleranceValue(std::nan("")), E_INVALIDARG);
  EXPECT_EQ(zone->GetToleranceValue(&value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.02);

  const QEXITPSToleranceZone_var bare(part.Annotation(kWithoutDRF));
  // 7 is a marker: a getter that fails must leave the caller's variable as it was.
  value = 7;
  EXPECT_EQ(bare->SetToleranceValue(0.05, 0), E_FAIL) << "no value parameter";
  EXPECT_EQ(bare->GetToleranceValue(&value, 0), E_FAIL);
  EXPECT_EQ(value, 7);
}

TEST_F(toleranceZones, APerpendicularDirectionIsTheDirectionOfItsTTRS) {
  AnnotatedBlock part;
  Tolerance straightness(part, kWithoutDRF, 3, {part.HoleSide});
  // The markers show that a failed call writes no component of the direction.
  double direction[3] = {7, 7, 7};
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(straightness.Zone()->GetPerpendicularDirection(direction, ttrs.Out()), E_FAIL) << "none linked";
  EXPECT_EQ(direction[0], 7);
  EXPECT_TRUE(ttrs.IsNull());
  EXPECT_EQ(straightness.Zone()->GetPerpendicularDirection(nullptr, ttrs.Out()), E_FAIL);
  EXPECT_EQ(straightness.Zone()->GetPerpendicularDirection(direction, nullptr), E_FAIL);

  straightness.Perpendicular(part.Top);
  ASSERT_EQ(straightness.Zone()->GetPerpendicularDirection(direction, ttrs.Out()), S_OK);
  // The call hands out the TTRS that gives the direction along with the vector, so a caller can
  // tell where it comes from.
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Top.Get()));
  EXPECT_NEAR(direction[0], 0, 1e-12);
  EXPECT_NEAR(direction[1], 0, 1e-12);
  EXPECT_NEAR(direction[2], 1, 1e-12) << "the top face's normal";

  straightness.Perpendicular(part.HoleSide);
  ASSERT_EQ(straightness.Zone()->GetPerpendicularDirection(direction, ttrs.Out()), S_OK);
  EXPECT_NEAR(direction[2], 0, 1e-12) << "a hole's wall is normal to its axis";
  // Only the length is checked in the plane across the axis, because any radial direction is
  // normal to a cylinder's axis and the test does not depend on which one is chosen.
  EXPECT_NEAR(std::hypot(direction[0], direction[1]), 1, 1e-12);

  // What the link holds must be a TTRS.
  const QEX_var<QEXITPS> other = part.Annotation(kWithoutDRF);
  // The flag is still true from the calls above, so only the kind of the linked object can make
  // the next call fail.
  straightness.Attributes().Write(kPerpendicular, QEXISpecObject_var(other.Get()));
  direction[0] = 7;
  EXPECT_EQ(straightness.Zone()->GetPerpendicularDirection(direction, ttrs.Out()), E_FAIL);
  // The handle held the hole's TTRS from the call before. A failure leaves it null, while the
  // direction keeps its marker.
  EXPECT_TRUE(ttrs.IsNull());
  EXPECT_EQ(direction[0], 7);
}

// Clearing a shifted profile redraws the current viewer once with the tolerance shown where it meets
// its geometry; without a current window there is nothing to redraw, and the flag goes all the same.
TEST_F(toleranceZones, ClearingAShiftedProfileRedrawsTheCurrentViewer) {
  AnnotatedBlock part;
  // Gives the point count of each temporary draw sent for iShown and leaves out other events and
  // senders. The size of the result is therefore the number of draws.
  const auto temporaryDraws = [](const QEX_var<QEXITPS>& iShown) {
    std::vector<int> points;
    for (const QEXVisuEvent& event : QEXVisuJournal())
      if (event.Kind == QEXVisuEventKind::TemporaryDraw && event.Sender == QEXIdentityOf(iShown.Get()))
        points.push_back(event.Argument);
    return points;
  };
  for (const bool windowed : {true, false}) {
    // The layout is new in each pass, so the window of the first pass is gone when the second runs
    // without one.
    QEXFrmLayout layout;
    if (windowed) layout.SetCurrentWindow(layout.AddWindow(508.0, 1920));
    Tolerance profile(part, kWithoutDRF, 15, {part.Top});
    profile.Attributes().Write(kShiftedProfile, true);
    // Emptied after the set-up, so that only draws caused by SetValueType are counted.
    QEXClearVisuJournal();
    ASSERT_EQ(profile.Zone()->SetValueType(2), S_OK);
    EXPECT_FALSE(profile.Read(kShiftedProfile));
    EXPECT_EQ(temporaryDraws(profile.Annotation), windowed ? std::vector<int>{1} : std::vector<int>{})
        << "the top face: one point";
    QEXClearVisuJournal();
    // The value type is already 2 and the flag already false, so a redraw here could only come
    // from the call itself and not from a cleared profile.
    ASSERT_EQ(profile.Zone()->SetValueType(2), S_OK);
    EXPECT_TRUE(temporaryDraws(profile.Annotation).empty()) << "no shifted profile left to clear";
  }
}

TEST_F(toleranceZones, TheValueTypeKeepsBoundariesAndPerpendicularDirectionApart) {
  AnnotatedBlock part;
  Tolerance profile(part, kWithoutDRF, 15, {part.Top});
  // A TTRS made for this test alone, with no other user, so that its release can be seen once the
  // link to it goes.
  const QEX_var<QEXITTRS> direction = part.TTRS(part.Block, "Front");
  profile.Perpendicular(direction);
  profile.Attributes().Write(kShiftedProfile, true);

  // Both boundaries are required, and the check comes before the first write: the value type stays
  // 0 and the direction stays in force.
  EXPECT_EQ(profile.Zone()->SetNonUniformBoundaries(part.Top.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(profile.Zone()->SetNonUniformBoundaries(nullptr, part.Bottom.Get()), E_INVALIDARG);
  EXPECT_EQ(profile.Read(kValueType), 0) << "a refused boundary changes nothing";
  EXPECT_TRUE(profile.Read(kPerpendicularInForce));

  // Taking the notifications also empties the record, so links made during the set-up do not count
  // below.
  QEXTakeComponentNotifications();
  ASSERT_EQ(profile.Zone()->SetNonUniformBoundaries(part.Top.Get(), part.Bottom.Get()), S_OK);
  // Setting the boundaries also moves the value type to 2; no separate SetValueType call is
  // needed.
  EXPECT_EQ(profile.Read(kValueType), 2);
  EXPECT_TRUE(Same(profile.Read(kFirstBoundary), part.Top));
  EXPECT_TRUE(Same(profile.Read(kSecondBoundary), part.Bottom));
  EXPECT_TRUE(profile.Read(kPerpendicular).IsNull()) << "a non-uniform zone has no perpendicular direction";
  EXPECT_FALSE(profile.Read(kPerpendicularInForce));
  EXPECT_FALSE(profile.Read(kShiftedProfile));
  EXPECT_TRUE(Removed(direction)) << "the direction's TTRS, used by nothing else, is let go";
  const std::vector<QEXComponentNotification> linked = {
      {"QEXTPSComponent26::TTRSLinked", {QEXIdentityOf(part.Top.Get())}, {}},
      {"QEXTPSComponent26::TTRSLinked", {QEXIdentityOf(part.Bottom.Get())}, {}},
  };
  // The comparison covers the order too: the first boundary is announced before the second, and
  // the removal of the direction adds no entry.
  EXPECT_EQ(QEXTakeComponentNotifications(), linked);

  // Leaving value type 2 drops both boundaries and announces each, again the first before the
  // second.
  ASSERT_EQ(profile.Zone()->SetValueType(0), S_OK);
  EXPECT_TRUE(profile.Read(kFirstBoundary).IsNull());
  EXPECT_TRUE(profile.Read(kSecondBoundary).IsNull());
  const std::vector<QEXComponentNotification> unlinked = {
      {"QEXTPSComponent26::TTRSUnlinked", {QEXIdentityOf(part.Top.Get())}, {}},
      {"QEXTPSComponent26::TTRSUnlinked", {QEXIdentityOf(part.Bottom.Get())}, {}},
  };
  EXPECT_EQ(QEXTakeComponentNotifications(), unlinked);
  // The top face was linked twice, as boundary and as the tolerance's own geometry, so one use
  // remains. The bottom face was linked as a boundary only and is let go.
  EXPECT_FALSE(Removed(part.Top)) << "the tolerance still stands on it";
  EXPECT_TRUE(Removed(part.Bottom));
  int type = -1;
  EXPECT_EQ(profile.Zone()->GetValueType(&type), S_OK);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(profile.Zone()->GetValueType(nullptr), E_FAIL);

  const QEXITPSToleranceZone_var bare(part.Annotation(kWithoutDRF));
  type = 5;
  EXPECT_EQ(bare->SetValueType(2), E_FAIL);
  EXPECT_EQ(bare->GetValueType(&type), E_FAIL);
  EXPECT_EQ(type, 5);
}
// The modifier and the boundaries of a non-uniform zone are offered by the annotation's standard: a
// tolerance that no standard answers for refuses them, and still reads what is stored.
TEST_F(toleranceZones, TheStandardOffersTheModifierAndTheNonUniformZone) {
  AnnotatedBlock part;
  const Tolerance concentricity(part, kWithDRF, 14, {part.HoleSide});
  // Starts as true so that the false written by the failing call is visible.
  bool applicable = true;
  EXPECT_EQ(QEXIKEBToleranceZone_var(concentricity.Annotation)->IsACSApplicable(&applicable), E_FAIL);
  EXPECT_FALSE(applicable);
  EXPECT_EQ(QEXIKEBToleranceZone_var(concentricity.Annotation)->IsACSApplicable(nullptr), E_FAIL);
  EXPECT_EQ(concentricity.Zone()->SetACS(true), E_FAIL);
  EXPECT_FALSE(concentricity.Read(kACS));
  // Written past SetACS, which refuses it here, to show that GetACS reads the flag without asking
  // the standard.
  concentricity.Attributes().Write(kACS, true);
  bool acs = false;
  EXPECT_EQ(concentricity.Zone()->GetACS(&acs), S_OK);
  EXPECT_TRUE(acs) << "read whether it applies or not";
  EXPECT_EQ(concentricity.Zone()->GetACS(nullptr), E_FAIL);

  // The stored state is that of a non-uniform zone with one boundary. The getter still fails and
  // gives no handle, because the standard is asked as well.
  concentricity.Attributes().Write(kValueType, 2);
  concentricity.Attributes().Write(kFirstBoundary, QEXISpecObject_var(part.Top.Get()));
  QEX_var<QEXITTRS> first;
  QEX_var<QEXITTRS> second;
  EXPECT_EQ(concentricity.Zone()->GetNonUniformBoundaries(first.Out(), second.Out()), E_FAIL);
  EXPECT_TRUE(first.IsNull());
  EXPECT_EQ(concentricity.Zone()->GetNonUniformBoundaries(first.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(QEXIKEBToleranceZone_var(concentricity.Annotation)->SetLeaderSymbol(QEXBaseUnknown_var()), E_FAIL)
      << "no standard level";

  EXPECT_TRUE(QEXIKEBToleranceZone_var(part.Annotation(kWithoutDRF)));
  EXPECT_FALSE(QEXITPSToleranceZone_var(part.Annotation("QEXTPSDatum"))) << "tolerances only";
}
}  // namespace

namespace {
// The test plug-in, whose tolerances answer by their names for kinds that are still to come.
void LoadPlugIn() {
  // Runs again for every StandardSet, so loading a library that is already loaded must also return
  // S_OK.
  std::string error;
  EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
}

// A set of the part's own container that lists the tolerances given to it and follows a drafting
// standard at a standard version.
struct StandardSet {
  // The order matters: the feature must exist before its bloc, the bloc before the version written
  // into it, and the standard is imported into the drafting container obtained from the set.
  StandardSet(AnnotatedBlock& ioPart, const char* iStandard, int iVersion) {
    LoadPlugIn();
    EXPECT_EQ(ioPart.Document.Container().CreateFeature("QEXTPSSet", "set", Feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(Feature);
    blocs->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1024, 0, 1);
    blocs->SetInteger(iVersion, 1);
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(QEXIKEBSet_var(Feature)->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }
  // Kept apart from the constructor because the tolerances are usually made after the set. Until
  // they are listed, the set's standard does not answer for them.
  void List(std::initializer_list<QEX_var<QEXITPS>> iMembers) {
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    // Inserting at the current count appends, so the members keep the order in which they are
    // given.
    for (const QEX_var<QEXITPS>& member : iMembers)
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(member.Get()).Get());
    EXPECT_EQ(QEXITPSSet_var(Feature)->SetTPSs(list.Get()), S_OK);
  }
  QEXISpecObject_var Feature;
};

TEST_F(toleranceZones, AConcentricityOfAnAxisTakesTheModifierUnderTheNewerISOStandard) {
  // The first case meets all the conditions, and each refused case changes just one of them:
  // version 3 for 4, ASME for ISO, code 9 for 14, the plane for the hole, or the kind without a
  // reference frame.
  const struct {
    const char* Name;
    const char* Standard;
    int Version;
    int Type;
    bool OnHole;
    bool Framed;
    bool Applicable;
  } cases[] = {
      {"a concentricity of a hole", "ISO", 4, 14, true, true, true},
      {"the other code of a concentricity", "ISO", 5, 15, true, true, true},
      {"an older standard version", "ISO", 3, 14, true, true, false},
      {"not of the ISO family", "ASME", 4, 14, true, true, false},
      {"a position", "ISO", 4, 9, true, true, false},
      {"of a plane", "ISO", 4, 14, false, true, false},
      {"a tolerance that takes no reference frame", "ISO", 4, 14, true, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // A new part for each case keeps the set and standard of one case from answering for the next.
    AnnotatedBlock part;
    StandardSet set(part, test.Standard, test.Version);
    const QEX_var<QEXITTRS>& on = test.OnHole ? part.HoleSide : part.Top;
    // Only a tolerance with a reference frame can be associated with one.
    const Tolerance tolerance(part, test.Framed ? kWithDRF : kWithoutDRF, test.Type, {on});
    set.List({tolerance.Annotation});
    // Starts as the opposite of the expected answer, so the call has to write its output on
    // failure as well as on success.
    bool applicable = !test.Applicable;
    EXPECT_EQ(QEXIKEBToleranceZone_var(tolerance.Annotation)->IsACSApplicable(&applicable),
              test.Applicable ? S_OK : E_FAIL);
    EXPECT_EQ(applicable, test.Applicable);
    EXPECT_EQ(tolerance.Zone()->SetACS(true), test.Applicable ? S_OK : E_FAIL);
    // A refused SetACS leaves the flag false, so the stored flag matches the answer in every case.
    EXPECT_EQ(tolerance.Read(kACS), test.Applicable);
  }
}

TEST_F(toleranceZones, TheNewerStandardGivesTheBoundariesOfANonUniformZone) {
  AnnotatedBlock part;
  StandardSet set(part, "ISO", 4);
  const Tolerance profile(part, kWithoutDRF, 15, {part.Top});
  set.List({profile.Annotation});
  QEX_var<QEXITTRS> first;
  QEX_var<QEXITTRS> second;
  // The standard offers the boundaries, but the value type is still 0, so there is no non-uniform
  // zone to describe.
  EXPECT_EQ(profile.Zone()->GetNonUniformBoundaries(first.Out(), second.Out()), E_FAIL) << "a plain value";

  profile.Attributes().Write(kValueType, 2);
  // Written directly because SetNonUniformBoundaries refuses a null boundary and so cannot produce
  // this half-filled state.
  profile.Attributes().Write(kFirstBoundary, QEXISpecObject_var(part.Top.Get()));
  // S_FALSE tells a caller that just one boundary is there. It counts as success for SUCCEEDED, so
  // the second handle must be tested before use.
  EXPECT_EQ(profile.Zone()->GetNonUniformBoundaries(first.Out(), second.Out()), S_FALSE);
  EXPECT_TRUE(QEXComCmp(first.Get(), part.Top.Get()));
  EXPECT_TRUE(second.IsNull());

  profile.Attributes().Write(kSecondBoundary, QEXISpecObject_var(part.Bottom.Get()));
  EXPECT_EQ(profile.Zone()->GetNonUniformBoundaries(first.Out(), second.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(first.Get(), part.Top.Get()));
  EXPECT_TRUE(QEXComCmp(second.Get(), part.Bottom.Get()));
}

TEST_F(toleranceZones, RemovingThePerpendicularDirectionGivesTheZoneTheIndicatorAsksFor) {
  AnnotatedBlock part;
  LoadPlugIn();
  Tolerance indicated(part, kWithoutDRF, 3, {part.HoleSide});
  // The two tolerances differ in this name alone, by which the plug-in decides whether it answers.
  // Changing it changes the result below.
  QEXISpecObject_var(indicated.Annotation)->SetName("indicated straightness");
  Tolerance plain(part, kWithoutDRF, 3, {part.HoleSide});
  for (Tolerance* tolerance : {&indicated, &plain}) {
    tolerance->Attributes().Write(kZoneForm, 16);
    tolerance->Perpendicular(part.Top);
    // Moving to value type 2 is what removes the direction, and the removal is the moment at which
    // the indicator's zone is written.
    ASSERT_EQ(tolerance->Zone()->SetValueType(2), S_OK);
    EXPECT_FALSE(tolerance->Read(kPerpendicularInForce));
  }
  // The stored form goes from 16 to 7, the form computed for the same code on the hole without a
  // direction. Without an indicator the stored 16 stays.
  EXPECT_EQ(indicated.Read(kZoneForm), 7) << "the zone of an axis without a direction";
  EXPECT_EQ(plain.Read(kZoneForm), 16);
}

TEST_F(toleranceZones, AValueGivenByNameIsTheStoredValueOfItsParameter) {
  AnnotatedBlock part;
  const Tolerance flatness(part, kWithoutDRF, 6, {part.Top});
  ASSERT_EQ(flatness.Zone()->SetToleranceValue(0.05, 0), S_OK);
  // The value is written first, under value type 0. The switch to 1 changes how it is read:
  // GetToleranceValue then gives the parameter's stored value as it is.
  ASSERT_EQ(flatness.Zone()->SetValueType(1), S_OK);
  double stored = 0;
  ASSERT_EQ(QEX_var<QEXIParmAsStored>(flatness.Read(kValue).Get())->GetStoredValue(stored), S_OK);
  double value = 0;
  EXPECT_EQ(flatness.Zone()->GetToleranceValue(&value, 0), S_OK);
  EXPECT_DOUBLE_EQ(value, stored) << "unconverted";

  const QEXITPSToleranceZone_var bare(part.Annotation(kWithoutDRF));
  // The value type alone is set, so the call takes the path for named values and fails there for
  // want of a parameter.
  QEXAttributes(bare.Get()).Write(kValueType, 1);
  value = 7;
  EXPECT_EQ(bare->GetToleranceValue(&value, 0), E_FAIL) << "no parameter to give its name";
  EXPECT_EQ(value, 7);
}
}  // namespace

namespace {
TEST_F(toleranceZones, FromStandardLevelFourALeaderShowsWhetherItFollowsAnOrientation) {
  // Differs from both symbols the calls can set, 14 and 20, so a refused call shows as an
  // unchanged 1.
  constexpr int kPreset = 1;
  const struct {
    const char* Name;
    int Version;
    bool Oriented;
    bool Given;
    HRESULT Result;
    int Symbol;
  } cases[] = {
      {"the last leader, oriented", 4, true, false, S_OK, 14},
      {"the leader given, following no orientation", 5, false, true, S_OK, 20},
      {"below level four", 3, true, false, E_FAIL, kPreset},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    placement::PlacedBlock part;
    StandardSet set(part, "ISO", test.Version);
    QEXISpecObject_var element;
    const QEX_var<QEXITPS> tolerance =
        part.Drawn(part.Projection(placement::TopViewAt(10)), {60, 40}, element);
    set.List({tolerance});
    const QEXIKEBToleranceZone_var zone(tolerance);
    // A null leader asks for the last one of the annotation, and a drawn annotation without
    // leaders has none to offer.
    EXPECT_EQ(zone->SetLeaderSymbol(QEXBaseUnknown_var()), E_FAIL) << "no leader yet";
    const QEXIDrwLeader_var leader = placement::PlacedBlock::Leader(element, {40, 30}, part.Top.Get());
    if (test.Oriented) {
      // The front face, seen edge on from above, gives the leader a direction.
      ASSERT_EQ(leader->AttachOrientation(part.TTRS(part.Block, "Front").Get()), S_OK);
    }
    // Set after the orientation is attached, so that whatever the symbol is afterwards comes from
    // SetLeaderSymbol.
    leader->SetSymbol(kPreset);
    // At level 4 the oriented leader goes from 1 to 14, and at level 5 the unoriented one to 20.
    // At level 3 the call fails and 1 remains, although the leader is oriented.
    EXPECT_EQ(zone->SetLeaderSymbol(test.Given ? QEXBaseUnknown_var(leader.Get()) : QEXBaseUnknown_var()),
              test.Result);
    int symbol = 0;
    leader->GetSymbol(symbol);
    EXPECT_EQ(symbol, test.Symbol);
  }
}
}  // namespace
