#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITTRSList;

// What an annotation applies to below its TTRS.
class QEXIKEBTPS : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBTPS, "7D2C5E90-3A41-4B68-9E07-1F5B8C2A6D72");

  // A new list of the elementary TTRS under the annotation's TTRS, depth first and in order; one
  // reached twice is listed twice. The caller releases it. S_OK with an empty list when the annotation
  // has no TTRS.
  virtual HRESULT GetElementaryTTRS(QEXITTRSList** oList) = 0;
  // Appends the geometric elements of each elementary TTRS to the list, duplicates kept.
  virtual HRESULT GetTTRSGeometry(QEXListValQEXBaseUnknown_var& ioElements) = 0;
};
QEX_IID(QEXIKEBTPS);
using QEXIKEBTPS_var = QEX_var<QEXIKEBTPS>;
