#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a geometrical tolerance is: with or without a reference frame, its type code and the kind of
// feature it tolerances.
class QEXIKEBSemanticGDT : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSemanticGDT, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7D01");

  virtual bool IsWithDRF() = 0;
  // The type code. E_INVALIDARG for a null output; E_FAIL, *oType as it was, when the tolerance has
  // no type attribute.
  virtual HRESULT GetToleranceType(int* oType) = 0;
  // QEXTolerancedFeatureKind; S_OK, E_INVALIDARG for a null output as for the type.
  virtual HRESULT GetTolerancedFeatureKind(int* oKind) = 0;
};
QEX_IID(QEXIKEBSemanticGDT);

// The kind of feature a tolerance applies to.
enum class QEXTolerancedFeatureKind : int {
  NotDetermined = 0,
  // One elementary feature.
  Single = 1,
  // Several features, or a composite TTRS.
  Several = 2,
  DefaultAnnotation = 3,
};
