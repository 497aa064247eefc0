/*
 * Moves a point between a feature's list of reals and three coordinates, converting units on the
 * way. Both functions check the attribute before touching it.
 */
#include "kinds/QEXTPSCGPoints.h"

#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEX_var.h"

namespace {
constexpr int kCoordinates = 3;
}  // namespace

HRESULT QEXTPSCGReadPointAttribute(QEXBaseUnknown* iFeature, const Attribute<double>& iName,
                                   double oPoint[3]) {
  if (!oPoint) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  if (!attributes.Holds(iName) || attributes.Size(iName) < kCoordinates) return E_FAIL;
  // All three reals are read into a local first, so a read that fails midway leaves oPoint as it
  // was.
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
  // List positions count from 1, hence coordinate + 1.
  for (int coordinate = 0; coordinate < kCoordinates; ++coordinate)
    QEX_TRY(attributes.Write(iName, ToMetres(iPoint[coordinate]), coordinate + 1));
  // The point replaces the whole list: reals held beyond its three go.
  const QEX_var<QEXISpecAttrAccess> access(iFeature);
  const QEXISpecAttrKey* key = access->GetAttrKey(iName.Name());
  // Removing from the end keeps the remaining positions valid: a list of five loses 5, then 4.
  for (int position = access->GetListSize(key); position > kCoordinates; --position)
    QEX_TRY(access->RemoveListItem(key, position));
  return S_OK;
}
