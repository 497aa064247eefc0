/*
 * Implements the editor and tracks the current one through a single pointer, which the constructor
 * sets and the destructor clears, so the newest editor takes over from the one before. Each editor
 * holds its edited object, the path of the active object and a selection.
 */
#include "documents/QEXFrmEditor.h"
#include "runtime/QEXObject.h"

namespace {
class QEXHostEditor;
QEXHostEditor* gCurrent = nullptr;

class QEXHostEditor final : public QEXObjectWith<QEXFrmEditor> {
 public:
  explicit QEXHostEditor(QEXBaseUnknown* iEditorObject)
      : QEXObjectWith(QEXLateType::Declare("QEXFrmEditor")),
        _editorObject(iEditorObject),
        _active(QEXPathElement_var::Adopt(QEXCreatePathElement())),
        _selection(QEXSO_var::Adopt(QEXCreateSO())) {
    // The path starts with the edited object, so there is an active object before the first
    // SetUIActiveObject call.
    _active->AddChildElement(iEditorObject);
    gCurrent = this;
  }

  QEXBaseUnknown* GetEditorObject() override {
    _editorObject->AddRef();
    return _editorObject.Get();
  }
  QEXPathElement* GetUIActiveObject() override {
    _active->AddRef();
    return _active.Get();
  }
  HRESULT SetUIActiveObject(QEXPathElement* iPath) override {
    if (!iPath || iPath->GetSize() == 0) return E_INVALIDARG;
    // A copy: the caller's later edits of its path leave the editor's active object alone.
    QEXPathElement_var copy = QEXPathElement_var::Adopt(iPath->Clone());
    if (copy.IsNull()) return E_FAIL;
    _active = copy;
    return S_OK;
  }
  QEXSO* GetSelection() override { return _selection.Get(); }

 private:
  ~QEXHostEditor() override {
    // If A is created and then B, destroying A leaves B current; destroying B first leaves none,
    // as A is not restored.
    if (gCurrent == this) gCurrent = nullptr;
  }

  QEXBaseUnknown_var _editorObject;
  QEXPathElement_var _active;
  QEXSO_var _selection;
};
}  // namespace

QEXFrmEditor* QEXFrmEditor::GetCurrentEditor() {
  return gCurrent;
}

QEXFrmEditor* QEXCreateEditor(QEXBaseUnknown* iEditorObject) {
  return iEditorObject ? new QEXHostEditor(iEditorObject) : nullptr;
}
