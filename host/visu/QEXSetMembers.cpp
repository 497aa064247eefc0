/*
 * Reads from an annotation set's attributes the views, annotations and captures it holds, sorted
 * into three lists. The lists are filled in that order, and an object already taken into one is
 * left out of the later ones, so All can join them without repeats.
 */
#include "QEXSetMembers.h"

#include <algorithm>

#include "features/QEXAttributes.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> ActiveView{"ActiveView"};
inline constexpr Attribute<QEXISpecObject_var> Views{"Views"};
inline constexpr Attribute<QEXISpecObject_var> Annotations{"Members"};
inline constexpr Attribute<QEXISpecObject_var> Captures{"Captures"};
}  // namespace attr

using Objects = std::vector<QEXISpecObject_var>;

bool Holds(const Objects& iObjects, const QEXISpecObject_var& iObject) {
  return std::any_of(iObjects.begin(), iObjects.end(), [&iObject](const QEXISpecObject_var& other) {
    return QEXComCmp(other.Get(), iObject.Get());
  });
}

// Appends the live objects of an attribute (a single link or a list) that neither ioObjects nor
// iElsewhere hold yet.
void AppendFrom(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iAttribute,
                const Objects& iElsewhere, Objects& ioObjects) {
  // Where Size gives 0 but the attribute holds a value, one position is still read; a list of
  // three is read from 1 to 3.
  const int count = std::max(iAttributes.Size(iAttribute), iAttributes.Holds(iAttribute) ? 1 : 0);
  for (int position = 1; position <= count; ++position) {
    QEXISpecObject_var object;
    // An entry that cannot be read or is null is passed over, and the rest of the list still
    // counts.
    if (iAttributes.Read(iAttribute, object, position) != S_OK || object.IsNull()) continue;
    if (!Holds(ioObjects, object) && !Holds(iElsewhere, object)) ioObjects.push_back(object);
  }
}
}  // namespace

QEXSetMembers QEXSetMembers::Of(QEXBaseUnknown* iSet) {
  QEXSetMembers members;
  const QEXISpecObject_var set(iSet);
  if (set.IsNull()) return members;
  const QEXAttributes attributes(set.Get());
  // Read before the list of views so that the active one comes first: active V2 with the list V1,
  // V2, V3 gives V2, V1, V3.
  AppendFrom(attributes, attr::ActiveView, {}, members.Views);
  AppendFrom(attributes, attr::Views, {}, members.Views);
  AppendFrom(attributes, attr::Annotations, members.Views, members.Annotations);
  Objects before = members.Views;
  before.insert(before.end(), members.Annotations.begin(), members.Annotations.end());
  AppendFrom(attributes, attr::Captures, before, members.Captures);
  return members;
}

std::vector<QEXISpecObject_var> QEXSetMembers::All() const {
  Objects all = Views;
  all.insert(all.end(), Annotations.begin(), Annotations.end());
  all.insert(all.end(), Captures.begin(), Captures.end());
  return all;
}
