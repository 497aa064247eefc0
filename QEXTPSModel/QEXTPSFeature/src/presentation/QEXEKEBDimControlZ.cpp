/*
 * Holds one flag per dimension, and decides from a user setting whether dimensions answer this
 * control at all. The flag starts lowered and is never written to the model here.
 */
#include "presentation/QEXEKEBDimControlZ.h"

#include "runtime/QEXExport.h"
#include "settings/QEXSettingRepository.h"

namespace {
constexpr std::string_view kRepository = "QEXTPSEditor";
constexpr std::string_view kAnnotationsOnZeroZ = "QEXKEBAnnotOnZeroZSetting";
}  // namespace

HRESULT QEXEKEBDimControlZ::SetControlZ(bool iControl) {
  _control = iControl;
  return S_OK;
}

HRESULT QEXEKEBDimControlZ::GetControlZ(bool& oControl) {
  oControl = _control;
  return S_OK;
}

// The setting's value as stored: any value but 0 gives every dimension the control.
extern "C" QEX_LIBRARY_API int QEXTPSConditionControlZ(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject) return 0;
  const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kRepository);
  int value = 0;
  // A missing repository or an unreadable setting counts as off, whatever value may hold by then.
  if (!repository || FAILED(repository->ReadSetting(kAnnotationsOnZeroZ, &value, 1))) return 0;
  return value;
}
