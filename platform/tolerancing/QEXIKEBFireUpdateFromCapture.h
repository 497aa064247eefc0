#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBCapture;

// What a capture tells the observers of its 2D layout when what it captures changes.
class QEXIKEBFireUpdateFromCapture : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBFireUpdateFromCapture, "4D6B8F02-1E35-4A7C-9B60-2C8E5F1A7D40");

  // The capture's content changed: its observers receive its displayed objects. Nothing happens for a
  // null capture or a capture without observers.
  virtual void FireCaptureUpdate(QEXIKEBCapture* iCapture) = 0;
  // One object changed while the capture is not current; a null object is reported as a failed check.
  virtual void FireObjectUpdate(QEXBaseUnknown* iObject) = 0;
};
QEX_IID(QEXIKEBFireUpdateFromCapture);
using QEXIKEBFireUpdateFromCapture_var = QEX_var<QEXIKEBFireUpdateFromCapture>;
