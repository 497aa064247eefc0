#pragma once

#include "tolerance/QEXETPSToleranceAuxFeatIndicator.h"
#include "tolerancing/semantic/QEXITPSCollectionPlane.h"
#include "tolerancing/semantic/QEXITPSDirectionFeature.h"
#include "tolerancing/semantic/QEXITPSIntersectionPlane.h"
#include "tolerancing/semantic/QEXITPSOrientationPlane.h"

// The auxiliary planes of a tolerance, each a plane kind (given as the identifier of a tolerance type)
// and a datum feature, stored by the tolerance's auxiliary feature indicators. Every operation answers
// E_FAIL where the tolerance has no indicators.

// How one plane is kept among the indicators: its three kinds, in the order of their stored codes 1 to
// 3, and its writers and readers.
struct QEXTPSAuxiliaryPlane {
  const QEXIID* Kinds[3];
  HRESULT (QEXITPSToleranceAuxFeatIndicator::*SetKind)(const int&);
  HRESULT (QEXITPSToleranceAuxFeatIndicator::*GetKind)(int*);
  HRESULT (QEXITPSToleranceAuxFeatIndicator::*SetDatum)(const QEXBaseUnknown_var&);
  HRESULT (QEXITPSToleranceAuxFeatIndicator::*GetDatum)(QEXITPSDatumSimple_var&);
};

// The stored code of a kind: 0 for none (null), -1 for an identifier the plane does not take.
int QEXAuxiliaryPlaneCode(const QEXTPSAuxiliaryPlane& iPlane, const QEXIID* iKind);
// The kind of a stored code, as GetOrientationPlane and its siblings answer it.
HRESULT QEXAuxiliaryPlaneKind(const QEXTPSAuxiliaryPlane& iPlane,
                              QEXITPSToleranceAuxFeatIndicator* iIndicators, const QEXIID** oKind);

// The intersection plane.
class QEXETPSIntersectionPlane final : public QEXTPSAuxFeatIndicatorAdapt<QEXITPSIntersectionPlane> {
 public:
  HRESULT SetIntersectionPlane(const QEXIID* iKind) override;
  HRESULT GetIntersectionPlane(const QEXIID** oKind) override;
  HRESULT SetIntersectionPlaneDatum(const QEXBaseUnknown_var& iDatum) override;
  HRESULT GetIntersectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) override;
};

// The collection plane; its two further operations are reserved.
class QEXETPSCollectionPlane final : public QEXTPSAuxFeatIndicatorAdapt<QEXITPSCollectionPlane> {
 public:
  HRESULT SetCollectionPlane(const QEXIID* iKind) override;
  HRESULT GetCollectionPlane(const QEXIID** oKind) override;
  HRESULT SetCollectionPlaneDatum(const QEXBaseUnknown_var& iDatum) override;
  HRESULT GetCollectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) override;
};

// The direction feature: its six operations are reserved.
class QEXETPSDirectionFeature final : public QEXTPSAuxFeatIndicatorAdapt<QEXITPSDirectionFeature> {};

// The orientation plane, whose angularity kind also takes an angle: held by a constructed angle plane
// through the datum, and shown by a basic dimension, both made and deleted here.
class QEXETPSOrientationPlane final : public QEXTPSAuxFeatIndicatorAdapt<QEXITPSOrientationPlane> {
 public:
  HRESULT SetOrientationPlane(const QEXIID* iKind) override;
  HRESULT GetOrientationPlane(const QEXIID** oKind) override;
  HRESULT SetOrientationPlaneDatum(const QEXBaseUnknown_var& iDatum) override;
  HRESULT GetOrientationPlaneDatum(QEXITPSDatumSimple_var& oDatum) override;
  HRESULT SetOrientationPlaneAngle(const QEXICkeParm_var& iAngle) override;
  HRESULT GetOrientationPlaneAngle(QEXICkeParm_var& oAngle) override;

 private:
  // Whether the plane is of the angularity kind.
  bool IsAngular(QEXITPSToleranceAuxFeatIndicator& iIndicators) const;
  // A new angle plane through the tolerance's and the datum's TTRS.
  HRESULT CreateAngleGeometry(QEXITPSDatumSimple* iDatum, QEXITPSGeometry_var& oGeometry) const;
  // The angle parameter of the angle plane; null when it has none.
  static QEXICkeParm_var GetAngleParameter(QEXITPSGeometry* iGeometry);
  // The first TTRS an annotation or a constructed geometry stands on.
  static HRESULT GetFirstTTRS(QEXBaseUnknown* iObject, QEX_var<QEXITTRS>& oTTRS);
  // Keeps a valid basic dimension of the angle, or makes a new one on the angle plane and the datum.
  HRESULT UpdateAngleBasicDimension(QEXITPSToleranceAuxFeatIndicator* iIndicators, QEXITPSGeometry* iGeometry,
                                    QEXITPSDatumSimple* iDatum);
  // Takes the dimension out of the tolerance's basic dimensions; S_FALSE for none.
  HRESULT RemoveAngleBasicDimension(QEXBaseUnknown* iDimension);
  // Unlinks and deletes the basic dimension of the angle, then the angle plane.
  void DeleteAngle(QEXITPSToleranceAuxFeatIndicator& iIndicators);
  // Unlinks and deletes the basic dimension of the angle.
  void DeleteAngleBasicDimension(QEXITPSToleranceAuxFeatIndicator& iIndicators);
};
