#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXError.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// An internal error: a failure of the session's own making, whose text is a message of a catalog.
// Handed to the session with QEXError::GetReturn, or raised.
class QEX_HOST_API QEXInternalError : public QEXError {
 public:
  // The error whose text is the key's message in the catalog, without parameters so far.
  QEXInternalError(std::string_view iCatalog, std::string_view iKey);

  // The parameters of the message's placeholders, in order: the text is built anew with them.
  void SetNLSDiagnosticParams(const std::vector<QEXUnicodeString>& iParameters);

 private:
  std::string _catalog;
  std::string _key;
};
