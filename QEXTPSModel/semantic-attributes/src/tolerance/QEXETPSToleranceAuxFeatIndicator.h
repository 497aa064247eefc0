#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSToleranceAuxFeatIndicator.h"

// The auxiliary feature indicators of a tolerance of either kind, stored as they are given in the
// tolerance's attributes. It keeps nothing: every call reads the feature anew.
class QEXETPSToleranceAuxFeatIndicator final : public QEXFeatureExtension<QEXITPSToleranceAuxFeatIndicator> {
 public:
  HRESULT SetOrientationPlaneDF(const QEXBaseUnknown_var& iFeature) override;
  HRESULT GetOrientationPlaneDF(QEXITPSDatumSimple_var& oDatum) override;
  HRESULT SetOrientationPlaneEnum(const int& iChoice) override;
  HRESULT GetOrientationPlaneEnum(int* oChoice) override;
  HRESULT SetOrientationPlaneAngleCG(const QEXBaseUnknown_var& iFeature) override;
  HRESULT GetOrientationPlaneAngleCG(QEXITPSGeometry_var& oGeometry) override;
  HRESULT SetOrientationPlaneAngleTED(const QEXBaseUnknown_var& iFeature) override;
  HRESULT GetOrientationPlaneAngleTED(QEXITPSBasicDim_var& oDimension) override;
  HRESULT SetIntersectionPlaneDF(const QEXBaseUnknown_var& iFeature) override;
  HRESULT GetIntersectionPlaneDF(QEXITPSDatumSimple_var& oDatum) override;
  HRESULT SetIntersectionPlaneEnum(const int& iChoice) override;
  HRESULT GetIntersectionPlaneEnum(int* oChoice) override;
  HRESULT SetCollectionPlaneDF(const QEXBaseUnknown_var& iFeature) override;
  HRESULT GetCollectionPlaneDF(QEXITPSDatumSimple_var& oDatum) override;
  HRESULT SetCollectionPlaneEnum(const int& iChoice) override;
  HRESULT GetCollectionPlaneEnum(int* oChoice) override;
};

// The base of the extensions that edit one auxiliary plane of a tolerance: they keep nothing and reach
// the stored values through the tolerance's indicators.
template <class... Interfaces>
class QEXTPSAuxFeatIndicatorAdapt : public QEXFeatureExtension<Interfaces...> {
 protected:
  // The indicators of the extension's feature; null when it does not answer for them.
  QEXITPSToleranceAuxFeatIndicator_var GetAuxFeatIndicator() const {
    return QEXITPSToleranceAuxFeatIndicator_var(&this->Object());
  }
};
