#pragma once

#include "features/QEXIMuiManageObject.h"
#include "runtime/QEXExtension.h"

// Annotations and their TTRS keep the generic management of the editing commands: every request is
// declined.
class QEXEMuiManageObjectTPS final : public QEXExtension<QEXIMuiManageObject> {
 public:
  HRESULT ManageObject(QEXBaseUnknown*) override { return E_FAIL; }
};
