/*
 * Answers a geometry's work mode from one cached integer, filled from the first TTRS that its
 * QEXITPSGeometry lists. GetWorkMode runs UpdateWorkMode when the cache holds a marker value, and
 * a changed mode is propagated from there. Permission and application bypass the cache and go to
 * the listed TTRS themselves.
 */
#include "behaviours/QEXETTRSWorkModeStatusCGThread.h"

#include <vector>

#include "behaviours/QEXETPSWorkModeStatus.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using WorkModes = std::vector<QEX_var<QEXITTRSWorkModeStatus>>;

// The TTRS the geometry stands for, as its geometry interface lists them; null when they cannot be had.
QEX_var<QEXITTRSList> RepresentedTTRS(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXITPSGeometry> geometry(&iGeometry);
  QEX_var<QEXITTRSList> represented;
  if (!geometry || FAILED(geometry->GetRepresentedTTRS(represented.Out()))) return nullptr;
  return represented;
}

// The work modes of the listed TTRS that answer one, in order.
WorkModes WorkModesOf(QEXBaseUnknown& iGeometry) {
  WorkModes modes;
  const QEX_var<QEXITTRSList> represented = RepresentedTTRS(iGeometry);
  if (!represented) return modes;
  for (int position = 0; position < represented->GetCount(); ++position) {
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(represented->GetItem(position, ttrs.Out()))) continue;
    if (QEX_var<QEXITTRSWorkModeStatus> mode(ttrs.Get()); mode) modes.push_back(mode);
  }
  return modes;
}

// The mode of the first TTRS the geometry stands for.
HRESULT ModeOfFirstTTRS(QEXBaseUnknown& iGeometry, int& oMode) {
  const QEX_var<QEXITTRSList> represented = RepresentedTTRS(iGeometry);
  QEX_var<QEXITTRS> first;
  // Only position 0 is tried: an unreadable or null first item fails the reading, where
  // WorkModesOf would skip it and go on.
  if (!represented || FAILED(represented->GetItem(0, first.Out())) || !first) return E_FAIL;
  const QEX_var<QEXITTRSWorkModeStatus> status(first.Get());
  int mode = static_cast<int>(QEXTTRSWorkMode::Design);
  if (!status || FAILED(status->GetWorkMode(&mode))) return E_FAIL;
  oMode = mode;
  return S_OK;
}
}  // namespace

HRESULT QEXETTRSWorkModeStatusCGThread::SetWorkMode(int iMode) {
  // Storing 0 or 8, the two marker values, makes the next GetWorkMode ask the TTRS again.
  _cachedMode = iMode;
  return S_OK;
}

HRESULT QEXETTRSWorkModeStatusCGThread::GetWorkMode(int* oMode) {
  if (!oMode) return E_FAIL;
  // The update's result is not looked at: when it fails, the caller gets S_OK with kStaleMode, 8.
  if (_cachedMode == kNoMode || _cachedMode == kStaleMode) UpdateWorkMode();
  *oMode = _cachedMode;
  return S_OK;
}

HRESULT QEXETTRSWorkModeStatusCGThread::UpdateWorkMode() {
  const int former = _cachedMode;
  _cachedMode = kStaleMode;
  int mode = kStaleMode;
  if (FAILED(ModeOfFirstTTRS(Object(), mode))) return E_FAIL;
  _cachedMode = mode;
  // A 2 read over a cached 2 stops here. After a failed update former is 8, so the next success
  // propagates even if the mode is the one known before the failure.
  if (_cachedMode == former) return S_OK;
  return QEXETPSWorkModeStatus::PropagateWorkMode(&Object());
}

HRESULT QEXETTRSWorkModeStatusCGThread::IsWorkModeAllowed(int iMode, bool* oAllowed) {
  if (!oAllowed) return E_FAIL;
  *oAllowed = true;
  for (const QEX_var<QEXITTRSWorkModeStatus>& mode : WorkModesOf(Object())) {
    if (FAILED(mode->IsWorkModeAllowed(iMode, oAllowed))) return E_FAIL;
    // The first refusal settles the answer; later TTRS are not asked.
    if (!*oAllowed) return S_OK;
  }
  return S_OK;
}

HRESULT QEXETTRSWorkModeStatusCGThread::ApplyWorkMode(int iMode) {
  // A failure ends the loop, and nothing here takes the mode back from the TTRS already given it.
  for (const QEX_var<QEXITTRSWorkModeStatus>& mode : WorkModesOf(Object()))
    if (FAILED(mode->ApplyWorkMode(iMode))) return E_FAIL;
  return S_OK;
}
