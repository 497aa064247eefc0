#pragma once

#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXExport.h"

// Entry points of the knowledge services.
class QEX_HOST_API QEXCkeGlobalFunctions {
 public:
  // The parameter dictionary; null only where the host offers none.
  static QEXParmDictionary* GetParmDictionary();
  // The factory of volatile parameters: parameters of no repository and no feature, which live as long
  // as their last reference. They answer the parameter's interfaces (QEXICkeParm, QEXIParmAsStored,
  // QEXICkeParmRange, QEXIParmEvents) but are no feature: no attribute holds one. The factory lives for
  // the whole run and counts no references.
  static QEXICkeParmFactory* GetVolatileFactory();
};
