#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBSet;

// The showing of sets in the specification tree (answered by the annotation model's base component
// QEXTPSBaseComponentNumber::SetVisibility beside its sets of a representation).
class QEXTPSSetTreeVisibility : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSSetTreeVisibility, "5A3A79CB-FC08-43CD-9ED5-494F3515ECC2");

  // Applies the visibility code (QEXSetVisuCode) to the set's node; iScope and iReserved are 1 and 0.
  virtual HRESULT SetVisibility(QEXIKEBSet* iSet, int iCode, int iScope, int iReserved) = 0;
  // Redraws the set's node; callers pass 1, then 0.
  virtual HRESULT Refresh(QEXIKEBSet* iSet, int iPass) = 0;
};
QEX_IID(QEXTPSSetTreeVisibility);
using QEXTPSSetTreeVisibility_var = QEX_var<QEXTPSSetTreeVisibility>;
