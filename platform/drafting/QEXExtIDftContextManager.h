#pragma once

#include "drafting/QEXIDftContextManager.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The base of the context managers that applications give their documents' objects. It knows no
// working object: the getters answer E_FAIL (E_INVALIDARG for a null output) until a manager
// overrides them. Each path is built from the object its getter answers, asked for QEXIBuildPath,
// below the editor's UI-active path.
class QEX_HOST_API QEXExtIDftContextManager : public QEXExtension<QEXIDftContextManager> {
 public:
  HRESULT GetWorkingForm(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingFormPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) override;
  HRESULT GetWorkingSheet(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingSheetPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) override;
  HRESULT GetWorkingView(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingViewPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) override;

 protected:
  QEXExtIDftContextManager();
  ~QEXExtIDftContextManager() override;
};
