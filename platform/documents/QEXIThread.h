#pragma once

#include "documents/QEXReservedSlot.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The thread of a threaded hole: a feature that the hole owns. The thread is not modelled in the solid:
// the hole's wall, a cylinder of the thread's nominal diameter, is known as threaded. Values are
// millimetres, from the hole's sizes and the part's current solid. Every operation answers E_FAIL when
// the thread or its hole is removed or the solid has no wall of the hole, E_NOTIMPL at a reserved position.
class QEXIThread : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIThread, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A22");
  // 1 to 5
  virtual HRESULT GetPitch(double& oPitch) = 0;
  virtual HRESULT GetNominalDiameter(double& oDiameter) = 0;
  // The name of its standard ("ISO"); empty for a thread of no standard.
  virtual HRESULT GetStandard(QEXUnicodeString& oStandard) = 0;
  // Its designation in its standard ("M8x1.25" for an ISO metric thread); empty for no standard.
  virtual HRESULT GetDesignation(QEXUnicodeString& oDesignation) = 0;
  // The hole it threads, for the caller.
  virtual HRESULT GetHole(QEXISpecObject_var& oHole) = 0;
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
  // 21: its length along its axis from the face it starts from: its own length when it is given one
  // shorter than its hole, else that of the threaded wall in the solid.
  virtual HRESULT GetLength(double& oLength) = 0;
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  // 29: the selection of the threaded wall (a QEXIBRepAccess), for the caller.
  virtual HRESULT GetThreadedFace(QEXBaseUnknown_var& oFace) = 0;
  QEX_RESERVED_SLOT(30)
  // 31: the selection of the face the thread starts from: the face the hole enters, for the caller.
  virtual HRESULT GetLimitFace(QEXBaseUnknown_var& oFace) = 0;
};
QEX_IID(QEXIThread);
using QEXIThread_var = QEX_var<QEXIThread>;
