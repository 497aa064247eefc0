#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How a part feature manages its bodies of geometry.
class QEXIPrtManagement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtManagement, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A83");
  // Makes the geometrical set, one of the part's (QEXIMechanicalRootFactory), the part's current set:
  // the one that wireframe features are inserted into. E_INVALIDARG for null or a set of another part;
  // E_FAIL once the part is removed.
  virtual HRESULT AddGeometricalSet(QEXISpecObject* iSet) = 0;
};
QEX_IID(QEXIPrtManagement);
using QEXIPrtManagement_var = QEX_var<QEXIPrtManagement>;
