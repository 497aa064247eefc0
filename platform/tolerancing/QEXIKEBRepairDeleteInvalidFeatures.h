#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBSet.h"

// Removes the annotations of a set that can no longer be made valid (the component
// "QEXKEBRepairDeleteInvalidFeatures", made by name).
class QEXIKEBRepairDeleteInvalidFeatures : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBRepairDeleteInvalidFeatures, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A45");

  // Deletes the invalid members of the set in the given mode (38 from the set's repair command).
  virtual HRESULT RepairDeleteInvalidFeatures(QEXIKEBSet* iSet, int iMode) = 0;
};
QEX_IID(QEXIKEBRepairDeleteInvalidFeatures);
using QEXIKEBRepairDeleteInvalidFeatures_var = QEX_var<QEXIKEBRepairDeleteInvalidFeatures>;
