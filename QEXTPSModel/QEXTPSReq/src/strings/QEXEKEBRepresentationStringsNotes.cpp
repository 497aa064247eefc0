/*
 * Writes the lines of texts, flag notes, notes with object attributes, surface-texture symbols and
 * welding symbols. Each GetKindStrings empties the list, asks the object for the interface it
 * needs and returns S_OK even when that interface is missing, so an empty list is the sign that
 * nothing was found. The three note kinds pass their one text through AppendText. The
 * surface-texture symbol instead reads its fields into an array and words them from the tables
 * below, choosing the vocabulary by FollowsISO.
 */
#include "strings/QEXEKEBRepresentationStringsNotes.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "support/QEXWideText.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSNoaRepresentation.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSText.h"

namespace {
// How a note with object attributes is shown.
constexpr int kNoaShownAsText = 1;

// The roughness symbol's fields, numbered from 1.
constexpr int kFieldCount = 9;

// A line of a filled field: its wording, then the field's text.
struct FieldLine {
  // Indexes the array of field texts without a range check, so it must lie between 1 and
  // kFieldCount.
  int Field;
  const char* Wording;
};

// The wording of the vocabulary of older standards, in the order the lines are written; the second
// field reads as the maximum when there is no first.
constexpr const char* kMaximum = "Maximum roughness average (Ra): ";
constexpr const char* kMinimum = "Minimum roughness average (Ra): ";
constexpr const char* kOtherThanRa = "Roughness cutoff or sampling length / Roughness value other than Ra: ";
// Fields 9 and 5 share a wording, so when both are filled two lines open alike. Fields 6 and 8
// have no entry and are not written in this vocabulary.
constexpr FieldLine kOlderLines[] = {
    {1, kMaximum},
    {2, kMinimum},
    {4, "Production method: "},
    {9, kOtherThanRa},
    {5, kOtherThanRa},
    {7, "Direction of lay: "},
    {3, "Minimum material removal requirement: "},
};

// The ISO vocabulary: the requirements first, numbered among those filled, then the other fields.
constexpr int kRequirementFields[] = {9, 5, 6};
// Looked up by position among the filled requirements, so it needs at least as many entries as
// kRequirementFields; a fourth requirement field needs a fourth ordinal.
constexpr std::array<const char*, 3> kOrdinals = {
    "First requirement :", "Second requirement: ", "Third requirement: "};
constexpr const char* kSingleRequirement = "Requirement: ";
// Fields 1, 2 and 8 appear neither here nor among the requirements, so the ISO vocabulary does not
// write them.
constexpr FieldLine kISOLines[] = {
    {4, "Manufacturing method: "}, {7, "Surface lay and orientation: "}, {3, "Machining allowance: "}};

// The process line, by process type: the older wording, then the ISO one.
struct ProcessWording {
  int Process;
  const char* Older;
  const char* ISO;
};
constexpr ProcessWording kProcesses[] = {
    {0, "Any manufacturing process permitted", "Any manufacturing process permitted"},
    {1, "Material Removal Required", "Removal of material required"},
    {2, "Material Removal Prohibited", "Removal of material not permitted"},
};

// Appends the text handed out when the call gives one; nothing otherwise.
template <class Read>
void AppendText(Read iRead, QEXListValQEXUnicodeString& ioStrings) {
  // The buffer is freed whatever the result, so the call must hand out memory that std::free
  // accepts; freeing null does nothing. A text that is empty but not null still adds a line.
  wchar_t* text = nullptr;
  const HRESULT result = iRead(&text);
  if (SUCCEEDED(result) && text) ioStrings.Append(QEXUnicodeString(text));
  std::free(text);
}
}  // namespace

HRESULT QEXEKEBRepresentationStringsText::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  if (const QEXITPSText_var text(&Object()); text)
    AppendText([&text](wchar_t** oText) { return text->GetText(oText); }, oStrings);
  return S_OK;
}

HRESULT QEXEKEBRepresentationStringsFlagNote::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  if (const QEXITPSFlagNote_var note(&Object()); note)
    AppendText([&note](wchar_t** oText) { return note->GetText(oText); }, oStrings);
  return S_OK;
}

// The label comes from the note itself, so it differs between notes; without the interface it is
// empty.
QEXUnicodeString QEXEKEBRepresentationStringsNoa::GetTypeLabel() {
  const QEXITPSNoa_var noa(&Object());
  if (!noa) return {};
  wchar_t* type = nullptr;
  noa->GetText1(&type);
  return QEXTakeWideText(type);
}

HRESULT QEXEKEBRepresentationStringsNoa::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXITPSNoa_var noa(&Object());
  if (!noa) return S_OK;
  const QEX_var<QEXITPSNoaRepresentation> representation(noa.Get());
  // Stays 0 unless the call sets it, and a note shown in another way than as text gives no lines.
  int type = 0;
  if (!representation || FAILED(representation->GetRepresentationType(&type)) || type != kNoaShownAsText)
    return S_OK;
  AppendText([&noa](wchar_t** oText) { return noa->GetParameterText(oText); }, oStrings);
  return S_OK;
}

HRESULT QEXEKEBRepresentationStringsRoughness::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const bool iso = FollowsISO();
  const QEXITPSRoughness_var roughness(&Object());
  if (!roughness) return S_OK;
  oStrings.Append(GetTypeLabel());

  // No table row has the process -1, so a failed read cannot pass for process 0, which has a
  // wording of its own.
  int process = -1;
  QEXUnicodeString processLine;
  if (SUCCEEDED(roughness->GetSymbolKind(&process)))
    for (const ProcessWording& wording : kProcesses)
      if (wording.Process == process) processLine = iso ? wording.ISO : wording.Older;
  // Appended even when empty, which keeps the process on the second line and the fields from the
  // third on.
  oStrings.Append(processLine);

  // One slot more than there are fields, so that field numbers index directly; slot 0 stays empty.
  std::array<QEXUnicodeString, kFieldCount + 1> fields;
  for (int field = 1; field <= kFieldCount; ++field) {
    wchar_t* text = nullptr;
    roughness->GetText(field, &text);
    fields[static_cast<std::size_t>(field)] = QEXTakeWideText(text);
  }
  const auto filled = [&fields](int iField) { return !fields[static_cast<std::size_t>(iField)].IsEmpty(); };
  const auto append = [&](const char* iWording, int iField) {
    oStrings.Append(QEXUnicodeString(iWording).Append(fields[static_cast<std::size_t>(iField)]));
  };

  if (!iso) {
    for (const FieldLine& line : kOlderLines) {
      if (!filled(line.Field)) continue;
      // With only field 2 filled as "3.2" the line reads "Maximum roughness average (Ra): 3.2";
      // with field 1 filled too, field 2 keeps the minimum wording.
      const bool maximum = line.Field == 2 && !filled(1);
      append(maximum ? kMaximum : line.Wording, line.Field);
    }
    return S_OK;
  }
  std::vector<int> requirements;
  for (const int field : kRequirementFields)
    if (filled(field)) requirements.push_back(field);
  // Ordinals follow the filled fields, not the field numbers: fields 9 and 6 become the first and
  // second requirement, while field 5 alone takes the wording without an ordinal.
  for (std::size_t position = 0; position < requirements.size(); ++position)
    append(requirements.size() == 1 ? kSingleRequirement : kOrdinals[position], requirements[position]);
  for (const FieldLine& line : kISOLines)
    if (filled(line.Field)) append(line.Wording, line.Field);
  return S_OK;
}

// Reads nothing from the object; the fixed line keeps the list from being empty, which
// GetRepresentationStrings could report as a failure.
HRESULT QEXEKEBRepresentationStringsWeld::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  oStrings.Append(
      QEXUnicodeString(GetTypeLabel()).Append(": Unicode string description is not yet supported"));
  return S_OK;
}
