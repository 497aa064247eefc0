#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The visualisation services of sets (the annotation framework's base component
// QEXKEBBaseComponentNumber::VisuServices).
class QEXIKEBVisuServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBVisuServices, "9ACF08BC-34BE-4BD8-97A3-D997E2AD3512");

  // Whether the editor runs in the browser's workbench, where a set's display state is kept apart
  // from its display.
  virtual bool TestWorkbench() = 0;
};
QEX_IID(QEXIKEBVisuServices);
using QEXIKEBVisuServices_var = QEX_var<QEXIKEBVisuServices>;
