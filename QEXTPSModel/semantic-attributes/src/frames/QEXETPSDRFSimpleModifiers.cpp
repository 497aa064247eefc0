/*
 * Reads and switches three modifiers of a compartment: basic location, orientation only and
 * translation. Basic location and translation go through a frame expert opened for each call,
 * whose changes are written by a final Apply; orientation only edits the compartment text and
 * hands all three texts back to the frame. Each setter reads the present state first and answers
 * S_FALSE, writing nothing, when it is already the one asked for.
 */
#include "frames/QEXETPSDRFSimpleModifiers.h"

#include <optional>
#include <string>
#include <string_view>

#include "frames/QEXETPSDRFModifierAdapt.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSReferenceFrame.h"

namespace {
constexpr std::wstring_view kBasic = L"[BSC]";
constexpr std::wstring_view kBasicInFull = L"[BASIC]";
constexpr std::wstring_view kOrientationOnly = L"><";
// The first modifier the expert offers is the state without modifier.
constexpr int kWithoutModifier = 0;
// The translation modifier stands from the second compartment on.
constexpr int kFirstTranslatedBox = 2;
// The platform's comparison answers 2 for a full match, 0 for different texts.
constexpr int kFullMatch = 2;
constexpr int kDifferent = 0;

// Both spellings read as basic; switching it on looks up the short one.
bool IsBasic(const QEXUnicodeString& iModifier) {
  return iModifier.Compare(std::wstring(kBasic)) == kFullMatch ||
         iModifier.Compare(std::wstring(kBasicInFull)) == kFullMatch;
}

// Where a datum stands in a compartment and what the expert reads of its modifier.
struct BasicLocation {
  QEX_var<QEXIKEBDRFExpert> Expert;
  int Position = 0;
  QEXListValQEXUnicodeString Offered;
  // Counts from 0, whereas positions and the items of Offered count from 1.
  int Index = kWithoutModifier;
  // None when the compartment lists no label at a position, or the modifier is none of those offered.
  std::optional<bool> On;
};

HRESULT ReadBasicLocation(QEXObject& iFrame, int iBox, QEXITPSDatumSimple& iDatum, BasicLocation& oLocation) {
  QEX_TRY(QEXOpenDRFExpert(iFrame, oLocation.Expert));
  if (!IsDRFBox(iBox)) return E_FAIL;
  QEXIKEBDRFExpert& expert = *oLocation.Expert;
  int count = 0;
  if (FAILED(expert.GetPositionCount(iBox, count)) || count < 1) return E_FAIL;
  wchar_t* read = nullptr;
  if (FAILED(iDatum.GetLabel(&read)) || !read) {
    QEXFreeWideText(read);
    return E_FAIL;
  }
  const QEXUnicodeString label = QEXTakeWideText(read);
  if (label.IsEmpty()) return E_FAIL;
  for (int position = 1; position <= count && oLocation.Position == 0; ++position) {
    QEXListValQEXUnicodeString labels;
    QEX_TRY(expert.GetPositionLabels(iBox, position, labels));
    // A position without labels ends the search with success but leaves On empty: the getter then
    // answers false and the setter E_FAIL.
    if (labels.IsEmpty()) return S_OK;
    // Any answer but "different" is taken as a match here, unlike in IsBasic, which asks for a
    // full one. Only the first label of a position is compared, and the first position that
    // matches wins.
    if (labels[1].Compare(label) != kDifferent) oLocation.Position = position;
  }
  if (oLocation.Position == 0) return E_FAIL;
  QEX_TRY(expert.GetAvailableModifiers(label, oLocation.Offered));
  QEX_TRY(expert.GetModifierIndex(iBox, oLocation.Position, oLocation.Index));
  if (oLocation.Index < 0 || oLocation.Index >= oLocation.Offered.Size()) return S_OK;
  // Index 0 reads Offered[1], the state without modifier; the range check above keeps the shifted
  // index inside the list.
  oLocation.On = IsBasic(oLocation.Offered[oLocation.Index + 1]);
  return S_OK;
}
}  // namespace

// ---- Basic location

HRESULT QEXETPSDRFBasicLocationModifier::GetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool* oOn) {
  if (!iDatum || !oOn) return E_INVALIDARG;
  *oOn = false;
  BasicLocation location;
  QEX_TRY(ReadBasicLocation(Object(), iBox, *iDatum, location));
  *oOn = location.On.value_or(false);
  return S_OK;
}

HRESULT QEXETPSDRFBasicLocationModifier::SetBasicModifier(int iBox, QEXITPSDatumSimple* iDatum, bool iOn) {
  if (!iDatum) return E_INVALIDARG;
  BasicLocation location;
  QEX_TRY(ReadBasicLocation(Object(), iBox, *iDatum, location));
  // A modifier that cannot be read cannot be changed either: nothing is written.
  if (!location.On) return E_FAIL;
  // Off means "not basic": asking for off while another modifier is set changes nothing.
  if (*location.On == iOn) return S_FALSE;
  int index = kWithoutModifier;
  if (iOn) {
    // Locate counts from 1: a notation found third becomes index 2, and one not offered becomes -1
    // and fails. The position holds one index, so switching on replaces the modifier it had.
    index = location.Offered.Locate(std::wstring(kBasic)) - 1;
    if (index < 0) return E_FAIL;
  }
  QEX_TRY(location.Expert->SetModifierIndex(iBox, location.Position, index));
  return location.Expert->Apply();
}

// ---- Orientation constraint only

HRESULT QEXETPSDRFOrientationCstOnly::GetOrientationOnly(int iBox, bool* oOn) {
  if (!IsDRFBox(iBox) || !oOn) return E_INVALIDARG;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXDRFBoxTexts texts;
  QEX_TRY(QEXReadDRFBoxTexts(*frame, texts));
  const std::optional<std::wstring>& text = texts[static_cast<std::size_t>(iBox) - 1];
  *oOn = text && text->find(kOrientationOnly) != std::wstring::npos;
  return S_OK;
}

HRESULT QEXETPSDRFOrientationCstOnly::SetOrientationOnly(int iBox, bool iOn) {
  if (!IsDRFBox(iBox)) return E_INVALIDARG;
  const QEX_var<QEXITPSReferenceFrame> frame(&Object());
  if (!frame) return E_FAIL;
  QEXDRFBoxTexts texts;
  QEX_TRY(QEXReadDRFBoxTexts(*frame, texts));
  std::wstring text = texts[static_cast<std::size_t>(iBox) - 1].value_or(std::wstring());
  const std::size_t at = text.find(kOrientationOnly);
  // From here on, on means the notation is absent and off means it stands at "at", so the erase
  // below has a valid place. "A-B" becomes "A-B><" and back.
  if ((at != std::wstring::npos) == iOn) return S_FALSE;
  // Only the notation goes: whatever follows it stays the compartment's.
  if (iOn)
    text.append(kOrientationOnly);
  else
    text.erase(at, kOrientationOnly.size());
  // Removing the notation from a compartment that holds nothing else is turned down before the
  // frame is touched.
  if (text.empty()) return E_FAIL;
  texts[static_cast<std::size_t>(iBox) - 1] = std::move(text);
  // This box and those after it are passed as texts, empty if they had none; a box before it
  // without text is passed as null. For box 2, a missing third text goes out empty and a missing
  // first one as null.
  for (std::size_t box = static_cast<std::size_t>(iBox) - 1; box < texts.size(); ++box)
    if (!texts[box]) texts[box] = std::wstring();
  // The pointers belong to the strings in texts, which must stay unchanged until SetBoxTexts
  // returns.
  const auto textOf = [&](std::size_t iIndex) { return texts[iIndex] ? texts[iIndex]->c_str() : nullptr; };
  wchar_t* message = nullptr;
  const HRESULT written = frame->SetBoxTexts(textOf(0), textOf(1), textOf(2), &message);
  // The frame tells a refused text by its message alone.
  const bool refused = !QEXTakeWideText(message).IsEmpty();
  // A failing code goes before the message, so E_FAIL for a refusal is given only when the call
  // itself succeeded.
  if (FAILED(written)) return written;
  return refused ? E_FAIL : written;
}

// ---- Translation modifier

HRESULT QEXETPSDRFTranslationModifier::GetTranslationModifier(int iBox, bool* oOn) {
  // Only the lower bound is checked here; a box past the last one is left to the expert.
  if (iBox < kFirstTranslatedBox || !oOn) return E_INVALIDARG;
  QEX_var<QEXIKEBDRFExpert> expert;
  QEX_TRY(QEXOpenDRFExpert(Object(), expert));
  return expert->GetTranslation(iBox, *oOn);
}

HRESULT QEXETPSDRFTranslationModifier::SetTranslationModifier(int iBox, bool iOn) {
  if (iBox < kFirstTranslatedBox) return E_INVALIDARG;
  QEX_var<QEXIKEBDRFExpert> expert;
  QEX_TRY(QEXOpenDRFExpert(Object(), expert));
  bool current = false;
  QEX_TRY(expert->GetTranslation(iBox, current));
  if (current == iOn) return S_FALSE;
  QEX_TRY(expert->SetTranslation(iBox, iOn));
  // SetTranslation changes the expert's state; the result of Apply is what the caller gets.
  return expert->Apply();
}
