#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The look of a feature of a part's geometry as a whole. What it sets reads back through the feature's
// QEXIVisProperties.
class QEXIGraphicProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIGraphicProperties, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E30");
  // Colours every kind of the feature's geometry; components from 0 to 255. E_INVALIDARG for a component
  // out of range, nothing changed; E_FAIL on a removed feature.
  virtual HRESULT SetColor(int iRed, int iGreen, int iBlue) = 0;
};
QEX_IID(QEXIGraphicProperties);
using QEXIGraphicProperties_var = QEX_var<QEXIGraphicProperties>;
