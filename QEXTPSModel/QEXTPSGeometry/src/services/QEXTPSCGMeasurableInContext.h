#pragma once

#include "documents/QEXIMeasurableInContext.h"
#include "support/QEXFeatureExtension.h"

// A constructed geometry as the measure tool measures it: a point, line, plane, circle, cylinder, curve
// or surface, after its GeomType. Points come from the kinds' interfaces, in millimetres. An operation
// of another kind, or on a geometry without its geometry interface, answers E_NOTIMPL; a geometry
// without the kind's interface answers that query's failure. A null output answers E_FAIL.
class QEXTPSCGMeasurableInContext final : public QEXFeatureExtension<QEXIMeasurableInContext> {
 public:
  HRESULT GetClassName(const char** ioClassName) override;
  HRESULT GetType(int* oType) override;
  HRESULT GetFirstIndicator(int* oValue) override;
  HRESULT GetSecondIndicator(int* oValue) override;
  HRESULT GetArea(double* oArea) override;
  HRESULT GetPoint(double oPoint[3]) override;
  HRESULT GetPlane(QEXMathPlane& oPlane) override;
  HRESULT GetDirection(double oDirection[3]) override;
  HRESULT GetLength(double* oLength) override;
  HRESULT GetPoints(double oStart[3], double oMiddle[3], double oEnd[3]) override;
  HRESULT GetPosition(double oPoint[3]) override;
};
