#pragma once

#include "drafting/QEXIDrwStandard.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The standard manager of a drafting container ("QEXDrwCont"): which drafting standard is current in
// the document. A new drafting container has none; QEXDbiStandardSwitchToolbox imports one.
class QEXIDftStandardManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftStandardManager, "4B4C9ACF-9EA6-446E-A308-40D87950D171");

  // The name of the current standard as a new wide string that the caller frees with free.
  // E_INVALIDARG for a null output; E_FAIL, and null, when no standard is current.
  virtual HRESULT GetCurrentStandardName(wchar_t** oName) = 0;
  // The standard of that name, with a reference for the caller. E_INVALIDARG for a null output;
  // E_FAIL, and null, for a null or unknown name (names are compared exactly: "iso" is unknown).
  virtual HRESULT GetStandard(const wchar_t* iName, QEXIDrwStandard** oStandard) = 0;
};
QEX_IID(QEXIDftStandardManager);
using QEXIDftStandardManager_var = QEX_var<QEXIDftStandardManager>;
