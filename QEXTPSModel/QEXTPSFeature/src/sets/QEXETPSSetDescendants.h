#pragma once

#include "features/QEXIDescendants.h"
#include "features/QEXIGPSUpdateBehavior.h"
#include "support/QEXFeatureExtension.h"

// The members a set aggregates, through its list "_FtrList" or, for a set without one, "Members".
// Every operation works on that list only while the set declares it; otherwise it does nothing and
// answers 0 or null. It keeps nothing.
class QEXETPSSetDescendants final : public QEXFeatureExtension<QEXIDescendants> {
 public:
  void Append(const QEXISpecObject_var& iMember) override;
  void AddMember(const QEXISpecObject_var& iMember) override;
  void InsertMemberAt(const QEXISpecObject_var& iMember, int iPosition) override;
  void RemoveMember(const QEXISpecObject_var& iMember) override;
  int GetMemberPosition(const QEXISpecObject_var& iMember) override;
  void SetMemberPosition(const QEXISpecObject_var& iMember, int iPosition) override;
  QEXISpecObject_var GetMemberAt(int iPosition) override;
  int GetMemberCount() override;
  void GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override;
  void ListAllMembersOfType(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) override;
};

// Whether the members of a set take part in its updates: the update state of its member lists.
class QEXEKEBUpdateBehaviorTPSSet final : public QEXFeatureExtension<QEXIGPSUpdateBehavior> {
 public:
  int IsUpdateActive() override;
  HRESULT ActivateUpdate() override;
  HRESULT DeactivateUpdate() override;

 private:
  // Sets the update state of both member lists, then refreshes the set's display; the answer for
  // "_FtrList".
  HRESULT SetUpdateState(bool iActive);
};
