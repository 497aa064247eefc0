#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSCGManager.h"

// The manager of constructed geometry: the body, part and product its attributes hold.
class QEXTPSCGManagerImpl final : public QEXFeatureExtension<QEXITPSCGManager> {
 public:
  HRESULT GetBody(QEXISpecObject** oBody) override;
  HRESULT GetPart(QEXISpecObject** oPart) override;
  HRESULT GetProduct(QEXISpecObject** oProduct) override;

 private:
  HRESULT Read(const Attribute<QEXISpecObject_var>& iAttribute, QEXISpecObject** oObject);
};
