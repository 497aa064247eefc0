#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSComponent.h"

// The lists that annotation-model objects hand to one another. Positions run from 0; each item holds
// one reference.
template <class Item>
class QEXITPSListOf : public QEXBaseUnknown {
 public:
  virtual int GetCount() = 0;
  // The item at a position, with a reference for the caller: E_INVALIDARG for a null out-argument,
  // E_FAIL and null outside the list.
  virtual HRESULT GetItem(int iPosition, Item** oItem) = 0;
  // Inserts at a position from 0 to the count (the count appends): E_INVALIDARG for a null item or a
  // position outside that range.
  virtual HRESULT InsertItem(int iPosition, Item* iItem) = 0;
};

// Annotations and the other components of a set (constructed geometries among them).
class QEXITPSList : public QEXITPSListOf<QEXITPSComponent> {
  QEX_INTERFACE(QEXITPSList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A31");
};
QEX_IID(QEXITPSList);
using QEXITPSList_var = QEX_var<QEXITPSList>;

// A new list with a reference for the caller: empty, or holding the items of iCopied in its order.
QEX_HOST_API QEXITPSList* QEXCreateQEXITPSList(QEXITPSList* iCopied = nullptr);
