#include "documents/QEXMfAlgoConfigServices.h"

#include "features/QEXFeature.h"
#include "features/QEXIProperty.h"

namespace {
// The property that keeps a feature's configuration level.
constexpr const char* kLevelProperty = "QEXSoftwareConfigurationLevel";

// The property holder of a live feature; null for anything else.
QEX_var<QEXIProperty> PropertiesOf(QEXISpecObject* iFeature) {
  if (!iFeature || !QEXFeature::From(iFeature)) return {};
  return QEX_var<QEXIProperty>(iFeature);
}
}  // namespace

HRESULT QEXMfAlgoConfigServices::GetConfiguration(QEXISpecObject* iFeature,
                                                  QEXSoftwareConfiguration** oConfiguration, int* oToStore) {
  if (oToStore) *oToStore = 0;
  if (!oConfiguration) return E_INVALIDARG;
  *oConfiguration = nullptr;
  const QEX_var<QEXIProperty> properties = PropertiesOf(iFeature);
  if (properties.IsNull()) return E_INVALIDARG;
  int level = kQEXCurrentModelerLevel;
  const bool kept = properties->HasProperty(kLevelProperty);
  if (kept && FAILED(properties->GetProperty(kLevelProperty, level))) return E_FAIL;
  // The modeler runs one behaviour, that of its current level: a configuration of another is none it
  // can hand out.
  if (level != kQEXCurrentModelerLevel) return E_FAIL;
  *oConfiguration = QEXCreateSoftwareConfiguration();
  if (!*oConfiguration) return E_FAIL;
  if (oToStore) *oToStore = kept ? 0 : 1;
  return S_OK;
}

HRESULT QEXMfAlgoConfigServices::StoreConfiguration(QEXISpecObject* iFeature,
                                                    QEXSoftwareConfiguration* iConfiguration) {
  const QEX_var<QEXIProperty> properties = PropertiesOf(iFeature);
  if (properties.IsNull() || !iConfiguration) return E_INVALIDARG;
  return properties->SetProperty(kLevelProperty, iConfiguration->GetLevel());
}
