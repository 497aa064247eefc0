#pragma once

#include <string>
#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "features/QEXOmbObjectInContext.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// Who writes through a facade. The default credentials write any attribute of the feature.
class QEXFmCredentials {};

// The name of an attribute written through a facade.
class QEXFmAttributeName {
 public:
  explicit QEXFmAttributeName(const char* iName) : _name(iName ? iName : "") {}
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

// A value written through a facade: a list of designations of objects, empty until set or appended.
class QEXFmAttributeValue {
 public:
  // Makes the value the single designation given (null: an empty value).
  void SetExternalObject(QEXOmbObjectInContext* iObject) {
    _objects.clear();
    if (iObject) _objects.emplace_back(iObject);
  }
  // Appends the items of another value, in order.
  void Append(const QEXFmAttributeValue& iValue) {
    _objects.insert(_objects.end(), iValue._objects.begin(), iValue._objects.end());
  }
  const std::vector<QEXOmbObjectInContext_var>& ExternalObjects() const { return _objects; }

 private:
  std::vector<QEXOmbObjectInContext_var> _objects;
};

// Writes whole values into a feature's attributes.
class QEX_HOST_API QEXFmFeatureFacade {
 public:
  QEXFmFeatureFacade(const QEXFmCredentials& iCredentials, QEXISpecAttrAccess* iAccess);

  // Replaces the list of links of that name with the objects the value designates, in order, or writes
  // nothing: S_OK; E_FAIL, with the stored list untouched, without a feature, for an attribute that is
  // no list of links, or when a designated object is removed or lives in no open document.
  HRESULT SetValue(const QEXFmAttributeName& iName, const QEXFmAttributeValue& iValue);

 private:
  QEX_var<QEXISpecAttrAccess> _access;
};
