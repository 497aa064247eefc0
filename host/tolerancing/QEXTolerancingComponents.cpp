#include "QEXComponentRegistration.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "QEXHostComponents.h"

namespace {
// The families as the runtime's registry of numbered components knows them.
constexpr std::string_view kTPSFamily = "TPS";
constexpr std::string_view kTPSBaseFamily = "TPSBase";
constexpr std::string_view kKEBFamily = "KEB";
constexpr std::string_view kKEBBaseFamily = "KEBBase";

// Numbers whose component is a class of the annotation library, made by its name; the host serves
// the interfaces of the number that the class does not.
struct ByClassName {
  QEXKEBComponentNumber Number;
  std::string_view ClassName;
};
constexpr std::array kKEBByClassName = {
    ByClassName{QEXKEBComponentNumber::ServicesContainers, "QEXETPSServicesContainers"},
    ByClassName{QEXKEBComponentNumber::ReorderServices, "QEXKEBReorderServices"},
};

// The numbers taken out of reach, by family.
std::set<std::pair<std::string, int>, std::less<>>& Withheld() {
  static std::set<std::pair<std::string, int>, std::less<>> withheld;
  return withheld;
}

template <class Number>
void SetWithheld(std::string_view iFamily, Number iNumber, bool iAvailable) {
  const std::pair<std::string, int> key{std::string(iFamily), static_cast<int>(iNumber)};
  if (iAvailable)
    Withheld().erase(key);
  else
    Withheld().insert(key);
}

template <class Number>
bool IsWithheld(std::string_view iFamily, Number iNumber) {
  return Withheld().contains(std::pair<std::string, int>{std::string(iFamily), static_cast<int>(iNumber)});
}

// The creators that stand in for the host's own components of the annotation framework, by number.
std::map<int, QEXComponentCreator>& StandIns() {
  static std::map<int, QEXComponentCreator> standIns;
  return standIns;
}

// A new object of the stand-in asked for the interface; E_FAIL, with *oComponent null, when it makes
// none or does not answer the interface.
HRESULT InstantiateStandIn(QEXComponentCreator iCreator, const QEXIID& iIID, void** oComponent) {
  *oComponent = nullptr;
  QEXBaseUnknown* component = iCreator();
  if (!component) return E_FAIL;
  const HRESULT answered = component->QueryInterface(iIID, oComponent);
  component->Release();
  return SUCCEEDED(answered) ? S_OK : E_FAIL;
}

template <class Number>
HRESULT Instantiate(std::string_view iFamily, Number iNumber, const QEXIID& iIID, void** oComponent) {
  if (!oComponent) return E_INVALIDARG;
  if (IsWithheld(iFamily, iNumber)) {
    *oComponent = nullptr;
    return E_FAIL;
  }
  return QEXInstantiateNumberedComponent(iFamily, static_cast<int>(iNumber), iIID, oComponent);
}
}  // namespace

void QEXHostComponents::Reset() {
  Withheld().clear();
  StandIns().clear();
}
void QEXHostComponents::SetAvailable(QEXTPSComponentNumber iNumber, bool iAvailable) {
  SetWithheld(kTPSFamily, iNumber, iAvailable);
}
void QEXHostComponents::SetAvailable(QEXTPSBaseComponentNumber iNumber, bool iAvailable) {
  SetWithheld(kTPSBaseFamily, iNumber, iAvailable);
}
void QEXHostComponents::SetAvailable(QEXKEBComponentNumber iNumber, bool iAvailable) {
  SetWithheld(kKEBFamily, iNumber, iAvailable);
}
void QEXHostComponents::SetAvailable(QEXKEBBaseComponentNumber iNumber, bool iAvailable) {
  SetWithheld(kKEBBaseFamily, iNumber, iAvailable);
}

void QEXHostComponents::SetStandIn(QEXKEBComponentNumber iNumber, QEXComponentCreator iCreator) {
  if (iCreator)
    StandIns()[static_cast<int>(iNumber)] = iCreator;
  else
    StandIns().erase(static_cast<int>(iNumber));
}

bool QEXRegisterComponent(QEXTPSComponentNumber iNumber, QEXComponentCreator iCreator) {
  return QEXRegisterNumberedComponent(kTPSFamily, static_cast<int>(iNumber), iCreator);
}
bool QEXRegisterComponent(QEXTPSBaseComponentNumber iNumber, QEXComponentCreator iCreator) {
  return QEXRegisterNumberedComponent(kTPSBaseFamily, static_cast<int>(iNumber), iCreator);
}
bool QEXRegisterComponent(QEXKEBComponentNumber iNumber, QEXComponentCreator iCreator) {
  return QEXRegisterNumberedComponent(kKEBFamily, static_cast<int>(iNumber), iCreator);
}
bool QEXRegisterComponent(QEXKEBBaseComponentNumber iNumber, QEXComponentCreator iCreator) {
  return QEXRegisterNumberedComponent(kKEBBaseFamily, static_cast<int>(iNumber), iCreator);
}

HRESULT QEXTPSInstantiateComponent(QEXTPSComponentNumber iNumber, const QEXIID& iIID, void** oComponent) {
  return Instantiate(kTPSFamily, iNumber, iIID, oComponent);
}

HRESULT QEXTPSInstantiateComponentBase(QEXTPSBaseComponentNumber iNumber, const QEXIID& iIID,
                                       void** oComponent) {
  return Instantiate(kTPSBaseFamily, iNumber, iIID, oComponent);
}

HRESULT QEXKEBInstantiateComponent(QEXKEBComponentNumber iNumber, const QEXIID& iIID, void** oComponent) {
  const auto standIn = StandIns().find(static_cast<int>(iNumber));
  if (standIn != StandIns().end() && oComponent && !IsWithheld(kKEBFamily, iNumber))
    return InstantiateStandIn(standIn->second, iIID, oComponent);
  const auto byName = std::find_if(kKEBByClassName.begin(), kKEBByClassName.end(),
                                   [iNumber](const ByClassName& iEntry) { return iEntry.Number == iNumber; });
  if (byName == kKEBByClassName.end()) return Instantiate(kKEBFamily, iNumber, iIID, oComponent);
  if (!oComponent) return E_INVALIDARG;
  if (IsWithheld(kKEBFamily, iNumber)) {
    *oComponent = nullptr;
    return E_FAIL;
  }
  if (SUCCEEDED(QEXInstantiateComponent(byName->ClassName, iIID, oComponent))) return S_OK;
  // What the library's class does not answer, the host's component of the same number may.
  return Instantiate(kKEBFamily, iNumber, iIID, oComponent);
}

HRESULT QEXKEBInstantiateComponentBase(QEXKEBBaseComponentNumber iNumber, const QEXIID& iIID,
                                       void** oComponent) {
  return Instantiate(kKEBBaseFamily, iNumber, iIID, oComponent);
}
