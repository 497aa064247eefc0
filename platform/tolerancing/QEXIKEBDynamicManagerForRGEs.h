#pragma once

#include "features/QEXIContainer.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The manager of the related geometric elements (RGEs) that an annotation set makes as it goes, bound to
// the container that holds them (the set's own).
class QEXIKEBDynamicManagerForRGEs : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDynamicManagerForRGEs, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A43");

  // Binds the manager to the container, which it holds, in place of the previous one. S_OK;
  // E_INVALIDARG for null.
  virtual HRESULT SetContainer(QEXIContainer* iContainer) = 0;
  // The container it is bound to, with a reference for the caller. E_INVALIDARG for a null output;
  // E_FAIL, and null, before it is bound.
  virtual HRESULT GetContainer(QEXIContainer** oContainer) = 0;
};
QEX_IID(QEXIKEBDynamicManagerForRGEs);
using QEXIKEBDynamicManagerForRGEs_var = QEX_var<QEXIKEBDynamicManagerForRGEs>;

// A new manager, bound to nothing, with a reference for the caller. S_OK; E_INVALIDARG for a null
// output.
QEX_HOST_API HRESULT CreateQEXIKEBDynamicManagerForRGEs(QEXIKEBDynamicManagerForRGEs** oManager);
