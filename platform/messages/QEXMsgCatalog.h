#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// Messages shown to users, built from the message catalogs that the host carries. A catalog maps keys
// to texts; a text may hold the numbered placeholders {1}, {2} ..., which take the parameters in order.
class QEX_HOST_API QEXMsgCatalog {
 public:
  QEXMsgCatalog() = delete;

  // The text of the key in the named catalog, each placeholder {n} replaced by parameter n (counted
  // from 1). Substitution is a single pass over the text: a parameter goes in as it stands, braces and
  // all, and a placeholder without a parameter stays as written. When the catalog or the key is
  // unknown, the default text is built the same way; without a default the answer is the key itself,
  // so that a missing message shows what is missing. Catalog names and keys are matched exactly.
  static QEXUnicodeString BuildMessage(std::string_view iCatalog, std::string_view iKey,
                                       const std::vector<QEXUnicodeString>& iParameters = {},
                                       const std::optional<QEXUnicodeString>& iDefault = std::nullopt);
};
