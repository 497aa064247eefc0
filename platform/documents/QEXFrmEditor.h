#pragma once

#include "documents/QEXPathElement.h"
#include "documents/QEXSO.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The editor of a document: the object it edits, the path of the object the user works in (its
// UI-active object, such as the part being edited) and the user's selection. One editor at most is
// current, the one whose window is active.
class QEXFrmEditor : public QEXBaseUnknown {
  QEX_INTERFACE(QEXFrmEditor, "4E1C7A20-3B5D-4F86-9A0E-1D2C3B4A5F03");

  // The current editor, borrowed; null when none is.
  QEX_HOST_API static QEXFrmEditor* GetCurrentEditor();

  // The root object of the edited document, with a reference for the caller.
  virtual QEXBaseUnknown* GetEditorObject() = 0;
  // The path of the UI-active object, with a reference for the caller: the editor's own path, never
  // null (it holds the editor object alone when nothing else is active).
  virtual QEXPathElement* GetUIActiveObject() = 0;
  // Makes the path's leaf the UI-active object; E_INVALIDARG for a null or empty path.
  virtual HRESULT SetUIActiveObject(QEXPathElement* iPath) = 0;
  // The user's selection, borrowed from the editor.
  virtual QEXSO* GetSelection() = 0;
};
QEX_IID(QEXFrmEditor);
using QEXFrmEditor_var = QEX_var<QEXFrmEditor>;

// A new editor of the document's root object, made current, with a reference for the caller; the
// editor stops being current when it is released for the last time or another one is made. Null for
// no object.
QEX_HOST_API QEXFrmEditor* QEXCreateEditor(QEXBaseUnknown* iEditorObject);
