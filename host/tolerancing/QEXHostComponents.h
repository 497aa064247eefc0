#pragma once

#include "runtime/QEXComponents.h"
#include "runtime/QEXExport.h"
#include "tolerancing/QEXTolerancingComponents.h"

// What an application or a test does to the host's numbered components beyond creating them.
class QEX_HOST_API QEXHostComponents {
 public:
  // Makes every numbered component available again.
  static void Reset();
  // Takes the component of a number out of reach (creating it fails as for a number that no component
  // answers) or brings it back.
  static void SetAvailable(QEXTPSComponentNumber iNumber, bool iAvailable);
  static void SetAvailable(QEXTPSBaseComponentNumber iNumber, bool iAvailable);
  static void SetAvailable(QEXKEBComponentNumber iNumber, bool iAvailable);
  static void SetAvailable(QEXKEBBaseComponentNumber iNumber, bool iAvailable);
  // Has the component of a number made by the creator in place of the host's own (a stand-in that
  // answers otherwise, as a test needs), or, with null, by the host's own again. A number taken out of
  // reach stays out of reach.
  static void SetStandIn(QEXKEBComponentNumber iNumber, QEXComponentCreator iCreator);
};
