#pragma once

#include "features/QEXAttributes.h"

// The annotation model's named attributes, each spelled once with the type of its value.
namespace attr {
// The TTRS an annotation applies to, in order (a list of links; positions from 1 may be empty).
inline constexpr Attribute<QEXISpecObject_var> TTRS{"TTRS"};
// Free text attached to an annotation and not displayed.
inline constexpr Attribute<QEXUnicodeString> HiddenText{"HiddenText"};
// The name a result set keeps for itself.
inline constexpr Attribute<QEXUnicodeString> Name{"Name"};
}  // namespace attr
