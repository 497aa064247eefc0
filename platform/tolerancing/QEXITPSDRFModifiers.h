#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSDatumSimple;

// The modifiers of a reference frame's compartments that need no tokens of their text: the basic
// location of a datum, the orientation constraint only ("><") and the translation modifier.
// Compartments are counted from 1 to 3. Every operation answers an HRESULT; a setter answers S_FALSE
// when the state asked for is there already.

// The basic location of one datum of a compartment ("[BSC]", also read as "[BASIC]").
class QEXITPSDatumBSCModifier : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDatumBSCModifier, "DB0B8073-76C5-4B4C-A808-1AFAB58BC000");

  // The code of the write; E_INVALIDARG for a null datum, E_FAIL for a datum the compartment does not
  // hold or a state that cannot be read.
  virtual HRESULT SetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool iOn) = 0;
  // false first.
  virtual HRESULT GetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool* oOn) = 0;
};
QEX_IID(QEXITPSDatumBSCModifier);

// The orientation constraint only of a compartment: "><" at the end of its text.
class QEXITPSOrientationCstOnly : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSOrientationCstOnly, "AED52F6C-8ACF-4F26-8343-8BDE3A18DB4D");

  // Appends "><", or takes out those two characters alone. E_INVALIDARG outside 1..3; E_FAIL, nothing
  // written, when the text would be empty or the frame refuses it.
  virtual HRESULT SetOrientationOnly(int iBox, bool iOn) = 0;
  virtual HRESULT GetOrientationOnly(int iBox, bool* oOn) = 0;
};
QEX_IID(QEXITPSOrientationCstOnly);

// The translation modifier of a compartment (from the second on: E_INVALIDARG for the first).
class QEXITPSDatumTranslationModifier : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDatumTranslationModifier, "C020BCB7-7338-404D-9086-5116601A87EA");

  virtual HRESULT SetTranslationModifier(int iBox, bool iOn) = 0;
  virtual HRESULT GetTranslationModifier(int iBox, bool* oOn) = 0;
};
QEX_IID(QEXITPSDatumTranslationModifier);
