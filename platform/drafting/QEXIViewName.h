#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The name of a drafting view: an identifier ("A" for a section A-A) and a suffix (".1" for the
// first left view), each a knowledge string parameter ("Ident", "Suffix"), and the literal of the whole
// name ("Name"), which follows them. Every operation answers E_FAIL once the view is removed.
class QEXIViewName : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIViewName, "370D3D24-F852-4775-9DB2-535A1B6D558E");

  // The parameter of that name ("Ident", "Suffix", "Name"), with a reference for the caller.
  // E_INVALIDARG for another name or a null output.
  virtual HRESULT GetParameter(const char* iName, QEXICkeParm** oParameter) = 0;
  // Writes the identifier and the suffix; the literal becomes the identifier followed by the suffix.
  virtual HRESULT SetValues(const QEXUnicodeString& iIdent, const QEXUnicodeString& iSuffix) = 0;
  // The whole name as shown.
  virtual HRESULT GetText(QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXIViewName);
using QEXIViewName_var = QEX_var<QEXIViewName>;
