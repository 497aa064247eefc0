#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/QEXUnicodeString.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSTextContent.h"

// What every kind's text content shares: the assembly of the content from the kind, its version and
// its fields, and the characters of the drafting symbols the fields show. A kind gives its keyword and
// its fields; every field has its backslashes doubled unless the kind takes it raw.
class QEXETPSTextContentAdapt : public QEXFeatureExtension<QEXITPSTextContent> {
 public:
  HRESULT GetContent(QEXUnicodeString& oContent) override;
  bool IsRawField(int iIndex) override;

  // The one-character string of a UTF-16 code. S_OK.
  static HRESULT CharacterFromCode(unsigned short iCode, QEXUnicodeString* oText);
  // The character of a drafting symbol name ("<DIAMETER>"): S_FALSE, the output untouched, for an
  // empty name; E_UNEXPECTED, reported, the output untouched, for a name the platform does not know.
  static HRESULT CharacterFromSymbolName(const QEXUnicodeString& iName, QEXUnicodeString* oText);
  // The symbol name held by the text replaced by its character, as CharacterFromSymbolName answers.
  static HRESULT ReplaceSymbolName(QEXUnicodeString* ioText);

 protected:
  // The format version every kind answers.
  static constexpr int kVersion = 1;
  // Answers GetKind with the keyword and the version.
  static HRESULT Kind(const char* iKeyword, QEXUnicodeString& oKind, int* oVersion) {
    oKind = iKeyword;
    if (oVersion) *oVersion = kVersion;
    return S_OK;
  }
  // The text with each of its backslashes doubled, as the content writes a field that is not raw.
  static std::wstring DoubledBackslashes(std::wstring_view iText);
  // A new field array of the count, as GetFields hands it out.
  static std::unique_ptr<QEXUnicodeString[]> NewFields(int iCount) {
    return std::make_unique<QEXUnicodeString[]>(static_cast<std::size_t>(iCount));
  }
  // Hands a field array and its count to the caller of GetFields.
  static void HandOut(std::unique_ptr<QEXUnicodeString[]> iFields, int iCount, QEXUnicodeString** oFields,
                      int* oCount);
};
