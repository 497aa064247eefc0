#include "runtime/QEXDictionary.h"
#include "runtime/QEXIInterfaceSearch.h"
#include "runtime/QEXObject.h"

// An object that stands for others, as an application's selection stands for what it picked: a plain
// object of type "TestStandIn" finds the first of the objects it delegates to that answers the
// interface, and gives that object under its own identity. One that delegates to nothing finds nothing.
namespace {
class QEXETestInterfaceSearch final : public QEXExtension<QEXIInterfaceSearch> {
 public:
  HRESULT SearchInterface(const QEXIID& iIID, void** oObject) override {
    if (!oObject) return E_INVALIDARG;
    *oObject = nullptr;
    for (QEXObject* held : Object().Delegates())
      if (SUCCEEDED(held->QueryInterface(iIID, oObject))) return S_OK;
    return E_NOINTERFACE;
  }
};
}  // namespace

QEX_TIE(QEXETestInterfaceSearch, QEXIInterfaceSearch, "TestStandIn");
