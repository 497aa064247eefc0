#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

// The elements of TTRS, and the lists of TTRS that annotations hand over (the annotation model's
// component QEXTPSComponentNumber::TTRSElements). Callers reach its operations by position. Stateless.
class QEXTPSComponent1 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent1, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D01");

  // Appends the TTRS to the list unless the list holds it already (seen through ties). iReserved is 1.
  // S_OK, S_FALSE when it was there; E_INVALIDARG for a null TTRS or list.
  virtual HRESULT AddTTRS(QEXITTRS* iTTRS, QEXITTRSList* ioList, int iReserved) = 0;
  // A TTRS that an annotation lets go: released as QEXTPSComponent17::ReleaseTTRS releases it, when
  // nothing else uses it. E_INVALIDARG for null.
  virtual HRESULT LeaveTTRS(QEXITTRS* iTTRS) = 0;
  QEX_RESERVED_SLOT(3)
  // The elements of the TTRS at the level (QEXTTRSElementLevel), appended to *ioList, which is made
  // when null. iReserved is null. S_OK, also with nothing to list; E_INVALIDARG for a null TTRS or
  // output or another level; E_FAIL for a removed TTRS.
  virtual HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList,
                                    QEXBaseUnknown* iReserved) = 0;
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
  // The constructed thread built on the TTRS (the first feature that answers QEXIKEBThread and stands
  // for the TTRS), with a reference for the caller. E_FAIL, *oThread null, for a null argument or
  // when no thread stands for it.
  virtual HRESULT GetThreadOfTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oThread) = 0;
};
QEX_IID(QEXTPSComponent1);
using QEXTPSComponent1_var = QEX_var<QEXTPSComponent1>;
