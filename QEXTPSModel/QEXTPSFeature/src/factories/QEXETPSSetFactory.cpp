/*
 * Creates annotation sets in the container behind Object(), and also result sets and engineering
 * intents, which are instantiated from catalogs by methods of their own. The ways to an annotation
 * set all lead to Create, which makes the feature, marks it as the container's current set, sets
 * up drafting if asked, writes the blocs and at last tells the part's observers. The steps depend
 * on each other: the number of sets found while marking decides whether a drafting standard is
 * imported, and the standard version decides whether the ISO blocs are written. The current-set
 * flag in "SetBloc" is state shared by the sets of a container, so making one set also changes the
 * others.
 */
#include "QEXETPSSetFactory.h"

#include <array>
#include <string>
#include <string_view>

#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtPart.h"
#include "drafting/QEXDfuScaleAndUnitsToolbox.h"
#include "drafting/QEXDibTolerances.h"
#include "drafting/QEXIAnnotationStandard.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwCreateDraftingStructure.h"
#include "features/FindStartUp.h"
#include "features/QEXAttributes.h"
#include "features/QEXCreateEarlySpec.h"
#include "features/QEXIAlias.h"
#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXError.h"
#include "settings/QEXSettingRepository.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXBlocs.h"
#include "support/QEXInternalError.h"
#include "support/QEXNumberText.h"
#include "support/QEXStartUps.h"
#include "support/QEXWideText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBResultSet.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSetISODefaultSpecifications.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEXFrmLayout.h"

namespace {
constexpr const char* kSetType = "QEXTPSSet";
// A new set's feature is named after its type, followed by one blank.
constexpr const char* kSetFeatureName = "QEXTPSSet ";
constexpr const char* kResultSetType = "QEXTPSResultSet";
constexpr const char* kResultSetCatalog = "TPSModelFeature.feat";
constexpr const char* kEngineeringIntentType = "TPSEngIntent";
constexpr const char* kEngineeringIntentCatalog = "TPSGeometry.feat";
constexpr const char* kEngineeringIntentName = "Engineering Intent";

// The blocs a new set gets.
constexpr QEXBlocDecl kAggregated{"AgregatedBloc", "QEXTPSFeaturesData", {1024, 1, 1}};
constexpr QEXBlocDecl kHiddenText{"HiddenTextBloc", "QEXTPSHiddenText", {1, 0, 1}};
constexpr QEXBlocDecl kStandardVersion{"StandardVersion", "QEXTPSStandardVersionData", {1024, 0, 1}};
constexpr QEXBlocDecl kLayoutRatio{"LayoutRatio", "QEXTPSLayoutRatioData", {1024, 0, 1}};
// Added together with the ISO defaults below, and only to sets whose version is 5.
constexpr QEXBlocDecl kSpecificationType{
    "SpecificationTypeBloc", "QEXTPSSetSpecificationTypeData", {1024, 0, 1}};
constexpr QEXBlocDecl kISODefaults{"ISO1101_14405_Bloc", "QEXTPSSetSupportISOData01", {1024, 0, 1}};
constexpr const char* kSetBloc = "SetBloc";
// Boolean item of "SetBloc": the container's current set.
constexpr int kCurrentSetItem = 1;
// Link entry of "SetBloc": the document's drafting container.
constexpr int kDraftingContainerLink = 1;

// The standard version of a new set: the generation of annotation standards it follows.
enum class StandardVersion : int {
  None = 0,
  ISO1101Before2012 = 3,
  ISO1101Of2012 = 4,
  ISO1101AndISO14405 = 5,
};
// Set in the environment (any value): new sets follow ISO 14405 too, or an ISO 1101 before 2012.
constexpr const char* kISO14405Variable = "QEX_KEB_ISO14405";
constexpr const char* kBefore2012Variable = "KEB_ISO1101_2012_NOT";

StandardVersion VersionFromEnvironment() {
  // Tested first, so ISO 14405 wins when both variables are set.
  if (QEXGetEnv(kISO14405Variable)) return StandardVersion::ISO1101AndISO14405;
  if (QEXGetEnv(kBefore2012Variable)) return StandardVersion::ISO1101Before2012;
  return StandardVersion::ISO1101Of2012;
}

// A father that has blocs hands its own version down, 0 when it has none.
int VersionOf(QEXBaseUnknown* iFather) {
  // The environment counts only for a set without a father or under a father without blocs. Under
  // a father of version 5 the new set is 5 as well, whatever the environment says, and so gets the
  // ISO blocs too.
  int version = static_cast<int>(VersionFromEnvironment());
  if (!iFather) return version;
  QEXBlocs father(iFather);
  if (!father) return version;
  if (!father.Select(kStandardVersion.Name)) return static_cast<int>(StandardVersion::None);
  // The father's number is passed on as stored, so it need not be one of the values of
  // StandardVersion.
  return father->GetInteger(1);
}

// The alias of every new set and result set: the set interface's type code, then the first number.
QEXUnicodeString DefaultSetName() {
  std::string name = QEXTypeCodedIdentifier(QEXITPSSet::kIID);
  // The number is fixed, not counted up, so aliases do not tell the sets of a container apart.
  name.append(".1");
  return QEXUnicodeString(name.c_str());
}

void Rename(QEXBaseUnknown* iFeature) {
  QEXIAlias_var alias(iFeature);
  // A feature without an alias interface keeps the name it was created with, and the creation goes
  // on.
  if (!alias) return;
  alias->SetAlias(DefaultSetName());
  (void)alias->GetAlias();
}

// The display ratio a set takes at each model scale, 1 to 5, unless the settings say otherwise.
constexpr const char* kEditorRepository = "QEXTPSEditor";
constexpr const char* kSetRatioSetting = "AnnotationSetRatioSetting";
constexpr std::array<double, 5> kDefaultSetRatios = {1.0, 100.0, 10000.0, 0.01, 0.0001};
// The terms of the continued fraction that write a ratio as a fraction.
constexpr int kRatioFractionTerms = 10;
// Millimetres per support unit, when no window of the frame tells it.
constexpr double kDefaultLayoutRatio = 3.6;

// Millimetres per support unit of the window the user works in: the current one, else the only one.
double LayoutRatio() {
  QEXFrmLayout* layout = QEXFrmLayout::GetCurrentLayout();
  if (!layout) return kDefaultLayoutRatio;
  QEXFrmWindow* window = layout->GetCurrentWindow();
  // Without a current window, a single open one is still unambiguous; with two or more there is no
  // telling which is meant, and the default ratio is used.
  if (const std::vector<QEXFrmWindow*> windows = layout->GetWindowList(); !window && windows.size() == 1)
    window = windows.front();
  if (!window || !window->GetViewer()) return kDefaultLayoutRatio;
  return window->GetViewer()->GetMMInSupportUnit();
}

bool NamesISO(const QEXUnicodeString& iStandard) {
  // A case-sensitive search anywhere in the name: "ISO" matches at the start or in the middle,
  // "iso" does not.
  return iStandard.ConvertToChar().find("ISO") != std::string::npos;
}

// The ISO defaults of a set: sizes by two-point measurement and independency, each off elsewhere.
constexpr int kISOLinearSize = 10;
constexpr int kISOAngularSize = 110;
constexpr int kISOFrameControl = 20;
// Written for each of the three size and frame specifications when the standard is not an ISO one
// or has no name.
constexpr int kNoSpecification = -1;
constexpr int kFrameKinds = 4;
}  // namespace

HRESULT QEXETPSSetFactory::CreateSetUnder(QEXBaseUnknown* iFather, QEXIKEBSet** oSet) {
  if (!check::Pointer(iFather, QEX_HERE) || !check::Pointer(oSet, QEX_HERE)) return E_UNEXPECTED;
  *oSet = nullptr;
  // No standard is named here; the father takes its place, which SetUpDrafting accepts as long as
  // one of the two is given.
  return Create(nullptr, iFather, oSet, true);
}

HRESULT QEXETPSSetFactory::CreateSetIn(const wchar_t* iStandard, QEXITPSSet** oSet) {
  if (!iStandard || !oSet) return E_FAIL;
  *oSet = nullptr;
  // Create hands out the QEXIKEBSet interface, so the set is held here while the caller's
  // interface is queried from it. Failures of Create all become E_FAIL on this path, whereas
  // CreateSet returns Create's own code.
  QEXIKEBSet_var made;
  if (FAILED(Create(iStandard, nullptr, made.Out(), true)) || !made) return E_FAIL;
  return made->QueryInterface(QEXITPSSet::kIID, reinterpret_cast<void**>(oSet));
}

HRESULT QEXETPSSetFactory::CreateSet(const wchar_t* iStandard, QEXIKEBSet** oSet) {
  if (!iStandard || !oSet) return E_FAIL;
  *oSet = nullptr;
  return Create(iStandard, nullptr, oSet, true);
}

HRESULT QEXETPSSetFactory::GetOrCreatePartSet(QEXIKEBSet** oSet) {
  if (!check::Pointer(oSet, QEX_HERE)) return E_UNEXPECTED;
  *oSet = nullptr;
  // Each call makes a new set; none is looked up first. Drafting is left out, since SetUpDrafting
  // refuses a call with neither a standard nor a father.
  const HRESULT created = Create(nullptr, nullptr, oSet, false);
  if (FAILED(created)) return created;
  const HRESULT attached = AttachToPart(*oSet);
  return FAILED(attached) ? attached : created;
}

// Does not go through Create: the result set gets no blocs, no drafting and no current-set flag
// here, so the container's current set stays as it is.
HRESULT QEXETPSSetFactory::CreateResultSet(const wchar_t* iLightSetText, QEXISpecObject** oSet) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  QEXIContainer_var container(&Object());
  if (!container) return E_FAIL;
  QEXISpecObject_var made =
      QEXInstantiateStartUp(*container, kResultSetType, kResultSetCatalog, QEXUnicodeString());
  if (!made) return E_FAIL;
  QEXAttributes attributes(made.Get());
  constexpr Attribute<int> release{"KIRVORelease"};
  constexpr Attribute<QEXUnicodeString> lightSet{"LightSetBlob"};
  // Both attributes are written only if the feature declares them. The level starts at the
  // constant, which stands when the versioning services cannot be made.
  if (attributes.Declares(release)) {
    QEX_var<QEXITTRSVersionningServices> versions;
    int level = QEXITTRSVersionningServices::kCurrentDataLevel;
    if (SUCCEEDED(CreateQEXITTRSVersionningServices(versions.Out()))) versions->GetCurrentDataLevel(&level);
    attributes.Write(release, level);
  }
  if (attributes.Declares(lightSet)) attributes.Write(lightSet, QEXUnicodeString(iLightSetText));
  Rename(made.Get());
  *oSet = made.Detach();
  return S_OK;
}

HRESULT QEXETPSSetFactory::CreateEngineeringIntent(QEXIKEBEngineeringIntent** oIntent) {
  if (!oIntent) return E_FAIL;
  *oIntent = nullptr;
  // A modeler error ends the creation as far as it got; any other exception is not the factory's.
  try {
    QEXIContainer_var container(&Object());
    if (!container) return E_FAIL;
    const QEXISpecObject_var made =
        QEXInstantiateStartUp(*container, kEngineeringIntentType, kEngineeringIntentCatalog,
                              QEXUnicodeString(kEngineeringIntentName));
    if (!made) return E_FAIL;
    return made->QueryInterface(QEXIKEBEngineeringIntent::kIID, reinterpret_cast<void**>(oIntent));
  } catch (const QEXError&) {
    // An error raised after the interface was handed out still counts as success, as the caller
    // already has the intent; one raised earlier gives E_FAIL with a null pointer.
    return *oIntent ? S_OK : E_FAIL;
  }
}

HRESULT QEXETPSSetFactory::Create(const wchar_t* iStandard, QEXBaseUnknown* iFather, QEXIKEBSet** oSet,
                                  bool iDrafting) {
  if (!check::Pointer(oSet, QEX_HERE)) return E_UNEXPECTED;
  *oSet = nullptr;
  QEXIContainer_var container(&Object());
  const QEXISpecObject_var feature = QEXCreateEarlySpec(kSetFeatureName, kSetType, container.Get());
  if (!feature) return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(feature);
  if (!blocs) return E_FAIL;
  // Runs once the feature exists, because its flag has to be written and the count is meant to
  // include it. An empty result means that there is no container, which differs from a count of
  // zero.
  const std::optional<int> setCount = MakeCurrent(*blocs);
  if (!setCount) return E_FAIL;
  if (iDrafting) {
    // If the kind of the document cannot be determined, creation ends here, before any drafting
    // container is asked for.
    QEXKEBComponent46_var documents;
    int kind = static_cast<int>(QEXKEBDocumentKind::None);
    HRESULT known = QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out());
    if (SUCCEEDED(known)) known = documents->GetDocumentKind(&Object(), &kind);
    if (FAILED(known)) return known;
    if (const HRESULT drafting = SetUpDrafting(iStandard, iFather, *setCount, *blocs); FAILED(drafting))
      return drafting;
  }
  Rename(feature.Get());
  // QEXAddBloc also makes the bloc current, so the values set on the early spec go into the one
  // added last. Keep each value directly behind its bloc.
  QEXAddBloc(*blocs, kAggregated);
  QEXAddBloc(*blocs, kHiddenText);
  if (QEXITPSFactoryServices_var services(feature); services) services->StampRelease(feature.Get());
  // Comes after the release stamp: a set under a father takes over the father's data level and
  // kind level, provided that they can be read.
  if (iFather) {
    QEX_var<QEXITTRSVersionningServices> versions;
    int level = 0;
    int kindLevel = 0;
    if (SUCCEEDED(CreateQEXITTRSVersionningServices(versions.Out())) &&
        SUCCEEDED(versions->GetDataLevel(iFather, &level, &kindLevel)))
      versions->SetDataLevel(feature.Get(), level, &kindLevel);
  }
  const int version = VersionOf(iFather);
  QEXAddBloc(*blocs, kStandardVersion);
  // Here the value comes first and the item number second, the reverse of QEXBlocWriter: this
  // writes the version into item 1.
  blocs->SetInteger(version, 1);
  WriteDisplayRatio(feature.Get());
  QEXAddBloc(*blocs, kLayoutRatio);
  blocs->SetDouble(LayoutRatio(), 1);
  // With the ISO 14405 variable set and no father, the version is 5 and both blocs follow; with 3,
  // 4 or 0 the set goes without them. The blocs have to be there before WriteSpecificationBlocs
  // fills them.
  if (version == static_cast<int>(StandardVersion::ISO1101AndISO14405)) {
    QEXAddBloc(*blocs, kSpecificationType);
    QEXAddBloc(*blocs, kISODefaults);
    WriteSpecificationBlocs(feature.Get(), iStandard);
  }
  const HRESULT result = feature->QueryInterface(QEXIKEBSet::kIID, reinterpret_cast<void**>(oSet));
  if (FAILED(result)) return result;
  // Observers are told last, when the blocs are written and the caller's interface has been
  // obtained. A container that is not a part's, or a part without observers, simply gets no
  // notice, and the result stays the same.
  QEX_var<QEXIPrtContainer> partContainer(&Object());
  QEXISpecObject_var part;
  if (partContainer && SUCCEEDED(partContainer->GetPartFeature(part)))
    if (QEX_var<QEXIKEBSetsObservable> observable(part); observable)
      observable->FireSetCreated(QEXBaseUnknown_var(feature.Get()));
  return result;
}

std::optional<int> QEXETPSSetFactory::MakeCurrent(QEXIEarlySpec& ioSet) {
  QEXIContainer_var container(&Object());
  if (!container) return std::nullopt;
  QEXListValQEXBaseUnknown_var members;
  container->ListMembersOfType(QEXITPSPrivateSet::kInterfaceName, members);
  int count = 0;
  for (const QEXBaseUnknown_var& member : members) {
    QEX_var<QEXIEarlySpec> blocs(member);
    // Result sets turn up in this list too, but are neither counted nor touched.
    if (QEX_var<QEXIKEBResultSet>(member) || !blocs) continue;
    if (SUCCEEDED(blocs->SelectBloc(kSetBloc))) blocs->SetBoolean(false, kCurrentSetItem);
    // A set without a "SetBloc" is counted as well, since the count is about sets and not about
    // flags.
    ++count;
  }
  // Follows the loop on purpose: the new set may be among the members just cleared, and its flag
  // must end up true.
  if (SUCCEEDED(ioSet.SelectBloc(kSetBloc))) ioSet.SetBoolean(true, kCurrentSetItem);
  return count;
}

HRESULT QEXETPSSetFactory::SetUpDrafting(const wchar_t* iStandard, QEXBaseUnknown* iFather, int iSetCount,
                                         QEXIEarlySpec& ioSet) {
  // The import below needs a source for the standard: its name or a father set.
  if (!iStandard && !iFather) return E_FAIL;
  QEX_var<QEXILinkableObject> linkable(&Object());
  QEXBaseUnknown* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return E_FAIL;
  // Reports the failure and returns the code it was given, so the returns below can do both in one
  // expression.
  const auto failed = [](HRESULT iResult) {
    QEXReportInternalError("QEXTPSErrors", "FailToCreateDraftingCont", {QEXUnicodeString("DocumentName")},
                           QEX_HERE);
    return iResult;
  };
  QEX_var<QEXIDrwCreateDraftingStructure> structure(
      QEXBaseUnknown_var::Adopt(QEXGetCompoundContainer(document)).Get());
  QEXIContainer_var drafting;
  // A negative number means failure, and a missing structure interface is folded into that case as
  // -1.
  const int made = structure ? structure->CreateDraftingStructure(drafting.Out()) : -1;
  if (made < 0 || !drafting) return failed(E_FAIL);
  HRESULT result = S_OK;
  constexpr int kMadeNow = 1;
  // A result of 0 imports whatever the count. A container made just now imports only for the first
  // set, after its standard is initialized; with made at 1 and two sets, the import is skipped and
  // the set is merely linked.
  if (made == 0 || iSetCount == 1) {
    if (made == kMadeNow)
      if (QEX_var<QEXIDrwAccessContainer> access(drafting); access) {
        QEX_var<QEXIAnnotationStandard> standard;
        if (SUCCEEDED(access->GetInterface(QEXIAnnotationStandard::kIID, standard.OutVoid())))
          standard->Initialize();
      }
    QEX_var<QEXIKEBServicesContainers> services;
    result = QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out());
    if (SUCCEEDED(result))
      result = services->ImportDraftingStandard(iStandard, QEXIKEBSet_var(iFather).Get(), drafting.Get(),
                                                made == kMadeNow, true, true);
  }
  // The link is written even if the import failed; the failure is reported and returned
  // afterwards.
  if (SUCCEEDED(ioSet.SelectBloc(kSetBloc))) ioSet.SetLinkItem(drafting.Get(), kDraftingContainerLink, 0);
  return FAILED(result) ? failed(result) : result;
}

HRESULT QEXETPSSetFactory::AttachToPart(QEXIKEBSet* iSet) {
  QEX_var<QEXIPrtContainer> container(&Object());
  // Works only in a part's container; any other gives E_UNEXPECTED.
  if (!check::Handle(container, QEX_HERE)) return E_UNEXPECTED;
  QEXISpecObject_var part;
  container->GetPartFeature(part);
  if (!check::Handle(QEX_var<QEXIPrtPart>(part), QEX_HERE) || !check::Handle(part, QEX_HERE))
    return E_UNEXPECTED;
  QEX_var<QEXIKEBServicesContainers> services;
  const HRESULT made = QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out());
  if (!check::Condition(SUCCEEDED(made), QEX_HERE) || !check::Pointer(services.Get(), QEX_HERE))
    return E_UNEXPECTED;
  return services->AddSetToPart(iSet, QEXBaseUnknown_var(part.Get()));
}

void QEXETPSSetFactory::WriteDisplayRatio(QEXBaseUnknown* iSet) {
  const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kEditorRepository);
  if (!repository) return;
  // The defaults are copied first because the setting is read over them in place.
  std::array<double, kDefaultSetRatios.size()> ratios = kDefaultSetRatios;
  repository->ReadAttr(kSetRatioSetting, ratios.data(), static_cast<int>(ratios.size()));
  double ratio = 1.0;
  if (QEXICkeScalesServices* scales = QEXGlobalFunctions2::GetScalesServices()) {
    int scale = 1;
    scales->GetScale(iSet, scale);
    // Scales count from 1 and the array from 0: scale 4 takes ratios[3], by default 0.01. A scale
    // outside 1 to 5 falls back to the first ratio.
    const bool known = scale >= 1 && scale <= static_cast<int>(ratios.size());
    ratio = ratios[known ? static_cast<std::size_t>(scale - 1) : 0];
  }
  if (QEXIDibTolerancesManager_var tolerances(&Object()); tolerances) {
    double smallest = 0.0;
    double largest = 0.0;
    // Both limits must be read and be positive before they are used as divisors. With a largest
    // reduction of 1000 and a smallest of 0.001, ratios from 0.001 to 1000 are kept, so the
    // default 10000 of scale 3 is replaced by 1.0.
    if (SUCCEEDED(tolerances->GetTolerance(static_cast<int>(QEXDibTolerance::LargestReduction), largest)) &&
        SUCCEEDED(tolerances->GetTolerance(static_cast<int>(QEXDibTolerance::SmallestReduction), smallest)) &&
        largest > 0.0 && smallest > 0.0 && (ratio < 1.0 / largest || ratio > 1.0 / smallest))
      ratio = 1.0;
  }
  double numerator = 0.0;
  double denominator = 0.0;
  // Turns the ratio into two numbers for the text, numerator first: 0.01 is 1 over 100. If that
  // fails, neither the text nor the ratio is written to the set.
  if (FAILED(QEXDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(ratio, numerator, denominator,
                                                                    kRatioFractionTerms)))
    return;
  std::string text = QEXSixDigitText(numerator);
  text.append(":");
  text.append(QEXSixDigitText(denominator));
  if (QEXITPSFactoryServices_var services(iSet); services)
    services->SetDisplayRatio(services.Get(), &ratio, QEXUnicodeString(text.c_str()));
}

void QEXETPSSetFactory::WriteSpecificationBlocs(QEXBaseUnknown* iSet, const wchar_t* iStandard) {
  QEXITPSSet_var set(iSet);
  // The specification type is set first, and the defaults are left alone if the set does not take
  // it.
  if (!set || FAILED(set->SetSpecificationType(0))) return;
  QEX_var<QEXITPSSetISODefaultSpecifications> defaults(iSet);
  if (!defaults) return;
  // Sets made under a father have no name of their own: the standard they were set up with counts.
  QEXUnicodeString standard(iStandard);
  bool named = iStandard != nullptr;
  // Asks the set for its standard only when the caller gave none. SetUpDrafting has run by then
  // for sets that get drafting, so an imported standard can be found here.
  if (wchar_t* name = nullptr; !named && SUCCEEDED(set->GetStandardName(&name)) && name) {
    standard = QEXTakeWideText(name);
    named = true;
  }
  // Without any name the set is treated like one of another standard, and its specifications are
  // switched off.
  const bool iso = named && NamesISO(standard);
  defaults->SetLinearSizeSpecification(iso ? kISOLinearSize : kNoSpecification);
  defaults->SetAngularSizeSpecification(iso ? kISOAngularSize : kNoSpecification);
  defaults->SetISO1101FCSpecification(iso ? kISOFrameControl : kNoSpecification);
  // Cleared for the kinds 0 to 3 in both cases, ISO or not.
  for (int kind = 0; kind < kFrameKinds; ++kind) defaults->SetISO1101TFFlag(kind, false);
}
