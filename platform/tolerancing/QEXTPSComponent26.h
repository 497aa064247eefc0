#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"

class QEXTPSTTRSMatcher;

// The TTRS context of a part, the record of the TTRS that annotations link and unlink, and the
// matching of TTRS by the faces they stand on (the annotation model's component
// QEXTPSComponentNumber::TTRSContext). Callers reach GetTTRSContext by position. Stateless: the links
// it is told of go to the host's record of notifications.
class QEXTPSComponent26 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent26, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D03");

  // An annotation now links the TTRS. Recorded; S_OK. E_INVALIDARG for null.
  virtual HRESULT TTRSLinked(QEXITTRS* iTTRS) = 0;
  // An annotation no longer links the TTRS. Recorded; S_OK. E_INVALIDARG for null.
  virtual HRESULT TTRSUnlinked(QEXITTRS* iTTRS) = 0;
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
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  // What a request that makes TTRS for a part works with: the part's TTRS factory, its TTRS set and a
  // new creation context, each with a reference for the caller. The object is the part, anything that
  // leads to it (QEXITTRSSetManagementServices), or a creation context, given back. iReserved is 0,
  // ioMode points to 1 and iFlag is 1, all three kept as they are. E_INVALIDARG for a null object or
  // output; E_FAIL, with every output null, when the object leads to no part with a TTRS set.
  virtual HRESULT GetTTRSContext(int iReserved, QEXBaseUnknown* iObject, QEXITTRSFactory** oFactory,
                                 QEXITTRSSet** oSet, QEXITTRSCreationContext** oContext, int* ioMode,
                                 int iFlag) = 0;
  // The geometric elements of the TTRS, as a drafting dimension measures them: the cells its RGEs stand
  // on now, at any depth, in order, appended to ioElements; and in oContainer, with a reference for
  // the caller, the feature container of the TTRS. E_INVALIDARG for a null TTRS or output; E_FAIL, with
  // nothing appended and null, when it stands on no cell now.
  virtual HRESULT GetTTRSElements(QEXITTRS* iTTRS, QEXListValQEXBaseUnknown_var& ioElements,
                                  QEXBaseUnknown** oContainer) = 0;
  // A new matcher of the TTRS that a description (QEXKEBComponent23::DescribeTTRS) names, with a
  // reference for the caller, in oMatcher; oSecond and oThird, when given, are set to null. iReserved
  // is 0 and ioMode points to 1, both kept as they are. E_INVALIDARG for a null description or
  // matcher output; E_FAIL, with null, for a description that names no face.
  virtual HRESULT CreateMatcher(int iReserved, QEXBaseUnknown* iDescription, QEXTPSTTRSMatcher** oMatcher,
                                QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird, int* ioMode) = 0;
};
QEX_IID(QEXTPSComponent26);
using QEXTPSComponent26_var = QEX_var<QEXTPSComponent26>;
