#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/semantic/QEXIKEBIndependency.h"
#include "tolerancing/semantic/QEXIKEBIndividualElementControl.h"
#include "tolerancing/semantic/QEXIKEBStatisticalTolerancing.h"
#include "tolerancing/semantic/QEXITPSIndividualElementControl.h"

// Modifiers that the annotation's standard offers and its drafting text shows, kept in the
// annotation's attributes. None keeps anything.

// The independency of a size dimension, stored as its negation, the envelope condition; offered under
// the newer standards of the ASME kind, not for chamfer and oriented dimensions.
class QEXETPSIndependency final : public QEXFeatureExtension<QEXIKEBIndependency, QEXITPSIndependency> {
 public:
  HRESULT SetIndependency(bool iIndependent) override;
  HRESULT GetIndependency(bool* oIndependent) override;

 private:
  // oApplicable := whether the dimension takes it; S_FALSE for a kind that does not; E_FAIL where the
  // standard does not offer it.
  HRESULT IsApplicable(bool& oApplicable) const;
};

// The statistical tolerancing of a dimension or a tolerance, under the newer standards. A tolerance's
// frame shows it after the value; a dimension's symbols are drawn again.
class QEXETPSStatisticalTolerancing final
    : public QEXFeatureExtension<QEXIKEBStatisticalTolerancing, QEXITPSStatisticalTolerancing> {
 public:
  HRESULT SetStatisticalTolerancing(bool iOn) override;
  HRESULT GetStatisticalTolerancing(bool* oOn) override;
  HRESULT IsApplicable(bool* oApplicable) override;

 private:
  // Shows the flag in the value of the tolerance's frame, or takes it out. E_FAIL without a frame.
  HRESULT ShowInFrame(bool iOn);
};

// Whether an orientation tolerance with a reference frame applies to each element or each radial
// element of its feature, with the wording of the standard below its frame, and the control reference
// element.
class QEXETPSIndividualElementControl final : public QEXFeatureExtension<QEXIKEBIndividualElementControl> {
 public:
  HRESULT SetIndividualElementControl(int iControl) override;
  HRESULT GetIndividualElementControl(int* oControl) override;
  HRESULT IsApplicable(bool* oApplicable) override;
  HRESULT GetControlReferenceElement(QEX_var<QEXITTRS>& oElement) override;
  HRESULT SetControlReferenceElement(QEXBaseUnknown_var iElement) override;

 private:
  // Writes the wording of the stored control below the frame. E_FAIL without a frame.
  HRESULT ShowInFrame(int iStored);
};

// The same control for callers outside the model, which checks the value against the toleranced
// feature first: a value its class does not take is refused. Its setter has the signature of the
// unguarded one, so it is a class of its own.
class QEXETPSIndividualElementControlGuard final
    : public QEXFeatureExtension<QEXITPSIndividualElementControl> {
 public:
  HRESULT SetIndividualElementControl(int iControl) override;
  HRESULT GetIndividualElementControl(int* oControl) override;
};
