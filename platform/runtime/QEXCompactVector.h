#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "runtime/QEXArrayAccess.h"

// A vector that takes one pointer in the object that holds it: its size and capacity are kept on the
// heap, in front of its elements, and an empty one that never held anything takes no heap at all. For
// the members of objects that a model holds by the thousand (an object's extensions, a feature's
// blocs, children and links), which are mostly empty or short. Iterators and references are those of
// an array: any insertion may move the elements, an erasure moves those after it.
template <class T>
class QEXCompactVector : public QEXArrayAccess<QEXCompactVector<T>, T> {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  QEXCompactVector() = default;
  QEXCompactVector(const QEXCompactVector& iOther) {
    Reserve(iOther.size());
    for (const T& value : iOther) push_back(value);
  }
  QEXCompactVector(QEXCompactVector&& iOther) noexcept : _block(std::exchange(iOther._block, nullptr)) {}
  QEXCompactVector& operator=(const QEXCompactVector& iOther) {
    if (this != &iOther) *this = QEXCompactVector(iOther);
    return *this;
  }
  QEXCompactVector& operator=(QEXCompactVector&& iOther) noexcept {
    if (this != &iOther) {
      Free();
      _block = std::exchange(iOther._block, nullptr);
    }
    return *this;
  }
  ~QEXCompactVector() { Free(); }

  using QEXArrayAccess<QEXCompactVector<T>, T>::begin;
  using QEXArrayAccess<QEXCompactVector<T>, T>::end;
  using QEXArrayAccess<QEXCompactVector<T>, T>::back;

  std::size_t size() const { return _block ? _block->Size : 0; }
  T* data() { return _block ? Elements(_block) : nullptr; }
  const T* data() const { return _block ? Elements(_block) : nullptr; }

  template <class... Arguments>
  T& emplace_back(Arguments&&... iArguments) {
    if (size() == Capacity()) {
      // Made before the elements move, so that an argument that refers to one of them stays valid.
      T value(std::forward<Arguments>(iArguments)...);
      Reserve(Grown());
      return Append(std::move(value));
    }
    return Append(std::forward<Arguments>(iArguments)...);
  }
  void push_back(const T& iValue) { emplace_back(iValue); }
  void push_back(T&& iValue) { emplace_back(std::move(iValue)); }
  void pop_back() {
    std::destroy_at(&back());
    --_block->Size;
  }
  T* erase(T* iFirst, T* iLast) {
    T* kept = std::move(iLast, end(), iFirst);
    std::destroy(kept, end());
    if (_block) _block->Size = static_cast<std::uint32_t>(kept - data());
    return iFirst;
  }
  T* erase(T* iAt) { return erase(iAt, iAt + 1); }
  // Default elements up to the size, taking exactly the room they need, or the last ones dropped.
  void resize(std::size_t iSize) {
    Reserve(iSize);
    while (size() < iSize) Append();
    while (size() > iSize) pop_back();
  }
  // Every element goes, and so does the heap the vector held.
  void clear() { Free(); }

 private:
  struct Header {
    std::uint32_t Size;
    std::uint32_t Capacity;
  };
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "elements aligned as operator new aligns");
  static constexpr std::size_t kOffset = (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);

  static T* Elements(Header* iBlock) {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<std::byte*>(iBlock) + kOffset));
  }
  static const T* Elements(const Header* iBlock) {
    return std::launder(reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(iBlock) + kOffset));
  }
  template <class... Arguments>
  T& Append(Arguments&&... iArguments) {
    T& made = *std::construct_at(end(), std::forward<Arguments>(iArguments)...);
    ++_block->Size;
    return made;
  }
  std::size_t Capacity() const { return _block ? _block->Capacity : 0; }
  // Half as much room again, since most such lists stay short; the first block fills the smallest
  // piece of heap that an allocation takes.
  std::size_t Grown() const {
    if (!_block) return std::max<std::size_t>(1, 16 / sizeof(T));
    const std::size_t capacity = _block->Capacity;
    return capacity + std::max<std::size_t>(1, capacity / 2);
  }
  void Reserve(std::size_t iCapacity) {
    if (iCapacity <= Capacity()) return;
    auto* block = static_cast<Header*>(::operator new(kOffset + iCapacity * sizeof(T)));
    block->Size = static_cast<std::uint32_t>(size());
    block->Capacity = static_cast<std::uint32_t>(iCapacity);
    if (_block) {
      std::uninitialized_move(begin(), end(), Elements(block));
      std::destroy(begin(), end());
      ::operator delete(_block);
    }
    _block = block;
  }
  void Free() {
    if (!_block) return;
    std::destroy(begin(), end());
    ::operator delete(std::exchange(_block, nullptr));
  }

  Header* _block = nullptr;
};
