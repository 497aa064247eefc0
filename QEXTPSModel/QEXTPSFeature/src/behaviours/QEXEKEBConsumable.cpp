/*
 * Stores the flag as an integer property on the target, but first looks for a principal: with one,
 * writing is refused and reading is passed on to it.
 */
#include "behaviours/QEXEKEBConsumable.h"

#include "features/QEXIProperty.h"
#include "tolerancing/QEXIKEBComplementaryFeature.h"

namespace {
constexpr const char* kConsumable = "TPSManufacturingConsumable";

// The principal of the annotation when it completes one.
QEXIKEBPrincipalFeature_var PrincipalOf(QEXBaseUnknown& iAnnotation) {
  QEXIKEBPrincipalFeature_var principal;
  if (const QEXIKEBComplementaryFeature_var complementary(&iAnnotation); complementary)
    complementary->GetPrincipalFeature(principal);
  return principal;
}
}  // namespace

HRESULT QEXEKEBConsumable::SetConsumable(bool iConsumable) {
  if (!IsBound() || PrincipalOf(Object())) return E_FAIL;
  const QEX_var<QEXIProperty> properties(&Target());
  if (!properties) return E_FAIL;
  properties->SetProperty(kConsumable, iConsumable ? 1 : 0);
  return S_OK;
}

HRESULT QEXEKEBConsumable::IsConsumable(bool* oConsumable) {
  if (!oConsumable) return E_FAIL;
  // Reports success with the output untouched, as does missing property access below, so the
  // caller must initialise the value.
  if (!IsBound()) return S_OK;
  if (const QEXIKEBPrincipalFeature_var principal = PrincipalOf(Object())) {
    if (const QEXIKEBConsumable_var consumable(principal.Get()); consumable)
      consumable->IsConsumable(oConsumable);
    // Returned even when the principal has no consumable interface, in which case the output stays
    // as it was.
    return QEX_S_CONSUMABLE_OF_PRINCIPAL;
  }
  const QEX_var<QEXIProperty> properties(&Target());
  if (!properties) return S_OK;
  int consumable = 1;  // annotations are consumable unless set otherwise
  if (properties->HasProperty(kConsumable)) properties->GetProperty(kConsumable, consumable);
  *oConsumable = consumable != 0;
  return S_OK;
}
