#pragma once

#include "runtime/QEXExtension.h"
#include "support/QEXAttributes.h"

// The base of the library's extensions of features: the runtime's extension with the feature's
// named attributes at hand.
template <class... Interfaces>
class QEXFeatureExtension : public QEXExtension<Interfaces...> {
 protected:
  // The attributes of the feature whose data this extension serves.
  QEXAttributes Attributes() const { return QEXAttributes(&this->Target()); }
};
