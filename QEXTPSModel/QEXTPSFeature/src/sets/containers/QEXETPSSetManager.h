#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXITPSTechFeatManager.h"

// The annotation sets of a part: its children that are sets or result sets, in child order; and its
// technological features. It keeps nothing between calls.
class QEXETPSSetManagerMechPart final : public QEXExtension<QEXITPSSetManager, QEXITPSTechFeatManager> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
  HRESULT GetTechFeatures(QEXListValQEXISpecObject_var& ioFeatures) override;
};

// The annotation sets of a product: those its annotation extension lists, then, in mode 1, those of
// every part document it represents. It keeps nothing between calls.
class QEXETPSSetManagerProduct final : public QEXExtension<QEXITPSSetManager> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
};
