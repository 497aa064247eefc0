#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/QEXArrayAccess.h"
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

// A text as a feature stores it: its wide characters in one allocation of their length, and none for
// an empty text, so that a stored value of any kind takes two words and a feature's name one.
class QEXStoredText {
 public:
  QEXStoredText() = default;
  QEXStoredText(const QEXUnicodeString& iText) : _block(Made(iText.Wide())) {}
  QEXStoredText(const QEXStoredText& iOther) : _block(Made(iOther.View())) {}
  QEXStoredText(QEXStoredText&&) noexcept = default;
  QEXStoredText& operator=(const QEXStoredText& iOther) {
    _block = Made(iOther.View());
    return *this;
  }
  QEXStoredText& operator=(QEXStoredText&&) noexcept = default;
  ~QEXStoredText() = default;

  // The text; empty once moved from.
  std::wstring_view View() const {
    if (!_block) return {};
    return {reinterpret_cast<const wchar_t*>(_block.get() + 1), _block->Length};
  }
  QEXUnicodeString Text() const { return std::wstring(View()); }
  std::string ConvertToChar() const { return QEXUtf8FromWide(View()); }
  friend bool operator==(const QEXStoredText& iLeft, const QEXStoredText& iRight) {
    return iLeft.View() == iRight.View();
  }

 private:
  // The length, then the characters.
  struct Block {
    std::uint32_t Length;
  };
  static_assert(sizeof(Block) % alignof(wchar_t) == 0);
  struct Freed {
    void operator()(Block* iBlock) const { ::operator delete(iBlock); }
  };
  using Owned = std::unique_ptr<Block, Freed>;
  static Owned Made(std::wstring_view iText) {
    if (iText.empty()) return nullptr;
    Owned block(static_cast<Block*>(::operator new(sizeof(Block) + iText.size() * sizeof(wchar_t))));
    block->Length = static_cast<std::uint32_t>(iText.size());
    std::copy(iText.begin(), iText.end(), reinterpret_cast<wchar_t*>(block.get() + 1));
    return block;
  }

  Owned _block;
};

// What a slot keeps in place of its one value: no value, or the values of a list, on the heap. Only the
// slot itself makes one (QEXSlotValues): no value that a feature stores, reads or compares is one.
class QEXSlotHeld {
 public:
  friend bool operator==(const QEXSlotHeld&, const QEXSlotHeld&) = default;

 private:
  friend class QEXSlotValues;
  struct Many;
  QEXSlotHeld() = default;
  explicit QEXSlotHeld(Many* iMany) : _many(iMany) {}
  Many* _many = nullptr;  // the slot's, which frees it; null for no value
};

// A stored value. Links hold their target without owning it; the modeler's inverse index empties them
// when the target goes. The last alternative is a slot's own (QEXSlotHeld).
using QEXFeatureValue =
    std::variant<std::monostate, bool, int, double, QEXStoredText, QEXFeature*, QEXHeldLink, QEXSlotHeld>;

// The values of a list on the heap: their count and room, then the values.
struct QEXSlotHeld::Many {
  std::uint32_t Size = 0;
  std::uint32_t Capacity = 0;

  QEXFeatureValue* Values() { return std::launder(reinterpret_cast<QEXFeatureValue*>(this + 1)); }
  static_assert(sizeof(std::uint32_t) * 2 % alignof(QEXFeatureValue) == 0);

  static Many* Made(std::size_t iCapacity) {
    void* memory = ::operator new(sizeof(Many) + iCapacity * sizeof(QEXFeatureValue));
    Many* many = std::construct_at(static_cast<Many*>(memory));
    many->Capacity = static_cast<std::uint32_t>(iCapacity);
    return many;
  }
  static Many* Grown(Many& iMany, std::size_t iCapacity) {
    Many* grown = Made(iCapacity);
    std::uninitialized_move(iMany.Values(), iMany.Values() + iMany.Size, grown->Values());
    grown->Size = iMany.Size;
    Free(&iMany);
    return grown;
  }
  static void Free(Many* iMany) {
    std::destroy(iMany->Values(), iMany->Values() + iMany->Size);
    ::operator delete(iMany);
  }
};

// The values of one slot of a bloc, in the room of one value: a scalar's value in place, a list's
// items on the heap. Most slots hold one value or none, so that most of a feature's values take no
// allocation of their own; a list moves to the heap when it holds a second item, and stays there.
class QEXSlotValues : public QEXArrayAccess<QEXSlotValues, QEXFeatureValue> {
 public:
  QEXSlotValues() : _in(QEXSlotHeld()) {}
  QEXSlotValues(QEXSlotValues&& iOther) noexcept : _in(std::exchange(iOther._in, QEXSlotHeld())) {}
  QEXSlotValues& operator=(QEXSlotValues&& iOther) noexcept {
    if (this != &iOther) {
      Release();
      _in = std::exchange(iOther._in, QEXSlotHeld());
    }
    return *this;
  }
  QEXSlotValues(const QEXSlotValues&) = delete;
  QEXSlotValues& operator=(const QEXSlotValues&) = delete;
  ~QEXSlotValues() { Release(); }

  std::size_t size() const {
    const QEXSlotHeld* held = std::get_if<QEXSlotHeld>(&_in);
    if (!held) return 1;
    return held->_many ? held->_many->Size : 0;
  }
  QEXFeatureValue* data() { return OnHeap() ? std::get<QEXSlotHeld>(_in)._many->Values() : &_in; }
  const QEXFeatureValue* data() const { return OnHeap() ? std::get<QEXSlotHeld>(_in)._many->Values() : &_in; }

  // Empty values up to the size, or the last ones dropped.
  void resize(std::size_t iSize) {
    if (!OnHeap() && iSize <= 1) {
      if (iSize == 0)
        _in = QEXSlotHeld();
      else if (empty())
        _in = std::monostate();
      return;
    }
    QEXSlotHeld::Many& many = Spilled(iSize);
    while (many.Size < iSize) std::construct_at(many.Values() + many.Size++);
    while (many.Size > iSize) std::destroy_at(many.Values() + --many.Size);
  }
  void insert(QEXFeatureValue* iAt, QEXFeatureValue iValue) {
    const std::size_t at = static_cast<std::size_t>(iAt - data());
    if (empty() && !OnHeap()) {
      _in = std::move(iValue);
      return;
    }
    QEXSlotHeld::Many& many = Spilled(size() + 1);
    std::construct_at(many.Values() + many.Size++, std::move(iValue));
    std::rotate(many.Values() + at, end() - 1, end());
  }
  void erase(QEXFeatureValue* iAt) { erase(iAt, iAt + 1); }
  void erase(QEXFeatureValue* iFirst, QEXFeatureValue* iLast) {
    const QEXFeatureValue* kept = std::move(iLast, end(), iFirst);
    resize(static_cast<std::size_t>(kept - data()));
  }
  // Replaces the values with those of the list.
  void assign(std::vector<QEXFeatureValue>&& iValues) {
    resize(0);
    for (QEXFeatureValue& value : iValues) insert(end(), std::move(value));
  }

 private:
  bool OnHeap() const {
    const QEXSlotHeld* held = std::get_if<QEXSlotHeld>(&_in);
    return held && held->_many;
  }
  // The values on the heap, with room for the size at least; the value held in place moves there.
  QEXSlotHeld::Many& Spilled(std::size_t iSize) {
    if (OnHeap()) {
      QEXSlotHeld::Many*& many = std::get<QEXSlotHeld>(_in)._many;
      if (iSize > many->Capacity)
        many = QEXSlotHeld::Many::Grown(*many, std::max<std::size_t>(iSize, 2 * many->Capacity));
      return *many;
    }
    QEXSlotHeld::Many* many = QEXSlotHeld::Many::Made(std::max<std::size_t>(iSize, 2));
    if (!empty()) std::construct_at(many->Values() + many->Size++, std::move(_in));
    _in = QEXSlotHeld(many);
    return *many;
  }
  void Release() {
    if (!OnHeap()) return;
    QEXSlotHeld::Many::Free(std::get<QEXSlotHeld>(_in)._many);
    _in = QEXSlotHeld();
  }

  // A value, no value (QEXSlotHeld without values) or the values on the heap (QEXSlotHeld with them).
  QEXFeatureValue _in;
};
