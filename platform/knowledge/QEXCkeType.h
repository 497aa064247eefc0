#pragma once

#include <string_view>

class QEXCkeMagnitude;

// A knowledge type: what the value of a parameter is ("Integer", "Real", "String", "Boolean", or a
// magnitude such as "LENGTH"). Types form a tree; a magnitude is a kind of "Real". Types are values of
// the parameter dictionary, compared by address, and live for the whole run.
class QEXCkeType {
 public:
  constexpr QEXCkeType(std::string_view iName, const QEXCkeType* iSuperType, bool iIsNumeric)
      : _name(iName), _superType(iSuperType), _isNumeric(iIsNumeric) {}
  QEXCkeType(const QEXCkeType&) = delete;
  QEXCkeType& operator=(const QEXCkeType&) = delete;

  constexpr std::string_view Name() const { return _name; }
  // The type this one refines; null for a root type.
  constexpr const QEXCkeType* SuperType() const { return _superType; }
  // The type is iType or refines it, at any depth. False for null.
  constexpr bool IsaKindOf(const QEXCkeType* iType) const {
    for (const QEXCkeType* type = this; type; type = type->_superType)
      if (type == iType) return true;
    return false;
  }
  // Its values are numbers (integers, reals and magnitudes).
  constexpr bool IsNumeric() const { return _isNumeric; }
  // This type as a magnitude, with its units; null for a type without units.
  constexpr const QEXCkeMagnitude* AsMagnitude() const { return _magnitude; }

 protected:
  const QEXCkeMagnitude* _magnitude = nullptr;

 private:
  std::string_view _name;
  const QEXCkeType* _superType;
  bool _isNumeric;
};
