#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An observer of the drafting standard of its document: every feature of a document that answers this
// interface is told before and after the standard of the document's drafting container changes, all
// observers before the change, then all after it, each time in the order of the document's containers
// and of their members. A standard imported again, an unknown standard or a refused import tells nobody.
class QEXIDftStdModifObserver : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftStdModifObserver, "C3068D51-A0E5-4B57-8C3F-8DF1335D521A");

  // The standard is still the former one (none on a new drafting container).
  virtual void BeforeStandardModification() = 0;
  // The new standard is current.
  virtual void AfterStandardModification() = 0;
  // Reserved: the host sends neither.
  virtual void Notification3() = 0;
  virtual void Notification4() = 0;
};
QEX_IID(QEXIDftStdModifObserver);
using QEXIDftStdModifObserver_var = QEX_var<QEXIDftStdModifObserver>;
