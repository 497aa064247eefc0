#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Indicators that an annotation's presentation gives of its tolerance zone, answered outside the
// annotation model. Plain interfaces: callers reach the indicator by its position after the three
// operations of the interface-query base; the other places are the presentation's own. An indicator of 1 asks
// for the zone form of a zone without a direction once the zone's perpendicular direction is removed.
class QEXITPSZoneIndicator : public IUnknown {
  QEX_INTERFACE(QEXITPSZoneIndicator, "8CD4D4BE-3F85-11D5-951F-001083793121");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  virtual int GetZoneIndicator() = 0;
};
QEX_IID(QEXITPSZoneIndicator);
using QEXITPSZoneIndicator_var = QEX_var<QEXITPSZoneIndicator>;

// The same indicator, for presentations that do not answer QEXITPSZoneIndicator.
class QEXITPSZoneIndicatorBase : public IUnknown {
  QEX_INTERFACE(QEXITPSZoneIndicatorBase, "8CD4D4BD-3F85-11D5-951F-001083793121");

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
  virtual int GetZoneIndicator() = 0;
};
QEX_IID(QEXITPSZoneIndicatorBase);
using QEXITPSZoneIndicatorBase_var = QEX_var<QEXITPSZoneIndicatorBase>;
