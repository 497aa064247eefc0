/*
 * Gives the name under which this object's standard is compiled; when it is not found, the output
 * stays unchanged.
 */
#include "drafting/QEXAnnStandardServices.h"

#include "QEXDraftingStandards.h"

HRESULT QEXAnnStandardServices::GetStandardParentName(QEXUnicodeString& oName) const {
  const QEXCompiledStandard* standard = QEXFindStandard(_standard.ConvertToChar());
  if (!standard) return E_FAIL;
  oName = QEXUnicodeString(standard->Name);
  return S_OK;
}
