#pragma once

#include "runtime/QEXExport.h"

// What an application or a test does to the host's knowledge services beyond using them.
class QEX_HOST_API QEXHostKnowledge {
 public:
  // Every magnitude's current unit back to its stored unit; the scales services available again.
  static void Reset();
  // Takes the scales services out of reach (QEXGlobalFunctions2::GetScalesServices answers null) or
  // brings them back.
  static void SetScalesServicesAvailable(bool iAvailable);
};
