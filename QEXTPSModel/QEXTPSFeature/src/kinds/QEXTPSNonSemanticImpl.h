#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

// The kinds drawn without semantics, whose drafting side says all they are: each answers its marker,
// the non-semantic family's and the component's, and says so through its private access.
template <class Kind, class... More>
class QEXTPSNonSemanticImpl
    : public QEXFeatureExtension<Kind, More..., QEXITPSNonSemantic, QEXITPSComponent, QEXITPSPrivateAccess> {
 public:
  void GetTypeIID(const QEXIID** oIID) override {
    if (oIID && this->IsBound()) *oIID = &Kind::kIID;
  }
  void GetBaseTypeIID(const QEXIID** oIID) override {
    if (oIID && this->IsBound()) *oIID = &IID_QEXITPSNonSemantic;
  }
};

class QEXTPSNonSemanticDatumImpl final : public QEXTPSNonSemanticImpl<QEXITPSNonSemanticDatum> {};
class QEXTPSNonSemanticGDTImpl final : public QEXTPSNonSemanticImpl<QEXITPSNonSemanticGDT> {};
class QEXTPSNonSemanticTargetImpl final : public QEXTPSNonSemanticImpl<QEXITPSNonSemanticTarget> {};

// A coordinate dimension, whose coordinates are those of its drafting counterpart.
class QEXTPSCoordDimImpl final : public QEXTPSNonSemanticImpl<QEXITPSCoordDim> {
 public:
  HRESULT GetData(void**) override { return E_FAIL; }
};
