#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIUnknownList;

// Further drafting objects an annotation keeps for its representation ("AnnotAdvanced"). A plain
// interface: it derives from the interface-query base alone.
class QEXITPSDrawableAdvanced : public IUnknown {
  QEX_INTERFACE(QEXITPSDrawableAdvanced, "5C1A7E94-2B6D-4F08-9A3E-71D0C4B8E2F7");

  // Writes the features of the list (other items are left out) from the first position on. The stored
  // list keeps its length: positions beyond the new items are left empty. E_FAIL for a null list or a
  // feature that keeps no such list.
  virtual HRESULT SetAnnotations(QEXIUnknownList* iList) = 0;
  // A new list of the objects stored, empty positions left out, with a reference for the caller.
  // E_FAIL for a null output or a feature that keeps no such list.
  virtual HRESULT GetAnnotations(QEXIUnknownList** oList) = 0;
};
QEX_IID(QEXITPSDrawableAdvanced);
using QEXITPSDrawableAdvanced_var = QEX_var<QEXITPSDrawableAdvanced>;
