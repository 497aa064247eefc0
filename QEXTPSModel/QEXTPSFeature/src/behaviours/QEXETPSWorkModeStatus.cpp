/*
 * Answers work mode requests for annotations and for sets of them. An annotation caches one mode,
 * and a change of it makes the objects that point to the annotation update theirs, which can carry
 * the change further along the links. Permission and application bypass the cache: they go to the
 * work modes of the annotation's TTRS or, for a set, of its member annotations, through the same
 * two helpers.
 */
#include "behaviours/QEXETPSWorkModeStatus.h"

#include <memory>
#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
using WorkModes = std::vector<QEX_var<QEXITTRSWorkModeStatus>>;

// The work modes of the items of a list that answer one, in list order.
template <class Item, class List>
WorkModes WorkModesOf(List& iList) {
  WorkModes modes;
  for (int index = 0; index < iList.GetCount(); ++index) {
    QEX_var<Item> item;
    if (FAILED(iList.GetItem(index, item.Out()))) continue;
    // Items that cannot be read or answer no work mode are left out, so positions here need not
    // match those of the list.
    if (QEX_var<QEXITTRSWorkModeStatus> mode(item.Get()); mode) modes.push_back(mode);
  }
  return modes;
}

// The TTRS of an annotation, in order; none when it has no TTRS or they cannot be listed.
QEX_var<QEXITTRSList> TTRSOf(QEXBaseUnknown& iAnnotation) {
  QEX_var<QEXITTRSList> ttrs;
  QEX_var<QEXITPS> annotation(&iAnnotation);
  if (annotation && FAILED(annotation->GetTTRS(ttrs.Out()))) ttrs = nullptr;
  return ttrs;
}

// Asks each in turn: E_FAIL at the first that cannot answer, done at the first refusal.
HRESULT AskEach(const WorkModes& iModes, int iMode, bool* oAllowed) {
  if (!oAllowed) return E_FAIL;
  *oAllowed = true;
  // Permission stands until refused, so an empty list allows the mode. With answers yes, no,
  // failure, the result is S_OK with false, and the third is not asked.
  for (const QEX_var<QEXITTRSWorkModeStatus>& mode : iModes) {
    if (FAILED(mode->IsWorkModeAllowed(iMode, oAllowed))) return E_FAIL;
    if (!*oAllowed) return S_OK;
  }
  return S_OK;
}

// Applies to each in turn, stopping with E_FAIL at the first failure: those before keep the mode.
HRESULT ApplyToEach(const WorkModes& iModes, int iMode) {
  for (const QEX_var<QEXITTRSWorkModeStatus>& mode : iModes)
    if (FAILED(mode->ApplyWorkMode(iMode))) return E_FAIL;
  return S_OK;
}

WorkModes WorkModesOfTTRS(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITTRSList> ttrs = TTRSOf(iAnnotation);
  return ttrs ? WorkModesOf<QEXITTRS>(*ttrs) : WorkModes();
}

WorkModes WorkModesOfMembers(QEXBaseUnknown& iSet) {
  QEX_var<QEXITPSSet> set(&iSet);
  QEX_var<QEXITPSList> members;
  if (!set || FAILED(set->GetTPSs(members.Out())) || !members) return {};
  return WorkModesOf<QEXITPSComponent>(*members);
}
}  // namespace

HRESULT QEXETPSWorkModeStatus::SetWorkMode(int iMode) {
  if (iMode == _cachedMode) return S_OK;
  // The cache is set before the others are told, so a dependent that reads this mode while
  // updating gets the new one.
  _cachedMode = iMode;
  PropagateWorkMode(&Object());
  return S_OK;
}

HRESULT QEXETPSWorkModeStatus::GetWorkMode(int* oMode) {
  if (!oMode) return E_FAIL;
  // The outcome of the refresh is not looked at: if no mode can be read from the first TTRS, the
  // caller receives kStaleMode.
  if (_cachedMode == kStaleMode) UpdateWorkMode();
  *oMode = _cachedMode;
  return S_OK;
}

HRESULT QEXETPSWorkModeStatus::UpdateWorkMode() {
  const QEX_var<QEXITTRSList> ttrs = TTRSOf(Object());
  if (!ttrs || ttrs->GetCount() == 0) return E_FAIL;
  QEX_var<QEXITTRS> first;
  if (FAILED(ttrs->GetItem(0, first.Out()))) return E_FAIL;
  QEX_var<QEXITTRSWorkModeStatus> status(first.Get());
  // Stands if the status succeeds without writing its output.
  int mode = static_cast<int>(QEXTTRSWorkMode::Design);
  if (!status || FAILED(status->GetWorkMode(&mode))) return E_FAIL;
  // An unchanged mode ends the chain here, which also stops a loop of objects pointing to one
  // another once their modes agree.
  if (mode == _cachedMode) return S_OK;
  _cachedMode = mode;
  PropagateWorkMode(&Object());
  // The redraw belongs to this path; SetWorkMode passes the change on without one.
  if (QEXITPSVisuUpdate_var visu(&Object()); visu) {
    visu->IsVisuUpdatable();
    visu->UpdateVisu(0);
  }
  return S_OK;
}

HRESULT QEXETPSWorkModeStatus::IsWorkModeAllowed(int iMode, bool* oAllowed) {
  return AskEach(WorkModesOfTTRS(Object()), iMode, oAllowed);
}

HRESULT QEXETPSWorkModeStatus::ApplyWorkMode(int iMode) {
  // The cached mode is not written here; it follows through SetWorkMode or UpdateWorkMode.
  return ApplyToEach(WorkModesOfTTRS(Object()), iMode);
}

HRESULT QEXETPSWorkModeStatus::PropagateWorkMode(QEXBaseUnknown* iObject) {
  QEX_var<QEXISpecAttrAccess> access(iObject);
  if (!access) return E_FAIL;
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> pointing =
      access->ListPointingObjects(QEXITTRSWorkModeStatus::kIID);
  if (!pointing) return S_OK;
  for (const QEXBaseUnknown_var& object : *pointing)
    if (QEX_var<QEXITTRSWorkModeStatus> dependent(object.Get()); dependent) dependent->UpdateWorkMode();
  return S_OK;
}

HRESULT QEXETPSSetWorkModeStatus::SetWorkMode(int) {
  return S_OK;
}

// A set keeps no mode: the output is left as the caller set it.
HRESULT QEXETPSSetWorkModeStatus::GetWorkMode(int* oMode) {
  return oMode ? S_OK : E_FAIL;
}

// Nothing is cached, so there is nothing to refresh, and the update is not passed on.
HRESULT QEXETPSSetWorkModeStatus::UpdateWorkMode() {
  return S_OK;
}

HRESULT QEXETPSSetWorkModeStatus::IsWorkModeAllowed(int iMode, bool* oAllowed) {
  return AskEach(WorkModesOfMembers(Object()), iMode, oAllowed);
}

HRESULT QEXETPSSetWorkModeStatus::ApplyWorkMode(int iMode) {
  return ApplyToEach(WorkModesOfMembers(Object()), iMode);
}
