#pragma once

#include "runtime/QEXInterfaceList.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

// The host's implementation of a list interface of items of one interface: count, item at a position,
// insertion at a position. A list with more operations derives from it.
template <class List, class Item>
class QEXHostInterfaceList : public QEXObjectWith<List> {
 public:
  QEXHostInterfaceList() : QEXObjectWith<List>(QEXLateType::Declare(List::kInterfaceName)) {}

  int GetCount() override { return _items.Count(); }
  HRESULT GetItem(int iPosition, Item** oItem) override {
    if (!oItem) return E_INVALIDARG;
    *oItem = _items.At(iPosition);
    if (iPosition < 0 || iPosition >= _items.Count()) return E_FAIL;
    if (*oItem) (*oItem)->AddRef();
    return S_OK;
  }
  HRESULT InsertItem(int iPosition, Item* iItem) override {
    return _items.Insert(iPosition, iItem) ? S_OK : E_INVALIDARG;
  }
  // A copied item, or an empty entry where the copied list has one.
  void AppendCopy(Item* iItem) {
    if (iItem)
      _items.Insert(_items.Count(), iItem);
    else
      _items.InsertEmpty(_items.Count());
  }

 protected:
  ~QEXHostInterfaceList() override = default;

  QEXInterfaceItems<Item> _items;
};

// A new list of the implementation, with a reference for the caller, holding the copied list's items
// (and its empty entries).
template <class Implementation, class List, class Item>
List* QEXCreateHostList(List* iCopied) {
  auto* list = new Implementation();
  if (!iCopied) return list;
  for (int position = 0; position < iCopied->GetCount(); ++position) {
    QEX_var<Item> item;
    if (SUCCEEDED(iCopied->GetItem(position, item.Out()))) list->AppendCopy(item.Get());
  }
  return list;
}
