#pragma once

#include <string_view>
#include <vector>

#include "messages/QEXInternalError.h"
#include "runtime/QEXUnicodeString.h"
#include "support/ReportAssertionFailure.h"

// An internal error of the model: the catalog's message, with its parameters, handed to the session
// as an error at the caller's place. The caller answers its own failure code.
inline void QEXReportInternalError(std::string_view iCatalog, std::string_view iKey,
                                   const std::vector<QEXUnicodeString>& iParameters, check::Place iPlace) {
  QEXInternalError error(iCatalog, iKey);
  error.SetNLSDiagnosticParams(iParameters);
  QEXError::GetReturn(static_cast<int>(QEXErrorLevel::Error), error, check::ReportedFile(iPlace.File).c_str(),
                      iPlace.Line);
}
