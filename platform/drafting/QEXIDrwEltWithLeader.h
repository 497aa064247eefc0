#pragma once

#include "drafting/QEXIDrwLeader.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The 2D leaders of a drafting element, or of a leader, in the order they were added, counted from 1.
// The element owns them: removing it removes them. Every operation answers E_FAIL once the element is
// removed.
class QEXIDrwEltWithLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwEltWithLeader, "767E9440-4072-475A-96DB-969EB147BB11");

  virtual HRESULT GetLeaderCount(int& oCount) = 0;
  // With a reference for the caller; E_INVALIDARG for an index outside 1 .. count or a null output.
  virtual HRESULT GetLeader(int iIndex, QEXIDrwLeader** oLeader) = 0;
  // A new leader anchored at the point of the element's view, appended, with a reference for the caller
  // (oLeader may be null).
  virtual HRESULT AddLeader(const QEXMathPoint2D& iAnchor, QEXIDrwLeader** oLeader) = 0;
  // Removes leader iIndex, and what hangs from it. E_INVALIDARG for an index outside 1 .. count.
  virtual HRESULT RemoveLeader(int iIndex) = 0;
  // Removes that leader when it is one of the element's own: S_OK; S_FALSE, and nothing removed, for
  // a leader of another element; E_INVALIDARG for null.
  virtual HRESULT RemoveLeader(QEXIDrwLeader* iLeader) = 0;
};
QEX_IID(QEXIDrwEltWithLeader);
using QEXIDrwEltWithLeader_var = QEX_var<QEXIDrwEltWithLeader>;
