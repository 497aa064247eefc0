#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A list of texts handed from one object to another, positions from 0. The host makes one by the class
// name "QEXIStringListImpl" (QEXInstantiateComponent).
class QEXIStringList : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIStringList, "188534EA-466E-11D3-B802-0008C70FC870");

  virtual int GetCount() = 0;
  // E_INVALIDARG for a null output; E_FAIL, the output untouched, outside the list.
  virtual HRESULT GetItem(int iPosition, QEXUnicodeString* oText) = 0;
  virtual HRESULT Append(const QEXUnicodeString& iText) = 0;
};
QEX_IID(QEXIStringList);
using QEXIStringList_var = QEX_var<QEXIStringList>;
