#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The placement of a thread as the part model reads it, in millimetres; E_FAIL as QEXIThread answers,
// E_NOTIMPL at a reserved position.
class QEXIPrtThread : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtThread, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A23");
  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  // 5: where it starts: the point of its axis on the face it starts from.
  virtual HRESULT GetOrigin(QEXMathPoint& oOrigin) = 0;
  QEX_RESERVED_SLOT(6)
  // 7: the direction of its axis as the threaded wall's surface carries it, which may point either way.
  virtual HRESULT GetAxisDirection(QEXMathDirection& oDirection) = 0;
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  // 14: the direction from its origin into the material.
  virtual HRESULT GetDepthDirection(QEXMathDirection& oDirection) = 0;
};
QEX_IID(QEXIPrtThread);
using QEXIPrtThread_var = QEX_var<QEXIPrtThread>;
