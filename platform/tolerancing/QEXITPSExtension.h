#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Without operations of its own: the feature is the annotation extension of a product, whose list
// "TPSSets" ties the product to its annotation sets and result set. Answering it tells that the
// product carries the extension already.
class QEXITPSExtension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSExtension, "B1A2C3D4-5E6F-4A7B-8C9D-0E1F2A3B4C51");
};
QEX_IID(QEXITPSExtension);
using QEXITPSExtension_var = QEX_var<QEXITPSExtension>;
