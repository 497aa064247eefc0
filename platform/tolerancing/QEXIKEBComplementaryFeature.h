#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"

// An annotation that can complete another one: texts, flag notes, weld, NOA, roughness and the
// non-semantic datums, targets and tolerances. Its principal is the first annotation pointing to it
// that lists it among its complementary annotations.
class QEXIKEBComplementaryFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBComplementaryFeature, "3E5A9C21-7D4B-4F60-8B13-6C2E0A9F5D33");

  // S_OK with the principal; E_FAIL when the annotation completes none.
  virtual HRESULT GetPrincipalFeature(QEXIKEBPrincipalFeature_var& oPrincipal) = 0;
  // true only for an annotation that is in no group: it completes none and none completes it.
  virtual bool IsStandalone() = 0;
  virtual bool IsComplementary() = 0;
};
QEX_IID(QEXIKEBComplementaryFeature);
using QEXIKEBComplementaryFeature_var = QEX_var<QEXIKEBComplementaryFeature>;
