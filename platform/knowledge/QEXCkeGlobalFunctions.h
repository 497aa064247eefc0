#pragma once

#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXExport.h"

// Entry points of the knowledge services.
class QEX_HOST_API QEXCkeGlobalFunctions {
 public:
  // The parameter dictionary; null only where the host offers none.
  static QEXParmDictionary* GetParmDictionary();
};
