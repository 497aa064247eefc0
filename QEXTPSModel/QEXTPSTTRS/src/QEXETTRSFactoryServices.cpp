#include "QEXETTRSFactoryServices.h"

#include "QEXKEBTTRSFactoryServices.h"

HRESULT QEXETTRSFactoryServices::GetSelectableTypes(QEXListValQEXString& ioTypes) {
  QEXKEBTTRSFactoryServices::GetSelectableTypes(ioTypes);
  return S_OK;
}

bool QEXETTRSFactoryServices::IsAtDataLevel(QEXBaseUnknown* iObject) {
  return QEXKEBTTRSFactoryServices::IsAtDataLevel(iObject);
}

QEXPathElement* QEXETTRSFactoryServices::GetTTRSGeometryPath(QEXPathElement* iPath, int iFlags) {
  return QEXKEBTTRSFactoryServices::GetTTRSGeometryPath(iPath, nullptr, iFlags);
}
