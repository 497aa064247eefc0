#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a dimension is prepared for.
enum class QEXTPSDimensionPreparation : int {
  Placement = 1,  // the build is about to place the dimension in its view and measure it
};

// The preparation of a dimension annotation before it is placed and measured, answered on the
// dimension kinds that the build places (dimensions, basic dimensions, non-semantic dimensions). A
// plain interface: it derives from the interface-query base alone. A dimension that cannot be
// prepared must not be placed: its value would be measured on geometry that is gone.
class QEXITPSDimensionPrepare : public IUnknown {
  QEX_INTERFACE(QEXITPSDimensionPrepare, "B8374A1C-9D70-11D6-BE41-0002B33E3953");

  // 1: iPreparation is a QEXTPSDimensionPreparation. For a placement, S_OK when every geometric
  // element the dimension stands on (each of its TTRS) still has its geometry, also when it stands on
  // none yet (a non-semantic dimension, whose drafting side is the master, stands on none); E_FAIL
  // when one has lost it or the dimension is removed; E_INVALIDARG for an unknown preparation. Changes
  // nothing.
  virtual HRESULT Prepare(int iPreparation) = 0;
};
QEX_IID(QEXITPSDimensionPrepare);
using QEXITPSDimensionPrepare_var = QEX_var<QEXITPSDimensionPrepare>;
