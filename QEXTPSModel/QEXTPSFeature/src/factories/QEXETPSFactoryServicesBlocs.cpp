// The typed blocs that features stored by older versions lack, added on demand with their first
// values. Nothing here removes, redeclares or resets a bloc.

#include "factories/QEXETPSFactoryServices.h"
#include "features/FindStartUp.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXICkeParmRange.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXError.h"
#include "settings/QEXSettingRepository.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXStartUps.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// The first value a bloc's item gets when the bloc is added (a string's is empty).
enum class ItemKind { None, Integer, Boolean, String };
struct FirstItem {
  ItemKind Kind = ItemKind::None;
  int Index = 1;
  int Value = 0;
};

// A bloc that is missing when its bloc, or the attribute named, is absent.
struct OptionalBloc {
  QEXBlocDecl Bloc;
  FirstItem Item;
  // The attribute whose absence tells the bloc is missing; null: the bloc's own name.
  const char* TestedAttribute;
};

constexpr OptionalBloc kGenerativeDim{{"MfParamBloc", "QEXTPSGenerativeDimData", {1024, 1, 1}}, {}, nullptr};
constexpr OptionalBloc kThreadPitch{
    {"PitchBloc", "QEXTPSDimThreadPitchData", {1024, 1, 1}}, {ItemKind::Boolean, 1, false}, nullptr};
// Datums of the kind that this bloc's absence stands for.
constexpr int kDefaultDatumType = 2;
constexpr OptionalBloc kDatumType{
    {"DatumType", "QEXTPSDatumTypeData", {1024, 1, 1}}, {ItemKind::Integer, 1, kDefaultDatumType}, nullptr};
constexpr OptionalBloc kTolGeneralString{
    {"TolGeneralString", "QEXTPSDimTolGeneralStringData", {1024, 1, 1}}, {ItemKind::String, 1}, nullptr};
// Its boolean is the first scalar: position 0.
constexpr OptionalBloc kChamferDirection{{"ChamferDirectionBloc", "QEXTPSChamferDirection", {1024, 0, 1}},
                                         {ItemKind::Boolean, 0, false},
                                         attr::ChamferSwapDirection.Name()};
// A free state of 1: the dimension applies in the restrained state.
constexpr OptionalBloc kFreeState{{"DimFreeStateBloc", "QEXTPSDimFreeStateData", {1024, 1, 1}},
                                  {ItemKind::Integer, 1, 1},
                                  attr::FreeState.Name()};
constexpr OptionalBloc kOrientationPlane{{"OrientationPlaneBloc", "QEXTPSOrientationPlaneData", {1024, 1, 1}},
                                         {ItemKind::Integer, 1, 0},
                                         attr::OrientationPlaneEnum.Name()};
constexpr OptionalBloc kIntersectionPlane{
    {"IntersectionPlaneBloc", "QEXTPSIntersectionPlaneData", {1024, 1, 1}},
    {ItemKind::Integer, 1, 0},
    attr::IntersectionPlaneEnum.Name()};
constexpr OptionalBloc kCollectionPlane{{"CollectionPlaneBloc", "QEXTPSCollectionPlaneData", {1024, 1, 1}},
                                        {ItemKind::Integer, 1, 0},
                                        attr::CollectionPlaneEnum.Name()};
constexpr OptionalBloc kStatus{
    {"StatusBloc", "QEXTPSStatusData", {1024, 2, 1}}, {ItemKind::Integer, 1, 0}, attr::Status.Name()};
// A target shows its sizes by default.
constexpr OptionalBloc kTargetSizeDisplay{
    {"TargetSizeDisplayBloc", "QEXTPSTargetSizeDisplayData", {1024, 0, 1}},
    {ItemKind::Integer, 1, 1},
    attr::DatumTargetSizeDisplay.Name()};
constexpr OptionalBloc kTextVisu{
    {"TextVisuBloc", "QEXTPSTextVisuData", {1024, 0, 1}}, {}, attr::TextVisu.Name()};

constexpr QEXBlocDecl kSetDisplayRatio{"DisplayRatioBloc", "QEXTPSSetRatioData", {1, 0, 1}};
constexpr QEXBlocDecl kViewDisplayRatio{"DisplayRatioBloc", "QEXTPSViewRatioData", {1, 0, 1}};
constexpr QEXBlocDecl kAttLinks{"AttLinks", "QEXTPSAttLinksData", {1024, 1, 1}};
constexpr QEXBlocDecl kSegment3{"Segment3Bloc", "QEXTPS3SegmentCompTolData", {1024, 1, 1}};
constexpr QEXBlocDecl kProjectedTolerance{"ProjTolBloc", "QEXTPSProjectedToleranceData", {1024, 1, 1}};
constexpr QEXBlocDecl kProjectedExtension{
    "TolWithDRFProjExtBloc", "QEXTPSDatumProjectedModifierData", {1024, 1, 1}};
constexpr QEXBlocDecl kShiftedProfile{"ShiftedProfBloc", "QEXTPSShiftedProfData", {1024, 1, 1}};

// First values of new tolerance parameters, in metres.
constexpr double kSegment3Value = 3e-05;
constexpr double kProjectedZoneLength = 0.02;
constexpr double kShiftedProfileValue = 0.0001;
// The step of semantic values in editors, in millimetres, when the settings give none.
constexpr double kDefaultSemanticStep = 0.01;

// Whether the feature declares the attribute: its key exists and it is valuated.
bool IsValuated(IUnknown* iFeature, const char* iAttribute) {
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(iAttribute) : nullptr;
  return key && access->IsValuated(key);
}

bool HasBloc(QEXIEarlySpec& iBlocs, const QEXBlocDecl& iBloc) {
  return iBlocs.HasBloc(iBloc.Name);
}

// Declares the bloc and selects it.
bool Declare(QEXIEarlySpec& ioBlocs, const QEXBlocDecl& iBloc) {
  QEXAddBloc(ioBlocs, iBloc);
  return SUCCEEDED(ioBlocs.SelectBloc(iBloc.Name));
}

void Write(QEXIEarlySpec& ioBlocs, const FirstItem& iItem) {
  switch (iItem.Kind) {
    case ItemKind::None:
      break;
    case ItemKind::Integer:
      ioBlocs.SetInteger(iItem.Value, iItem.Index);
      break;
    case ItemKind::Boolean:
      ioBlocs.SetBoolean(iItem.Value != 0, iItem.Index);
      break;
    case ItemKind::String:
      ioBlocs.SetString(QEXUnicodeString(), iItem.Index);
      break;
  }
}

// A bloc told missing by its own name: whether this call added it and wrote its first item.
bool AddMissingBloc(IUnknown* iFeature, const OptionalBloc& iBloc) {
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs || HasBloc(*blocs, iBloc.Bloc)) return false;
  if (!Declare(*blocs, iBloc.Bloc) || !HasBloc(*blocs, iBloc.Bloc)) return false;
  Write(*blocs, iBloc.Item);
  return true;
}

// A bloc told missing by an attribute: added with its first item when the attribute is not valuated.
void AddUnlessValuated(IUnknown* iFeature, const OptionalBloc& iBloc) {
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs || !QEX_var<QEXISpecAttrAccess>(iFeature) || IsValuated(iFeature, iBloc.TestedAttribute)) return;
  if (Declare(*blocs, iBloc.Bloc)) Write(*blocs, iBloc.Item);
}

// The same for an operation that refuses no feature but a null one.
HRESULT AddUnlessValuatedTo(IUnknown* iFeature, const OptionalBloc& iBloc) {
  if (!iFeature) return E_INVALIDARG;
  AddUnlessValuated(iFeature, iBloc);
  return S_OK;
}

// Stores a new feature (a parameter, a links feature) in an attribute of the feature; whether it was
// stored.
bool Store(IUnknown* iFeature, const char* iAttribute, QEXBaseUnknown* iStored) {
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(iAttribute) : nullptr;
  return key && iStored && SUCCEEDED(access->SetListItem(key, iStored, 0));
}

// The increment editors step semantic values by, in millimetres.
double SemanticStep() {
  double step = kDefaultSemanticStep;
  if (const QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor"); settings)
    settings->ReadSetting("TPS_ANNOT_SEMANTICSTEP_SETTING", &step, 1);
  return step;
}

// The knowledge-parameter factory of the feature's container; null when it offers none.
QEX_var<QEXICkeParmFactory> ParameterFactoryOf(QEXBaseUnknown* iFeature) {
  QEXISpecObject_var feature(iFeature);
  if (!feature) return {};
  return QEX_var<QEXICkeParmFactory>(QEXIContainer_var::Adopt(feature->GetOwningContainer()).Get());
}

bool IsSet(const char* iVariable) {
  return QEXGetEnv(iVariable) != nullptr;
}
}  // namespace

QEX_var<QEXICkeParmFactory> QEXETPSFactoryServices::ParameterFactory() const {
  return ParameterFactoryOf(&Target());
}

HRESULT QEXETPSFactoryServices::AddGenerativeDimBloc(IUnknown* iFeature) {
  return AddMissingBloc(iFeature, kGenerativeDim) ? S_OK : E_FAIL;
}

HRESULT QEXETPSFactoryServices::AddThreadPitchBloc(IUnknown* iFeature) {
  return AddMissingBloc(iFeature, kThreadPitch) ? S_OK : E_FAIL;
}

HRESULT QEXETPSFactoryServices::AddDatumTypeBloc(IUnknown* iFeature) {
  return AddMissingBloc(iFeature, kDatumType) ? S_OK : E_FAIL;
}

HRESULT QEXETPSFactoryServices::AddTolGeneralStringBloc(IUnknown* iFeature) {
  return AddMissingBloc(iFeature, kTolGeneralString) ? S_OK : E_FAIL;
}

HRESULT QEXETPSFactoryServices::AddChamferDirectionBloc(IUnknown* iFeature) {
  return AddUnlessValuatedTo(iFeature, kChamferDirection);
}

HRESULT QEXETPSFactoryServices::AddFreeStateBloc(IUnknown* iFeature) {
  return AddUnlessValuatedTo(iFeature, kFreeState);
}

HRESULT QEXETPSFactoryServices::AddOrientationPlaneBloc(IUnknown* iFeature) {
  return AddUnlessValuatedTo(iFeature, kOrientationPlane);
}

HRESULT QEXETPSFactoryServices::AddIntersectionPlaneBloc(IUnknown* iFeature) {
  return AddUnlessValuatedTo(iFeature, kIntersectionPlane);
}

HRESULT QEXETPSFactoryServices::AddCollectionPlaneBloc(IUnknown* iFeature) {
  return AddUnlessValuatedTo(iFeature, kCollectionPlane);
}

HRESULT QEXETPSFactoryServices::AddStatusBloc(QEXBaseUnknown_var& ioFeature) {
  if (ioFeature.IsNull()) return E_INVALIDARG;
  AddUnlessValuated(ioFeature.Get(), kStatus);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddTargetSizeDisplayBloc(IUnknown* iFeature) {
  if (!iFeature) return E_FAIL;
  // The size display is a parameter's business: it comes only where parameters can be made.
  if (ParameterFactoryOf(QEXBaseUnknown_var(iFeature).Get())) AddUnlessValuated(iFeature, kTargetSizeDisplay);
  AddUnlessValuated(iFeature, kTextVisu);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddSetDisplayRatioBloc(IUnknown* iFeature) {
  if (!iFeature || !QEX_var<QEXISpecAttrAccess>(iFeature) || IsValuated(iFeature, attr::DisplayRatio.Name()))
    return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs || !Declare(*blocs, kSetDisplayRatio)) return S_OK;
  blocs->SetDouble(kDefaultRatio, 1);
  blocs->SetString(QEXUnicodeString(kDefaultRatioText), 1);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddViewDisplayRatioBloc(IUnknown* iFeature) {
  if (!iFeature || !QEX_var<QEXISpecAttrAccess>(iFeature) || IsValuated(iFeature, attr::DisplayRatio.Name()))
    return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs) return S_OK;
  if (!HasBloc(*blocs, kViewDisplayRatio)) Declare(*blocs, kViewDisplayRatio);
  if (SUCCEEDED(blocs->SelectBloc(kViewDisplayRatio.Name))) blocs->SetDouble(kDefaultRatio, 1);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddSegment3Bloc(IUnknown* iTolerance) {
  if (!iTolerance) return E_INVALIDARG;
  if (IsValuated(iTolerance, attr::Seg3CompositeTolerance.Name())) return S_OK;
  const QEX_var<QEXICkeParmFactory> parameters = ParameterFactory();
  QEX_var<QEXIEarlySpec> blocs(iTolerance);
  if (!parameters || !blocs) return S_OK;
  Declare(*blocs, kSegment3);
  if (IsValuated(iTolerance, attr::Seg3TolNumValue.Name())) {
    const QEXICkeParm_var value = parameters->CreateLength("Seg3TolNumValue", kSegment3Value);
    Store(iTolerance, attr::Seg3TolNumValue.Name(), value.Get());
    if (const QEXICkeParmRange_var range = value ? value->GetRangeAndStep() : nullptr; range) {
      range->SetRange(0, QEXCkeBound::Inclusive, QEXMathInfinite, QEXCkeBound::Inclusive);
      range->SetStep(SemanticStep());
    }
  }
  if (IsValuated(iTolerance, attr::Seg3TolTabValue.Name()))
    Store(iTolerance, attr::Seg3TolTabValue.Name(),
          parameters->CreateString("Seg3TolTabValue", QEXUnicodeString()).Get());
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddProjectedToleranceBloc(IUnknown* iTolerance) {
  const QEX_var<QEXICkeParmFactory> parameters = ParameterFactory();
  if (!iTolerance || !parameters || !QEX_var<QEXISpecAttrAccess>(iTolerance)) return E_FAIL;
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  if (QEXKEBComponent0_var standard;
      SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())))
    standard->GetStandardInfo(QEXBaseUnknown_var(iTolerance).Get(), &newerModifiers, &iso, &level);
  // Standards from ISO 1101 of 2012 on extend the toleranced feature rather than project its zone.
  const bool extends = level >= 4 || (level == 3 && !iso && !IsSet("KEB_ISO1101_2012_NOT"));
  QEX_var<QEXIEarlySpec> blocs(iTolerance);
  if (!blocs) return S_OK;
  if (extends) {
    if (!IsValuated(iTolerance, attr::ExtendedFeature.Name())) Declare(*blocs, kProjectedExtension);
    return S_OK;
  }
  if (IsValuated(iTolerance, attr::Extremity1.Name()) || !Declare(*blocs, kProjectedTolerance)) return S_OK;
  blocs->SetAggregatedItem(parameters->CreateLength("ProjZoneLength1", kProjectedZoneLength).Get(), 1, 0, 0);
  blocs->SelectBloc(kProjectedTolerance.Name);
  blocs->SetAggregatedItem(parameters->CreateLength("ProjZoneLength2", 0).Get(), 2, 0, 0);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddShiftedProfileBloc(IUnknown* iTolerance) {
  const QEX_var<QEXICkeParmFactory> parameters = ParameterFactory();
  if (!iTolerance || !parameters || !QEX_var<QEXISpecAttrAccess>(iTolerance) ||
      IsValuated(iTolerance, attr::ProfTolValueType.Name()))
    return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(iTolerance);
  if (!blocs || !Declare(*blocs, kShiftedProfile)) return S_OK;
  blocs->SetAggregatedItem(parameters->CreateLength("ProfNumValue", kShiftedProfileValue).Get(), 1, 0, 0);
  blocs->SelectBloc(kShiftedProfile.Name);
  blocs->SetAggregatedItem(parameters->CreateString("ProfTabValue", QEXUnicodeString()).Get(), 2, 0, 0);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::AddAttLinksBloc(QEXITPS* iAnnotation) {
  QEXITPSSet_var set;
  QEX_var<QEXIEarlySpec> blocs(iAnnotation);
  if (!iAnnotation || FAILED(iAnnotation->GetSet(set.Out())) || !set || !blocs) return E_FAIL;
  if (HasBloc(*blocs, kAttLinks)) return S_OK;
  Declare(*blocs, kAttLinks);
  if (!HasBloc(*blocs, kAttLinks)) return E_FAIL;
  QEXISpecObject_var annotation(iAnnotation);
  const QEXIContainer_var container =
      annotation ? QEXIContainer_var::Adopt(annotation->GetOwningContainer()) : QEXIContainer_var();
  if (!container) return E_FAIL;
  QEXISpecObject_var links;
  const HRESULT made = QEXGuarded("AddAttLinksBloc", [&] {
    links = QEXInstantiateStartUp(*container, "TPSCkeLinks", "TPSGeometry.feat", "TPSCkeLinks");
    return links ? S_OK : E_FAIL;
  });
  if (FAILED(made) || !IsValuated(iAnnotation, attr::AttLinks.Name())) return E_FAIL;
  return Store(iAnnotation, attr::AttLinks.Name(), links.Get()) ? S_OK : E_FAIL;
}
