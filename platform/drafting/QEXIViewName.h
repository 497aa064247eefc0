#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The name of a drafting view: a prefix, an identifier ("A" for a section A-A), a suffix (".1" for
// the first left view) and a title shown with it, each a knowledge string parameter ("Prefix",
// "Ident", "Suffix", "Title"), and the literal of the whole name ("Name": the prefix, the identifier
// and the suffix), which follows them. Every operation answers E_FAIL once the view is removed.
class QEXIViewName : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIViewName, "370D3D24-F852-4775-9DB2-535A1B6D558E");

  // The parameter of that name ("Prefix", "Ident", "Suffix", "Title", "Name"), with a reference for
  // the caller.
  // E_INVALIDARG for another name or a null output.
  virtual HRESULT GetParameter(const char* iName, QEXICkeParm** oParameter) = 0;
  // Writes the four values; the literal follows them.
  virtual HRESULT SetValues(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iIdent,
                            const QEXUnicodeString& iSuffix, const QEXUnicodeString& iTitle) = 0;
  virtual HRESULT GetValues(QEXUnicodeString& oPrefix, QEXUnicodeString& oIdent, QEXUnicodeString& oSuffix,
                            QEXUnicodeString& oTitle) = 0;
  // The whole name as shown.
  virtual HRESULT GetText(QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXIViewName);
using QEXIViewName_var = QEX_var<QEXIViewName>;
