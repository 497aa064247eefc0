/*
 * Reads and writes the maximum or least material condition of single datums and of groups, and the
 * material boundaries of datums under ASME. Requests by compartment and index first become an
 * element, a list of one or more datums; one datum goes the way of the single-datum calls, more go
 * through the group calls. Both ways find the condition in the compartment's text behind a datum's
 * label and share one routine that decides how the text changes. Boundaries do not edit text: they
 * go through the expert's modifier index and boundary value. Writes end with the expert applying
 * them.
 */
#include "frames/QEXETPSMaterialConditionRefFrame.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXParmDictionary.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXTPSExpertDRFAdapter.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSStandardConditions.h"

namespace {
// The codes under which the frame expert lists the texts of maximum and least material.
constexpr int kMaximumTextCode = 2;
constexpr int kLeastTextCode = 3;
// The conditions of a datum.
constexpr int kNoReadableCondition = -1;
constexpr int kNone = 0;
// One less than the expert's text code for the same material: maximum is 1 here and 2 in the
// expert's list, so the two sets of numbers must not be mixed.
constexpr int kMaximum = 1;
constexpr int kLeast = 2;
// A group takes a condition with two datums or more.
constexpr int kSmallestGroup = 2;
// The value that marks a group in the compartment's list of group marks.
constexpr int kGroupMark = 1;

// The modifiers that give a datum a material boundary, and the indices of its modifier: without the
// boundary, then with it, for maximum and for least material.
constexpr std::array<std::wstring_view, 2> kBoundaryModifiers = {L"(M)[]", L"(L)[]"};
struct BoundarySwitch {
  int Without;
  int With;
};
// An index outside 1 to 4 belongs to no pair, and the boundary calls fail on it.
constexpr std::array kBoundarySwitches = {BoundarySwitch{1, 2}, BoundarySwitch{3, 4}};
constexpr std::wstring_view kBoundaryValueName = L"BoundryValue_";

// The codes a frame writes: none, maximum or least material.
bool IsFrameCondition(int iCondition) {
  return iCondition == kNone || iCondition == kMaximum || iCondition == kLeast;
}

// True for 2 and 4, the only modifiers under which a boundary value is read or written.
bool HasBoundary(int iModifier) {
  return std::ranges::any_of(kBoundarySwitches,
                             [&](const BoundarySwitch& iSwitch) { return iModifier == iSwitch.With; });
}

// The text with the token at the position replaced (nothing: taken out).
std::wstring Replaced(const QEXDRFCompartment& iCompartment, int iToken, std::wstring_view iBy) {
  const QEXDRFSpan& span = iCompartment.SpanOf(iToken);
  // Works on a copy, since the spans describe the text as it was split; after one edit they no
  // longer fit the result. With "(M)" at offset 1 of "A(M)-B", replacing it by "(L)" gives
  // "A(L)-B".
  std::wstring text = iCompartment.Text;
  return text.replace(span.Start, span.Length, iBy);
}

// The text without the condition at the position. A datum's own condition, right after its label, takes
// the datum's material boundary with it, which only a condition can carry; a group's condition leaves
// the group's other modifiers.
std::wstring WithoutCondition(const QEXDRFCompartment& iCompartment, int iLabel, int iCondition) {
  const QEXDRFSpan& condition = iCompartment.SpanOf(iCondition);
  std::size_t end = condition.Start + condition.Length;
  const int next = iCondition + 1;
  // In "A(M)[]-B" the condition is the token right after the label, so offsets 1 to 5 go and "A-B"
  // is left. In "(A-B)(M)[SL]" a parenthesis stands between label and condition, so "[SL]" stays.
  if (iCondition == iLabel + 1 && iCompartment.Is(next, QEXDRFTokenKind::Bracketed)) {
    const QEXDRFSpan& boundary = iCompartment.SpanOf(next);
    end = boundary.Start + boundary.Length;
  }
  std::wstring text = iCompartment.Text;
  return text.erase(condition.Start, end - condition.Start);
}
}  // namespace

// If both texts were found, maximum is reported; the edit of a text looks at maximum first for the
// same reason, so that reading and writing agree.
int QEXETPSMaterialConditionRefFrame::ConditionPlace::Condition() const {
  if (Maximum != 0) return kMaximum;
  return Least != 0 ? kLeast : kNone;
}

// Asked anew on each call. Under ASME an element is a single datum by its position and no
// capability test is made for it; otherwise elements are built from groups and capable datums.
bool QEXETPSMaterialConditionRefFrame::IsASME() const {
  return QEXTPSConditionIsASMEStandardApplied(&Object(), IID_QEXITPSMaterialCondition) != 0;
}

// Whether a datum can carry a condition is judged together with the list of datums passed along,
// so the choice of that list matters. The answer is false until the adapter sets it.
HRESULT QEXETPSMaterialConditionRefFrame::IsCapable(QEXITPSDatumSimple& iDatum, QEXITPSList& iFrameDatums,
                                                    bool& oCapable) {
  oCapable = false;
  return QEXTPSExpertDRFAdapter::GetMatCondDatum(&iDatum, &iFrameDatums, oCapable);
}

HRESULT QEXETPSMaterialConditionRefFrame::ReadConditionTexts(QEXIKEBDRFExpert& iExpert,
                                                             ConditionTexts& oTexts) const {
  QEXListValQEXUnicodeString texts;
  QEXRawCollint codes;
  QEX_TRY(iExpert.GetMaterialConditionTexts(texts, codes));
  // The two lists are read side by side, up to the shorter one. The first text of each code is
  // kept: codes 2, 2, 3 give the first and the third text. A code that is not listed leaves its
  // text empty.
  for (int index = 1; index <= std::min(texts.Size(), codes.Size()); ++index) {
    if (codes[index] == kMaximumTextCode && oTexts.Maximum.empty()) oTexts.Maximum = texts[index].Wide();
    if (codes[index] == kLeastTextCode && oTexts.Least.empty()) oTexts.Least = texts[index].Wide();
  }
  return S_OK;
}

// Splits the text, finds the label, and looks for both condition texts in the stretch of tokens
// that belongs to it. A position of 0 means that the condition is not there. The split compartment
// stays in the result, because the edits need its spans.
HRESULT QEXETPSMaterialConditionRefFrame::LocateCondition(QEXIKEBDRFExpert& iExpert,
                                                          const std::wstring& iText,
                                                          const std::wstring& iLabel,
                                                          ConditionPlace& oPlace) const {
  QEX_TRY(SplitText(QEX_var<QEXIKEBDRFExpert>(&iExpert), iText, oPlace.Compartment));
  const QEXDRFCompartment& compartment = oPlace.Compartment;
  oPlace.Label = compartment.LastLabel(iLabel);
  // Without spans a token could be found but not edited.
  if (oPlace.Label == 0 || compartment.Spans.empty()) return E_FAIL;
  oPlace.End = compartment.StretchEnd(oPlace.Label);
  QEX_TRY(ReadConditionTexts(iExpert, oPlace.Texts));
  // A text the expert does not list is never found.
  const ConditionTexts& texts = oPlace.Texts;
  if (!texts.Maximum.empty())
    oPlace.Maximum = compartment.FindToken(oPlace.Label - 1, oPlace.End, texts.Maximum);
  if (!texts.Least.empty()) oPlace.Least = compartment.FindToken(oPlace.Label - 1, oPlace.End, texts.Least);
  return S_OK;
}

// Turns the place of a condition and the wanted condition into the new text. A present condition
// is replaced or taken out where it stands; only when there is none does the caller's function
// decide where the new one goes, since a single datum and a group differ there. S_FALSE means that
// the text already says so.
HRESULT QEXETPSMaterialConditionRefFrame::EditCondition(const ConditionPlace& iPlace, int iCondition,
                                                        std::wstring& oText, const AddCondition& iAdd) {
  const QEXDRFCompartment& compartment = iPlace.Compartment;
  oText = compartment.Text;
  switch (iCondition) {
    case kNone:
      // Nothing to take out, so the text stays as it is.
      if (iPlace.Maximum == 0 && iPlace.Least == 0) return S_FALSE;
      oText =
          WithoutCondition(compartment, iPlace.Label, iPlace.Maximum != 0 ? iPlace.Maximum : iPlace.Least);
      return S_OK;
    case kMaximum:
      if (iPlace.Maximum != 0) return S_FALSE;
      if (iPlace.Least == 0) return iAdd(iPlace.Texts.Maximum, oText);
      // The other condition is exchanged in place, so parentheses and further modifiers around it
      // are kept.
      oText = Replaced(compartment, iPlace.Least, iPlace.Texts.Maximum);
      return S_OK;
    case kLeast:
      if (iPlace.Maximum != 0) {
        oText = Replaced(compartment, iPlace.Maximum, iPlace.Texts.Least);
        return S_OK;
      }
      if (iPlace.Least != 0) return S_FALSE;
      return iAdd(iPlace.Texts.Least, oText);
    default:
      return E_FAIL;  // no condition a frame writes
  }
}

HRESULT QEXETPSMaterialConditionRefFrame::ReadConditionAfter(QEXIKEBDRFExpert& iExpert,
                                                             const std::wstring& iText,
                                                             const QEXBaseUnknown_var& iDatum,
                                                             int& oCondition) const {
  // The value stays at -1 on every failure, which lets callers tell an unread condition from
  // "none", which is 0.
  oCondition = kNoReadableCondition;
  if (!iDatum || iText.empty()) return E_INVALIDARG;
  std::wstring label;
  if (FAILED(QEXDRFDatumLabel(iDatum, label))) return E_FAIL;
  ConditionPlace place;
  QEX_TRY(LocateCondition(iExpert, iText, label, place));
  oCondition = place.Condition();
  return S_OK;
}

// ---- One datum

HRESULT QEXETPSMaterialConditionRefFrame::GetMaterialCondition(int* oCondition, QEXITPSDatumSimple* iDatum) {
  if (!oCondition || !iDatum) return E_INVALIDARG;
  *oCondition = kNoReadableCondition;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXITPSList_var frameDatums;
  if (FAILED(frame->GetDatums(frameDatums.Out())) || !frameDatums) return E_FAIL;
  // Outside ASME a datum that cannot carry a condition is an answer and not an error: S_FALSE with
  // the condition left at -1. The listing of elements depends on this.
  if (!IsASME()) {
    bool capable = false;
    QEX_TRY(IsCapable(*iDatum, *frameDatums, capable));
    if (!capable) return S_FALSE;
  }
  int found = 0;
  for (int box = 1; box <= kDRFBoxes && found == 0; ++box) {
    QEXListValQEXBaseUnknown_var datums;
    if (FAILED(frame->GetBoxDatums(box, datums))) continue;  // a compartment without datums
    for (const QEXBaseUnknown_var& datum : datums) {
      if (!datum) return E_FAIL;
      // The datum is looked for by identity and not by label, so another datum with the same label
      // is not taken for it.
      if (QEXComCmp(datum.Get(), iDatum)) found = box;
    }
  }
  if (found == 0) return E_FAIL;
  QEX_var<QEXIKEBDRFExpert> expert;
  // An expert is made for this call only to read; no annotation is set on it and nothing is
  // applied.
  QEX_TRY(QEXCreateDRFExpert(expert));
  QEXDRFBoxTexts texts;
  QEX_TRY(QEXReadDRFBoxTexts(*frame, texts));
  // A compartment without a text passes an empty one, which the reader refuses with E_INVALIDARG.
  return ReadConditionAfter(*expert, texts[static_cast<std::size_t>(found) - 1].value_or(std::wstring()),
                            QEXBaseUnknown_var(iDatum), *oCondition);
}

HRESULT QEXETPSMaterialConditionRefFrame::SetMaterialCondition(int iCondition, QEXITPSDatumSimple* iDatum) {
  if (!iDatum) return E_INVALIDARG;
  // Refused before anything is opened, so the default branch of the edit is not reached from here.
  if (!IsFrameCondition(iCondition)) return E_FAIL;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  if (!IsASME()) {
    QEXITPSList_var frameDatums;
    if (FAILED(frame->GetDatums(frameDatums.Out())) || !frameDatums) return E_FAIL;
    bool capable = false;
    QEX_TRY(IsCapable(*iDatum, *frameDatums, capable));
    // The same answer as in the reading call: nothing is changed and nothing is reported as a
    // failure.
    if (!capable) return S_FALSE;
  }
  QEX_var<QEXIKEBDRFExpert> expert;
  QEX_TRY(QEXCreateDRFExpert(expert));
  std::wstring label;
  QEX_TRY(QEXDRFDatumLabel(QEXBaseUnknown_var(iDatum), label));
  QEXDRFBoxTexts texts;
  QEX_TRY(QEXReadDRFBoxTexts(*frame, texts));
  int box = 0;
  ConditionPlace place;
  // The compartment is found by its text here: the first one in which the label can be located
  // wins, and the place found in it is kept for the edit.
  for (int candidate = 1; candidate <= kDRFBoxes && box == 0; ++candidate) {
    const std::optional<std::wstring>& text = texts[static_cast<std::size_t>(candidate) - 1];
    if (text && SUCCEEDED(LocateCondition(*expert, *text, label, place))) box = candidate;
  }
  if (box == 0) return E_FAIL;
  const QEXDRFCompartment& compartment = place.Compartment;
  const QEXDRFSpan& labelSpan = compartment.SpanOf(place.Label);
  std::wstring edited;
  const HRESULT changed =
      EditCondition(place, iCondition, edited, [&](const std::wstring& iText, std::wstring& oText) {
        oText = compartment.Text;
        // A single datum takes its condition directly behind its label and without parentheses.
        // For B in "A-B" the label ends at offset 3, which gives "A-B(M)" when the expert's text
        // is "(M)".
        oText.insert(labelSpan.Start + labelSpan.Length, iText);
        return S_OK;
      });
  // An unchanged text leaves here too, before the expert is tied to the annotation.
  if (changed != S_OK) return changed;
  const QEX_var<QEXITPS> annotation(&Object());
  if (!annotation) return E_FAIL;
  // The expert made above has served only to split and read texts so far; it needs the annotation
  // before it can take a compartment's text and apply it.
  QEX_TRY(expert->SetAnnotation(annotation.Get()));
  // Only the edited compartment is written: the others keep what the expert reads of them, modifiers
  // that their texts may not show included.
  QEX_TRY(expert->SetBoxText(box, edited));
  return expert->Apply();
}

// ---- Elements of a compartment

HRESULT QEXETPSMaterialConditionRefFrame::CollectCapable(const QEXListValQEXBaseUnknown_var& iDatums,
                                                         Capable& oCapable) {
  // Gathers the datums whose condition can be read, each with its label. The two lists run in
  // step, but the labels count from 0 and the datums from 1.
  for (const QEXBaseUnknown_var& datum : iDatums) {
    const QEX_var<QEXITPSDatumSimple> simple(datum.Get());
    if (!simple) return E_FAIL;
    int condition = kNoReadableCondition;
    const HRESULT read = GetMaterialCondition(&condition, simple.Get());
    // Tested before the result code: -1 stands for a datum that cannot carry a condition as well
    // as for one whose condition could not be read, and either is left out without failing the
    // whole list.
    if (condition == kNoReadableCondition) continue;
    if (FAILED(read)) return E_FAIL;
    std::wstring label;
    QEX_TRY(QEXDRFDatumLabel(datum, label));
    // An empty label could not be matched with the labels of a group later.
    if (label.empty()) return E_FAIL;
    oCapable.Datums.Append(datum);
    oCapable.Labels.push_back(std::move(label));
  }
  return oCapable.Datums.IsEmpty() ? S_FALSE : S_OK;
}

// Lists the groups first and then the capable datums that no listed group holds. For A-(B-C) with
// three capable datums the elements are the group of B and C, then A. If C is not capable, the
// group falls away and A and B are listed singly.
HRESULT QEXETPSMaterialConditionRefFrame::Elements(int iBox,
                                                   std::vector<QEXListValQEXBaseUnknown_var>& oElements) {
  oElements.clear();
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXListValQEXBaseUnknown_var datums;
  QEX_TRY(frame->GetBoxDatums(iBox, datums));
  Capable capable;
  const HRESULT collected = CollectCapable(datums, capable);
  // S_FALSE, when no datum is capable, is passed on with an empty list.
  if (collected != S_OK) return collected;
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, false, compartment)) || !compartment.Expert) return E_FAIL;
  // Keeps datums of a listed group out of the single ones. It does not keep them out of a further
  // group, so groups inside one another are all listed.
  std::vector<bool> taken(capable.Labels.size(), false);
  // The groups first, from the last mark to the first; a group takes part when each of its datums can
  // carry a condition.
  for (int mark = compartment.GroupMarks.Size(); mark >= 1 && CountGroups(compartment) > 0; --mark) {
    if (compartment.GroupMarks[mark] != kGroupMark) continue;
    QEXListValQEXUnicodeString labels;
    GetGroupDatumLabels(mark, compartment, labels);
    if (labels.IsEmpty()) return E_FAIL;
    std::vector<std::size_t> members;
    for (int label = labels.Size(); label >= 1; --label) {
      const auto found = std::ranges::find(capable.Labels, labels[label].Wide());
      // One label without a capable datum is enough to drop the group; the shorter member list
      // tells it below.
      if (found == capable.Labels.end()) break;
      members.push_back(static_cast<std::size_t>(found - capable.Labels.begin()));
    }
    // The members are marked as taken only after this test, so the capable datums of a dropped
    // group still appear singly.
    if (members.size() != static_cast<std::size_t>(labels.Size())) continue;
    QEXListValQEXBaseUnknown_var element;
    for (std::size_t member : members) {
      // The members are positions from 0, while the list of datums counts from 1.
      element.Append(capable.Datums[static_cast<int>(member) + 1]);
      taken[member] = true;
    }
    oElements.push_back(std::move(element));
  }
  for (std::size_t index = 0; index < taken.size(); ++index) {
    if (taken[index]) continue;
    QEXListValQEXBaseUnknown_var element;
    element.Append(capable.Datums[static_cast<int>(index) + 1]);
    oElements.push_back(std::move(element));
  }
  return S_OK;
}

HRESULT QEXETPSMaterialConditionRefFrame::Element(int iBox, int iIndex,
                                                  QEXListValQEXBaseUnknown_var& oDatums) {
  oDatums.RemoveAll();
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXListValQEXBaseUnknown_var datums;
  QEX_TRY(frame->GetBoxDatums(iBox, datums));
  // Under ASME the index is simply the position in the compartment, whether or not the datum
  // carries a condition.
  if (IsASME()) {
    if (iIndex < 1 || iIndex > datums.Size()) return E_FAIL;
    oDatums.Append(datums[iIndex]);
    return S_OK;
  }
  if (iIndex < 1 || datums.IsEmpty()) return E_INVALIDARG;
  std::vector<QEXListValQEXBaseUnknown_var> elements;
  // An empty list comes back as S_FALSE and is a failure here, because there is no element to hand
  // out.
  if (Elements(iBox, elements) != S_OK || iIndex > static_cast<int>(elements.size())) return E_FAIL;
  oDatums = elements[static_cast<std::size_t>(iIndex) - 1];
  return S_OK;
}

HRESULT QEXETPSMaterialConditionRefFrame::GetDatumCount(int iBox, int* oCount) {
  if (!oCount) return E_INVALIDARG;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXListValQEXBaseUnknown_var datums;
  QEX_TRY(frame->GetBoxDatums(iBox, datums));
  if (datums.IsEmpty()) return E_FAIL;
  // Counts in the same way as the lookup of an element, so that each index up to the count can be
  // resolved.
  if (IsASME()) {
    *oCount = datums.Size();
    return S_OK;
  }
  std::vector<QEXListValQEXBaseUnknown_var> elements;
  const HRESULT listed = Elements(iBox, elements);
  // S_FALSE goes on: the caller then gets a count of 0 and S_FALSE as the result.
  if (FAILED(listed)) return listed;
  *oCount = static_cast<int>(elements.size());
  return listed;
}

HRESULT QEXETPSMaterialConditionRefFrame::GetDatum(int iBox, int iIndex,
                                                   QEXListValQEXBaseUnknown_var* oDatums) {
  if (!oDatums) return E_INVALIDARG;
  // Emptied first, so a failing call does not leave the datums of an earlier one in the list.
  oDatums->RemoveAll();
  QEXListValQEXBaseUnknown_var element;
  QEX_TRY(Element(iBox, iIndex, element));
  // A group is handed out from its last datum to its first.
  for (int index = element.Size(); index >= 1; --index) oDatums->Append(element[index]);
  return S_OK;
}

// ---- Conditions of elements

HRESULT QEXETPSMaterialConditionRefFrame::GetDatumMaterialCondition(int iBox, int iIndex, int* oCondition) {
  if (!oCondition) return E_INVALIDARG;
  *oCondition = kNoReadableCondition;
  QEXListValQEXBaseUnknown_var element;
  QEX_TRY(Element(iBox, iIndex, element));
  // One datum is read through the whole frame, more than one through the compartment's text and
  // the group checks.
  if (element.Size() == 1) {
    const QEX_var<QEXITPSDatumSimple> datum(element[1].Get());
    if (!datum) return E_FAIL;
    return GetMaterialCondition(oCondition, datum.Get());
  }
  return ReadGroupCondition(iBox, element, *oCondition);
}

HRESULT QEXETPSMaterialConditionRefFrame::SetDatumMaterialCondition(int iBox, int iCondition, int iIndex,
                                                                    QEXListValQEXBaseUnknown_var* iDatums) {
  if (!IsFrameCondition(iCondition)) return E_FAIL;
  QEXListValQEXBaseUnknown_var element;
  // Given datums take precedence over the index; an empty list counts as none given.
  if (iDatums && !iDatums->IsEmpty())
    element = *iDatums;
  else
    QEX_TRY(Element(iBox, iIndex, element));
  if (element.Size() == 1) {
    const QEX_var<QEXITPSDatumSimple> datum(element[1].Get());
    if (!datum) return E_FAIL;
    return SetMaterialCondition(iCondition, datum.Get());
  }
  return WriteGroupCondition(iBox, iCondition, element);
}

// The common checks before a group is read or written: two datums or more, a true run of the
// compartment's datums, and each of them able to carry a condition. Capability is asked here under
// ASME as well, unlike in the calls for one datum. On success the compartment is parsed with its
// datums and ready for use.
HRESULT QEXETPSMaterialConditionRefFrame::OpenGroup(int iBox, const QEXListValQEXBaseUnknown_var& iGroup,
                                                    QEXDRFCompartment& oCompartment) {
  if (iGroup.Size() < kSmallestGroup) return E_INVALIDARG;
  if (FAILED(ParseCompartment(Object(), iBox, true, oCompartment)) || !oCompartment.Expert) return E_FAIL;
  if (oCompartment.Datums.Size() < kSmallestGroup || !IsDRFBox(iBox) ||
      !IsDatumRun(&iGroup, oCompartment.Datums))
    return E_FAIL;
  // The handle takes over the new list, so each early return below releases it.
  auto frameDatums = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  if (!frameDatums) return E_OUTOFMEMORY;
  // Inserting at the front from the last datum to the first gives the compartment's order: C, then
  // B, then A becomes A, B, C.
  for (int index = oCompartment.Datums.Size(); index >= 1; --index) {
    const QEXITPSComponent_var component(oCompartment.Datums[index].Get());
    if (!component) return E_FAIL;
    QEX_TRY(frameDatums->InsertItem(0, component.Get()));
  }
  for (const QEXBaseUnknown_var& datum : iGroup) {
    const QEX_var<QEXITPSDatumSimple> simple(datum.Get());
    if (!simple) return E_FAIL;
    bool capable = false;
    // The list holds the datums of this compartment only, not those of the whole frame as in the
    // calls for one datum.
    QEX_TRY(IsCapable(*simple, *frameDatums, capable));
    if (!capable) return E_FAIL;
  }
  return S_OK;
}

HRESULT QEXETPSMaterialConditionRefFrame::ReadGroupCondition(int iBox,
                                                             const QEXListValQEXBaseUnknown_var& iGroup,
                                                             int& oCondition) {
  oCondition = kNoReadableCondition;
  QEXDRFCompartment compartment;
  QEX_TRY(OpenGroup(iBox, iGroup, compartment));
  // A group's condition stands behind its last datum, so reading after that datum's label finds
  // it.
  return ReadConditionAfter(*compartment.Expert, compartment.Text, iGroup[iGroup.Size()], oCondition);
}

// Finds where the group starts and ends, compares the present condition with the wanted one, and
// then edits the text. All checks come before the expert is given the new text.
HRESULT QEXETPSMaterialConditionRefFrame::WriteGroupCondition(int iBox, int iCondition,
                                                              const QEXListValQEXBaseUnknown_var& iGroup) {
  QEXDRFCompartment compartment;
  QEX_TRY(OpenGroup(iBox, iGroup, compartment));
  QEXIKEBDRFExpert& expert = *compartment.Expert;
  const QEXBaseUnknown_var& last = iGroup[iGroup.Size()];
  if (!QEX_var<QEXITPSDatumSimple>(last.Get())) return E_FAIL;
  std::wstring label;
  QEX_TRY(QEXDRFDatumLabel(last, label));
  std::wstring firstLabel;
  QEX_TRY(QEXDRFDatumLabel(iGroup[1], firstLabel));
  // The first datum is taken at the first occurrence of its label and the last datum at the last
  // occurrence, the same end from which the condition is looked up.
  const int first = compartment.FirstLabel(firstLabel);
  const int lastToken = compartment.LastLabel(label);
  if (first == 0 || lastToken == 0) return E_FAIL;
  // The group opens before its first datum and closes, with the condition, after its last datum's own
  // text and the groups it holds that close there. Datums that start or end inside a group without
  // holding it whole make no group of the compartment.
  const std::optional<std::size_t> groupEnd =
      RunEnd(compartment, first, DatumTextEnd(compartment, last, iBox, lastToken));
  if (!groupEnd) return E_FAIL;
  int current = kNoReadableCondition;
  if (FAILED(ReadConditionAfter(expert, compartment.Text, last, current)) || current == kNoReadableCondition)
    return E_FAIL;
  // Tells an unchanged group before the second search, which is needed only to edit.
  if (current == iCondition) return S_FALSE;
  ConditionPlace place;
  if (FAILED(LocateCondition(expert, compartment.Text, label, place))) return E_FAIL;
  std::wstring text;
  const HRESULT changed =
      EditCondition(place, iCondition, text, [&](const std::wstring& iText, std::wstring& oText) {
        // Used only when the group has no condition yet: A-B becomes "(A-B)(M)" if the expert's
        // text is "(M)". For an exchange or a removal the parentheses in the text stay as they
        // are.
        oText = EncloseGroup(compartment.Text, compartment.SpanOf(first).Start, *groupEnd, iText);
        return S_OK;
      });
  if (changed != S_OK) return changed;
  QEX_TRY(expert.SetCompartmentText(iBox, text));
  return expert.Apply();
}

// ---- Material boundaries (ASME)

HRESULT QEXETPSMaterialConditionRefFrame::LocateBoundaryDatum(int iBox, const int* iDatumIndex,
                                                              const QEXDRFCompartment& iCompartment,
                                                              bool iWithToken, BoundaryDatum& oDatum) {
  if (!iCompartment.Expert) return E_INVALIDARG;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  QEXListValQEXBaseUnknown_var datums;
  if (!frame || FAILED(frame->GetBoxDatums(iBox, datums))) return E_FAIL;
  // Without an index the datum must be the only one of the compartment; in A-B the request would
  // be ambiguous.
  if (!iDatumIndex && datums.Size() > 1) return E_FAIL;
  oDatum.Index = iDatumIndex ? *iDatumIndex : 1;
  if (oDatum.Index < 1 || oDatum.Index > datums.Size()) return E_FAIL;
  if (FAILED(QEXDRFDatumLabel(datums[oDatum.Index], oDatum.Label))) return E_FAIL;
  QEXListValQEXUnicodeString offered;
  if (FAILED(iCompartment.Expert->GetAvailableModifiers(oDatum.Label, offered)) || offered.IsEmpty())
    return E_FAIL;
  // A datum qualifies when the expert offers at least one of the two boundary modifiers for its
  // label, even if another one is set at present.
  const bool bounded = std::ranges::any_of(kBoundaryModifiers, [&](std::wstring_view iModifier) {
    return offered.Locate(std::wstring(iModifier)) != 0;
  });
  if (!bounded || !IsDRFBox(iBox)) return E_FAIL;
  // The token is needed for boundary values only; reading the modifier works without it and so
  // does not fail when the label is not found.
  if (iWithToken) {
    oDatum.Token = iCompartment.LastLabel(oDatum.Label);
    if (oDatum.Token == 0) return E_FAIL;
  }
  // The modifier goes by the datum's position among the datums, not by the position of its label
  // among the tokens.
  return iCompartment.Expert->GetModifierIndex(iBox, oDatum.Index, oDatum.Modifier);
}

HRESULT QEXETPSMaterialConditionRefFrame::OpenBoundary(int iBox, const int* iDatumIndex, bool iWithToken,
                                                       QEXDRFCompartment& oCompartment,
                                                       BoundaryDatum& oDatum) {
  // Boundaries exist here only under ASME, so all four boundary calls end at this test for other
  // standards.
  if (!IsASME()) return E_FAIL;
  if (FAILED(ParseCompartment(Object(), iBox, false, oCompartment)) || !oCompartment.Expert) return E_FAIL;
  return LocateBoundaryDatum(iBox, iDatumIndex, oCompartment, iWithToken, oDatum);
}

HRESULT QEXETPSMaterialConditionRefFrame::GetDatumBoundaryModifier(int iBox, bool* oOn,
                                                                   const int* iDatumIndex) {
  if (!oOn) return E_INVALIDARG;
  *oOn = false;
  QEXDRFCompartment compartment;
  BoundaryDatum datum;
  QEX_TRY(OpenBoundary(iBox, iDatumIndex, false, compartment, datum));
  // Each pair answers for its own material: modifiers 1 and 3 give false, 2 and 4 give true. Any
  // other modifier fails, because "off" would claim that the boundary could be switched on.
  for (const BoundarySwitch& modifier : kBoundarySwitches) {
    if (datum.Modifier == modifier.Without || datum.Modifier == modifier.With) {
      *oOn = datum.Modifier == modifier.With;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QEXETPSMaterialConditionRefFrame::SetDatumBoundaryModifier(int iBox, bool iOn,
                                                                   const int* iDatumIndex) {
  QEXDRFCompartment compartment;
  BoundaryDatum datum;
  QEX_TRY(OpenBoundary(iBox, iDatumIndex, true, compartment, datum));
  // Finding the pair first keeps the material: a datum with modifier 3 goes to 4, not to 2.
  const auto modifier = std::ranges::find_if(kBoundarySwitches, [&](const BoundarySwitch& iSwitch) {
    return datum.Modifier == iSwitch.Without || datum.Modifier == iSwitch.With;
  });
  if (modifier == kBoundarySwitches.end()) return E_FAIL;
  if ((datum.Modifier == modifier->With) == iOn) return S_FALSE;
  // The expert takes the datum's position, as it gave its modifier.
  QEX_TRY(compartment.Expert->SetModifierIndex(iBox, datum.Index, iOn ? modifier->With : modifier->Without));
  return compartment.Expert->Apply();
}

HRESULT QEXETPSMaterialConditionRefFrame::GetDatumBoundaryValue(int iBox, QEXICkeParm_var& oValue,
                                                                const int* iDatumIndex) {
  QEXDRFCompartment compartment;
  BoundaryDatum datum;
  QEX_TRY(OpenBoundary(iBox, iDatumIndex, true, compartment, datum));
  // A value is read only for a datum whose boundary is switched on.
  if (datum.Token > compartment.TokenCount() || !HasBoundary(datum.Modifier)) return E_FAIL;
  double value = std::numeric_limits<double>::max();
  // Boundary values go by the position of the label's token, unlike the modifier, which goes by
  // the datum's index.
  QEX_TRY(compartment.Expert->GetBoundaryValue(iBox, datum.Token, value));
  // The largest double serves as a mark for "no value": if it is still there after a successful
  // call, the expert has set nothing.
  if (value == std::numeric_limits<double>::max()) return E_FAIL;
  QEXICkeParmFactory* factory = QEXCkeGlobalFunctions::GetVolatileFactory();
  if (!factory) return E_FAIL;
  std::wstring name(kBoundaryValueName);
  // The parameter's name ends in the datum's label, so datum A gives "BoundryValue_A".
  name.append(compartment.Tokens[datum.Token].Wide());
  QEXICkeParm_var parameter = factory->CreateLength(name, 0.0);
  const QEX_var<QEXIParmAsStored> stored(parameter.Get());
  // The value passes as the expert keeps it: millimetres, the parameter's stored unit.
  if (!parameter || !stored || FAILED(stored->SetStoredValue(value))) return E_FAIL;
  // The caller's handle is replaced only once the parameter holds its value; on a failure it stays
  // as it was.
  oValue = std::move(parameter);
  return S_OK;
}

HRESULT QEXETPSMaterialConditionRefFrame::SetDatumBoundaryValue(int iBox, const QEXICkeParm_var& iValue,
                                                                const int* iDatumIndex) {
  if (!iValue) return E_INVALIDARG;
  if (!IsASME()) return E_FAIL;
  const QEXCkeType* type = iValue->GetType();
  // Only a length is accepted; the type is compared by pointer with the dictionary's own length
  // type.
  if (!type || type != QEXParmDictionary::LengthType()) return E_FAIL;
  QEXDRFCompartment compartment;
  BoundaryDatum datum;
  QEX_TRY(OpenBoundary(iBox, iDatumIndex, true, compartment, datum));
  // The boundary must be switched on beforehand; setting a value does not switch it on.
  if (datum.Token > compartment.TokenCount() || !HasBoundary(datum.Modifier)) return E_FAIL;
  const QEX_var<QEXIParmAsStored> stored(iValue.Get());
  double value = 0.0;
  // Reads the number in the stored unit, the counterpart of how the reading call fills its
  // parameter, so a value read and written back stays the same.
  if (!stored || FAILED(stored->GetStoredValue(value))) return E_FAIL;
  // Addressed by the label's token, as in the reading call; the change takes effect when the
  // expert applies it.
  QEX_TRY(compartment.Expert->SetBoundaryValue(iBox, datum.Token, value));
  return compartment.Expert->Apply();
}
