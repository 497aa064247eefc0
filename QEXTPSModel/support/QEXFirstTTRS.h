#pragma once

#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPS.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

// The first TTRS an annotation applies to; null when it has none.
inline QEX_var<QEXITTRS> QEXFirstTTRSOf(QEXBaseUnknown* iAnnotation) {
  const QEX_var<QEXITPS> annotation(iAnnotation);
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list || list->GetCount() <= 0) return first;
  list->GetItem(0, first.Out());
  return first;
}
