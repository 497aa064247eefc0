#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"

// The tangent-plane modifier of a tolerance with a reference frame, in its integer "TangentPlane".
class QEXETPSTangentPlane final : public QEXFeatureExtension<QEXITPSTangentPlane> {
 public:
  HRESULT SetTangentPlane(int iValue) override;
  HRESULT GetTangentPlane(int* oValue) override;
};
