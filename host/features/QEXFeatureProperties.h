#pragma once

#include <string_view>
#include <variant>

#include "runtime/QEXUnicodeString.h"

struct QEXFeaturePropertyList;

// The properties of a feature: a handful of named values, most often the same on every feature of a
// kind (the levels of the release that made it, its display defaults). One list of them is shared by
// every feature that holds the same names with the same values in the same order, so that a feature
// pays one pointer for its properties. A list is never changed: a write leads to the list that holds
// the new value, made or found, and a list goes when its last holder lets it go.
class QEXFeatureProperties {
 public:
  using Value = std::variant<int, double, QEXUnicodeString>;

  QEXFeatureProperties() = default;
  QEXFeatureProperties(const QEXFeatureProperties&) = delete;
  QEXFeatureProperties& operator=(const QEXFeatureProperties&) = delete;
  ~QEXFeatureProperties();

  // The value of the name; null when the feature holds no property of that name.
  const Value* Find(std::string_view iName) const;
  // Replaces the value of the name, or adds the name after those held.
  void Write(std::string_view iName, Value iValue);

 private:
  const QEXFeaturePropertyList* _list = nullptr;
};
