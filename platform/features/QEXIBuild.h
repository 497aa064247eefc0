#pragma once

#include "runtime/QEXBaseUnknown.h"

// A feature's build, called by the update once its inputs are up to date. Writes made while it runs
// leave the feature up to date. A failure is answered, or raised as QEXError.
class QEXIBuild : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBuild, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A06");
  virtual HRESULT Build() = 0;
};
QEX_IID(QEXIBuild);
