#include "QEXFeatureLayout.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <tuple>
#include <utility>

#include "runtime/QEXLog.h"
#include "runtime/QEXObject.h"

namespace {
// A key is interned: one object a name and kinds, kept for the whole run.
class QEXAttrKey final : public QEXObjectWith<QEXISpecAttrKey> {
 public:
  QEXAttrKey(std::string iName, QEXAttrKind iKind, QEXAttrKind iListKind)
      : QEXObjectWith(QEXLateType::Declare("QEXAttrKey")),
        _name(std::move(iName)),
        _kind(iKind),
        _listKind(iListKind) {
    KeepForTheRun();
  }

  const QEXString& GetName() const override { return _name; }
  QEXAttrKind GetType() const override { return _kind; }
  QEXAttrKind GetListType() const override { return _listKind; }

 private:
  std::string _name;
  QEXAttrKind _kind;
  QEXAttrKind _listKind;
};
}  // namespace

const QEXISpecAttrKey* QEXInternKey(std::string_view iName, QEXAttrKind iKind, QEXAttrKind iListKind) {
  // Never destroyed: keys outlive every feature, to the end of the run.
  static auto& keys =
      *new std::map<std::tuple<std::string, QEXAttrKind, QEXAttrKind>, QEXAttrKey*, std::less<>>();
  auto found = keys.find(std::tuple{std::string(iName), iKind, iListKind});
  if (found != keys.end()) return found->second;
  auto* key = new QEXAttrKey(std::string(iName), iKind, iListKind);
  keys.emplace(std::tuple{std::string(iName), iKind, iListKind}, key);
  return key;
}

QEXFeatureLayout::QEXFeatureLayout(std::string_view iType, std::span<const QEXItemDecl> iItems)
    : _type(iType) {
  for (const QEXItemDecl& item : iItems)
    Add(item.Kind, item.Name, item.IsList, item.ByNameOnly, item.Reference);
}

int QEXFeatureLayout::Add(QEXItemKind iKind, std::string_view iName, bool iIsList, bool iByNameOnly,
                          bool iReference) {
  if (_slots.size() >= kMostSlots) {
    QEXLog::Write(QEXLogLevel::Error,
                  "feature layout: " + _type + " takes no slot more than its " + std::to_string(kMostSlots));
    return -1;
  }
  const int slot = static_cast<int>(_slots.size());
  const QEXAttrKind element = QEXAttrKindOf(iKind);
  const QEXISpecAttrKey* key = iIsList ? QEXInternKey(iName, QEXAttrKind::List, element)
                                       : QEXInternKey(iName, element, QEXAttrKind::None);
  _slots.push_back({iKind, std::string(iName), iIsList, iByNameOnly, iReference, key});
  // Of two declarations of one name the first holds it.
  if (Find(iName) < 0) Index(Hash(iName), slot);
  // A by-name-only item takes no index.
  if (iByNameOnly) return slot;
  KindIndex& kind = _kinds[static_cast<int>(iKind)];
  if (!iIsList)
    kind.Scalars.push_back(slot);
  else if (kind.List < 0)
    kind.List = slot;
  return slot;
}

std::uint64_t QEXFeatureLayout::Hash(std::string_view iName) {
  // Eight characters a step, since every read by name hashes its name: a name of eight or more ends
  // with its last eight characters, overlapping the step before, and a shorter one is taken whole. The
  // last step mixes the high bits into the low ones, which pick the place in a table.
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const auto mix = [](std::uint64_t iHash, std::uint64_t iWord) {
    const std::uint64_t mixed = (iHash ^ iWord) * 0xBF58476D1CE4E5B9ull;
    return mixed ^ (mixed >> 31);
  };
  const auto wordAt = [&](std::size_t iAt) {
    std::uint64_t word = 0;
    std::memcpy(&word, iName.data() + iAt, kWord);
    return word;
  };
  std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ iName.size();
  if (iName.size() < kWord) {
    std::uint64_t word = 0;
    for (std::size_t at = 0; at < iName.size(); ++at)
      word |= std::uint64_t{static_cast<unsigned char>(iName[at])} << (8 * at);
    hash = mix(hash, word);
  } else {
    std::size_t at = 0;
    for (; at + kWord <= iName.size(); at += kWord) hash = mix(hash, wordAt(at));
    if (at < iName.size()) hash = mix(hash, wordAt(iName.size() - kWord));
  }
  hash *= 0x94D049BB133111EBull;
  return hash ^ (hash >> 29);
}

void QEXFeatureLayout::Index(std::uint64_t iHash, int iSlot) {
  std::size_t named = 1;
  for (const Named& entry : _byName) named += entry.Slot >= 0;
  if (named * 2 > _byName.size()) {
    // Grow to twice the names at least, and put every name back.
    std::vector<Named> old =
        std::exchange(_byName, std::vector<Named>(std::max<std::size_t>(8, _byName.size() * 2), {0, -1}));
    for (const Named& entry : old)
      if (entry.Slot >= 0) Index(entry.Hash, entry.Slot);
  }
  const std::size_t mask = _byName.size() - 1;
  std::size_t place = iHash & mask;
  while (_byName[place].Slot >= 0) place = (place + 1) & mask;
  _byName[place] = {iHash, iSlot};
}

int QEXFeatureLayout::Find(std::string_view iName, std::uint64_t iHash) const {
  if (_byName.empty()) return -1;
  const std::size_t mask = _byName.size() - 1;
  for (std::size_t place = iHash & mask; _byName[place].Slot >= 0; place = (place + 1) & mask) {
    const Named& entry = _byName[place];
    if (entry.Hash == iHash && _slots[static_cast<std::size_t>(entry.Slot)].Name == iName) return entry.Slot;
  }
  return -1;
}

QEXFeatureLayout::Address QEXFeatureLayout::Locate(QEXItemKind iKind, int iIndex) const {
  const KindIndex& kind = _kinds[static_cast<int>(iKind)];
  const int scalars = static_cast<int>(kind.Scalars.size());
  if (iIndex < 0) return {};
  if (iIndex == 0)
    return scalars > 0 ? Address{kind.Scalars[0], 0} : Address{kind.List, kind.List < 0 ? 0 : 1};
  if (iIndex <= scalars) return {kind.Scalars[static_cast<std::size_t>(iIndex - 1)], 0};
  if (kind.List < 0) return {};
  return {kind.List, iIndex - scalars};
}
