// The members a part feature aggregates: its shape features and what else the part takes in (its
// annotation sets), in the order of its "_FtrList".
#include <algorithm>

#include "QEXAnswers.h"
#include "QEXShapeFeatures.h"
#include "features/QEXIDescendants.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
constexpr const char* kMembers = "_FtrList";

class QEXPartMembers final : public QEXExtension<QEXIDescendants> {
 public:
  void Append(const QEXISpecObject_var& iMember) override { Insert(iMember, GetMemberCount() + 1); }
  void AddMember(const QEXISpecObject_var& iMember) override { Append(iMember); }
  void InsertMemberAt(const QEXISpecObject_var& iMember, int iPosition) override {
    if (iPosition >= 1) Insert(iMember, std::min(iPosition, GetMemberCount() + 1));
  }
  void RemoveMember(const QEXISpecObject_var& iMember) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iMember) access->RemoveListValue(key, iMember.Get());
  }
  int GetMemberPosition(const QEXISpecObject_var& iMember) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    return key && iMember ? access->LocateListItem(key, iMember.Get()) : 0;
  }
  void SetMemberPosition(const QEXISpecObject_var& iMember, int iPosition) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iMember)
      access->SetListItemPosition(key, iMember.Get(), iPosition);
  }
  QEXISpecObject_var GetMemberAt(int iPosition) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    if (!key || iPosition < 1 || iPosition > access->GetListSize(key)) return {};
    return QEXISpecObject_var(
        QEXBaseUnknown_var::Adopt(access->GetListItem(key, QEXLinkResolution::LoadedOnly, iPosition)));
  }
  int GetMemberCount() override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    return key ? access->GetListSize(key) : 0;
  }
  // A part's members include its members' members.
  void GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override {
    Collect(iInterfaceName, ioList);
  }
  void ListAllMembersOfType(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override {
    GetAllChildren(iInterfaceName, ioList);
  }

 private:
  // Asked anew at each call: a handle held here would keep the part alive through its own extension.
  QEX_var<QEXISpecAttrAccess> Access() { return QEX_var<QEXISpecAttrAccess>(&Object()); }
  // The feature's own key, borrowed.
  static QEXISpecAttrKey* Key(const QEX_var<QEXISpecAttrAccess>& iAccess) {
    return iAccess ? iAccess->GetAttrKey(kMembers) : nullptr;
  }
  void Insert(const QEXISpecObject_var& iMember, int iPosition) {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iMember)
      access->InsertListItem(key, iMember.Get(), iPosition);
  }
  // A null interface name selects every member, an unknown one none.
  void Collect(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) {
    const QEXIID* interface = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
    if (iInterfaceName && !interface) return;
    for (int position = 1; position <= GetMemberCount(); ++position) {
      QEXISpecObject_var member = GetMemberAt(position);
      if (!member) continue;
      if (!interface || QEXAnswers(member.Get(), *interface)) ioList.Append(member);
      if (QEX_var<QEXIDescendants> nested(member); nested) nested->GetAllChildren(iInterfaceName, ioList);
    }
  }
};
}  // namespace

QEX_TIE(QEXPartMembers, QEXIDescendants, kQEXPartLateType);
