#pragma once

#include "runtime/QEXBaseUnknown.h"

// What the model asks of a set and no one else.
class QEXITPSPrivateSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSPrivateSet, "3E7B9A40-1C52-4D6F-8B23-7A0E5C9D1F63");

  // Loads the drafting annotations of the set's drafting container.
  virtual HRESULT LoadDrwAnnotations() = 0;
};
QEX_IID(QEXITPSPrivateSet);
