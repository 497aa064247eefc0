/*
 * Counts the groups of a compartment's datums, lists their datums, and reads or switches the
 * variable distance written after a group. Each public request parses the compartment anew and
 * works from its tokens and group marks. Groups are numbered from 1 in the order of their marks,
 * with the whole compartment last when it forms a group of its own. A switch builds the new text
 * either for a part of the datums or for the whole compartment, and only a changed text is
 * formatted, given to the expert and applied.
 */
#include "frames/QEXETPSDRFVariableDistance.h"

#include <optional>
#include <string_view>

#include "tolerancing/QEXITPSDatumSimple.h"

namespace {
constexpr std::wstring_view kVariableDistance = L"[DV]";
// The value that marks a group in the list of group marks; positions with any other value are
// passed over.
constexpr int kGroupMark = 1;
// A group takes the modifier only with two datums or more.
constexpr int kSmallestGroup = 2;

// Where the datum's own text starts in the compartment text: at its first label token, which must
// read that text.
HRESULT LocateDatumText(const QEXDRFCompartment& iCompartment, const QEXBaseUnknown_var& iDatum, int iBox,
                        std::size_t& oStart, std::wstring& oText, int& oToken) {
  if (!iDatum || iCompartment.Spans.empty()) return E_FAIL;
  std::wstring label;
  if (FAILED(QEXDRFDatumLabel(iDatum, label))) return E_FAIL;
  QEX_TRY(iCompartment.DatumText(iDatum, iBox, oText));
  oToken = iCompartment.FirstLabel(label);
  if (oToken == 0) return E_FAIL;
  oStart = iCompartment.SpanOf(oToken).Start;
  // The caller adds the length of the datum's text to this start to find where the datum ends,
  // which holds only if the text really stands there.
  if (iCompartment.Text.compare(oStart, oText.size(), oText) != 0) return E_FAIL;
  return S_OK;
}
}  // namespace

// Adds to the inherited count the groups that carry no mark. In A-(B-C) with an inherited count of
// 1, the last marked group yields two labels of three, so the result is 2. In ((A-B)-C) with two
// marks the last group holds all three labels, and nothing is added.
int QEXETPSDRFVariableDistance::CountGroups(const QEXDRFCompartment& iCompartment) const {
  int groups = QEXETPSDRFModifierAdapt::CountGroups(iCompartment);
  int lastMark = 0;
  for (int position = 1; position <= iCompartment.GroupMarks.Size(); ++position)
    if (iCompartment.GroupMarks[position] == kGroupMark) lastMark = position;
  // Several labels without any counted group form one group together.
  if (groups == 0 && iCompartment.LabelCount() > 1) groups = 1;
  // The whole compartment is a further group when a label stands outside the last marked group.
  QEXListValQEXUnicodeString labels;
  GetGroupDatumLabels(lastMark != 0 ? lastMark : iCompartment.TokenCount(), iCompartment, labels);
  return labels.Size() < iCompartment.LabelCount() ? groups + 1 : groups;
}

bool QEXETPSDRFVariableDistance::IsDatumRun(const QEXListValQEXBaseUnknown_var* iGiven,
                                            const QEXListValQEXBaseUnknown_var& iCompartment) const {
  // A single datum is no group, so the limit of two is checked before the inherited test for a
  // run; a null list is refused too.
  if (!iGiven || iGiven->Size() < kSmallestGroup || iCompartment.Size() < kSmallestGroup) return false;
  return QEXETPSDRFModifierAdapt::IsDatumRun(iGiven, iCompartment);
}

// The scan starts at the given position itself, so callers pass a place behind the label or
// closing parenthesis they start from. Other bracketed modifiers are stepped over: in
// "(B-C)[PL][DV]", starting after the parenthesis, "[DV]" is still found.
bool QEXETPSDRFVariableDistance::FollowedByVariableDistance(const QEXDRFCompartment& iCompartment,
                                                            int iPosition) {
  // The start is raised to 1 at least, and a start beyond the last token simply gives false.
  for (int position = std::max(iPosition, 1); position <= iCompartment.TokenCount(); ++position) {
    if (iCompartment.Is(position, QEXDRFTokenKind::Label) ||
        iCompartment.Is(position, QEXDRFTokenKind::GroupOpening) ||
        iCompartment.Is(position, QEXDRFTokenKind::GroupClosing) ||
        iCompartment.Is(position, QEXDRFTokenKind::Separator))
      return false;
    if (iCompartment.Is(position, QEXDRFTokenKind::Bracketed) &&
        iCompartment.Tokens[position].Wide() == kVariableDistance)
      return true;
  }
  return false;
}

// With marks at tokens 5 and 9, group 1 gives 5, group 2 gives 9, and group 3, the whole
// compartment, gives 10.
int QEXETPSDRFVariableDistance::GroupMarkPosition(const QEXDRFCompartment& iCompartment, int iGroup) {
  int counted = 0;
  int lastMark = 0;
  for (int position = 1; position <= iCompartment.GroupMarks.Size(); ++position) {
    if (iCompartment.GroupMarks[position] != kGroupMark) continue;
    lastMark = position;
    if (++counted == iGroup) return position;
  }
  return lastMark == 0 ? 1 : lastMark + 1;
}

HRESULT QEXETPSDRFVariableDistance::GetGroupCount(int iBox, int* oCount) {
  if (!oCount) return E_INVALIDARG;
  *oCount = -1;
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, false, compartment)) || !compartment.Expert) return E_FAIL;
  // Fewer than two labels is an answer and not an error: S_FALSE, with the count left at -1.
  if (compartment.TokenCount() == 0 || compartment.LabelCount() < kSmallestGroup) return S_FALSE;
  *oCount = CountGroups(compartment);
  return *oCount == -1 ? E_FAIL : S_OK;
}

HRESULT QEXETPSDRFVariableDistance::GetGroupDatums(int iBox, int iGroup,
                                                   QEXListValQEXBaseUnknown_var* oDatums) {
  if (iGroup < 1 || !oDatums) return E_INVALIDARG;
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, true, compartment)) || !compartment.Expert) return E_FAIL;
  const QEXListValQEXBaseUnknown_var& datums = compartment.Datums;
  if (datums.Size() < kSmallestGroup || compartment.TokenCount() == 0 ||
      compartment.LabelCount() < kSmallestGroup)
    return E_FAIL;
  // The same count that callers get from the group count, so every index up to it is valid here.
  const int groups = CountGroups(compartment);
  if (iGroup > groups) return E_FAIL;
  int counted = 0;
  // Without marks the one group is the whole compartment, read back from its last token.
  int at = compartment.TokenCount();
  // Stops at the mark of the wanted group, or at the last mark when the wanted group has none of
  // its own.
  for (int position = 1; position <= compartment.GroupMarks.Size() && counted < iGroup; ++position) {
    if (compartment.GroupMarks[position] != kGroupMark) continue;
    ++counted;
    at = position;
  }
  // Two cases mean the whole compartment. Either the last marked group is also the last group,
  // which happens when no label stands outside it, or the wanted group is the one counted after
  // the last mark. With 2 marks and 3 groups, group 3 ends the loop at 2, which is 3 - 1.
  if (counted == groups || (counted != 0 && counted == iGroup - 1)) {
    *oDatums = datums;
    return S_OK;
  }
  QEXListValQEXUnicodeString labels;
  GetGroupDatumLabels(std::min(at, compartment.TokenCount()), compartment, labels);
  if (labels.IsEmpty()) return E_FAIL;
  // As many labels as datums means that the group holds them all, so no pairing is needed.
  if (labels.Size() == datums.Size()) {
    *oDatums = datums;
    return S_OK;
  }
  for (const QEXBaseUnknown_var& datum : datums) {
    if (labels.IsEmpty()) break;
    std::wstring label;
    if (FAILED(QEXDRFDatumLabel(datum, label))) return E_FAIL;
    for (int remaining = labels.Size(); remaining >= 1; --remaining) {
      if (labels[remaining].Wide() != label) continue;
      // A label is used up once it is paired, so a label that occurs once in the group brings in
      // one datum only. Walking the datums on the outside keeps the compartment's order.
      labels.RemovePosition(remaining);
      oDatums->Append(datum);
      break;
    }
  }
  return S_OK;
}

HRESULT QEXETPSDRFVariableDistance::HasVariableDistance(int iBox, bool* oOn, const int* iGroup) {
  if (!oOn) return E_INVALIDARG;
  *oOn = false;
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, false, compartment)) || !compartment.Expert) return E_FAIL;
  const int groups = CountGroups(compartment);
  if (iGroup && *iGroup > groups) return E_FAIL;
  // Without a group index the last group is asked, which is the whole compartment when a label
  // stands outside the marked groups.
  const int group = iGroup ? *iGroup : groups;
  if (group < 1) return E_FAIL;
  *oOn = FollowedByVariableDistance(compartment, GroupMarkPosition(compartment, group));
  return S_OK;
}

HRESULT QEXETPSDRFVariableDistance::SetVariableDistance(int iBox, bool iOn,
                                                        QEXListValQEXBaseUnknown_var* iDatums) {
  QEXDRFCompartment compartment;
  if (FAILED(ParseCompartment(Object(), iBox, true, compartment)) || !compartment.Expert) return E_FAIL;
  // Checked before the choice of the edit, so neither edit meets a compartment with fewer than two
  // datums.
  if (compartment.Datums.Size() < kSmallestGroup || !IsDRFBox(iBox)) return E_FAIL;
  if (iDatums && !IsDatumRun(iDatums, compartment.Datums)) return E_FAIL;
  std::wstring text;
  // Naming every datum of the compartment is the same request as naming none.
  const HRESULT edited = iDatums && iDatums->Size() < compartment.Datums.Size()
                             ? EditRun(compartment, iBox, iOn, *iDatums, text)
                             : EditWhole(compartment, iOn, text);
  // S_FALSE for an unchanged text leaves here as well, before the expert is given anything.
  if (edited != S_OK) return edited;
  QEXUnicodeString formatted;
  QEX_TRY(compartment.Expert->FormatCompartment(text, formatted));
  QEX_TRY(compartment.Expert->SetCompartmentText(iBox, formatted));
  return compartment.Expert->Apply();
}

// Edits the text for a part of the datums. The first and last datum are located by their own
// texts, the present state is read behind the group that closes after the last datum, and the
// modifier is then taken out or written around the run.
HRESULT QEXETPSDRFVariableDistance::EditRun(const QEXDRFCompartment& iCompartment, int iBox, bool iOn,
                                            const QEXListValQEXBaseUnknown_var& iRun,
                                            std::wstring& oText) const {
  std::wstring lastLabel;
  if (FAILED(QEXDRFDatumLabel(iRun[iRun.Size()], lastLabel))) return E_FAIL;
  std::size_t firstStart = 0;
  std::wstring firstText;
  int firstToken = 0;
  QEX_TRY(LocateDatumText(iCompartment, iRun[1], iBox, firstStart, firstText, firstToken));
  std::size_t lastStart = 0;
  std::wstring lastText;
  int lastDatumToken = 0;
  QEX_TRY(LocateDatumText(iCompartment, iRun[iRun.Size()], iBox, lastStart, lastText, lastDatumToken));
  // Datums that start or end inside a group without holding it whole make no group of the compartment.
  const std::optional<std::size_t> groupEnd = RunEnd(iCompartment, firstToken, lastStart + lastText.size());
  if (!groupEnd) return E_FAIL;
  // The run carries the modifier when its last datum's group closes and "[DV]" follows among the
  // group's modifiers right after.
  const int lastToken = iCompartment.FirstLabel(lastLabel);
  // Walks from the last datum to the next closing parenthesis. If there is none, it ends one past
  // the last token, and the look behind it finds no modifier.
  int closing = lastToken;
  while (closing != 0 && closing <= iCompartment.TokenCount() &&
         !iCompartment.Is(closing, QEXDRFTokenKind::GroupClosing))
    ++closing;
  // Starts one token further, because a closing parenthesis would itself end the scan with false.
  const bool present = closing != 0 && FollowedByVariableDistance(iCompartment, closing + 1);
  if (present == iOn) return S_FALSE;

  oText = iCompartment.Text;
  if (!iOn) {
    // Only the modifier is taken out; the group keeps its parentheses.
    const int distance =
        iCompartment.FindToken(lastDatumToken, iCompartment.TokenCount() + 1, kVariableDistance);
    if (distance == 0) return E_FAIL;
    const QEXDRFSpan& span = iCompartment.SpanOf(distance);
    oText.erase(span.Start, span.Length);
    return S_OK;
  }
  // For B and C in "A-B-C", with own texts of one character, the run goes from offset 2 to 4 + 1 =
  // 5, and the result is "A-(B-C)[DV]".
  oText = EncloseGroup(oText, firstStart, *groupEnd, kVariableDistance);
  return S_OK;
}

HRESULT QEXETPSDRFVariableDistance::EditWhole(const QEXDRFCompartment& iCompartment, bool iOn,
                                              std::wstring& oText) const {
  const int groups = CountGroups(iCompartment);
  if (groups < 1) return E_FAIL;
  // The last group stands for the whole compartment here, as it does in a query without a group
  // index.
  const bool present = FollowedByVariableDistance(iCompartment, GroupMarkPosition(iCompartment, groups));
  if (present == iOn) return S_FALSE;
  if (iOn) {
    // The group closes before the notations that close the compartment.
    std::size_t closing = iCompartment.Text.size();
    // Steps back over the closing notations and keeps the start of the earliest. When "><" is such
    // a token, "A-B><" gives offset 3 and the result "(A-B)[DV]><".
    for (int position = iCompartment.TokenCount();
         !iCompartment.Spans.empty() && iCompartment.IsConstraint(position); --position)
      closing = iCompartment.SpanOf(position).Start;
    oText = L"(";
    oText.append(iCompartment.Text, 0, closing).append(L")").append(kVariableDistance);
    oText.append(iCompartment.Text, closing);
    return S_OK;
  }
  oText = iCompartment.Text;
  // The modifier of the whole compartment comes after those of the groups inside it, so the last
  // one is taken. In "(A-(B-C)[DV])[DV]" that is the one at offset 13, and the inner one stays.
  const std::size_t last = oText.rfind(kVariableDistance);
  if (last == std::wstring::npos) return E_FAIL;
  oText.erase(last, kVariableDistance.size());
  return S_OK;
}
