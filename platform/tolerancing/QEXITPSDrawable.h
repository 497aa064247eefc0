#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIDftAnnotation;
class QEXMathPlane;

// The drawable as the rest of the model reads it: the same answers as QEXIKEBDrawable's operations of
// the same names. A plain interface: it derives from the interface-query base alone.
class QEXITPSDrawable : public IUnknown {
  QEX_INTERFACE(QEXITPSDrawable, "5C1A7E94-2B6D-4F08-9A3E-71D0C4B8E2F6");

  virtual HRESULT GetZ(double* oZ) = 0;
  virtual HRESULT GetAnnotation(QEXIDftAnnotation** oAnnotation) = 0;
  // A new plane that the caller deletes.
  virtual HRESULT GetPlane(QEXMathPlane** oPlane) = 0;
};
QEX_IID(QEXITPSDrawable);
using QEXITPSDrawable_var = QEX_var<QEXITPSDrawable>;
