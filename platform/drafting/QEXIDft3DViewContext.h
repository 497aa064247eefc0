#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The value that the drafting side keeps for an annotation view in its 3D context.
class QEXIDft3DViewContext : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDft3DViewContext, "51016188-252B-407C-AA4E-087070870256");

  // S_OK; the value is kept for the view's life (0 at first), not stored in its document.
  virtual HRESULT SetValue(double iValue) = 0;
  virtual double GetValue() = 0;
};
QEX_IID(QEXIDft3DViewContext);
using QEXIDft3DViewContext_var = QEX_var<QEXIDft3DViewContext>;
