#pragma once

#include <vector>

#include "runtime/QEX_var.h"

// The items of an interface list (annotations, views, captures, TTRS...): positions run from 0,
// adding at a position inserts there (adding at the count appends), and each item holds one
// reference; an empty entry, inserted as such, holds none. Searches and removals by object see through
// ties, and never find an empty entry.
template <class Item>
class QEXInterfaceItems {
 public:
  int Count() const { return static_cast<int>(_items.size()); }
  // The item at a position, without a reference of its own; null outside the list and at an empty
  // entry.
  Item* At(int iPosition) const {
    return iPosition >= 0 && iPosition < Count() ? _items[static_cast<std::size_t>(iPosition)].Get()
                                                 : nullptr;
  }
  // false for a null item or a position outside 0 to Count.
  bool Insert(int iPosition, Item* iItem) {
    if (!iItem || iPosition < 0 || iPosition > Count()) return false;
    _items.insert(_items.begin() + iPosition, QEX_var<Item>(iItem));
    return true;
  }
  // false for a position outside 0 to Count.
  bool InsertEmpty(int iPosition) {
    if (iPosition < 0 || iPosition > Count()) return false;
    _items.insert(_items.begin() + iPosition, QEX_var<Item>());
    return true;
  }
  bool RemoveAt(int iPosition) {
    if (iPosition < 0 || iPosition >= Count()) return false;
    _items.erase(_items.begin() + iPosition);
    return true;
  }
  // Removes the first item that designates the object; false when none does.
  bool Remove(IUnknown* iObject) {
    const int position = Locate(iObject);
    return position >= 0 && RemoveAt(position);
  }
  // The position of the first item that designates the object; -1 when none does.
  int Locate(IUnknown* iObject) const {
    if (!iObject) return -1;
    for (int i = 0; i < Count(); ++i)
      if (QEXComCmp(_items[static_cast<std::size_t>(i)].Get(), iObject)) return i;
    return -1;
  }

 private:
  std::vector<QEX_var<Item>> _items;
};
