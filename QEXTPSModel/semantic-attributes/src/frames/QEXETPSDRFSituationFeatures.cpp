/*
 * Counts, reads and edits the situation features that follow groups of datums in one compartment
 * of a reference frame. Each public request parses the compartment first. The reads and the change
 * of a feature's object then work on the entries of the expert's manager, found by a shared search
 * that counts matching entries from 1. Switching a modifier on or off works on the compartment's
 * text instead: the group of datums is located among the tokens, the text is edited once, and the
 * expert takes the new text and applies it.
 */
#include "frames/QEXETPSDRFSituationFeatures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// The modifier of each kind, from 1: a point, a straight line, a plane. Kind 0 accepts any of them.
constexpr std::array<std::wstring_view, 3> kSituationTexts = {L"[PT]", L"[SL]", L"[PL]"};
constexpr int kAnyKind = 0;
// The kind handed out while no entry has been found. As an argument for setting a feature it is
// refused.
constexpr int kNoKind = -1;

// The upper bound follows the table of texts, so kinds 0 to 3 pass and a further text there would
// widen the range by itself.
bool IsReadKind(int iKind) {
  return iKind >= kAnyKind && iKind <= static_cast<int>(kSituationTexts.size());
}

// The kind (1 to 3) of a modifier text; 0 for none of them.
int KindOf(const QEXUnicodeString& iModifier) {
  // The position in the table gives the kind: "[SL]" stands at offset 1, so its kind is 2.
  const auto found = std::ranges::find(kSituationTexts, std::wstring_view(iModifier.Wide()));
  return found == kSituationTexts.end() ? 0 : static_cast<int>(found - kSituationTexts.begin()) + 1;
}

// A modifier outside the table has kind 0 and is refused first, so even a request for any kind
// counts none but the three known texts.
bool Accepts(int iKind, const QEXUnicodeString& iModifier) {
  const int kind = KindOf(iModifier);
  return kind != 0 && (iKind == kAnyKind || iKind == kind);
}
}  // namespace

// The compartment is parsed without asking for its datums; the calls that use them afterwards pass
// true instead.
HRESULT QEXETPSDRFSituationFeatures::Open(int iBox, Opened& oOpened) const {
  if (FAILED(ParseCompartment(Object(), iBox, false, oOpened.Compartment)) || !oOpened.Compartment.Expert)
    return E_FAIL;
  if (FAILED(oOpened.Compartment.Expert->GetSituationFeatureManager(oOpened.Manager)) || !oOpened.Manager)
    return E_FAIL;
  // The count starts at -1, so a failing call that leaves it alone is not mistaken for an empty
  // list.
  oOpened.Count = -1;
  return oOpened.Manager->GetEntryCount(oOpened.Count);
}

// The manager lists entries of several compartments together, so the search passes over those of
// other boxes. With entries [PT] in box 1, [SL] in box 2 and [SL] in box 2, the second of kind 2
// in box 2 is entry 3. An index below 1 matches nothing and ends in S_FALSE.
HRESULT QEXETPSDRFSituationFeatures::FindEntry(QEXIKEBDynamicManagerForDRFSituationFeatures& iManager,
                                               int iCount, int iKind, int iBox, int iIndex, Entry& oEntry) {
  int matched = 0;
  for (int index = 1; index <= iCount; ++index) {
    Entry entry;
    QEX_TRY(iManager.GetEntry(index, entry.Text, entry.Modifier, entry.Box, entry.Object));
    // The order of the tests matters: the match counter rises only for an entry of the right box
    // and kind.
    if (entry.Box != iBox || !Accepts(iKind, entry.Modifier) || ++matched != iIndex) continue;
    oEntry = std::move(entry);
    return S_OK;
  }
  return S_FALSE;
}

HRESULT QEXETPSDRFSituationFeatures::GetSituationFeatureCount(int iKind, int iBox, int* oCount) {
  if (!oCount) return E_INVALIDARG;
  *oCount = -1;
  Opened opened;
  QEX_TRY(Open(iBox, opened));
  // An empty list answers before the kind is checked, so a kind such as 7 fails only when there
  // are entries to compare.
  if (opened.Count == 0) {
    *oCount = 0;
    return S_FALSE;
  }
  if (!IsReadKind(iKind)) return E_FAIL;
  int matched = 0;
  for (int index = 1; index <= opened.Count; ++index) {
    Entry entry;
    // An entry that cannot be read ends the count with its code, and the caller's value stays at
    // -1 because it is written only after the loop.
    QEX_TRY(opened.Manager->GetEntry(index, entry.Text, entry.Modifier, entry.Box, entry.Object));
    if (entry.Box == iBox && Accepts(iKind, entry.Modifier)) ++matched;
  }
  *oCount = matched;
  return matched > 0 ? S_OK : S_FALSE;
}

HRESULT QEXETPSDRFSituationFeatures::GetSituationFeatureDatums(int iKind, int iBox, int iIndex,
                                                               QEXListValQEXBaseUnknown_var* oDatums) {
  if (!oDatums) return E_INVALIDARG;
  oDatums->RemoveAll();
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, true, compartment)) || !compartment.Expert) return E_FAIL;
  return SearchDatums(compartment, iKind, iBox, iIndex, *oDatums);
}

// The entry gives the group as text. That text is split into tokens, and the compartment's labels
// are then walked to pair those the group names with the datum objects that carry them. It takes a
// parsed compartment, so that setting a feature can use it on the one it already holds.
HRESULT QEXETPSDRFSituationFeatures::SearchDatums(const QEXDRFCompartment& iCompartment, int iKind, int iBox,
                                                  int iIndex, QEXListValQEXBaseUnknown_var& oDatums) {
  // Tokens and kinds are read side by side by position, so lists of different lengths cannot be
  // used.
  if (!iCompartment.Expert || iCompartment.Text.empty() || iCompartment.Datums.IsEmpty() ||
      iCompartment.Tokens.Size() != iCompartment.Kinds.Size())
    return E_INVALIDARG;
  QEXIKEBDynamicManagerForDRFSituationFeatures_var manager;
  if (FAILED(iCompartment.Expert->GetSituationFeatureManager(manager)) || !manager) return E_FAIL;
  int count = -1;
  if (FAILED(manager->GetEntryCount(count)) || count < iIndex || !IsReadKind(iKind)) return E_FAIL;
  Entry entry;
  if (FindEntry(*manager, count, iKind, iBox, iIndex, entry) != S_OK) return E_FAIL;
  // An entry whose text does not occur in the compartment's present text would name a group that
  // is not there.
  if (iCompartment.Text.find(entry.Text.Wide()) == std::wstring::npos) return E_FAIL;
  // The labels the entry's group names, read as whole labels of its text.
  QEXDRFCompartment group;
  if (FAILED(iCompartment.Expert->SplitCompartment(entry.Text, group.Kinds, group.GroupMarks, group.Tokens)))
    return E_FAIL;
  // Marks the datums already handed out, so that a label written twice is paired with two datums
  // and not twice with the same one.
  std::vector<bool> taken(static_cast<std::size_t>(iCompartment.Datums.Size()), false);
  int takenCount = 0;
  for (int position = 1; position <= iCompartment.TokenCount(); ++position) {
    if (!iCompartment.Is(position, QEXDRFTokenKind::Label)) continue;
    const std::wstring& label = iCompartment.Tokens[position].Wide();
    // Only the first unbroken run of the group's labels counts. In A-(B-C)-D with a group of B and
    // C, A is passed over, B and C are taken, and D ends the search.
    if (group.FirstLabel(label) == 0) {
      if (takenCount > 0) break;
      continue;
    }
    for (int index = iCompartment.Datums.Size(); index >= 1; --index) {
      if (taken[static_cast<std::size_t>(index) - 1]) continue;
      std::wstring datumLabel;
      if (FAILED(QEXDRFDatumLabel(iCompartment.Datums[index], datumLabel))) return E_FAIL;
      if (datumLabel != label) continue;
      taken[static_cast<std::size_t>(index) - 1] = true;
      ++takenCount;
      oDatums.Append(iCompartment.Datums[index]);
      break;
    }
  }
  return oDatums.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QEXETPSDRFSituationFeatures::SetSituationFeature(int iKind, int iBox, bool iOn, int iIndex,
                                                         QEXListValQEXBaseUnknown_var* iDatums) {
  // These two kinds are turned away before any parsing; the other kinds out of range fail further
  // down, before the table is read.
  if (iKind == kAnyKind || iKind == kNoKind) return E_INVALIDARG;
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, true, compartment)) || !compartment.Expert) return E_FAIL;
  QEXListValQEXBaseUnknown_var group;
  // Given datums decide the group alone; the index is used only when there are none.
  if (iDatums) {
    if (!IsDatumRun(iDatums, compartment.Datums)) return E_FAIL;
    group = *iDatums;
  } else {
    SearchDatums(compartment, iKind, iBox, iIndex, group);  // an empty group tells the failure
  }
  if (group.IsEmpty() || compartment.Spans.empty()) return E_FAIL;
  std::wstring lastLabel;
  QEX_TRY(QEXDRFDatumLabel(group[group.Size()], lastLabel));
  // The last datum is looked up by the last occurrence of its label and the first datum by the
  // first occurrence of its label.
  const int last = compartment.LastLabel(lastLabel);
  if (last == 0) return E_FAIL;
  std::wstring firstLabel;
  QEX_TRY(QEXDRFDatumLabel(group[1], firstLabel));
  const int first = compartment.FirstLabel(firstLabel);
  if (first == 0) return E_FAIL;
  // A group that the datums start or end inside of, without holding it whole, is no part of theirs.
  const std::optional<std::size_t> groupEnd =
      RunEnd(compartment, first, DatumTextEnd(compartment, group[group.Size()], iBox, last));
  if (!groupEnd) return E_FAIL;
  const int stretchEnd = compartment.StretchEnd(last);
  // Keeps the table index below within 0 to 2.
  if (iKind < 1 || iKind > static_cast<int>(kSituationTexts.size())) return E_FAIL;
  const std::wstring_view modifier = kSituationTexts[static_cast<std::size_t>(iKind) - 1];
  const int present = compartment.FindToken(last, stretchEnd, modifier);
  // Nothing has been written yet, so a request that changes nothing ends here without touching the
  // frame.
  if ((present != 0) == iOn) return S_FALSE;

  std::wstring text = compartment.Text;
  if (iOn) {
    text = EncloseGroup(text, compartment.SpanOf(first).Start, *groupEnd, modifier);
  } else {
    // Only the modifier's own characters go: from "(A-B)[SL]" the four characters from offset 5
    // are erased, which leaves "(A-B)".
    const QEXDRFSpan& span = compartment.SpanOf(present);
    text.erase(span.Start, span.Length);
  }
  QEX_TRY(compartment.Expert->SetCompartmentText(iBox, text));
  return compartment.Expert->Apply();
}

HRESULT QEXETPSDRFSituationFeatures::GetSituationFeatureKind(int iBox, int iIndex, int* oKind) {
  if (!oKind) return E_INVALIDARG;
  *oKind = kNoKind;
  Opened opened;
  if (FAILED(Open(iBox, opened)) || opened.Count < iIndex) return E_FAIL;
  Entry entry;
  // The index here runs over all three kinds together, so the same entry can have another index
  // than in a request for one kind.
  const HRESULT found = FindEntry(*opened.Manager, opened.Count, kAnyKind, iBox, iIndex, entry);
  // The search reports a missing entry as S_FALSE, which a caller testing only for failure would
  // take for success; it becomes E_FAIL, while real failure codes pass unchanged.
  if (found != S_OK) return FAILED(found) ? found : E_FAIL;
  *oKind = KindOf(entry.Modifier);
  return S_OK;
}

HRESULT QEXETPSDRFSituationFeatures::SetSituationFeatureObject(int iKind, int iBox, int iIndex,
                                                               const QEXBaseUnknown_var& iObject) {
  Opened opened;
  if (FAILED(Open(iBox, opened)) || opened.Count < iIndex || !IsReadKind(iKind)) return E_FAIL;
  Entry entry;
  const HRESULT found = FindEntry(*opened.Manager, opened.Count, iKind, iBox, iIndex, entry);
  if (found != S_OK) return FAILED(found) ? found : E_FAIL;
  // Both objects must be present to count as equal, so a request with a null object goes on to the
  // manager.
  if (entry.Object && iObject && QEXComCmp(entry.Object.Get(), iObject.Get())) return S_FALSE;
  // The manager is given the entry's text, modifier and box, not its index.
  return opened.Manager->SetEntryObject(entry.Text, entry.Modifier, entry.Box, iObject.Get());
}

HRESULT QEXETPSDRFSituationFeatures::GetSituationFeatureTTRS(int iKind, int iBox, int iIndex,
                                                             QEX_var<QEXITTRS>& oTTRS) {
  Opened opened;
  if (FAILED(Open(iBox, opened)) || opened.Count < iIndex || !IsReadKind(iKind)) return E_FAIL;
  Entry entry;
  const HRESULT found = FindEntry(*opened.Manager, opened.Count, iKind, iBox, iIndex, entry);
  if (found != S_OK) return FAILED(found) ? found : E_FAIL;
  // S_OK tells that the entry was found. The handle is not tested here, so the caller has to test
  // it before use.
  oTTRS = QEX_var<QEXITTRS>(entry.Object.Get());
  return S_OK;
}
