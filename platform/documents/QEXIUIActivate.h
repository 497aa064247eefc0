#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Answered by what an editor can make UI-active in a product: an instance of a part, whose part is then
// edited in the context of the product. A reference product, a part document and its features do not.
class QEXIUIActivate : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIUIActivate, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F25");
};
QEX_IID(QEXIUIActivate);
using QEXIUIActivate_var = QEX_var<QEXIUIActivate>;
