#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The listeners of the history of what an object displays, kept by the drafting infrastructure.
class QEXIDftDisplayHistoryObservable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftDisplayHistoryObservable, "BE13EF06-0673-421A-9F33-B569F5BD1D93");

  // E_INVALIDARG for null; S_FALSE for a listener already there. No reference is held: a listener
  // removes itself before it goes.
  virtual HRESULT AddDisplayHistoryListener(QEXBaseUnknown* iListener) = 0;
  // E_INVALIDARG for null; E_FAIL for a listener that is not there.
  virtual HRESULT RemoveDisplayHistoryListener(QEXBaseUnknown* iListener) = 0;
};
QEX_IID(QEXIDftDisplayHistoryObservable);
