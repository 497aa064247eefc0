#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The separated features of a tolerance. Every tolerance answers it; neither of its two operations is
// given a meaning, and both answer E_NOTIMPL.
class QEXITPSSeparateFeatures : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSeparateFeatures, "4F8400A9-B8B5-4B3B-8086-D98045F30CC2");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
};
QEX_IID(QEXITPSSeparateFeatures);
using QEXITPSSeparateFeatures_var = QEX_var<QEXITPSSeparateFeatures>;
