#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"
#include "runtime/QEXUnicodeString.h"

class QEXFeature;

// An item of a list of links that designates no feature: an object of a product structure, held while
// the list holds it. It reads as nothing once that object is closed.
struct QEXHeldLink {
  QEXRef<QEXObject> Object;
  friend bool operator==(const QEXHeldLink& iLeft, const QEXHeldLink& iRight) {
    return iLeft.Object.Get() == iRight.Object.Get();
  }
};

// A text as a feature stores it: held apart, so that a stored value of any kind takes two words.
class QEXStoredText {
 public:
  QEXStoredText(const QEXUnicodeString& iText) : _text(std::make_unique<QEXUnicodeString>(iText)) {}
  QEXStoredText(const QEXStoredText& iOther) : QEXStoredText(iOther.Text()) {}
  QEXStoredText(QEXStoredText&&) noexcept = default;
  QEXStoredText& operator=(const QEXStoredText& iOther) {
    _text = std::make_unique<QEXUnicodeString>(iOther.Text());
    return *this;
  }
  QEXStoredText& operator=(QEXStoredText&&) noexcept = default;
  ~QEXStoredText() = default;

  // The text; empty once moved from.
  const QEXUnicodeString& Text() const {
    static const QEXUnicodeString kEmpty;
    return _text ? *_text : kEmpty;
  }
  friend bool operator==(const QEXStoredText& iLeft, const QEXStoredText& iRight) {
    return iLeft.Text().Wide() == iRight.Text().Wide();
  }

 private:
  std::unique_ptr<QEXUnicodeString> _text;
};

// A stored value. Links hold their target without owning it; the modeler's inverse index empties them
// when the target goes.
using QEXFeatureValue =
    std::variant<std::monostate, bool, int, double, QEXStoredText, QEXFeature*, QEXHeldLink>;

// The values of one slot of a bloc: a scalar's one value in place, a list's items on the heap. Most
// slots hold one value or none, so that most of a feature's values take no allocation of their own.
class QEXSlotValues {
 public:
  QEXSlotValues() {}
  QEXSlotValues(QEXSlotValues&& iOther) noexcept { TakeFrom(iOther); }
  QEXSlotValues& operator=(QEXSlotValues&& iOther) noexcept {
    if (this != &iOther) {
      Release();
      TakeFrom(iOther);
    }
    return *this;
  }
  QEXSlotValues(const QEXSlotValues&) = delete;
  QEXSlotValues& operator=(const QEXSlotValues&) = delete;
  ~QEXSlotValues() { Release(); }

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  QEXFeatureValue* begin() { return Data(); }
  QEXFeatureValue* end() { return Data() + _size; }
  const QEXFeatureValue* begin() const { return Data(); }
  const QEXFeatureValue* end() const { return Data() + _size; }
  QEXFeatureValue& operator[](std::size_t iIndex) { return Data()[iIndex]; }
  const QEXFeatureValue& operator[](std::size_t iIndex) const { return Data()[iIndex]; }

  // Empty values up to the size, or the last ones dropped.
  void resize(std::size_t iSize) {
    Reserve(iSize);
    while (_size < iSize) std::construct_at(Data() + _size++);
    while (_size > iSize) std::destroy_at(Data() + --_size);
  }
  void insert(QEXFeatureValue* iAt, QEXFeatureValue iValue) {
    const std::size_t at = static_cast<std::size_t>(iAt - Data());
    Reserve(_size + 1);
    std::construct_at(Data() + _size++, std::move(iValue));
    std::rotate(Data() + at, end() - 1, end());
  }
  void erase(QEXFeatureValue* iAt) { erase(iAt, iAt + 1); }
  void erase(QEXFeatureValue* iFirst, QEXFeatureValue* iLast) {
    const QEXFeatureValue* kept = std::move(iLast, end(), iFirst);
    resize(static_cast<std::size_t>(kept - Data()));
  }
  // The values that match leave; answers how many.
  template <class Match>
  std::size_t erase_if(Match&& iMatch) {
    QEXFeatureValue* kept = std::remove_if(begin(), end(), iMatch);
    const auto removed = static_cast<std::size_t>(end() - kept);
    erase(kept, end());
    return removed;
  }
  // Replaces the values with those of the list.
  void assign(std::vector<QEXFeatureValue>&& iValues) {
    resize(0);
    Reserve(iValues.size());
    for (QEXFeatureValue& value : iValues) std::construct_at(Data() + _size++, std::move(value));
  }

 private:
  // On the heap once more than one value was held; in place until then.
  bool OnHeap() const { return _capacity > 1; }
  QEXFeatureValue* Data() { return OnHeap() ? _storage.Many : &_storage.One; }
  const QEXFeatureValue* Data() const { return OnHeap() ? _storage.Many : &_storage.One; }
  void Reserve(std::size_t iSize) {
    if (iSize <= _capacity) return;
    const std::size_t capacity = std::max<std::size_t>({iSize, 2 * _capacity, 2});
    auto* values = static_cast<QEXFeatureValue*>(::operator new(capacity * sizeof(QEXFeatureValue)));
    std::uninitialized_move(begin(), end(), values);
    std::destroy(begin(), end());
    if (OnHeap()) ::operator delete(_storage.Many);
    _storage.Many = values;
    _capacity = static_cast<std::uint32_t>(capacity);
  }
  void Release() {
    std::destroy(begin(), end());
    if (OnHeap()) ::operator delete(_storage.Many);
    _size = 0;
    _capacity = 1;
  }
  void TakeFrom(QEXSlotValues& iOther) {
    if (iOther.OnHeap()) {
      _storage.Many = std::exchange(iOther._storage.Many, nullptr);
      _size = std::exchange(iOther._size, 0);
      _capacity = std::exchange(iOther._capacity, 1);
      return;
    }
    _capacity = 1;
    _size = 0;
    if (iOther._size == 1) {
      std::construct_at(&_storage.One, std::move(iOther._storage.One));
      _size = 1;
      std::destroy_at(&iOther._storage.One);
      iOther._size = 0;
    }
  }
  union Storage {
    Storage() {}
    ~Storage() {}
    QEXFeatureValue One;
    QEXFeatureValue* Many;
  } _storage;
  std::uint32_t _size = 0;
  std::uint32_t _capacity = 1;  // 1: the one value in place
};
