#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIView.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "drafting/views/QEXDrwView.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmRange.h"
#include "math/QEXMathConstants.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using factoryServices = QEXTestFixture;

constexpr const char* kWithDRF = "QEXTPSToleranceWithDRF";
constexpr const char* kWithoutDRF = "QEXTPSToleranceWithoutDRF";
constexpr int kFlatness = 6;
constexpr int kCylindricity = 12;

// A set of the holed block with its services, and annotations listed in it in the order made.
struct ServicedSet : AnnotatedBlock {
  QEXISpecObject_var Feature = Set();
  QEXITPSFactoryServices_var Services{Feature.Get()};
  std::vector<QEX_var<QEXITPS>> Members;

  // A tolerance of the kind with its type code, listed last in the set under the name.
  QEX_var<QEXITPS> Tolerance(const char* iKind, int iType, const std::string& iName = "tolerance") {
    QEX_var<QEXITPS> tolerance = Unlisted(iKind, iType);
    QEXISpecObject_var(tolerance)->SetName(iName);
    Members.push_back(tolerance);
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& member : Members)
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(member).Get());
    EXPECT_EQ(QEXIKEBSet_var(Feature)->SetTPSs(list.Get()), S_OK);
    return tolerance;
  }
  // A tolerance with its type code, in no set.
  QEX_var<QEXITPS> Unlisted(const char* iKind, int iType) {
    QEX_var<QEXITPS> tolerance = Annotation(iKind);
    QEX_var<QEXIEarlySpec> blocs(tolerance);
    blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
    blocs->SetInteger(iType, 1);
    return tolerance;
  }
};

std::string NameOf(const QEXBaseUnknown_var& iFeature) {
  return QEXISpecObject_var(iFeature.Get())->GetName().ConvertToChar();
}

const std::string kFlatnessCode = QEXTypeCodedIdentifier(IID_QEXITPSFlatness);

template <class Value>
Value Read(QEXBaseUnknown* iFeature, const char* iName) {
  Value value{};
  EXPECT_EQ(QEXAttributes(iFeature).Read(Attribute<Value>(iName), value), S_OK) << iName;
  return value;
}

double RealValue(const QEXISpecObject_var& iParameter) {
  double value = -1;
  QEXICkeParm_var(iParameter)->GetRealValue(value);
  return value;
}

QEXUnicodeString TextValue(const QEXISpecObject_var& iParameter) {
  QEXUnicodeString text(L"unread");
  QEXICkeParm_var(iParameter)->GetValueText(text);
  return text;
}

TEST_F(factoryServices, AReleaseStampIsTheCurrentDataLevelWrittenOnce) {
  ServicedSet part;
  const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness);
  QEXITTRSVersionningServices_var versioning;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versioning.Out()), S_OK);
  constexpr int kOlderLevel = 51804;
  ASSERT_EQ(versioning->SetDataLevel(tolerance.Get(), kOlderLevel, nullptr), S_OK);

  ASSERT_EQ(part.Services->StampRelease(tolerance.Get()), S_OK);
  int level = 0;
  versioning->GetDataLevel(tolerance.Get(), &level, nullptr);
  EXPECT_EQ(level, QEXITTRSVersionningServices::kCurrentDataLevel);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(tolerance)->HasBloc("KIRVORelease"));
  // The stamp is data its readers take as it stands: the attribute holds the level.
  constexpr Attribute<int> stamp{"KIRVORelease"};
  int stamped = 0;
  ASSERT_EQ(QEXAttributes(tolerance.Get()).Read(stamp, stamped), S_OK);
  EXPECT_EQ(stamped, QEXITTRSVersionningServices::kCurrentDataLevel);

  // A stamped feature keeps its stamp.
  versioning->SetDataLevel(tolerance.Get(), kOlderLevel, nullptr);
  EXPECT_EQ(part.Services->StampRelease(tolerance.Get()), E_FAIL);
  versioning->GetDataLevel(tolerance.Get(), &level, nullptr);
  EXPECT_EQ(level, kOlderLevel);
  ASSERT_EQ(QEXAttributes(tolerance.Get()).Read(stamp, stamped), S_OK);
  EXPECT_EQ(stamped, kOlderLevel);
  EXPECT_EQ(part.Services->StampRelease(nullptr), E_FAIL);
}

TEST_F(factoryServices, ANewAnnotationIsNumberedOnFromTheLastNumberedOfItsType) {
  struct Case {
    std::vector<std::string> Names;  // of the flatness tolerances before the new one, in set order
    int Number;
  };
  const Case cases[] = {
      {{}, 1},
      {{"a.1", "a.2", "a.7"}, 8},
      // The last numbered one decides, yet never below the count plus one.
      {{"a.1", "a.5", "a.2"}, 4},
      {{"a.3", "a.b", "a.c"}, 6},
      {{"front", "back"}, 3},
      {{"123"}, 2},
      // Numbers past what an int holds, or that carry the next one past it, are no numbers.
      {{"a.2", "a.99999999999"}, 4},
      {{"a.2", "a.2147483647"}, 4},
      {{"a.2147483646"}, 2147483647},
  };
  for (const Case& test : cases) {
    ServicedSet part;
    // Another characteristic's numbers do not count.
    part.Tolerance(kWithoutDRF, kCylindricity, "c.40");
    for (const std::string& name : test.Names) part.Tolerance(kWithoutDRF, kFlatness, name);
    int next = 0;
    ASSERT_EQ(part.Services->GetNextNumberOfType(&IID_QEXITPSFlatness, &next), S_OK);
    EXPECT_EQ(next, test.Number) << test.Names.size();

    const QEX_var<QEXITPS> made = part.Tolerance(kWithoutDRF, kFlatness, "new");
    ASSERT_EQ(part.Services->SetDefaultName(made.Get(), 100), S_OK);
    EXPECT_EQ(NameOf(QEXBaseUnknown_var(made)), kFlatnessCode + "." + std::to_string(test.Number))
        << test.Names.size();
  }
}

// A removed annotation leaves an empty item in its set's list: naming neither counts nor reads it.
TEST_F(factoryServices, ARemovedAnnotationNumbersNothing) {
  ServicedSet part;
  part.Tolerance(kWithoutDRF, kFlatness, "a.1");
  part.Tolerance(kWithoutDRF, kFlatness, "a.2");
  const QEX_var<QEXITPS> removed = part.Tolerance(kWithoutDRF, kFlatness, "a.9");
  const QEX_var<QEXITPS> made = part.Tolerance(kWithoutDRF, kFlatness, "new");
  QEXRemoveFeature(QEXISpecObject_var(removed.Get()).Get(), 0);
  ASSERT_EQ(part.Services->SetDefaultName(made.Get(), 100), S_OK);
  EXPECT_EQ(NameOf(QEXBaseUnknown_var(made)), kFlatnessCode + ".3");
}

TEST_F(factoryServices, NamingRefusesWhatHasNoNameAndNumbersNothingForNullOutputs) {
  ServicedSet part;
  EXPECT_EQ(part.Services->SetDefaultName(nullptr, 100), E_FAIL);
  EXPECT_EQ(part.Services->SetDefaultName(part.Top.Get(), 100), E_FAIL) << "a TTRS has no alias";
  // An object of none of the named kinds gets an empty base.
  ASSERT_EQ(part.Services->SetDefaultName(part.Feature.Get(), 100), S_OK);
  EXPECT_EQ(NameOf(QEXBaseUnknown_var(part.Feature)), ".1");

  int number = -1;
  EXPECT_EQ(part.Services->GetNextNumberOfType(nullptr, &number), E_INVALIDARG);
  EXPECT_EQ(part.Services->GetNextNumberOfType(&IID_QEXITPSFlatness, nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Services->GetNextDatumLabel(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Services->GetNextViewIdent(nullptr, nullptr), E_INVALIDARG);
  QEXUnicodeString label;
  ASSERT_EQ(part.Services->GetNextDatumLabel(&label), S_OK);
  EXPECT_EQ(label.ConvertToChar(), "A") << "a set without datums";
}

// A note is named after the name it gives itself, its first text; notes have no type of their own, so
// each is the first.
TEST_F(factoryServices, ANoteIsNamedAfterItsOwnName) {
  ServicedSet part;
  const struct {
    const char* Name;
    const char* Named;
  } cases[] = {{"valve", "valve.1"}, {"", ".1"}};
  for (const auto& [name, named] : cases) {
    const QEX_var<QEXITPS> note = part.Annotation("QEXTPSNoa");
    QEX_var<QEXIEarlySpec>(note)->AddBloc("QEXTPSNoaData", "NoaBloc", 1, 0, 1);
    ASSERT_EQ(QEXITPSNoa_var(note)->SetText1(QEXUnicodeString(name).Wide().c_str()), S_OK);
    ASSERT_EQ(part.Services->SetDefaultName(note.Get(), 100), S_OK);
    EXPECT_EQ(NameOf(QEXBaseUnknown_var(note)), named);
  }
}

TEST_F(factoryServices, TheNameWithoutSuffixFollowsTheFirstPoint) {
  ServicedSet part;
  const struct {
    std::string Name;
    std::string WithoutSuffix;
  } cases[] = {
      {kFlatnessCode + ".3", "3"},
      {"Flatness", "Flatness"},
      {".3", ""},
      {"a.b.c", "b.c"},
  };
  for (const auto& [name, withoutSuffix] : cases) {
    const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness, name);
    QEXUnicodeString found(L"unwritten");
    ASSERT_EQ(part.Services->GetNameWithoutSuffix(tolerance.Get(), &found), S_OK);
    EXPECT_EQ(found.ConvertToChar(), withoutSuffix) << name;
  }
  QEXUnicodeString found;
  EXPECT_EQ(part.Services->GetNameWithoutSuffix(nullptr, &found), E_FAIL);
  EXPECT_EQ(part.Services->GetNameWithoutSuffix(part.Members.front().Get(), nullptr), E_FAIL);
}

TEST_F(factoryServices, TheDisplayRatioIsOneToOneUntilWrittenAndItsBlocComesOnce) {
  {
    // The bloc itself holds one to one.
    ServicedSet fresh;
    ASSERT_EQ(fresh.Services->AddSetDisplayRatioBloc(fresh.Feature.Get()), S_OK);
    EXPECT_EQ(Read<double>(fresh.Feature.Get(), "DisplayRatio"), 1.0);
    EXPECT_EQ(Read<QEXUnicodeString>(fresh.Feature.Get(), "DisplayRatioDef").ConvertToChar(), "1:1");
  }
  ServicedSet part;
  double ratio = 0;
  QEXUnicodeString text;
  ASSERT_EQ(part.Services->GetDisplayRatio(part.Feature.Get(), &ratio, &text), S_OK);
  EXPECT_EQ(ratio, 1.0);
  EXPECT_EQ(text.ConvertToChar(), "1:1");

  const double doubled = 2.0;
  ASSERT_EQ(QEXIKEBSet_var(part.Feature)->SetDisplayRatio(&doubled, QEXUnicodeString(L"2:1")), S_OK);
  ASSERT_EQ(part.Services->GetDisplayRatio(part.Feature.Get(), &ratio, &text), S_OK);
  EXPECT_EQ(ratio, 2.0);
  EXPECT_EQ(text.ConvertToChar(), "2:1");
  EXPECT_EQ(part.Services->AddSetDisplayRatioBloc(part.Feature.Get()), E_FAIL) << "the bloc is there";

  EXPECT_EQ(part.Services->SetDisplayRatio(nullptr, &doubled, QEXUnicodeString()), E_FAIL);
  EXPECT_EQ(part.Services->SetDisplayRatio(part.Feature.Get(), nullptr, QEXUnicodeString()), E_FAIL);
  EXPECT_EQ(part.Services->GetDisplayRatio(part.Feature.Get(), nullptr, &text), E_FAIL);
  EXPECT_EQ(part.Services->GetDisplayRatio(nullptr, &ratio, &text), E_FAIL);

  // A view's ratio has no text.
  QEXISpecObject_var view;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSView", "view", view.Out()), S_OK);
  ASSERT_EQ(part.Services->AddViewDisplayRatioBloc(view.Get()), S_OK);
  EXPECT_EQ(Read<double>(view.Get(), "DisplayRatio"), 1.0);
  EXPECT_EQ(part.Services->AddViewDisplayRatioBloc(view.Get()), E_FAIL);
}

TEST_F(factoryServices, TheSetDelegatesToAnAnnotationOfItsOwnUntilTold) {
  ServicedSet part;
  const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness);
  ASSERT_TRUE(QEX_var<QEXITPS>(part.Feature).IsNull());
  ASSERT_EQ(part.Services->SetDelegation(tolerance.Get(), true), S_OK);
  EXPECT_FALSE(QEX_var<QEXITPS>(part.Feature).IsNull()) << "the set answers the annotation's interfaces";
  EXPECT_EQ(part.Services->SetDelegation(tolerance.Get(), true), E_FAIL) << "delegated already";
  ASSERT_EQ(part.Services->SetDelegation(tolerance.Get(), false), S_OK);
  EXPECT_TRUE(QEX_var<QEXITPS>(part.Feature).IsNull());
  EXPECT_EQ(part.Services->SetDelegation(tolerance.Get(), false), E_FAIL) << "not delegated";

  EXPECT_EQ(part.Services->SetDelegation(part.Unlisted(kWithoutDRF, kFlatness).Get(), true), E_FAIL)
      << "an annotation of no set";
  EXPECT_EQ(part.Services->SetDelegation(nullptr, true), E_FAIL);
}

TEST_F(factoryServices, TheDraftingViewOfTheSetIsItsDraftingContainersViewOfNoType) {
  ServicedSet part;
  QEXIContainer_var container;
  ASSERT_EQ(QEXIKEBSet_var(part.Feature)->GetDrwContainer(container.Out()), S_OK);
  QEXIView_var projection;
  ASSERT_EQ(QEXIDrwFactory_var(container)->CreateDrwView(IID_QEXIView, projection.OutVoid()), S_OK);
  int projectionCode = 1;
  projection->SetViewTypeCode(projectionCode);

  QEXIDftView_var first;
  ASSERT_EQ(part.Services->GetDraftingView(first.Out()), S_OK);
  int code = -1;
  first->GetViewType(code);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(QEXComCmp(first.Get(), projection.Get()));
  QEXIDftView_var second;
  ASSERT_EQ(part.Services->GetDraftingView(second.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(first.Get(), second.Get())) << "made once";
  EXPECT_EQ(part.Services->GetDraftingView(nullptr), E_FAIL);
}

TEST_F(factoryServices, CurrentCapturesOfASetWithoutCapturesTakeNothing) {
  ServicedSet part;
  const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness);
  EXPECT_EQ(part.Services->AddToCurrentCaptures(tolerance.Get(), 0), S_OK);
  EXPECT_EQ(part.Services->AddToCurrentCaptures(tolerance.Get(), 5), S_OK) << "no such kind";
  EXPECT_EQ(part.Services->AddToCurrentCaptures(part.Unlisted(kWithoutDRF, kFlatness).Get(), 0), S_OK)
      << "no set";
  EXPECT_EQ(part.Services->AddToCurrentCaptures(nullptr, 0), E_FAIL);
}
// A feature of the model's type with the blocs every annotation has.
QEXISpecObject_var Feature(AnnotatedBlock& ioPart, const char* iType) {
  return QEXISpecObject_var(ioPart.Annotation(iType).Get());
}

TEST_F(factoryServices, BlocsToldMissingByTheirNameAreAddedOnceWithTheirFirstItem) {
  ServicedSet part;
  using Adder = HRESULT (QEXITPSFactoryServices::*)(IUnknown*);
  const struct {
    Adder Add;
    const char* Type;
    const char* Bloc;
  } cases[] = {
      {&QEXITPSFactoryServices::AddGenerativeDimBloc, "QEXTPSDimension", "MfParamBloc"},
      {&QEXITPSFactoryServices::AddThreadPitchBloc, "QEXTPSDimension", "PitchBloc"},
      {&QEXITPSFactoryServices::AddDatumTypeBloc, "QEXTPSDatum", "DatumType"},
      {&QEXITPSFactoryServices::AddTolGeneralStringBloc, "QEXTPSDimension", "TolGeneralString"},
  };
  for (const auto& [add, type, bloc] : cases) {
    const QEXISpecObject_var feature = Feature(part, type);
    EXPECT_EQ((part.Services.Get()->*add)(feature.Get()), S_OK) << bloc;
    EXPECT_TRUE(QEX_var<QEXIEarlySpec>(feature)->HasBloc(bloc)) << bloc;
    EXPECT_EQ((part.Services.Get()->*add)(feature.Get()), E_FAIL) << bloc << " is there";
    EXPECT_EQ((part.Services.Get()->*add)(nullptr), E_FAIL) << bloc;
  }
  const QEXISpecObject_var datum = Feature(part, "QEXTPSDatum");
  part.Services->AddDatumTypeBloc(datum.Get());
  EXPECT_EQ(Read<int>(datum.Get(), "Type"), 2);
  // A dimension made by the factory has a bloc of that type under another name: it gets a second one.
  const QEXISpecObject_var dimension = Feature(part, "QEXTPSDimension");
  QEX_var<QEXIEarlySpec>(dimension)->AddBloc("QEXTPSDimTolGeneralStringData", "TolGeneralStringBloc", 1024, 1,
                                             1);
  EXPECT_EQ(part.Services->AddTolGeneralStringBloc(dimension.Get()), S_OK);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(dimension)->HasBloc("TolGeneralString"));
}

TEST_F(factoryServices, BlocsToldMissingByAnAttributeKeepWhatIsStored) {
  ServicedSet part;
  using Adder = HRESULT (QEXITPSFactoryServices::*)(IUnknown*);
  const struct {
    Adder Add;
    const char* Type;
    const char* Attribute;
    int First;
  } cases[] = {
      {&QEXITPSFactoryServices::AddFreeStateBloc, "QEXTPSDimension", "FreeState", 1},
      {&QEXITPSFactoryServices::AddOrientationPlaneBloc, kWithDRF, "OrientationPlaneEnum", 0},
      {&QEXITPSFactoryServices::AddIntersectionPlaneBloc, kWithDRF, "IntersectionPlaneEnum", 0},
      {&QEXITPSFactoryServices::AddCollectionPlaneBloc, kWithDRF, "CollectionPlaneEnum", 0},
      {&QEXITPSFactoryServices::AddTargetSizeDisplayBloc, "QEXTPSTarget", "DatumTargetSizeDisplay", 1},
  };
  for (const auto& [add, type, attribute, first] : cases) {
    const QEXISpecObject_var feature = Feature(part, type);
    ASSERT_EQ((part.Services.Get()->*add)(feature.Get()), S_OK) << attribute;
    EXPECT_EQ(Read<int>(feature.Get(), attribute), first) << attribute;
    QEXAttributes(feature.Get()).Write(Attribute<int>(attribute), 7);
    EXPECT_EQ((part.Services.Get()->*add)(feature.Get()), S_OK) << attribute;
    EXPECT_EQ(Read<int>(feature.Get(), attribute), 7) << attribute << " stays";
  }
  EXPECT_EQ(part.Services->AddFreeStateBloc(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Services->AddTargetSizeDisplayBloc(nullptr), E_FAIL);

  // The chamfer's flag is the bloc's first scalar, written at position 0.
  const QEXISpecObject_var dimension = Feature(part, "QEXTPSDimension");
  ASSERT_EQ(part.Services->AddChamferDirectionBloc(dimension.Get()), S_OK);
  EXPECT_TRUE(QEXAttributes(dimension.Get()).Declares(Attribute<bool>("ChamferSwapDirection")));
  EXPECT_FALSE(Read<bool>(dimension.Get(), "ChamferSwapDirection"));
  const QEXISpecObject_var target = Feature(part, "QEXTPSTarget");
  part.Services->AddTargetSizeDisplayBloc(target.Get());
  EXPECT_TRUE(QEXAttributes(target.Get()).Declares(Attribute<QEXISpecObject_var>("TextVisu")));

  QEXBaseUnknown_var status(Feature(part, kWithoutDRF).Get());
  ASSERT_EQ(part.Services->AddStatusBloc(status), S_OK);
  EXPECT_EQ(Read<int>(status.Get(), "Status"), 0);
  QEXBaseUnknown_var none;
  EXPECT_EQ(part.Services->AddStatusBloc(none), E_INVALIDARG);
}

TEST_F(factoryServices, ToleranceBlocsComeWithTheirParameters) {
  ServicedSet part;
  const QEX_var<QEXITPS> composite = part.Tolerance(kWithDRF, 9);
  ASSERT_EQ(part.Services->AddSegment3Bloc(composite.Get()), S_OK);
  const QEXISpecObject_var value = Read<QEXISpecObject_var>(composite.Get(), "Seg3TolNumValue");
  ASSERT_FALSE(value.IsNull());
  EXPECT_DOUBLE_EQ(RealValue(value), 3e-05);
  double lower = -1;
  double upper = 0;
  double step = 0;
  QEXCkeBound lowerKind = QEXCkeBound::None;
  QEXCkeBound upperKind = QEXCkeBound::None;
  QEXICkeParmRange_var range = QEXICkeParm_var(value)->GetRangeAndStep();
  range->GetRange(lower, lowerKind, upper, upperKind);
  range->GetStep(step);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(lowerKind, QEXCkeBound::Inclusive);
  EXPECT_EQ(upper, QEXMathInfinite);
  EXPECT_EQ(upperKind, QEXCkeBound::Inclusive);
  EXPECT_EQ(step, 0.01);
  EXPECT_EQ(TextValue(Read<QEXISpecObject_var>(composite.Get(), "Seg3TolTabValue")).ConvertToChar(), "");
  ASSERT_EQ(part.Services->AddSegment3Bloc(composite.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(Read<QEXISpecObject_var>(composite.Get(), "Seg3TolNumValue").Get(), value.Get()))
      << "made once";
  EXPECT_EQ(part.Services->AddSegment3Bloc(nullptr), E_INVALIDARG);

  const QEX_var<QEXITPS> profile = part.Tolerance(kWithoutDRF, 23);
  ASSERT_EQ(part.Services->AddShiftedProfileBloc(profile.Get()), S_OK);
  EXPECT_DOUBLE_EQ(RealValue(Read<QEXISpecObject_var>(profile.Get(), "ProfNumValue")), 0.0001);
  EXPECT_EQ(TextValue(Read<QEXISpecObject_var>(profile.Get(), "ProfTabValue")).ConvertToChar(), "");
  EXPECT_EQ(part.Services->AddShiftedProfileBloc(profile.Get()), E_FAIL) << "the bloc is there";
  EXPECT_EQ(part.Services->AddShiftedProfileBloc(nullptr), E_FAIL);
}

// Restores the environment variable the projected zone reads.
struct ISO1101Of2012Refused {
  ISO1101Of2012Refused() { setenv("KEB_ISO1101_2012_NOT", "1", 1); }
  ~ISO1101Of2012Refused() { unsetenv("KEB_ISO1101_2012_NOT"); }
};

// From the third version of the standards on, outside the ISO family, a tolerance extends its feature
// rather than project its zone (unless the 2012 ISO 1101 is refused); from the fourth, everywhere.
TEST_F(factoryServices, AProjectedZoneIsAnExtendedFeatureFromTheNewerStandardsOn) {
  const struct {
    const char* Standard;
    int StandardVersion;
    bool Refuse2012;
    bool Projected;
  } cases[] = {{nullptr, 4, false, false}, {nullptr, 3, false, false}, {nullptr, 3, true, true},
               {nullptr, 2, false, true},  {"ISO", 3, false, true},    {"ASME", 3, false, false},
               {"ISO", 4, false, false}};
  for (const auto& [standard, version, refuse, projected] : cases) {
    SCOPED_TRACE(std::string(standard ? standard : "no standard") + " version " + std::to_string(version) +
                 (refuse ? ", the 2012 ISO 1101 refused" : ""));
    ServicedSet part;
    if (standard) {
      QEX_var<QEXIContainer> drafting;
      ASSERT_EQ(QEXIKEBSet_var(part.Feature)->GetDrwContainer(drafting.Out()), S_OK);
      ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), standard), S_OK);
    }
    QEX_var<QEXIEarlySpec> set(part.Feature);
    set->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1024, 0, 1);
    set->SetInteger(version, 1);
    const QEX_var<QEXITPS> position = part.Tolerance(kWithDRF, 9);
    {
      std::optional<ISO1101Of2012Refused> refused;
      if (refuse) refused.emplace();
      ASSERT_EQ(part.Services->AddProjectedToleranceBloc(position.Get()), S_OK);
    }
    QEX_var<QEXIEarlySpec> blocs(position);
    EXPECT_EQ(blocs->HasBloc("ProjTolBloc"), projected);
    EXPECT_EQ(blocs->HasBloc("TolWithDRFProjExtBloc"), !projected);
    if (!projected) continue;
    EXPECT_DOUBLE_EQ(RealValue(Read<QEXISpecObject_var>(position.Get(), "ProjZoneLength1")), 0.02);
    EXPECT_DOUBLE_EQ(RealValue(Read<QEXISpecObject_var>(position.Get(), "ProjZoneLength2")), 0);
  }
}

// A projected zone needs a tolerance with attributes and a set that can make its lengths.
TEST_F(factoryServices, AProjectedZoneIsRefusedWhereItsLengthsCannotBeMadeOrKept) {
  ServicedSet part;
  const QEX_var<QEXITPS> position = part.Tolerance(kWithDRF, 9);
  EXPECT_EQ(part.Services->AddProjectedToleranceBloc(nullptr), E_FAIL);
  const QEX_var<QEXITTRSList> noAttributes = ListOf({part.Top});
  EXPECT_EQ(part.Services->AddProjectedToleranceBloc(noAttributes.Get()), E_FAIL);

  // A removed set lies in no container that could make parameters.
  QEX_var<LifeCycleObject>(part.Feature)->remove(0);
  EXPECT_EQ(part.Services->AddProjectedToleranceBloc(position.Get()), E_FAIL);
  QEX_var<QEXIEarlySpec> blocs(position);
  EXPECT_FALSE(blocs->HasBloc("ProjTolBloc"));
  EXPECT_FALSE(blocs->HasBloc("TolWithDRFProjExtBloc"));
}

TEST_F(factoryServices, LinksOfAnAnnotationOfASetAreAFeatureOfItsOwn) {
  ServicedSet part;
  const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness);
  ASSERT_EQ(part.Services->AddAttLinksBloc(tolerance.Get()), S_OK);
  const QEXISpecObject_var links = Read<QEXISpecObject_var>(tolerance.Get(), "AttLinks");
  ASSERT_FALSE(links.IsNull());
  EXPECT_TRUE(links->IsAKindOf("TPSCkeLinks"));
  ASSERT_EQ(part.Services->AddAttLinksBloc(tolerance.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(Read<QEXISpecObject_var>(tolerance.Get(), "AttLinks").Get(), links.Get()));
  EXPECT_EQ(part.Services->AddAttLinksBloc(part.Unlisted(kWithoutDRF, kFlatness).Get()), E_FAIL);
  EXPECT_EQ(part.Services->AddAttLinksBloc(nullptr), E_FAIL);
}

TEST_F(factoryServices, ADefaultAnnotationGetsItsSearchBlocsAndStandsOnTheElementsOfItsTTRS) {
  ServicedSet part;
  const QEX_var<QEXITPS> tolerance = part.Tolerance(kWithoutDRF, kFlatness);
  const QEX_var<QEXITTRS> faces = part.Composite({part.Top, part.Bottom});
  tolerance->SetTTRS(ListOf({faces}).Get());
  ASSERT_EQ(part.Services->AddDefaultAnnotationBlocs(tolerance.Get(), nullptr, true), S_OK);
  EXPECT_TRUE(Read<bool>(tolerance.Get(), "LinkWithGeom"));
  EXPECT_FALSE(Read<bool>(tolerance.Get(), "FiltByRad"));
  EXPECT_TRUE(Read<bool>(tolerance.Get(), "IsADefAnnot"));
  EXPECT_EQ(RealValue(Read<QEXISpecObject_var>(tolerance.Get(), "Radius")), 0);
  QEXITTRSList_var standing;
  ASSERT_EQ(tolerance->GetTTRS(standing.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{part.Top.Get(), part.Bottom.Get()}));

  // Without re-association the TTRS stay.
  const QEX_var<QEXITPS> other = part.Tolerance(kWithoutDRF, kFlatness);
  other->SetTTRS(ListOf({faces}).Get());
  ASSERT_EQ(part.Services->AddDefaultAnnotationBlocs(other.Get(), nullptr, false), S_OK);
  ASSERT_EQ(other->GetTTRS(standing.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{faces.Get()}));

  // A TTRS of one face is made of elements that are no TTRS: the annotation keeps standing on it.
  const QEX_var<QEXITPS> elementary = part.Tolerance(kWithoutDRF, kFlatness);
  elementary->SetTTRS(ListOf({part.Top}).Get());
  ASSERT_EQ(part.Services->AddDefaultAnnotationBlocs(elementary.Get(), nullptr, true), S_OK);
  ASSERT_EQ(elementary->GetTTRS(standing.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{part.Top.Get()}));

  EXPECT_EQ(part.Services->AddDefaultAnnotationBlocs(part.Feature.Get(), nullptr, false), E_FAIL)
      << "a set is no annotation";
  EXPECT_EQ(part.Services->AddDefaultAnnotationBlocs(nullptr, nullptr, false), E_FAIL);
}

TEST_F(factoryServices, ADefaultAnnotationAlreadyGetsOnlyTheRadiusItLacks) {
  ServicedSet part;
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  // The test plug-in makes tolerances named "default" answer as default annotations.
  const QEX_var<QEXITPS> bare = part.Tolerance(kWithoutDRF, kFlatness, "default bare");
  EXPECT_EQ(part.Services->AddDefaultAnnotationBlocs(bare.Get(), nullptr, false), E_FAIL) << "no radius";

  const QEX_var<QEXITPS> lacking = part.Tolerance(kWithoutDRF, kFlatness, "default lacking");
  const QEX_var<QEXITTRS> faces = part.Composite({part.Top, part.Bottom});
  lacking->SetTTRS(ListOf({faces}).Get());
  QEX_var<QEXIEarlySpec> blocs(lacking);
  blocs->AddBloc("QEXTPSDefaultAnnot", "DefAnnotBloc", 1024, 1, 1);
  blocs->SetBoolean(true, 2);
  ASSERT_EQ(part.Services->AddDefaultAnnotationBlocs(lacking.Get(), nullptr, true), S_OK);
  const QEXISpecObject_var radius = Read<QEXISpecObject_var>(lacking.Get(), "Radius");
  ASSERT_FALSE(radius.IsNull());
  EXPECT_EQ(RealValue(radius), 0);
  EXPECT_FALSE(Read<bool>(lacking.Get(), "FiltByRad"));
  QEXITTRSList_var standing;
  ASSERT_EQ(lacking->GetTTRS(standing.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{faces.Get()})) << "never re-associated";

  ASSERT_EQ(part.Services->AddDefaultAnnotationBlocs(lacking.Get(), nullptr, false), S_OK);
  EXPECT_TRUE(QEXComCmp(Read<QEXISpecObject_var>(lacking.Get(), "Radius").Get(), radius.Get())) << "kept";
}

TEST_F(factoryServices, BasicDimensionsDefaultAnnotationsOnlyWhileTheNewerISO1101IsFollowed) {
  ServicedSet part;
  const QEXISpecObject_var dimension = Feature(part, "QEXTPSBasicDim");
  const QEX_var<QEXITPS> annotation(dimension.Get());
  annotation->SetTTRS(ListOf({part.Composite({part.Top, part.Bottom})}).Get());
  {
    ISO1101Of2012Refused refused;
    EXPECT_EQ(part.Services->AddDefaultAnnotationBlocs(dimension.Get(), nullptr, true), E_FAIL);
  }
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(dimension)->HasBloc("DefAnnotBloc"));
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(dimension)->HasBloc("IsADefAnnotBloc"));
  QEXITTRSList_var standing;
  ASSERT_EQ(annotation->GetTTRS(standing.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{part.Top.Get(), part.Bottom.Get()}))
      << "refused, it is re-associated all the same";
  EXPECT_EQ(part.Services->AddDefaultAnnotationBlocs(dimension.Get(), nullptr, false), S_OK);
}

TEST_F(factoryServices, BasicDimensionsLocateTolerancesDatumsAndRestrictedAreasOnly) {
  ServicedSet part;
  EXPECT_EQ(part.Services->SetAssociatedBasicDims(nullptr, nullptr), E_INVALIDARG);
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  EXPECT_EQ(part.Services->SetAssociatedBasicDims(text.Get(), nullptr), S_FALSE);
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(text)->HasBloc("BasicDimBloc"));
  const QEX_var<QEXITPS> flatness = part.Tolerance(kWithoutDRF, kFlatness);
  EXPECT_EQ(part.Services->SetAssociatedBasicDims(flatness.Get(), part.Top.Get()), E_FAIL)
      << "neither a list nor a basic dimension";
  EXPECT_EQ(part.Services->SetAssociatedBasicDims(flatness.Get(), nullptr), S_FALSE)
      << "a set without basic dimensions";
}
// A set whose annotations are drawn in a drafting view that looks at the block from the front.
struct DraftedSet : ServicedSet {
  QEXFeatureContainer& Drafting = Document.Applicative(kQEXDraftingContainerKind);
  QEXISpecObject_var View = MakeView();

  QEXISpecObject_var MakeView() {
    QEXISpecObject_var view;
    EXPECT_EQ(QEXIDrwFactory_var(&Drafting)->CreateDrwView(QEXISpecObject::kIID,
                                                           reinterpret_cast<void**>(view.Out())),
              S_OK);
    EXPECT_EQ(QEXSetDrwViewPlane(view.Get(), QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK);
    return view;
  }
  // Binds the annotation to a new drafting element of the kind, whose interfaces it then answers.
  QEXISpecObject_var Draw(const QEX_var<QEXITPS>& iAnnotation, std::string_view iKind,
                          const QEXMathPoint2D& iAt = {}) {
    QEX_var<QEXIEarlySpec>(iAnnotation)->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    QEXISpecObject_var element;
    EXPECT_EQ(QEXCreateDrwSymbol(View.Get(), iKind, "symbol", iAt, element), S_OK);
    EXPECT_EQ(QEXIKEBDrawable_var(iAnnotation.Get())->SetAnnotation(element.Get()), S_OK);
    EXPECT_EQ(iAnnotation->GetImpl()->AddDelegatedInterface(element->GetImpl()), 0);
    return element;
  }
  // A datum of the set labelled so on its drafting datum feature symbol, appended to the set's members
  // as a factory appends it.
  void Datum(const std::wstring& iLabel) {
    const QEX_var<QEXITPS> datum = Annotation("QEXTPSDatum");
    QEX_var<QEXIEarlySpec> members(Feature);
    members->SelectBloc("SetBloc");
    members->SetSpecItem(datum.Get(), members->GetItemCount() + 1, 0, 0);
    const QEXISpecObject_var symbol = Draw(datum, kQEXDrwDatumFeatureLateType);
    EXPECT_EQ(QEXIDftDatumFeature_var(symbol)->SetLabel(QEXUnicodeString(iLabel)), S_OK);
  }
};

TEST_F(factoryServices, TheNextDatumLabelFollowsTheHighestLabelOfOneRepeatedCapital) {
  const struct {
    std::vector<std::wstring> Labels;
    std::string Next;
  } cases[] = {
      {{}, "A"},
      {{L"A", L"B", L"C"}, "D"},
      {{L"C", L"A"}, "D"},
      {{L"H"}, "J"},
      {{L"W"}, "Y"},
      {{L"Z"}, "AA"},
      {{L"QQ"}, "RR"},
      {{L"A1"}, "A"},
      {{L"AAB", L"b"}, "A"},
      // A capital of another alphabet is no label.
      {{L"\u0394"}, "A"},
      {{L"B", L"\u0394\u0394"}, "C"},
  };
  for (const auto& [labels, next] : cases) {
    DraftedSet part;
    for (const std::wstring& label : labels) part.Datum(label);
    QEXUnicodeString found;
    ASSERT_EQ(part.Services->GetNextDatumLabel(&found), S_OK);
    EXPECT_EQ(found.ConvertToChar(), next) << labels.size();
  }
}

// An annotation view listed last in the set, drawn in a new drafting view of the type; the annotation
// view answers for the drafting view's name, as views that stand for drafting views do.
struct ListedView {
  ListedView(ServicedSet& iPart, QEXDrwViewType iType) {
    EXPECT_EQ(iPart.Container.CreateFeature("QEXTPSView", "view", Feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(Feature);
    blocs->AddBloc("QEXTPSViewDataUpgrade01", "ViewBloc", 1, 0, 1);
    QEXIContainer_var drafting;
    QEXIKEBSet_var(iPart.Feature)->GetDrwContainer(drafting.Out());
    QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXISpecObject, reinterpret_cast<void**>(Drafting.Out()));
    int code = static_cast<int>(iType);
    QEXIView_var(Drafting)->SetViewTypeCode(code);
    blocs->SetSpecItem(Drafting.Get(), 1, 0, 0);
    EXPECT_EQ(Feature->GetImpl()->AddDelegatedInterface(Drafting->GetImpl()), 0);
    QEX_var<QEXIEarlySpec> set(iPart.Feature);
    set->SelectBloc("SetViewBloc");
    set->SetSpecItem(Feature.Get(), set->GetItemCount() + 2, 0, 0);
  }
  HRESULT Name(const std::string& iIdent) const {
    return QEXDbiViewToolbox::SetViewName(Drafting.Get(), QEXUnicodeString(), QEXUnicodeString(iIdent),
                                          QEXUnicodeString(), QEXUnicodeString());
  }
  QEXITPSView_var View() const { return QEXITPSView_var(Feature.Get()); }

  QEXISpecObject_var Feature;
  QEXISpecObject_var Drafting;
};

TEST_F(factoryServices, TheNextViewIdentifierIsTheFirstFreeOne) {
  const struct {
    std::vector<std::string> Taken;
    std::string Next;
  } cases[] = {
      {{}, "A"}, {{"A", "B", "D"}, "C"}, {{"A", "B", "C"}, "D"}, {{"B", "B", "A"}, "C"}, {{"", "B"}, "A"},
  };
  for (const auto& [taken, next] : cases) {
    ServicedSet part;
    QEXITPSView_var view;
    for (const std::string& ident : taken) {
      const ListedView listed(part, QEXDrwViewType::Projection);
      ASSERT_EQ(listed.Name(ident), S_OK);
      view = listed.View();
    }
    if (view.IsNull()) {
      QEXISpecObject_var feature;
      ASSERT_EQ(part.Container.CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
      QEX_var<QEXIEarlySpec> set(part.Feature);
      set->SelectBloc("SetViewBloc");
      set->SetSpecItem(feature.Get(), 2, 0, 0);
      view = QEXITPSView_var(feature.Get());
    }
    QEXUnicodeString ident;
    ASSERT_EQ(part.Services->GetNextViewIdent(view.Get(), &ident), S_OK);
    EXPECT_EQ(ident.ConvertToChar(), next) << taken.size();
  }
}

// A view name without its identifier cannot be counted: nothing is answered.
TEST_F(factoryServices, AViewNameWithoutItsIdentifierStopsTheNumbering) {
  ServicedSet part;
  const ListedView first(part, QEXDrwViewType::Projection);
  const ListedView second(part, QEXDrwViewType::Projection);
  ASSERT_EQ(first.Name("A"), S_OK);
  ASSERT_EQ(second.Name("B"), S_OK);
  QEX_var<QEXISpecAttrAccess> drafting(second.Drafting);
  const auto name = QEXISpecObject_var::Adopt(drafting->GetSpecObject(drafting->GetAttrKey("ViewName")));
  QEX_var<QEXISpecAttrAccess> viewName(name);
  ASSERT_TRUE(viewName);
  ASSERT_EQ(viewName->UnsetAttribute(viewName->GetAttrKey("Ident")), S_OK);
  QEXUnicodeString ident("unchanged");
  EXPECT_EQ(part.Services->GetNextViewIdent(first.View().Get(), &ident), E_UNEXPECTED);
  EXPECT_EQ(ident.ConvertToChar(), "unchanged");
}

// Drafting views of a type that has no kind code give their views the bare name of views, numbered
// among the views of that type alone.
TEST_F(factoryServices, AViewOfAnUncodedTypeIsNumberedAmongItsTypeOnly) {
  ServicedSet part;
  constexpr auto kUncoded = static_cast<QEXDrwViewType>(7);
  const ListedView other(part, QEXDrwViewType::Projection);
  QEXIAlias_var(other.Feature)->SetAlias(QEXUnicodeString("projection.9"));
  const ListedView earlier(part, kUncoded);
  QEXIAlias_var(earlier.Feature)->SetAlias(QEXUnicodeString("uncoded.4"));
  const ListedView made(part, kUncoded);
  ASSERT_EQ(part.Services->SetDefaultName(made.Feature.Get(), 0), S_OK);
  EXPECT_EQ(QEXIAlias_var(made.Feature)->GetAlias().ConvertToChar(),
            QEXTypeCodedIdentifier(IID_QEXITPSView) + ".5");
}

// The element a drafting link of an element or a leader points to; null without the link.
template <class Owner>
QEXBaseUnknown_var PositionElement(Owner& iOwner) {
  QEX_var<QEXIDrwAssociativePosition> position;
  QEXBaseUnknown_var element;
  if (SUCCEEDED(iOwner.GetAssociativePosition(position.Out())) && position)
    position->GetElement(element.Out());
  return element;
}
template <class Owner>
QEXBaseUnknown_var OrientationElement(Owner& iOwner) {
  QEX_var<QEXIDrwAssociativeOrientation> orientation;
  QEXBaseUnknown_var element;
  if (SUCCEEDED(iOwner.GetAssociativeOrientation(orientation.Out())) && orientation)
    orientation->GetElement(element.Out());
  return element;
}

// A set seen from the front, whose front face lies in the view's plane: a point of the view inside the
// block's 100 x 20 outline is a point of that face, so that an element anchored on it goes where it is
// moved. The annotation F stands on the top and front faces as one TTRS, drawn by a tolerance frame at
// (70, 10) whose position is tied to that TTRS (and its orientation too, when asked: it then stands
// along the top face's normal, at 90 degrees), with a leader ending on it and one ending on the bottom
// face; the other annotation G is drawn at (30, 9), turned by 200 degrees, its placement mode 2.
struct Reassociated : DraftedSet {
  static constexpr QEXMathPoint2D kFirstPlace{70, 10};
  static constexpr QEXMathPoint2D kOtherPlace{30, 9};
  static constexpr double kOtherAngle = 200;
  static constexpr double kTopFaceAngle = 90;
  static constexpr int kOtherMode = 2;

  const QEX_var<QEXITTRS> Front = TTRS(Block, "Front");
  const QEX_var<QEXITTRS> Standing = Composite({Top, Front});
  const QEX_var<QEXITPS> First = Tolerance(kWithoutDRF, kFlatness, "first");
  const QEXISpecObject_var FirstFrame = Draw(First, kQEXDrwGDTLateType, kFirstPlace);
  const bool Oriented;
  QEXIDrwLeader_var OnStanding;
  QEXIDrwLeader_var OnBottom;
  QEXISpecObject_var OtherElement;

  explicit Reassociated(bool iOriented) : Oriented(iOriented) {
    First->SetTTRS(ListOf({Standing}).Get());
    EXPECT_EQ(QEXIDrwAnnotation_var(FirstFrame)->AttachPosition(Standing.Get()), S_OK);
    if (Oriented) {
      EXPECT_EQ(QEXIDrwAnnotation_var(FirstFrame)->AttachOrientation(Standing.Get()), S_OK);
    }
    const QEXIDrwEltWithLeader_var leaders(FirstFrame);
    EXPECT_EQ(leaders->AddLeader({60, 15}, OnStanding.Out()), S_OK);
    EXPECT_EQ(OnStanding->AttachPosition(Standing.Get()), S_OK);
    EXPECT_EQ(leaders->AddLeader({80, 2}, OnBottom.Out()), S_OK);
    EXPECT_EQ(OnBottom->AttachPosition(Bottom.Get()), S_OK);
  }
  // The other annotation, of the kind and drawn by an element of the drafting kind, on the TTRS.
  QEX_var<QEXITPS> Other(const char* iKind, std::string_view iDraftingKind, const QEX_var<QEXITTRS>& iOn) {
    const QEX_var<QEXITPS> other = Annotation(iKind);
    other->SetTTRS(ListOf({iOn}).Get());
    OtherElement = Draw(other, iDraftingKind, kOtherPlace);
    const QEXIDrwAnnotationComponent_var element(OtherElement);
    EXPECT_EQ(element->SetAngle(kOtherAngle), S_OK);
    EXPECT_EQ(element->SetPlacementMode(kOtherMode), S_OK);
    return other;
  }
  // F made a default annotation, re-associated with the other: it stands on the top and front faces.
  void Reassociate(const QEX_var<QEXITPS>& iOther) {
    ASSERT_EQ(Services->AddDefaultAnnotationBlocs(First.Get(), QEXBaseUnknown_var(iOther.Get()), true), S_OK);
    QEXITTRSList_var standing;
    ASSERT_EQ(First->GetTTRS(standing.Out()), S_OK);
    EXPECT_EQ(Items<QEXITTRS>(standing.Get()), (std::vector<QEXITTRS*>{Top.Get(), Front.Get()}));
  }
  // The orientation and the leader that were tied to F's TTRS are tied to its first face; the leader on
  // the bottom face stays.
  void ExpectLinksOnTheFirstFace(const char* iCase) {
    if (Oriented) {
      EXPECT_TRUE(QEXComCmp(OrientationElement(*QEXIDrwAnnotation_var(FirstFrame)).Get(), Top.Get()))
          << iCase;
    }
    EXPECT_TRUE(QEXComCmp(PositionElement(*OnStanding).Get(), Top.Get())) << iCase;
    EXPECT_TRUE(QEXComCmp(PositionElement(*OnBottom).Get(), Bottom.Get())) << iCase;
  }
  QEXMathPoint2D FirstPosition() const {
    QEXMathPoint2D position;
    EXPECT_EQ(QEXIDrwAnnotation_var(FirstFrame)->GetPosition(position.X, position.Y), S_OK);
    return position;
  }
  double FirstAngle() const {
    double degrees = -1;
    EXPECT_EQ(QEXIDrwAnnotationComponent_var(FirstFrame)->GetAngle(degrees), S_OK);
    return degrees;
  }
};

TEST_F(factoryServices, AReassociatedAnnotationsDraftingLinksFollowItToTheFirstElement) {
  // Without another annotation on the very same TTRS, F keeps its angle and its position is tied to the
  // top face too, at the point of that face nearest to where it stood.
  struct Case {
    const char* Name;
    bool Other;
    bool OnFrontAndTop;  // else on the top face alone
  };
  for (const Case& test :
       {Case{"no other annotation", false, false}, Case{"another on other faces", true, false},
        Case{"another on the same faces through another TTRS", true, true}}) {
    Reassociated part(true);
    const QEX_var<QEXITPS> other =
        test.Other ? part.Other(kWithoutDRF, kQEXDrwGDTLateType,
                                test.OnFrontAndTop ? part.Composite({part.Front, part.Top}) : part.Top)
                   : QEX_var<QEXITPS>();
    part.Reassociate(other);
    EXPECT_TRUE(QEXComCmp(PositionElement(*QEXIDrwAnnotation_var(part.FirstFrame)).Get(), part.Top.Get()))
        << test.Name;
    part.ExpectLinksOnTheFirstFace(test.Name);
    const QEXMathPoint2D kept = part.FirstPosition();
    EXPECT_NEAR(kept.X, Reassociated::kFirstPlace.X, 1e-6) << test.Name;
    EXPECT_NEAR(kept.Y, 20, 1e-6) << test.Name;
    EXPECT_NEAR(part.FirstAngle(), Reassociated::kTopFaceAngle, 1e-9) << test.Name;
    int mode = -1;
    EXPECT_EQ(QEXIDrwAnnotationComponent_var(part.FirstFrame)->GetPlacementMode(mode), S_OK);
    EXPECT_EQ(mode, 0) << test.Name;
  }
}

TEST_F(factoryServices, AReassociatedAnnotationTakesThePlaceOfAnotherStandingOnItsTTRS) {
  // A frame lends the angle of its box's first edge (200 degrees reads -160), a dimension its own. F is
  // placed at that angle; an orientation it keeps turns it afterwards about its first corner.
  struct Case {
    const char* Name;
    const char* Kind;
    std::string_view DraftingKind;
    bool Oriented;
    double Lent;
    double Angle;
  };
  for (const Case& test : {Case{"a frame", kWithoutDRF, kQEXDrwGDTLateType, false, -160, -160},
                           Case{"a dimension", "QEXTPSDimension", kQEXDrwDimensionLateType, false, 200, 200},
                           Case{"an oriented annotation", kWithoutDRF, kQEXDrwGDTLateType, true, -160,
                                Reassociated::kTopFaceAngle}}) {
    Reassociated part(test.Oriented);
    const QEX_var<QEXITPS> other = part.Other(test.Kind, test.DraftingKind, part.Standing);
    // A symbol tied to G's drafting element is tied to F's afterwards.
    QEXISpecObject_var marked;
    ASSERT_EQ(QEXCreateDrwSymbol(part.View.Get(), kQEXDrwDatumTargetLateType, "marked", {}, marked), S_OK);
    ASSERT_EQ(QEXIDrwAnnotation_var(marked)->AttachPosition(part.OtherElement.Get()), S_OK);
    QEXMathPoint2D corner;
    QEXMathPoint2D along;
    QEXMathPoint2D diagonal;
    QEXMathPoint2D across;
    ASSERT_EQ(QEXIDrwAnnotationComponent_var(part.FirstFrame)->GetCorners(corner, along, diagonal, across),
              S_OK);
    const double width = (along - corner).Norm();
    const double height = (across - corner).Norm();

    part.Reassociate(other);
    EXPECT_TRUE(
        QEXComCmp(PositionElement(*QEXIDrwAnnotation_var(part.FirstFrame)).Get(), part.Standing.Get()))
        << test.Name << ": the position is not re-pointed";
    part.ExpectLinksOnTheFirstFace(test.Name);
    EXPECT_NEAR(part.FirstAngle(), test.Angle, 1e-9) << test.Name;
    int mode = -1;
    EXPECT_EQ(QEXIDrwAnnotationComponent_var(part.FirstFrame)->GetPlacementMode(mode), S_OK);
    EXPECT_EQ(mode, Reassociated::kOtherMode) << test.Name;
    // F's third corner was brought onto G's first corner, then F moved twice the unit length from there
    // towards its own first corner.
    const double radians = test.Lent * QEXDegreeToRadian;
    const QEXMathVector2D toThird{width * std::cos(radians) - height * std::sin(radians),
                                  width * std::sin(radians) + height * std::cos(radians)};
    const QEXMathPoint2D expected =
        Reassociated::kOtherPlace + (-1.0 * toThird - 2.0 * QEXMathDirection2D(toThird));
    const QEXMathPoint2D placed = part.FirstPosition();
    EXPECT_NEAR(placed.X, expected.X, 1e-6) << test.Name;
    EXPECT_NEAR(placed.Y, expected.Y, 1e-6) << test.Name;
    EXPECT_TRUE(QEXComCmp(PositionElement(*QEXIDrwAnnotation_var(marked)).Get(), part.FirstFrame.Get()))
        << test.Name << ": the markups of G";
  }
}

// The number of basic dimensions the annotation lists; 0 when it keeps no list.
int ListedBasicDims(const QEX_var<QEXITPS>& iAnnotation) {
  const QEXITPSAssociatedBasicDim_var associated(iAnnotation);
  QEXITPSList* dimensions = nullptr;
  if (!associated || FAILED(associated->GetBasicDimensions(&dimensions)) || !dimensions) return 0;
  const int count = dimensions->GetCount();
  dimensions->Release();
  return count;
}

// The annotation becomes the set's last member, as a factory lists it.
void ListInSet(ServicedSet& ioPart, const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXIEarlySpec> members(ioPart.Feature);
  members->SelectBloc("SetBloc");
  members->SetSpecItem(iAnnotation.Get(), members->GetItemCount() + 1, 0, 0);
}

TEST_F(factoryServices, ABasicDimensionOfTheSetLocatesAToleranceWhenItsTTRSAreTheTolerances) {
  // A search that finds one writes it into the tolerance's list; one that finds none has nothing to
  // write.
  struct Case {
    const char* Name;
    bool ToleranceOnBoth;
    std::vector<int> DimensionOn;  // 0 the top face, 1 the bottom, 2 both as one composite
    HRESULT Result;
  };
  const Case cases[] = {
      {"on the toleranced face", false, {0}, S_OK},
      {"on another face", false, {1}, S_FALSE},
      {"on one face of a toleranced composite", true, {0}, S_OK},
      {"on the toleranced face and another", false, {2}, S_FALSE},
      {"on no TTRS", false, {}, S_FALSE},
  };
  for (const Case& test : cases) {
    DraftedSet part;
    const QEX_var<QEXITTRS> both = part.Composite({part.Top, part.Bottom});
    const QEX_var<QEXITPS> flatness = part.Tolerance(kWithoutDRF, kFlatness);
    flatness->SetTTRS(ListOf({test.ToleranceOnBoth ? both : part.Top}).Get());
    const QEX_var<QEXITPS> dimension = part.Annotation("QEXTPSBasicDim");
    const QEX_var<QEXITTRS> faces[] = {part.Top, part.Bottom, both};
    for (int face : test.DimensionOn) dimension->SetTTRS(ListOf({faces[face]}).Get());
    ListInSet(part, dimension);

    EXPECT_EQ(part.Services->SetAssociatedBasicDims(flatness.Get(), nullptr), test.Result) << test.Name;
    EXPECT_EQ(ListedBasicDims(flatness), test.Result == S_OK ? 1 : 0) << test.Name;
  }
}

// With a reference frame, a basic dimension that the tolerance's faces do not all account for is
// looked for among the frame's datum faces, but only once one of the tolerance's was found: a
// dimension is matched from the first member of its composite on, and a datum face met before any
// toleranced face stops the search. Found, the dimension is written into the tolerance's list.
TEST_F(factoryServices, ABasicDimensionLocatesAToleranceWithAFrameThroughItsDatumsOnceOneOfItsFacesIsFound) {
  constexpr int kPosition = 9;
  struct Case {
    const char* Name;
    bool TwoTolerancedFaces;       // the top and the hole's side, else the top alone
    std::vector<int> DimensionOn;  // 0 the top, 1 the hole's side, 2 the bottom, 3 the front (datums)
    HRESULT Result;
  };
  const Case cases[] = {
      {"the toleranced face, then a datum face", false, {0, 2}, S_OK},
      {"a datum face, then the toleranced face", false, {2, 0}, S_FALSE},
      {"two datum faces", false, {2, 3}, S_FALSE},
      {"the toleranced face, a datum face, the other toleranced face", true, {0, 2, 1}, S_OK},
      {"without the frame's help: the toleranced face, then a face of neither", false, {0, 1}, S_FALSE},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    DraftedSet part;
    const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
    const QEX_var<QEXITTRS> faces[] = {part.Top, part.HoleSide, part.Bottom, front};
    const QEX_var<QEXITPS> position = part.Tolerance(kWithDRF, kPosition);
    position->SetTTRS(
        ListOf({test.TwoTolerancedFaces ? part.Composite({part.Top, part.HoleSide}) : part.Top}).Get());
    const QEX_var<QEXITPS> frame = part.Annotation("QEXTPSReferenceFrame");
    frame->SetTTRS(ListOf({part.Composite({part.Bottom, front})}).Get());
    QEX_var<QEXIEarlySpec>(position)->AddBloc("QEXTPSToleranceWiDRFData", "TolWiDRF", 1, 1, 0);
    ASSERT_EQ(QEXITPSAssociatedRefFrame_var(position)->SetReferenceFrame(frame.Get()), S_OK);
    std::vector<QEX_var<QEXITTRS>> on;
    for (int face : test.DimensionOn) on.push_back(faces[face]);
    const QEX_var<QEXITPS> dimension = part.Annotation("QEXTPSBasicDim");
    dimension->SetTTRS(ListOf({part.Composite(on)}).Get());
    ListInSet(part, dimension);

    EXPECT_EQ(part.Services->SetAssociatedBasicDims(position.Get(), nullptr), test.Result);
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(position)->HasBloc("BasicDimBloc"), test.Result == S_OK)
        << "a found dimension is written";
    EXPECT_EQ(ListedBasicDims(position), test.Result == S_OK ? 1 : 0);
  }
}

// Datums and restricted areas are located by basic dimensions as tolerances are: one on their face is
// found and written (which declares the bloc); a text is not located at all.
TEST_F(factoryServices, ABasicDimensionOnItsFaceIsLookedForForADatumOrARestrictedAreaButNotForAText) {
  struct Case {
    const char* Kind;
    HRESULT Result;
    bool Tried;
  };
  const Case cases[] = {
      {"QEXTPSDatum", S_OK, true},
      {"QEXTPSRestrictedArea", S_OK, true},
      {"QEXTPSText", S_FALSE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Kind);
    DraftedSet part;
    const QEX_var<QEXITPS> annotation = part.Annotation(test.Kind);
    annotation->SetTTRS(ListOf({part.Top, part.Top}).Get());
    const QEX_var<QEXITPS> dimension = part.Annotation("QEXTPSBasicDim");
    dimension->SetTTRS(ListOf({part.Top}).Get());
    ListInSet(part, dimension);

    EXPECT_EQ(part.Services->SetAssociatedBasicDims(annotation.Get(), nullptr), test.Result);
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(annotation)->HasBloc("BasicDimBloc"), test.Tried);
  }
}
}  // namespace
