#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

class QEXITPS;

// The parser of a reference frame's compartment texts (the annotation model's component
// QEXTPSComponentNumber::FrameTextParser). A compartment names datums by their labels: "A", a common
// datum "A-B", groups in parentheses, nested or not, with the modifiers of the datums ("(M)", "(L)",
// "[BSC]", a material boundary "(M)[]" or "(M)[2.5]") and of the groups ("(M)", "(L)", "[DV]", "[PT]",
// "[SL]", "[PL]"), a translation modifier "▷" and the orientation constraint only "><" at its end.
// Blanks are ignored.
class QEXTPSComponent21 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent21, "CAA5C35B-8780-45CA-89C6-12A94DE9238B");

  // Binds the parser to a reference frame: labels are looked up among the datums of its set.
  // E_INVALIDARG for null; E_FAIL for an annotation of no set.
  virtual HRESULT SetAnnotation(QEXITPS* iFrame) = 0;
  // Parses the three compartment texts (null reads as empty): in oDatums the datums named, in reading
  // order, and in oSeparators the separator after each datum but the last (1 the next compartment
  // begins, 2 a common datum "-", 0 the next datum follows in the same compartment); both are new
  // and the caller's to delete. oTTRS (with a reference for the caller) is the TTRS of the whole
  // frame: the datums' own TTRS, or their composite when they stand on several; null for texts that
  // name no datum. Nothing is written into the frame. With iRecord set, the parser also makes sure
  // that the frame can hold the modifiers of the texts and keeps them for WriteFrameModifiers, so that
  // a caller can write them once the frame has taken the rest. E_INVALIDARG for a null output; E_FAIL,
  // with every output null and nothing kept, when the parser is not bound, a text is malformed, a
  // label names no datum of the set, a datum has no TTRS or, with iRecord, the frame lacks a list of
  // the modifiers.
  virtual HRESULT ParseFrameBoxes(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3,
                                  QEXListValQEXBaseUnknown_var** oDatums, QEXRawCollint** oSeparators,
                                  QEXITTRS** oTTRS, int iRecord) = 0;
  // Writes into the bound frame the modifiers that the last parse with iRecord kept, all of them or
  // none, and forgets them. E_FAIL, nothing written, when no parse kept any (since the parser was
  // bound) or the frame no longer holds every list of them.
  virtual HRESULT WriteFrameModifiers() = 0;
};
QEX_IID(QEXTPSComponent21);
using QEXTPSComponent21_var = QEX_var<QEXTPSComponent21>;
