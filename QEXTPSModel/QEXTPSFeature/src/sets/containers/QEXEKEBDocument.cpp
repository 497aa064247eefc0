/*
 * Answers a document's annotation sets and part container, in one way for a part document and in
 * another for product-like objects. Both forms of GetSets end in a QEXITPSSetManager: the part
 * form goes from container to part feature to manager, while the other asks its own object
 * directly. Mode, flag and output lists are handed to the manager unchanged.
 */
#include "QEXEKEBDocument.h"

#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXInit.h"
#include "documents/QEXMmiPrivateServicesAccess.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXITPSSetManager.h"

namespace {
constexpr const char* kPartContainer = "QEXPrtCont";
constexpr const char* kPartContainerInterface = "QEXIPrtContainer";
}  // namespace

HRESULT QEXEKEBDocumentPart::GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                                     QEXListValQEXUnicodeString* ioNames) {
  QEX_var<IUnknown> container;
  if (FAILED(GetPartContainer(container.Out()))) return E_FAIL;
  QEX_var<QEXIPrtContainer> partContainer(container);
  QEXISpecObject_var part;
  if (!partContainer || FAILED(partContainer->GetPartFeature(part))) return E_FAIL;
  QEX_var<QEXITPSSetManager> manager(part);
  if (!manager) return E_FAIL;
  return manager->GetSets(ioSets, iMode, iFlag, ioObjects, ioNames);
}

HRESULT QEXEKEBDocumentPart::GetPartContainer(IUnknown** oContainer) {
  if (!oContainer) return E_FAIL;
  *oContainer = nullptr;
  // The container is asked for by its kind first; the root container below is tried only when that
  // fails.
  if (SUCCEEDED(QEXGetApplicativeContainer(reinterpret_cast<void**>(oContainer), &Object(),
                                           QEXIContainer::kIID, kPartContainer)))
    return S_OK;
  QEXInit_var init(&Object());
  if (!init) return E_FAIL;
  QEXBaseUnknown* root = init->GetRootContainer(kPartContainerInterface);
  if (!root) return E_FAIL;
  return root->QueryInterface(QEXIContainer::kIID, reinterpret_cast<void**>(oContainer));
}

// A false answer also covers the failures on the way: no document, no services or no
// representation reference.
bool QEXEKEBDocumentPart::IsNativeData() {
  QEXILinkableObject_var linkable(&Object());
  QEXBaseUnknown* document = linkable ? linkable->GetDocument() : nullptr;
  QEXIMmiRepRefServices_var services;
  if (!document || FAILED(QEXMmiPrivateServicesAccess::GetRepRefServices(services.Out()))) return false;
  QEXBaseUnknown_var representation;
  if (FAILED(services->GetRepReference(document, representation.Out())) || !representation) return false;
  return !QEXOmbIsWkINGwData(representation.Get());
}

HRESULT QEXEKEBDocumentProdProc::GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                                         QEXListValQEXUnicodeString* ioNames) {
  if (!ioSets) return E_FAIL;
  QEX_var<QEXITPSSetManager> manager(&Object());
  if (!manager) return E_FAIL;
  return manager->GetSets(ioSets, iMode, iFlag, ioObjects, ioNames);
}

// The output is cleared before the failure is returned, so a caller that ignores the code still
// reads null. A null output pointer is accepted.
HRESULT QEXEKEBDocumentProdProc::GetPartContainer(IUnknown** oContainer) {
  if (oContainer) *oContainer = nullptr;
  return E_FAIL;
}
