#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The forms of a unit basis, as SetUnitBasisAreaRadio takes them: an area of two sides, which only the
// standards of the ASME kind offer, and the square area. Either is written with both its sides
// ("/25X50"); any other form is a length, written with the first side alone ("/25").
enum class QEXTPSUnitBasisForm : int { Area = 1, SquareArea = 2 };
constexpr bool QEXTPSIsUnitBasisArea(int iForm) {
  return iForm == static_cast<int>(QEXTPSUnitBasisForm::Area) ||
         iForm == static_cast<int>(QEXTPSUnitBasisForm::SquareArea);
}

// The per-unit-basis form of a tolerance: its value holds for any portion of the toleranced feature of
// two given lengths (or a square area), with an optional restrictive value. The lengths and the
// restrictive value are knowledge parameters that the tolerance links (length parameters in metres;
// a textual restrictive value is a text parameter). Every operation answers E_FAIL on a tolerance
// without attribute access; getters answer E_FAIL, the output untouched, where the attribute is
// missing or not valuated. Older tolerances have no unit basis until SetUnitBasis(true) adds it.
class QEXITPSUnitBasisRefinement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSUnitBasisRefinement, "BAC927B9-C298-4F51-A64C-87F7D4AAAA15");

  // 1. Switches the unit basis; switching it on adds the unit-basis data to an older tolerance, with
  // lengths of 20 mm, form 2 and a restrictive value of 0.05 mm switched off. Switching it off switches
  // the restrictive value off too. S_OK.
  virtual HRESULT SetUnitBasis(bool iOn) = 0;
  // 2.
  virtual HRESULT GetUnitBasis(bool* oOn) = 0;
  // 3. The form of the unit basis (QEXTPSUnitBasisForm); the area is refused (E_FAIL) unless the
  // tolerance's standard is of the ASME kind. Keeps the square-area flag in step.
  virtual HRESULT SetUnitBasisAreaRadio(int iForm) = 0;
  // 4.
  virtual HRESULT GetUnitBasisAreaRadio(int* oForm) = 0;
  // 5. Links the given parameters (null handles are passed over) where the linked ones are not of
  // their type; values are changed through the handles GetUnitBasisLengths gives. E_FAIL only
  // without attribute access.
  virtual HRESULT SetUnitBasisLengths(QEXICkeParm_var& iLength1, QEXICkeParm_var& iLength2) = 0;
  // 6. Both handles are cleared first; the second stays null when it is not linked.
  virtual HRESULT GetUnitBasisLengths(QEXICkeParm_var& oLength1, QEXICkeParm_var& oLength2) = 0;
  // 7. S_OK, nothing written, where the flag is not valuated; E_FAIL where it is missing.
  virtual HRESULT SetRestrictiveValue(bool iOn) = 0;
  // 8.
  virtual HRESULT GetRestrictiveValue(bool* oOn) = 0;
  // 9. 0 a length ("ResNumValue"), 1 a text ("ResTabValue"); E_FAIL, nothing written, for 2.
  virtual HRESULT SetRestrictiveValueType(int iType) = 0;
  // 10.
  virtual HRESULT GetRestrictiveValueType(int* oType) = 0;
  // 11. Links the parameter of the restrictive value's type (a length for type 0, a text for 1):
  // S_FALSE for a null handle, E_FAIL for a parameter of another type.
  virtual HRESULT SetRestrictiveParameter(QEXICkeParm_var& iParameter) = 0;
  // 12. The parameter of the restrictive value's type; oParameter is not cleared on failure.
  virtual HRESULT GetRestrictiveParameter(QEXICkeParm_var& oParameter) = 0;
};
QEX_IID(QEXITPSUnitBasisRefinement);
using QEXITPSUnitBasisRefinement_var = QEX_var<QEXITPSUnitBasisRefinement>;
