#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting connector seen from the geometry side: it leads to the feature of the model that it
// stands for, so that whoever meets the connector where a feature is expected can work on the feature.
class QEXIDrwConnectorFeatureAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwConnectorFeatureAccess, "6D3C0534-DE5D-4949-806E-38C5F8A8E135");

  // The feature the connector stands for; oFeature is emptied first. E_FAIL when the connector leads
  // to no feature now (its feature removed, or never given).
  virtual HRESULT GetFeature(QEXISpecObject_var& oFeature) = 0;
};
QEX_IID(QEXIDrwConnectorFeatureAccess);
using QEXIDrwConnectorFeatureAccess_var = QEX_var<QEXIDrwConnectorFeatureAccess>;
