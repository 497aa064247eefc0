#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The factory of a part container's bodies of geometry: geometrical sets, which own the wireframe
// features inserted into them (QEXIGSMProceduralView), in order.
class QEXIMechanicalRootFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMechanicalRootFactory, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A82");
  // A geometrical set of that name, for the caller, owned by the father (the container's part, or a
  // geometrical set of it) among its sets at a position from 1; -1 or a position past the last puts it
  // last. E_INVALIDARG for another father (oSet null); E_FAIL once the document is closed.
  virtual HRESULT CreateGeometricalSet(const QEXUnicodeString& iName, QEXISpecObject* iFather,
                                       QEXISpecObject_var& oSet, int iPosition) = 0;
};
QEX_IID(QEXIMechanicalRootFactory);
using QEXIMechanicalRootFactory_var = QEX_var<QEXIMechanicalRootFactory>;
