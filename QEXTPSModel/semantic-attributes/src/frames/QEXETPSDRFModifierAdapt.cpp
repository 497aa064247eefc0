/*
 * Turns a compartment of a reference frame into tokens with their kinds and places, then answers
 * where labels, datums and groups stand in it. ParseCompartment opens an expert on the frame,
 * reads the texts and passes one to SplitText, which fills the QEXDRFCompartment that the other
 * helpers take. Token positions count from 1, while spans and the places returned by DatumTextEnd
 * and RunEnd are text offsets from 0, the kind EncloseGroup inserts at.
 */
#include "frames/QEXETPSDRFModifierAdapt.h"

#include <algorithm>

#include "runtime/QEXBlank.h"
#include "runtime/QEXObject.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
constexpr std::wstring_view kCommon = L"-";
// The notations that close a compartment: the translation modifier, then the orientation constraint only.
constexpr std::array<std::wstring_view, 2> kConstraints = {L"▷", L"><"};
// How the frame expert writes a datum's own text here: conditions as "(M)" and "(L)", with its modifiers.
constexpr int kPlainConditions = 1;
constexpr bool kWithModifiers = true;

// Where each token stands in the text: the expert drops blanks between tokens and inside brackets, and
// nothing else. Empty when a token is not where it should be.
std::vector<QEXDRFSpan> SpansOf(const std::wstring& iText, const QEXListValQEXUnicodeString& iTokens) {
  // For the text "A - B" and the tokens "A", "-", "B" the spans are {0,1}, {2,1} and {4,1}. A
  // blank inside a token's stretch counts in its length: "[ BSC ]" read as "[BSC]" gives {0,7}.
  std::vector<QEXDRFSpan> spans;
  std::size_t at = 0;
  for (const QEXUnicodeString& token : iTokens) {
    while (at < iText.size() && QEXIsBlank(iText[at])) ++at;
    const std::size_t start = at;
    for (wchar_t character : token.Wide()) {
      while (at < iText.size() && QEXIsBlank(iText[at]) && !QEXIsBlank(character)) ++at;
      // One mismatch drops all spans, so the result is never shorter than the token list without
      // being empty.
      if (at >= iText.size() || iText[at] != character) return {};
      ++at;
    }
    spans.push_back({start, at - start});
  }
  return spans;
}
}  // namespace

int QEXDRFCompartment::LabelCount() const {
  int count = 0;
  for (int position = 1; position <= Kinds.Size(); ++position)
    if (Is(position, QEXDRFTokenKind::Label)) ++count;
  return count;
}

int QEXDRFCompartment::FirstLabel(const std::wstring& iLabel) const {
  for (int position = 1; position <= Tokens.Size(); ++position)
    if (Is(position, QEXDRFTokenKind::Label) && Tokens[position].Wide() == iLabel) return position;
  return 0;
}

int QEXDRFCompartment::LastLabel(const std::wstring& iLabel) const {
  for (int position = Tokens.Size(); position >= 1; --position)
    if (Is(position, QEXDRFTokenKind::Label) && Tokens[position].Wide() == iLabel) return position;
  return 0;
}

int QEXDRFCompartment::StretchEnd(int iPosition) const {
  // The search starts after the given token, so a label or "-" at iPosition itself does not end
  // its own stretch.
  for (int position = std::max(iPosition + 1, 1); position <= Tokens.Size(); ++position)
    if (Is(position, QEXDRFTokenKind::Label) || Tokens[position].Wide() == kCommon) return position;
  return Tokens.Size() + 1;
}

bool QEXDRFCompartment::IsConstraint(int iPosition) const {
  if (iPosition < 1 || iPosition > Tokens.Size()) return false;
  return std::ranges::find(kConstraints, std::wstring_view(Tokens[iPosition].Wide())) != kConstraints.end();
}

int QEXDRFCompartment::FindToken(int iFrom, int iTo, std::wstring_view iText) const {
  for (int position = std::max(iFrom + 1, 1); position < iTo && position <= Tokens.Size(); ++position)
    if (Tokens[position].Wide() == iText) return position;
  return 0;
}

HRESULT QEXDRFCompartment::DatumText(const QEXBaseUnknown_var& iDatum, int iBox, std::wstring& oText) const {
  // SplitText sets the expert as its last step, so a compartment whose split failed ends here.
  if (!Expert) return E_FAIL;
  QEXUnicodeString text;
  QEX_TRY(Expert->GetDatumText(iDatum, kPlainConditions, kWithModifiers, iBox, text));
  oText = text.Wide();
  return S_OK;
}

int QEXETPSDRFModifierAdapt::CountGroups(const QEXDRFCompartment& iCompartment) const {
  int count = 0;
  for (int mark : iCompartment.GroupMarks)
    if (mark == 1) ++count;
  return count;
}

bool QEXETPSDRFModifierAdapt::IsDatumRun(const QEXListValQEXBaseUnknown_var* iGiven,
                                         const QEXListValQEXBaseUnknown_var& iCompartment) const {
  // Given B, C against A, B, C, D: the first match is at 2, the run is B, C, D, and its first two
  // items are compared. Only the first place where the leading datum stands is tried, so A, B is
  // not found in A, C, A, B.
  if (!iGiven || iGiven->IsEmpty() || !(*iGiven)[1]) return false;
  int first = 0;
  for (int index = 1; index <= iCompartment.Size() && first == 0; ++index) {
    if (!iCompartment[index]) return false;
    if (QEXComCmp(iCompartment[index].Get(), (*iGiven)[1].Get())) first = index;
  }
  if (first == 0) return false;
  QEXListValQEXBaseUnknown_var run;
  for (int index = first; index <= iCompartment.Size(); ++index) {
    // A null datum in the compartment makes the answer false, even one that stands after the run.
    if (!iCompartment[index]) return false;
    run.Append(iCompartment[index]);
  }
  return IsSameDatumList(iGiven, run, iGiven->Size());
}

bool QEXETPSDRFModifierAdapt::IsSameDatumList(const QEXListValQEXBaseUnknown_var* iFirst,
                                              const QEXListValQEXBaseUnknown_var& iSecond, int iCount) {
  // The exact size of the first list is checked only from a count of 1 on; with a count of 0 two
  // lists compare as the same whatever they hold.
  if (!iFirst || iSecond.Size() < iCount || (iCount >= 1 && iFirst->Size() != iCount)) return false;
  for (int index = 1; index <= iCount; ++index) {
    const QEXBaseUnknown_var& first = (*iFirst)[index];
    const QEXBaseUnknown_var& second = iSecond[index];
    if (!first || !second || !QEXComCmp(first.Get(), second.Get())) return false;
  }
  return true;
}

std::wstring QEXETPSDRFModifierAdapt::EncloseGroup(std::wstring iText, std::size_t iOpeningAt,
                                                   std::size_t iClosingAt, std::wstring_view iModifier) {
  std::wstring closing = L")";
  closing.append(iModifier);
  // The later place is written first, so that the other does not move.
  if (iClosingAt >= iOpeningAt) {
    // With "A-B", places 0 and 3 and the modifier "(M)", this gives "A-B)(M)" and the next line
    // "(A-B)(M)". When both places are equal, the opening still lands before the closing.
    iText.insert(iClosingAt, closing);
    return iText.insert(iOpeningAt, L"(");
  }
  iText.insert(iOpeningAt, L"(");
  return iText.insert(iClosingAt, closing);
}

std::size_t QEXETPSDRFModifierAdapt::DatumTextEnd(const QEXDRFCompartment& iCompartment,
                                                  const QEXBaseUnknown_var& iDatum, int iBox,
                                                  int iLabelToken) {
  const QEXDRFSpan& label = iCompartment.SpanOf(iLabelToken);
  std::wstring text;
  // In "A(M)-B" a datum A whose own text is "A(M)" ends at 4; if the compartment reads "A-B", the
  // texts differ and the end of the label, 1, is returned.
  if (FAILED(iCompartment.DatumText(iDatum, iBox, text)) ||
      iCompartment.Text.compare(label.Start, text.size(), text) != 0)
    return label.Start + label.Length;
  return label.Start + text.size();
}

std::optional<std::size_t> QEXETPSDRFModifierAdapt::RunEnd(const QEXDRFCompartment& iCompartment,
                                                           int iFirstLabel, std::size_t iLastDatumEnd) {
  // The spans must be there before the loops below, since SpanOf throws on a place that does not
  // exist.
  if (!iCompartment.Is(iFirstLabel, QEXDRFTokenKind::Label) || iCompartment.Spans.empty())
    return std::nullopt;
  // Groups opened directly before the first label may close inside the run; this is how many such
  // closings are allowed. In "(A-B)-C" the run A to C uses one, while the run B to C has none and
  // is turned down at the ")".
  int openedBefore = 0;
  for (int position = iFirstLabel - 1; iCompartment.Is(position, QEXDRFTokenKind::GroupOpening); --position)
    ++openedBefore;
  int open = 0;
  int position = iFirstLabel;
  // Tokens are walked up to the end of the last datum's own text, so position is left on the first
  // token after it.
  for (; position <= iCompartment.TokenCount() && iCompartment.SpanOf(position).Start < iLastDatumEnd;
       ++position) {
    if (iCompartment.Is(position, QEXDRFTokenKind::GroupOpening)) {
      ++open;
    } else if (iCompartment.Is(position, QEXDRFTokenKind::GroupClosing)) {
      if (open > 0)
        --open;
      else if (openedBefore-- == 0)
        return std::nullopt;  // a group that opens before the run and holds more than its start
    }
  }
  std::size_t end = iLastDatumEnd;
  const auto through = [&](int iPosition) {
    const QEXDRFSpan& span = iCompartment.SpanOf(iPosition);
    end = span.Start + span.Length;
  };
  // In "A-(B-C)" the run A to C leaves the loop with one group open and an end of 6; passing its
  // ")" moves the end to 7.
  while (open > 0) {
    // A group that the run opens must close right after its last datum.
    if (!iCompartment.Is(position, QEXDRFTokenKind::GroupClosing)) return std::nullopt;
    --open;
    through(position++);
    // The translation modifier has the kind Modifier too, so constraints are ruled out first;
    // otherwise the new group would close behind a notation that belongs to the whole compartment.
    while (!iCompartment.IsConstraint(position) && (iCompartment.Is(position, QEXDRFTokenKind::Bracketed) ||
                                                    iCompartment.Is(position, QEXDRFTokenKind::Modifier)))
      through(position++);
  }
  return end;
}

void QEXETPSDRFModifierAdapt::GetGroupDatumLabels(int iPosition, const QEXDRFCompartment& iCompartment,
                                                  QEXListValQEXUnicodeString& oLabels) {
  oLabels.RemoveAll();
  if (iPosition < 1 || iPosition > iCompartment.Kinds.Size()) return;
  int depth = 0;
  for (int position = iPosition; position >= 1; --position) {
    // Started on a closing token, depth rises to 1 there, and nested groups raise and lower it
    // again, so only the matching opening brings it under 1. The labels come out from right to
    // left: "(A-B)" gives B, then A.
    if (iCompartment.Is(position, QEXDRFTokenKind::GroupOpening) && --depth < 1) return;
    if (iCompartment.Is(position, QEXDRFTokenKind::Label)) oLabels.Append(iCompartment.Tokens[position]);
    if (iCompartment.Is(position, QEXDRFTokenKind::GroupClosing)) ++depth;
  }
}

HRESULT QEXETPSDRFModifierAdapt::ParseCompartment(QEXObject& iFrame, int iBox, bool iWithDatums,
                                                  QEXDRFCompartment& oCompartment) {
  oCompartment = QEXDRFCompartment();
  QEX_var<QEXIKEBDRFExpert> expert;
  QEX_TRY(QEXOpenDRFExpert(iFrame, expert));
  const QEX_var<QEXITPSReferenceFrame> frame(&iFrame);
  if (!frame) return E_FAIL;
  QEXDRFBoxTexts texts;
  QEX_TRY(QEXReadDRFBoxTexts(*frame, texts));
  if (iWithDatums) QEX_TRY(frame->GetBoxDatums(iBox, oCompartment.Datums));
  // The box must be checked before it is used as an index into the texts below.
  if (!IsDRFBox(iBox)) return E_FAIL;
  // SplitText resets the whole compartment, so the datums are set aside here and put back
  // afterwards. A box without text is split as an empty one.
  QEXListValQEXBaseUnknown_var datums = std::move(oCompartment.Datums);
  QEX_TRY(
      SplitText(expert, texts[static_cast<std::size_t>(iBox) - 1].value_or(std::wstring()), oCompartment));
  oCompartment.Datums = std::move(datums);
  return S_OK;
}

HRESULT QEXETPSDRFModifierAdapt::SplitText(const QEX_var<QEXIKEBDRFExpert>& iExpert, std::wstring iText,
                                           QEXDRFCompartment& oCompartment) {
  // The reset comes before the check of iExpert, so a caller must not pass the expert held by
  // oCompartment itself: it would be emptied and answered with E_INVALIDARG.
  oCompartment = QEXDRFCompartment();
  if (!iExpert) return E_INVALIDARG;
  oCompartment.Text = std::move(iText);
  QEX_TRY(iExpert->SplitCompartment(oCompartment.Text, oCompartment.Kinds, oCompartment.GroupMarks,
                                    oCompartment.Tokens));
  // Tokens that cannot be placed in the text do not fail the split; the spans are just left empty,
  // and code that needs them has to test for that.
  oCompartment.Spans = SpansOf(oCompartment.Text, oCompartment.Tokens);
  oCompartment.Expert = iExpert;
  return S_OK;
}

HRESULT QEXCreateDRFExpert(QEX_var<QEXIKEBDRFExpert>& oExpert) {
  oExpert = {};
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::FrameExpert, oExpert.Out())) || !oExpert) return E_FAIL;
  return S_OK;
}

HRESULT QEXOpenDRFExpert(QEXObject& iFrame, QEX_var<QEXIKEBDRFExpert>& oExpert) {
  QEX_var<QEXIKEBDRFExpert> expert;
  QEX_TRY(QEXCreateDRFExpert(expert));
  const QEX_var<QEXITPS> annotation(&iFrame);
  if (!annotation) return E_FAIL;
  // The expert is bound before it loads, and handed over only when both succeed; after a failure
  // oExpert still holds what the caller had.
  QEX_TRY(expert->SetAnnotation(annotation.Get()));
  QEX_TRY(expert->Load());
  oExpert = std::move(expert);
  return S_OK;
}

HRESULT QEXReadDRFBoxTexts(QEXITPSReferenceFrame& iFrame, QEXDRFBoxTexts& oTexts) {
  oTexts = {};
  std::array<wchar_t*, kDRFBoxes> texts{};
  QEX_TRY(iFrame.GetBoxTexts(&texts[0], &texts[1], &texts[2]));
  // A null pointer leaves its entry without a value, which keeps a box with no text apart from one
  // whose text is empty.
  for (std::size_t box = 0; box < texts.size(); ++box)
    if (texts[box]) oTexts[box] = QEXTakeWideText(texts[box]).Wide();
  return S_OK;
}

HRESULT QEXDRFDatumLabel(const QEXBaseUnknown_var& iDatum, std::wstring& oLabel) {
  const QEX_var<QEXITPSDatumSimple> datum(iDatum.Get());
  if (!datum) return E_FAIL;
  wchar_t* label = nullptr;
  const HRESULT read = datum->GetLabel(&label);
  if (FAILED(read)) {
    // A failing read may still have set the pointer, so it is released before the code is
    // returned.
    QEXFreeWideText(label);
    return read;
  }
  if (!label) return E_FAIL;
  oLabel = QEXTakeWideText(label).Wide();
  return S_OK;
}
