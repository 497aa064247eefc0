#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"

// The members a feature aggregates, in order, positions from 1. An interface name selects the members
// that answer it. Operations on a feature without its member list do nothing and answer 0 or null.
class QEXIDescendants : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDescendants, "C1A93E57-0B6D-4F28-8E34-7D5A2B9F0C61");

  // Adds the member last.
  virtual void Append(const QEXISpecObject_var& iMember) = 0;
  // The same.
  virtual void AddMember(const QEXISpecObject_var& iMember) = 0;
  // Inserts the member at the position; nothing for a position below 1.
  virtual void InsertMemberAt(const QEXISpecObject_var& iMember, int iPosition) = 0;
  virtual void RemoveMember(const QEXISpecObject_var& iMember) = 0;
  // 0 when it is no member.
  virtual int GetMemberPosition(const QEXISpecObject_var& iMember) = 0;
  // Moves the member to the position.
  virtual void SetMemberPosition(const QEXISpecObject_var& iMember, int iPosition) = 0;
  // An empty handle when there is none there.
  virtual QEXISpecObject_var GetMemberAt(int iPosition) = 0;
  virtual int GetMemberCount() = 0;
  // Appends the members that answer the interface (a null name: every member). A set's members are
  // its own; another feature's may include its members' members.
  virtual void GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) = 0;
  // GetAllChildren.
  virtual void ListAllMembersOfType(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) = 0;
};
QEX_IID(QEXIDescendants);
