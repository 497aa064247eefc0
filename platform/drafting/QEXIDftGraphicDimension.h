#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The texts a drafting dimension shows for its main value, as they are written: Text1 the value;
// Text2 and Text3 the upper and lower deviation ("+0.1", "-0.1"), or, when LimitsShown, the upper and
// lower limit; Text4 and Text5 the prefix and suffix around the value; Text6 and Text7 the symbol tags
// after and before it; Text8 and Text9 the texts above and below the dimension line.
struct DimensionTextFileds {
  QEXUnicodeString Text1;
  QEXUnicodeString Text2;
  QEXUnicodeString Text3;
  bool LimitsShown = false;
  QEXUnicodeString Text4;
  QEXUnicodeString Text5;
  QEXUnicodeString Text6;
  QEXUnicodeString Text7;
  QEXUnicodeString Text8;
  QEXUnicodeString Text9;
};

// A drafting dimension as it is drawn.
class QEXIDftGraphicDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftGraphicDimension, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A18");
  // The texts of its main value, with the value measured now and written as its number format gives it
  // (millimetres or degrees); E_FAIL once the dimension is removed or when its geometry cannot be
  // measured.
  virtual HRESULT GetTextFields(DimensionTextFileds& oFields) = 0;
};
QEX_IID(QEXIDftGraphicDimension);
using QEXIDftGraphicDimension_var = QEX_var<QEXIDftGraphicDimension>;
