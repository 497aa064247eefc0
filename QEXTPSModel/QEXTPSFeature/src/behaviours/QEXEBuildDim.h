#pragma once

#include "behaviours/QEXEBuildAdapt.h"

// The build of the dimension kinds (size, basic and non-semantic dimensions), whose drafting
// counterpart is a drafting dimension: once the dimension is prepared (its geometry still there), it
// is placed at its Z, its drafting dimension updated and its circles redrawn where it measures a round
// element seen along its axis; the drafting dimension is brought up to date, and a generated
// dimension takes the tolerance of its parameter.
class QEXEBuildDim final : public QEXEBuildAdapt {
 public:
  HRESULT BuildSpecifics() override;
  // The Z of the drafting dimension (millimetres above its view), written as the annotation's Z when
  // the drafting dimension lies in the annotation's own plane; oZ is then that Z plus the dimension's
  // height above the plane. E_FAIL when no Z can be computed.
  HRESULT ComputeDimensionZ(double& oZ);
  // Redraws the circles of the drafting dimension's geometry from the circle the component computes.
  HRESULT UpdateDimensionCircles();
};

// The build of a restricted area: the common build, after which its basic dimensions are brought up
// to date when the build changed its semantic status.
class QEXEBuildRestrictedArea final : public QEXEBuildAdapt {
 public:
  HRESULT Build() override;
};
