#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXMathPlane;

// The plane an object is drawn in when annotations are shown flat: an annotation's or a capture's
// drafting plane moved by its Z, a view's plane.
class QEXISurfacic2DModePlaneSelection : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISurfacic2DModePlaneSelection, "0E6B4D27-9C31-4A85-B7F2-3D8A1C5E9B61");

  // E_FAIL, the output untouched, when the object has no such plane (an extraction view has none).
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
};
QEX_IID(QEXISurfacic2DModePlaneSelection);
using QEXISurfacic2DModePlaneSelection_var = QEX_var<QEXISurfacic2DModePlaneSelection>;
