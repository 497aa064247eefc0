#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "ttrs/QEXITTRS.h"

// The basic dimensions of an annotation (the annotation framework's component
// QEXKEBComponentNumber::BasicDimensions). Stateless.
class QEXKEBComponent53 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent53, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E53");

  // A new basic dimension of the kind ("DimensionType": 1 linear, 2 angular) on the TTRS, made by the
  // annotation's set and listed among the annotation's basic dimensions, with a reference for the
  // caller. iMode, iOptions and iReserved are kept for the framework's callers (0, {4}, 0). E_INVALIDARG
  // for a null TTRS, annotation or output; E_FAIL, null, when the set makes no basic dimension.
  virtual HRESULT CreateBasicDimension(QEXITTRS* iTTRS, QEXBaseUnknown* iAnnotation, int iKind, int iMode,
                                       const QEXRawCollint& iOptions, int iReserved,
                                       QEXITPSBasicDim** oDimension) = 0;
};
QEX_IID(QEXKEBComponent53);
using QEXKEBComponent53_var = QEX_var<QEXKEBComponent53>;
