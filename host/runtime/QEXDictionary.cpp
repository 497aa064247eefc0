#include "runtime/QEXDictionary.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/QEXError.h"
#include "runtime/QEXLog.h"

namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<QEXLateType>, std::less<>> LateTypes;
  std::deque<QEXDictionaryEntry> Entries;  // stable addresses
  std::map<std::string, QEXIID, std::less<>> InterfacesByName;
  std::unordered_map<QEXIID, std::string, QEXIIDHash> NamesByInterface;
  std::map<std::string, std::unique_ptr<QEXMetaClass>, std::less<>> Classes;  // by mangled name
  std::unordered_map<const char*, const QEXMetaClass*> ClassesByTypeName;     // the fast path
  int Duplicates = 0;
  std::vector<std::string> SharedIdentifiers;  // interfaces declared with one identifier, by name
};
// Moves on every registration, so that type tables rebuild. Every query reads it: it stands apart
// from the registry, which is made on first use, and is there before any registration runs.
constinit unsigned gGeneration = 1;

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The class's own name, without the namespaces around it.
std::string ClassName(const char* iMangled) {
  if (*iMangled == '*') ++iMangled;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(iMangled, nullptr, nullptr, &status),
                                              std::free);
  std::string name = status == 0 && text ? std::string(text.get()) : std::string(iMangled);
  if (name.find('<') == std::string::npos)
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}
}  // namespace

// Every query looks here: the entries of each interface, own and inherited, in one array, and an
// open-addressed index of the interfaces at most half full, each place naming its interface's range.
struct QEXLateType::Table {
  struct Place {
    QEXIID Interface;
    std::uint32_t First = 0;
    std::uint32_t Count = 0;  // 0: a free place
  };
  unsigned Generation = 0;
  std::vector<const QEXDictionaryEntry*> Entries;
  std::vector<Place> Places;

  // The identifiers of a family of interfaces differ in their last bytes alone, the high bits of the
  // second word: every bit is mixed down into the low ones that pick the place, or a family would
  // share one place and be searched one by one.
  static std::size_t Hash(const QEXIID& iIID) {
    const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(iIID);
    std::uint64_t mixed = words[0] ^ std::rotl(words[1], 32);
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCDull;
    mixed ^= mixed >> 33;
    mixed *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::size_t>(mixed ^ (mixed >> 33));
  }
  [[gnu::noinline]] static std::unique_ptr<Table> Build(const QEXLateType& iType, unsigned iGeneration);
  const Place* Find(const QEXIID& iIID) const {
    const std::size_t mask = Places.size() - 1;
    for (std::size_t at = Hash(iIID) & mask;; at = (at + 1) & mask) {
      const Place& place = Places[at];
      if (place.Count == 0) return nullptr;
      if (place.Interface == iIID) return &place;
    }
  }
};

QEXLateType::QEXLateType(std::string iName) : _name(std::move(iName)) {}
QEXLateType::~QEXLateType() = default;

QEXLateType& QEXLateType::Declare(std::string_view iName, std::span<const std::string_view> iSuperTypes) {
  Registry& registry = TheRegistry();
  auto found = registry.LateTypes.find(iName);
  if (found == registry.LateTypes.end())
    found = registry.LateTypes.emplace(std::string(iName), std::make_unique<QEXLateType>(std::string(iName)))
                .first;
  QEXLateType& type = *found->second;
  for (std::string_view superName : iSuperTypes) {
    QEXLateType& super = Declare(superName);
    if (&super != &type &&
        std::find(type._superTypes.begin(), type._superTypes.end(), &super) == type._superTypes.end()) {
      type._superTypes.push_back(&super);
      ++gGeneration;
    }
  }
  return type;
}

QEXLateType* QEXLateType::Find(std::string_view iName) {
  Registry& registry = TheRegistry();
  const auto found = registry.LateTypes.find(iName);
  return found == registry.LateTypes.end() ? nullptr : found->second.get();
}

bool QEXLateType::IsAKindOf(std::string_view iName) const {
  if (_name == iName) return true;
  return std::any_of(_superTypes.begin(), _superTypes.end(),
                     [&](const QEXLateType* iSuper) { return iSuper->IsAKindOf(iName); });
}

// Own entries first, then each super-type's, nearest first, each type once. Apart from the query, so
// that what every query runs stays small.
std::unique_ptr<QEXLateType::Table> QEXLateType::Table::Build(const QEXLateType& iType,
                                                              unsigned iGeneration) {
  std::vector<const QEXLateType*> order{&iType};
  for (std::size_t i = 0; i < order.size(); ++i)
    for (const QEXLateType* super : order[i]->_superTypes)
      if (std::find(order.begin(), order.end(), super) == order.end()) order.push_back(super);
  std::vector<QEXIID> interfaces;
  std::unordered_map<QEXIID, std::vector<const QEXDictionaryEntry*>, QEXIIDHash> byInterface;
  for (const QEXLateType* type : order)
    for (const QEXDictionaryEntry* entry : type->_ownEntries) {
      auto& entries = byInterface[entry->Interface];
      if (entries.empty()) interfaces.push_back(entry->Interface);
      entries.push_back(entry);
    }
  auto table = std::make_unique<Table>();
  table->Generation = iGeneration;
  table->Places.resize(std::bit_ceil(std::max<std::size_t>(8, interfaces.size() * 2)));
  const std::size_t mask = table->Places.size() - 1;
  for (const QEXIID& interface : interfaces) {
    const auto& entries = byInterface[interface];
    std::size_t at = Hash(interface) & mask;
    while (table->Places[at].Count != 0) at = (at + 1) & mask;
    table->Places[at] = {interface, static_cast<std::uint32_t>(table->Entries.size()),
                         static_cast<std::uint32_t>(entries.size())};
    table->Entries.insert(table->Entries.end(), entries.begin(), entries.end());
  }
  return table;
}

std::span<const QEXDictionaryEntry* const> QEXLateType::EntriesFor(const QEXIID& iIID) const {
  const unsigned generation = gGeneration;
  if (!_table || _table->Generation != generation) _table = Table::Build(*this, generation);
  const Table::Place* place = _table->Find(iIID);
  if (!place) return {};
  return {_table->Entries.data() + place->First, place->Count};
}

void QEXLateType::HeldExtensions(std::size_t iCount) const {
  const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(iCount, UINT32_MAX));
  if (count > _usualExtensions.load(std::memory_order_relaxed))
    _usualExtensions.store(count, std::memory_order_relaxed);
}

const QEXMetaClass& QEXMetaClass::Of(const std::type_info& iType) {
  Registry& registry = TheRegistry();
  if (const auto known = registry.ClassesByTypeName.find(iType.name());
      known != registry.ClassesByTypeName.end())
    return *known->second;
  // One meta-class a class, whichever library's copy of its type information asks; a class of
  // internal linkage (marked '*') is one class a library, however its name reads.
  const std::string_view typeName = iType.name();
  std::string mangled(typeName);
  if (typeName.starts_with('*')) {
    mangled.push_back('@');
    mangled.append(std::to_string(reinterpret_cast<std::uintptr_t>(typeName.data())));
  }
  auto found = registry.Classes.find(mangled);
  if (found == registry.Classes.end())
    found = registry.Classes
                .emplace(mangled, std::make_unique<QEXMetaClass>(
                                      ClassName(iType.name()),
                                      static_cast<std::uint32_t>(registry.Classes.size() + 1)))
                .first;
  registry.ClassesByTypeName.emplace(iType.name(), found->second.get());
  return *found->second;
}

void QEXMetaClass::SetExtendedType(std::string_view iType) {
  if (_extendedType.empty()) _extendedType = iType;
}

bool QEXDictionary::Register(std::span<const std::string_view> iLateTypes, const QEXDictionaryEntry& iEntry) {
  Registry& registry = TheRegistry();
  const QEXDictionaryEntry& stored = registry.Entries.emplace_back(iEntry);
  for (std::string_view typeName : iLateTypes) {
    QEXLateType& type = QEXLateType::Declare(typeName);
    for (const QEXDictionaryEntry* other : type._ownEntries) {
      if (other->Interface != stored.Interface) continue;
      if (other->Condition && stored.Condition) continue;
      ++registry.Duplicates;
      QEXLog::Write(QEXLogLevel::Error, "dictionary: " + stored.Class->Name() + " and " +
                                            other->Class->Name() + " both serve " + stored.InterfaceName +
                                            " on " + type.Name() + " without conditions to tell them apart");
    }
    type._ownEntries.push_back(&stored);
    const_cast<QEXMetaClass*>(stored.Class)->SetExtendedType(typeName);
  }
  ++gGeneration;
  return true;
}

bool QEXDictionary::RegisterInterface(std::string_view iName, const QEXIID& iIID) {
  Registry& registry = TheRegistry();
  const auto [named, added] = registry.NamesByInterface.emplace(iIID, std::string(iName));
  if (!added && named->second != iName) {
    // Two interfaces with one identifier would answer for each other: the second is refused.
    registry.SharedIdentifiers.push_back(named->second + " and " + std::string(iName));
    QEXLog::Write(QEXLogLevel::Error,
                  "dictionary: " + registry.SharedIdentifiers.back() + " are declared with one identifier");
    return false;
  }
  registry.InterfacesByName.emplace(std::string(iName), iIID);
  return true;
}

const std::vector<std::string>& QEXDictionary::SharedIdentifiers() {
  return TheRegistry().SharedIdentifiers;
}

const QEXIID* QEXDictionary::FindInterface(std::string_view iName) {
  Registry& registry = TheRegistry();
  const auto found = registry.InterfacesByName.find(iName);
  return found == registry.InterfacesByName.end() ? nullptr : &found->second;
}

const char* QEXDictionary::InterfaceName(const QEXIID& iIID) {
  Registry& registry = TheRegistry();
  const auto found = registry.NamesByInterface.find(iIID);
  return found == registry.NamesByInterface.end() ? nullptr : found->second.c_str();
}

const QEXDictionaryEntry* QEXDictionary::Find(const QEXLateType& iType, const QEXIID& iIID,
                                              QEXBaseUnknown* iObject) {
  for (const QEXDictionaryEntry* entry : iType.EntriesFor(iIID))
    if (!entry->Condition || entry->Condition(iObject, iIID)) return entry;
  return nullptr;
}

std::vector<QEXRegistration> QEXDictionary::Registrations() {
  std::vector<QEXRegistration> registrations;
  for (const auto& [name, type] : TheRegistry().LateTypes)
    for (const QEXDictionaryEntry* entry : type->_ownEntries) registrations.push_back({type.get(), entry});
  return registrations;
}

int QEXDictionary::EntryCount() {
  return static_cast<int>(TheRegistry().Entries.size());
}
int QEXDictionary::ReportedDuplicates() {
  return TheRegistry().Duplicates;
}

bool QEXNameInterface(const char* iName, const QEXIID& iIID) {
  return iName && QEXDictionary::RegisterInterface(iName, iIID);
}
