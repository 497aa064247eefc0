#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// Whether an orientation tolerance applies to each element (1) or each radial element (2) of its
// feature, or neither (0), with the wording the standard gives it in the frame, and its control
// reference element. The unguarded form; QEXITPSIndividualElementControl checks the value against the
// toleranced feature first.
class QEXIKEBIndividualElementControl : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBIndividualElementControl, "30E1DD27-CC05-44A3-B520-A41A51C9DAC0");

  // 1. Stores the control and writes its wording into the frame's text, then redraws. E_FAIL under
  // the older standards, or without a drafting frame or its text.
  virtual HRESULT SetIndividualElementControl(int iControl) = 0;
  // 2. 0 where nothing is stored. Always S_OK.
  virtual HRESULT GetIndividualElementControl(int* oControl) = 0;
  // 3. Whether the control applies: an orientation tolerance whose toleranced feature has a reference
  // element of B-rep kind 2. The result is the answer itself: 1 applicable, 0 not (false first).
  virtual HRESULT IsApplicable(bool* oApplicable) = 0;
  // 4. The control reference element (null first); E_FAIL where none is linked or it is no TTRS.
  virtual HRESULT GetControlReferenceElement(QEX_var<QEXITTRS>& oElement) = 0;
  // 5. Links the element, or empties the link for a null handle or an object that is no feature; the
  // write's result, E_FAIL where the link is not valuated.
  virtual HRESULT SetControlReferenceElement(QEXBaseUnknown_var iElement) = 0;
};
QEX_IID(QEXIKEBIndividualElementControl);
using QEXIKEBIndividualElementControl_var = QEX_var<QEXIKEBIndividualElementControl>;
