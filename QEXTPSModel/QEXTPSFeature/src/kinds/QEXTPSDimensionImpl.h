#pragma once

#include <optional>

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDimUserDefined.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSDimensionPattern.h"
#include "tolerancing/QEXITPSEnvelopCondition.h"
#include "tolerancing/QEXITPSOrientedDimension.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSDimensionKinds.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSMarkers.h"

class QEXICkeParm;

// A size dimension: how its limits are given (numerical, tabulated, single, general, reference) and
// its limits, its envelope requirement, what it measures and on which TTRS (a pattern's element, the
// orientation of an oriented dimension). Its data are the blocs the factory made; lengths are stored
// in metres and exchanged in millimetres. The markers of its kind, of a continuous feature, of a
// pattern and of orientation are answered only when they hold (the registration's conditions).
class QEXTPSDimensionImpl final
    : public QEXFeatureExtension<QEXITPSDimensionLimits, QEXITPSEnvelopCondition, QEXITPSDimensionPattern,
                                 QEXITPSLinearDimension, QEXITPSOrientedDimension, QEXIKEBOrientedDimension,
                                 QEXITPSAdvDim, QEXITPSPrivateAccess, QEXITPSComponent, QEXITPSDimension,
                                 QEXITPSAngularDimension, QEXITPSChamferDimension, QEXITPSContinuousFeature,
                                 QEXITPSOrientedAngularDimension, QEXITPSOrientedLinearDimension,
                                 QEXITPSSecondLinearDim> {
 public:
  // QEXITPSDimensionLimits
  HRESULT SetValueType(int iType) override;
  HRESULT GetValueType(int* oType) override;
  HRESULT SetLimits(double iLower, double iUpper) override;
  HRESULT GetLimits(double* oLower, double* oUpper) override;
  HRESULT SetSingleLimitType(int iType) override;
  HRESULT GetSingleLimitType(int* oType) override;
  HRESULT SetTabulatedValue(const wchar_t* iText) override;
  HRESULT GetTabulatedValue(wchar_t** oText) override;
  HRESULT GetNominalValue(double* oValue) override;
  HRESULT SetSymetricLowerLimit(bool iSymmetric) override;
  HRESULT GetSymetricLowerLimit(bool* oSymmetric) override;
  HRESULT SetSingleLimitValue(double iValue) override;
  HRESULT GetSingleLimitValue(double* oValue) override;
  HRESULT GetGeneralToleranceString(QEXUnicodeString& oText) override;
  // QEXITPSEnvelopCondition
  HRESULT SetEnvelopCondition(int iMode) override;
  HRESULT GetEnvelopCondition(int* oMode) override;
  // QEXITPSDimensionPattern
  HRESULT GetPatternCount(int* oCount) override;
  HRESULT GetPatternTTRS(QEXITTRS** oTTRS) override;
  // QEXITPSLinearDimension
  HRESULT GetLinearDimSubType(int* oSubType) override;
  // QEXITPSOrientedDimension, QEXIKEBOrientedDimension
  HRESULT GetOrientationTTRS(QEXITTRS** oTTRS) override;
  HRESULT GetOrientedTTRS(QEXITTRS** oTTRS) override;
  HRESULT SetOrientationTTRS(QEXBaseUnknown* iTTRS) override;
  // QEXITPSAdvDim
  HRESULT GetDimensionType(int* oType) override;
  HRESULT SetDimensionType(int iType) override;
  // QEXITPSPrivateAccess
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  // The stored value type (the interface's less one); none when the dimension does not declare it.
  std::optional<int> StoredValueType() const;
  // The kind's type interface; null for a kind outside 1 to 6.
  const QEXIID* KindIID() const;
  // Whether the kind's limits are lengths (stored in metres).
  bool IsLengthKind() const;
  // Limits exchanged in millimetres or radians, from and to what the parameters store.
  double Exchanged(double iStored) const;
  double Stored(double iExchanged) const;
  // A size its drafting dimension measures (millimetres or degrees), in the unit of the limits.
  double FromMeasured(double iMeasured) const;
  // The owned parameter; null when the dimension has none.
  QEX_var<QEXICkeParm> Parameter(const Attribute<QEXISpecObject_var>& iLimit) const;
  // A limit read from its parameter, exchanged; none when it cannot be read.
  std::optional<double> ReadLimit(const Attribute<QEXISpecObject_var>& iLimit) const;
  // The limit written into its parameter from the "%g" text of its stored value.
  void WriteLimit(QEXICkeParm& iParameter, double iExchanged) const;
  HRESULT TabulatedLimits(double& oLower, double& oUpper) const;
};

// The direction a non-semantic or basic dimension is measured along, chosen by the user.
class QEXETPSDimUserDefined final : public QEXFeatureExtension<QEXITPSDimUserDefined> {
 public:
  HRESULT GetDirectionTTRS(QEXITTRS** oTTRS) override;
  HRESULT ApplyDirection(QEXIDrwDimLine* iLine) override;
  HRESULT ApplyDirectionReference(QEXIDrwDimLine* iLine) override;
};
