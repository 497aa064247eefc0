#pragma once

#include <optional>

#include "runtime/QEXBaseUnknown.h"

// The relation code of a tolerance with a reference frame: how its first TTRS stands to the first TTRS
// of its reference frame (QEXIKEBTTRS::GetRelationCode). Nothing when the tolerance has no frame or
// either TTRS is missing.
std::optional<int> QEXTPSDatumRelationCode(QEXBaseUnknown& iTolerance);
