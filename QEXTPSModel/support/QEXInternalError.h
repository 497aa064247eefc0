#pragma once

#include <string_view>
#include <vector>

#include "messages/QEXMsgCatalog.h"
#include "runtime/QEXLog.h"
#include "runtime/QEXUnicodeString.h"

// An internal error of the model: the catalog's message, with its parameters, goes to the log as an
// error. The caller answers its own failure code.
inline void QEXReportInternalError(std::string_view iCatalog, std::string_view iKey,
                                   const std::vector<QEXUnicodeString>& iParameters) {
  QEXSysLogError(QEXMsgCatalog::BuildMessage(iCatalog, iKey, iParameters).ConvertToChar().c_str());
}
