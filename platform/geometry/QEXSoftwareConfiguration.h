#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The configuration under which geometric operators run: the level of the modeler's behaviour. A new
// configuration is at the modeler's current level; one kept with a feature keeps the level at which it
// was made, so that the feature's geometry is rebuilt as it was first built. This modeler has had one
// behaviour so far, level 1, and every operator runs it.
class QEXSoftwareConfiguration : public QEXBaseUnknown {
  QEX_INTERFACE(QEXSoftwareConfiguration, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1040");
  virtual int GetLevel() = 0;
};
QEX_IID(QEXSoftwareConfiguration);
using QEXSoftwareConfiguration_var = QEX_var<QEXSoftwareConfiguration>;

// The modeler's current level.
inline constexpr int kQEXCurrentModelerLevel = 1;

// A new configuration at the current level, with one reference for the caller.
QEX_HOST_API QEXSoftwareConfiguration* QEXCreateSoftwareConfiguration();
