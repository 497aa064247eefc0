#pragma once

#include "drafting/QEXIDftTextRangeEditor.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A part of a drafting symbol that the symbol (its holder) keeps as an object of its own, so that a
// handle on it reads and writes the symbol: a text, an indicator. Once the holder lets it go, or is
// removed, it answers E_FAIL.
class QEX_HOST_API QEXDrwHeldPart {
 public:
  explicit QEXDrwHeldPart(QEXObject& iHolder) : _holder(&iHolder) {}
  // The holder no longer holds the part.
  void LetGo() { _holder = nullptr; }

 protected:
  bool Held() const { return _holder && !_holder->IsRemoved(); }

 private:
  QEXObject* _holder;
};

// One text of a drafting symbol.
class QEX_HOST_API QEXDrwSymbolText final : public QEXObjectWith<QEXIDftTextRangeEditor>,
                                            public QEXDrwHeldPart {
 public:
  // A new empty text of the holder, with the holder's reference.
  static QEX_var<QEXDrwSymbolText> Create(QEXObject& iHolder);

  explicit QEXDrwSymbolText(QEXObject& iHolder);

  // The text as the holder reads and writes it.
  const QEXUnicodeString& Text() const { return _text; }
  void Write(const QEXUnicodeString& iText) { _text = iText; }

  // QEXIDftTextRangeEditor
  HRESULT GetString(QEXUnicodeString& oText, int iMode) override;
  HRESULT SetString(const QEXUnicodeString& iText, int iMode) override;
  HRESULT SetText(const wchar_t* iText) override;
  HRESULT GetText(wchar_t** oText) override;

 private:
  QEXUnicodeString _text;
};
using QEXDrwSymbolText_var = QEX_var<QEXDrwSymbolText>;

// Reads a value of a symbol, or writes one into it, while the symbol can be read: S_OK, else E_FAIL
// and nothing copied.
template <class Value>
HRESULT QEXDrwCopy(bool iReadable, const Value& iFrom, Value& oTo) {
  if (!iReadable) return E_FAIL;
  oTo = iFrom;
  return S_OK;
}

// Writes a code of a contiguous enumeration into a symbol while it can be written: S_OK; E_INVALIDARG
// for a code outside the first to the last, E_FAIL once the symbol is removed, nothing written.
template <class Code>
HRESULT QEXDrwWriteCode(bool iWritable, int iCode, Code iFirst, Code iLast, Code& oTo) {
  if (!iWritable) return E_FAIL;
  if (iCode < static_cast<int>(iFirst) || iCode > static_cast<int>(iLast)) return E_INVALIDARG;
  oTo = static_cast<Code>(iCode);
  return S_OK;
}

// Hands a handle's reference over to an out-argument: S_OK, or E_FAIL and null for an empty handle.
template <class Interface, class Held>
HRESULT QEXDrwHandOut(const QEX_var<Held>& iHandle, Interface** oOut) {
  *oOut = nullptr;
  if (iHandle.IsNull()) return E_FAIL;
  *oOut = QEX_var<Interface>(iHandle.Get()).Detach();
  return *oOut ? S_OK : E_FAIL;
}
