#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "tolerancing/QEXITPSPoint.h"

// A constructed point: an apex, a centre or a meeting point of its represented TTRS, in "Position".
class QEXTPSCGPoint final : public QEXTPSCGKind<QEXITPSPoint, QEXITPSPoint> {
 public:
  HRESULT Build() override;

  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;

 private:
  // The point the TTRS's characteristic geometry gives for the kind, in millimetres, and whether the
  // kind can be built on it. E_FAIL when the TTRS has no properties, their computation fails or gives
  // no point.
  static HRESULT ComputePoint(QEXITTRS& iTTRS, int iGeomType, bool& oComputable, QEXMathPoint& oPoint);
};
