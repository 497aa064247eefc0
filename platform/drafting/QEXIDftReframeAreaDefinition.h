#pragma once

#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The area of a view to frame: a rectangle in the view's coordinates (millimetres) from its corner,
// its width along the view's first direction and its length along the second. Served by the annotation
// model on its views.
class QEXIDftReframeAreaDefinition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftReframeAreaDefinition, "29B20846-240F-47CE-94C9-B83C8491AF53");

  virtual HRESULT SetReframeArea(const QEXMathPoint2D* iCorner, double iWidth, double iLength) = 0;
  // S_OK with the rectangle; S_FALSE when none is defined; E_UNEXPECTED when it cannot be read.
  virtual HRESULT GetReframeArea(QEXMathPoint2D* oCorner, double* oWidth, double* oLength) = 0;
  virtual HRESULT ResetReframeArea() = 0;
};
QEX_IID(QEXIDftReframeAreaDefinition);
using QEXIDftReframeAreaDefinition_var = QEX_var<QEXIDftReframeAreaDefinition>;
