#pragma once

#include "features/QEXAttributes.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"

// The links of datums and targets to TTRS of their own (a contacting feature, a movable direction):
// the TTRS usage service hears of each TTRS linked and unlinked, and an unlinked TTRS is released.
namespace ttrs_link {
// The TTRS the link holds, with a reference for the caller; E_FAIL when it holds none.
inline HRESULT Read(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iLink,
                    QEXITTRS** oTTRS) {
  if (!oTTRS) return E_FAIL;
  QEXISpecObject_var held;
  if (FAILED(iAttributes.Read(iLink, held))) return E_FAIL;
  QEX_var<QEXITTRS> ttrs(held.Get());
  if (!ttrs) return E_FAIL;
  *oTTRS = ttrs.Detach();
  return S_OK;
}

// Links the TTRS; the write's result.
inline HRESULT Link(QEXAttributes iAttributes, const Attribute<QEXISpecObject_var>& iLink, QEXITTRS& iTTRS) {
  const HRESULT written = iAttributes.Write(iLink, QEXISpecObject_var(&iTTRS));
  if (QEXTPSComponent26_var usage;
      SUCCEEDED(written) && SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, usage.Out())))
    usage->TTRSLinked(&iTTRS);
  return written;
}

// Empties the link: S_OK once the TTRS it held is released, S_FALSE when the TTRS services are
// missing (the link is emptied all the same), E_FAIL when it held none.
inline HRESULT Unlink(QEXAttributes iAttributes, const Attribute<QEXISpecObject_var>& iLink) {
  QEX_var<QEXITTRS> linked;
  if (FAILED(Read(iAttributes, iLink, linked.Out()))) return E_FAIL;
  iAttributes.Unset(iLink);
  QEXTPSComponent17_var services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())) || !services)
    return S_FALSE;
  if (QEXTPSComponent26_var usage; SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, usage.Out())))
    usage->TTRSUnlinked(linked.Get());
  services->ReleaseTTRS(linked.Get());
  return S_OK;
}
}  // namespace ttrs_link
