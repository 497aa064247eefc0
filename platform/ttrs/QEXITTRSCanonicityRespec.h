#pragma once

#include "runtime/QEXBaseUnknown.h"

// The respecification of a TTRS whose surfaces changed canonicity: whether, and how, its size data
// are to be computed again. Every operation answers E_FAIL on a removed TTRS.
class QEXITTRSCanonicityRespec : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSCanonicityRespec, "F0570049-E881-403E-9DB2-5CA4AFB6A1B6");
  // Records the state: a value of QEXTTRSRespecification, or another that stops the computation.
  virtual HRESULT SetRespecificationState(int iState) = 0;
  // The recorded state, Compute for a TTRS never respecified. iOption is reserved and must be 0
  // (E_INVALIDARG otherwise).
  virtual HRESULT GetRespecificationState(int& oState, int iOption) = 0;
};
QEX_IID(QEXITTRSCanonicityRespec);

// The respecification states that those who compute a TTRS's size data know; any other value makes
// them fail.
enum class QEXTTRSRespecification : int {
  Compute = 0,
  // Both keep the data as they are; the host gives them no further meaning.
  KeepData = 3,
  KeepDataToo = 4,
};
