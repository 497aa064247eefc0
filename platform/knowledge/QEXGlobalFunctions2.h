#pragma once

#include "knowledge/QEXICkeScalesServices.h"
#include "runtime/QEXExport.h"

// Entry points of the knowledge services of models.
class QEX_HOST_API QEXGlobalFunctions2 {
 public:
  // The scales services; null while the host offers none. The service lives for the whole run and
  // counts no references.
  static QEXICkeScalesServices* GetScalesServices();
};
