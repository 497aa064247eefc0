#pragma once

#include "knowledge/QEXICkeParmFactory.h"
#include "runtime/QEXBaseUnknown.h"

// A feature that publishes parameters of its own; answered by every feature.
class QEXIParmPublisher : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIParmPublisher, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F06");

  // The parameter factory of the feature's container; null for a removed feature.
  virtual QEXICkeParmFactory_var GetFactory() = 0;
  // The feature takes the parameter among the features it aggregates (its list "_FtrList"), so that
  // the parameter goes with it. S_FALSE when it already holds it; E_INVALIDARG for a null object or one
  // that is no parameter; E_FAIL for a removed feature, or one that declares no "_FtrList".
  virtual HRESULT AppendElement(QEXBaseUnknown* iParameter) = 0;
};
QEX_IID(QEXIParmPublisher);
