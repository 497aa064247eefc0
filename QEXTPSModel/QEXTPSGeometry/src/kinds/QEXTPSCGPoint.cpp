#include "kinds/QEXTPSCGPoint.h"

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGComputation.h"

HRESULT QEXTPSCGPoint::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    const QEXTPSCGComputation computed(iTTRS, iGeomType);
    if (computed.Succeeded() && computed.Point()) SetPosition(computed.Point());
  });
}

HRESULT QEXTPSCGPoint::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

HRESULT QEXTPSCGPoint::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}
