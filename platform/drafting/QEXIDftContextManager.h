#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXFrmEditor;
class QEXPathElement;

// Where the drafting infrastructure works in the edited document: its working form, sheet and view,
// and their paths below what the editor has UI-active. The objects are asked for an interface and
// given with a reference for the caller, null on failure. A path is built into the caller's path,
// which a failure leaves as it was.
class QEXIDftContextManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftContextManager, "8306DC39-767A-4765-A931-666D310EA2C2");

  // 1. E_INVALIDARG for a null output; E_FAIL when there is no working form or it does not answer.
  virtual HRESULT GetWorkingForm(const QEXIID& iIID, void** oObject) = 0;
  // 2. The working form's path below the editor's UI-active path, assigned into oPath. E_INVALIDARG
  // for a null editor; E_FAIL when there is no working form or its path cannot be built.
  virtual HRESULT GetWorkingFormPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) = 0;
  // 3. As GetWorkingForm, for the working sheet.
  virtual HRESULT GetWorkingSheet(const QEXIID& iIID, void** oObject) = 0;
  // 4. As GetWorkingFormPath, for the working sheet.
  virtual HRESULT GetWorkingSheetPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) = 0;
  // 5. As GetWorkingForm, for the working drafting view.
  virtual HRESULT GetWorkingView(const QEXIID& iIID, void** oObject) = 0;
  // 6. As GetWorkingFormPath, for the working view.
  virtual HRESULT GetWorkingViewPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) = 0;
};
QEX_IID(QEXIDftContextManager);
