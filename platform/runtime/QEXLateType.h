#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"

struct QEXDictionaryEntry;

// A late type: the name under which objects (features, containers, documents, components) are
// extended, with its super-types. The dictionary answers an object's late type first, then its
// super-types, nearest first.
class QEX_HOST_API QEXLateType {
 public:
  // The late type of that name, declared on first use; super-types are added, never removed.
  static QEXLateType& Declare(std::string_view iName, std::span<const std::string_view> iSuperTypes = {});
  static QEXLateType& Declare(std::string_view iName, std::initializer_list<std::string_view> iSuperTypes) {
    return Declare(iName, std::span<const std::string_view>(iSuperTypes.begin(), iSuperTypes.size()));
  }
  // Null when no such late type was declared.
  static QEXLateType* Find(std::string_view iName);

  const std::string& Name() const { return _name; }
  const std::vector<QEXLateType*>& SuperTypes() const { return _superTypes; }
  // The type itself or one of its super-types, at any depth, is named so.
  bool IsAKindOf(std::string_view iName) const;

  // The registrations answering an interface on this type, own first, in registration order.
  std::span<const QEXDictionaryEntry* const> EntriesFor(const QEXIID& iIID) const;
  // The most extension instances an object of this type came to hold, so that the next makes room for
  // as many at its first rather than growing to them one by one: objects of one type are asked for
  // much the same interfaces.
  std::size_t UsualExtensions() const { return _usualExtensions.load(std::memory_order_relaxed); }
  void HeldExtensions(std::size_t iCount) const;

  explicit QEXLateType(std::string iName);
  ~QEXLateType();
  QEXLateType(const QEXLateType&) = delete;
  QEXLateType& operator=(const QEXLateType&) = delete;

 private:
  friend class QEXDictionary;
  struct Table;
  std::string _name;
  std::vector<QEXLateType*> _superTypes;
  std::vector<const QEXDictionaryEntry*> _ownEntries;
  mutable std::unique_ptr<Table>
      _table;  // own and inherited entries by interface, rebuilt after registrations
  mutable std::atomic<std::uint32_t> _usualExtensions{0};
};
