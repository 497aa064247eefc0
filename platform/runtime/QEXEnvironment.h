#pragma once

#include "runtime/QEXExport.h"

// The value of an environment variable of the process, borrowed until the environment changes; null
// when the variable is not set or for a null name. A variable set to an empty text is set.
QEX_HOST_API const char* QEXGetEnv(const char* iName);
