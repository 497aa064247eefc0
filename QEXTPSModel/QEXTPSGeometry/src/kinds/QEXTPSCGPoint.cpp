/*
 * Gives a constructed point its place: the computation works it out from the TTRS, and Build
 * stores it in the same attribute the getter and setter use.
 */
#include "kinds/QEXTPSCGPoint.h"

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGComputation.h"

HRESULT QEXTPSCGPoint::ComputePoint(QEXITTRS& iTTRS, int iGeomType, bool& oComputable, QEXMathPoint& oPoint) {
  const QEXTPSCGComputation computed(iTTRS, iGeomType);
  // Set ahead of the result test, so the caller has the flag on failure too.
  oComputable = computed.Computable();
  QEX_TRY(computed.Result());
  const double* point = computed.Point();
  if (!point) return E_FAIL;
  oPoint = QEXMathPoint{point[0], point[1], point[2]};
  return S_OK;
}

HRESULT QEXTPSCGPoint::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    bool computable = false;
    QEXMathPoint point;
    // Otherwise the stored point keeps its last value.
    if (SUCCEEDED(ComputePoint(iTTRS, iGeomType, computable, point)) && computable)
      WritePoint(attr::Position, point);
  });
}

HRESULT QEXTPSCGPoint::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

HRESULT QEXTPSCGPoint::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}
