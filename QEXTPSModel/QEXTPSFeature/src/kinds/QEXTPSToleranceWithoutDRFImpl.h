#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"

// A tolerance without a reference frame (form and profile): its characteristic, from its type code;
// its family is always form. The marker of a characteristic is answered only when it is the
// tolerance's own (the registration's conditions).
class QEXTPSToleranceWithoutDRFImpl final
    : public QEXFeatureExtension<QEXIKEBSemanticGDT, QEXITPSPrivateAccess, QEXITPSComponent,
                                 QEXITPSStraightness, QEXITPSFlatness, QEXITPSCircularity,
                                 QEXITPSCylindricity, QEXITPSProfileOfAnyLine, QEXITPSProfileOfASurface,
                                 QEXITPSPatternTruePos, QEXITPSTruePosition, QEXITPSForm> {
 public:
  bool IsWithDRF() override { return false; }
  HRESULT GetToleranceType(int* oType) override;
  HRESULT GetTolerancedFeatureKind(int* oKind) override;
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  std::optional<int> ReadType() const;
};
