#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSSetManager.h"

// The annotation sets of a part: its children that are sets or result sets, in child order. It keeps
// nothing between calls.
class QEXETPSSetManagerMechPart final : public QEXExtension<QEXITPSSetManager> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
};
