#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// A list of objects of any kind handed from one object to another. Positions run from 0; each item
// holds one reference, and searches see through ties. An operation that takes such a list by double
// pointer makes one when it is given null, and otherwise appends to it.
class QEXIUnknownList : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIUnknownList, "3C9E5A71-2B84-4F0D-9E63-7A1D5C0B8E42");

  virtual unsigned GetCount() = 0;
  // The object at a position, with a reference for the caller: E_INVALIDARG for a null out-argument,
  // E_FAIL and null outside the list.
  virtual HRESULT GetItem(unsigned iPosition, QEXBaseUnknown** oObject) = 0;
  // Inserts at a position from 0 to the count (the count appends): E_INVALIDARG for a null object or a
  // position outside that range.
  virtual HRESULT InsertItem(unsigned iPosition, QEXBaseUnknown* iObject) = 0;
  // Removes the first item that designates the object: E_INVALIDARG for null, E_FAIL when none does.
  virtual HRESULT Remove(QEXBaseUnknown* iObject) = 0;
};
QEX_IID(QEXIUnknownList);
using QEXIUnknownList_var = QEX_var<QEXIUnknownList>;

// A new empty list with a reference for the caller.
QEX_HOST_API QEXIUnknownList* QEXCreateQEXIUnknownList();
