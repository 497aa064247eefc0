#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that follows the changes of what it stands on while it is subscribed: an associative link
// of a drafting element or leader follows its geometric element, an annotation the geometry it marks.
// A non-zero answer is a failure.
class QEXITPSSubscriber : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSubscriber, "2E7A4C19-6B0D-4F83-A51E-9C3D7B2F0E64");

  // 1: from now on the object follows the changes; it is brought in step at once (an element gone, or
  // with no geometry now, leaves it where it stood). Subscribing twice is subscribing once. E_FAIL once
  // the object is removed.
  virtual HRESULT Subscribe() = 0;
  // 2: from now on changes leave the object where it stands, until it subscribes again. E_FAIL once
  // the object is removed.
  virtual HRESULT Unsubscribe() = 0;
};
QEX_IID(QEXITPSSubscriber);
using QEXITPSSubscriber_var = QEX_var<QEXITPSSubscriber>;
