#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a drafting annotation's frame can show in place of its own text (QEXIAnnFrameContentManager):
// an object that draws itself, such as the ditto of a 2D detail that a note shows.
class QEXIAnnFrameContent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnFrameContent, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7E04");
};
QEX_IID(QEXIAnnFrameContent);
