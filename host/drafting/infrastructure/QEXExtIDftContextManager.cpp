/*
 * Gives default answers for the working form, sheet and view, and builds the path to each below
 * the editor's active object. The three path methods differ only in the getter they hand to
 * PathOf. With the getters as defined here there is no working object, so a path asked for with an
 * editor ends in E_FAIL and oPath stays as it was.
 */
#include "drafting/QEXExtIDftContextManager.h"

#include "documents/QEXFrmEditor.h"
#include "documents/QEXIBuildPath.h"

namespace {
// Clears the output; E_INVALIDARG when there is none.
HRESULT Clear(void** oObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  // Failure is the answer even for a good output pointer: it is cleared, but there is no object to
  // give.
  return E_FAIL;
}

// The path of the working object that the getter gives, built below the editor's UI-active path into
// the caller's path.
template <class Getter>
HRESULT PathOf(QEXFrmEditor* iEditor, QEXPathElement& oPath, Getter iGetWorking) {
  if (!iEditor) return E_INVALIDARG;
  QEXIBuildPath_var working;
  // A getter that succeeds yet leaves null counts as a failure, so working can be dereferenced
  // below.
  if (FAILED(iGetWorking(QEXIBuildPath::kIID, reinterpret_cast<void**>(working.Out()))) || !working)
    return E_FAIL;
  const QEX_var<QEXPathElement> active = QEX_var<QEXPathElement>::Adopt(iEditor->GetUIActiveObject());
  QEX_var<QEXPathElement> built;
  if (FAILED(working->BuildPath(active.Get(), built.Out())) || !built) return E_FAIL;
  // Assigned only once the whole path is built, so an earlier failure leaves the caller's path
  // unchanged.
  oPath.Assign(*built);
  return S_OK;
}
}  // namespace

QEXExtIDftContextManager::QEXExtIDftContextManager() = default;

QEXExtIDftContextManager::~QEXExtIDftContextManager() = default;

HRESULT QEXExtIDftContextManager::GetWorkingForm(const QEXIID&, void** oObject) {
  return Clear(oObject);
}

HRESULT QEXExtIDftContextManager::GetWorkingSheet(const QEXIID&, void** oObject) {
  return Clear(oObject);
}

HRESULT QEXExtIDftContextManager::GetWorkingView(const QEXIID&, void** oObject) {
  return Clear(oObject);
}

HRESULT QEXExtIDftContextManager::GetWorkingFormPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) {
  return PathOf(iEditor, oPath,
                [this](const QEXIID& iIID, void** oObject) { return GetWorkingForm(iIID, oObject); });
}

HRESULT QEXExtIDftContextManager::GetWorkingSheetPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) {
  return PathOf(iEditor, oPath,
                [this](const QEXIID& iIID, void** oObject) { return GetWorkingSheet(iIID, oObject); });
}

HRESULT QEXExtIDftContextManager::GetWorkingViewPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) {
  return PathOf(iEditor, oPath,
                [this](const QEXIID& iIID, void** oObject) { return GetWorkingView(iIID, oObject); });
}
