/*
 * Creates annotation features in the container of the set it extends. A creation makes the early
 * spec, lets the caller's function write its blocs, joins the feature to the set and then gives it
 * display defaults. Joining also names it, adds it to the current captures and, if that succeeds,
 * tells the creation manager. The number display is one packed integer property, taken from the
 * editor's settings or, on the older path, from the set or its standard. The remaining methods are
 * small steps for stamping versions and adding common blocs.
 */
#include "factories/QEXETPSFactory.h"

#include <string>

#include "drafting/QEXNumericalDisplay.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "factories/QEXTPSCreationDefaults.h"
#include "features/QEXCreateEarlySpec.h"
#include "features/QEXIContainer.h"
#include "features/QEXIProperty.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBNumericalDisplayFormat.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent66.h"
#include "tolerancing/QEXTPSCheckProject.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
// The set's lists of annotations and of the features it owns.
constexpr const char* kMembersBloc = "SetBloc";
constexpr const char* kOwnedFeaturesBloc = "AgregatedBloc";
// The geometry kind the default naming asks for an annotation, and the capture list it joins.
constexpr int kAnnotationNaming = 100;
constexpr int kAnnotationCaptureKind = 0;

constexpr const char* kNumberDisplay = "TPSTolNumDisplay";
constexpr const char* kExtensionLineLength = "TPSExtLineLength";
constexpr const char* kSetNumberDisplay = "TPSNumDisplay";
constexpr const char* kSetExtensionLineLength = "TPSExtLineSetLength";
// The project that brought the editor's settings to tolerance displays.
constexpr const char* kSettingsDisplayProject = "TPSPQN07";
constexpr int kSettingsDisplayLevel = 11;

// The numerical display code of the editor's settings at the set's model scale: two decimals (by
// scale), a zero before a decimal point, no trailing zeros, unless stored otherwise.
int SettingsNumberDisplay(QEXBaseUnknown& iSet) {
  int precision = creation::kPrecision[0];
  int separator = QEXNumericalDisplay::kPoint;
  int zeroBefore = 1;
  int zeroAfter = 0;
  if (const QEXSettingRepository* settings = creation::EditorSettings()) {
    precision = creation::ByModelScale(*settings, "TPS_ANNOT_DEFAULTPRECISION_SETTING", creation::kPrecision,
                                       creation::ModelScaleIndex(iSet));
    creation::ReadOver(*settings, "TPS_ANNOT_DEFAULTSEPARATOR_SETTING", separator);
    creation::ReadOver(*settings, "TPS_ANNOT_ZEROBEFORE_SETTING", zeroBefore);
    creation::ReadOver(*settings, "TPS_ANNOT_ZEROAFTER_SETTING", zeroAfter);
  }
  // Packs the values in decimal places: precision from the ten thousands up, the two zero flags in
  // the thousands and hundreds, the separator in the last two digits. Precision 3, flags 1 and 0
  // and separator 1 give 31001. A separator of 100 or more would spill into the flags.
  return 10000 * precision + 1000 * zeroBefore + 100 * zeroAfter + separator;
}

// The display code a standard of that exact name implies, if any.
std::optional<int> StandardNumberDisplay(const QEXUnicodeString& iStandard) {
  // Read with the sum in SettingsNumberDisplay, 20111 is precision 2, no zero before, zeros after,
  // separator 11.
  if (iStandard == "ANSI" || iStandard == "ASME") return 20111;
  if (iStandard == "ISO") return QEXNumericalDisplay::kDefaultCode;
  return std::nullopt;
}
}  // namespace

// Failures before the feature is handed over leave oFeature as it was. Afterwards E_FAIL can come
// with a valid feature, which has its blocs and may already be listed in the set, but has no
// display defaults.
HRESULT QEXETPSFactory::Create(const QEXTPSCreatedKind& iKind, const Blocs& iBlocs,
                               QEXISpecObject_var& oFeature) {
  const QEXISpecObject_var set(&Target());
  if (!set) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  if (!container) return E_FAIL;
  // Null for kinds without parameters, and the bloc writer then gets null as well. A kind that
  // owns parameters needs the container to be their factory, which is tested before anything is
  // created.
  const QEXICkeParmFactory_var parameters(iKind.OwnsParameters ? container.Get() : nullptr);
  if (iKind.OwnsParameters && !parameters) return E_FAIL;

  // Named after its type until the set gives it its default name.
  std::string name = iKind.LateType;
  name.append(" ");
  const QEXISpecObject_var feature = QEXCreateEarlySpec(name.c_str(), iKind.LateType, container.Get());
  if (!feature) return E_FAIL;
  const QEX_var<QEXIEarlySpec> blocs(feature);
  if (!blocs) return E_FAIL;

  // From here on the feature is the caller's, whatever its registration gives.
  oFeature = feature;
  QEXBlocWriter writer(*blocs, parameters.Get());
  // Runs before the feature joins the set, so naming, captures and the creation manager meet it
  // with its blocs written.
  iBlocs(writer);
  if (FAILED(AppendToSet(feature.Get(), set.Get()))) return E_FAIL;
  // Reports nothing back: a feature whose defaults could not be set still counts as created.
  SetDisplayDefaults(iKind.Defaults, feature.Get());
  return S_OK;
}

// ToleranceDisplay is ExtensionLine plus the numerical format. There is no default branch, so a
// new enumerator sets nothing until it gets a case here.
void QEXETPSFactory::SetDisplayDefaults(QEXTPSDisplayDefaults iDefaults, QEXBaseUnknown* iFeature) {
  switch (iDefaults) {
    case QEXTPSDisplayDefaults::None:
      return;
    case QEXTPSDisplayDefaults::NumberDisplay:
      SetDefaultTolNumDisplay(iFeature);
      SetDefaultNumericalFormat(iFeature);
      return;
    case QEXTPSDisplayDefaults::ToleranceDisplay:
      SetDefaultTolNumDisplayAndExtLine(iFeature);
      SetDefaultNumericalFormat(iFeature);
      return;
    case QEXTPSDisplayDefaults::ExtensionLine:
      SetDefaultTolNumDisplayAndExtLine(iFeature);
      return;
  }
}

// The levels are applied in the order given, and an empty list only stamps the release. No outcome
// is passed on.
void QEXETPSFactory::Stamp(QEXIEarlySpec& iFeature, std::initializer_list<QEXTPSKindLevel> iLevels) {
  StampRelease(&iFeature);
  for (const QEXTPSKindLevel level : iLevels) SetFeatureDataLevel(&iFeature, level);
}

HRESULT QEXETPSFactory::AppendToSet(QEXBaseUnknown* iFeature, QEXISpecObject* iSet) {
  if (!iFeature || !iSet) return E_FAIL;
  // The view texts wait until the new annotation is in its set.
  if (QEXKEBComponent66_var viewTexts;
      SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::ViewTextSwitch, viewTexts.Out())) && viewTexts)
    viewTexts->SetSwitch(false);

  const QEX_var<QEXIEarlySpec> setBlocs(iSet);
  if (!setBlocs) return E_FAIL;
  // Named among the members it joins, which its name does not count: named before it joins, the new
  // feature alone hears of its name, and what depends on the set hears of it once, as a member.
  const QEXITPSFactoryServices_var services(&Target());
  // The result is kept rather than acted on, so a feature that could not be named still joins the
  // set before the call fails.
  const HRESULT named = services ? services->SetDefaultName(iFeature, kAnnotationNaming) : E_FAIL;
  // Selected without a test, so the set must already have this bloc; the owned features bloc below
  // is optional.
  setBlocs->SelectBloc(kMembersBloc);
  // Positions count from 1: in a set of seven members the new one becomes item 8.
  setBlocs->SetSpecItem(iFeature, setBlocs->GetItemCount() + 1, 0, 0);
  if (setBlocs->HasBloc(kOwnedFeaturesBloc)) {
    setBlocs->SelectBloc(kOwnedFeaturesBloc);
    setBlocs->SetAggregatedItem(iFeature, setBlocs->GetAggregatedItemCount() + 1, 0, 0);
  }
  // Also guards the next line: a set without factory services has put E_FAIL here, so services is
  // not null beyond this point.
  if (FAILED(named)) return E_FAIL;

  const HRESULT captured = services->AddToCurrentCaptures(iFeature, kAnnotationCaptureKind);
  // Only a feature that joined the captures is reported, and the manager's answer does not alter
  // the result, so a set without a manager can still create annotations.
  if (SUCCEEDED(captured)) NotifyMCXCreationManager(Target(), iFeature);
  return captured;
}

HRESULT QEXETPSFactory::NotifyMCXCreationManager(QEXBaseUnknown& iSet, QEXBaseUnknown* iFeature) {
  if (!iFeature) return E_FAIL;
  const QEXIKEBSet_var set(&iSet);
  if (!set) return E_FAIL;
  QEXIKEBMCXCreationManager_var manager;
  if (FAILED(set->GetMCXCreationManager(manager.OutVoid())) || !manager) return E_FAIL;
  const QEXBaseUnknown_var feature(iFeature);
  if (!feature) return E_FAIL;
  return manager->AddCreatedFeature(feature.Get());
}

HRESULT QEXETPSFactory::StampRelease(QEXBaseUnknown* iFeature) {
  if (!iFeature) return E_FAIL;
  const QEXITPSFactoryServices_var services(&Target());
  if (!services) return E_FAIL;
  return services->StampRelease(iFeature);
}

namespace {
// The writer gets no parameter factory, as these blocs hold none made here. The integer goes to
// the bloc just added, so the two writer calls cannot change places.
HRESULT AddCommonBloc(QEXIEarlySpec* iFeature, const QEXBlocDecl& iBloc, bool iFirstIntegerZero) {
  if (!iFeature) return E_FAIL;
  QEXBlocWriter writer(*iFeature, nullptr);
  writer.Add(iBloc);
  if (iFirstIntegerZero) writer.Integer(1, 0);
  return S_OK;
}
}  // namespace

HRESULT QEXETPSFactory::AddStatusBloc(QEXIEarlySpec* iFeature) {
  return AddCommonBloc(iFeature, blocs::Status, true);  // a new annotation's validity is not known
}

// Unlike the other two common blocs, this one gets no first integer.
HRESULT QEXETPSFactory::AddHiddenTextBloc(QEXIEarlySpec* iFeature) {
  return AddCommonBloc(iFeature, blocs::HiddenText, false);
}

HRESULT QEXETPSFactory::AddMajorVersionBloc(QEXIEarlySpec* iFeature) {
  return AddCommonBloc(iFeature, blocs::MajorVersion, true);
}

// Changes the kind level alone: a feature at data level 4 and kind level 2, given 6, ends at 4 and
// 6. If the levels cannot be read nothing is written, since the data level to keep is unknown.
HRESULT QEXETPSFactory::SetFeatureDataLevel(QEXIEarlySpec* iFeature, QEXTPSKindLevel iLevel) {
  if (!iFeature) return E_INVALIDARG;
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || !services) return E_FAIL;
  int level = 0;
  int kindLevel = 0;
  if (FAILED(services->GetDataLevel(iFeature->GetImpl(), &level, &kindLevel))) return E_FAIL;
  const int newKindLevel = static_cast<int>(iLevel);
  return services->SetDataLevel(iFeature->GetImpl(), level, &newKindLevel);
}

// The code depends on the set and the settings, not on the feature, so features made at the same
// scale and settings get the same display.
HRESULT QEXETPSFactory::SetDefaultTolNumDisplay(QEXBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  const int display = SettingsNumberDisplay(Target());
  const QEX_var<QEXIProperty> properties(iFeature);
  if (!properties) return E_FAIL;
  properties->SetProperty(kNumberDisplay, display);
  return S_OK;
}

// With the project active, both values come from the editor's settings, with length 0 if none is
// stored. Otherwise the set's properties are tried first and its standard last, and E_FAIL can
// mean that only the length was written.
HRESULT QEXETPSFactory::SetDefaultTolNumDisplayAndExtLine(QEXBaseUnknown* iFeature) {
  if (!iFeature) return E_FAIL;
  if (QEXTPSCheckProject(kSettingsDisplayProject, kSettingsDisplayLevel)) {
    const int display = SettingsNumberDisplay(Target());
    double length = 0.0;
    if (const QEXSettingRepository* settings = creation::EditorSettings())
      creation::ReadOver(*settings, "TPS_ANNOT_EXTLINELENGTH_SETTING", length);
    const QEX_var<QEXIProperty> properties(iFeature);
    if (!properties) return E_FAIL;
    properties->SetProperty(kNumberDisplay, display);
    properties->SetProperty(kExtensionLineLength, length);
    return S_OK;
  }

  // The older path: the set's own display properties, else its standard's display.
  const QEX_var<QEXIProperty> setProperties(&Target());
  if (!setProperties) return E_FAIL;
  const QEX_var<QEXIProperty> properties(iFeature);
  HRESULT result = E_FAIL;
  int display = 0;
  if (setProperties->HasProperty(kSetNumberDisplay)) setProperties->GetProperty(kSetNumberDisplay, display);
  // A display of 0 counts as not set, whether the property is absent or holds 0.
  if (display != 0 && properties) {
    properties->SetProperty(kNumberDisplay, display);
    result = S_OK;
  }
  if (setProperties->HasProperty(kSetExtensionLineLength)) {
    double length = 0.0;
    setProperties->GetProperty(kSetExtensionLineLength, length);
    if (properties) properties->SetProperty(kExtensionLineLength, length);
    // A length on the set ends the search, so the standard is not asked. With a length of 5 and no
    // display, the feature gets the 5 alone and the result is E_FAIL.
    return result;
  }
  if (!properties) return result;
  if (const QEX_var<QEXITPSSet> set(&Target()); set) {
    wchar_t* standard = nullptr;
    if (SUCCEEDED(set->GetStandardName(&standard)) && standard) {
      // A known standard overrides the set's own display: 31001 on the set becomes 20111 under
      // ASME. Under an unlisted name it stays 31001, or 0 if the set had none.
      if (const std::optional<int> implied = StandardNumberDisplay(QEXTakeWideText(standard)))
        display = *implied;
    }
  }
  properties->SetProperty(kNumberDisplay, display);
  properties->SetProperty(kExtensionLineLength, 0.0);
  return S_OK;
}

// A feature without the format interface is passed over silently, which lets SetDisplayDefaults
// call this without knowing the feature's type.
void QEXETPSFactory::SetDefaultNumericalFormat(QEXBaseUnknown* iFeature) {
  const QEX_var<QEXIKEBNumericalDisplayFormat> format(iFeature);
  if (!format) return;
  QEXUnicodeString text;
  int factor = 0;
  QEXTPSToleranceValueConversionToolBox::GetDefaultSettingOfFormatAndDisplayFact(text, factor);
  format->SetFormat(text);
  format->SetDisplayFactor(factor);
}
