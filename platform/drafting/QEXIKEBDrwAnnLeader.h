#pragma once

#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// One view of a 2D or a 3D drafting leader, served by the annotation model on the drafting leaders.
class QEXIKEBDrwAnnLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDrwAnnLeader, "F7F2476D-BA88-47C5-84B3-54C558D1C068");

  // The leader's links; null when it has none.
  virtual QEXIDrwAssociativePosition_var GetAssociativePosition() = 0;
  virtual QEXIDrwAssociativeOrientation_var GetAssociativeOrientation() = 0;
  // Hands the integer to the leader's attachment.
  virtual HRESULT ApplyInteger(int iValue) = 0;
  // The symbol of the leader's anchor (QEXDrwLeaderSymbol).
  virtual void SetLeaderSymbol(int iSymbol) = 0;
  virtual int GetPointCount() = 0;
  // The point, in millimetres; a 2D leader's has z = 0.
  virtual void GetPoint(int iIndex, QEXMathPoint& oPoint) = 0;
};
QEX_IID(QEXIKEBDrwAnnLeader);
using QEXIKEBDrwAnnLeader_var = QEX_var<QEXIKEBDrwAnnLeader>;
