#pragma once

#include <string_view>
#include <vector>

#include "features/QEXISpecObject.h"

// The late types of annotation sets and of result sets, which the library declares.
inline constexpr std::string_view kQEXTPSSetLateType = "QEXTPSSet";
inline constexpr std::string_view kQEXTPSResultSetLateType = "QEXTPSResultSet";

// What an annotation set holds, as its feature's lists say now: each live object once, in set order.
struct QEXSetMembers {
  // The set's lists; nothing for a removed set, or a result set, which lists none.
  static QEXSetMembers Of(QEXBaseUnknown* iSet);
  // The views, the annotations, then the captures.
  std::vector<QEXISpecObject_var> All() const;

  // The active view first.
  std::vector<QEXISpecObject_var> Views;
  std::vector<QEXISpecObject_var> Annotations;
  std::vector<QEXISpecObject_var> Captures;
};
