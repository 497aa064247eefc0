#pragma once

#include "drafting/QEXExtIDftContextManager.h"

class QEXITPSView;

// The drafting context of products, parts and process activities: the working view is the active
// view of the working annotation set. There is no working form or sheet.
class QEXEDftContextManagerTPS final : public QEXExtIDftContextManager {
 public:
  HRESULT GetWorkingForm(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingSheet(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingView(const QEXIID& iIID, void** oObject) override;
  HRESULT GetWorkingViewPath(QEXFrmEditor* iEditor, QEXPathElement& oPath) override;

 private:
  // The active view of the first set of the annotation set kind that has one; without such a set,
  // that of the first set that has one. E_INVALIDARG for a null output; E_FAIL when no set has one.
  HRESULT FindWorkingView(QEXITPSView** oView);
};

// Whether the context manager serves the object: one that is there, with an implementation.
extern "C" QEX_LIBRARY_API int QEXTPSConditionContextManagerTPS(QEXBaseUnknown* iObject,
                                                                const QEXIID& iAsked);
