#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that takes over its own management in the application's editing commands (moving,
// grouping or sharing it through the tree) in place of the generic one.
class QEXIMuiManageObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMuiManageObject, "3D6B0F27-8A14-4C59-B2E3-7F0A9C1D5E48");

  // Asked to manage the object for the request (the command's context, may be null). E_FAIL when the
  // object declines and nothing is done: the generic management applies.
  virtual HRESULT ManageObject(QEXBaseUnknown* iRequest) = 0;
};
QEX_IID(QEXIMuiManageObject);
using QEXIMuiManageObject_var = QEX_var<QEXIMuiManageObject>;
