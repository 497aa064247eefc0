#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The height of a drafting element above its view's plane, along the plane's normal, in millimetres
// (0 when made). Every operation answers E_FAIL once the element is removed.
class QEXIAnn3DPosition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnn3DPosition, "29A5D57E-6609-420F-BCF0-AE89651B649B");

  virtual HRESULT SetZ(double iZ) = 0;
  virtual HRESULT GetZ(double& oZ) = 0;
};
QEX_IID(QEXIAnn3DPosition);
using QEXIAnn3DPosition_var = QEX_var<QEXIAnn3DPosition>;
