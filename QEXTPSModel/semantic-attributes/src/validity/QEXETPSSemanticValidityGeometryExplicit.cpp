/*
 * Computes the status of constructed geometry by running the rule checker on its TTRS one after
 * another, and reads it back in the cheapest way that still holds. GetSemanticStatus tries the
 * cache first, then computes when the feature is out of date, and otherwise takes the stored
 * "Status". The last two ways refresh the cache.
 */
#include "validity/QEXETPSSemanticValidityGeometryExplicit.h"

#include "features/QEXISpecObject.h"
#include "geometry/QEXXHContext.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "validity/QEXETPSSemanticValidity.h"

namespace {
// Whether the feature needs no update; one that raises while it tells is taken as out of date.
bool IsUpToDate(QEXISpecObject& iFeature) {
  // Stays false when the call inside the frame raises, which sends the status read to a new
  // computation.
  bool upToDate = false;
  QEXXHContext frame("geometry status read");
  frame.Run([&] { upToDate = iFeature.IsUpToDate(); });
  return upToDate;
}

// Hands the keys out in place of what the argument held.
void HandOut(QEXTPSRuleKeys& iKeys, wchar_t** ioKeys) {
  if (!ioKeys) return;
  // The old text is released before the pointer is overwritten, so the caller must pass in either
  // null or a text that QEXFreeWideText can release.
  QEXFreeWideText(*ioKeys);
  *ioKeys = iKeys.Text().NewWideCopy();
}
}  // namespace

HRESULT QEXETPSSemanticValidityGeometryExplicit::ListSemanticInterfaces(int*, const QEXIID***) {
  return E_FAIL;
}

HRESULT QEXETPSSemanticValidityGeometryExplicit::GetSemanticInterfaces(int*, const QEXIID***) {
  return E_FAIL;
}

HRESULT QEXETPSSemanticValidityGeometryExplicit::ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus,
                                                                       QEXBaseUnknown* /*iTTRS*/) {
  if (!oStatus) return E_FAIL;
  *oStatus = static_cast<int>(QEXTPSSemanticStatus::None);
  const QEX_var<QEXIKEBGeometry> geometry(&Target());
  QEX_var<QEXITTRSList> list;
  if (!geometry || FAILED(geometry->GetTTRS(list.Out())) || !list) return E_FAIL;
  QEXTPSRuleKeys keys;
  int local = static_cast<int>(QEXTPSSemanticStatus::None);
  const int count = list->GetCount();
  for (int position = 0; position < count; ++position) {
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(list->GetItem(position, ttrs.Out())) || !ttrs) continue;
    // The checker's run decides, not its result.
    QEXETPSSemanticValidity::RunRuleCheckOnTTRS(Target(), keys, local, ttrs.Get());
    // A later status replaces the kept one only when it is smaller and not none. Statuses 3, none,
    // 2 in list order give 3, then 3, then 2.
    const bool lowers = local != static_cast<int>(QEXTPSSemanticStatus::None) && local < *oStatus;
    if (position == 0 || lowers) {
      *oStatus = local;
      // Since keys gathers over the whole loop, the text handed out holds the rules of the earlier
      // TTRS too, up to the one that set the status.
      HandOut(keys, ioKeys);
    }
  }
  return S_OK;
}

HRESULT QEXETPSSemanticValidityGeometryExplicit::GetSemanticStatus(int* oStatus) {
  if (!oStatus) return E_FAIL;
  if (IsStatusCacheValid()) {
    *oStatus = CachedStatus();
    return S_OK;
  }
  const QEX_var<QEXISpecObject> feature(&Target());
  if (!feature) return E_FAIL;
  if (!IsUpToDate(*feature)) {
    // The null keys argument makes HandOut do nothing, as a status read returns no keys.
    const HRESULT result = ComputeSemanticStatus(nullptr, oStatus, nullptr);
    StoreStatusCache(*oStatus);
    return result;
  }
  const QEXAttributes attributes = Attributes();
  int stored = 0;
  if (!attributes.Holds(attr::Status) || FAILED(attributes.Read(attr::Status, stored))) return E_FAIL;
  *oStatus = stored;
  StoreStatusCache(stored);
  return S_OK;
}
