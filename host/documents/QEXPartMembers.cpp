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
  void AddChild(QEXISpecObject_var& iChild) override { Insert(iChild, GetChildCount() + 1); }
  void AddChildAtFirst(QEXISpecObject_var& iChild) override { Insert(iChild, 1); }
  void AddChildAt(QEXISpecObject_var& iChild, int iPosition) override {
    if (iPosition >= 1) Insert(iChild, std::min(iPosition, GetChildCount() + 1));
  }
  void RemoveChild(QEXISpecObject_var& iChild) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iChild) access->RemoveListValue(key, iChild.Get());
  }
  int GetPosition(QEXISpecObject_var& iChild) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    return key && iChild ? access->LocateListItem(key, iChild.Get()) : 0;
  }
  void SetChildPosition(QEXISpecObject_var& iChild, int iPosition) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iChild)
      access->SetListItemPosition(key, iChild.Get(), iPosition);
  }
  QEXISpecObject_var GetChildAt(int iPosition) override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    if (!key || iPosition < 1 || iPosition > access->GetListSize(key)) return {};
    return QEXISpecObject_var(
        QEXBaseUnknown_var::Adopt(access->GetListItem(key, QEXLinkResolution::LoadedOnly, iPosition)));
  }
  int GetChildCount() override {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    QEXISpecAttrKey* key = Key(access);
    return key ? access->GetListSize(key) : 0;
  }
  void GetChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override {
    Collect(iInterfaceName, ioList, false);
  }
  void GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override {
    Collect(iInterfaceName, ioList, true);
  }

 private:
  // Asked anew at each call: a handle held here would keep the part alive through its own extension.
  QEX_var<QEXISpecAttrAccess> Access() { return QEX_var<QEXISpecAttrAccess>(&Object()); }
  // The feature's own key, borrowed.
  static QEXISpecAttrKey* Key(const QEX_var<QEXISpecAttrAccess>& iAccess) {
    return iAccess ? iAccess->GetAttrKey(kMembers) : nullptr;
  }
  void Insert(QEXISpecObject_var& iChild, int iPosition) {
    const QEX_var<QEXISpecAttrAccess> access = Access();
    if (QEXISpecAttrKey* key = Key(access); key && iChild)
      access->InsertListItem(key, iChild.Get(), iPosition);
  }
  // A null interface name selects every member, an unknown one none.
  void Collect(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList, bool iDeep) {
    const QEXIID* interface = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
    if (iInterfaceName && !interface) return;
    for (int position = 1; position <= GetChildCount(); ++position) {
      QEXISpecObject_var member = GetChildAt(position);
      if (!member) continue;
      if (!interface || QEXAnswers(member.Get(), *interface)) ioList.Append(member);
      if (iDeep)
        if (QEX_var<QEXIDescendants> nested(member); nested) nested->GetAllChildren(iInterfaceName, ioList);
    }
  }
};
}  // namespace

QEX_TIE(QEXPartMembers, QEXIDescendants, kQEXPartLateType);
