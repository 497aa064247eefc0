#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSTolerancePerUnitBasisRestrictiveValue.h"
#include "tolerancing/semantic/QEXITPSToleranceUnitBasisValue.h"
#include "tolerancing/semantic/QEXITPSUnitBasisRefinement.h"

// The unit basis of a tolerance of either kind: everything of it, over the tolerance's attributes. An
// older tolerance receives the unit-basis data the first time the unit basis is switched on. It keeps
// nothing: every call reads the feature anew.
class QEXETPSUnitBasisRefinement final : public QEXFeatureExtension<QEXITPSUnitBasisRefinement> {
 public:
  HRESULT SetUnitBasis(bool iOn) override;
  HRESULT GetUnitBasis(bool* oOn) override;
  HRESULT SetUnitBasisAreaRadio(int iForm) override;
  HRESULT GetUnitBasisAreaRadio(int* oForm) override;
  HRESULT SetUnitBasisLengths(QEXICkeParm_var& iLength1, QEXICkeParm_var& iLength2) override;
  HRESULT GetUnitBasisLengths(QEXICkeParm_var& oLength1, QEXICkeParm_var& oLength2) override;
  HRESULT SetRestrictiveValue(bool iOn) override;
  HRESULT GetRestrictiveValue(bool* oOn) override;
  HRESULT SetRestrictiveValueType(int iType) override;
  HRESULT GetRestrictiveValueType(int* oType) override;
  HRESULT SetRestrictiveParameter(QEXICkeParm_var& iParameter) override;
  HRESULT GetRestrictiveParameter(QEXICkeParm_var& oParameter) override;

 private:
  // Gives an older tolerance the unit-basis data with its defaults: the unit basis on, lengths of
  // 20 mm, the square-area form, a restrictive value of 0.05 mm switched off. S_FALSE when the
  // tolerance has it already; E_FAIL when the tolerance cannot take it.
  HRESULT EnsureUnitBasisBloc();
};

// The two unit-basis lengths, offered while the unit basis is on.
class QEXETPSToleranceUnitBasisValue final : public QEXFeatureExtension<QEXITPSToleranceUnitBasisValue> {
 public:
  HRESULT SetUnitBasisValues(double iLength1, double iLength2) override;
  HRESULT GetUnitBasisValues(double* oLength1, double* oLength2) override;
};

// The restrictive value, offered while one is given.
class QEXETPSTolerancePerUnitBasisRestrictiveValue final
    : public QEXFeatureExtension<QEXITPSTolerancePerUnitBasisRestrictiveValue> {
 public:
  HRESULT GetRestrictiveValue(double* oValue) override;
};
