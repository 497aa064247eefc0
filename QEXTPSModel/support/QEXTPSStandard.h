#pragma once

#include "runtime/QEX_var.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTolerancingComponents.h"

// The standard an annotation follows, as the annotation framework's standard query answers it for the
// annotation: whether the newer modifiers may be offered, whether it is of the ISO family (else of the
// ASME family), and its level. False, false and 0 when no standard answers for it.
struct QEXTPSStandard {
  bool NewerModifiers = false;
  bool ISO = false;
  int Level = 0;
  // Whether the query could be asked at all.
  bool Known = false;
};

inline QEXTPSStandard QEXTPSStandardOf(QEXBaseUnknown& iAnnotation) {
  QEXTPSStandard standard;
  QEXKEBComponent0_var component;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, component.Out())) || !component)
    return standard;
  standard.Known = true;
  // An object of no set is answered false, false and 0.
  component->GetStandardInfo(&iAnnotation, &standard.NewerModifiers, &standard.ISO, &standard.Level);
  return standard;
}
