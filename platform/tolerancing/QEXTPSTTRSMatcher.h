#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// Finds, among TTRS, the one that stands on what a description (QEXKEBComponent23::DescribeTTRS)
// names. Made by QEXTPSComponent26::CreateMatcher; it keeps the description it was made from.
class QEXTPSTTRSMatcher : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSTTRSMatcher, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D3A");

  // The first of the candidates that is a TTRS standing now on the described faces, each once and in
  // any order, with a reference for the caller: S_OK with it, S_FALSE with null when none is; items
  // that are no TTRS are passed over. iReserved is 0. E_INVALIDARG for a null output.
  virtual HRESULT FindMatch(const QEXListValQEXBaseUnknown_var& iCandidates, int iReserved,
                            QEXBaseUnknown** oMatch) = 0;
};
QEX_IID(QEXTPSTTRSMatcher);
using QEXTPSTTRSMatcher_var = QEX_var<QEXTPSTTRSMatcher>;
