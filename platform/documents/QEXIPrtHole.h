#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The sizes of a part's hole as the part model reads them: millimetres; E_FAIL as QEXIHole answers,
// E_NOTIMPL at a reserved position.
class QEXIPrtHole : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtHole, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A21");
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
  // 13: its diameter.
  virtual HRESULT GetDiameter(double& oDiameter) = 0;
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  // 25: its length in the solid, along its axis from where it enters: its depth, or for a hole
  // through the solid the length of its axis in the solid.
  virtual HRESULT GetLength(double& oLength) = 0;
};
QEX_IID(QEXIPrtHole);
using QEXIPrtHole_var = QEX_var<QEXIPrtHole>;
