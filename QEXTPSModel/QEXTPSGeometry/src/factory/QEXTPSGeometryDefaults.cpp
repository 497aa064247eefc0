/*
 * Picks the first overrun or extended-cylinder length of new geometry by using the set's model
 * scale as an index into five-entry tables. Without the scales services both functions fall back
 * to a fixed value.
 */
#include "factory/QEXTPSGeometryDefaults.h"

#include <algorithm>
#include <iterator>

#include "factories/QEXTPSCreationDefaults.h"
#include "knowledge/QEXGlobalFunctions2.h"

namespace {
constexpr const char* kOverrunKey = "TPS_LIMITS_OVERRUN_SETTING";
}  // namespace

bool geometry_defaults::OverrunMillimetres(QEXBaseUnknown& iSet, double& oOverrun) {
  const QEXSettingRepository* settings = creation::EditorSettings();
  if (!settings) return false;
  // The default table is constant, so the setting is read into a copy that already holds the
  // defaults.
  double overruns[5];
  std::copy(std::begin(kOverrunMillimetres), std::end(kOverrunMillimetres), std::begin(overruns));
  settings->ReadSetting(kOverrunKey, overruns, 5);
  oOverrun = QEXGlobalFunctions2::GetScalesServices() ? overruns[creation::ModelScaleIndex(iSet)]
                                                      : kUnscaledOverrunMillimetres;
  return true;
}

double geometry_defaults::ExtendedCylinderMetres(QEXBaseUnknown& iSet) {
  if (!QEXGlobalFunctions2::GetScalesServices()) return kExtendedCylinderMetres;
  // At scale index 1 this is 0.005 * 100 = 0.5 m.
  return kExtendedCylinderMetres * kExtendedCylinderFactor[creation::ModelScaleIndex(iSet)];
}
