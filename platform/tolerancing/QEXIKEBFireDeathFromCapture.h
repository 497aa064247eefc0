#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBCapture;

// What a capture tells the observers of its 2D layout when it is removed.
class QEXIKEBFireDeathFromCapture : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBFireDeathFromCapture, "E07440C2-7969-4DF3-9853-B63991941E66");

  // Sent while the capture is still whole; nothing happens for a null capture or a capture without
  // observers.
  virtual void FireCaptureDeath(QEXIKEBCapture* iCapture) = 0;
};
QEX_IID(QEXIKEBFireDeathFromCapture);
using QEXIKEBFireDeathFromCapture_var = QEX_var<QEXIKEBFireDeathFromCapture>;
