#pragma once

#include "runtime/QEXBaseUnknown.h"

// Without operations of their own: the feature is a technological feature whose attributes are
// published to the TTRS on their own, wherever it lives (an electrical harness, a technological
// result), or, for the specific kind, a feature of the part container that publishes so.
class QEXITTRSAttributeAutoPublish : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSAttributeAutoPublish, "DF67EA41-61DE-4129-8657-91311C0E0E00");
};
QEX_IID(QEXITTRSAttributeAutoPublish);

class QEXITTRSAttributeAutoPublishSpecific : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSAttributeAutoPublishSpecific, "9B36B668-7C49-4D4F-8A1B-8E295AEFD8B4");
};
QEX_IID(QEXITTRSAttributeAutoPublishSpecific);
