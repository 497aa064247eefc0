#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSDRFModifiers.h"

// The modifiers of a reference frame's compartments that need no tokens of their texts. None keeps
// anything: each call makes, binds and releases its own frame expert, and nothing is written before
// the expert applies its changes or the frame takes its new texts.

// The basic location of a datum: its modifier "[BSC]" (or "[BASIC]") among those the expert offers.
class QEXETPSDRFBasicLocationModifier final : public QEXFeatureExtension<QEXITPSDatumBSCModifier> {
 public:
  // S_FALSE when the datum is in that state already; E_FAIL for a datum that the compartment does not
  // hold or whose modifier cannot be read, and when "[BSC]" is not offered.
  HRESULT SetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool iOn) override;
  // False when the datum's modifier is none that the expert offers.
  HRESULT GetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool* oOn) override;
};

// The orientation constraint only: "><" at the end of a compartment text.
class QEXETPSDRFOrientationCstOnly final : public QEXFeatureExtension<QEXITPSOrientationCstOnly> {
 public:
  // S_FALSE when unchanged; E_INVALIDARG outside compartments 1 to 3; E_FAIL, nothing written, when
  // the text would be empty or the frame refuses it.
  HRESULT SetOrientationOnly(int iBox, bool iOn) override;
  HRESULT GetOrientationOnly(int iBox, bool* oOn) override;
};

// The translation modifier of a compartment from the second on, as the frame expert keeps it.
class QEXETPSDRFTranslationModifier final : public QEXFeatureExtension<QEXITPSDatumTranslationModifier> {
 public:
  // S_FALSE when unchanged; E_INVALIDARG for the first compartment; else the code of the expert's write.
  HRESULT SetTranslationModifier(int iBox, bool iOn) override;
  HRESULT GetTranslationModifier(int iBox, bool* oOn) override;
};
