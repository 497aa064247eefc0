#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The cached semantic status of an object, which those who change the object behind the feature
// modeler's back (an undo, a redo) empty. A plain interface: it derives from the interface-query
// base alone.
class QEXIKEBSemanticStatusCacheManagement : public IUnknown {
  QEX_INTERFACE(QEXIKEBSemanticStatusCacheManagement, "20431288-B358-4F54-A04D-581DD9876036");

  // Forgets the cached status: the next status read takes the stored one or computes it. S_OK.
  virtual HRESULT ResetStatusCache() = 0;
};
QEX_IID(QEXIKEBSemanticStatusCacheManagement);
