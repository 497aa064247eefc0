#include "QEXETPSSetManager.h"

#include "QEXTPSAnnotationExtension.h"
#include "documents/QEXIKEBDocument.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPLMRepInstances.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdReferenceServices.h"
#include "documents/QEXIProduct.h"
#include "features/QEXIDescendants.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
// The caller's list, made when it has none; false when there is no pointer or it cannot be made.
bool Prepare(QEXITPSList** ioSets) {
  if (!ioSets) return false;
  if (!*ioSets) *ioSets = QEXCreateQEXITPSList();
  return *ioSets != nullptr;
}

void AppendTo(QEXITPSList& ioSets, const QEXITPSComponent_var& iSet) {
  ioSets.InsertItem(ioSets.GetCount(), iSet.Get());
}

// What a product walks in mode 1: its parts' documents and the sets they list.
constexpr int kWithRepresentedParts = 1;
}  // namespace

HRESULT QEXETPSSetManagerMechPart::GetSets(QEXITPSList** ioSets, int, bool, QEXRawCollPV*,
                                           QEXListValQEXUnicodeString*) {
  if (!Prepare(ioSets)) return E_FAIL;
  QEX_var<QEXIDescendants> part(&Object());
  if (!part) return S_OK;
  QEXListValQEXISpecObject_var children;
  part->GetAllChildren(QEXITPSPrivateSet::kInterfaceName, children);
  for (const QEXISpecObject_var& child : children)
    if (QEXITPSComponent_var set(child); set) AppendTo(**ioSets, set);
  return S_OK;
}

HRESULT QEXETPSSetManagerProduct::GetSets(QEXITPSList** ioSets, int iMode, bool iFlag,
                                          QEXRawCollPV* ioObjects, QEXListValQEXUnicodeString* ioNames) {
  if (!Prepare(ioSets)) return E_FAIL;
  QEXBaseUnknown* product = &Object();
  if (!QEXIProduct_var(product)) return S_OK;
  if (QEX_var<QEXISpecAttrAccess> extension = annotation_extension::OfReference(product); extension)
    for (const QEXBaseUnknown_var& member : annotation_extension::Members(*extension))
      if (QEXITPSComponent_var set(member); set) AppendTo(**ioSets, set);
  if (iMode != kWithRepresentedParts) return S_OK;
  // The work lists go down to every document; the caller's when it gives both.
  QEXRawCollPV objects;
  QEXListValQEXUnicodeString names;
  const bool given = ioObjects && ioNames;
  QEXRawCollPV* workObjects = given ? ioObjects : &objects;
  QEXListValQEXUnicodeString* workNames = given ? ioNames : &names;
  QEXIPrdReferenceServices_var references(product);
  if (!QEXIPLMRepInstances_var(product) || !references) {
    QEXIPrdObject_var asObject(product);
    QEXIPrdObject_var reference;
    if (asObject && SUCCEEDED(asObject->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid())))
      references = QEXIPrdReferenceServices_var(reference);
  }
  QEXListValQEXBaseUnknown_var represented;
  if (!references || FAILED(references->GetRepReferences(represented))) return S_OK;
  for (const QEXBaseUnknown_var& representation : represented) {
    QEXILinkableObject_var linkable(representation);
    if (QEXIKEBDocument_var document(linkable ? linkable->GetDocument() : nullptr); document)
      document->GetSets(ioSets, kWithRepresentedParts, iFlag, workObjects, workNames);
  }
  return S_OK;
}
