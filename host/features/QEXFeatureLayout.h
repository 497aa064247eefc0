#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/QEXFeatureCatalog.h"
#include "features/QEXISpecAttrKey.h"

// The shared layout of a bloc type or of a feature type's own attributes: slots in declaration order,
// their kinds and indexes, and the lookup of a slot by name.
class QEXFeatureLayout {
 public:
  struct Slot {
    QEXItemKind Kind;
    std::string Name;
    bool IsList;
    bool ByNameOnly;
    bool Reference;              // a link the feature does not stand on (QEXItemDecl::Reference)
    const QEXISpecAttrKey* Key;  // interned: kind and list kind of the attribute
  };

  QEXFeatureLayout(std::string_view iType, std::span<const QEXItemDecl> iItems);

  const std::string& Type() const { return _type; }
  const std::vector<Slot>& Slots() const { return _slots; }
  // The hash under which names are looked up; computed once for a search through several layouts.
  static std::uint64_t Hash(std::string_view iName);
  // The slot of a name; -1 when the layout does not declare it.
  int Find(std::string_view iName) const { return Find(iName, Hash(iName)); }
  int Find(std::string_view iName, std::uint64_t iHash) const;
  // The slot and list position addressed by an item index of a kind (0 is the first scalar); slot -1
  // when the layout has no such item. Position 0 for a scalar, from 1 in the list.
  struct Address {
    int Slot = -1;
    int Position = 0;
  };
  Address Locate(QEXItemKind iKind, int iIndex) const;
  // The list slot of a kind, -1 without one.
  int ListSlot(QEXItemKind iKind) const { return _kinds[static_cast<int>(iKind)].List; }
  // A layout holds at most this many slots.
  static constexpr std::size_t kMostSlots = std::size_t{1} << 16;
  // Adds a slot (features that accept added attributes); answers its index, or -1 when the layout
  // holds the most slots already.
  int Add(QEXItemKind iKind, std::string_view iName, bool iIsList, bool iByNameOnly = false,
          bool iReference = false);

 private:
  struct KindIndex {
    std::vector<int> Scalars;
    int List = -1;
  };
  std::string _type;
  std::vector<Slot> _slots;
  struct Named {
    std::uint64_t Hash;
    int Slot;
  };
  // An open-addressed table of names, at most half full; names are compared only when hashes agree.
  std::vector<Named> _byName;
  void Index(std::uint64_t iHash, int iSlot);
  std::array<KindIndex, kItemKindCount> _kinds;
};

// The one key object of a name with its kinds; keys live for the whole run and are not counted.
const QEXISpecAttrKey* QEXInternKey(std::string_view iName, QEXAttrKind iKind, QEXAttrKind iListKind);
