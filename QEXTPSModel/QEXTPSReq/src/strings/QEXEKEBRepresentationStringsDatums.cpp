/*
 * Builds the text lines that represent datum features, datum targets and datum reference frames.
 * Each GetKindStrings empties the list, queries the annotation for the interfaces it needs and
 * appends what it can read. A missing interface or a failed read of the main content ends the
 * method with S_OK and an empty list, so callers must look at the list and not at the result.
 * Targets take a longer path: the size from the drafting symbol can be replaced by the text of a
 * linked annotation, found by following leaders.
 */
#include "strings/QEXEKEBRepresentationStringsDatums.h"

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwDatumFeature.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXIKEBDatumSimple.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// The symbol before the size, by the target's size-symbol code.
const char* SizeSymbolTag(int iCode) {
  // There is no default case: a code outside the enumeration passes through the switch and gives
  // null, just as None does, and the caller then writes no symbol.
  switch (static_cast<QEXDftTargetSizeSymbol>(iCode)) {
    case QEXDftTargetSizeSymbol::Square:
      return "<SQUARE>";
    case QEXDftTargetSizeSymbol::Diameter:
      return "<DIAMETER>";
    case QEXDftTargetSizeSymbol::None:
      break;
  }
  return nullptr;
}

// The label symbol's text of index 1: the label.
constexpr int kLabelText = 1;
}  // namespace

HRESULT QEXEKEBRepresentationStringsDatum::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXIKEBDatumSimple_var datum(&Object());
  wchar_t* label = nullptr;
  if (!datum || FAILED(datum->GetLabel(&label)) || !label) return S_OK;
  // With label A and indicator text A1 the line becomes "[A] A1"; without an indicator it is
  // "[A]".
  QEXUnicodeString line = QEXUnicodeString("[").Append(QEXTakeWideText(label)).Append("]");
  // The text of its datum-target indicator follows, after a blank, when it has one.
  const QEXITPSAssociatedTextVisu_var links(&Object());
  QEX_var<QEXITPSText> indicator;
  if (links && SUCCEEDED(links->GetDatumTargetIndicatorVisu(indicator.Out())) && indicator) {
    wchar_t* text = nullptr;
    line.Append(" ");
    if (SUCCEEDED(indicator->GetText(&text)) && text) line.Append(QEXTakeWideText(text));
  }
  oStrings.Append(line);
  return S_OK;
}

HRESULT QEXEKEBRepresentationStringsNSDatum::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXITPSDrawable_var drawable(&Object());
  if (!drawable) return S_OK;
  QEX_var<QEXIDftAnnotation> annotation;
  if (FAILED(drawable->GetAnnotation(annotation.Out())) || !annotation) return S_OK;
  // The label comes from the drafting annotation behind the drawable and not from a semantic
  // datum, so this works through two objects: the drawable gives the annotation, and the
  // annotation must be a datum feature symbol.
  const QEXIDrwDatumFeature_var symbol(annotation.Get());
  if (!symbol) return S_OK;
  QEXIDftTextRangeEditor_var text;
  if (FAILED(symbol->GetDatumText(kLabelText, text.Out())) || !text) return S_OK;
  QEXUnicodeString label;
  text->GetString(label, 0);
  oStrings.Append(QEXUnicodeString("[").Append(label).Append("]"));
  return S_OK;
}

HRESULT QEXEKEBRepresentationStringsTarget::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXIDftDatumTarget_var target(&Object());
  if (!target) return S_OK;
  unsigned char option = 0;
  target->GetOption(option);
  QEXUnicodeString size;
  target->GetUpperLabel(size);
  // The upper label has to be read first, because GetSizeText changes the size only when it finds
  // a text to replace it and otherwise keeps what it was given.
  GetSizeText(size);
  int code = 0;
  target->GetSizeSymbol(code);
  QEXUnicodeString symbol;
  if (const char* tag = SizeSymbolTag(code)) ConvertTagToText(tag, symbol);
  // The same opening serves both halves. A movable target of size 10 with a diameter symbol and
  // label A1 gives "<(", the symbol and "10)" on the first line, then "<(A1)" on the second; with
  // option 0 both lines start with "(".
  const char* open = option != 0 ? "<(" : "(";
  oStrings.Append(QEXUnicodeString(open).Append(symbol).Append(size).Append(")"));
  QEXUnicodeString label;
  target->GetLowerLabel(label);
  oStrings.Append(QEXUnicodeString(open).Append(label).Append(")"));
  return S_OK;
}

void QEXEKEBRepresentationStringsTarget::GetSizeText(QEXUnicodeString& ioSize) {
  // The size a target's own text shows.
  const QEXITPSAssociatedTextVisu_var links(&Object());
  QEX_var<QEXITPSText> text;
  QEXUnicodeString shown;
  // The shown string is taken over only together with a text object, even when it is empty. The
  // search below runs afterwards and so has precedence over this size.
  if (links && SUCCEEDED(links->GetTextVisu(text.Out(), &shown)) && text) ioSize = shown;
  // A target drawn without semantics shows the text of the last of its complementary texts whose
  // leader ends on it.
  const QEXIKEBPrincipalFeature_var principal(&Object());
  QEXListValQEXBaseUnknown_var complementary;
  // The tests run from left to right, so the complementary features are requested only from a
  // target without semantics whose principal feature says it can list them.
  if (!QEX_var<QEXITPSNonSemanticTarget>(&Object()) || !principal ||
      !principal->CanListComplementaryFeatures() ||
      FAILED(principal->GetComplementaryFeatures(complementary)))
    return;
  // A feature that is not a text, or whose leaders cannot be read, is passed over without ending
  // the search.
  for (const QEXBaseUnknown_var& feature : complementary) {
    const QEX_var<QEXITPSText> candidate(feature.Get());
    const QEXIKEBDrwAnnEltWithLeader_var withLeaders(feature.Get());
    QEXListValQEXBaseUnknown_var leaders;
    if (!candidate || !withLeaders || FAILED(withLeaders->GetLeaders(leaders))) continue;
    // Neither loop stops at a match, so each later one overwrites the size: if the second and
    // fourth texts both lead to the target, the fourth is shown.
    for (const QEXBaseUnknown_var& item : leaders)
      if (LeadsTo(item, Object())) {
        wchar_t* owned = nullptr;
        if (SUCCEEDED(candidate->GetText(&owned)) && owned) ioSize = QEXTakeWideText(owned);
      }
  }
}

bool QEXEKEBRepresentationStringsTarget::LeadsTo(const QEXBaseUnknown_var& iLeader,
                                                 QEXBaseUnknown& iAnnotation) {
  const QEXIKEBDrwAnnLeader_var leader(iLeader.Get());
  const QEXIDrwAssociativePosition_var position = leader ? leader->GetAssociativePosition() : nullptr;
  QEXBaseUnknown_var element;
  if (!position || FAILED(position->GetElement(element.Out())) || !element) return false;
  // The element is compared first with the annotation itself; the drafting annotation is fetched
  // only when that fails.
  if (QEXComCmp(element.Get(), &iAnnotation)) return true;
  // A leader ends on an annotation through its drafting element.
  const QEXITPSDrawable_var drawable(&iAnnotation);
  QEX_var<QEXIDftAnnotation> drafting;
  return drawable && SUCCEEDED(drawable->GetAnnotation(drafting.Out())) && drafting &&
         QEXComCmp(element.Get(), drafting.Get());
}

// ---- Reference frames

HRESULT QEXEKEBRepresentationStringsDRF::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEX_var<QEXITPS> annotation(&Object());
  // The reference-frame interface is queried only as a test of the kind; the expert is given the
  // general annotation.
  if (!annotation || !QEX_var<QEXITPSReferenceFrame>(annotation.Get())) return S_OK;
  QEX_var<QEXIKEBDRFExpert> expert;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::FrameExpert, expert.Out()))) return S_OK;
  QEXUnicodeString first;
  QEXUnicodeString second;
  QEXUnicodeString third;
  // As the drawing shows them: circled conditions, boundary values, every modifier. A frame that the
  // expert cannot read has no line.
  if (FAILED(expert->SetAnnotation(annotation.Get())) || FAILED(expert->Load()) ||
      FAILED(expert->GetBoxTexts(first, second, third, true, true, true, nullptr, true)))
    return S_OK;
  QEXUnicodeString line = QEXUnicodeString("[").Append(first);
  // The third compartment is looked at only inside this test. Texts A, B and C give "[A|B|C]", A
  // and B give "[A|B]", and A with an empty second gives "[A]" whatever the third holds.
  if (!second.IsEmpty()) {
    line.Append("|").Append(second);
    if (!third.IsEmpty()) line.Append("|").Append(third);
  }
  oStrings.Append(line.Append("]"));
  return S_OK;
}
