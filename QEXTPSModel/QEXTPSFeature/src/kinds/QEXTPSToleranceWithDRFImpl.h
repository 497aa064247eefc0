#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"

// A tolerance that refers to a reference frame (orientation, location, run-out): its characteristic,
// from its type code. The marker of a characteristic or family is answered only when it is the
// tolerance's own (the registration's conditions).
class QEXTPSToleranceWithDRFImpl final
    : public QEXFeatureExtension<QEXIKEBSemanticGDT, QEXITPSPrivateAccess, QEXITPSComponent,
                                 QEXITPSAngularity, QEXITPSPerpendicularity, QEXITPSParallelism,
                                 QEXITPSOrientation, QEXITPSTruePosition, QEXITPSConcentricity,
                                 QEXITPSSymmetry, QEXITPSPositionOfAnyLine, QEXITPSPositionOfASurface,
                                 QEXITPSPosition, QEXITPSCircularRunOut, QEXITPSTotalRunOut, QEXITPSRunOut> {
 public:
  bool IsWithDRF() override { return true; }
  HRESULT GetToleranceType(int* oType) override;
  HRESULT GetTolerancedFeatureKind(int* oKind) override;
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  std::optional<int> ReadType() const;
};
