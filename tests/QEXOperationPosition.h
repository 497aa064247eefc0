#pragma once

#include <cstddef>
#include <cstring>

#include "runtime/QEXBaseUnknown.h"

// Where an interface's virtual operation stands in its table of operations, read from a pointer to it
// as the Itanium C++ ABI encodes one: 1 + the byte offset of its entry in the table, and an adjustment
// of 0 for an interface of single inheritance.
namespace QEXOperationPositionDetail {
struct MemberPointer {
  std::ptrdiff_t Entry;
  std::ptrdiff_t Adjustment;
};

// The index of the operation's entry in the table; -1 for a member that is not virtual.
template <class Member>
std::ptrdiff_t TableIndex(Member iMember) {
  static_assert(sizeof(Member) == sizeof(MemberPointer),
                "a pointer to a member function, as the ABI lays it out");
  MemberPointer pointer;
  std::memcpy(&pointer, &iMember, sizeof pointer);
  if ((pointer.Entry & 1) == 0 || pointer.Adjustment != 0) return -1;
  return (pointer.Entry - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// An interface whose one operation comes first after those of QEXBaseUnknown (and its base's).
class FirstOwn : public QEXBaseUnknown {
 public:
  virtual void Operation() = 0;

 protected:
  ~FirstOwn() = default;
};

// The same after IUnknown's alone, for a plain interface.
class FirstPlainOwn : public IUnknown {
 public:
  virtual void Operation() = 0;

 protected:
  ~FirstPlainOwn() = default;
};

// The position from 1 of the member among the operations from the first one's on; 0 before them.
template <class Member, class First>
int PositionFrom(Member iMember, First iFirst) {
  const std::ptrdiff_t index = TableIndex(iMember);
  const std::ptrdiff_t first = TableIndex(iFirst);
  return index < first ? 0 : static_cast<int>(index - first + 1);
}
}  // namespace QEXOperationPositionDetail

// The position from 1 of a virtual operation among the interface's own operations, those after
// QEXBaseUnknown's; 0 for a member that is not a virtual operation of such an interface.
template <class Member>
int QEXOwnOperationPosition(Member iMember) {
  using namespace QEXOperationPositionDetail;
  return PositionFrom(iMember, &FirstOwn::Operation);
}

// The same for a plain interface: among the operations after IUnknown's.
template <class Member>
int QEXPlainOperationPosition(Member iMember) {
  using namespace QEXOperationPositionDetail;
  return PositionFrom(iMember, &FirstPlainOwn::Operation);
}
