#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What an annotation is, as the identifiers of its type's interface and of its family's. Neither
// operation reports a status: the caller sets the pointer to null and tests it afterwards.
class QEXITPSPrivateAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSPrivateAccess, "D5A18C37-6E02-4B94-9F3D-1C7B0A2E8F61");

  virtual void GetTypeIID(const QEXIID** oIID) = 0;
  virtual void GetBaseTypeIID(const QEXIID** oIID) = 0;
};
QEX_IID(QEXITPSPrivateAccess);
using QEXITPSPrivateAccess_var = QEX_var<QEXITPSPrivateAccess>;
