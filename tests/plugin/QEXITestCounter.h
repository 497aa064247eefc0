#pragma once

#include "runtime/QEXBaseUnknown.h"

// Interfaces served by the test plug-in.
class QEXITestCounter : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestCounter, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A01");
  virtual HRESULT Increment() = 0;
  virtual int Count() const = 0;
};

class QEXITestLabel : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestLabel, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A02");
  virtual const char* Label() const = 0;
};

// Served by the plug-in on "TestDelegate" objects only.
class QEXITestDelegated : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestDelegated, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A03");
  virtual const char* TargetTypeName() const = 0;
};

// Never served by anyone.
class QEXITestUnserved : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestUnserved, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A04");
};

// The plug-in's exported switch of its condition.
using QEXTestSetCounterEnabledFunction = void (*)(int iEnabled);
