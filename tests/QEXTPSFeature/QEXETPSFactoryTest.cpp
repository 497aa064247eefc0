/*
 * Checks the tolerances that a set's factory makes, with and without a reference frame, by reading
 * attributes, blocs and knowledge parameters back from the new features. Each test builds its own
 * block, whose set feature answers the factory interface; the small readers below turn one
 * attribute, bloc or property of a feature into a plain value to compare. Scale, settings, set
 * properties and drafting standard are put in place before the tolerance is made, because the
 * tests look for them in the defaults it is created with. The last tests cover where a new
 * annotation is recorded and which calls the factory refuses.
 */
#include <optional>
#include <string>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmRange.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "math/QEXMathConstants.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using annotations = QEXTestFixture;

// A set of the holed block's part container, and the factory it answers.
struct FactoryBlock : AnnotatedBlock {
  // Must stay declared before Factory: members are initialised in declaration order, and Factory
  // is obtained from this set. The base class comes earlier still, so Document is ready when the
  // lambda uses it.
  QEXISpecObject_var SetFeature = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  QEXITPSFactory_var Factory{SetFeature.Get()};

  // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void. After a
  // failure the method still returns, possibly with a null handle, so the table tests assert the
  // result before they use it.
  QEXISpecObject_var WithoutFrame(int iType) {
    QEX_var<QEXITPSForm> tolerance;
    EXPECT_EQ(Factory->CreateToleranceWithoutDRF(tolerance.Out(), iType), S_OK) << iType;
    return QEXISpecObject_var(tolerance.Get());
  }
  QEXISpecObject_var WithFrame(int iType) {
    QEX_var<QEXITPS> tolerance;
    EXPECT_EQ(Factory->CreateToleranceWithDRF(tolerance.Out(), iType), S_OK) << iType;
    return QEXISpecObject_var(tolerance.Get());
  }
};

// Starts from -1, a value no table here expects, so an attribute that could not be read also fails
// the caller's comparison instead of passing as 0.
int Integer(const QEXISpecObject_var& iFeature, const char* iName) {
  int value = -1;
  EXPECT_EQ(QEXAttributes(iFeature.Get()).Read(Attribute<int>(iName), value), S_OK) << iName;
  return value;
}

// A knowledge parameter the feature owns under that attribute; null when the item is empty.
QEXICkeParm_var Parameter(const QEXISpecObject_var& iFeature, const char* iName) {
  QEXISpecObject_var owned;
  // The result of Read is dropped on purpose: a feature without this attribute leaves the handle
  // null, and callers take null to mean that the parameter is absent.
  QEXAttributes(iFeature.Get()).Read(Attribute<QEXISpecObject_var>(iName), owned);
  return QEXICkeParm_var(owned.Get());
}

// Tells a missing parameter from one whose value is 0: the first gives nullopt, the second 0.0.
// The frame test relies on this to check presence and value in a single comparison. Lengths come
// back in metres.
std::optional<double> RealValue(const QEXISpecObject_var& iFeature, const char* iName) {
  const QEXICkeParm_var parameter = Parameter(iFeature, iName);
  double value = 0.0;
  if (!parameter || FAILED(parameter->GetRealValue(value))) return std::nullopt;
  return value;
}

bool Has(const QEXISpecObject_var& iFeature, const char* iBloc) {
  return QEX_var<QEXIEarlySpec>(iFeature)->HasBloc(iBloc);
}

// Only the second of the two levels is returned; the first is read because the call delivers both.
int KindLevel(const QEXISpecObject_var& iFeature) {
  QEXITTRSVersionningServices_var services;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  int level = 0;
  int kindLevel = 0;
  EXPECT_EQ(services->GetDataLevel(iFeature.Get(), &level, &kindLevel), S_OK);
  return kindLevel;
}

// Value cannot be deduced from the arguments, so callers name it, as in Property<int>. It picks
// the GetProperty overload and is zero-initialised, so a failed read returns 0 besides reporting
// the failure.
template <class Value>
Value Property(const QEXISpecObject_var& iFeature, const char* iName) {
  Value value{};
  EXPECT_EQ(QEX_var<QEXIProperty>(iFeature)->GetProperty(iName, value), S_OK) << iName;
  return value;
}

// Makes one tolerance per table row in the same set and compares the zone form and the two
// optional blocs, which vary with the type, then the blocs and values that are the same for all
// rows.
TEST_F(annotations, AFormToleranceIsMadeAsItsTypeSays) {
  struct Case {
    int Type;
    int ZoneForm;
    bool UnitBasis;
    bool DimensionsVisu;
  };
  // The type codes have gaps. Code 9 is not listed here; the next test makes it and expects zone
  // form 3. Code 40, far from the rest, gets zone form 0 and neither optional bloc, just like
  // codes 5 and 19.
  const Case cases[] = {{0, 4, true, false},   {1, 4, true, false},   {2, 4, true, true},
                        {4, 7, true, true},    {5, 0, false, false},  {6, 9, true, false},
                        {8, 9, true, true},    {10, 3, true, false},  {11, 8, false, false},
                        {12, 8, false, false}, {13, 5, true, false},  {14, 5, true, false},
                        {15, 13, true, false}, {16, 13, true, false}, {17, 0, false, true},
                        {18, 0, false, true},  {19, 0, false, false}, {40, 0, false, false}};
  FactoryBlock part;
  for (const Case& test : cases) {
    const QEXISpecObject_var tolerance = part.WithoutFrame(test.Type);
    // Leaves the test at once on a null handle, because the lines after it dereference the
    // tolerance.
    ASSERT_TRUE(tolerance) << test.Type;
    EXPECT_EQ(tolerance->GetType(), "QEXTPSToleranceWithoutDRF");
    EXPECT_EQ(Integer(tolerance, "ToleranceType"), test.Type);
    EXPECT_EQ(Integer(tolerance, "ToleranceZoneForm"), test.ZoneForm) << test.Type;
    EXPECT_EQ(Integer(tolerance, "FreeState"), 1) << "the fourth integer of the tolerance bloc";
    EXPECT_EQ(Has(tolerance, "UnitBasisBloc"), test.UnitBasis) << test.Type;
    EXPECT_EQ(Has(tolerance, "DimsVisuBloc"), test.DimensionsVisu) << test.Type;
    for (const char* bloc : {"TTRSBloc", "AnnotBloc", "StatusBloc", "HiddenTextBloc", "MajorVersionBloc",
                             "ThreadGeomSpecBloc", "AutoDisplayNxBloc"})
      EXPECT_TRUE(Has(tolerance, bloc)) << bloc;
    // This bloc marks the other family: the frame test expects it on each of its tolerances.
    EXPECT_FALSE(Has(tolerance, "TolWiDRF"));
    EXPECT_EQ(KindLevel(tolerance), 13) << "12 is written first, then 13";
  }
  // A flatness: a zone between two planes, of 0.1 mm by default, shown with two decimals.
  const QEXISpecObject_var flatness = part.WithoutFrame(6);
  EXPECT_TRUE(QEX_var<QEXITPSFlatness>(flatness));
  // Parameter values are in metres: 0.1 mm reads as 0.0001. In the same way the 0.00005 below is
  // 0.05 mm and the 0.02 is 20 mm.
  EXPECT_DOUBLE_EQ(*RealValue(flatness, "TolNumValue"), 0.0001);
  EXPECT_EQ(Property<int>(flatness, "TPSTolNumDisplay"), 21006);
  EXPECT_DOUBLE_EQ(*RealValue(flatness, "ResNumValue"), 0.00005);
  EXPECT_DOUBLE_EQ(*RealValue(flatness, "UnitBasisLength2"), 0.02);
}

TEST_F(annotations, ATolerancesValuesTakeNoNegativeValueAndStepByTheSetting) {
  FactoryBlock part;
  const QEXISpecObject_var tolerance = part.WithoutFrame(6);
  QEXICkeParmRange_var range(Parameter(tolerance, "TolNumValue").Get());
  ASSERT_TRUE(range);
  // The starting values are all wrong answers (lower -1, upper 0, both kinds None), so a GetRange
  // that reports success without writing its outputs is caught.
  double lower = -1.0;
  double upper = 0.0;
  QEXCkeBound lowerKind = QEXCkeBound::None;
  QEXCkeBound upperKind = QEXCkeBound::None;
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_EQ(lower, 0.0);
  EXPECT_EQ(lowerKind, QEXCkeBound::Inclusive);
  EXPECT_EQ(upper, QEXMathInfinite);
  EXPECT_EQ(upperKind, QEXCkeBound::Inclusive);
  double step = 0.0;
  ASSERT_EQ(range->GetStep(step), S_OK);
  // The step is in millimetres although the value it applies to reads in metres: 0.01 here goes
  // with a value of 0.0001.
  EXPECT_DOUBLE_EQ(step, 0.01);
  EXPECT_EQ(Parameter(tolerance, "TolTabValue")->GetKind(), QEXCkeParmKind::String);

  // A circularity's first unit-basis length is an angle, of 0.
  const QEXISpecObject_var circularity = part.WithoutFrame(9);
  EXPECT_EQ(Integer(circularity, "ToleranceZoneForm"), 3);
  EXPECT_EQ(Parameter(circularity, "UnitBasisLength1")->GetKind(), QEXCkeParmKind::Angle);
  EXPECT_DOUBLE_EQ(*RealValue(circularity, "UnitBasisLength1"), 0.0);
  // The same attribute on the flatness made above is a length, so the kind of this parameter
  // depends on the tolerance type, not on the attribute name.
  EXPECT_EQ(Parameter(tolerance, "UnitBasisLength1")->GetKind(), QEXCkeParmKind::Length);

  // The settings give the defaults of each model scale.
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  // One entry per model scale. The scale of this set is never changed, so the first entries apply:
  // the value 0.05 mm becomes 0.00005 m, while the step 0.005 stays in millimetres.
  const double steps[] = {0.005, 1, 100, 0.0001, 0.000001};
  const double values[] = {0.05, 10, 1000, 0.001, 0.00001};
  ASSERT_EQ(settings->WriteSetting("TPS_ANNOT_SEMANTICSTEP_SETTING", steps, 5), S_OK);
  ASSERT_EQ(settings->WriteSetting("TPS_ANNOT_SEMANTICDEFAULTNUM_SETTING", values, 5), S_OK);
  const QEXISpecObject_var set = part.WithoutFrame(6);
  EXPECT_DOUBLE_EQ(*RealValue(set, "TolNumValue"), 0.00005);
  // The variable still holds 0.01 from the first tolerance, so a call that wrote nothing would
  // fail the comparison with 0.005.
  QEXICkeParmRange_var(Parameter(set, "TolNumValue").Get())->GetStep(step);
  EXPECT_DOUBLE_EQ(step, 0.005);
}

// Type codes are numbered separately for each factory method: 9 is a circularity without a frame
// but a true position with one. Rows of this table therefore can't be compared with those of the
// test for tolerances without a frame.
TEST_F(annotations, AToleranceWithAFrameGetsTheValuesOfItsType) {
  struct Case {
    int Type;
    int ZoneForm;
    bool UnitBasis;
    bool DimensionsVisu;
    bool Reference;  // refinement values and a filled third segment
    // Independent of the flag before it: type 12 has both, type 13 only this one, and types 19 to
    // 22 only the other.
    bool SecondReference;
  };
  const Case cases[] = {{5, 9, true, true, false, false},     {6, 9, true, true, false, false},
                        {7, 9, true, true, false, false},     {8, 9, true, true, false, false},
                        {9, 9, false, true, false, false},    {10, 9, false, true, false, false},
                        {11, 9, false, true, false, false},   {12, 9, false, true, true, true},
                        {13, 9, false, true, false, true},    {14, 7, false, true, false, false},
                        {15, 7, false, true, false, false},   {16, 9, false, true, false, false},
                        {17, 9, false, true, false, false},   {18, 9, false, true, false, false},
                        {19, 9, false, false, true, false},   {20, 9, false, false, true, false},
                        {21, 10, false, false, true, false},  {22, 10, false, false, true, false},
                        {23, 12, false, false, false, false}, {24, 12, false, false, false, false},
                        {25, 9, false, false, false, false},  {26, 9, false, false, false, false},
                        {29, 9, false, false, false, false},  {30, 9, false, false, false, false},
                        {27, 9, true, true, false, false},    {28, 9, true, true, false, false},
                        {31, 9, true, true, false, false},    {40, 9, false, false, false, false}};
  FactoryBlock part;
  for (const Case& test : cases) {
    const QEXISpecObject_var tolerance = part.WithFrame(test.Type);
    ASSERT_TRUE(tolerance) << test.Type;
    EXPECT_EQ(tolerance->GetType(), "QEXTPSToleranceWithDRF");
    EXPECT_EQ(Integer(tolerance, "ToleranceZoneForm"), test.ZoneForm) << test.Type;
    EXPECT_EQ(Has(tolerance, "UnitBasisBloc"), test.UnitBasis) << test.Type;
    EXPECT_EQ(Has(tolerance, "DimsVisuBloc"), test.DimensionsVisu) << test.Type;
    EXPECT_EQ(Has(tolerance, "Segment3Bloc"), test.Reference) << test.Type;
    for (const char* bloc : {"TolWiDRF", "CtrlIndElemBloc", "ThreadGeomSpecBloc", "AutoDisplayNxBloc"})
      EXPECT_TRUE(Has(tolerance, bloc)) << bloc;
    // Comparing optionals checks both directions at once: type 12 must give 0.00005, and type 5
    // must have no such parameter at all. A parameter holding 0 would fail for type 5.
    EXPECT_EQ(RealValue(tolerance, "RefTolNumValue"), test.Reference ? std::optional(0.00005) : std::nullopt)
        << test.Type;
    EXPECT_EQ(RealValue(tolerance, "Seg3TolNumValue"), test.Reference ? std::optional(0.00003) : std::nullopt)
        << test.Type;
    EXPECT_EQ(RealValue(tolerance, "SecondRefTolNumValue"),
              test.SecondReference ? std::optional(0.00005) : std::nullopt)
        << test.Type;
    // The table value comes and goes together with the second refinement number, so a type with
    // one but not the other fails.
    EXPECT_EQ(Parameter(tolerance, "SecondRefTolTabValue").IsNull(), !test.SecondReference) << test.Type;
    if (test.UnitBasis) {
      // Twice the 0.00005 that a flatness without a frame gets for the same attribute.
      EXPECT_DOUBLE_EQ(*RealValue(tolerance, "ResNumValue"), 0.0001);
    }
    EXPECT_EQ(KindLevel(tolerance), 13);
  }
  // A position of code 9: a true position, of the position family, no symmetry.
  const QEXISpecObject_var position = part.WithFrame(9);
  EXPECT_TRUE(QEX_var<QEXITPSTruePosition>(position));
  EXPECT_TRUE(QEX_var<QEXITPSPosition>(position));
  EXPECT_FALSE(QEX_var<QEXITPSSymmetry>(position));
}

// Makes two annotations and checks that the second is last in the set's own list, that both are in
// the list of owned features, and that the second has the set as its father and was announced to
// the creation manager.
TEST_F(annotations, ANewAnnotationJoinsTheEndOfItsSetsListsAndItsCreationManager) {
  FactoryBlock part;
  QEX_var<QEXIEarlySpec> set(part.SetFeature);
  // The set's own blocs and a list of owned features.
  set->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 0, 1);
  const QEXISpecObject_var first = part.WithoutFrame(6);
  // Called only to discard what the first annotation caused; the list taken further down then
  // tells about the second alone.
  QEXTakeComponentNotifications();
  const QEXISpecObject_var second = part.WithFrame(9);

  // Selecting a bloc decides which one the item calls after it read, so the order of these lines
  // matters. Positions count from 1: item 2 is the second annotation.
  set->SelectBloc("SetBloc");
  ASSERT_EQ(set->GetItemCount(), 2);
  EXPECT_TRUE(second->IsEqual(QEXISpecObject_var::Adopt(set->GetSpecItem(2)).Get()));
  set->SelectBloc("AgregatedBloc");
  ASSERT_EQ(set->GetAggregatedItemCount(), 2);
  EXPECT_TRUE(first->IsEqual(QEXISpecObject_var::Adopt(set->GetAggregatedItem(1)).Get()));
  EXPECT_TRUE(part.SetFeature->IsEqual(QEXISpecObject_var::Adopt(second->GetFather()).Get()));

  const std::vector<QEXComponentNotification> told = QEXTakeComponentNotifications();
  // Takes the values before the objects, whereas the notification is built with the objects first.
  // Operation, objects and values must all match, but the entry may stand anywhere in the list, so
  // the order of notifications isn't tested.
  const auto heard = [&](const char* iOperation, std::vector<int> iValues,
                         std::vector<const void*> iObjects) {
    return std::ranges::find(told, QEXComponentNotification{iOperation, iObjects, iValues}) != told.end();
  };
  EXPECT_TRUE(heard("QEXKEBComponent66::SetSwitch", {0}, {}));
  EXPECT_TRUE(heard("QEXIKEBMCXCreationManager::AddCreatedFeature", {}, {QEXIdentityOf(second.Get())}));
  // Its name is the set's default one, the first of its kind, no longer the name it was made with.
  const std::string name = second->GetName().ConvertToChar();
  EXPECT_TRUE(name.ends_with(".1")) << name;
}

// Runs once per scale without settings, then once with settings and no change of scale. In the
// display number the ten-thousands give the decimals: 21006 has two, 1006 none, 41006 four and
// 61006 six.
TEST_F(annotations, DisplayDefaultsFollowTheModelScaleAndTheSettings) {
  struct Case {
    int Scale;
    int Display;
    double Value;  // metres
    double Step;   // millimetres
  };
  // No settings: two decimals at the normal scale, none for large ones, four and six for small ones.
  const Case cases[] = {{1, 21006, 0.0001, 0.01},
                        {2, 1006, 0.01, 1},
                        {4, 41006, 0.000001, 0.0001},
                        {5, 61006, 0.00000001, 0.000001}};
  for (const Case& test : cases) {
    FactoryBlock part;
    // The scale belongs to the set and has to be given before the tolerance is made. That is why
    // each row starts with a new block instead of sharing one.
    ASSERT_EQ(QEXGlobalFunctions2::GetScalesServices()->SetScale(part.SetFeature.Get(), test.Scale), S_OK);
    const QEXISpecObject_var tolerance = part.WithoutFrame(6);
    EXPECT_EQ(Property<int>(tolerance, "TPSTolNumDisplay"), test.Display) << test.Scale;
    EXPECT_DOUBLE_EQ(*RealValue(tolerance, "TolNumValue"), test.Value) << test.Scale;
    double step = 0.0;
    ASSERT_EQ(QEXICkeParmRange_var(Parameter(tolerance, "TolNumValue").Get())->GetStep(step), S_OK);
    EXPECT_DOUBLE_EQ(step, test.Step) << test.Scale;
    EXPECT_EQ(Property<double>(tolerance, "TPSExtLineLength"), 0.0);
  }
  FactoryBlock part;
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  // One precision per model scale; the first entry is used here. The expected 30011 is put
  // together from three settings: 3 decimals as 30000, the zero setting 0 in the thousands, and
  // the separator 11 at the end.
  const int precision[] = {3, 0, 0, 4, 6};
  const int point = 11;
  const int zero = 0;
  const double length = 4.5;
  settings->WriteSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", precision, 5);
  settings->WriteSetting("TPS_ANNOT_DEFAULTSEPARATOR_SETTING", &point, 1);
  settings->WriteSetting("TPS_ANNOT_ZEROBEFORE_SETTING", &zero, 1);
  settings->WriteSetting("TPS_ANNOT_EXTLINELENGTH_SETTING", &length, 1);
  const QEXISpecObject_var tolerance = part.WithFrame(9);
  EXPECT_EQ(Property<int>(tolerance, "TPSTolNumDisplay"), 30011);
  // The length comes back exactly as written, 4.5, without the conversion to metres that the
  // tolerance value goes through.
  EXPECT_EQ(Property<double>(tolerance, "TPSExtLineLength"), 4.5);
}

// With the setting TPSPQN07 off, the display comes from the set's properties or from the drafting
// standard of its document, and the table fixes which of them wins.
TEST_F(annotations, WithoutTheSettingsDisplaysTheSetsPropertiesOrStandardGiveTheDisplay) {
  const int off = 0;
  struct Case {
    const char* Standard;  // none: the set's document has no drafting standard
    std::optional<int> SetDisplay;
    std::optional<double> SetLength;
    int Display;
    double Length;
  };
  // The set's display number wins outright only when the set also has a length, as in the first
  // row. With ISO and no length, 21006 replaces the set's 11006; with JIS the 11006 stays. If
  // neither source gives one, the display is 0.
  const Case cases[] = {
      {nullptr, 20111, 2.5, 20111, 2.5},         // the set's own properties
      {"ISO", 11006, std::nullopt, 21006, 0.0},  // without a set length, the standard's display wins
      {"ASME", std::nullopt, std::nullopt, 20111, 0.0},
      {"JIS", 11006, std::nullopt, 11006, 0.0},  // a standard that implies none keeps the set's
      {"JIS", std::nullopt, std::nullopt, 0, 0.0},
  };
  for (const Case& test : cases) {
    FactoryBlock part;
    QEXSettingRepository::GetRepository("QEXTPSProjects")->WriteSetting("TPSPQN07", &off, 1);
    QEX_var<QEXIProperty> set(part.SetFeature);
    // An empty optional leaves the property unwritten, which is a different case from writing 0.
    if (test.SetDisplay) set->SetProperty("TPSNumDisplay", *test.SetDisplay);
    if (test.SetLength) set->SetProperty("TPSExtLineSetLength", *test.SetLength);
    if (test.Standard) {
      QEX_var<QEXIContainer> drafting;
      // The standard is imported into the drafting container belonging to the set, not into the
      // part container, and before the tolerance is made.
      ASSERT_EQ(QEXIKEBSet_var(part.SetFeature)->GetDrwContainer(drafting.Out()), S_OK);
      ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), test.Standard), S_OK);
    }
    const QEXISpecObject_var tolerance = part.WithoutFrame(6);
    EXPECT_EQ(Property<int>(tolerance, "TPSTolNumDisplay"), test.Display)
        << (test.Standard ? test.Standard : "");
    EXPECT_EQ(Property<double>(tolerance, "TPSExtLineLength"), test.Length);
  }
}

TEST_F(annotations, TheFactoryRefusesWhatItCannotMakeAndMakesNothing) {
  FactoryBlock part;
  EXPECT_EQ(part.Factory->CreateToleranceWithoutDRF(nullptr, 6), E_FAIL);
  EXPECT_EQ(part.Factory->CreateToleranceWithDRF(nullptr, 9), E_FAIL);
  // Counts the members answering the annotation interface after both refused calls, so a feature
  // made before the null output was noticed would show up here.
  QEXListValQEXBaseUnknown_var members;
  part.Document.Container().ListMembersOfType("QEXITPS", members);
  EXPECT_EQ(members.Size(), 0);

  // A removed set has no container.
  QEXITPSFactory_var factory = part.Factory;
  QEX_var<LifeCycleObject>(part.SetFeature)->remove(0);
  QEX_var<QEXITPSForm> tolerance;
  EXPECT_EQ(factory->CreateToleranceWithoutDRF(tolerance.Out(), 6), E_FAIL);
  EXPECT_TRUE(tolerance.IsNull());
}
}  // namespace
