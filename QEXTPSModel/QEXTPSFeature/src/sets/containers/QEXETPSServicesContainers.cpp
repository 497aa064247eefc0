/*
 * Finds or makes the annotation sets, result sets and containers of a part or product, and
 * resolves objects to their product, part and document. A request for a regular set narrows from
 * object to part to document, searches the sets already there, and reaches the set factory only
 * when nothing is found and the mode permits creation. Result sets follow a parallel path that
 * splits in two: a part keeps them in its part container, a product registers them in an
 * annotation extension. Drafting standards are imported either from another set or by name, with
 * ISO as a possible fall-back.
 */
#include "QEXETPSServicesContainers.h"

#include "QEXTPSAnnotationExtension.h"

#include <vector>

#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXIDocRoots.h"
#include "documents/QEXIKEBDocument.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPLMComponent.h"
#include "documents/QEXIPLMRepInstances.h"
#include "documents/QEXIPrdDocumentToProducts.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdReferenceServices.h"
#include "documents/QEXIProduct.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXIPsiRepRefApplicativeDataAccess.h"
#include "documents/QEXIPsiRepRefRetrieveMode.h"
#include "documents/QEXIPsiRepresentationReference.h"
#include "documents/QEXInit.h"
#include "documents/QEXPLMApplicativeContainerServices.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXAnnStandardServices.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDftElementWithStandard.h"
#include "drafting/QEXIDftGlobalStandardManager.h"
#include "drafting/QEXIDftStandardProvider.h"
#include "drafting/QEXIDrawing.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwMappingTable.h"
#include "drafting/QEXLayout2DLToolbox.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIAlias.h"
#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"
#include "features/QEXIDescendants.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIOsmExtendable.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXOmbSession.h"
#include "features/QEXOsmCreateEarlateBlockByName.h"
#include "messages/QEXMsgCatalog.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXLog.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"
#include "support/QEXInternalError.h"
#include "support/QEXWideText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBResultSet.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBTolerancingSchema.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSExtension.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXKEBComponent62.h"
#include "tolerancing/QEXKEBComponent66.h"
#include "tolerancing/QEXTPSComponent60.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXITTRSSetManagementServices.h"
#include "visu/KIRVOPart.h"
#include "visu/QEXIKEBSetVisuManagement.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// What the find-or-create operations do.
enum class Mode : int {
  FindOrCreate = 0,
  FindOnly = 1,
  // Make without looking first (result sets); regular sets refuse it.
  CreateOnly = 2,
};

// Whether a result-set request may make one: any mode other than these only searches.
bool MakesResultSet(int iMode) {
  // Modes 0 and 2 pass. Mode 1 and any unlisted number, such as 7, only search, so an unexpected
  // value cannot make a set.
  return iMode == static_cast<int>(Mode::FindOrCreate) || iMode == static_cast<int>(Mode::CreateOnly);
}

constexpr std::string_view kPartDocumentType = "QEXPart";
constexpr std::string_view kProcessDocumentType = "QEXProcess";
constexpr const char* kPartContainer = "QEXPrtCont";
constexpr const char* kTTRSContainer = "QEXTTRSCont";
constexpr const char* kFeatureContainerType = "QEXFeatCont";
constexpr const char* kPartContainerInterface = "QEXIPrtContainer";
constexpr const char* kSetSchemaBloc = "QEXTPSSetSchemaData";
constexpr const char* kDefaultStandard = "ISO";
// Set (any value): standards are imported without the smart initialisation of a new container.
constexpr const char* kOldImportVariable = "KEB_OLD_STDIMPORT_STRATEGY";
constexpr Attribute<QEXISpecObject_var> kAggregated{"_FtrList"};

// The instantiation code is not passed on, so callers test the handle before they use it.
QEXKEBComponent46_var Documents() {
  QEXKEBComponent46_var documents;
  QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out());
  return documents;
}

// The document an object lives in, held.
QEXBaseUnknown_var DocumentOf(QEXBaseUnknown* iObject) {
  QEXBaseUnknown_var document;
  // An empty handle stands for a null object, a missing service or an object without a document.
  // Callers therefore test the result and get no error code.
  if (QEXKEBComponent46_var documents = Documents(); documents && iObject)
    documents->GetDocument(iObject, document.Out());
  return document;
}

// A part document's part container, by its kind or as its root container.
QEX_var<QEXIPrtContainer> PartContainerOf(QEXBaseUnknown* iDocument) {
  QEX_var<QEXIPrtContainer> container;
  if (!iDocument) return container;
  // The lookup by kind comes first, and the root container is asked for only when it fails. An
  // empty handle means that neither gave a container.
  if (SUCCEEDED(
          QEXGetApplicativeContainer(container.OutVoid(), iDocument, QEXIPrtContainer::kIID, kPartContainer)))
    return container;
  if (QEXInit_var init(iDocument); init)
    container = QEX_var<QEXIPrtContainer>(init->GetRootContainer(kPartContainerInterface));
  return container;
}

// Accepts an empty container and answers an empty part, so callers can chain it after
// PartContainerOf and test once at the end.
QEXISpecObject_var PartOf(const QEX_var<QEXIPrtContainer>& iContainer) {
  QEXISpecObject_var part;
  if (iContainer) iContainer->GetPartFeature(part);
  return part;
}

// The part of a representation reference (a part document); empty for any other object.
QEXISpecObject_var PartOfRepresentation(QEXBaseUnknown* iObject) {
  QEXIPsiRepRefApplicativeDataAccess_var representation(iObject);
  QEX_var<QEXIPrtContainer> container;
  // Failure is an empty part, not an error. This lets FindOrCreateSet and GetOrCreateResultSet try
  // it on whatever object they get and fall back to other ways.
  if (!representation || FAILED(representation->GetApplicativeContainer(
                             kPartContainer, QEXIPrtContainer::kIID, container.OutVoid())))
    return {};
  return PartOf(container);
}

// The first of the document's sets that answers the interface; a result set counts only when asked.
template <class Interface>
QEX_var<Interface> FirstSetOf(QEXBaseUnknown* iDocument, bool iResultSet) {
  QEXIKEBDocument_var document(iDocument);
  QEXITPSList_var sets;
  if (!document || FAILED(document->GetSets(sets.Out(), 1, false, nullptr, nullptr)) || !sets) return {};
  // Positions in a QEXITPSList run from 0 to count - 1, while the QEXListVal lists in this code
  // are read from 1. Mixing the two skips an element or reads past the end.
  for (int position = 0; position < sets->GetCount(); ++position) {
    QEXITPSComponent_var member;
    sets->GetItem(position, member.Out());
    // Regular sets and result sets share the document's list. The kind is compared before the
    // interface, because a request for a general interface such as QEXISpecObject could otherwise
    // return a set of the wrong kind.
    const bool isResultSet = !QEX_var<QEXIKEBResultSet>(member).IsNull();
    if (isResultSet != iResultSet) continue;
    if (QEX_var<Interface> found(member); found) return found;
  }
  return {};
}

// A new set's display, once it is made: its representation, with its container's redraw in a process.
HRESULT ShowNewSet(QEXBaseUnknown* iSet, bool iCreated, QEXBaseUnknown* iDocument) {
  if (!iSet || !iDocument) return E_FAIL;
  // A set that was found, not made, needs no display work and succeeds here, even if it has no
  // display interface.
  if (!iCreated) return S_OK;
  QEXITPSVisuUpdate_var visu(iSet);
  if (!visu) return E_FAIL;
  // Preparation comes first and the rebuild last; in a process document the container's redraw
  // runs between the two.
  visu->PrepareVisu(nullptr, 0);
  if (iDocument->IsAKindOf(kProcessDocumentType))
    if (QEX_var<QEXIRedrawEvent> redraw(QEXBaseUnknown_var::Adopt(QEXGetCompoundContainer(iDocument)).Get());
        redraw)
      redraw->RedrawContainer();
  visu->RebuildVisu();
  return S_OK;
}

// The active path of the editor, or of the current one when null.
QEXPathElement_var ActivePath(QEXFrmEditor* iEditor) {
  QEX_var<QEXFrmEditor> editor(iEditor);
  // The current editor is borrowed.
  if (!editor) editor = QEX_var<QEXFrmEditor>(QEXFrmEditor::GetCurrentEditor());
  if (!editor) return {};
  // The handle adopts the path, so it is released when the last handle goes and callers have
  // nothing to release themselves.
  return QEXPathElement_var::Adopt(editor->GetUIActiveObject());
}

// How the representation is loaded, as the session's retrieve modes tell; Unknown for any other object.
int RetrieveModeOf(QEXBaseUnknown* iObject) {
  // The mode stays Unknown when the retrieve-mode component is not available or the object is no
  // representation reference. GetSetsOfRepresentation then adds nothing and still succeeds.
  int mode = static_cast<int>(QEXPsiRepRefRetrieveMode::Unknown);
  const auto modes =
      QEXRef<QEXObject>::Adopt(new QEXObject(QEXLateType::Declare("QEXPsiRepRefRetrieveMode")));
  QEXIPsiRepRefRetrieveMode_var retrieveModes(static_cast<QEXBaseUnknown*>(modes.Get()));
  if (retrieveModes && QEX_var<QEXIPsiRepresentationReference>(iObject))
    retrieveModes->GetRetrieveMode(iObject, mode);
  return mode;
}

// Whether the standard is the one of the 2D layout of the part whose document holds the drafting
// container. E_FAIL when the target is no part document's, or its part has no layout with a standard.
HRESULT IsLayoutStandard(const QEXUnicodeString& iStandard, QEXBaseUnknown* iTarget, bool& oSame) {
  // Success means that a comparison took place, and oSame carries its outcome. ImportByName
  // depends on the difference: a part without a layout gives E_FAIL, which must not be read as a
  // different standard.
  oSame = false;
  QEXKEBComponent46_var documents = Documents();
  QEXBaseUnknown_var document;
  int kind = static_cast<int>(QEXKEBDocumentKind::None);
  if (!documents || FAILED(documents->GetDocument(iTarget, document.Out())) ||
      FAILED(documents->GetDocumentKind(iTarget, &kind)) ||
      kind != static_cast<int>(QEXKEBDocumentKind::Part))
    return E_FAIL;
  QEXInit_var init(document);
  const QEX_var<QEXIPrtContainer> container(init ? init->GetRootContainer(kPartContainerInterface) : nullptr);
  const QEXISpecObject_var part = PartOf(container);
  QEX_var<QEXIDrawing> drawing;
  if (!part || FAILED(QEXLayout2DLToolbox::GetLayout2DL(part.Get(), QEXIDrawing::kIID, drawing.OutVoid())))
    return E_FAIL;
  const QEX_var<QEXIDftElementWithStandard> layout(drawing);
  if (!layout) return E_FAIL;
  wchar_t* name = nullptr;
  if (FAILED(layout->GetStandardName(&name)) || !name) return E_FAIL;
  oSame = QEXTakeWideText(name) == iStandard;
  return S_OK;
}

// Copies the handle before detaching, so the output gets a reference of its own and the source
// handle still releases the other. An empty handle fails without touching the output, which is why
// callers clear it beforehand.
template <class Interface>
HRESULT Hand(const QEX_var<Interface>& iObject, Interface** oObject) {
  if (!iObject) return E_FAIL;
  *oObject = QEX_var<Interface>(iObject).Detach();
  return S_OK;
}
}  // namespace

// ---- Current part and paths

HRESULT QEXETPSServicesContainers::GetCurrentPart(IUnknown** oPart, QEXFrmEditor* iEditor) {
  if (!oPart) return E_FAIL;
  QEXPathElement_var path = ActivePath(iEditor);
  if (!path) return E_FAIL;
  // The element taken from the leaf end decides which case below applies: a product, a capture, a
  // part, or another object that is resolved through its document.
  path->InitToLeafElement();
  QEXBaseUnknown* leaf = path->NextFatherElement();
  if (!leaf) return E_FAIL;
  // A product in the path: its reference, unless a part stands below it.
  if (QEXIProduct_var(leaf)) {
    if (QEXBaseUnknown_var::Adopt(path->FindElement(QEXIPrtPart::kIID))) return E_FAIL;
    QEXIPrdObject_var product(leaf);
    QEXIPrdObject_var reference;
    // The product in the path is not what the caller gets: the output is its reference product,
    // and without one the call fails.
    if (!product || FAILED(product->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid())) ||
        !reference)
      return E_FAIL;
    return reference->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(oPart));
  }
  // A capture is resolved through its set, which gives the part. A capture without a set fails;
  // its document is not tried instead.
  if (QEX_var<QEXIKEBCapture> capture(leaf); capture) {
    QEXIKEBSet_var set;
    return FAILED(capture->GetSet(set.Out())) || !set ? E_FAIL : set->GetPart(oPart);
  }
  // A part at the leaf is used directly. Anything else goes through its document, so the answer is
  // then the part of that document's part container.
  QEX_var<QEXIPrtPart> part(leaf);
  if (!part && FAILED(GetPartOfObject(leaf, part.Out()))) return E_FAIL;
  return part->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(oPart));
}

// Walks from the top down and stops at the first KIRVOPart, so the uppermost one wins when several
// are in the path. Finding none is still S_OK, with *oFound false and the output path left as it
// was.
HRESULT QEXETPSServicesContainers::FindPartInPath(QEXPathElement* iPath, QEXBaseUnknown* iObject,
                                                  bool* oFound, QEXPathElement** ioPartPath) {
  if (!iPath || !iObject || !oFound || !ioPartPath) return E_FAIL;
  *oFound = false;
  iPath->InitToTopElement();
  for (QEXBaseUnknown* element = iPath->NextChildElement(); element; element = iPath->NextChildElement()) {
    if (!QEX_var<KIRVOPart>(element)) continue;
    *oFound = true;
    // A path supplied by the caller is extended, not replaced. One is made only for a null
    // pointer, and it then belongs to the caller.
    if (!*ioPartPath) *ioPartPath = QEXCreatePathElement();
    (*ioPartPath)->AddChildElement(element);
    break;
  }
  return S_OK;
}

bool QEXETPSServicesContainers::IsInCurrentPart(QEXBaseUnknown* iObject) {
  QEXIProduct_var product;
  if (FAILED(GetProductOfObject(iObject, product.Out()))) {
    // Without a product there is nothing to compare, so the answer is whether a current part
    // exists at all.
    QEX_var<IUnknown> part;
    return SUCCEEDED(GetCurrentPart(part.Out(), nullptr));
  }
  QEXPathElement_var path = ActivePath(nullptr);
  const QEXBaseUnknown_var part =
      path ? QEXBaseUnknown_var::Adopt(path->FindElement(QEXIPrtPart::kIID)) : nullptr;
  QEXIProduct_var current;
  // The comparison is between products, not parts: the part in the active path is first resolved
  // to its product, and a missing part or product gives false.
  return part && SUCCEEDED(GetProduct(part.Get(), current.Out())) && current->IsEqual(product.Get());
}

HRESULT QEXETPSServicesContainers::GetCurrentSet(QEXFrmEditor* iEditor, QEXIKEBSet** oSet) {
  QEX_var<IUnknown> part;
  if (FAILED(GetCurrentPart(part.Out(), iEditor))) return E_FAIL;
  // FindOnly keeps this a pure query: a part that has no set yet gives E_FAIL and stays without
  // one.
  return FindOrCreateSet(QEXBaseUnknown_var(part.Get()).Get(), {static_cast<int>(Mode::FindOnly)}, oSet,
                         nullptr);
}

bool QEXETPSServicesContainers::HasPartInActivePath(QEXFrmEditor* iEditor) {
  // ActivePath would replace a null editor with the current one. Returning early keeps the answer
  // about the editor that was passed.
  if (!iEditor) return false;
  QEXPathElement_var path = ActivePath(iEditor);
  return path && QEXBaseUnknown_var::Adopt(path->FindElement(QEXIPrtPart::kIID));
}

// ---- Annotation sets

HRESULT QEXETPSServicesContainers::GetOrCreateSetWithStandard(QEXBaseUnknown* iObject, int iMode,
                                                              const wchar_t* iStandard, QEXIKEBSet** oSet,
                                                              bool* oCreated) {
  // The braces fill mode, father and standard in that order. The father has to be null here,
  // because FindOrCreateDocumentSet prefers a father and would then ignore the standard.
  return FindOrCreateSet(iObject, {iMode, nullptr, iStandard}, oSet, oCreated);
}

HRESULT QEXETPSServicesContainers::GetOrCreateSetUnder(QEXBaseUnknown* iObject, int iMode,
                                                       QEXBaseUnknown* iFather, QEXIKEBSet** oSet,
                                                       bool* oCreated) {
  return FindOrCreateSet(iObject, {iMode, iFather}, oSet, oCreated);
}

HRESULT QEXETPSServicesContainers::GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXIKEBSet** oSet,
                                                  bool* oCreated) {
  return FindOrCreateSet(iObject, {iMode}, oSet, oCreated);
}

HRESULT QEXETPSServicesContainers::GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXITPSSet** oSet,
                                                  bool* oCreated) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  QEXIKEBSet_var set;
  const HRESULT result = FindOrCreateSet(iObject, {iMode}, set.Out(), oCreated);
  // The set is tested, not the code. A new set whose display step failed is still handed over,
  // together with the failing code that is returned at the end.
  if (!set) return E_FAIL;
  if (FAILED(set->QueryInterface(QEXITPSSet::kIID, reinterpret_cast<void**>(oSet)))) return E_FAIL;
  return result;
}

// Takes the document as given and skips the display step that FindOrCreateSet runs for a new set.
// The caller can tell from oCreated that it has received one.
HRESULT QEXETPSServicesContainers::GetOrCreateDocumentSet(QEXBaseUnknown* iDocument, int iMode,
                                                          QEXIKEBSet** oSet, bool* oCreated) {
  if (!iDocument || !oSet) return E_FAIL;
  return FindOrCreateDocumentSet(iDocument, {iMode}, oSet, oCreated);
}

HRESULT QEXETPSServicesContainers::FindOrCreateSet(QEXBaseUnknown* iObject, const SetRequest& iRequest,
                                                   QEXIKEBSet** oSet, bool* oCreated) {
  if (!iObject || !oSet) return E_FAIL;
  *oSet = nullptr;
  // A representation reference is replaced by its part; another object stands for itself. What
  // remains must be a part, whose own document is used, or a product, whose part document is
  // looked up. Anything else leaves the document empty and fails.
  QEXBaseUnknown_var part(PartOfRepresentation(iObject).Get());
  if (!part) part = QEXBaseUnknown_var(iObject);
  QEXBaseUnknown_var document;
  if (QEX_var<QEXIPrtPart>(part))
    document = DocumentOf(part.Get());
  else if (QEXIProduct_var(part))
    GetPartDocument(part.Get(), document.Out());
  if (!document) return E_FAIL;
  bool created = false;
  const HRESULT result = FindOrCreateDocumentSet(document.Get(), iRequest, oSet, &created);
  if (oCreated) *oCreated = created;
  // From here a returned set decides, not the code of the document step. The final code is that of
  // the display step, which is S_OK for a set that already existed.
  if (!*oSet) return E_FAIL;
  (void)result;
  return ShowNewSet(QEXISpecObject_var(*oSet).Get(), created, document.Get());
}

HRESULT QEXETPSServicesContainers::FindOrCreateDocumentSet(QEXBaseUnknown* iDocument,
                                                           const SetRequest& iRequest, QEXIKEBSet** oSet,
                                                           bool* oCreated) {
  *oSet = nullptr;
  bool created = false;
  // The exits below go through this lambda so that oCreated is written on failure too. The flag is
  // captured by reference, so the value at the moment of return is reported: a set that was made
  // but could not be attached still counts as created.
  const auto answer = [&](HRESULT iResult) {
    if (oCreated) *oCreated = created;
    return iResult;
  };
  if (iRequest.Mode == static_cast<int>(Mode::CreateOnly)) return answer(E_FAIL);
  if (QEXIKEBSet_var found = FirstSetOf<QEXIKEBSet>(iDocument, false); found) {
    *oSet = found.Detach();
    return answer(S_OK);
  }
  // The search above has already served each mode that may search. Only mode 0 goes on to create;
  // mode 1 or an unlisted number ends here with E_FAIL and nothing made.
  if (iRequest.Mode != static_cast<int>(Mode::FindOrCreate)) return answer(E_FAIL);
  const QEX_var<QEXIPrtContainer> container = PartContainerOf(iDocument);
  if (!container) return answer(E_FAIL);
  const QEXISpecObject_var part = PartOf(container);
  QEX_var<QEXITPSSetFactory> factory(container);
  if (!check::Pointer(factory.Get(), QEX_HERE)) return answer(E_FAIL);
  // A father comes before a standard, and a standard before the settings, so a request with both
  // father and standard uses only the father. The factory's codes are not kept: the test of *oSet
  // after the branches catches a failure in any of them.
  if (iRequest.Father) {
    factory->CreateSetUnder(iRequest.Father, oSet);
  } else if (iRequest.Standard) {
    factory->CreateSet(iRequest.Standard, oSet);
  } else {
    QEXITPSEditorUIKEBInfraSettingAtt_var settings;
    if (SUCCEEDED(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                          QEXITPSEditorUIKEBInfraSettingAtt::kIID, settings.OutVoid()))) {
      // ISO is the starting value, which the settings may overwrite. If the settings component
      // cannot be made, this branch creates no set, not even an ISO one.
      QEXUnicodeString standard(kDefaultStandard);
      settings->GetDefaultStandard(standard);
      factory->CreateSet(standard.ConvertToWChar(), oSet);
    }
  }
  if (!*oSet) return answer(E_FAIL);
  created = true;
  if (QEXIKEBSetVisuManagement_var visu(*oSet); check::Handle(visu, QEX_HERE))
    visu->SetVisuMode(static_cast<int>(QEXSetVisuCode::Synchronise), static_cast<int>(QEXSetVisuScope::Set));
  return answer(AddSetToPart(*oSet, QEXBaseUnknown_var(part.Get())));
}

HRESULT QEXETPSServicesContainers::AddSetToPart(QEXIKEBSet* iSet, const QEXBaseUnknown_var& iPart) {
  if (!iSet || !iPart) return E_FAIL;
  if (QEX_var<QEXIDescendants> part(iPart); part) {
    part->Append(QEXISpecObject_var(iSet));
  }
  const QEXAttributes part(iPart.Get());
  // The result comes from reading the part's aggregated list back, with positions from 1. The
  // first member that can be read gives S_OK; an empty list gives E_FAIL.
  for (int position = 1; position <= part.Size(kAggregated); ++position) {
    QEXISpecObject_var member;
    if (SUCCEEDED(part.Read(kAggregated, member, position)) && member) return S_OK;
  }
  return E_FAIL;
}

HRESULT QEXETPSServicesContainers::GetPartSet(QEXBaseUnknown* iRepresentation, QEXIKEBSet** oSet) {
  if (!iRepresentation || !oSet) return E_FAIL;
  *oSet = nullptr;
  QEXIContainer_var container;
  // The code is passed on as it is, so a caller can tell an unsuitable object from a part
  // container that could not be retrieved.
  if (const HRESULT found = GetPartContainerOfRepresentation(iRepresentation, container.Out()); FAILED(found))
    return found;
  const QEXISpecObject_var part = PartOf(QEX_var<QEXIPrtContainer>(container));
  QEX_var<QEXITPSSetManager> manager(part);
  QEXITPSList_var sets;
  // Exactly one set is accepted. With none, or with two or more, the call fails, whereas
  // FirstSetOf would take the first match.
  if (!manager || FAILED(manager->GetSets(sets.Out(), 1, false, nullptr, nullptr)) || sets->GetCount() != 1)
    return E_FAIL;
  QEXITPSComponent_var set;
  sets->GetItem(0, set.Out());
  if (!set) return E_FAIL;
  return set->QueryInterface(QEXIKEBSet::kIID, reinterpret_cast<void**>(oSet));
}

HRESULT QEXETPSServicesContainers::GetPartSet(QEXBaseUnknown* iRepresentation, QEXITPSSet** oSet) {
  // Null arguments give E_INVALIDARG here but E_FAIL in the overload called below, so the check
  // cannot simply be left to that overload.
  if (!iRepresentation || !oSet) return E_INVALIDARG;
  *oSet = nullptr;
  QEXIKEBSet_var set;
  if (const HRESULT found = GetPartSet(iRepresentation, set.Out()); FAILED(found)) return found;
  return set->QueryInterface(QEXITPSSet::kIID, reinterpret_cast<void**>(oSet));
}

HRESULT QEXETPSServicesContainers::GetSetsOfRepresentation(QEXBaseUnknown* iObject, QEXITPSList** ioSets,
                                                           bool iCreate) {
  if (!iObject || !ioSets) return E_FAIL;
  // A list supplied by the caller is kept and appended to. One is made only for a null pointer,
  // and it stays with the caller even when no set is added.
  if (!*ioSets) *ioSets = QEXCreateQEXITPSList();
  if (!*ioSets) return E_FAIL;
  QEXITPSList& sets = **ioSets;
  // The way the representation is loaded selects the source: in Model mode a single set is looked
  // up, in Visualisation mode the shown sets are listed, and any other mode adds nothing.
  const int mode = RetrieveModeOf(iObject);
  QEXKEBComponent62_var visuServices;
  // A service that cannot be made counts as nothing to add: the call succeeds and the list stays
  // as it was. This service is required before the mode is looked at, so its absence ends Model
  // mode as well.
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::VisuServices, visuServices.Out()))) return S_OK;
  if (mode == static_cast<int>(QEXPsiRepRefRetrieveMode::Model)) {
    QEXTPSComponent60_var modelSets;
    if (FAILED(QEXInstantiate(QEXTPSBaseComponentNumber::SetVisibility, modelSets.Out()))) return S_OK;
    QEXBaseUnknown_var set;
    modelSets->FindSet(iObject, set.Out());
    // iCreate has an effect in this branch only; a representation loaded for visualisation is
    // listed and never given a new set.
    if (!set && iCreate) {
      // What the model's set creation leaves for the caller; the container services do not read it.
      QEXBaseUnknown_var scratch;
      constexpr int kCreation[] = {16, 0, 1};
      modelSets->CreateSet(iObject, set.Out(), scratch.Out(), kCreation[0], kCreation[1], kCreation[2]);
    }
    if (QEXITPSComponent_var found(set); found) sets.InsertItem(sets.GetCount(), found.Get());
  } else if (mode == static_cast<int>(QEXPsiRepRefRetrieveMode::Visualisation)) {
    QEXITPSList_var shown;
    constexpr int kListing = 1;
    if (FAILED(visuServices->ListSets(iObject, shown.Out(), kListing)) || !shown) return S_OK;
    for (int position = 0; position < shown->GetCount(); ++position) {
      QEXITPSComponent_var member;
      shown->GetItem(position, member.Out());
      // Inserting at the current count appends and keeps the listed order. With 2 sets already
      // present, 3 shown sets go to positions 2, 3 and 4.
      sets.InsertItem(sets.GetCount(), member.Get());
    }
  }
  return S_OK;
}

// Returns no code: the outcome is *oSet, which is null when the object has no annotation extension
// or the extension holds no regular set. Result sets in the same extension are passed over.
void QEXETPSServicesContainers::FindSetOfObject(QEXBaseUnknown* iObject, QEXIKEBSet** oSet) {
  if (!oSet) return;
  *oSet = nullptr;
  QEX_var<QEXISpecAttrAccess> extension = annotation_extension::Of(iObject);
  if (!extension) return;
  for (const QEXBaseUnknown_var& member : annotation_extension::Members(*extension))
    if (QEXIKEBSet_var set(member); set && !QEX_var<QEXIKEBResultSet>(member)) {
      *oSet = set.Detach();
      return;
    }
}

HRESULT QEXETPSServicesContainers::GetOrCreateResultSet(QEXBaseUnknown* iObject, int iMode,
                                                        QEXISpecObject** oSet, const wchar_t* iLightSetText,
                                                        bool* oCreated) {
  if (!iObject || !oSet) return E_FAIL;
  *oSet = nullptr;
  QEXBaseUnknown_var part(PartOfRepresentation(iObject).Get());
  // The part is sought first through the representation, then through the document's part
  // container, and last the object stands for itself. A document without a reachable part thus
  // goes on as itself and is accepted only if it answers as a part or product.
  if (!part)
    if (QEXIKEBDocument_var document(iObject); document) {
      QEX_var<IUnknown> container;
      if (SUCCEEDED(document->GetPartContainer(container.Out())))
        part = QEXBaseUnknown_var(PartOf(QEX_var<QEXIPrtContainer>(container)).Get());
    }
  if (!part) part = QEXBaseUnknown_var(iObject);
  QEXBaseUnknown_var document;
  bool created = false;
  if (QEX_var<QEXIPrtPart>(part)) {
    document = DocumentOf(part.Get());
    // This helper and ResultSetOfProduct return nothing. They report through *oSet and created,
    // which are read once after the branches.
    ResultSetOfPart(document.Get(), iMode, iLightSetText, oSet, created);
  } else if (QEXIProduct_var product(part); product) {
    QEXILinkableObject_var linkable(product);
    // The product's own linked document is taken, not the part document that FindOrCreateSet looks
    // for, because ResultSetOfProduct finds or makes its container in this one.
    document = QEXBaseUnknown_var(linkable ? linkable->GetDocument() : nullptr);
    ResultSetOfProduct(product.Get(), document.Get(), iMode, iLightSetText, oSet, created);
  } else {
    return E_FAIL;
  }
  if (oCreated) *oCreated = created;
  if (!*oSet) return E_FAIL;
  return ShowNewSet(*oSet, created, document.Get());
}

void QEXETPSServicesContainers::ResultSetOfPart(QEXBaseUnknown* iDocument, int iMode,
                                                const wchar_t* iLightSetText, QEXISpecObject** oSet,
                                                bool& oCreated) {
  // CreateOnly skips the search, so such a request makes a result set even when the document has
  // one. FindOrCreate makes one only when the search comes back empty.
  if (iMode != static_cast<int>(Mode::CreateOnly))
    if (QEXISpecObject_var found = FirstSetOf<QEXISpecObject>(iDocument, true); found) {
      *oSet = found.Detach();
      return;
    }
  if (!MakesResultSet(iMode)) return;
  const QEX_var<QEXIPrtContainer> container = PartContainerOf(iDocument);
  if (!container) return;
  CreateResultSetIn(QEXIContainer_var(container).Get(), iLightSetText, oSet, oCreated);
  if (!*oSet) return;
  QEXISpecObject_var made(*oSet);
  // The new set is appended to the part once it exists. A part without QEXIDescendants does not
  // undo the creation: the set is still returned.
  if (QEX_var<QEXIDescendants> descendants(PartOf(container)); descendants) descendants->Append(made);
}

void QEXETPSServicesContainers::ResultSetOfProduct(QEXBaseUnknown* iProduct, QEXBaseUnknown* iDocument,
                                                   int iMode, const wchar_t* iLightSetText,
                                                   QEXISpecObject** oSet, bool& oCreated) {
  if (iMode != static_cast<int>(Mode::CreateOnly)) {
    QEXIOsmExtendable_var extendable(iProduct);
    QEXITPSExtension_var extension;
    // The extension is queried before its members are read. A product that has none yet goes
    // straight on to creation, if the mode permits it.
    if (extendable && SUCCEEDED(extendable->QueryExtension(annotation_extension::kIdentifier,
                                                           QEXITPSExtension::kIID, extension.OutVoid()))) {
      if (QEXISpecObject_var found = ResultSetOfExtension(iProduct); found) {
        *oSet = found.Detach();
        return;
      }
    }
  }
  if (!MakesResultSet(iMode) || !iDocument) return;
  QEXIContainer_var container;
  if (FAILED(GetOrCreateTTRSContainer(iDocument, container.Out(), nullptr)) || !container) return;
  // The extension has to be added before RegisterSet runs, because RegisterSet adds nothing to a
  // product without one and the next search would then miss the new set.
  AddAnnotationExtension(*container, iProduct);
  CreateResultSetIn(container.Get(), iLightSetText, oSet, oCreated);
  if (QEXIKEBSet_var set(*oSet); set) RegisterSet(iProduct, set.Get());
}

void QEXETPSServicesContainers::CreateResultSetIn(QEXIContainer* iContainer, const wchar_t* iLightSetText,
                                                  QEXISpecObject** oSet, bool& oCreated) {
  QEX_var<QEXITPSSetFactory> factory(iContainer);
  // The early return leaves oCreated untouched, so callers must start it at false, as
  // GetOrCreateResultSet does.
  if (!factory || FAILED(factory->CreateResultSet(iLightSetText, oSet)) || !*oSet) return;
  QEXUnicodeString name = QEXMsgCatalog::BuildMessage("QEXTPS", "QEXTPS.ResultSet");
  // The suffix is fixed and does not count: a catalogue text "Results" would give "Results.1" for
  // each set made here. A set without QEXIAlias stays unnamed but still counts as created.
  name.Append(".1");
  if (QEXIAlias_var alias(*oSet); alias) alias->SetAlias(name);
  oCreated = true;
}

QEXISpecObject_var QEXETPSServicesContainers::ResultSetOfExtension(QEXBaseUnknown* iProduct) {
  QEX_var<QEXISpecAttrAccess> extension = annotation_extension::Of(iProduct);
  if (!extension) return {};
  // The counterpart of FindSetOfObject: it reads the same member list but accepts only result
  // sets, and the first one wins.
  for (const QEXBaseUnknown_var& member : annotation_extension::Members(*extension))
    if (QEXISpecObject_var set(member); set && QEX_var<QEXIKEBResultSet>(member)) return set;
  return {};
}

void QEXETPSServicesContainers::AddAnnotationExtension(QEXIContainer& iContainer, QEXBaseUnknown* iProduct) {
  QEXICatalogManager_var catalogs(&iContainer);
  QEXBaseUnknown_var catalog;
  // If the catalogue cannot be opened, the product is left as it is and nothing is reported.
  // RegisterSet then has an extension to write to only if the product already had one.
  if (!catalogs ||
      FAILED(catalogs->OpenCatalog(annotation_extension::kCatalog, QEXIContainer::kInterfaceName,
                                   catalog.Out())) ||
      !catalog)
    return;
  if (QEXIOsmExtendable_var extendable(iProduct); extendable)
    extendable->AddExtension(annotation_extension::kIdentifier);
}

void QEXETPSServicesContainers::RegisterSet(QEXBaseUnknown* iProduct, QEXIKEBSet* iSet) {
  const bool isResultSet = !QEX_var<QEXIKEBResultSet>(iSet).IsNull();
  // Regular sets and result sets are checked separately, so a product may list one of each. If a
  // set of the same kind is already listed, it stays and the new one is not added.
  if (isResultSet) {
    if (ResultSetOfExtension(iProduct)) return;
  } else {
    QEXIKEBSet_var found;
    FindSetOfObject(iProduct, found.Out());
    if (found) return;
  }
  if (QEX_var<QEXISpecAttrAccess> extension = annotation_extension::Of(iProduct); extension)
    annotation_extension::Append(*extension, iSet);
}

HRESULT QEXETPSServicesContainers::GetTTRSFactory(QEXIKEBSet* iSet, QEXITTRSFactory** oFactory) {
  if (!iSet || !oFactory) return E_FAIL;
  *oFactory = nullptr;
  QEX_var<IUnknown> part;
  QEX_var<QEXITTRSSetManagementServices> services;
  QEX_var<QEXITTRSSet> ttrsSet;
  // The way leads from set to part, from part to TTRS set, and from there to the factory.
  // Short-circuit evaluation matters, since each step uses what the one before it delivered.
  if (FAILED(iSet->GetPart(part.Out())) || FAILED(CreateQEXITTRSSetManagementServices(services.Out())) ||
      FAILED(services->GetTTRSSet(QEXBaseUnknown_var(part.Get()).Get(), 0, ttrsSet.Out(), nullptr)) ||
      !ttrsSet)
    return E_FAIL;
  return ttrsSet->QueryInterface(QEXITTRSFactory::kIID, reinterpret_cast<void**>(oFactory));
}

HRESULT QEXETPSServicesContainers::GetOrCreateTTRSContainer(QEXBaseUnknown* iDocument,
                                                            QEXIContainer** oContainer, bool* oCreated) {
  if (!iDocument || !oContainer) return E_FAIL;
  *oContainer = nullptr;
  const auto failed = [] {
    QEXReportInternalError("QEXTPSErrors", "FailToCreateDraftingCont", {QEXUnicodeString("DocumentName")},
                           QEX_HERE);
    return E_FAIL;
  };
  if (oCreated) *oCreated = false;
  // A part document never gets a new container here: its part container serves, found by kind or
  // as the root, and oCreated stays false. Failing to find it is reported as an internal error.
  if (iDocument->IsAKindOf(kPartDocumentType)) {
    if (SUCCEEDED(QEXGetApplicativeContainer(reinterpret_cast<void**>(oContainer), iDocument,
                                             QEXIContainer::kIID, kPartContainer)))
      return S_OK;
    QEXInit_var init(iDocument);
    QEXBaseUnknown* root = init ? init->GetRootContainer(kPartContainerInterface) : nullptr;
    // A part document without its part container has nowhere to keep annotations.
    if (!root || FAILED(root->QueryInterface(QEXIContainer::kIID, reinterpret_cast<void**>(oContainer))))
      return failed();
    return S_OK;
  }
  // Other document kinds use a container of their own, looked up by name before one is made, so a
  // later call gets the existing one with oCreated false.
  if (SUCCEEDED(QEXGetApplicativeContainer(reinterpret_cast<void**>(oContainer), iDocument,
                                           QEXIContainer::kIID, kTTRSContainer)))
    return S_OK;
  if (FAILED(QEXCreateApplicativeContainer(reinterpret_cast<void**>(oContainer), iDocument, kTTRSContainer,
                                           QEXIContainer::kIID, kFeatureContainerType, QEXUnicodeString())) ||
      !*oContainer)
    return failed();
  QEXIContainer* container = *oContainer;
  QEXInit_var init(container);
  if (QEXSessionUndoRunning()) {
    // An undo makes the container again: its initialisation is recorded as such, not as a new step.
    if (oCreated) *oCreated = true;
    // Init runs only between a successful start and its matching end. If the step cannot be
    // started, neither Init nor the end call happens, although the container is still returned as
    // created.
    if (SUCCEEDED(QEXOmbSessionRecorder::StartModelerInitStep(container))) {
      if (init) init->Init(false);
      QEXOmbSessionRecorder::EndModelerInitStep();
    }
  } else {
    // Outside an undo the order is the processing after creation, then initialisation, then the
    // transactions for the new container.
    QEXOmbPerformAfterContainerCreation(container);
    if (oCreated) *oCreated = true;
    if (init) init->Init(false);
    QEXAddTransactionsOnNewContainers(iDocument, container);
  }
  // Only a container made in this call gets here, as the ones that were found returned earlier.
  // The display is therefore prepared and rebuilt once per creation, and only in a process
  // document.
  if (iDocument->IsAKindOf(kProcessDocumentType))
    if (QEXITPSVisuUpdate_var visu(*oContainer); visu) {
      visu->PrepareVisu(nullptr, 0);
      visu->RebuildVisu();
    }
  return S_OK;
}

// ---- Products, parts and documents

HRESULT QEXETPSServicesContainers::GetProductOfObject(QEXBaseUnknown* iObject, QEXIProduct** oProduct) {
  if (!iObject || !oProduct) return E_FAIL;
  *oProduct = nullptr;
  const QEXBaseUnknown_var document = DocumentOf(iObject);
  if (!document) return E_FAIL;
  // A part document is resolved through its list of products; other documents go through their
  // root objects.
  if (document->IsAKindOf(kPartDocumentType)) return GetProductOfDocument(document.Get(), oProduct);
  QEXIDocRoots_var roots(document);
  QEXListValQEXBaseUnknown_var found;
  if (!roots || FAILED(roots->GetRootObjects(found)) || found.IsEmpty()) return E_FAIL;
  // Position 1 is the first root. If it is not a product, Hand fails, and later roots are not
  // tried.
  return Hand(QEXIProduct_var(found[1].Get()), oProduct);
}

HRESULT QEXETPSServicesContainers::GetProductOfDocument(QEXBaseUnknown* iDocument, QEXIProduct** oProduct) {
  if (!iDocument || !oProduct) return E_FAIL;
  *oProduct = nullptr;
  QEXIPrdDocumentToProducts_var document(iDocument);
  QEXListValQEXBaseUnknown_var products;
  // Exactly one product is accepted: with none or with two the call fails instead of picking one.
  if (!document || FAILED(document->GetProducts(products)) || products.Size() != 1) return E_FAIL;
  return Hand(QEXIProduct_var(products[1].Get()), oProduct);
}

HRESULT QEXETPSServicesContainers::GetProductOfPart(QEXBaseUnknown* iPart, QEXIProduct** oProduct) {
  if (!iPart || !oProduct) return E_FAIL;
  // A part without a document arrives as null and is refused by the called method. The temporary
  // handle holds the document until that call has returned.
  return GetProductOfDocument(DocumentOf(iPart).Get(), oProduct);
}

HRESULT QEXETPSServicesContainers::GetPartOfObject(QEXBaseUnknown* iObject, QEXIPrtPart** oPart) {
  if (!iObject || !oPart) return E_FAIL;
  return GetPartOfDocument(DocumentOf(iObject).Get(), oPart);
}

HRESULT QEXETPSServicesContainers::GetPartOfDocument(QEXBaseUnknown* iDocument, QEXIPrtPart** oPart) {
  if (!iDocument || !oPart) return E_FAIL;
  *oPart = nullptr;
  // The host's documents have their reference product as root: the part is their part container's.
  return Hand(QEX_var<QEXIPrtPart>(PartOf(PartContainerOf(iDocument))), oPart);
}

HRESULT QEXETPSServicesContainers::GetProduct(QEXBaseUnknown* iObject, QEXIProduct** oProduct) {
  if (!iObject || !oProduct) return E_FAIL;
  *oProduct = nullptr;
  // A part has to be resolved through its document. Any other object must answer as a product
  // itself, and no lookup is made for it.
  if (QEX_var<QEXIPrtPart>(iObject)) return GetProductOfPart(iObject, oProduct);
  return Hand(QEXIProduct_var(iObject), oProduct);
}

HRESULT QEXETPSServicesContainers::GetRootOfPartDocument(QEXBaseUnknown* iObject, IUnknown** oRoot) {
  if (!iObject || !oRoot) return E_FAIL;
  *oRoot = nullptr;
  QEXBaseUnknown_var document;
  // GetPartDocument accepts only objects that offer QEXIPLMRepInstances, so this method fails for
  // anything else, including a plain feature of the part.
  if (FAILED(GetPartDocument(iObject, document.Out()))) return E_FAIL;
  QEXIDocRoots_var roots(document);
  QEXListValQEXBaseUnknown_var found;
  if (!roots || FAILED(roots->GetRootObjects(found)) || found.IsEmpty() || !found[1]) return E_FAIL;
  return found[1]->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(oRoot));
}

HRESULT QEXETPSServicesContainers::GetPartDocument(QEXBaseUnknown* iObject, QEXBaseUnknown** oDocument) {
  if (!iObject || !oDocument) return E_FAIL;
  *oDocument = nullptr;
  // The pointer from GetDocument is treated as borrowed: the handle takes a reference of its own,
  // which Detach later passes to the caller.
  const auto documentOf = [](const QEXBaseUnknown_var& iReference) {
    QEXILinkableObject_var linkable(iReference);
    return QEXBaseUnknown_var(linkable ? linkable->GetDocument() : nullptr);
  };
  // The last representation of a part document, else the last representation of the reference.
  const auto lastPartDocument = [&](QEXBaseUnknown* iProduct, bool iOfPart) -> QEXBaseUnknown_var {
    QEXIPrdReferenceServices_var references(iProduct);
    QEXListValQEXBaseUnknown_var found;
    if (!references || FAILED(references->GetRepReferences(found))) return {};
    // Runs backwards so that the last match wins. With the documents part, part, drawing, the
    // search for parts skips position 3 and answers position 2, while the unfiltered search
    // answers position 3.
    for (int position = found.Size(); position >= 1; --position)
      if (QEXBaseUnknown_var document = documentOf(found[position]);
          document && (!iOfPart || document->IsAKindOf(kPartDocumentType)))
        return document;
    return {};
  };
  if (!QEXIPLMRepInstances_var(iObject)) return E_FAIL;
  QEXBaseUnknown_var document = lastPartDocument(iObject, true);
  if (!document) {
    // The fall-back searches the reference product without the type filter, so the document
    // returned need not be a part document. A caller that depends on the type has to check it.
    QEXIPrdObject_var product(iObject);
    QEXIPrdObject_var reference;
    if (!product || FAILED(product->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid())))
      return E_FAIL;
    document = lastPartDocument(reference.Get(), false);
  }
  if (!document) return E_FAIL;
  *oDocument = document.Detach();
  return S_OK;
}

HRESULT QEXETPSServicesContainers::GetPartContainerOfRepresentation(QEXBaseUnknown* iRepresentation,
                                                                    QEXIContainer** oContainer) {
  if (!iRepresentation || !oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  QEX_var<QEXIPLMComponent> component(iRepresentation);
  // Lacking either interface is an argument error, while a container that cannot be retrieved is
  // E_FAIL. GetPartSet passes this distinction on.
  if (!QEX_var<QEXIPsiRepresentationReference>(iRepresentation) || !component) return E_INVALIDARG;
  QEX_var<QEXIPrtContainer> container;
  if (FAILED(QEXPLMApplicativeContainerServices::Retrieve(component.Get(), QEXIPrtContainer::kIID,
                                                          kPartContainer, container.OutVoid())))
    return E_FAIL;
  return container->QueryInterface(QEXIContainer::kIID, reinterpret_cast<void**>(oContainer));
}

HRESULT QEXETPSServicesContainers::GetContainerOfFeature(QEXBaseUnknown* iFeature,
                                                         QEXIContainer** oContainer) {
  if (!iFeature || !oContainer) return E_FAIL;
  *oContainer = nullptr;
  QEXISpecObject_var feature(iFeature);
  if (!feature) return E_FAIL;
  *oContainer = feature->GetOwningContainer();
  return *oContainer ? S_OK : E_FAIL;
}

HRESULT QEXETPSServicesContainers::HasPartContainer(QEXBaseUnknown* iObject, bool* oHas) {
  if (!oHas) return E_FAIL;
  *oHas = false;
  // Only a null argument or null output is an error. An object that is neither a representation
  // nor a document gives S_OK with *oHas false.
  if (!check::Pointer(iObject, QEX_HERE)) return E_UNEXPECTED;
  // A representation reference is answered completely in this branch; the document interface is
  // not tried when its container is missing.
  if (QEXIPsiRepRefApplicativeDataAccess_var representation(iObject); representation) {
    QEX_var<QEXIPrtContainer> container;
    *oHas = SUCCEEDED(
        representation->GetApplicativeContainer(kPartContainer, QEXIPrtContainer::kIID, container.OutVoid()));
    return S_OK;
  }
  if (QEXIKEBDocument_var document(iObject); document) {
    QEX_var<IUnknown> container;
    *oHas = SUCCEEDED(document->GetPartContainer(container.Out())) && QEX_var<QEXIPrtContainer>(container);
  }
  return S_OK;
}

// ---- Drafting standards

HRESULT QEXETPSServicesContainers::ImportDraftingStandard(const wchar_t* iStandard, QEXIKEBSet* iSourceSet,
                                                          QEXBaseUnknown* iDraftingContainer,
                                                          bool iResetMapping, bool iFallBackToISO,
                                                          bool iSmartInitialise) {
  if (!check::Pointer(iDraftingContainer, QEX_HERE)) return E_UNEXPECTED;
  // With a source set the standard comes from that set's drafting container. The name, the mapping
  // reset, the ISO fall-back and the smart initialisation are then all ignored.
  if (iSourceSet) {
    QEXIContainer_var source;
    iSourceSet->GetDrwContainer(source.Out());
    const auto provider = QEX_var<QEXIDftStandardProvider>::Adopt(
        QEXDftStdProviderFactory::CreateEmbededStdProvider(source.Get()));
    QEXILinkableObject_var target(iDraftingContainer);
    // The standard manager is asked of the document that holds the drafting container, not of the
    // container itself.
    QEX_var<QEXIDftGlobalStandardManager> manager(target ? target->GetDocument() : nullptr);
    if (!check::Handle(provider, QEX_HERE) || !check::Handle(target, QEX_HERE) ||
        !check::Handle(manager, QEX_HERE))
      return E_UNEXPECTED;
    return manager->SetStandardFromProvider(provider.Get(), 0);
  }
  if (!iStandard) return E_FAIL;
  return ImportByName(iStandard, iDraftingContainer, iResetMapping, iFallBackToISO, iSmartInitialise);
}

HRESULT QEXETPSServicesContainers::ImportByName(const wchar_t* iStandard, QEXBaseUnknown* iTarget,
                                                bool iResetMapping, bool iFallBackToISO,
                                                bool iSmartInitialise) {
  // The variable is read once, at the first call, and the value holds until the process ends. Only
  // its presence counts, so setting it to "0" also selects the old strategy.
  static const bool oldStrategy = QEXGetEnv(kOldImportVariable) != nullptr;
  // What the smart initialisation says of the target's drafting container.
  constexpr int kHasStandard = 0;
  constexpr int kNew = 1;
  HRESULT result = E_FAIL;
  bool import = true;
  if (!oldStrategy && iSmartInitialise) {
    // State 0 gives success without an import, and state 1 lets the import go on. Any other state
    // turns the import off, leaves the result at E_FAIL and calls the abend log.
    const int state = QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(iTarget);
    if (state == kHasStandard) result = S_OK;
    if (state != kNew) import = false;
    if (state != kHasStandard && state != kNew) QEXSysLogAbend("Internal error");
  }
  if (import) {
    QEXUnicodeString name(iStandard);
    int importable = QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(iTarget, name, 0);
    // A check result of 0 means the standard can be imported. With the fall-back on, a refused
    // name is replaced by ISO and checked once more; ISO itself is not retried, as the check would
    // only be repeated. If ISO is refused too, nothing is imported and the result stays E_FAIL.
    if (iFallBackToISO && importable != 0 && name != QEXUnicodeString(kDefaultStandard)) {
      name = QEXUnicodeString(kDefaultStandard);
      importable = QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(iTarget, name, 0);
    }
    if (importable == 0) {
      // A document that takes another standard than its layout's cannot be replayed from its start.
      bool same = false;
      // The comparison uses the name that will really be imported, which is ISO after a fall-back,
      // and it comes before the import. A part without a layout standard gives a failure here and
      // leaves warm start on.
      if (SUCCEEDED(IsLayoutStandard(name, iTarget, same)) && !same)
        QEXOmbWarmStartServices::Deactivate(QEXUnicodeString());
      result = QEXDbiStandardSwitchToolbox::ImportDftStandard(iTarget, name);
    }
  }
  // This step does not depend on the import: it also runs when the import failed or was skipped,
  // and its outcome does not change the result. A mapping table that is still valid is left alone.
  if (iResetMapping)
    if (QEX_var<QEXIDrwAccessContainer> access(iTarget); access) {
      QEX_var<QEXIDrwMappingTable> mapping;
      if (SUCCEEDED(access->GetInterface(QEXIDrwMappingTable::kIID, mapping.OutVoid())) &&
          FAILED(mapping->IsValid()))
        mapping->Reset(1);
    }
  return result;
}

HRESULT QEXETPSServicesContainers::GetDefaultStandardName(QEXUnicodeString* oName) {
  if (!oName) return E_FAIL;
  QEXPathElement_var path = ActivePath(nullptr);
  const QEXBaseUnknown_var part =
      path ? QEXBaseUnknown_var::Adopt(path->FindElement(QEXIPrtPart::kIID)) : nullptr;
  QEXIKEBSet_var set;
  // The active part's set has priority over the settings. It is only searched for, so asking for a
  // default name never creates a set.
  if (part &&
      SUCCEEDED(FindOrCreateSet(part.Get(), {static_cast<int>(Mode::FindOnly)}, set.Out(), nullptr))) {
    wchar_t* name = nullptr;
    if (SUCCEEDED(set->GetStandardName(&name)) && name) {
      *oName = QEXTakeWideText(name);
      return S_OK;
    }
  }
  QEXITPSEditorUIKEBInfraSettingAtt_var settings;
  if (FAILED(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                     QEXITPSEditorUIKEBInfraSettingAtt::kIID, settings.OutVoid())))
    return E_FAIL;
  // ISO remains if the settings do not change it. The caller then receives the parent name of this
  // standard, whereas a name read from a set above is returned as it stands.
  QEXUnicodeString standard(kDefaultStandard);
  settings->GetDefaultStandard(standard);
  return QEXAnnStandardServices(standard).GetStandardParentName(*oName);
}

// ---- Small feature services

HRESULT QEXETPSServicesContainers::ApplyComponentService66(bool iState) {
  QEX_var<QEXKEBComponent66> component;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ViewTextSwitch, component.Out()))) return E_FAIL;
  // Apply follows only when the switch is turned off, even if SetSwitch failed. The code returned
  // is that of SetSwitch.
  const HRESULT result = component->SetSwitch(iState);
  if (!iState) component->Apply();
  return result;
}

HRESULT QEXETPSServicesContainers::AreListsEqual(const QEXListValQEXBaseUnknown_var& iFirst,
                                                 const QEXListValQEXBaseUnknown_var& iSecond, bool* oEqual) {
  if (!oEqual) return E_FAIL;
  *oEqual = false;
  // Lists of different length are a valid "not equal", not an error. From here on the sizes agree,
  // so as many matches as elements means that each element has its own partner; two empty lists
  // are equal.
  if (iFirst.Size() != iSecond.Size()) return S_OK;
  // Each element of the second list matches one element of the first at most, whatever the order.
  std::vector<bool> matched(static_cast<std::size_t>(iSecond.Size()), false);
  int matches = 0;
  HRESULT result = S_OK;
  for (const QEXBaseUnknown_var& first : iFirst) {
    if (!first) {
      result = E_FAIL;
      break;
    }
    bool found = false;
    for (std::size_t index = 0; index < matched.size(); ++index) {
      const QEXBaseUnknown_var& second = iSecond[static_cast<int>(index) + 1];
      // The scan does not stop at a match, so it also meets a null further along. A null anywhere
      // in the second list thus fails the call while the first element is being compared.
      if (!second) {
        result = E_FAIL;
        continue;
      }
      // A partner is used only once, which makes duplicates count. For A, A, B against A, B, B the
      // first A takes index 0, the second A finds nothing and B takes index 1: 2 matches out of 3,
      // so not equal.
      if (found || matched[index] || !QEXComCmp(first.Get(), second.Get())) continue;
      matched[index] = true;
      found = true;
      ++matches;
    }
    // After a failure the number of matches is below the list size, so *oEqual is false whenever
    // the code is E_FAIL.
    if (FAILED(result)) break;
  }
  *oEqual = matches == iFirst.Size();
  return result;
}

HRESULT QEXETPSServicesContainers::AddSetSchemaBloc(QEXBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs) return E_FAIL;
  // A feature that already has the bloc skips the creation, so a repeated call adds no second one
  // and goes straight to the query below.
  if (!blocs->HasBloc(kSetSchemaBloc)) {
    QEXBaseUnknown_var bloc;
    if (const HRESULT made = QEXOsmCreateEarlateBlockByName(kSetSchemaBloc, bloc.Out()); FAILED(made))
      return made;
    if (const HRESULT added = blocs->AddBlocObject(bloc.Get(), kSetSchemaBloc, 1, 0, 1); FAILED(added))
      return added;
  }
  // The bloc is what makes a set readable as a tolerancing schema.
  QEXIKEBTolerancingSchema_var schema;
  // Only the code of this query matters: the handle releases the interface on return, and the
  // caller learns whether the feature now answers as a schema.
  return iFeature->QueryInterface(QEXIKEBTolerancingSchema::kIID, schema.OutVoid());
}

HRESULT QEXETPSServicesContainers::DeleteFeature(QEXBaseUnknown* iFeature) {
  QEXISpecObject_var feature(iFeature);
  if (!feature) return E_FAIL;
  // A feature with a father is removed through it; the feature's own life cycle is used only when
  // there is none. Neither removal reports its outcome, so E_FAIL means only that the object was
  // not a feature.
  if (QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather()); father) {
    father->RemoveComponent(feature.Get(), 0);
    return S_OK;
  }
  if (QEX_var<LifeCycleObject> life(feature); life) life->remove(0);
  return S_OK;
}
