#pragma once

#include "behaviours/QEXETPSAlias.h"

// The alias of annotation views and extraction views. A view whose drafting view name shows a name
// takes its alias from that name and writes a new alias into it; every rename is announced to the
// observers of the view's set, also one that changes nothing.
class QEXETPSViewAlias final : public QEXETPSAlias {
 public:
  void SetAlias(const QEXUnicodeString& iAlias) override;
  QEXUnicodeString GetAlias() override;

 private:
  // Whether the view has a view name, and whether that name shows a text.
  bool HasViewName();
  bool ShowsViewName();
};
