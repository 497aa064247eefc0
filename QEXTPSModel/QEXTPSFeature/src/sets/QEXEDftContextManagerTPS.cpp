#include "sets/QEXEDftContextManagerTPS.h"

#include "documents/QEXFrmEditor.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXIDftView.h"
#include "tolerancing/QEXIKEBDocumentSets.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
// The element kind that a path from the editor's document carries below its top.
constexpr std::string_view kDocumentKind = "QEXDocument";
constexpr std::string_view kSetKind = "QEXTPSSet";
// The sets a set manager gives at first, and those it gives when that finds none.
constexpr int kOwnSets = 0;
constexpr int kSetsOfRepresentedParts = 1;

// The sets that the object knows: through its set manager, or else through its document.
QEX_var<QEXITPSList> SetsOf(QEXBaseUnknown* iObject) {
  QEX_var<QEXITPSList> sets;
  if (QEX_var<QEXITPSSetManager> manager(iObject); manager) {
    manager->GetSets(sets.Out(), kOwnSets, false, nullptr, nullptr);
    if (sets && sets->GetCount() > 0) return sets;
    sets = nullptr;
    manager->GetSets(sets.Out(), kSetsOfRepresentedParts, false, nullptr, nullptr);
    return sets;
  }
  QEX_var<QEXILinkableObject> linkable(iObject);
  QEX_var<QEXIKEBDocumentSets> document(linkable ? linkable->GetDocument() : nullptr);
  if (document) document->ListSets(sets.Out(), 0);
  return sets;
}
}  // namespace

HRESULT QEXEDftContextManagerTPS::GetWorkingForm(const QEXIID&, void** oObject) {
  if (oObject) *oObject = nullptr;
  return E_FAIL;
}

HRESULT QEXEDftContextManagerTPS::GetWorkingSheet(const QEXIID&, void** oObject) {
  if (oObject) *oObject = nullptr;
  return E_FAIL;
}

HRESULT QEXEDftContextManagerTPS::FindWorkingView(QEXITPSView** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  const QEX_var<QEXITPSList> sets = SetsOf(Object().GetImpl());
  if (!sets || sets->GetCount() == 0) return E_FAIL;
  QEX_var<QEXITPSView> found;
  for (int index = 0; index < sets->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> item;
    if (FAILED(sets->GetItem(index, item.Out()))) continue;
    QEX_var<QEXIKEBSet> set(item.Get());
    QEX_var<QEXITPSView> active;
    if (!set || FAILED(set->GetActiveView(active.Out())) || !active) continue;
    QEXObject* implementation = set->GetImpl();
    if (implementation && implementation->IsAKindOf(kSetKind)) {
      found = active;
      break;
    }
    if (!found) found = active;
  }
  if (!found) return E_FAIL;
  *oView = found.Detach();
  return S_OK;
}

HRESULT QEXEDftContextManagerTPS::GetWorkingView(const QEXIID& iIID, void** oObject) {
  if (!oObject) return E_FAIL;
  *oObject = nullptr;
  QEX_var<QEXITPSView> view;
  if (FAILED(FindWorkingView(view.Out()))) return E_FAIL;
  QEX_var<QEXIDftView> drafting;
  if (FAILED(view->GetDftView(drafting.Out())) || !drafting) return E_FAIL;
  return drafting->QueryInterface(iIID, oObject);
}

HRESULT QEXEDftContextManagerTPS::GetWorkingViewPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) {
  if (!iEditor) return E_INVALIDARG;
  const QEX_var<QEXPathElement> active = QEX_var<QEXPathElement>::Adopt(iEditor->GetUIActiveObject());
  const QEX_var<QEXPathElement> father =
      QEX_var<QEXPathElement>::Adopt(active ? active->Clone() : QEXCreatePathElement());
  if (!father) return E_FAIL;
  // The view's own path starts at its root product or part: a document between it and the top goes.
  father->InitToTopElement();
  father->NextChildElement();
  if (QEXBaseUnknown* below = father->NextChildElement(); below && below->IsAKindOf(kDocumentKind))
    father->RemoveElement(below);
  QEX_var<QEXITPSView> view;
  if (FAILED(FindWorkingView(view.Out()))) return E_FAIL;
  QEX_var<QEXIBuildPath> builder(view.Get());
  if (!builder) return E_FAIL;
  QEX_var<QEXPathElement> built;
  if (FAILED(builder->BuildPath(father.Get(), built.Out())) || !built) return E_FAIL;
  oPath.Assign(*built);
  return S_OK;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionContextManagerTPS(QEXBaseUnknown* iObject, const QEXIID&) {
  return iObject && iObject->GetImpl() ? 1 : 0;
}
