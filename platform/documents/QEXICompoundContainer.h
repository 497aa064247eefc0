#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The compound container of a document (QEXGetCompoundContainer): the object that stands for all of
// the document's containers.
class QEXICompoundContainer : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICompoundContainer, "28075782-9EC6-4433-AF05-D798108BDFDA");

  // The document's container of that kind ("QEXPrtCont", an applicative container already made), with a
  // reference for the caller; null when the document holds none or is closed. Nothing is created.
  virtual QEXBaseUnknown* GetContainer(const QEXUnicodeString& iName) = 0;
};
QEX_IID(QEXICompoundContainer);
using QEXICompoundContainer_var = QEX_var<QEXICompoundContainer>;
