#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

// The roughness and weld symbols: what they are, their values being their drafting symbols' (a
// roughness answers for its values through its own extension).
class QEXTPSRoughnessImpl final
    : public QEXFeatureExtension<QEXITPSPrivateAccess, QEXITPSComponent, QEXITPSNonSemantic> {
 public:
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;
};

class QEXTPSWeldImpl final
    : public QEXFeatureExtension<QEXITPSPrivateAccess, QEXITPSComponent, QEXITPSNonSemantic, QEXITPSWeld> {
 public:
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;
};
