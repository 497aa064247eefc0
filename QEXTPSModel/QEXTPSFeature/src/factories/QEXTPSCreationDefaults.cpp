/*
 * Turns the model scale reported for a set into an index into the rows of built-in defaults.
 */
#include "factories/QEXTPSCreationDefaults.h"

#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeScalesServices.h"

int creation::ModelScaleIndex(QEXBaseUnknown& iSet) {
  QEXICkeScalesServices* services = QEXGlobalFunctions2::GetScalesServices();
  if (!services) return 0;
  // Starting from Normal makes a scale that is left unwritten yield index 0.
  int scale = static_cast<int>(QEXCkeModelScale::Normal);
  services->GetScale(iSet.GetImpl(), scale);
  const bool known = scale >= static_cast<int>(QEXCkeModelScale::Normal) &&
                     scale <= static_cast<int>(QEXCkeModelScale::ExtraSmall);
  return known ? scale - 1 : 0;
}
