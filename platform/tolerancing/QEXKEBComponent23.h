#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// What the annotation framework's component QEXKEBComponentNumber::ServicesContainers answers beside
// the library's container services: the description of a TTRS by what it stands on, which the TTRS
// matcher (QEXTPSComponent26::CreateMatcher) compares with other TTRS.
class QEXKEBComponent23 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent23, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D23");

  // A new description of the TTRS as it stands now, with a reference for the caller: a QEXIUnknownList
  // of the faces (cells) its RGEs stand on, at any depth, in order. E_INVALIDARG for a null TTRS or
  // output; E_FAIL, with null, for a TTRS that stands on no face now.
  virtual HRESULT DescribeTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oDescription) = 0;
};
QEX_IID(QEXKEBComponent23);
using QEXKEBComponent23_var = QEX_var<QEXKEBComponent23>;
