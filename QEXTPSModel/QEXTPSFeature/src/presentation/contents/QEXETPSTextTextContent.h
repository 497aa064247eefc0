#pragma once

#include <string>

#include "presentation/contents/QEXETPSTextContentAdapt.h"
#include "runtime/QEXList.h"

// The text content of texts and flag notes: one field, the displayed text, with "\r" where wrapping
// breaks a line. The field is taken raw: its backslashes are doubled here, not by the assembly.
class QEXETPSTextTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
  bool IsRawField(int iIndex) override;

 private:
  // The text as it is displayed, line by line: the blanks at which it wraps are kept, and each line
  // that wrapping starts is marked. Breaks of the text's own stay as they are, unmarked.
  static std::wstring MarkedWrapping(const std::wstring& iText, const QEXListValQEXUnicodeString& iLines);
};
