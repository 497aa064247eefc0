/*
 * Makes components from two tables of creators, one keyed by class name, the other by family and
 * number. Both instantiating calls look up a creator and pass it, or null when the key is unknown,
 * to one shared routine that queries the new component for the wanted interface. Registering a key
 * again replaces its creator.
 */
#include "runtime/QEXComponents.h"

#include <map>
#include <string>

#include "runtime/QEXObject.h"

namespace {
// Built on first use, so that a registration running during static initialisation finds the map
// ready, whatever the order of the source files.
std::map<std::string, QEXComponentCreator, std::less<>>& ByName() {
  static std::map<std::string, QEXComponentCreator, std::less<>> creators;
  return creators;
}
std::map<std::pair<std::string, int>, QEXComponentCreator, std::less<>>& ByNumber() {
  static std::map<std::pair<std::string, int>, QEXComponentCreator, std::less<>> creators;
  return creators;
}

// A component with no class of its own: the dictionary serves all of its interfaces.
class QEXPlainObject final : public QEXObject {
 public:
  using QEXObject::QEXObject;
};

HRESULT Instantiate(QEXComponentCreator iCreator, const QEXIID& iIID, void** oInterface) {
  if (!oInterface) return E_INVALIDARG;
  *oInterface = nullptr;
  if (!iCreator) return E_FAIL;
  QEXBaseUnknown* component = iCreator();
  if (!component) return E_FAIL;
  const HRESULT result = component->QueryInterface(iIID, oInterface);
  // Gives up the creator's reference: after a successful query the caller's own keeps the
  // component alive.
  component->Release();
  return SUCCEEDED(result) ? S_OK : E_FAIL;
}
}  // namespace

QEXBaseUnknown* QEXCreatePlainObject(std::string_view iLateType) {
  // An unknown type name is declared on the spot, so it yields an object without dictionary
  // entries rather than a failure.
  return new QEXPlainObject(QEXLateType::Declare(iLateType));
}

bool QEXRegisterComponent(std::string_view iClassName, QEXComponentCreator iCreator) {
  ByName()[std::string(iClassName)] = iCreator;
  return true;
}

HRESULT QEXInstantiateComponent(std::string_view iClassName, const QEXIID& iIID, void** oInterface) {
  const auto found = ByName().find(iClassName);
  return Instantiate(found == ByName().end() ? nullptr : found->second, iIID, oInterface);
}

bool QEXRegisterNumberedComponent(std::string_view iFamily, int iNumber, QEXComponentCreator iCreator) {
  ByNumber()[{std::string(iFamily), iNumber}] = iCreator;
  return true;
}

HRESULT QEXInstantiateNumberedComponent(std::string_view iFamily, int iNumber, const QEXIID& iIID,
                                        void** oInterface) {
  const auto found = ByNumber().find(std::pair{std::string(iFamily), iNumber});
  return Instantiate(found == ByNumber().end() ? nullptr : found->second, iIID, oInterface);
}
