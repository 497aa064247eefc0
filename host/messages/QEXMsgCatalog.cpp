#include "messages/QEXMsgCatalog.h"

#include <algorithm>

#include "QEXMessageJournal.h"
#include "messages/QEXCompiledCatalogs.h"

namespace {
const QEXCompiledMessage* FindMessage(std::string_view iCatalog, std::string_view iKey) {
  const std::span<const QEXCompiledCatalog> catalogs = QEXCompiledCatalogs();
  const auto catalog = std::ranges::lower_bound(catalogs, iCatalog, {}, &QEXCompiledCatalog::Name);
  if (catalog == catalogs.end() || catalog->Name != iCatalog) return nullptr;
  const auto message = std::ranges::lower_bound(catalog->Messages, iKey, {}, &QEXCompiledMessage::Key);
  if (message == catalog->Messages.end() || message->Key != iKey) return nullptr;
  return &*message;
}

bool IsDigit(wchar_t iCharacter) {
  return L'0' <= iCharacter && iCharacter <= L'9';
}

// The parameter named by the placeholder "{n}" that starts at iStart, and in oEnd where the
// placeholder ends; null when the text there is no placeholder of a given parameter.
const QEXUnicodeString* Placeholder(std::wstring_view iText, std::size_t iStart,
                                    const std::vector<QEXUnicodeString>& iParameters, std::size_t& oEnd) {
  constexpr std::size_t kMostDigits = 4;  // far more parameters than any message has, and no overflow
  std::size_t number = 0;
  std::size_t position = iStart + 1;
  while (position < iText.size() && IsDigit(iText[position]) && position - iStart <= kMostDigits) {
    number = number * 10 + static_cast<std::size_t>(iText[position] - L'0');
    ++position;
  }
  const bool closed = position > iStart + 1 && position < iText.size() && iText[position] == L'}';
  if (!closed || number < 1 || number > iParameters.size()) return nullptr;
  oEnd = position + 1;
  return &iParameters[number - 1];
}

// One pass over the text: what a parameter brings in is never looked at again.
QEXUnicodeString Substituted(std::wstring_view iText, const std::vector<QEXUnicodeString>& iParameters) {
  std::wstring built;
  built.reserve(iText.size());
  for (std::size_t position = 0; position < iText.size();) {
    std::size_t end = 0;
    const QEXUnicodeString* parameter =
        iText[position] == L'{' ? Placeholder(iText, position, iParameters, end) : nullptr;
    if (parameter) {
      built += parameter->Wide();
      position = end;
    } else {
      built += iText[position];
      ++position;
    }
  }
  return QEXUnicodeString(std::move(built));
}
}  // namespace

QEXUnicodeString QEXMsgCatalog::BuildMessage(std::string_view iCatalog, std::string_view iKey,
                                             const std::vector<QEXUnicodeString>& iParameters,
                                             const std::optional<QEXUnicodeString>& iDefault) {
  QEXRecordAskedMessage(iCatalog, iKey);
  if (const QEXCompiledMessage* message = FindMessage(iCatalog, iKey))
    return Substituted(QEXWideFromUtf8(message->Text), iParameters);
  if (iDefault) return Substituted(iDefault->Wide(), iParameters);
  return QEXUnicodeString(iKey);
}
