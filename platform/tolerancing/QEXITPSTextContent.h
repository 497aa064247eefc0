#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// What an annotation displays, as one machine-readable string: its kind keyword, "_V" and the format
// version, then each displayed piece (a value, a symbol as its character, a datum letter, a note) as a
// field introduced by "\w". Inside a field "\\" stands for one backslash and, in a text's field only,
// "\r" for a line break made by wrapping. Every kind answers version 1.
class QEXITPSTextContent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTextContent, "F7442AE9-FF40-4923-9AF4-F03D4B2F8A3F");

  // 1. The whole content, replacing what oContent held: E_FAIL, oContent unchanged, when the kind
  // cannot be told; otherwise the fields' status, with the fields built so far and empty ones.
  virtual HRESULT GetContent(QEXUnicodeString& oContent) = 0;
  // 2. The kind's fields in its fixed order: *oFields receives a new array of *oCount strings
  // (new[]), which the caller destroys with delete[], also when the status is a failure.
  virtual HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) = 0;
  // 3. The kind keyword ("POS", "DIMENSION", "TEXT" ...) and the format version.
  virtual HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) = 0;
  // 4. Whether field iIndex goes into the content unchanged (true) or with its backslashes doubled.
  virtual bool IsRawField(int iIndex) = 0;
};
QEX_IID(QEXITPSTextContent);
using QEXITPSTextContent_var = QEX_var<QEXITPSTextContent>;
