/*
 * Lets a document collect provider objects and list them by interface, in the order they were
 * added; both methods share one vector that only grows.
 */
#include <vector>

#include "QEXDocument.h"
#include "documents/QEXIProviders.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The providers of a document, each held with the interface it was registered for, until the
// document goes.
class QEXDocumentProviders final : public QEXExtension<QEXIProviders> {
 public:
  HRESULT AddProvider(const QEXIID& iInterface, QEXBaseUnknown* iProvider) override {
    if (!iProvider) return E_INVALIDARG;
    const QEXDocument* document = QEXDocument::Of(&Object());
    QEXBaseUnknown_var provider;
    // The pointer stored is the one this query yields, so a provider that does not answer to the
    // interface is refused with E_FAIL.
    if (!document || FAILED(iProvider->QueryInterface(iInterface, provider.OutVoid()))) return E_FAIL;
    // Duplicates are judged per interface: the same object added twice for one gives S_FALSE, but
    // it can still be added for another.
    for (const Registration& registered : _providers)
      if (registered.Interface == iInterface && QEXComCmp(registered.Provider.Get(), provider.Get()))
        return S_FALSE;
    _providers.push_back({iInterface, provider});
    return S_OK;
  }

  HRESULT ListProviders(const QEXIID& iInterface, QEXListValQEXBaseUnknown_var& ioProviders) override {
    // Matches are appended to what the caller's list already holds, and finding none is still
    // S_OK.
    for (const Registration& registered : _providers)
      if (registered.Interface == iInterface) ioProviders.Append(registered.Provider);
    return S_OK;
  }

 private:
  struct Registration {
    QEXIID Interface;
    QEXBaseUnknown_var Provider;
  };
  std::vector<Registration> _providers;
};
}  // namespace

QEX_TIE(QEXDocumentProviders, QEXIProviders, kQEXDocumentLateType);
