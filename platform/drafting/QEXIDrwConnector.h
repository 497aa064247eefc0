#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting connector: the object that ties a drafting element to the geometry it stands on. Objects
// that a geometry follows through a connector are told apart by this interface.
class QEXIDrwConnector : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwConnector, "D5A3B1E5-5339-43FB-BD96-7A606D190517");
};
QEX_IID(QEXIDrwConnector);
using QEXIDrwConnector_var = QEX_var<QEXIDrwConnector>;
