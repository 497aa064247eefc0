#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that keeps the drafting connectors made on it, so that they live and go with it.
class QEXIDrwConnectorAggregation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwConnectorAggregation, "51D8883F-1F82-4B0A-A38A-280436064124");

  // Keeps the connector (a feature). E_INVALIDARG for null, E_FAIL when the object cannot keep it.
  virtual HRESULT AddConnector(const QEXBaseUnknown_var& iConnector) = 0;
};
QEX_IID(QEXIDrwConnectorAggregation);
using QEXIDrwConnectorAggregation_var = QEX_var<QEXIDrwConnectorAggregation>;
