#pragma once

#include "geometry/QEXSoftwareConfiguration.h"

// What the topological operators of one computation share: its software configuration, on which it
// holds a reference. It carries no journal: the operators of this modeler record no history of the
// cells they make. Made on the stack for a computation and given to each of its operators.
class QEXTopData {
 public:
  explicit QEXTopData(QEXSoftwareConfiguration* iConfiguration) : _configuration(iConfiguration) {}

  // Null when the top data was made without a configuration, which no operator accepts.
  QEXSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration.Get(); }

 private:
  QEXSoftwareConfiguration_var _configuration;
};
