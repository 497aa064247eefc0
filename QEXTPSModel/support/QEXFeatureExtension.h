#pragma once

#include "features/QEXAttributes.h"
#include "runtime/QEXExtension.h"

// The base of the library's extensions of features: the runtime's extension with the feature's
// named attributes at hand.
template <class... Interfaces>
class QEXFeatureExtension : public QEXExtension<Interfaces...> {
 protected:
  // The attributes of the feature whose data this extension serves; none once it is removed.
  QEXAttributes Attributes() const {
    // An access taken before the removal stays with the removed feature: it is not handed out.
    if (this->Target().IsRemoved()) return QEXAttributes(nullptr);
    if (!_access) _access = QEX_var<QEXISpecAttrAccess>(&this->Target()).Get();  // the feature outlives us
    return _access ? QEXAttributes(*_access) : QEXAttributes(nullptr);
  }

  // Whether the feature is still there: a removed one has no attributes.
  bool IsBound() const { return Attributes().IsBound(); }

 private:
  mutable QEXISpecAttrAccess* _access = nullptr;
};
