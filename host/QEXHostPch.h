// Precompiled header of the reference host: the standard library and the runtime it implements.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXObject.h"
