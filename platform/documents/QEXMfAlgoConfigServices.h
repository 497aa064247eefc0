#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXSoftwareConfiguration.h"
#include "runtime/QEXExport.h"

// The software configuration under which a part-model feature's geometry is computed. A feature keeps
// the configuration it was first built with, so that its geometry is rebuilt as it was first built: the
// first request hands out a new configuration at the modeler's current level and asks the caller to
// store it back once the computation is done; later requests hand out one at the kept level.
class QEX_HOST_API QEXMfAlgoConfigServices {
 public:
  // The feature's configuration, with a reference for the caller, and in oToStore (may be null) 1 when
  // the caller must store it back (StoreConfiguration), else 0. E_INVALIDARG for a null or removed
  // feature or a null output; E_FAIL when the feature keeps a level this modeler no longer has.
  static HRESULT GetConfiguration(QEXISpecObject* iFeature, QEXSoftwareConfiguration** oConfiguration,
                                  int* oToStore = nullptr);
  // Keeps the configuration's level with the feature. E_INVALIDARG for a null or removed feature or a
  // null configuration.
  static HRESULT StoreConfiguration(QEXISpecObject* iFeature, QEXSoftwareConfiguration* iConfiguration);
};
