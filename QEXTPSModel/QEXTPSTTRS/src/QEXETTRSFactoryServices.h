#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITTRSFactoryServices.h"

// The selection services as a component: each operation is the static service of its name.
class QEXETTRSFactoryServices final : public QEXExtension<QEXITTRSFactoryServices> {
 public:
  HRESULT GetSelectableTypes(QEXListValQEXString& ioTypes) override;
  bool IsAtDataLevel(QEXBaseUnknown* iObject) override;
  QEXPathElement* GetTTRSGeometryPath(QEXPathElement* iPath, int iFlags) override;
};
