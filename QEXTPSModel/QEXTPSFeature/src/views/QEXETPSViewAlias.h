#pragma once

#include "behaviours/QEXETPSAlias.h"

// The alias of annotation views and extraction views. A view with a view name takes its alias from
// that name while it shows one, and writes every new alias into it; every rename is announced to the
// observers of the view's set, also one that changes nothing.
class QEXETPSViewAlias final : public QEXETPSAlias {
 public:
  void SetAlias(const QEXUnicodeString& iAlias) override;
  QEXUnicodeString GetAlias() override;

 private:
  // Whether the view has a view name.
  bool HasViewName();
};
