// Precompiled header of the library: the standard library and the runtime's templates.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXDictionary.h"
#include "runtime/QEX_var.h"
