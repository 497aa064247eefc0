#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Without operations of its own: the object has a node of its own in the navigation tree, under the
// object that lists it.
class QEXINavigateObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXINavigateObject, "6306B038-46D9-41AE-B78E-115BCD4F0576");
};
QEX_IID(QEXINavigateObject);
