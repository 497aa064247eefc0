#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether a tolerance on a collection of features shows the combined-zone modifier. Refused (E_FAIL,
// nothing added) under the ASME, ANSI and JIS standards. An older tolerance gets the flag on first use,
// switched on.
class QEXITPSCZModifier : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCZModifier, "BE90A243-10F7-4590-9F53-DB100550F9FC");

  // 1. S_OK, also where the flag is missing or not valuated (nothing written then).
  virtual HRESULT SetDisplayCZModifier(bool iDisplay) = 0;
  // 2. false first; S_OK where the flag is missing or not valuated.
  virtual HRESULT GetDisplayCZModifier(bool* oDisplay) = 0;
};
QEX_IID(QEXITPSCZModifier);
using QEXITPSCZModifier_var = QEX_var<QEXITPSCZModifier>;
