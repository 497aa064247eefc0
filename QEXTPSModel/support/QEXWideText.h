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

// Frees a wide string handed out to a caller who hands it back, and leaves null in its place.
inline void QEXFreeWideText(wchar_t*& ioOwned) {
  std::free(ioOwned);
  ioOwned = nullptr;
}
