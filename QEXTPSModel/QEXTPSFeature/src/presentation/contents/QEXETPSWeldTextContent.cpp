#include <algorithm>
#include <iterator>
#include <string_view>

#include "drafting/QEXDrwLeaderSymbol.h"
#include "drafting/QEXIDftElementWithLeader.h"
#include "drafting/QEXIDftWelding.h"
#include "presentation/contents/QEXTPSKindTextContents.h"
#include "support/ReportAssertionFailure.h"

namespace {
constexpr int kFieldCount = 14;

// The marks of the leader: a field weld, a weld all around.
constexpr int kFieldWeldField = 0;
constexpr int kAllAroundField = 1;
constexpr unsigned short kFieldWeld = 0x2A21;
constexpr unsigned short kAllAround = 0x25EF;
constexpr int kTailField = 12;
constexpr unsigned short kTail = 0x2919;

// Where the weld's texts 1 to 5 go while the first side is on the arrow side; a swap moves each
// side's fields by this much.
constexpr int kTextFields[] = {2, 6, 13, 7, 11};
constexpr int kSwappedBy = 5;
// Texts 1 and 2 move forward with a swap, texts 4 and 5 back, text 3 stays.
constexpr int kTextSwapDirection[] = {1, 1, 0, -1, -1};
constexpr int kFirstSideBase = 3;
constexpr int kSecondSideBase = 8;

struct Named {
  std::wstring_view Name;
  unsigned short Code;
};
constexpr Named kSymbols[] = {
    {L"Square", 0x2225},    {L"VGroove", 0x22C1},  {L"HVGroove", 0x2A57},  {L"YGroove", 0xF020},
    {L"HYGroove", 0xF021},  {L"UGroove", 0xF022},  {L"HUGroove", 0xF023},  {L"Fillet", 0x25FA},
    {L"CFlange", 0xF024},   {L"EFlange", 0xF025},  {L"SpotJIS", 0xF02D},   {L"Seam", 0x229C},
    {L"VFlare", 0xF026},    {L"HVFlare", 0xF027},  {L"Spot", 0x25EF},      {L"Back", 0xF028},
    {L"HVOGroove", 0xF029}, {L"VOGroove", 0xF02A}, {L"Plug", 0x2293},      {L"BackingMR", 0xF02B},
    {L"BackingM", 0xF02C},  {L"Recharg", 0x2A4B},  {L"VFlareISO", 0xF02E},
};
constexpr Named kContours[] = {
    {L"Flat", 0x23AF}, {L"Convex", 0x25E0}, {L"Concave", 0x25E1}, {L"Flush", 0xF030}, {L"Smooth", 0x297F},
};
constexpr std::wstring_view kFinishes[] = {L"C", L"F", L"G", L"H", L"M", L"R", L"U"};
constexpr std::wstring_view kNoWelding = L"NoWelding";

// The character of a name of the table: nothing for no welding or no name, reported when unknown.
template <std::size_t Size>
void Character(const Named (&iTable)[Size], const QEXUnicodeString& iName, QEXUnicodeString& oField) {
  if (iName.IsEmpty() || iName.Wide() == kNoWelding) return;
  const auto found = std::ranges::find(iTable, std::wstring_view(iName.Wide()), &Named::Name);
  if (found == std::end(iTable)) {
    check::Failure("Unexpected symbol", QEX_HERE);
    return;
  }
  oField = QEXUnicodeString(std::wstring(1, static_cast<wchar_t>(found->Code)));
}

void Finish(const QEXUnicodeString& iLetter, QEXUnicodeString& oField) {
  if (iLetter.IsEmpty() || iLetter.Wide() == kNoWelding) return;
  if (std::ranges::find(kFinishes, std::wstring_view(iLetter.Wide())) == std::end(kFinishes)) {
    check::Failure("Unexpected symbol", QEX_HERE);
    return;
  }
  oField = iLetter;
}
}  // namespace

HRESULT QEXETPSWeldTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  return Kind("WELD", oKind, oVersion);
}

HRESULT QEXETPSWeldTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  const QEXIDftWelding_var weld(&Object());
  if (!weld) return E_FAIL;
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kFieldCount);
  QEXUnicodeString* field = fields.get();
  HRESULT result = S_OK;
  if (const QEXIDftElementWithLeader_var leader(&Object()); leader) {
    int indicator = static_cast<int>(QEXDrwLeaderIndicator::Plain);
    leader->GetLeaderIndicator(indicator);
    const auto marked = [&](QEXDrwLeaderIndicator iMark) { return indicator == static_cast<int>(iMark); };
    if (marked(QEXDrwLeaderIndicator::FieldWeld) || marked(QEXDrwLeaderIndicator::FieldWeldAllAround))
      CharacterFromCode(kFieldWeld, &field[kFieldWeldField]);
    if (marked(QEXDrwLeaderIndicator::AllAround) || marked(QEXDrwLeaderIndicator::FieldWeldAllAround))
      CharacterFromCode(kAllAround, &field[kAllAroundField]);
  } else {
    result = E_FAIL;
  }
  int reference = static_cast<int>(QEXDftWeldReference::ArrowSideFirst);
  weld->GetReferenceIndicator(reference);
  const int swap = reference == static_cast<int>(QEXDftWeldReference::OtherSideFirst) ? kSwappedBy : 0;
  for (int text = 0; text < static_cast<int>(std::size(kTextFields)); ++text)
    weld->GetText(text + 1, field[kTextFields[text] + kTextSwapDirection[text] * swap]);
  const struct {
    QEXDftWeldSide Side;
    int Base;
  } sides[] = {{QEXDftWeldSide::First, kFirstSideBase + swap},
               {QEXDftWeldSide::Second, kSecondSideBase - swap}};
  for (const auto& side : sides) {
    const int code = static_cast<int>(side.Side);
    QEXUnicodeString name;
    weld->GetSymbol(code, name);
    Character(kSymbols, name, field[side.Base]);
    name = QEXUnicodeString();
    weld->GetContour(code, name);
    Character(kContours, name, field[side.Base + 1]);
    name = QEXUnicodeString();
    weld->GetFinish(code, name);
    Finish(name, field[side.Base + 2]);
  }
  bool tail = false;
  weld->GetTail(tail);
  if (tail) CharacterFromCode(kTail, &field[kTailField]);
  HandOut(std::move(fields), kFieldCount, oFields, oCount);
  return result;
}
