#pragma once

#include <cstdint>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What an upgrade pass over a document is about: flags whose bits each upgrade reads for itself.
class QEXUpgradeContext {
 public:
  explicit QEXUpgradeContext(std::uint8_t iFlags) : _flags(iFlags) {}
  std::uint8_t GetFlags() const { return _flags; }

 private:
  std::uint8_t _flags;
};

// An object stored by an older version that brings itself up to date when its container is
// initialised.
class QEXIUpgrade : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIUpgrade, "C9E1C550-AF67-4CD2-B6DC-50B574B8CCF0");

  // Brings the object up to date as the context asks; a null context asks for nothing in particular.
  virtual void Upgrade(QEXUpgradeContext* iContext) = 0;
};
QEX_IID(QEXIUpgrade);
using QEXIUpgrade_var = QEX_var<QEXIUpgrade>;
