#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The direction feature of a geometrical tolerance. Tolerances answer it, but none of its six
// operations is given a meaning yet: each answers E_NOTIMPL.
class QEXITPSDirectionFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDirectionFeature, "95E90826-CEB5-4DCA-8CAB-CD4463EA2A66");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
};
QEX_IID(QEXITPSDirectionFeature);
using QEXITPSDirectionFeature_var = QEX_var<QEXITPSDirectionFeature>;
