#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// Makes TTRS in one container: the TTRS container of a part answers it, and so does the part's TTRS
// set, which makes them in its container.
class QEXITTRSFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSFactory, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E31");

  // The TTRS of the members, updated, with a reference for the caller in oTTRS:
  // - RGEs (one at least) make an elementary TTRS standing on them, in order;
  // - one TTRS is that TTRS itself;
  // - TTRS (two at least) make a composite of them, in order.
  // A constructed geometry (a feature that answers QEXITTRSGeometry) counts as the RGE that stands on
  // it, found or made; a new TTRS of one constructed geometry represents it (GetRelatedObject).
  // A TTRS of the container already made of the same members in the same order is given back rather
  // than made twice; oFound (may be null) tells which: 1 found, 0 made. Null members are skipped.
  // E_INVALIDARG for a null output, no member, or RGEs mixed with TTRS or with anything else;
  // E_FAIL when the container is closed or the new TTRS cannot be built (it is removed again).
  virtual HRESULT CreateTTRS(const QEXListValQEXBaseUnknown_var& iMembers, QEXITTRS** oTTRS, int* oFound) = 0;
};
QEX_IID(QEXITTRSFactory);
using QEXITTRSFactory_var = QEX_var<QEXITTRSFactory>;
