/*
 * Exercises the optional modifiers of tolerances and dimensions by converting an annotation's
 * handle to the modifier's interface, where an empty handle means the annotation does not offer
 * it. Each test builds its own part, adds annotations to it, and where needed adds a data block
 * through the factory services or writes attributes directly before converting. The offer is
 * decided when the handle is converted, so the tests convert again after a change that should
 * alter it. Getters answer through an HRESULT and output pointers, and the tests start many
 * outputs from values such as -7 or null to tell an unwritten output from a written one.
 */
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "QEXSemanticPartTesting.h"
#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmTolerance.h"
#include "runtime/QEXJournal.h"
#include "tolerancing/QEXIKEBProjectedExtension.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/semantic/QEXITPSControledRadius.h"
#include "tolerancing/semantic/QEXITPSMedianFeature.h"
#include "tolerancing/semantic/QEXITPSParticularTolElem.h"
#include "tolerancing/semantic/QEXITPSProjectedExtension.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "tolerancing/semantic/QEXITPSShiftedProfileTolerance.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using semanticModifiers = QEXTestFixture;

// Type codes of tolerances with a reference frame, then without.
constexpr int kPosition = 9;
constexpr int kAxisStraightness = 3;
constexpr int kFlatness = 6;
constexpr int kProfileOfASurface = 15;
constexpr int kLinear = 1;

// These two are written straight to the annotation's attributes, so a test can try type codes and
// sub-types without building a matching annotation for each.
const Attribute<int> kToleranceType{"ToleranceType"};
const Attribute<int> kSubType{"LinearDimSubType"};

// A part with shortcuts for the annotations used most here. The default level 5 counts as a newer
// standard; tests of older behaviour pass 2 or 3. The placement moves the whole part off the model
// axes.
struct ModifiedPart : SemanticPart {
  explicit ModifiedPart(const char* iStandard = "ISO", int iLevel = 5, const QEXMathAxis& iPlacement = {})
      : SemanticPart(iStandard, iLevel, iPlacement) {}
  // Adds a new tolerance on each call, so a test that needs the same one twice has to keep the
  // handle.
  QEX_var<QEXITPS> Flatness() {
    return Annotations.ToleranceWithoutDRF(kFlatness, Face(Block, "Top"), 0.1, {70, 20}, {30, 30});
  }
  // Like Flatness(), adds a new annotation on each call: a linear dimension between the block's
  // top and bottom.
  QEX_var<QEXITPS> Height() {
    return Annotations.Dimension(kLinear, Face(Block, "Top"), Face(Block, "Bottom"), {70, 20});
  }
  // The services come from the annotation set and add the data blocks that some modifiers need
  // before they can be offered or written.
  QEXITPSFactoryServices_var Services() { return QEXITPSFactoryServices_var(Annotations.Set().Get()); }
};

// Holds the journal in one mode for a scope. The mode is static state shared by all tests, so it
// has to be put back even when an ASSERT leaves the test early. Guards do not nest: the destructor
// sets None, not the mode that was there before. Copying is deleted because a destroyed copy would
// end the mode too soon.
class JournalMode {
 public:
  explicit JournalMode(QEXJournalMode iMode) { QEXJournal::SetMode(iMode); }
  JournalMode(const JournalMode&) = delete;
  JournalMode& operator=(const JournalMode&) = delete;
  ~JournalMode() {
    // The levels are cleared as well as the mode, so that nothing recorded or loaded here reaches
    // a later scope.
    QEXJournal::Clear();
    QEXJournal::SetMode(QEXJournalMode::None);
  }
};

// A new TTRS list of these, in order.
QEX_var<QEXITTRSList> ListOf(std::initializer_list<QEX_var<QEXITTRS>> iTTRS) {
  // The create function hands over a reference, which Adopt takes without adding one; holding it
  // in the ordinary way would leave one reference too many.
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  // Inserting at the current count appends, which keeps the given order. With no entries the list
  // is returned empty, not null.
  for (const QEX_var<QEXITTRS>& ttrs : iTTRS) list->InsertItem(list->GetCount(), ttrs.Get());
  return list;
}

// Reads the value and checks the call in one step. A getter that reports success without writing
// shows up as -7, which lies outside the range -1 to 1.
int FreeStateOf(const QEXITPSFreeState_var& iFreeState) {
  int value = -7;
  EXPECT_EQ(iFreeState->GetFreeState(&value), S_OK);
  return value;
}
}  // namespace

// The free state of tolerances and dimensions takes -1 to 1 and survives an update; a dimension
// offers it unless an older journal recorded without it is replayed.
TEST_F(semanticModifiers, TheFreeStateRoundTripsOnTolerancesAndDimensions) {
  ModifiedPart part;
  const QEXITPSFreeState_var tolerance(part.Flatness());
  ASSERT_TRUE(tolerance);
  ASSERT_EQ(tolerance->SetFreeState(0), S_OK);
  EXPECT_EQ(tolerance->SetFreeState(2), E_FAIL);
  EXPECT_EQ(tolerance->SetFreeState(-2), E_FAIL);
  // The value set before the two refused writes is 0, so a write that failed but still stored 2 or
  // -2 would show here.
  EXPECT_EQ(FreeStateOf(tolerance), 0) << "nothing written outside -1 to 1";
  ASSERT_EQ(tolerance->SetFreeState(-1), S_OK);
  EXPECT_EQ(FreeStateOf(tolerance), -1);
  EXPECT_EQ(tolerance->GetFreeState(nullptr), E_FAIL);

  const QEX_var<QEXITPS> height = part.Height();
  const QEXITPSFreeState_var dimension(height);
  ASSERT_TRUE(dimension);
  EXPECT_EQ(FreeStateOf(dimension), 1) << "a new dimension is not in the free state";
  // A new dimension reads 1, so 0 is written: after the update, a value lost and reset to its
  // default could not pass for the stored one.
  ASSERT_EQ(dimension->SetFreeState(0), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(FreeStateOf(dimension), 0);
  EXPECT_EQ(FreeStateOf(tolerance), -1);
  {
    // The inner scope ends the recording before the replay starts. Its guard clears the recorded
    // level, without which the replay would not begin empty and the dimension would be offered at
    // once.
    const JournalMode recording(QEXJournalMode::Recording);
    // The conversion itself makes the journal record the level, so it has to come before the level
    // is read on the next line.
    EXPECT_TRUE(QEXITPSFreeState_var(height));
    EXPECT_EQ(QEXJournal::RecordedLevel("QEX_KEB_Free_State_On_Dim"), 1);
  }
  const JournalMode replaying(QEXJournalMode::Replaying);
  EXPECT_FALSE(QEXITPSFreeState_var(height)) << "replayed without the level";
  EXPECT_TRUE(QEXITPSFreeState_var(tolerance)) << "tolerances are not gated";
  // With level 1 loaded, the same dimension that was refused two lines earlier is offered again;
  // nothing about the dimension itself has changed.
  QEXJournal::LoadReplayedLevel("QEX_KEB_Free_State_On_Dim", 1);
  EXPECT_TRUE(QEXITPSFreeState_var(height));
}

// A dimension without the free state's data, as older dimensions are, cannot take it.
TEST_F(semanticModifiers, AnOlderDimensionHasNoFreeState) {
  ModifiedPart part;
  // The new feature goes into the same container as a regular dimension. GetOwningContainer hands
  // over a reference, hence Adopt.
  const auto container =
      QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(part.Height())->GetOwningContainer());
  QEXISpecObject_var height;
  // Creating the feature directly skips the annotation helper, so the dimension comes without the
  // free state's data block.
  ASSERT_EQ(container->CreateFeature("QEXTPSDimension", "older", height.Out()), S_OK);
  const QEXITPSFreeState_var dimension(height);
  // The interface is offered even without the data, so a non-empty handle does not promise that
  // reads and writes succeed; callers have to check each result.
  ASSERT_TRUE(dimension);
  int value = -7;
  EXPECT_EQ(dimension->GetFreeState(&value), E_FAIL);
  // On failure the getter leaves the output as it was, unlike GetControlRadius, which writes -1.
  EXPECT_EQ(value, -7);
  EXPECT_EQ(dimension->SetFreeState(0), E_FAIL) << "a write that cannot happen";
  // Once the block is added, the handle obtained earlier works without a new conversion and reads
  // 1, the same as on a new dimension.
  ASSERT_EQ(part.Services()->AddFreeStateBloc(height.Get()), S_OK);
  EXPECT_EQ(FreeStateOf(dimension), 1);
}

// The controlled radius is offered for radii under the ASME family only: a second linear dimension,
// or a linear one of the radius sub-type; never an angle, nor a dimension that shows another
// annotation's size. A flag without a value neither reads nor is written.
TEST_F(semanticModifiers, AControlledRadiusIsOfferedForRadiiUnderASME) {
  constexpr int kAngular = 2;
  constexpr int kSecondLinear = 3;
  struct Case {
    const char* Standard;
    int Kind;
    int SubType;
    bool Offered;
  };
  // Each refused case differs from an offered one in a single respect: sub-type 0 instead of 2,
  // ISO instead of ASME, or an angle instead of a length. A second linear dimension is offered
  // with sub-type 0, so there the kind alone is enough.
  const Case cases[] = {{"ASME", kLinear, 2, true},       {"ASME", kLinear, 0, false},
                        {"ISO", kLinear, 2, false},       {"ASME", kSecondLinear, 0, true},
                        {"ISO", kSecondLinear, 0, false}, {"ASME", kAngular, 2, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Standard) + " kind " + std::to_string(test.Kind) + " sub-type " +
                 std::to_string(test.SubType));
    ModifiedPart part(test.Standard);
    // Top and bottom are parallel and enclose no angle, so the angular dimension runs from the top
    // to the front.
    const char* to = test.Kind == kAngular ? "Front" : "Bottom";
    const QEX_var<QEXITPS> dimension = part.Annotations.Dimension(test.Kind, part.Face(part.Block, "Top"),
                                                                  part.Face(part.Block, to), {70, 20});
    ASSERT_TRUE(dimension);
    // The sub-type has to be written before the conversion below, since the offer depends on it.
    ASSERT_EQ(QEXAttributes(QEXISpecObject_var(dimension).Get()).Write(kSubType, test.SubType), S_OK);
    const QEXITPSControledRadius_var radius(dimension);
    EXPECT_EQ(!radius.IsNull(), test.Offered);
    // A dimension that does not offer the interface has nothing more to check; the rest would call
    // through an empty handle.
    if (!radius) continue;
    int value = -7;
    EXPECT_EQ(radius->GetControlRadius(&value), S_OK);
    EXPECT_EQ(value, 0) << "a new dimension has it off";
    ASSERT_EQ(radius->SetControlRadius(1), S_OK);
    EXPECT_EQ(radius->GetControlRadius(&value), S_OK);
    EXPECT_EQ(value, 1);
    // The flag is on at this point, so reading 0 afterwards shows that 2 switched it off and was
    // not merely ignored.
    ASSERT_EQ(radius->SetControlRadius(2), S_OK);
    EXPECT_EQ(radius->GetControlRadius(&value), S_OK);
    EXPECT_EQ(value, 0) << "any value but 1 switches it off";
    EXPECT_EQ(radius->GetControlRadius(nullptr), E_INVALIDARG);
    // Emptied, the flag neither reads nor takes a value.
    ASSERT_EQ(QEXAttributes(QEXISpecObject_var(dimension).Get()).Unset(Attribute<bool>("ControlRadius")),
              S_OK);
    value = -7;
    EXPECT_EQ(radius->GetControlRadius(&value), E_FAIL);
    // The failing getter overwrites the output with -1, so the -7 set above does not survive.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(radius->SetControlRadius(1), E_FAIL);
    // Reading again after the refused write shows that the flag is still empty: had the 1 been
    // stored, this call would succeed.
    EXPECT_EQ(radius->GetControlRadius(&value), E_FAIL) << "nothing written";

    // Shown as a datum's size, the dimension no longer offers it.
    const QEX_var<QEXITPS> datum =
        part.Annotations.Datum(part.Face(part.Block, "Top"), L"A", {70, 0}, {30, 30});
    // Up to here the dimension offered the interface, so the new conversion below can only fail
    // because the datum now shows it.
    ASSERT_EQ(QEXITPSAssociatedDimVisu_var(datum)->AddDimensionVisu(dimension.Get()), S_OK);
    EXPECT_FALSE(QEXITPSControledRadius_var(dimension));
  }
}

// The particular toleranced element reads the type code of a tolerance without a reference frame.
TEST_F(semanticModifiers, TheParticularElementFollowsTheTypeCode) {
  ModifiedPart part;
  const QEX_var<QEXITPS> flatness = part.Flatness();
  const QEXITPSParticularTolElem_var particular(flatness);
  ASSERT_TRUE(particular);
  // The attributes are those of the same tolerance that the interface reads. Each new type code is
  // seen through the existing handle, so the element is worked out on every call and not kept from
  // the conversion.
  QEXAttributes attributes(QEXISpecObject_var(flatness).Get());
  // Codes 3 and 4 give element 1 and the others tried give 2. The first entry spells out std::pair
  // because the braces after it take their type from it.
  for (const auto& [type, element] : {std::pair{0, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {15, 2}}) {
    ASSERT_EQ(attributes.Write(kToleranceType, type), S_OK);
    int value = -7;
    EXPECT_EQ(particular->GetParticularTolElem(&value), S_OK);
    EXPECT_EQ(value, element) << type;
  }
  EXPECT_EQ(particular->GetParticularTolElem(nullptr), E_FAIL);
}

// The basic dimensions of an annotation keep their positions; a null list empties them and fails.
TEST_F(semanticModifiers, BasicDimensionsKeepTheirPositions) {
  ModifiedPart part;
  const QEX_var<QEXITPS> flatness = part.Flatness();
  EXPECT_FALSE(QEXITPSAssociatedBasicDim_var(flatness)) << "no list of basic dimensions yet";
  const QEX_var<QEXITPS> first = part.Annotations.BasicDimension(part.Face(part.Block, "Top"),
                                                                 part.Face(part.Block, "Bottom"), {70, 10});
  const QEX_var<QEXITPS> second = part.Annotations.BasicDimension(part.Face(part.Block, "Left"),
                                                                  part.Face(part.Block, "Right"), {70, 30});
  // The interface is offered only once this block is on the tolerance, so the conversion has to
  // follow it.
  QEX_var<QEXIEarlySpec>(flatness)->AddBloc("QEXTPSAssociatedBasicDimData", "BasicDimBloc", 1024, 1, 1);
  const QEXITPSAssociatedBasicDim_var associated(flatness);
  ASSERT_TRUE(associated);
  auto both = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  both->InsertItem(0, QEXITPSComponent_var(first.Get()).Get());
  both->InsertItem(1, QEXITPSComponent_var(second.Get()).Get());
  ASSERT_EQ(associated->SetBasicDimensions(both.Get()), S_OK);

  auto listed = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  // The list starts with the flatness itself at index 0, which shows whether the getter appends or
  // replaces: the two basic dimensions have to land at indexes 1 and 2.
  listed->InsertItem(0, QEXITPSComponent_var(flatness.Get()).Get());
  // The getter takes the address of a list pointer: a list passed in is filled, and null asks for
  // a new one. This pointer only borrows the list, so it is not released.
  QEXITPSList* read = listed.Get();
  ASSERT_EQ(associated->GetBasicDimensions(&read), S_OK);
  ASSERT_EQ(listed->GetCount(), 3) << "appended after what the list held";
  QEXITPSComponent_var item;
  listed->GetItem(2, item.Out());
  EXPECT_TRUE(QEXComCmp(item.Get(), second.Get()));

  // An entry that holds nothing leaves its position empty; the others keep theirs.
  auto gapped = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  gapped->InsertItem(0, QEXITPSComponent_var(first.Get()).Get());
  gapped->InsertEmptyItem(1);
  gapped->InsertItem(2, QEXITPSComponent_var(second.Get()).Get());
  ASSERT_EQ(associated->SetBasicDimensions(gapped.Get()), S_OK);
  const QEXAttributes attributes(QEXISpecObject_var(flatness).Get());
  const Attribute<QEXISpecObject_var> basicDim{"BasicDim"};
  // The gap counts as a value of its own, so the size is 3 and not 2.
  ASSERT_EQ(attributes.Size(basicDim), 3);
  // Attribute positions count from 1 while list indexes count from 0, so the gap at index 1 is
  // read at position 2.
  for (const auto& [position, expected] : {std::pair{1, first.Get()}, {2, nullptr}, {3, second.Get()}}) {
    QEXISpecObject_var held;
    attributes.Read(basicDim, held, position);
    EXPECT_TRUE(expected ? QEXComCmp(held.Get(), expected) : !held) << position;
  }
  // Given null, the getter creates a list that the caller owns and has to release.
  QEXITPSList* appended = nullptr;
  ASSERT_EQ(associated->GetBasicDimensions(&appended), S_OK);
  EXPECT_EQ(appended->GetCount(), 2) << "the empty position is skipped";
  appended->Release();

  // The call fails and still changes the tolerance: the stored dimensions are gone afterwards, so
  // a failed result here does not mean that nothing happened.
  ASSERT_EQ(associated->SetBasicDimensions(nullptr), E_FAIL);
  QEXITPSList* none = nullptr;
  ASSERT_EQ(associated->GetBasicDimensions(&none), S_OK);
  // No dimensions gives an empty list, not a null one.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetCount(), 0) << "emptied";
  none->Release();
  EXPECT_EQ(associated->GetBasicDimensions(nullptr), E_FAIL);
}

// A shifted profile shows its shift as the profile value less half the tolerance value, and its side
// five units from the tolerance's point on the top face along or against the face's outward normal,
// on a part in the model's axes and on one standing askew.
TEST_F(semanticModifiers, AShiftedProfileShowsItsShiftAndItsSide) {
  struct Case {
    double Profile;  // millimetres
    double Side;     // along the top face's outward normal
  };
  // The tolerance value is 0.4, so half of it is 0.2. A profile of 0.1 falls short by 0.1 and
  // shows its side against the normal, 0.3 exceeds it by 0.1 and shows it along, and 0.2 is the
  // boundary: no shift, with the side still against the normal.
  const Case cases[] = {{0.1, -5.0}, {0.3, 5.0}, {0.2, -5.0}};
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& test : cases) {
      // The loop variable refers into kPlacements, so comparing addresses tells the first
      // placement from the others; with a copy the comparison would never match.
      SCOPED_TRACE(std::string(&placement == &kPlacements[0] ? "model axes, " : "oblique, ") +
                   std::to_string(test.Profile));
      ModifiedPart part("ISO", 5, placement);
      const QEX_var<QEXITPS> profile = part.Annotations.ToleranceWithoutDRF(
          kProfileOfASurface, part.Face(part.Block, "Top"), 0.4, {70, 20}, {30, 30});
      EXPECT_FALSE(QEXITPSShiftedProfileTolerance_var(profile)) << "not shifted";
      // The block provides the flag and the profile value written below. The interface is offered
      // after the flag is set, so both steps come before the conversion.
      ASSERT_EQ(part.Services()->AddShiftedProfileBloc(profile.Get()), S_OK);
      QEXAttributes attributes(QEXISpecObject_var(profile).Get());
      ASSERT_EQ(attributes.Write(Attribute<bool>("ShiftedProf"), true), S_OK);
      QEXISpecObject_var held;
      // The attribute holds a parameter object, not a number, so the value is set through the
      // parameter.
      attributes.Read(Attribute<QEXISpecObject_var>("ProfNumValue"), held);
      // The parameter takes a thousandth of the millimetre value, so 0.3 is stored as 0.0003,
      // while GetShiftValue answers in millimetres.
      ASSERT_EQ(QEXICkeParm_var(held)->SetRealValue(test.Profile / 1000.0), S_OK);
      const QEXITPSShiftedProfileTolerance_var shifted(profile);
      ASSERT_TRUE(shifted);
      double value = 0;
      EXPECT_EQ(shifted->GetShiftValue(&value, 0), S_OK);
      // The shift is given without its sign: profiles of 0.1 and 0.3 both answer 0.1. Only the
      // side point tells them apart.
      EXPECT_NEAR(value, std::abs(test.Profile - 0.2), 1.0e-9);
      // The getter allocates three coordinates that the caller frees with delete[]. They are
      // copied into a point first, so the checks below can still use them.
      double* side = nullptr;
      ASSERT_EQ(shifted->GetShiftSidePoint(&side), S_OK);
      const QEXMathPoint sidePoint{side[0], side[1], side[2]};
      delete[] side;
      double* start = nullptr;
      double* end = nullptr;
      ASSERT_EQ(shifted->GetShiftPoints(&start, &end), S_OK);
      // S_OK alone does not prove that the points were written: a profile standing on nothing also
      // answers S_OK and leaves both pointers null.
      ASSERT_NE(start, nullptr);
      ASSERT_NE(end, nullptr);
      const QEXMathPoint from{start[0], start[1], start[2]};
      const QEXMathPoint to{end[0], end[1], end[2]};
      delete[] start;
      delete[] end;

      // Undoing the part's placement brings the point back into the block's own axes, so one set
      // of bounds serves the straight and the askew part.
      QEXMathTransformation back;
      ASSERT_EQ(part.Motion.GetInverse(back), S_OK);
      const QEXMathPoint local = back * from;
      EXPECT_NEAR(local.Z, 30.0, 1.0e-6) << "on the top face";
      EXPECT_TRUE(local.X > 0.0 && local.X < 50.0 && local.Y > 0.0 && local.Y < 40.0)
          << local.X << ", " << local.Y;
      const QEXMathVector out = part.Along({0, 0, 1});
      // The end point lies five units outward in every case, whatever the sign of the shift; only
      // the side point changes sides.
      ExpectPoint(to, from + out * 5.0, 1.0e-6);
      ExpectPoint(sidePoint, from + out * test.Side, 1.0e-6);
      EXPECT_EQ(shifted->GetShiftPoints(nullptr, &end), E_FAIL);
    }
  }
}

// A shifted profile standing on nothing has no point to show its shift from: the points stay
// unwritten, and there is no side point.
TEST_F(semanticModifiers, AShiftedProfileOnNothingHasNoPoints) {
  ModifiedPart part;
  const QEX_var<QEXITPS> profile = part.Annotations.ToleranceWithoutDRF(
      kProfileOfASurface, part.Face(part.Block, "Top"), 0.4, {70, 20}, {30, 30});
  ASSERT_EQ(part.Services()->AddShiftedProfileBloc(profile.Get()), S_OK);
  ASSERT_EQ(QEXAttributes(QEXISpecObject_var(profile).Get()).Write(Attribute<bool>("ShiftedProf"), true),
            S_OK);
  // An empty list takes the tolerance off its face while the shift's data stays, so the interface
  // is still offered.
  ASSERT_EQ(profile->SetTTRS(ListOf({}).Get()), S_OK);
  const QEXITPSShiftedProfileTolerance_var shifted(profile);
  ASSERT_TRUE(shifted);
  double* start = nullptr;
  double* end = nullptr;
  EXPECT_EQ(shifted->GetShiftPoints(&start, &end), S_OK);
  EXPECT_EQ(start, nullptr);
  EXPECT_EQ(end, nullptr);
  double* side = nullptr;
  // The two getters differ here: GetShiftPoints succeeds with nothing written, while this one
  // fails.
  EXPECT_EQ(shifted->GetShiftSidePoint(&side), E_FAIL);
  EXPECT_EQ(side, nullptr);
}

// The getters that hand out values of the extension, the projected zone, the shifted profile and the
// generated dimension refuse a null output with E_FAIL, on annotations whose values they give.
TEST_F(semanticModifiers, GettersRefuseANullOutput) {
  ModifiedPart part;
  const QEX_var<QEXITPS> datum =
      part.Annotations.Datum(part.Face(part.Hole, "Side"), L"A", {70, 0}, {13, 20});
  const QEXITPSProjectedExtension_var datumExtension(datum);
  ASSERT_TRUE(datumExtension);
  ASSERT_EQ(datumExtension->SetExtendedFeature(true), S_OK);
  ASSERT_EQ(datumExtension->SetExtendedFeatureShowInDRF(true), S_OK);
  // A second interface on the same datum; several cases below ask both of them the same question.
  const QEXIKEBProjectedExtension_var extension(datum);

  // An older projected zone, which has its lengths and the plane it starts on.
  ModifiedPart older("ISO", 2);
  const QEX_var<QEXITPS> position =
      older.Annotations.ToleranceWithDRF(kPosition, older.Face(older.Hole, "Side"), 0.1, {70, 20}, {13, 20});
  ASSERT_EQ(older.Services()->AddProjectedToleranceBloc(position.Get()), S_OK);
  QEXAttributes positionAttributes(QEXISpecObject_var(position).Get());
  ASSERT_EQ(positionAttributes.Write(Attribute<bool>("ProjTolZone"), true), S_OK);
  // The zone starts on the block's top, given as the TTRS of that face.
  ASSERT_EQ(positionAttributes.Write(Attribute<QEXISpecObject_var>("ProjTolZoneReference"),
                                     QEXISpecObject_var(older.TTRS(older.Block, "Top").Get())),
            S_OK);
  const QEXITPSProjectedToleranceZone_var zone(position);
  ASSERT_TRUE(zone);

  const QEX_var<QEXITPS> profile = part.Annotations.ToleranceWithoutDRF(
      kProfileOfASurface, part.Face(part.Block, "Top"), 0.4, {70, 20}, {30, 30});
  ASSERT_EQ(part.Services()->AddShiftedProfileBloc(profile.Get()), S_OK);
  ASSERT_EQ(QEXAttributes(QEXISpecObject_var(profile).Get()).Write(Attribute<bool>("ShiftedProf"), true),
            S_OK);
  const QEXITPSShiftedProfileTolerance_var shifted(profile);
  ASSERT_TRUE(shifted);

  // The hole's diameter, generated from a radius parameter of 3 ±0.05.
  const QEX_var<QEXITPS> diameter =
      part.Annotations.Dimension(kLinear, part.Face(part.Hole, "Side"), {70, 40});
  ASSERT_EQ(part.Services()->AddGenerativeDimBloc(diameter.Get()), S_OK);
  // The radius parameter is created in the container that owns the block.
  const auto container = QEX_var<QEXIContainer>::Adopt(part.Block->GetOwningContainer());
  // Lengths are given as a thousandth of their millimetre value, so 0.003 is a radius of 3.
  const QEXICkeParm_var radius = QEXICkeParmFactory_var(container)->CreateLength("Radius", 0.003);
  ASSERT_EQ(QEXIParmTolerance_var(radius)->SetFirstBound(-0.05), S_OK);
  ASSERT_EQ(QEXIParmTolerance_var(radius)->SetSecondBound(0.05), S_OK);
  QEXAttributes diameterAttributes(QEXISpecObject_var(diameter).Get());
  ASSERT_EQ(diameterAttributes.Write(Attribute<QEXISpecObject_var>("MFeature"), part.Hole), S_OK);
  ASSERT_EQ(diameterAttributes.Write(Attribute<QEXISpecObject_var>("MfParameters"),
                                     QEXISpecObject_var(radius.Get())),
            S_OK);
  const QEXITPSGenerativeDimension_var generated(diameter);
  ASSERT_TRUE(generated);

  // The lambdas below capture these outputs by reference, so they have to be declared first and
  // outlive the cases. The cases share them and leave their values behind; only the results are
  // checked.
  bool flag = false;
  bool other = false;
  double first = 0;
  double second = 0;
  double point[3] = {};
  double direction[3] = {};
  double* side = nullptr;
  QEXITPSList* dimensions = nullptr;
  // Pairs a call that succeeds with the same call with one output replaced by null, so that E_FAIL
  // can only come from the null. Where both calls pass null as the last argument, as for the
  // extension's data and the parameter's tolerance, that output is optional.
  struct Case {
    const char* Name;
    std::function<HRESULT()> WithOutputs;
    std::function<HRESULT()> WithANullOutput;
  };
  const Case cases[] = {
      {"the extension's flag", [&] { return extension->GetExtendedFeature(&flag); },
       [&] { return extension->GetExtendedFeature(nullptr); }},
      {"the public extension's flag", [&] { return datumExtension->GetExtendedFeature(&flag); },
       [&] { return datumExtension->GetExtendedFeature(nullptr); }},
      {"shown in frames", [&] { return extension->GetExtendedFeatureShowInDRF(&flag); },
       [&] { return extension->GetExtendedFeatureShowInDRF(nullptr); }},
      {"shown in frames, public", [&] { return datumExtension->GetExtendedFeatureShowInDRF(&flag); },
       [&] { return datumExtension->GetExtendedFeatureShowInDRF(nullptr); }},
      {"the extension's data without missing",
       [&] { return extension->GetExtendedFeatureData(&flag, &other, &first, &second, nullptr); },
       [&] { return extension->GetExtendedFeatureData(nullptr, &other, &first, &second, nullptr); }},
      {"the extension's data without a length",
       [&] { return extension->GetExtendedFeatureData(&flag, &other, &first, &second, nullptr); },
       [&] { return extension->GetExtendedFeatureData(&flag, &other, &first, nullptr, nullptr); }},
      {"the consistency without no-offset",
       [&] { return extension->GetExtendedFeatureConsistency(&flag, &other, &flag); },
       [&] { return extension->GetExtendedFeatureConsistency(nullptr, &other, &flag); }},
      {"the consistency without same-length",
       [&] { return extension->GetExtendedFeatureConsistency(&flag, &other, &flag); },
       [&] { return extension->GetExtendedFeatureConsistency(&flag, &other, nullptr); }},
      {"the zone's start", [&] { return zone->GetZoneAxis(point, direction); },
       [&] { return zone->GetZoneAxis(nullptr, direction); }},
      {"the zone's direction", [&] { return zone->GetZoneAxis(point, direction); },
       [&] { return zone->GetZoneAxis(point, nullptr); }},
      {"the zone's second length", [&] { return zone->GetSecondLength(&first); },
       [&] { return zone->GetSecondLength(nullptr); }},
      {"the zone's dimensions",
       [&] {
         const HRESULT result = zone->GetLengthDimensions(&dimensions);
         // A successful call hands over a list, which is released here so that the case does not
         // leak it; the result is saved first.
         if (dimensions) dimensions->Release();
         dimensions = nullptr;
         return result;
       },
       [&] { return zone->GetLengthDimensions(nullptr); }},
      {"the shift", [&] { return shifted->GetShiftValue(&first, 0); },
       [&] { return shifted->GetShiftValue(nullptr, 0); }},
      {"the shift's side",
       [&] {
         const HRESULT result = shifted->GetShiftSidePoint(&side);
         // Deleting a null pointer does nothing, so this also holds when the call fails and writes
         // no point.
         delete[] side;
         side = nullptr;
         return result;
       },
       [&] { return shifted->GetShiftSidePoint(nullptr); }},
      {"the tolerance's first bound",
       [&] { return generated->GetParameterTolerance(&first, &second, &flag, nullptr); },
       [&] { return generated->GetParameterTolerance(nullptr, &second, &flag, nullptr); }},
      {"the tolerance's second bound",
       [&] { return generated->GetParameterTolerance(&first, &second, &flag, nullptr); },
       [&] { return generated->GetParameterTolerance(&first, nullptr, &flag, nullptr); }},
      {"whether the parameter is an angle",
       [&] { return generated->GetParameterTolerance(&first, &second, &flag, nullptr); },
       [&] { return generated->GetParameterTolerance(&first, &second, nullptr, nullptr); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(test.WithOutputs(), S_OK);
    EXPECT_EQ(test.WithANullOutput(), E_FAIL);
  }
}

// The median feature is offered under the newer ISO standards for a position of a hole to a plane
// normal to it and for the straightness of an axis; an older tolerance gets it switched on.
TEST_F(semanticModifiers, TheMedianFeatureIsOfferedForAxesUnderTheNewerISO) {
  ModifiedPart part;
  // The datum has to exist before a reference frame can name its label A.
  part.Annotations.Datum(part.Face(part.Block, "Top"), L"A", {70, 0}, {30, 30});
  const QEX_var<QEXITPS> position =
      part.Annotations.ToleranceWithDRF(kPosition, part.Face(part.Hole, "Side"), 0.1, {70, 20}, {13, 20});
  EXPECT_FALSE(QEXITPSMedianFeature_var(position)) << "no reference frame to relate the hole to";
  part.Annotations.ReferenceFrame(position, L"A", L"", L"");
  // The same position is converted again now that it has a frame; the empty handle from before
  // would not fill itself.
  const QEXITPSMedianFeature_var median(position);
  ASSERT_TRUE(median) << "a hole normal to its datum plane";
  bool on = false;
  EXPECT_EQ(median->GetMedianFeature(&on), S_OK);
  EXPECT_TRUE(on) << "an older tolerance gets the flag on";
  // The flag starts on, so false is the value that shows the setter working.
  ASSERT_EQ(median->SetMedianFeature(false), S_OK);
  EXPECT_EQ(median->GetMedianFeature(&on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_EQ(median->GetMedianFeature(nullptr), E_FAIL);

  const QEX_var<QEXITPS> straightness = part.Annotations.ToleranceWithoutDRF(
      kAxisStraightness, part.Face(part.Hole, "Side"), 0.1, {70, 20}, {13, 20});
  EXPECT_TRUE(QEXITPSMedianFeature_var(straightness));
  EXPECT_FALSE(QEXITPSMedianFeature_var(part.Flatness()));

  // The tolerance is built as the offered straightness above and only the level differs, 3 instead
  // of 5, so the level alone decides.
  ModifiedPart older("ISO", 3);
  EXPECT_FALSE(QEXITPSMedianFeature_var(older.Annotations.ToleranceWithoutDRF(
      kAxisStraightness, older.Face(older.Hole, "Side"), 0.1, {70, 20}, {13, 20})))
      << "not before the fourth level";
}

// Which features of several faces offer the median feature: a composite position of a pattern of holes
// (a plain position does not); a hole with the plane normal to it, located to a parallel hole, for an
// orientation or a position; the four walls of a rectangular hole located to the top, for an
// orientation but never for a symmetry, which is decided by rules of its own; and no tolerance standing
// on two TTRS.
TEST_F(semanticModifiers, TheMedianFeatureOfFeaturesOfSeveralFaces) {
  // Code 6 is a parallelism here and the flatness above: tolerances with a reference frame and
  // those without are numbered separately, so a code has a meaning only together with its kind.
  constexpr int kParallelism = 6;
  constexpr int kCompositePosition = 12;
  constexpr int kSymmetry = 16;
  enum class On { HolePattern, HoleAndTop, RectangularHole };
  enum class To { Nothing, SecondHole, Top };
  struct Case {
    const char* Name;
    int Type;
    On Feature;
    To Datum;
    bool Offered;
  };
  // The cases come in near pairs that isolate one condition: the same holes with another type, the
  // same hole and plane with and without a datum, the same walls as a parallelism and as a
  // symmetry.
  const Case cases[] = {
      {"composite position of holes", kCompositePosition, On::HolePattern, To::Nothing, true},
      {"position of holes", kPosition, On::HolePattern, To::Nothing, false},
      {"parallelism of a hole and a plane", kParallelism, On::HoleAndTop, To::SecondHole, true},
      {"position of a hole and a plane", kPosition, On::HoleAndTop, To::SecondHole, true},
      {"a hole and a plane to nothing", kParallelism, On::HoleAndTop, To::Nothing, false},
      {"parallelism of a rectangular hole", kParallelism, On::RectangularHole, To::Top, true},
      {"symmetry of a rectangular hole", kSymmetry, On::RectangularHole, To::Top, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Each case gets a fresh part, since the datum labelled B and the frame would otherwise carry
    // over into the next.
    ModifiedPart part;
    // The hole runs straight down from the top and serves both as the pattern's second member and
    // as the datum of the SecondHole cases.
    const QEXISpecObject_var second = part.Part.Hole({30, 20, 30}, {0, 0, -1}, 6);
    // Through the block, 20 by 6 about (25, 32): two pairs of parallel walls.
    part.Part.Slot({25, 32, 30}, {1, 0, 0}, {0, 0, -1}, 20, 6, 30);
    // The tolerance is first placed on the hole's side whatever the case; SetTTRS below then moves
    // it to the case's own faces.
    const QEX_var<QEXITPS> tolerance =
        part.Annotations.ToleranceWithDRF(test.Type, part.Face(part.Hole, "Side"), 0.1, {70, 20}, {13, 20});
    std::vector<QEXFaceName> faces;
    if (test.Feature == On::HolePattern) faces = {part.Face(part.Hole, "Side"), part.Face(second, "Side")};
    if (test.Feature == On::HoleAndTop) faces = {part.Face(part.Hole, "Side"), part.Face(part.Block, "Top")};
    // The walls are found by a point on each at half the block's height: 32 less and plus 3 gives
    // Y 29 and 35, and 25 less and plus 10 gives X 15 and 35.
    if (test.Feature == On::RectangularHole)
      faces = {part.Part.FaceAt({25, 29, 15}), part.Part.FaceAt({25, 35, 15}), part.Part.FaceAt({15, 32, 15}),
               part.Part.FaceAt({35, 32, 15})};
    // All the faces go into a single TTRS, so the list has one entry however many faces there are.
    // The last check of this test gives two entries instead.
    ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Annotations.TTRS(faces)}).Get()), S_OK);
    if (test.Datum == To::SecondHole)
      part.Annotations.Datum(part.Face(second, "Side"), L"B", {70, 0}, {33, 20});
    if (test.Datum == To::Top) part.Annotations.Datum(part.Face(part.Block, "Top"), L"B", {70, 0}, {40, 10});
    // The frame refers to the datum by its label, so the datum is created first; without a datum
    // the tolerance keeps no frame.
    if (test.Datum != To::Nothing) part.Annotations.ReferenceFrame(tolerance, L"B", L"", L"");
    EXPECT_EQ(!QEXITPSMedianFeature_var(tolerance).IsNull(), test.Offered);
  }

  ModifiedPart part;
  const QEX_var<QEXITPS> straightness = part.Annotations.ToleranceWithoutDRF(
      kAxisStraightness, part.Face(part.Hole, "Side"), 0.1, {70, 20}, {13, 20});
  // Checked before the change below, so that the later refusal is known to come from the second
  // TTRS.
  ASSERT_TRUE(QEXITPSMedianFeature_var(straightness)) << "the hole's axis";
  // The hole and the top are the faces of the HoleAndTop cases, but here each has a TTRS of its
  // own.
  ASSERT_EQ(straightness->SetTTRS(ListOf({part.TTRS(part.Hole, "Side"), part.TTRS(part.Block, "Top")}).Get()),
            S_OK);
  EXPECT_FALSE(QEXITPSMedianFeature_var(straightness)) << "two TTRS are not classified";
}
