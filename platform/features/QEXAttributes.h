#pragma once

#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXResult.h"
#include "runtime/QEX_var.h"

// A named attribute of a feature with the type of its value, spelled once:
//   namespace attr { inline constexpr Attribute<bool> ACS{"ACS"}; }
// Value types: bool, int, double, QEXUnicodeString, QEXISpecObject_var (a link or owned feature).
template <class Value>
class Attribute {
 public:
  constexpr explicit Attribute(const char* iName) : _name(iName) {}
  constexpr const char* Name() const { return _name; }

 private:
  const char* _name;
};

// A view on the named attributes of one feature. An attribute is read or written only when the feature
// declares it; otherwise the operation fails with E_FAIL and leaves its out-argument as it was.
class QEXAttributes {
 public:
  // Holds the feature's attribute access for the view's life; no feature, nothing declared.
  explicit QEXAttributes(QEXBaseUnknown* iFeature) : _owned(iFeature), _access(_owned.Get()) {}
  // Borrows an access that outlives the view (an extension's, kept for its object's life).
  explicit QEXAttributes(QEXISpecAttrAccess& iAccess) : _access(&iAccess) {}

  // Whether there is a feature behind the view.
  bool IsBound() const { return _access != nullptr; }
  // The feature declares it (its bloc is present), even without a value.
  template <class Value>
  bool Declares(const Attribute<Value>& iAttribute) const {
    return Key(iAttribute) != nullptr;
  }
  // It holds a value.
  template <class Value>
  bool Holds(const Attribute<Value>& iAttribute) const {
    const QEXISpecAttrKey* key = Key(iAttribute);
    return key && _access->HasValue(key);
  }
  // Position 0 reads the single value or the first list item; 1 to n the list items.
  template <class Value>
  HRESULT Read(const Attribute<Value>& iAttribute, Value& oValue, int iPosition = 0) const {
    const QEXISpecAttrKey* key = Key(iAttribute);
    if (!key) return E_FAIL;
    oValue = Get<Value>(*_access, key, iPosition);
    return S_OK;
  }
  // Position 0 sets the single value or appends to a list; 1 to n overwrite or grow the list.
  template <class Value>
  HRESULT Write(const Attribute<Value>& iAttribute, const Value& iValue, int iPosition = 0) {
    const QEXISpecAttrKey* key = Key(iAttribute);
    if (!key) return E_FAIL;
    return Set(*_access, key, iValue, iPosition);
  }
  // Empties the attribute, which stays declared.
  template <class Value>
  HRESULT Unset(const Attribute<Value>& iAttribute) {
    const QEXISpecAttrKey* key = Key(iAttribute);
    return key ? _access->UnsetAttribute(key) : E_FAIL;
  }
  template <class Value>
  int Size(const Attribute<Value>& iAttribute) const {
    const QEXISpecAttrKey* key = Key(iAttribute);
    return key ? _access->GetListSize(key) : 0;
  }

 private:
  // The key of an attribute the feature declares (the modeler answers a key for those only); keys
  // are the modeler's and need no release.
  template <class Value>
  const QEXISpecAttrKey* Key(const Attribute<Value>& iAttribute) const {
    return _access ? _access->GetAttrKey(iAttribute.Name()) : nullptr;
  }

  template <class Value>
  static Value Get(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey* iKey, int iPosition) {
    if constexpr (std::is_same_v<Value, bool>)
      return iAccess.GetBoolean(iKey, iPosition);
    else if constexpr (std::is_same_v<Value, int>)
      return iAccess.GetInteger(iKey, iPosition);
    else if constexpr (std::is_same_v<Value, double>)
      return iAccess.GetDouble(iKey, iPosition);
    else if constexpr (std::is_same_v<Value, QEXUnicodeString>)
      return iAccess.GetString(iKey, iPosition);
    else
      return QEXISpecObject_var::Adopt(iAccess.GetSpecObject(iKey, iPosition));
  }
  template <class Value>
  static HRESULT Set(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey* iKey, const Value& iValue,
                     int iPosition) {
    if constexpr (std::is_same_v<Value, bool>)
      return iAccess.SetBoolean(iKey, iValue, iPosition);
    else if constexpr (std::is_same_v<Value, int>)
      return iAccess.SetInteger(iKey, iValue, iPosition);
    else if constexpr (std::is_same_v<Value, double>)
      return iAccess.SetDouble(iKey, iValue, iPosition);
    else if constexpr (std::is_same_v<Value, QEXUnicodeString>)
      return iAccess.SetString(iKey, iValue, iPosition);
    else
      return iAccess.SetListItem(iKey, iValue.Get(), iPosition);
  }

  QEX_var<QEXISpecAttrAccess> _owned;
  QEXISpecAttrAccess* _access;
};
