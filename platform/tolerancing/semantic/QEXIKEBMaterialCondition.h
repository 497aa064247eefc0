#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The material conditions a tolerance keeps for the three compartments of its reference frame (0 none,
// 1 maximum, 2 least material, 3 regardless of feature size), read at once.
class QEXIKEBMaterialCondition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMaterialCondition, "0FB4F0B8-3F79-4606-BA24-D3E15C36308E");

  // 1. All three are -1 first. E_INVALIDARG for a null output; E_FAIL, the three -1, from standard
  // level 2 on (the conditions then stand in the frame's compartment texts) or where nothing is
  // stored.
  virtual HRESULT GetDatumMaterialConditions(int* oFirst, int* oSecond, int* oThird) = 0;
};
QEX_IID(QEXIKEBMaterialCondition);
using QEXIKEBMaterialCondition_var = QEX_var<QEXIKEBMaterialCondition>;
