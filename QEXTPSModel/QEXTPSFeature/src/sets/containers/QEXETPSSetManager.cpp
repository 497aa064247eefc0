/*
 * Gathers annotation sets into a list the caller may share between searches, and technological
 * features from the containers of a part's document. The part's search reads its own children. The
 * product's search reads the annotation extension of its reference product and, in mode 1, hands
 * the same list on to the documents of its representations, so that everything ends up in one
 * list. Both searches append and do not clear, so earlier content stays in front. Once the list
 * exists, a missing interface ends a set search with S_OK and what was found so far, while the
 * feature search answers E_UNEXPECTED.
 */
#include "QEXETPSSetManager.h"

#include "QEXTPSAnnotationExtension.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXICompoundContainer.h"
#include "documents/QEXIKEBDocument.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPLMRepInstances.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdReferenceServices.h"
#include "documents/QEXIProduct.h"
#include "features/QEXIContainer.h"
#include "features/QEXIDescendants.h"
#include "knowledge/QEXICkeParm.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSAttributeAutoPublish.h"

namespace {
// The caller's list, made when it has none; false when there is no pointer or it cannot be made.
bool Prepare(QEXITPSList** ioSets) {
  if (!ioSets) return false;
  // A list that is already there keeps its content; mode 1 of the product relies on this to gather
  // several documents into one list.
  if (!*ioSets) *ioSets = QEXCreateQEXITPSList();
  return *ioSets != nullptr;
}

void AppendTo(QEXITPSList& ioSets, const QEXITPSComponent_var& iSet) {
  // Positions count from 0, so the count is the place after the last item: with 3 items at 0 to 2,
  // the new one goes to 3.
  ioSets.InsertItem(ioSets.GetCount(), iSet.Get());
}

// What a product walks in mode 1: its parts' documents and the sets they list.
constexpr int kWithRepresentedParts = 1;

// The containers of a part document that hold technological features.
constexpr const char* kPartContainer = "QEXPrtCont";
constexpr const char* kHarnessContainer = "ElectricalHarnessData";
constexpr const char* kTechnologicalResults = "QEXTechnoResultContainer";

QEXIContainer_var ContainerOf(QEXICompoundContainer& iCompound, const char* iName) {
  // The result is empty when the compound has no such container or it does not answer
  // QEXIContainer; the users of this function test for that.
  return QEXIContainer_var(QEXBaseUnknown_var::Adopt(iCompound.GetContainer(iName)).Get());
}

// Appends the container's features that answer the interface.
template <class Interface>
void AppendFeaturesOf(const QEXIContainer_var& iContainer, QEXListValQEXISpecObject_var& ioFeatures) {
  // An absent container adds nothing and is no failure, so a document need not have all the
  // containers searched.
  if (!iContainer) return;
  QEXListValQEXBaseUnknown_var members;
  iContainer->ListMembersOfType(Interface::kInterfaceName, members);
  for (const QEXBaseUnknown_var& member : members)
    if (QEXISpecObject_var feature(member); feature) ioFeatures.Append(feature);
}

// Appends the fathers of the container's boolean parameters that are off: each marks its father as a
// technological feature. False when a member that answers as a parameter is no feature or no parameter.
bool AppendMarkedFeatures(QEXIContainer& iContainer, QEXListValQEXISpecObject_var& ioFeatures) {
  QEXListValQEXBaseUnknown_var parameters;
  iContainer.ListMembersOfType(QEXICkeParm::kInterfaceName, parameters);
  for (const QEXBaseUnknown_var& member : parameters) {
    const QEXISpecObject_var feature(member);
    const QEXICkeParm_var parameter(member);
    // Fathers appended before the failing member stay in the caller's list.
    if (!check::Handle(feature, QEX_HERE) || !check::Handle(parameter, QEX_HERE)) return false;
    // Only a boolean that was read successfully as false gets past the test below. The kind is
    // checked first, so the value is asked of boolean parameters alone, and a failed read counts
    // like a parameter that is on.
    bool on = true;
    if (parameter->GetKind() != QEXCkeParmKind::Boolean || FAILED(parameter->GetBooleanValue(on)) || on)
      continue;
    // A father with two such parameters is appended twice here; GetTechFeatures removes the
    // repeats at its end.
    if (QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather()); father)
      ioFeatures.Append(father);
  }
  return true;
}
}  // namespace

// The mode, the flag and the work lists have no effect here: a part gives the same sets in mode 0
// and in mode 1.
HRESULT QEXETPSSetManagerMechPart::GetSets(QEXITPSList** ioSets, int, bool, QEXRawCollPV*,
                                           QEXListValQEXUnicodeString*) {
  if (!Prepare(ioSets)) return E_FAIL;
  QEX_var<QEXIDescendants> part(&Object());
  if (!part) return S_OK;
  QEXListValQEXISpecObject_var children;
  // Children are sought by the private set interface, but the list holds QEXITPSComponent items,
  // so a child that does not answer that as well is left out.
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
  // The extension is read from the reference product, so an instance gives the sets listed for its
  // reference.
  if (QEX_var<QEXISpecAttrAccess> extension = annotation_extension::OfReference(product); extension)
    for (const QEXBaseUnknown_var& member : annotation_extension::Members(*extension))
      if (QEXITPSComponent_var set(member); set) AppendTo(**ioSets, set);
  if (iMode != kWithRepresentedParts) return S_OK;
  // The work lists go down to every document; the caller's when it gives both.
  QEXRawCollPV objects;
  QEXListValQEXUnicodeString names;
  // The two lists are used as a pair: if the caller gives ioObjects but no ioNames, both local
  // lists are used and the caller's one stays untouched.
  const bool given = ioObjects && ioNames;
  QEXRawCollPV* workObjects = given ? ioObjects : &objects;
  QEXListValQEXUnicodeString* workNames = given ? ioNames : &names;
  QEXIPrdReferenceServices_var references(product);
  // A product that lacks either interface is replaced by its reference product for the question
  // below. If that cannot be reached, the handle keeps what the product itself gave, which may be
  // empty.
  if (!QEXIPLMRepInstances_var(product) || !references) {
    QEXIPrdObject_var asObject(product);
    QEXIPrdObject_var reference;
    if (asObject && SUCCEEDED(asObject->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid())))
      references = QEXIPrdReferenceServices_var(reference);
  }
  QEXListValQEXBaseUnknown_var represented;
  // The sets of the extension are already in the list, so a product without readable
  // representations still succeeds.
  if (!references || FAILED(references->GetRepReferences(represented))) return S_OK;
  for (const QEXBaseUnknown_var& representation : represented) {
    QEXILinkableObject_var linkable(representation);
    // The result of each document is not looked at, so one that fails does not stop the others; a
    // representation without a suitable document is skipped.
    if (QEXIKEBDocument_var document(linkable ? linkable->GetDocument() : nullptr); document)
      document->GetSets(ioSets, kWithRepresentedParts, iFlag, workObjects, workNames);
  }
  return S_OK;
}

HRESULT QEXETPSSetManagerMechPart::GetTechFeatures(QEXListValQEXISpecObject_var& ioFeatures) {
  const QEXILinkableObject_var part(&Object());
  if (!check::Handle(part, QEX_HERE)) return E_UNEXPECTED;
  QEXBaseUnknown* document = part->GetDocument();
  if (!check::Pointer(document, QEX_HERE)) return E_UNEXPECTED;
  const QEXICompoundContainer_var compound(
      QEXBaseUnknown_var::Adopt(QEXGetCompoundContainer(document)).Get());
  if (!check::Handle(compound, QEX_HERE)) return E_UNEXPECTED;
  // The containers are optional, but a bad parameter in the part container ends the whole search
  // before the other two are read.
  if (const QEXIContainer_var container = ContainerOf(*compound, kPartContainer); container) {
    if (!AppendMarkedFeatures(*container, ioFeatures)) return E_UNEXPECTED;
    AppendFeaturesOf<QEXITTRSAttributeAutoPublishSpecific>(container, ioFeatures);
  }
  AppendFeaturesOf<QEXITTRSAttributeAutoPublish>(ContainerOf(*compound, kHarnessContainer), ioFeatures);
  AppendFeaturesOf<QEXITTRSAttributeAutoPublish>(ContainerOf(*compound, kTechnologicalResults), ioFeatures);
  // A feature can come in both as the father of a parameter and as a published member. One pass at
  // the end covers all three containers and also what the caller's list held before.
  ioFeatures.RemoveDuplicates();
  return S_OK;
}
