#pragma once

#include "features/QEXAttributes.h"

// What a link attribute holds, asked for the interface; null when the feature does not declare the
// attribute, or it holds nothing that answers the interface.
template <class Interface>
QEX_var<Interface> HeldAs(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iAttribute) {
  QEXISpecObject_var held;
  if (FAILED(iAttributes.Read(iAttribute, held)) || !held) return QEX_var<Interface>();
  return QEX_var<Interface>(held.Get());
}
