/*
 * Appends the names of the compiled standards to the caller's list, in table order, and fails when
 * there are none.
 */
#include "drafting/QEXDftStandardServices.h"

#include "drafting/standards/QEXCompiledStandards.h"

HRESULT QEXDftStandardServices::ListStandards(int, QEXListValQEXUnicodeString& ioNames) {
  const auto standards = QEXCompiledStandards();
  for (const QEXCompiledStandard& standard : standards) ioNames.Append(QEXUnicodeString(standard.Name));
  return standards.empty() ? E_FAIL : S_OK;
}
