#pragma once

#include "documents/QEXReservedSlot.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A thread as its standard describes it, through knowledge parameters that the caller may show or
// publish. A thread of no standard has an empty designation: its diameter and pitch describe it. E_FAIL
// as QEXIThread answers, E_NOTIMPL at a reserved position.
class QEXIPrtThreadStandard : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtThreadStandard, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A24");
  // 1: the string parameter of its designation (its text kept to the thread's current sizes).
  virtual HRESULT GetDesignationParameter(QEXISpecObject_var& oParameter) = 0;
  // 2, 3: the length parameters of its nominal diameter and its pitch (the hole's sizes).
  virtual HRESULT GetDiameterParameter(QEXISpecObject_var& oParameter) = 0;
  virtual HRESULT GetPitchParameter(QEXISpecObject_var& oParameter) = 0;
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
  // 20: its nominal diameter, millimetres.
  virtual HRESULT GetNominalDiameter(double& oDiameter) = 0;
};
QEX_IID(QEXIPrtThreadStandard);
using QEXIPrtThreadStandard_var = QEX_var<QEXIPrtThreadStandard>;
