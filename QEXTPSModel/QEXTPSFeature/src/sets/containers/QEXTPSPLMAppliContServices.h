#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBPLMAppliContServices.h"

// The annotation sets of a part from its representation reference. A component made by its class
// name; it keeps nothing between calls.
class QEXTPSPLMAppliContServices final : public QEXExtension<QEXIKEBPLMAppliContServices> {
 public:
  HRESULT GetSets(QEXBaseUnknown* iRepresentation, QEXITPSList** ioSets) override;
};
