#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXITPSCircle.h"

// A constructed circle: where two surfaces of its represented TTRS meet (GeomType 30), with its own
// centre, axis point and "Diameter", or the gauge circle of a cone (GeomType 21), whose plane and
// diameter are those of its "AssocPlane", which keeps them current: a gauge circle stores nothing of
// its own.
class QEXTPSCGCircle final : public QEXTPSCGKind<QEXITPSCircle, QEXITPSCircle> {
 public:
  HRESULT Build() override;

  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;
  HRESULT GetUpPoint(double oPoint[3]) override;
  HRESULT GetAssociatedPlane(QEXMathPlane* oPlane) override;
  HRESULT GetDiameter(double* oDiameter) override;
  HRESULT GetCirclePlane(QEXMathPlane* oPlane) override;

 private:
  // The associated plane's feature, with a reference for the caller; null when there is none.
  QEXISpecObject_var AssocPlane();
};
