#pragma once

#include <cstdlib>

#include "runtime/QEXUnicodeString.h"

// Takes over a wide string that an operation allocated for its caller (freed with free), as text;
// null reads as empty.
inline QEXUnicodeString QEXTakeWideText(wchar_t* iOwned) {
  QEXUnicodeString text(iOwned);
  std::free(iOwned);
  return text;
}
