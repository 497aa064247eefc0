/*
 * Works on the lists that hold a set's members and on the update state of those lists. The
 * operations on members pick one list through MembersOf, the aggregated one first, and then let
 * the attribute access do the work by key. The update behaviour addresses the two lists by name
 * instead, since it switches both but reports on the aggregated one. Nothing is remembered between
 * calls: the list is looked up again each time.
 */
#include "sets/QEXETPSSetDescendants.h"

#include "features/QEXISpecAttrAccess.h"
#include "support/QEXTPSAttributeNames.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// A list attribute of a set, with its key while the set declares it.
struct MemberList {
  QEX_var<QEXISpecAttrAccess> Access;
  // Set only when Access is there, so a key that is not null also vouches for Access.
  const QEXISpecAttrKey* Key = nullptr;

  // Declared, even empty: the modeler's value test of a list, where the operations on members act.
  bool HasValue() const { return Key && Access->IsValuated(Key); }
};

MemberList ListNamed(QEXBaseUnknown& iSet, const char* iName) {
  MemberList list{QEX_var<QEXISpecAttrAccess>(&iSet)};
  if (list.Access) list.Key = list.Access->GetAttrKey(iName);
  return list;
}

// The set's aggregated members, or its older member list.
MemberList MembersOf(QEXBaseUnknown& iSet) {
  MemberList aggregated = ListNamed(iSet, attr::AggregatedFeatures.Name());
  // The choice rests on the key, not on the value: a set that declares the aggregated list without
  // a value does not fall back to the older one.
  return aggregated.Key ? aggregated : ListNamed(iSet, attr::Members.Name());
}
}  // namespace

// ---- QEXETPSSetDescendants

void QEXETPSSetDescendants::Append(const QEXISpecObject_var& iMember) {
  AddMember(iMember);
}

void QEXETPSSetDescendants::AddMember(const QEXISpecObject_var& iMember) {
  if (!IsBound()) return;
  const MemberList list = MembersOf(Target());
  if (list.HasValue()) list.Access->SetListItem(list.Key, iMember.Get(), 0);
}

void QEXETPSSetDescendants::InsertMemberAt(const QEXISpecObject_var& iMember, int iPosition) {
  // Positions count from 1, so 0 and negative ones are refused before the list is looked up.
  if (iPosition <= 0 || !IsBound()) return;
  const MemberList list = MembersOf(Target());
  if (list.HasValue()) list.Access->InsertListItem(list.Key, iMember.Get(), iPosition);
}

void QEXETPSSetDescendants::RemoveMember(const QEXISpecObject_var& iMember) {
  if (!IsBound()) return;
  const MemberList list = MembersOf(Target());
  if (list.HasValue()) list.Access->RemoveListValue(list.Key, iMember.Get());
}

int QEXETPSSetDescendants::GetMemberPosition(const QEXISpecObject_var& iMember) {
  if (!IsBound()) return 0;
  const MemberList list = MembersOf(Target());
  // 0 means not found here as well as no list, since positions start at 1.
  return list.HasValue() ? list.Access->LocateListItem(list.Key, iMember.Get()) : 0;
}

void QEXETPSSetDescendants::SetMemberPosition(const QEXISpecObject_var& iMember, int iPosition) {
  if (!IsBound()) return;
  const MemberList list = MembersOf(Target());
  if (list.HasValue()) list.Access->SetListItemPosition(list.Key, iMember.Get(), iPosition);
}

QEXISpecObject_var QEXETPSSetDescendants::GetMemberAt(int iPosition) {
  if (!IsBound()) return {};
  const MemberList list = MembersOf(Target());
  if (!list.HasValue()) return {};
  // Adopt takes over the reference that GetSpecObject hands out; a plain construction would add a
  // second one and leak the member.
  return QEXISpecObject_var::Adopt(list.Access->GetSpecObject(list.Key, iPosition));
}

int QEXETPSSetDescendants::GetMemberCount() {
  if (!IsBound()) return 0;
  const MemberList list = MembersOf(Target());
  return list.HasValue() ? list.Access->GetListSize(list.Key) : 0;
}

void QEXETPSSetDescendants::GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) {
  if (!IsBound()) return;
  const MemberList list = MembersOf(Target());
  // The key is enough here, where the other operations also want the list to be valuated.
  if (!list.Key) return;
  QEXListValQEXBaseUnknown_var found;
  if (FAILED(list.Access->ListObjectsOfType(list.Key, iInterfaceName, found))) return;
  // The matches are added behind what the caller's list already holds, and those that are no spec
  // object are dropped.
  for (const QEXBaseUnknown_var& member : found)
    if (QEXISpecObject_var feature(member); feature) ioList.Append(feature);
}

void QEXETPSSetDescendants::ListAllMembersOfType(const char* iInterfaceName,
                                                 QEXListValQEXISpecObject_var& ioList) {
  GetAllChildren(iInterfaceName, ioList);
}

// ---- QEXEKEBUpdateBehaviorTPSSet

int QEXEKEBUpdateBehaviorTPSSet::IsUpdateActive() {
  // Updates count as active unless a list says otherwise: an unbound extension or a set without a
  // valuated aggregated list answers 1.
  if (!IsBound()) return 1;
  const MemberList aggregated = ListNamed(Target(), attr::AggregatedFeatures.Name());
  if (!aggregated.HasValue()) return 1;
  // States other than 1 are folded into 0.
  return aggregated.Access->GetUpdateState(aggregated.Key) == 1 ? 1 : 0;
}

HRESULT QEXEKEBUpdateBehaviorTPSSet::ActivateUpdate() {
  return SetUpdateState(true);
}

HRESULT QEXEKEBUpdateBehaviorTPSSet::DeactivateUpdate() {
  return SetUpdateState(false);
}

HRESULT QEXEKEBUpdateBehaviorTPSSet::SetUpdateState(bool iActive) {
  if (!IsBound()) return E_FAIL;
  // The answer for the older list is not looked at. A set that has this list alone is switched and
  // still answers E_FAIL, because the result comes from the aggregated list.
  if (const MemberList members = ListNamed(Target(), attr::Members.Name()); members.HasValue())
    members.Access->SetUpdateState(members.Key, iActive);
  HRESULT result = E_FAIL;
  if (const MemberList aggregated = ListNamed(Target(), attr::AggregatedFeatures.Name());
      aggregated.HasValue())
    result = aggregated.Access->SetUpdateState(aggregated.Key, iActive);
  // The display is refreshed with its members whichever way the state went.
  if (QEXITPSVisuUpdate_var display(&Target()); display) display->RefreshVisu(true);
  return result;
}
