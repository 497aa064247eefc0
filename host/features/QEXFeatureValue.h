#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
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

// A text as a feature stores it, in one word: a short text of the first 256 code points, as most
// names and values are, in the word itself; a longer one in one allocation of its length, each
// character in the fewest bytes that hold every character of the text: one when all lie below 256,
// two when all lie below 65536, four otherwise. Every wchar_t reads back unchanged, whatever its value.
class QEXStoredText {
 public:
  QEXStoredText() = default;
  QEXStoredText(const QEXUnicodeString& iText) : _word(Made(iText.Wide())) {}
  QEXStoredText(const QEXStoredText& iOther) : _word(Copied(iOther)) {}
  QEXStoredText(QEXStoredText&& iOther) noexcept : _word(std::exchange(iOther._word, 0)) {}
  QEXStoredText& operator=(const QEXStoredText& iOther) {
    if (this != &iOther) Replace(Copied(iOther));
    return *this;
  }
  QEXStoredText& operator=(QEXStoredText&& iOther) noexcept {
    if (this != &iOther) Replace(std::exchange(iOther._word, 0));
    return *this;
  }
  ~QEXStoredText() { Replace(0); }

  // The count of characters; none once moved from.
  std::size_t size() const {
    if (IsInPlace()) return (_word >> 1) & kInPlaceMask;
    if (!_word) return 0;
    std::uint32_t length = 0;
    std::memcpy(&length, Block(), sizeof length);
    return length;
  }
  std::wstring Wide() const {
    std::wstring text(size(), L'\0');
    for (std::size_t at = 0; at < text.size(); ++at) text[at] = At(at);
    return text;
  }
  QEXUnicodeString Text() const { return Wide(); }
  std::string ConvertToChar() const { return QEXUtf8FromWide(Wide()); }
  // Whether the text is that one.
  bool Holds(std::wstring_view iText) const {
    if (iText.size() != size()) return false;
    for (std::size_t at = 0; at < iText.size(); ++at)
      if (At(at) != iText[at]) return false;
    return true;
  }
  // Each text is stored in the one way that its characters decide, so that equal texts are stored alike.
  friend bool operator==(const QEXStoredText& iLeft, const QEXStoredText& iRight) {
    if (iLeft.IsInPlace() || iRight.IsInPlace() || !iLeft._word || !iRight._word)
      return iLeft._word == iRight._word;
    const std::size_t size = iLeft.size();
    return size == iRight.size() && iLeft.Width() == iRight.Width() &&
           std::memcmp(iLeft.Units(), iRight.Units(), size * iLeft.Width()) == 0;
  }

 private:
  static_assert(sizeof(wchar_t) <= sizeof(std::uint32_t));
  using Code = std::make_unsigned_t<wchar_t>;
  // In place, the lowest bit is set (an allocation is aligned, so the bit is clear for it), the next
  // three bits hold the count, each following byte a character.
  static constexpr std::size_t kInPlace = sizeof(std::uintptr_t) - 1;
  static constexpr std::uintptr_t kInPlaceMask = 0x7;
  static_assert(kInPlace <= kInPlaceMask);
  // An allocation holds the count of characters (four bytes), their width in bytes (one), then the
  // characters, each in that many bytes, low bytes first.
  static constexpr std::size_t kHeader = sizeof(std::uint32_t) + 1;

  bool IsInPlace() const { return (_word & 1) != 0; }
  std::byte* Block() const { return reinterpret_cast<std::byte*>(_word); }
  std::size_t Width() const { return static_cast<std::size_t>(Block()[sizeof(std::uint32_t)]); }
  const std::byte* Units() const { return Block() + kHeader; }
  // The character at a position.
  wchar_t At(std::size_t iAt) const {
    if (IsInPlace()) return static_cast<wchar_t>(static_cast<Code>((_word >> (8 * (iAt + 1))) & 0xFF));
    const std::size_t width = Width();
    const std::byte* unit = Units() + iAt * width;
    std::uint32_t code = 0;
    for (std::size_t byte = 0; byte < width; ++byte)
      code |= std::to_integer<std::uint32_t>(unit[byte]) << (8 * byte);
    return static_cast<wchar_t>(static_cast<Code>(code));
  }

  static std::size_t WidthOf(std::wstring_view iText) {
    Code largest = 0;
    for (const wchar_t character : iText) largest = std::max(largest, static_cast<Code>(character));
    return largest <= 0xFF ? 1 : largest <= 0xFFFF ? 2 : sizeof(std::uint32_t);
  }
  static std::uintptr_t Made(std::wstring_view iText) {
    if (iText.empty()) return 0;
    const std::size_t width = WidthOf(iText);
    if (width == 1 && iText.size() <= kInPlace) {
      std::uintptr_t word = iText.size() << 1 | 1;
      for (std::size_t at = 0; at < iText.size(); ++at)
        word |= static_cast<std::uintptr_t>(static_cast<Code>(iText[at])) << (8 * (at + 1));
      return word;
    }
    auto* block = static_cast<std::byte*>(::operator new(kHeader + iText.size() * width));
    const auto length = static_cast<std::uint32_t>(iText.size());
    std::memcpy(block, &length, sizeof length);
    block[sizeof(std::uint32_t)] = static_cast<std::byte>(width);
    std::byte* unit = block + kHeader;
    for (const wchar_t character : iText) {
      const auto code = static_cast<std::uint32_t>(static_cast<Code>(character));
      for (std::size_t byte = 0; byte < width; ++byte)
        *unit++ = static_cast<std::byte>((code >> (8 * byte)) & 0xFF);
    }
    return reinterpret_cast<std::uintptr_t>(block);
  }
  static std::uintptr_t Copied(const QEXStoredText& iText) {
    if (iText.IsInPlace() || !iText._word) return iText._word;
    const std::size_t bytes = kHeader + iText.size() * iText.Width();
    auto* block = static_cast<std::byte*>(::operator new(bytes));
    std::memcpy(block, iText.Block(), bytes);
    return reinterpret_cast<std::uintptr_t>(block);
  }
  void Replace(std::uintptr_t iWord) {
    if (_word && !IsInPlace()) ::operator delete(Block());
    _word = iWord;
  }

  std::uintptr_t _word = 0;  // no text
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
      // Half as much room again: most lists hold a few items, written one by one.
      if (iSize > many->Capacity)
        many = QEXSlotHeld::Many::Grown(*many,
                                        std::max<std::size_t>(iSize, many->Capacity + many->Capacity / 2));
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

// The values of a feature's slots, each keyed by its bloc and its slot in the bloc's layout. Only the
// slots once written take room, and every one of a feature's slots lies in one allocation, ordered by
// key, so that they are visited in the order of the feature's blocs and of their layouts. Blocs and
// slots are numbered below kMostNumbers; a table holds at most kMostWritten slots.
class QEXSlotTable {
 public:
  using Key = std::uint32_t;
  static constexpr std::size_t kMostNumbers = std::size_t{1} << 16;
  static Key KeyOf(std::size_t iBloc, std::size_t iSlot) { return static_cast<Key>(iBloc << 16 | iSlot); }
  static std::size_t BlocOf(Key iKey) { return iKey >> 16; }
  static std::size_t SlotOf(Key iKey) { return iKey & (kMostNumbers - 1); }
  static constexpr std::size_t kMostWritten = UINT16_MAX;

  QEXSlotTable() = default;
  QEXSlotTable(const QEXSlotTable&) = delete;
  QEXSlotTable& operator=(const QEXSlotTable&) = delete;
  ~QEXSlotTable() { Free(); }

  // The slot's values; null when the slot was never written.
  QEXSlotValues* Find(Key iKey) {
    const std::size_t at = Lower(iKey);
    return at < size() && Keys()[at] == iKey ? Values() + at : nullptr;
  }
  const QEXSlotValues* Find(Key iKey) const { return const_cast<QEXSlotTable*>(this)->Find(iKey); }
  // The slot's values, made empty when the slot was never written: the values of other slots may
  // then move. The first slot written makes room for the usual number. Null when the slot was never
  // written and the table holds the most slots already.
  QEXSlotValues* Made(Key iKey, std::size_t iUsual = 1) {
    const std::size_t at = Lower(iKey);
    if (at < size() && Keys()[at] == iKey) return Values() + at;
    if (size() == kMostWritten) return nullptr;
    return &Insert(at, iKey, iUsual);
  }

  // The slots written, in key order.
  std::size_t size() const { return _block ? _block->Size : 0; }
  Key KeyAt(std::size_t iAt) const { return Keys()[iAt]; }
  QEXSlotValues& ValuesAt(std::size_t iAt) { return Values()[iAt]; }

 private:
  // The header, then room for the keys of Capacity slots, then room for as many values. A header of
  // four bytes leaves room for an odd number of keys before the values, aligned.
  struct Header {
    std::uint16_t Size;
    std::uint16_t Capacity;
  };
  static_assert(sizeof(Header) % alignof(Key) == 0);
  static_assert(alignof(QEXSlotValues) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  static std::size_t ValuesOffset(std::size_t iCapacity) {
    const std::size_t keys = sizeof(Header) + iCapacity * sizeof(Key);
    return (keys + alignof(QEXSlotValues) - 1) / alignof(QEXSlotValues) * alignof(QEXSlotValues);
  }
  static Key* KeysIn(Header* iBlock) {
    return reinterpret_cast<Key*>(reinterpret_cast<std::byte*>(iBlock + 1));
  }
  static QEXSlotValues* ValuesIn(Header* iBlock) {
    return std::launder(reinterpret_cast<QEXSlotValues*>(reinterpret_cast<std::byte*>(iBlock) +
                                                         ValuesOffset(iBlock->Capacity)));
  }
  QEXSlotValues* Values() const { return _block ? ValuesIn(_block) : nullptr; }
  Key* Keys() const { return _block ? KeysIn(_block) : nullptr; }
  // The place of the first key not below the key. Every read of an attribute finds its slot here: the
  // search halves the keys without a branch on them.
  std::size_t Lower(Key iKey) const {
    std::size_t count = size();
    if (count == 0) return 0;
    const Key* keys = Keys();
    const Key* first = keys;
    while (count > 1) {
      const std::size_t half = count / 2;
      first = first[half] < iKey ? first + half : first;
      count -= half;
    }
    return static_cast<std::size_t>(first - keys) + (*first < iKey ? 1 : 0);
  }
  QEXSlotValues& Insert(std::size_t iAt, Key iKey, std::size_t iUsual) {
    const std::size_t count = size();
    if (!_block || count == _block->Capacity) {
      // Half as much room again, as a feature's slots are written one by one, most as it is made; many
      // features write one slot alone.
      const std::size_t capacity =
          std::min(kMostWritten, _block ? std::max<std::size_t>(count + 1, count + count / 2)
                                        : std::max<std::size_t>(iUsual, 1));
      auto* block =
          static_cast<Header*>(::operator new(ValuesOffset(capacity) + capacity * sizeof(QEXSlotValues)));
      block->Size = static_cast<std::uint16_t>(count);
      block->Capacity = static_cast<std::uint16_t>(capacity);
      if (_block) {
        std::uninitialized_move_n(Values(), count, ValuesIn(block));
        std::copy_n(Keys(), count, KeysIn(block));
        Free();
      }
      _block = block;
    }
    QEXSlotValues* values = Values();
    Key* keys = Keys();
    if (iAt == count) {
      std::construct_at(values + count);
    } else {
      std::construct_at(values + count, std::move(values[count - 1]));
      std::move_backward(values + iAt, values + count - 1, values + count);
      values[iAt] = QEXSlotValues();
      std::copy_backward(keys + iAt, keys + count, keys + count + 1);
    }
    keys[iAt] = iKey;
    ++_block->Size;
    return values[iAt];
  }
  void Free() {
    if (!_block) return;
    std::destroy_n(Values(), size());
    ::operator delete(std::exchange(_block, nullptr));
  }

  Header* _block = nullptr;
};
