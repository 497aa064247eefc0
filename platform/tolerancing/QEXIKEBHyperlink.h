#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// One hyperlink of an annotation, a set, a view, a capture or a constructed geometry: a web address or
// a link to another object of the model, with the name shown for it and a comment. Its values live in
// memory until its owner's hyperlinks manager stores it.
class QEXIKEBHyperlink : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBHyperlink, "A9C55105-2C13-404C-B2D8-29756E9BCC52");

  // The name shown: the address of a web link, the alias of a linked object.
  virtual QEXUnicodeString GetName() = 0;
  virtual QEXUnicodeString GetComment() = 0;
  // Stored with the hyperlink only when it is added again. S_OK.
  virtual HRESULT SetComment(const QEXUnicodeString& iComment) = 0;
  // Makes it a web link of that address, also its name; E_FAIL when it links an object.
  virtual HRESULT SetURL(const QEXUnicodeString& iURL) = 0;
  // 1 when it links an object, 0 otherwise.
  virtual int IsObjectLink() = 0;
  // The address; E_FAIL, the output unchanged, when it has none.
  virtual HRESULT GetURL(QEXUnicodeString& oURL) = 0;
  // The linked object, with a reference for the caller; null for a web link.
  virtual QEXBaseUnknown* GetObject() = 0;
};
QEX_IID(QEXIKEBHyperlink);
using QEXIKEBHyperlink_var = QEX_var<QEXIKEBHyperlink>;
