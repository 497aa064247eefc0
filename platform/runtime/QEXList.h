#pragma once

#include <algorithm>
#include <vector>

#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The value lists and raw collections passed across interfaces. Positions run from 1; a handle
// list compares its items by object identity, so that searches see through ties.
template <class Item>
class QEXList {
 public:
  QEXList() = default;
  explicit QEXList(int iInitialCapacity) {
    _items.reserve(static_cast<std::size_t>(std::max(iInitialCapacity, 0)));
  }

  int Size() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  // The item at a position from 1.
  Item& operator[](int iPosition) { return _items.at(static_cast<std::size_t>(iPosition - 1)); }
  const Item& operator[](int iPosition) const { return _items.at(static_cast<std::size_t>(iPosition - 1)); }

  void Append(Item iItem) { _items.push_back(std::move(iItem)); }
  void Append(const QEXList& iOther) {
    _items.insert(_items.end(), iOther._items.begin(), iOther._items.end());
  }
  // Inserts so that the item lands at that position (1 to Size() + 1).
  void InsertAt(int iPosition, Item iItem) {
    _items.insert(_items.begin() + std::clamp(iPosition - 1, 0, Size()), std::move(iItem));
  }
  void RemovePosition(int iPosition) {
    if (iPosition >= 1 && iPosition <= Size()) _items.erase(_items.begin() + (iPosition - 1));
  }
  void RemoveAll() { _items.clear(); }
  // The position from 1 of the first equal item, 0 when there is none.
  int Locate(const Item& iItem) const {
    for (int i = 0; i < Size(); ++i)
      if (Same(_items[static_cast<std::size_t>(i)], iItem)) return i + 1;
    return 0;
  }
  int RemoveValue(const Item& iItem) {
    const auto before = _items.size();
    std::erase_if(_items, [&](const Item& iCandidate) { return Same(iCandidate, iItem); });
    return static_cast<int>(before - _items.size());
  }
  // Keeps the first of equal items, in order.
  void RemoveDuplicates() {
    std::vector<Item> kept;
    for (auto& item : _items)
      if (std::none_of(kept.begin(), kept.end(), [&](const Item& iKept) { return Same(iKept, item); }))
        kept.push_back(item);
    _items = std::move(kept);
  }
  void QuickSort() { std::sort(_items.begin(), _items.end()); }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  static bool Same(const Item& iFirst, const Item& iSecond) {
    if constexpr (requires { iFirst.Get()->GetImpl(); })
      return QEXComCmp(iFirst.Get(), iSecond.Get());
    else
      return iFirst == iSecond;
  }
  std::vector<Item> _items;
};

using QEXListValQEXBaseUnknown_var = QEXList<QEXBaseUnknown_var>;
// A list of interface pointers, each entry holding one reference; whoever owns the list owns them.
using QEXListPtrQEXBaseUnknown = QEXList<QEXBaseUnknown_var>;
using QEXListValQEXUnicodeString = QEXList<QEXUnicodeString>;
using QEXListValQEXString = QEXList<QEXString>;
using QEXRawCollint = QEXList<int>;
using QEXRawColldouble = QEXList<double>;
using QEXRawCollPV = QEXList<void*>;
