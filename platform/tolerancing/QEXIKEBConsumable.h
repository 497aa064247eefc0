#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The success code of IsConsumable when the answer is the principal annotation's.
inline constexpr HRESULT QEX_S_CONSUMABLE_OF_PRINCIPAL = 0x40201;

// Whether manufacturing consumes an annotation (its requirement goes to manufacturing). Annotations
// are consumable unless set otherwise; one that completes another shares its principal's flag.
class QEXIKEBConsumable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBConsumable, "3E5A9C21-7D4B-4F60-8B13-6C2E0A9F5D34");

  // S_OK; E_FAIL for an annotation that completes another, a removed one, or one without properties.
  virtual HRESULT SetConsumable(bool iConsumable) = 0;
  // S_OK, or QEX_S_CONSUMABLE_OF_PRINCIPAL for an annotation that completes another (the flag then is
  // its principal's, unwritten when the principal keeps none). E_FAIL for a null output; S_OK and
  // nothing written for a removed annotation or one without properties.
  virtual HRESULT IsConsumable(bool* oConsumable) = 0;
};
QEX_IID(QEXIKEBConsumable);
using QEXIKEBConsumable_var = QEX_var<QEXIKEBConsumable>;

// The same two operations, as the older interface spells them.
class QEXITPSConsumable : public IUnknown {
  QEX_INTERFACE(QEXITPSConsumable, "3E5A9C21-7D4B-4F60-8B13-6C2E0A9F5D35");

  virtual HRESULT SetConsumable(bool iConsumable) = 0;
  virtual HRESULT IsConsumable(bool* oConsumable) = 0;
};
QEX_IID(QEXITPSConsumable);
