#pragma once

#include "runtime/QEXBaseUnknown.h"

// The value of a real-valued parameter (real, length, angle) in its stored unit: millimetres for a
// length, degrees for an angle, the value itself for a plain real. It is the same quantity as the real
// value of QEXICkeParm, which is in metres and radians; each accessor reads back exactly what it wrote.
class QEXIParmAsStored : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIParmAsStored, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F02");

  // E_FAIL, oValue unchanged, for a removed parameter.
  virtual HRESULT GetStoredValue(double& oValue) = 0;
  // E_INVALIDARG, nothing changed, for a value that is no finite number or lies outside the range;
  // E_FAIL for a removed parameter.
  virtual HRESULT SetStoredValue(double iValue) = 0;
};
QEX_IID(QEXIParmAsStored);
