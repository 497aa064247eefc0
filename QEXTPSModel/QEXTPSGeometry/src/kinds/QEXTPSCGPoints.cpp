#include "kinds/QEXTPSCGPoints.h"

#include "knowledge/QEXUnits.h"

namespace {
constexpr int kCoordinates = 3;
}  // namespace

HRESULT QEXTPSCGReadPointAttribute(QEXBaseUnknown* iFeature, const Attribute<double>& iName,
                                   double oPoint[3]) {
  if (!oPoint) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  if (!attributes.Holds(iName) || attributes.Size(iName) < kCoordinates) return E_FAIL;
  double metres[kCoordinates] = {};
  for (int coordinate = 0; coordinate < kCoordinates; ++coordinate)
    QEX_TRY(attributes.Read(iName, metres[coordinate], coordinate + 1));
  for (int coordinate = 0; coordinate < kCoordinates; ++coordinate)
    oPoint[coordinate] = Millimetres(metres[coordinate]);
  return S_OK;
}

HRESULT QEXTPSCGWritePointAttribute(QEXBaseUnknown* iFeature, const Attribute<double>& iName,
                                    const double iPoint[3]) {
  if (!iPoint) return E_FAIL;
  QEXAttributes attributes(iFeature);
  if (!attributes.Holds(iName)) return E_FAIL;
  for (int coordinate = 0; coordinate < kCoordinates; ++coordinate)
    QEX_TRY(attributes.Write(iName, ToMetres(iPoint[coordinate]), coordinate + 1));
  return S_OK;
}
