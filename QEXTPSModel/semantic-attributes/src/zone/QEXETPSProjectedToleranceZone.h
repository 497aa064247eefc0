#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "ttrs/QEXITTRS.h"

// The projected tolerance zone of both tolerance kinds. Under ISO 1101 of 2012 and later the zone is
// the extended cylinder of the tolerance's projected extension; before, the tolerance's own lengths,
// basic dimensions and reference plane give it. It keeps nothing: every call reads the feature anew.
class QEXETPSProjectedToleranceZone final : public QEXFeatureExtension<QEXITPSProjectedToleranceZone> {
 public:
  HRESULT GetZoneAxis(double* oPoint, double* oDirection) override;
  HRESULT GetSecondLength(double* oLength) override;
  HRESULT GetFirstLength(double* oLength) override;
  HRESULT GetLengthDimensions(QEXITPSList** ioDimensions) override;

 private:
  // Whether the tolerance follows ISO 1101 of 2012 or later.
  bool IsISO1101Of2012() const;
  // The axis of the tolerance's toleranced feature, cut by the reference TTRS of the older model.
  HRESULT ComputeZoneAxisFromReference(double* oPoint, double* oDirection) const;
  // The axis of the last extended cylinder of the projected extension, cut by its reference plane.
  HRESULT ComputeZoneAxisFromCylinder(double* oPoint, double* oDirection) const;
  // The length of the cylinders of the projected extension (the first length), or their offset.
  HRESULT CylinderLength(bool iOffset, double& oLength) const;
  // A length of the older model, held by a knowledge parameter in metres, in millimetres.
  HRESULT ReadLength(const Attribute<QEXISpecObject_var>& iLength, double& oLength) const;
};
