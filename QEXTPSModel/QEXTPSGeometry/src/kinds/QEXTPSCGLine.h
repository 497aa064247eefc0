#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "math/QEXMathLine.h"
#include "tolerancing/QEXITPSLine.h"

// A constructed line: the axis of its represented TTRS between the ends of its extent, lengthened at
// each end by the "Start" and "End" overruns. A line whose extent has no length runs from the axis
// point at 5 mm to the one at -5 mm.
class QEXTPSCGLine final : public QEXTPSCGKind<QEXITPSLine, QEXITPSLine> {
 public:
  HRESULT Build() override;

  HRESULT GetStartPoint(double oPoint[3]) override;
  HRESULT SetStartPoint(const double iPoint[3]) override;
  HRESULT GetEndPoint(double oPoint[3]) override;
  HRESULT SetEndPoint(const double iPoint[3]) override;

  // The axis of the kind on the TTRS, with the parameters of the two ends of its extent along it
  // (*oFirst and *oSecond, which the caller presets to 0.0; left so when the TTRS gives fewer than two
  // values). oLine is left as it was when no line came back. E_FAIL when the TTRS has no properties or
  // its computation fails; *oComputable says whether the kind can be built. Shared with the thread.
  static HRESULT ComputeLine(QEXITTRS& iTTRS, int iGeomType, bool* oComputable, QEXMathLine& oLine,
                             double* oFirst, double* oSecond);
};
