/*
 * Prepares a TTRS container for use in its document and supplies the annotation sets shown under a
 * product. Init first treats the container's own members, then registers its navigation and 3D
 * providers with the document. Both providers take their children through AppendSetsOf, which
 * reads the extension of the product given as root and not the container's members. The 3D
 * provider also ties the children it added to the model events of that root.
 */
#include "QEXTTRSContExtensions.h"

#include "QEXTPSAnnotationExtension.h"
#include "documents/QEXFormat.h"
#include "documents/QEXIConnector.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPLMIdentifierSet.h"
#include "documents/QEXIPrdWorkMode.h"
#include "documents/QEXIProviders.h"
#include "features/QEXIContainer.h"
#include "features/QEXIUpgrade.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSSubscriber.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXINavigateObject.h"

namespace {
constexpr const char* kFormat = "QEXTTRSCont";
// The work mode a connected product has unless it tells its own.
constexpr int kConnectedProductMode = 3;

// The work mode of the product that a reference element reaches its geometry through: written only
// when the product tells it.
HRESULT ProductWorkMode(QEXBaseUnknown* iElement, int& ioMode) {
  QEX_var<QEXIRGE> element(iElement);
  QEXBaseUnknown_var product;
  if (!element || FAILED(element->GetProductObject(product))) return E_FAIL;
  QEXIConnector_var connector(product);
  QEXBaseUnknown_var connected;
  if (!connector || FAILED(connector->GetConnectedObject(connected.Out())) || !connected) return E_FAIL;
  // The result of GetWorkMode is not checked, so this value stands when the call leaves the mode
  // unwritten.
  int mode = kConnectedProductMode;
  QEXIPLMIdentifierSet_var identified(connected);
  QEXUnicodeString identifier;
  // The identifier is needed to ask for the work mode, so a product that cannot give one ends the
  // search with the caller's mode unchanged.
  if (!identified || FAILED(identified->GetIdentifier(identifier))) return E_FAIL;
  QEXIPrdWorkMode_var workMode(connected);
  if (!workMode) return E_FAIL;
  workMode->GetWorkMode(mode, identifier);
  ioMode = mode;
  return S_OK;
}

// Activates the TTRS subscribers among the container's reference elements; from the first element
// whose product tells a work mode on, each of them updates its work mode when that mode is design.
void ActivateSubscribers(QEXIContainer& iContainer) {
  QEXListValQEXBaseUnknown_var elements;
  iContainer.ListMembersOfType(QEXIRGE::kInterfaceName, elements);
  int mode = static_cast<int>(QEXTTRSWorkMode::Design);
  // Starting as a failure makes the first subscriber search for a mode; after the first success no
  // further product is asked. With subscribers A, B and C where only B's product answers, A is
  // just activated, while B and C share B's mode.
  HRESULT found = E_FAIL;
  for (const QEXBaseUnknown_var& element : elements) {
    QEX_var<QEXITTRSSubscriber> subscriber(element);
    // An element that is no subscriber is passed over before the search, so its product cannot
    // decide the mode.
    if (!subscriber) continue;
    subscriber->Activate(true);
    if (FAILED(found)) found = ProductWorkMode(element.Get(), mode);
    if (FAILED(found)) continue;
    if (mode != static_cast<int>(QEXTTRSWorkMode::Design)) continue;
    if (QEX_var<QEXITTRSWorkModeStatus> status(element); status) status->UpdateWorkMode();
  }
}

void UpgradeMembers(QEXIContainer& iContainer) {
  QEXListValQEXBaseUnknown_var members;
  iContainer.ListMembersOfType(QEXIUpgrade::kInterfaceName, members);
  for (const QEXBaseUnknown_var& member : members)
    if (QEXIUpgrade_var upgrade(member); upgrade) upgrade->Upgrade(nullptr);
}

template <class Provider>
void Register(QEXIProviders& ioProviders, QEXBaseUnknown* iContainer) {
  // A container that does not answer the provider's interface registers nothing, and Init goes on.
  if (QEX_var<Provider> provider(iContainer); provider)
    ioProviders.AddProvider(Provider::kIID, provider.Get());
}

// The children a provider adds under a product: the members of its annotation extension's list that
// answer the provider's interface, appended to the caller's list (made on the first one).
template <class Child>
HRESULT AppendSetsOf(QEXBaseUnknown* iRoot, QEXListPtrQEXBaseUnknown** ioChildren,
                     QEXListValQEXBaseUnknown_var& oAppended) {
  if (!iRoot || !ioChildren) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> extension = annotation_extension::OfReference(iRoot);
  if (!extension || !annotation_extension::Declares(*extension)) return E_FAIL;
  // Success means at least one child was added: if one of three members answers the interface the
  // result is S_OK, if none does it stays E_FAIL.
  HRESULT result = E_FAIL;
  for (const QEXBaseUnknown_var& member : annotation_extension::Members(*extension)) {
    QEX_var<Child> child(member);
    if (!child) continue;
    // The list is made only when there is a child to put in it, so a root without any leaves the
    // caller's pointer null.
    if (!*ioChildren) *ioChildren = new QEXListPtrQEXBaseUnknown();
    (*ioChildren)->Append(QEXBaseUnknown_var(child.Get()));
    // The caller gets the additions of this call apart from the list, which may already hold
    // children from elsewhere.
    oAppended.Append(member);
    result = S_OK;
  }
  return result;
}
}  // namespace

void QEXEInitTTRSCont::Init(bool) {
  QEXBaseUnknown* container = &Object();
  // An object that is no QEXIContainer skips the work on members but still has its providers and
  // format registered.
  if (QEXIContainer_var members(container); members) {
    ActivateSubscribers(*members);
    UpgradeMembers(*members);
  }
  QEXILinkableObject_var linkable(container);
  if (QEXIProviders_var providers(linkable ? linkable->GetDocument() : nullptr); providers) {
    Register<QEXINavigateProvider>(*providers, container);
    Register<QEXI3DVisuProvider>(*providers, container);
  }
  // The format is looked up by name first, so the next container to be initialised finds it and
  // does not create it again.
  if (!QEXFormat::GetRegisteredFormat(kFormat)) QEXFormat::Create(kFormat);
}

QEXBaseUnknown* QEXEInitTTRSCont::GetRootContainer(const char* iInterfaceName) {
  QEXILinkableObject_var linkable(&Object());
  QEXInit_var document(linkable ? linkable->GetDocument() : nullptr);
  return document ? document->GetRootContainer(iInterfaceName) : nullptr;
}

HRESULT QEXENavigateProviderTTRSCont::GetChildren(QEXBaseUnknown* iRoot,
                                                  QEXListPtrQEXBaseUnknown** ioChildren) {
  // Needed by the shared helper only; the navigation tree has no further use for it.
  QEXListValQEXBaseUnknown_var appended;
  return AppendSetsOf<QEXINavigateObject>(iRoot, ioChildren, appended);
}

HRESULT QEXE3DVisuProviderTTRSCont::GetChildren(QEXBaseUnknown* iRoot,
                                                QEXListPtrQEXBaseUnknown** ioChildren) {
  QEXListValQEXBaseUnknown_var appended;
  // The result is kept until the events are sent. On failure nothing was appended, so the loop
  // below has nothing to do.
  const HRESULT result = AppendSetsOf<QEXI3DGeoVisu>(iRoot, ioChildren, appended);
  if (QEXIModelEvents_var events(iRoot); events)
    for (const QEXBaseUnknown_var& child : appended) {
      // Only children added by this call are attached and sent, each attached before it is sent.
      events->AttachChild(child.Get());
      events->SendChild(child.Get());
    }
  return result;
}
