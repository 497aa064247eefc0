#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A set of selected objects: selection paths in the order added, each held with one reference.
class QEXSO : public QEXBaseUnknown {
  QEX_INTERFACE(QEXSO, "4E1C7A20-3B5D-4F86-9A0E-1D2C3B4A5F02");

  // Option 1 adds the path itself, as the caller's selection; option 0 adds it only when no path of
  // the same elements is in the set, and answers S_FALSE when it leaves it out. E_INVALIDARG for a null
  // path or another option.
  virtual HRESULT AddElement(QEXPathElement* iPath, int iOption) = 0;
  virtual int GetSize() = 0;
  // The path at an index from 0 (selections are walked from index 0 up), borrowed from the set; null
  // outside it.
  virtual QEXPathElement* GetElement(int iIndex) = 0;
  virtual void Empty() = 0;
};
QEX_IID(QEXSO);
using QEXSO_var = QEX_var<QEXSO>;

// A new, empty set, with a reference for the caller.
QEX_HOST_API QEXSO* QEXCreateSO();
