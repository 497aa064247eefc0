#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"

// The members a feature aggregates, in order, positions from 1. The interface name selects members
// that answer it.
class QEXIDescendants : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDescendants, "C1A93E57-0B6D-4F28-8E34-7D5A2B9F0C61");

  virtual void AddChild(QEXISpecObject_var& iChild) = 0;
  virtual void AddChildAtFirst(QEXISpecObject_var& iChild) = 0;
  // Nothing for a position below 1.
  virtual void AddChildAt(QEXISpecObject_var& iChild, int iPosition) = 0;
  virtual void RemoveChild(QEXISpecObject_var& iChild) = 0;
  // 0 when it is no member.
  virtual int GetPosition(QEXISpecObject_var& iChild) = 0;
  virtual void SetChildPosition(QEXISpecObject_var& iChild, int iPosition) = 0;
  // An empty handle when there is none there.
  virtual QEXISpecObject_var GetChildAt(int iPosition) = 0;
  virtual int GetChildCount() = 0;
  // Appends the direct members that answer the interface.
  virtual void GetChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) = 0;
  // Appends the members that answer it, and their members where they aggregate some.
  virtual void GetAllChildren(const char* iInterfaceName, QEXListValQEXISpecObject_var& ioList) = 0;
};
QEX_IID(QEXIDescendants);
