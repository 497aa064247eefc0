#pragma once

#include "runtime/QEXBaseUnknown.h"

// The kinds of element the measure tool measures. An object measurable in context names the kind it
// measures as by the interface's name (QEXIMeasurableInContext::GetClassName); the measure tool, not
// the object, answers the interfaces themselves.
class QEXIMeasurablePoint : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurablePoint, "F8C7BC7C-68BB-4379-80A1-1A62D4C35457");
};
class QEXIMeasurableLine : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableLine, "41974BE1-B2C1-47D3-A3E7-1A54BA6B9493");
};
class QEXIMeasurablePlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurablePlane, "B0F3BEBD-862A-40C6-8A65-CB769F39A87F");
};
class QEXIMeasurableCircle : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableCircle, "D23A10D8-B212-483D-AC31-ABE9FCEB14FE");
};
class QEXIMeasurableCylinder : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableCylinder, "C4A6C73C-4C4E-4530-8B33-3D3B7B5CD01B");
};
class QEXIMeasurableCurve : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableCurve, "EAF293CB-6D89-4A6C-9C99-4A5EA8BBE5DA");
};
class QEXIMeasurableSurface : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableSurface, "98624F02-18B9-46DC-B36E-663BC3DF6458");
};
QEX_IID(QEXIMeasurablePoint);
QEX_IID(QEXIMeasurableLine);
QEX_IID(QEXIMeasurablePlane);
QEX_IID(QEXIMeasurableCircle);
QEX_IID(QEXIMeasurableCylinder);
QEX_IID(QEXIMeasurableCurve);
QEX_IID(QEXIMeasurableSurface);
