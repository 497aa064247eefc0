#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

// A theoretically exact (basic) dimension: what it measures ("DimensionType", on its type) and the
// annotations that it locates.
class QEXTPSBasicDimImpl final : public QEXFeatureExtension<QEXITPSBasicDim, QEXITPSAdvDim, QEXITPSDimension,
                                                            QEXITPSComponent, QEXITPSPrivateAccess> {
 public:
  HRESULT GetAssociatedTPSs(QEXITPSList** ioList) override;
  HRESULT GetDimensionType(int* oType) override;
  HRESULT SetDimensionType(int iType) override;
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;
};
