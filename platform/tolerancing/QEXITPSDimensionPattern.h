#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// A dimension that applies to each element of a pattern, its first TTRS.
class QEXITPSDimensionPattern : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDimensionPattern, "7BDA77EA-BD4C-47DA-AD2F-B0D46CBB2937");

  // The number of elements of the pattern. E_FAIL for a dimension without TTRS.
  virtual HRESULT GetPatternCount(int* oCount) = 0;
  // The element the dimension is shown on, with a reference for the caller: the last one of older
  // data, the first one of data from the level that shows patterns by their first element. E_FAIL for
  // an empty pattern.
  virtual HRESULT GetPatternTTRS(QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXITPSDimensionPattern);
using QEXITPSDimensionPattern_var = QEX_var<QEXITPSDimensionPattern>;
