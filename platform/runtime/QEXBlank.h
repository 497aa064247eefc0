#pragma once

// A blank between the words of a text: space, tab and the line breaks, as the "C" locale has them,
// whatever locale the application takes, so that a stored text reads the same everywhere.
constexpr bool QEXIsBlank(wchar_t iCharacter) {
  return iCharacter == L' ' || (iCharacter >= L'\t' && iCharacter <= L'\r');
}
