#pragma once

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/QEXExport.h"

// UTF-8 and wide (UTF-32) text, converted without regard to the locale. A broken UTF-8 sequence, and
// a character that is no code point (beyond U+10FFFF, or a negative wide character), becomes the
// replacement character U+FFFD.
QEX_HOST_API std::wstring QEXWideFromUtf8(std::string_view iText);
QEX_HOST_API std::string QEXUtf8FromWide(std::wstring_view iText);

// Numbers as text and back, independently of the locale: the shortest text that reads back to the
// same double ("2e-05", "0.0001", "25").
QEX_HOST_API std::string QEXFormatNumber(double iValue);
QEX_HOST_API std::string QEXFormatNumber(long long iValue);
// The whole text must be a number (leading and trailing blanks allowed).
QEX_HOST_API std::optional<double> QEXParseNumber(std::string_view iText);
QEX_HOST_API std::optional<long long> QEXParseInteger(std::string_view iText);

// A newly allocated copy for an out-argument; the caller frees it with free. Null when out of memory.
QEX_HOST_API wchar_t* QEXNewWideString(std::wstring_view iText);

// Text of names, keys and messages; it stores wide characters, one a code point.
class QEXUnicodeString {
 public:
  QEXUnicodeString() = default;
  QEXUnicodeString(const char* iUtf8) : _text(iUtf8 ? QEXWideFromUtf8(iUtf8) : std::wstring()) {}
  QEXUnicodeString(std::string_view iUtf8) : _text(QEXWideFromUtf8(iUtf8)) {}
  QEXUnicodeString(const std::string& iUtf8) : _text(QEXWideFromUtf8(iUtf8)) {}
  QEXUnicodeString(const wchar_t* iWide) : _text(iWide ? iWide : L"") {}
  QEXUnicodeString(std::wstring iWide) : _text(std::move(iWide)) {}

  static QEXUnicodeString BuildFromNum(double iValue) { return QEXFormatNumber(iValue); }
  static QEXUnicodeString BuildFromNum(int iValue) { return QEXFormatNumber(static_cast<long long>(iValue)); }

  // 2 when both texts are identical, 0 when they differ.
  int Compare(const QEXUnicodeString& iOther) const { return _text == iOther._text ? 2 : 0; }
  bool IsEmpty() const { return _text.empty(); }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  int GetLengthInByte() const { return static_cast<int>(ConvertToChar().size()); }

  const std::wstring& Wide() const { return _text; }
  const wchar_t* ConvertToWChar() const { return _text.c_str(); }
  std::string ConvertToChar() const { return QEXUtf8FromWide(_text); }
  // A newly allocated copy that the caller frees with free.
  wchar_t* NewWideCopy() const { return QEXNewWideString(_text); }
  std::optional<double> ConvertToNum() const { return QEXParseNumber(ConvertToChar()); }

  QEXUnicodeString& Append(const QEXUnicodeString& iOther) {
    _text += iOther._text;
    return *this;
  }
  QEXUnicodeString& operator+=(const QEXUnicodeString& iOther) { return Append(iOther); }
  friend QEXUnicodeString operator+(QEXUnicodeString iFirst, const QEXUnicodeString& iSecond) {
    return iFirst.Append(iSecond);
  }
  friend bool operator==(const QEXUnicodeString&, const QEXUnicodeString&) = default;
  friend auto operator<=>(const QEXUnicodeString&, const QEXUnicodeString&) = default;

 private:
  std::wstring _text;
};

// Narrow text (UTF-8): class names, attribute names, setting keys.
using QEXString = std::string;
