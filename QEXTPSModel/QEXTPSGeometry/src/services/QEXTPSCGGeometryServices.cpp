#include "QEXTPSCGGeometryServices.h"

#include <string>

#include "QEXTPSGeometry/src/QEXTPSGeometryBase.h"
#include "features/QEXAttributes.h"
#include "knowledge/QEXIParmAsStored.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXKEBComponent17.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"

HRESULT QEXTPSCGGeometryServices::CreateVertex(QEXGeoFactory* iFactory, const double iPoint[3],
                                               QEXTopData* iTopData, QEXBody** oBody) {
  if (!iFactory) return E_FAIL;
  return QEXTPSGeometryBase::CreateVertex(QEXGeoFactory_var(iFactory), iPoint, iTopData, oBody);
}

HRESULT QEXTPSCGGeometryServices::RefineAxisPoint(QEXIKEBGeometry* iGeometry, double ioPoint[3],
                                                  const double iDirection[3], const double* iValue) {
  if (!iGeometry || !ioPoint || !iDirection || !iValue) return E_FAIL;
  QEX_var<QEXITTRSList> list;
  QEX_TRY(iGeometry->GetTTRS(list.Out()));
  QEX_var<QEXITTRS> first;
  if (!list || FAILED(list->GetItem(0, first.Out())) || !first) return E_FAIL;
  QEXKEBComponent17_var placing;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::TTRSPlacing, placing.Out())) || !placing) return E_FAIL;
  return placing->PlaceAxisPoint(first.Get(), ioPoint, iDirection, *iValue);
}

HRESULT QEXTPSCGGeometryServices::ComputeAxisData(QEXIKEBGeometry* iGeometry, QEXITTRS* iTTRS, double* oValue,
                                                  double* oSecondValue, double oVector[3],
                                                  double ioDirection[3], double oPointA[3],
                                                  double oPointB[3]) {
  QEXKEBComponent40_var services;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) || !services)
    return E_FAIL;
  double further = 0.0;
  return services->GetAxisData(iGeometry, iTTRS, oValue, oSecondValue, &further, oVector, ioDirection,
                               oPointA, oPointB);
}

HRESULT QEXTPSCGGeometryServices::GetIntegerAttribute(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName,
                                                      int* oValue) {
  if (!iFeature || !oValue) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  const std::string name = iName.ConvertToChar();
  const Attribute<int> attribute(name.c_str());
  if (!attributes.Holds(attribute)) return E_FAIL;
  return attributes.Read(attribute, *oValue);
}

HRESULT QEXTPSCGGeometryServices::GetDoubleParameter(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName,
                                                     double* oValue) {
  if (!iFeature || !oValue) return E_FAIL;
  const QEXAttributes attributes(iFeature);
  const std::string name = iName.ConvertToChar();
  const Attribute<QEXISpecObject_var> attribute(name.c_str());
  if (!attributes.Holds(attribute)) return E_FAIL;
  QEXISpecObject_var held;
  QEX_TRY(attributes.Read(attribute, held));
  const QEX_var<QEXIParmAsStored> stored(held.Get());
  if (!stored) return E_FAIL;
  double value = 0.0;
  QEX_TRY(stored->GetStoredValue(value));
  *oValue = value;
  return S_OK;
}
