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

// Served by the plug-in on the modeler's "TestFeatureType" and "TestCont": keeps a reference until
// its object's document closes or the object is removed, and checks in its constructor that a query reaches
// the instance being built.
class QEXITestCache : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestCache, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A05");
  virtual void Hold(QEXBaseUnknown* iObject) = 0;
  virtual bool Holds() const = 0;
  // Whether a query made by the constructor's body answered this very instance.
  virtual bool ConstructedBound() const = 0;
};
