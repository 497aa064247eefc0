#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// The symbols a dimension shows beside its value for its modifiers (its independency, its statistical
// tolerancing), brought up to date when made on the dimension: the dimension is drawn again from what
// the annotation model says of it. Nothing happens for an object that is no drawn dimension.
class QEX_HOST_API QEXTPSDimensionSymbols {
 public:
  explicit QEXTPSDimensionSymbols(QEXBaseUnknown& iDimension);
  QEXTPSDimensionSymbols(const QEXTPSDimensionSymbols&) = delete;
  QEXTPSDimensionSymbols& operator=(const QEXTPSDimensionSymbols&) = delete;
};
