#pragma once

#include "drafting/QEXIAnn3DLeader.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The 3D leaders of a drafting element, or of a leader, as QEXIDrwEltWithLeader does the 2D ones.
class QEXIAnnEltWith3DLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnEltWith3DLeader, "FDAC1267-8A5D-424F-98D2-7C0CAD71CE5F");

  virtual HRESULT Get3DLeaderCount(int& oCount) = 0;
  virtual HRESULT Get3DLeader(int iIndex, QEXIAnn3DLeader** oLeader) = 0;
  // A new leader anchored at the model point, in millimetres.
  virtual HRESULT Add3DLeader(const QEXMathPoint& iAnchor, QEXIAnn3DLeader** oLeader) = 0;
  virtual HRESULT Remove3DLeader(int iIndex) = 0;
};
QEX_IID(QEXIAnnEltWith3DLeader);
using QEXIAnnEltWith3DLeader_var = QEX_var<QEXIAnnEltWith3DLeader>;
