#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The placing of a TTRS's points along a constructed geometry's axis (the annotation framework's
// component QEXKEBComponentNumber::TTRSPlacing). Callers reach its operation by position. Stateless.
class QEXKEBComponent17 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent17, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D17");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  // Places a point of an axis (millimetres) on the TTRS, looking along iDirection; iValue is the
  // axis's diameter. ioPoint may come back moved: the refined point. On failure it is as it was.
  virtual HRESULT PlaceAxisPoint(QEXITTRS* iTTRS, double ioPoint[3], const double iDirection[3],
                                 double iValue) = 0;
};
QEX_IID(QEXKEBComponent17);
using QEXKEBComponent17_var = QEX_var<QEXKEBComponent17>;
