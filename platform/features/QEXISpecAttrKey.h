#pragma once

#include "features/QEXFeatureTypes.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

// The key of a named attribute, as one feature declares it. Keys are compared by name.
class QEXISpecAttrKey : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISpecAttrKey, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A01");

  virtual const QEXString& GetName() const = 0;
  // The attribute's kind; List for a list attribute.
  virtual QEXAttrKind GetType() const = 0;
  // The kind of a list's elements; None for a single-valued attribute.
  virtual QEXAttrKind GetListType() const = 0;
};
QEX_IID(QEXISpecAttrKey);
