#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The leaders of a drafting element as one list, 2D leaders first, then 3D leaders, counted from 1,
// and how its leaders mark it (QEXDrwLeaderIndicator). Every operation answers E_FAIL once the element
// is removed.
class QEXIDftElementWithLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftElementWithLeader, "ABC6846B-45A6-4C1F-BAFB-7ED5D7991B5E");

  virtual HRESULT GetLeaderCount(int& oCount) = 0;
  // The leader (QEXIDrwLeader or QEXIAnn3DLeader) with a reference for the caller; E_INVALIDARG for an
  // index outside 1 .. count or a null output.
  virtual HRESULT GetLeader(int iIndex, QEXBaseUnknown** oLeader) = 0;
  // Plain (1) when made; E_INVALIDARG for a code that is no QEXDrwLeaderIndicator.
  virtual HRESULT GetLeaderIndicator(int& oIndicator) = 0;
  virtual HRESULT SetLeaderIndicator(int iIndicator) = 0;
};
QEX_IID(QEXIDftElementWithLeader);
using QEXIDftElementWithLeader_var = QEX_var<QEXIDftElementWithLeader>;
