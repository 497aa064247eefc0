#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An RGE as a subscriber to the geometry it stands on. The TTRS container activates its subscribers when
// it is initialised.
class QEXITTRSSubscriber : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSSubscriber, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E3A");

  // Activating brings the RGE in step with its face at once (a face that is gone gives it its
  // destroyed status, as its update does). The host's RGEs follow their faces through their links
  // whether active or not, so deactivating only records the state. E_FAIL on a removed RGE.
  virtual HRESULT Activate(bool iActive) = 0;
  // The state last recorded; false before the first activation and on a removed RGE.
  virtual bool IsActive() = 0;
};
QEX_IID(QEXITTRSSubscriber);
using QEXITTRSSubscriber_var = QEX_var<QEXITTRSSubscriber>;
