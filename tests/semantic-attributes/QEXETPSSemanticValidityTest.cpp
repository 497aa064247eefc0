#include <cstdlib>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "drafting/views/QEXDrwView.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBSemanticStatusCacheManagement.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
using semanticValidity = QEXTestFixture;

constexpr const char* kWithDRF = "QEXTPSToleranceWithDRF";
constexpr const char* kWithoutDRF = "QEXTPSToleranceWithoutDRF";
constexpr const char* kRestrictedArea = "QEXTPSRestrictedArea";

// Type codes as the tolerances store them.
constexpr int kFlatness = 6;
constexpr int kCylindricity = 12;
constexpr int kPerpendicularity = 27;

const Attribute<int> kStatus{"Status"};

// An annotation of the kind on the TTRS, with the blocs its factory gives it: its TTRS, its stored
// status and, for a tolerance, its type code. Its name may make it answer as another kind in the tests.
QEX_var<QEXITPS> Annotation(AnnotatedBlock& ioPart, const char* iKind, std::vector<QEX_var<QEXITTRS>> iTTRS,
                            int iType = 0, const char* iName = "annotation") {
  const QEX_var<QEXITPS> annotation = ioPart.Annotation(iKind);
  QEX_var<QEXIEarlySpec> blocs(annotation);
  blocs->AddBloc("QEXTPSStatusData", "StatusBloc", 1024, 2, 1);
  if (iType != 0) {
    blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
    blocs->SetInteger(iType, 1);
  }
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& member : iTTRS) list->InsertItem(list->GetCount(), member.Get());
  EXPECT_EQ(annotation->SetTTRS(list.Get()), S_OK);
  EXPECT_EQ(QEXISpecObject_var(annotation)->SetName(iName), S_OK);
  return annotation;
}

QEX_var<QEXITPS> Tolerance(AnnotatedBlock& ioPart, int iType, std::vector<QEX_var<QEXITTRS>> iTTRS,
                           const char* iName = "annotation") {
  const bool withFrame = iType == kPerpendicularity;
  return Annotation(ioPart, withFrame ? kWithDRF : kWithoutDRF, std::move(iTTRS), iType, iName);
}

void Rebuild(const std::vector<QEX_var<QEXITTRS>>& iTTRS) {
  for (const QEX_var<QEXITTRS>& ttrs : iTTRS) ASSERT_EQ(QEXISpecObject_var(ttrs.Get())->Update(), S_OK);
}

// What a computation gives: its result, the status and the keys handed out.
struct Outcome {
  HRESULT Result = E_UNEXPECTED;
  int Status = -1;
  std::string Keys;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
std::ostream& operator<<(std::ostream& oStream, const Outcome& iOutcome) {
  return oStream << std::hex << iOutcome.Result << std::dec << " " << iOutcome.Status << " \""
                 << iOutcome.Keys << "\"";
}

// The computation, the keys argument holding a string of an earlier call, which survives when no
// keys arise.
Outcome Computed(const QEX_var<QEXITPS>& iAnnotation, QEXBaseUnknown* iTTRS = nullptr) {
  const QEXITPSSemanticValidity_var validity(iAnnotation);
  EXPECT_TRUE(validity);
  if (!validity) return {};
  Outcome outcome;
  wchar_t* keys = QEXUnicodeString("earlier").NewWideCopy();
  outcome.Result = validity->ComputeSemanticStatus(&keys, &outcome.Status, iTTRS);
  if (keys) outcome.Keys = QEXUnicodeString(keys).ConvertToChar();
  std::free(keys);
  return outcome;
}

int StatusRead(const QEX_var<QEXITPS>& iAnnotation) {
  int status = -1;
  EXPECT_EQ(QEXITPSSemanticValidity_var(iAnnotation)->GetSemanticStatus(&status), S_OK);
  return status;
}

// The test plug-in, whose annotations answer as the kinds their names say.
void LoadNamedKinds() {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
}

void Store(const QEX_var<QEXITPS>& iAnnotation, int iStatus) {
  ASSERT_EQ(QEXAttributes(iAnnotation.Get()).Write(kStatus, iStatus), S_OK);
}
}  // namespace

// A cylindricity on the hole's wall is valid while the hole stands; once the hole is gone its TTRS is
// destroyed, and the key says so, followed by a blank.
TEST_F(semanticValidity, AToleranceIsValidWhileItsFaceStands) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity = Tolerance(part, kCylindricity, {part.HoleSide});
  Rebuild({part.HoleSide});
  EXPECT_EQ(Computed(cylindricity), (Outcome{S_OK, 1, "earlier"})) << "no keys: the caller's string stays";

  part.Author.Remove(part.Hole);
  Rebuild({part.HoleSide});
  EXPECT_EQ(Computed(cylindricity), (Outcome{S_OK, 2, "TPSRuleTTRSDestroyedComp "}));
}

// The checks run in order, and the first that finds a fault decides: the rule checker's conditions
// on the tolerance, the state of its TTRS, the rules its characteristic sets its features, and its
// closing rules.
TEST_F(semanticValidity, TheFirstCheckThatFindsAFaultDecides) {
  AnnotatedBlock part;
  const struct {
    const char* What;
    QEX_var<QEXITPS> Annotation;
    Outcome Expected;
  } cases[] = {
      {"no type code", Annotation(part, kWithDRF, {part.Top}), {S_OK, 2, "TPSRuleToleranceTypeUnknown"}},
      {"no TTRS", Tolerance(part, kFlatness, {}), {S_OK, 2, "TPSRuleTTRSNotPresent "}},
      {"a flatness on a cylinder",
       Tolerance(part, kFlatness, {part.HoleSide}),
       {S_OK, 2, "TPSRuleFlatnessNotOnPlane"}},
      {"an orientation without datum",
       Tolerance(part, kPerpendicularity, {part.Top}),
       {S_OK, 2, "TPSRuleOrientationWithoutDatum"}},
      {"a flatness on a plane", Tolerance(part, kFlatness, {part.Top}), {S_OK, 1, "earlier"}},
  };
  for (const auto& example : cases) EXPECT_EQ(Computed(example.Annotation), example.Expected) << example.What;
}

// The status word of the TTRS decides in the order invalid, not ready, changed; a changed TTRS alone is
// valid and adds no keys, otherwise every bit with a key adds it in the fixed order of the bits.
TEST_F(semanticValidity, TheTTRSStatusWordDecidesTheStatusAndItsKeys) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> flatness = Tolerance(part, kFlatness, {part.Top});
  const struct {
    unsigned Bits;
    Outcome Expected;
  } cases[] = {
      {0x10, {S_OK, 1, "earlier"}},
      {0x210, {S_OK, 2, "TPSRuleTTRSModifClass TPSRuleTTRSInvalidComp "}},
      {0x1180,
       {S_OK, 2, "TPSRuleTTRSModifFoS TPSRuleTTRSModifSurfCanonicity TPSRuleTTRSInvalidRepresented "}},
      {0x840, {S_OK, 3, "TPSRuleTTRSVisuMode "}},
  };
  for (const auto& example : cases) {
    ASSERT_EQ(QEXAttributes(part.Top.Get()).Write(kStatus, static_cast<int>(example.Bits)), S_OK);
    EXPECT_EQ(Computed(flatness), example.Expected) << std::hex << example.Bits;
  }
}

// Only restricted areas and default annotations are checked against one of their TTRS; any other
// annotation fails and hands back no keys.
TEST_F(semanticValidity, OneTTRSLimitsOnlyAreasAndDefaultAnnotations) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> flatness = Tolerance(part, kFlatness, {part.Top});
  EXPECT_EQ(Computed(flatness, part.Top.Get()), (Outcome{E_FAIL, 0, ""})) << "the earlier string is freed";
}

// A default annotation is checked one TTRS after the other, the keys of each running on from those of
// the one before, a blank between them whoever wrote them.
TEST_F(semanticValidity, ADefaultAnnotationIsCheckedTTRSByTTRS) {
  LoadNamedKinds();
  AnnotatedBlock part;
  const QEX_var<QEXITPS> annotation = Tolerance(part, kCylindricity, {part.Top, part.HoleSide}, "default");
  part.Author.Remove(part.Hole);
  Rebuild({part.Top, part.HoleSide});
  EXPECT_EQ(Computed(annotation),
            (Outcome{S_OK, 2, "TPSRuleCylindricityNotOnCylinder TPSRuleTTRSDestroyedComp "}));
  EXPECT_EQ(Computed(annotation, part.Top.Get()), (Outcome{S_OK, 2, "TPSRuleCylindricityNotOnCylinder"}));
  EXPECT_EQ(Computed(annotation, part.HoleSide.Get()), (Outcome{S_OK, 2, "TPSRuleTTRSDestroyedComp "}));
  EXPECT_EQ(Computed(annotation, part.Bottom.Get()), (Outcome{S_OK, 0, "earlier"})) << "none of its TTRS";
  EXPECT_EQ(Computed(Tolerance(part, kCylindricity, {}, "default")), (Outcome{S_OK, 1, "earlier"}))
      << "a default annotation needs no TTRS of its own";
}

// A restricted area is valid when it lies on its support; touching it or apart from it, or without its
// two TTRS, it is not.
TEST_F(semanticValidity, ARestrictedAreaLiesOnItsSupport) {
  LoadNamedKinds();
  AnnotatedBlock part;
  const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
  const struct {
    const char* What;
    std::vector<QEX_var<QEXITTRS>> TTRS;
    Outcome Expected;
  } cases[] = {
      {"on the top", {part.Top, part.Top}, {S_OK, 1, "earlier"}},
      {"the front face", {part.Top, front}, {S_OK, 2, "TPSRuleRestrictedAreaInContact "}},
      {"the bottom face", {part.Top, part.Bottom}, {S_OK, 2, "TPSRuleRestrictedAreaDisjoined "}},
      // Each of its three TTRS in turn finds the area without the two it can be judged on.
      {"three TTRS",
       {part.Top, part.Top, part.Bottom},
       {S_OK, 2, "TPSRuleTTRSNotPresent TPSRuleTTRSNotPresent TPSRuleTTRSNotPresent "}},
  };
  Rebuild({part.Top, front, part.Bottom});
  for (const auto& example : cases)
    EXPECT_EQ(Computed(Annotation(part, kRestrictedArea, example.TTRS, 0, "area")), example.Expected)
        << example.What;
}

// The proxy of an assembly-level twin whose links are broken is 100 and nothing else is checked; one
// that stands for another annotation takes its own stored status, then that of the annotation it
// stands for, and 4 when that annotation's set is of another standard.
TEST_F(semanticValidity, AProxyTakesItsLinksOrTheAnnotationItStandsFor) {
  LoadNamedKinds();
  AnnotatedBlock part;
  const auto proxy = [&](const char* iName, int iStored, const QEX_var<QEXITPS>& iSource) {
    const QEX_var<QEXITPS> annotation = Tolerance(part, kFlatness, {part.HoleSide}, iName);
    Store(annotation, iStored);
    if (iSource) QEXIKEBMCXProxy_var(annotation)->SetRelatedObject(iSource.Get(), nullptr, nullptr);
    return annotation;
  };
  const QEX_var<QEXITPS> valid = Tolerance(part, kFlatness, {part.Top});
  const QEX_var<QEXITPS> invalid = Tolerance(part, kFlatness, {part.HoleSide});
  const QEX_var<QEXITPS> none;
  const struct {
    const char* What;
    QEX_var<QEXITPS> Annotation;
    Outcome Expected;
  } cases[] = {
      {"links broken", proxy("proxy broken", 1, none), {S_OK, 100, "earlier"}},
      {"links broken in another document", proxy("proxy remote", 1, none), {S_OK, 100, "earlier"}},
      {"a reference without its annotation", proxy("proxy reference", 6, none), {S_OK, 6, "earlier"}},
      {"a reference to a valid annotation", proxy("proxy reference", 6, valid), {S_OK, 1, "earlier"}},
      {"a reference to an invalid annotation", proxy("proxy reference", 1, invalid), {S_OK, 2, "earlier"}},
      {"a proxy of no reference is checked as it stands",
       proxy("proxy", 1, none),
       {S_OK, 2, "TPSRuleFlatnessNotOnPlane"}},
  };
  for (const auto& example : cases) EXPECT_EQ(Computed(example.Annotation), example.Expected) << example.What;

  // The annotation stood for lies in a set of its own standard; the proxy in none.
  const QEXISpecObject_var set = part.Set();
  auto members = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  members->InsertItem(0, QEXITPSComponent_var(valid.Get()).Get());
  ASSERT_EQ(QEXITPSSet_var(set)->SetTPSs(members.Get()), S_OK);
  QEX_var<QEXIContainer> drafting;
  ASSERT_EQ(QEXIKEBSet_var(set)->GetDrwContainer(drafting.Out()), S_OK);
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ISO"), S_OK);
  EXPECT_EQ(Computed(proxy("proxy reference", 1, valid)), (Outcome{S_OK, 4, "TPSGeneratedAnnotStandard "}));
}

// A standard switch the tolerance was not yet adapted to leaves its status, with the switch's key.
TEST_F(semanticValidity, AnUnadaptedStandardSwitchIsReported) {
  qex::test::PlugInRecord("QEXTestStandardSwitches");  // tolerances follow switches in the tests
  AnnotatedBlock part;
  const struct {
    int Stored;
    Outcome Expected;
  } cases[] = {
      {4096, {S_OK, 4096, "TPSRuleStandardSwAsmeToIso "}},
      {8192, {S_OK, 8192, "TPSRuleStandardSwIsoToAsme "}},
      {1, {S_OK, 1, "earlier"}},
  };
  for (const auto& example : cases) {
    const QEX_var<QEXITPS> flatness = Tolerance(part, kFlatness, {part.Top});
    Store(flatness, example.Stored);
    EXPECT_EQ(Computed(flatness), example.Expected) << example.Stored;
  }
}

// The status read answers 3 for TTRS in visualisation mode without computing; otherwise the stored
// status of an up-to-date tolerance, then the cached status while the tolerance is unchanged.
TEST_F(semanticValidity, TheStatusReadTakesTheCheapestAnswer) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity = Tolerance(part, kCylindricity, {part.HoleSide});
  const QEXISpecObject_var feature(cylindricity);
  Rebuild({part.HoleSide});
  // A build stores the status it computes: a status stored since is trusted while the tolerance is
  // recorded as built.
  ASSERT_EQ(feature->Update(), S_OK);
  EXPECT_EQ(StatusRead(cylindricity), 1) << "stored by the build";
  Store(cylindricity, 7);
  feature->SetUpToDateState(true);
  EXPECT_EQ(StatusRead(cylindricity), 7) << "stored, the tolerance being up to date";

  Store(cylindricity, 0);
  feature->SetUpToDateState(true);
  EXPECT_EQ(StatusRead(cylindricity), 1) << "0 is no status: computed";
  part.Author.Remove(part.Hole);
  Rebuild({part.HoleSide});
  EXPECT_EQ(StatusRead(cylindricity), 1) << "cached: the tolerance itself is unchanged";
  ASSERT_EQ(QEX_var<QEXIKEBSemanticStatusCacheManagement>(cylindricity)->ResetStatusCache(), S_OK);
  EXPECT_EQ(StatusRead(cylindricity), 2);

  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.HoleSide)
                ->SetWorkMode(static_cast<int>(QEXTTRSWorkMode::Visualisation)),
            S_OK);
  EXPECT_EQ(StatusRead(cylindricity), 3);
  Rebuild({part.HoleSide});
  EXPECT_EQ(Computed(cylindricity), (Outcome{S_OK, 2, "TPSRuleTTRSDestroyedComp TPSRuleTTRSVisuMode "}))
      << "a computation diagnoses the TTRS: what destroys it decides before what keeps it from being ready";
}

// While its TTRS are not to be judged, the status read answers 3 without looking at what is stored or
// cached, and leaves the cache as it was.
TEST_F(semanticValidity, TTRSNotToBeJudgedLeaveTheCacheAlone) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity = Tolerance(part, kCylindricity, {part.HoleSide});
  const QEX_var<QEXITTRSWorkModeStatus> mode(part.HoleSide);
  const auto setMode = [&](QEXTTRSWorkMode iMode) {
    ASSERT_EQ(mode->SetWorkMode(static_cast<int>(iMode)), S_OK);
  };
  Rebuild({part.HoleSide});
  EXPECT_EQ(StatusRead(cylindricity), 1) << "computed and cached";
  part.Author.Remove(part.Hole);
  Rebuild({part.HoleSide});
  setMode(QEXTTRSWorkMode::Visualisation);
  EXPECT_EQ(StatusRead(cylindricity), 3);
  setMode(QEXTTRSWorkMode::Design);
  EXPECT_EQ(StatusRead(cylindricity), 1) << "still the status cached before";
  ASSERT_EQ(QEX_var<QEXIKEBSemanticStatusCacheManagement>(cylindricity)->ResetStatusCache(), S_OK);
  EXPECT_EQ(StatusRead(cylindricity), 2);

  Store(cylindricity, 7);
  QEXISpecObject_var(cylindricity)->SetUpToDateState(true);
  setMode(QEXTTRSWorkMode::Visualisation);
  EXPECT_EQ(StatusRead(cylindricity), 3) << "whatever is stored";
}

// The stored status of a tolerance is trusted only on TTRS data of the present rules.
TEST_F(semanticValidity, AnOlderTolerancesStoredStatusIsComputedAgain) {
  AnnotatedBlock part;
  QEXITTRSVersionningServices_var services;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  const struct {
    int Level;
    int KindLevel;
    int Expected;
  } cases[] = {{51803, 3, 1}, {51804, 3, 5}, {51803, 4, 5}};
  for (const auto& example : cases) {
    const QEX_var<QEXITPS> flatness = Tolerance(part, kFlatness, {part.Top});
    ASSERT_EQ(services->SetDataLevel(flatness.Get(), example.Level, &example.KindLevel), S_OK);
    ASSERT_EQ(QEXISpecObject_var(flatness)->Update(), S_OK);
    Store(flatness, 5);
    QEXISpecObject_var(flatness)->SetUpToDateState(true);
    EXPECT_EQ(StatusRead(flatness), example.Expected) << example.Level << " " << example.KindLevel;
  }
}

// A tolerance names its type, its family and its semantic attributes; a text, of no known type, only
// the two places for them. Null outputs are refused.
TEST_F(semanticValidity, TheSemanticInterfacesOfAnAnnotation) {
  AnnotatedBlock part;
  const auto listed = [](const QEX_var<QEXITPS>& iAnnotation) {
    int count = -1;
    const QEXIID** interfaces = nullptr;
    EXPECT_EQ(QEXITPSSemanticValidity_var(iAnnotation)->GetSemanticInterfaces(&count, &interfaces), S_OK);
    std::vector<const QEXIID*> list(interfaces, interfaces + count);
    std::free(interfaces);
    return list;
  };
  const std::vector<const QEXIID*> flatness = listed(Tolerance(part, kFlatness, {part.Top}));
  ASSERT_EQ(flatness.size(), 5u);
  EXPECT_EQ(*flatness[0], IID_QEXITPSFlatness);
  EXPECT_EQ(*flatness[1], IID_QEXITPSForm);
  EXPECT_EQ(*flatness[2], IID_QEXITPSToleranceZone);
  EXPECT_EQ(*flatness[3], IID_QEXITPSMaterialCondition);
  EXPECT_EQ(*flatness[4], IID_QEXITPSFreeState);
  const std::vector<const QEXIID*> text = listed(part.Annotation("QEXTPSText"));
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(*text[0], IID_QEXITPSText);
  EXPECT_EQ(*text[1], IID_QEXITPSNonSemantic);
  const QEX_var<QEXITPS> delegating = part.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> delegated = Tolerance(part, kFlatness, {part.Top});
  ASSERT_EQ(delegating->GetImpl()->AddDelegatedInterface(delegated->GetImpl()), 0);
  ASSERT_TRUE(QEX_var<QEXITPSToleranceZone>(delegating));
  EXPECT_EQ(listed(delegating).size(), 2u) << "a tolerance zone it answers for another is not its own";

  const QEXITPSSemanticValidity_var validity(part.Annotation("QEXTPSText"));
  const QEXIID* type = &IID_QEXITPSForm;
  EXPECT_EQ(validity->GetTypeIID(&type), S_OK);
  EXPECT_EQ(*type, IID_QEXITPSText);
  EXPECT_EQ(validity->GetTypeIID(nullptr), E_FAIL);
  EXPECT_EQ(validity->GetBaseTypeIID(nullptr), E_FAIL);
  int count = 0;
  const QEXIID** interfaces = nullptr;
  EXPECT_EQ(validity->GetSemanticInterfaces(nullptr, &interfaces), E_FAIL);
  EXPECT_EQ(validity->ListSemanticInterfaces(&count, nullptr), E_FAIL);
  EXPECT_EQ(validity->GetSemanticStatus(nullptr), E_FAIL);
  EXPECT_EQ(validity->ComputeSemanticStatus(nullptr, nullptr, nullptr), E_FAIL);

  const QEX_var<QEXITPS> tolerance = Tolerance(part, kFlatness, {part.Top});
  const QEXITPSSemanticValidity_var removed(tolerance);
  QEX_var<LifeCycleObject>(tolerance)->remove(0);
  int status = -1;
  EXPECT_EQ(removed->ComputeSemanticStatus(nullptr, &status, nullptr), E_FAIL);
  EXPECT_EQ(status, 0);
  status = -1;
  EXPECT_EQ(removed->GetSemanticStatus(&status), E_FAIL);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(removed->GetTypeIID(&type), E_FAIL);
}

namespace {
// The holed block seen from the front in a drafting view, whose (u, v) are the model's (x, z): the
// top face is the line v = 20. A flatness on the top is drawn there by a tolerance frame it answers
// for.
struct DrawnFlatness : AnnotatedBlock {
  QEXFeatureContainer& Drafting = Document.Applicative(kQEXDraftingContainerKind);
  QEXISpecObject_var View;
  QEXISpecObject_var Element;
  QEX_var<QEXITPS> Flatness = Tolerance(*this, kFlatness, {Top});

  DrawnFlatness() {
    EXPECT_EQ(QEXIDrwFactory_var(&Drafting)->CreateDrwView(QEXISpecObject::kIID,
                                                           reinterpret_cast<void**>(View.Out())),
              S_OK);
    EXPECT_EQ(QEXSetDrwViewPlane(View.Get(), QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK);
    EXPECT_EQ(QEXCreateDrwSymbol(View.Get(), kQEXDrwGDTLateType, "Frame", {10, 40}, Element), S_OK);
    QEX_var<QEXIEarlySpec>(Flatness)->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    EXPECT_EQ(QEXIKEBDrawable_var(Flatness.Get())->SetAnnotation(Element.Get()), S_OK);
    EXPECT_EQ(Flatness->GetImpl()->AddDelegatedInterface(Element->GetImpl()), 0);
    Rebuild({Top, Bottom});
  }

  // A leader of the drafting element attached to the TTRS, beginning at the point of the view.
  void Leader(const QEX_var<QEXITTRS>& iTTRS, QEXMathPoint2D iStart) {
    QEXIDrwLeader_var leader;
    ASSERT_EQ(QEXIDrwEltWithLeader_var(Element.Get())->AddLeader({40, 30}, leader.Out()), S_OK);
    ASSERT_EQ(leader->AttachPosition(iTTRS.Get()), S_OK);
    QEX_var<QEXIDrwAssociativePosition> position;
    ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
    ASSERT_EQ(position->SetPoint(iStart, false), S_OK);
  }
  // A 3D leader of the drafting element attached to the TTRS, beginning at the point of the model.
  void Leader3D(const QEX_var<QEXITTRS>& iTTRS, const QEXMathPoint& iStart) {
    QEXIAnn3DLeader_var leader;
    ASSERT_EQ(QEX_var<QEXIAnnEltWith3DLeader>(Element.Get())->Add3DLeader({40, 30, 40}, leader.Out()), S_OK);
    ASSERT_EQ(leader->AttachPosition(iTTRS.Get()), S_OK);
    QEX_var<QEXIDrwAssociativePosition> position;
    ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
    ASSERT_EQ(position->Set3DPoint(iStart, false), S_OK);
  }
};
}  // namespace

// A leader attached to the tolerance's TTRS must end on it, within 0.2 mm; one attached elsewhere is
// not looked at, nor is any while the leaders of the TTRS are being processed. A leader that does not
// end on it leaves the one key that says so.
TEST_F(semanticValidity, ALeaderOnTheTTRSMustEndOnIt) {
  const struct {
    const char* What;
    bool OnTop;
    double Height;
    bool Processing;
    Outcome Expected;
  } cases[] = {
      {"0.15 above the top", true, 20.15, false, {S_OK, 1, "earlier"}},
      {"0.25 above the top", true, 20.25, false, {S_OK, 6, "TPSRuleLeaderAssocNotConnected"}},
      {"on the bottom, far from the top", false, 20.25, false, {S_OK, 1, "earlier"}},
      {"0.25 above the top while it is moved", true, 20.25, true, {S_OK, 1, "earlier"}},
  };
  for (const auto& example : cases) {
    DrawnFlatness part;
    part.Leader(example.OnTop ? part.Top : part.Bottom, {40, example.Height});
    ASSERT_EQ(QEXIPositioningContext_var(part.Top.Get())->SetContextFlag(example.Processing), S_OK);
    EXPECT_EQ(Computed(part.Flatness), example.Expected) << example.What;
  }
}

// A 3D leader ends on its TTRS when its first point lies on the TTRS's face, within the modeller's
// length tolerance. A leader on another face, far from the tolerance's, keeps the leaders from passing
// as connected all together.
TEST_F(semanticValidity, A3DLeaderMustEndOnItsTTRS) {
  const struct {
    double Height;
    Outcome Expected;
  } cases[] = {
      {20.0, {S_OK, 1, "earlier"}},
      {20.01, {S_OK, 6, "TPSRuleLeaderAssocNotConnected"}},
  };
  for (const auto& example : cases) {
    DrawnFlatness part;
    part.Leader(part.Bottom, {40, 20.25});
    part.Leader3D(part.Top, {20, 10, example.Height});
    EXPECT_EQ(Computed(part.Flatness), example.Expected) << example.Height;
  }
}

namespace {
// The holed block with a set whose annotation view looks at it from the front, (u, v) being the
// model's (x, z).
struct ViewedAnnotations : ViewedBlock {
  QEX_var<QEXITPSView> Front = View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));

  // An annotation on the TTRS drawn by the drafting element, which it answers for.
  QEX_var<QEXITPS> DrawnBy(const QEXISpecObject_var& iElement, const char* iKind, int iType,
                           std::vector<QEX_var<QEXITTRS>> iTTRS) {
    const QEX_var<QEXITPS> annotation = ::Annotation(*this, iKind, std::move(iTTRS), iType);
    QEX_var<QEXIEarlySpec>(annotation)->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    EXPECT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetAnnotation(iElement.Get()), S_OK);
    EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(iElement->GetImpl()), 0);
    return annotation;
  }
  QEX_var<QEXITPS> FlatnessIn(const QEXISpecObject_var& iDraftingView) {
    QEXISpecObject_var frame;
    EXPECT_EQ(QEXCreateDrwSymbol(iDraftingView.Get(), kQEXDrwGDTLateType, "Frame", {10, 40}, frame), S_OK);
    return DrawnBy(frame, kWithoutDRF, kFlatness, {Top});
  }
  // A dimension between two faces of the block, drawn in the front view.
  QEX_var<QEXITPS> Dimension(const char* iFirst, const char* iSecond, std::vector<QEX_var<QEXITTRS>> iTTRS) {
    std::vector<QEXIBRepAccess_var> faces;
    std::vector<QEXBaseUnknown*> elements;
    for (const char* role : {iFirst, iSecond}) {
      faces.push_back(
          Author.Select(std::vector<QEXCellName>{QEXCellName{QEXPartAuthoring::NameOf(Block, role)}}));
      elements.push_back(faces.back().Get());
    }
    QEXISpecObject_var dimension;
    EXPECT_EQ(QEXCreateDrwDimension(DraftingViewOf(Front).Get(), elements, {50, 50}, dimension), S_OK);
    return DrawnBy(dimension, "QEXTPSDimension", 0, std::move(iTTRS));
  }
};
}  // namespace

// An annotation is in its plane when its drafting annotation lies in the drafting view of its
// annotation view, not in one the view once had; a dimension, besides, when its view shows it at its
// true size. Out of its plane, the one key says so.
TEST_F(semanticValidity, AnAnnotationLiesInThePlaneOfItsView) {
  ViewedAnnotations part;
  EXPECT_EQ(Computed(part.FlatnessIn(part.DraftingViewOf(part.Front))), (Outcome{S_OK, 1, "earlier"}));

  const QEXISpecObject_var older = part.DraftingView(QEXDrwViewType::Projection);
  ASSERT_EQ(QEXAttributes(part.Front.Get()).Write(attr::OldDraftingViews, older), S_OK);
  EXPECT_EQ(Computed(part.FlatnessIn(older)), (Outcome{S_OK, 7, "TPSRuleAnnotationPlane"}));

  const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
  EXPECT_EQ(Computed(part.Dimension("Top", "Bottom", {part.Top, part.Bottom})), (Outcome{S_OK, 1, "earlier"}))
      << "the height, seen from the front";
  EXPECT_EQ(Computed(part.Dimension("Front", "Back", {front, part.TTRS(part.Block, "Back")})),
            (Outcome{S_OK, 7, "TPSRuleAnnotationPlane"}))
      << "the width, seen end on";
}
