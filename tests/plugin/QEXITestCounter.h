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

// Plain interfaces (the interface-query base alone): the counter's count, served beside its own
// interfaces by the same instance, and the name of the type whose data a plain-only extension serves
// on "TestDelegate" objects.
class QEXITestPlainCount : public IUnknown {
  QEX_INTERFACE(QEXITestPlainCount, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A06");
  virtual int PlainCount() = 0;
};
class QEXITestPlainTarget : public IUnknown {
  QEX_INTERFACE(QEXITestPlainTarget, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A07");
  virtual const char* PlainTargetTypeName() = 0;
};

// Never served by anyone.
class QEXITestUnserved : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestUnserved, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A04");
};

// Never served: the plug-in's extension of it, on "TestFeature" objects and for the data of
// "TestDelegate" ones, raises in its constructor once it has counted once on its object's counter.
class QEXITestRaising : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITestRaising, "0B1D6E2A-54C3-4F7E-8A9B-1C2D3E4F5A08");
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
