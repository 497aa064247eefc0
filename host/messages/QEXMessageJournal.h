#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXExport.h"

// The messages asked of the catalogs, in order, as "<catalog>/<key>", found or not, so that tests can
// see which texts the library looks for. The last 1000 are kept.
QEX_HOST_API void QEXRecordAskedMessage(std::string_view iCatalog, std::string_view iKey);
// The messages asked since the last take, oldest first; the record is emptied.
QEX_HOST_API std::vector<std::string> QEXTakeAskedMessages();
