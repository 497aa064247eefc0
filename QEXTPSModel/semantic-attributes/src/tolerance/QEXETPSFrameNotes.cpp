/*
 * Keeps a tolerance's reciprocity flag, its three note texts and the notes' display position in
 * attributes. Reciprocity first checks the standard and the value's material condition, and asks
 * for a redraw after a write attempt; the note operations go straight to the attributes and ask
 * for none.
 */
#include "tolerance/QEXETPSFrameNotes.h"

#include <array>

#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "support/QEXTPSStandard.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSMaterialCondition.h"

namespace {
// The conditions of a value that reciprocity goes with.
constexpr int kMaximumMaterial = 1;
constexpr int kLeastMaterial = 2;

// The note texts by index: above the frame, in its middle (beside its first row), below it.
constexpr std::array<const Attribute<QEXUnicodeString>*, 3> kNotes = {
    &attr::TOLUpperText, &attr::TOLMiddleText, &attr::TOLLowerText};
const Attribute<QEXUnicodeString>* NoteOf(int iIndex) {
  // Tested while still signed, so -1 is refused before the cast could turn it into a huge index.
  if (iIndex < 0 || iIndex >= static_cast<int>(kNotes.size())) return nullptr;
  return kNotes[static_cast<std::size_t>(iIndex)];
}
}  // namespace

std::optional<bool> QEXETPSReciprocity::TakesReciprocity() const {
  if (!QEX_var<QEXITPS>(&Object()) || !QEXTPSStandardOf(Object()).NewerModifiers) return std::nullopt;
  const QEX_var<QEXITPSMaterialCondition> material(&Object());
  if (!material) return std::nullopt;
  int condition = 0;
  // The result is not tested: "no condition" is itself reported as a failure with 0, and 0 is not
  // one of the two accepted codes.
  material->GetMaterialCondition(&condition, nullptr);
  return condition == kMaximumMaterial || condition == kLeastMaterial;
}

HRESULT QEXETPSReciprocity::SetReciprocity(bool iOn) {
  const std::optional<bool> takes = TakesReciprocity();
  if (!takes) return E_FAIL;
  // S_FALSE passes a SUCCEEDED test though nothing was written, so a caller that must know has to
  // compare with S_OK.
  if (!*takes) return S_FALSE;
  QEXAttributes attributes = Attributes();
  const HRESULT result =
      attributes.Declares(attr::Reciprocity) ? attributes.Write(attr::Reciprocity, iOn) : E_FAIL;
  // Runs even if the write failed; the write's result is kept and returned afterwards.
  RedrawAnnotation(Object());
  return result;
}

HRESULT QEXETPSReciprocity::GetReciprocity(bool* oOn) {
  if (!oOn) return E_FAIL;
  *oOn = false;
  if (!IsBound()) return E_FAIL;
  const std::optional<bool> takes = TakesReciprocity();
  if (!takes) return E_FAIL;
  if (!*takes) return S_FALSE;
  return Attributes().Read(attr::Reciprocity, *oOn);
}

HRESULT QEXETPSNotesForGDT::SetAutoDisplayPosition(int iPosition) {
  return Attributes().Write(attr::AutoDisplayNxPosition, iPosition);
}

HRESULT QEXETPSNotesForGDT::GetAutoDisplayPosition(int* oPosition) {
  if (!oPosition) return E_FAIL;
  return Attributes().Read(attr::AutoDisplayNxPosition, *oPosition);
}

HRESULT QEXETPSNotesForGDT::SetNoteText(int iIndex, const QEXUnicodeString& iText) {
  const Attribute<QEXUnicodeString>* note = NoteOf(iIndex);
  return note ? Attributes().Write(*note, iText) : E_FAIL;
}

HRESULT QEXETPSNotesForGDT::GetNoteText(int iIndex, QEXUnicodeString& oText) {
  const Attribute<QEXUnicodeString>* note = NoteOf(iIndex);
  return note ? Attributes().Read(*note, oText) : E_FAIL;
}
