#include "QEXFeatureProperties.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using QEXPropertyEntries = std::vector<std::pair<const std::string*, QEXFeatureProperties::Value>>;

struct QEXFeaturePropertyList {
  QEXPropertyEntries Entries;  // names interned: equal names are one pointer
  std::size_t Hash;
  // The features that hold the list.
  mutable std::size_t Holders = 0;
};

namespace {
using Value = QEXFeatureProperties::Value;

// The one copy of a property name, for the whole run: a few dozen names recur on every feature.
const std::string& Interned(std::string_view iName) {
  static std::set<std::string, std::less<>>& names = *new std::set<std::string, std::less<>>();
  const auto found = names.find(iName);
  return found != names.end() ? *found : *names.emplace(iName).first;
}

// Two values are the same when they read back the same: reals are compared bit for bit, so that a
// list that holds a NaN is shared and found again as any other, and a negative zero stays negative.
std::uint64_t Bits(const Value& iValue) {
  if (const double* real = std::get_if<double>(&iValue)) return std::bit_cast<std::uint64_t>(*real);
  if (const int* integer = std::get_if<int>(&iValue)) return static_cast<std::uint32_t>(*integer);
  return std::hash<std::wstring>()(std::get<QEXUnicodeString>(iValue).Wide());
}

bool Same(const Value& iLeft, const Value& iRight) {
  if (iLeft.index() != iRight.index()) return false;
  if (const auto* text = std::get_if<QEXUnicodeString>(&iLeft))
    return *text == std::get<QEXUnicodeString>(iRight);
  return Bits(iLeft) == Bits(iRight);
}

std::size_t HashOf(const QEXPropertyEntries& iEntries) {
  std::size_t hash = iEntries.size();
  for (const auto& [name, value] : iEntries) {
    hash = (hash ^ std::hash<const std::string*>()(name)) * 0x100000001B3ull;
    hash = (hash ^ (Bits(value) + value.index())) * 0x100000001B3ull;
  }
  return hash;
}

struct ListHash {
  std::size_t operator()(const QEXFeaturePropertyList& iList) const { return iList.Hash; }
};

struct ListEqual {
  bool operator()(const QEXFeaturePropertyList& iLeft, const QEXFeaturePropertyList& iRight) const {
    return std::ranges::equal(iLeft.Entries, iRight.Entries, [](const auto& iFirst, const auto& iSecond) {
      return iFirst.first == iSecond.first && Same(iFirst.second, iSecond.second);
    });
  }
};

using Lists = std::unordered_set<QEXFeaturePropertyList, ListHash, ListEqual>;

Lists& TheLists() {
  // Never destroyed: a feature that outlives the run's static objects still lets its list go.
  static Lists& lists = *new Lists();
  return lists;
}

// The list of those entries, made unless one is held already, with one holder more.
const QEXFeaturePropertyList* Hold(QEXPropertyEntries&& iEntries) {
  const std::size_t hash = HashOf(iEntries);
  const QEXFeaturePropertyList& list = *TheLists().insert({std::move(iEntries), hash}).first;
  ++list.Holders;
  return &list;
}

void LetGo(const QEXFeaturePropertyList* iList) {
  if (iList && --iList->Holders == 0) TheLists().erase(*iList);
}
}  // namespace

QEXFeatureProperties::~QEXFeatureProperties() {
  LetGo(_list);
}

const QEXFeatureProperties::Value* QEXFeatureProperties::Find(std::string_view iName) const {
  if (!_list) return nullptr;
  const auto found =
      std::ranges::find_if(_list->Entries, [&](const auto& iEntry) { return *iEntry.first == iName; });
  return found == _list->Entries.end() ? nullptr : &found->second;
}

void QEXFeatureProperties::Write(std::string_view iName, Value iValue) {
  const std::string* name = &Interned(iName);
  QEXPropertyEntries entries = _list ? _list->Entries : QEXPropertyEntries();
  if (const auto found = std::ranges::find(entries, name, &QEXPropertyEntries::value_type::first);
      found != entries.end())
    found->second = std::move(iValue);
  else
    entries.emplace_back(name, std::move(iValue));
  LetGo(std::exchange(_list, Hold(std::move(entries))));
}
