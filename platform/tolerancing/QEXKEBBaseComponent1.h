#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "ttrs/QEXITTRS.h"

// The TTRS services of the annotation framework's base library (its component
// QEXKEBBaseComponentNumber::TTRSServices): the elements a TTRS is made of. Stateless.
class QEXKEBBaseComponent1 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBBaseComponent1, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E41");

  // As QEXTPSComponent1::GetElementaryTTRS: the elements of the TTRS at the level
  // (QEXTTRSElementLevel), appended to *ioList, which is made when null. iReserved is null. S_OK, also
  // with nothing to list; E_INVALIDARG for a null TTRS or output or another level; E_FAIL for a
  // removed TTRS.
  virtual HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList,
                                    QEXBaseUnknown* iReserved) = 0;
};
QEX_IID(QEXKEBBaseComponent1);
using QEXKEBBaseComponent1_var = QEX_var<QEXKEBBaseComponent1>;
