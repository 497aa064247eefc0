#pragma once

#include <string_view>

#include "runtime/QEXExport.h"

// What an application or a test does to the host's setting repositories beyond reading and writing
// settings through them.
class QEX_HOST_API QEXHostSettings {
 public:
  // Forgets every stored setting and makes every repository available again.
  static void Reset();
  // Takes a repository out of reach (GetRepository answers null for it) or brings it back with the
  // settings it held. False for a name the host does not offer.
  static bool SetAvailable(std::string_view iName, bool iAvailable);
};
