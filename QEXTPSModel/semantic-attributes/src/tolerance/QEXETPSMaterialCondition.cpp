/*
 * Reads and changes the material condition of a tolerance's value and of the datums in its frame.
 * One integer attribute holds the tolerance's condition, a field per compartment and the datum
 * flags, so a change reads it, alters the part concerned and writes it back. A datum is found by
 * its label: its position in the frame's list selects the flag, and the compartments that name it
 * select the fields. From standard level 2 on, a datum's condition is instead read through a frame
 * expert.
 */
#include "tolerance/QEXETPSMaterialCondition.h"

#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSStandard.h"
#include "support/QEXWideText.h"
#include "tolerance/QEXTPSMaterialConditionValue.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// The standard level from which reference frames keep their datums' conditions in their compartments.
constexpr int kConditionsInCompartments = 2;
constexpr int kLastCondition = 3;
// Matches the three texts GetBoxTexts fills and the three outputs of GetDatumMaterialConditions;
// those calls spell out each one.
constexpr int kBoxes = 3;

using Value = QEXTPSMaterialConditionValue;

QEXUnicodeString LabelOf(QEXITPSDatumSimple& iDatum) {
  wchar_t* label = nullptr;
  // A label that cannot be read comes back empty, and IsMember never matches an empty label.
  if (FAILED(iDatum.GetLabel(&label))) return QEXUnicodeString();
  return QEXTakeWideText(label);
}

// Whether a compartment text names the label as one of its members, which "-" separates: A is a
// member of A, A-B, C-A-B and B-A, not of AB.
bool IsMember(const QEXUnicodeString& iLabel, const QEXUnicodeString& iCompartment) {
  // Needed because an empty compartment text splits into one empty member, which an empty label
  // would match.
  if (iLabel.IsEmpty()) return false;
  const std::wstring_view text = iCompartment.Wide();
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(L'-', start);
    // For A in C-A-B the first turn compares C and the second compares A. In AB there is no
    // separator, so the whole text is compared and does not match.
    if (text.substr(start, end == std::wstring_view::npos ? end : end - start) == iLabel.Wide()) return true;
    if (end == std::wstring_view::npos) return false;
    start = end + 1;
  }
}
}  // namespace

int QEXETPSMaterialCondition::FrameDatums::PositionOf(const QEXUnicodeString& iLabel) const {
  for (std::size_t position = 0; position < Labels.size(); ++position)
    if (Labels[position] == iLabel) return static_cast<int>(position);
  // An unknown label also gives 0, the first datum's position, so callers go by Holds to learn
  // whether a compartment names the datum.
  return 0;
}

bool QEXETPSMaterialCondition::FrameDatums::Holds(int iBox, const QEXUnicodeString& iLabel) const {
  // Boxes count from 1 and the array from 0; iBox must be 1 to 3.
  return IsMember(iLabel, Compartments[static_cast<std::size_t>(iBox - 1)]);
}

std::optional<QEXETPSMaterialCondition::FrameDatums> QEXETPSMaterialCondition::ReadFrame() const {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&Object());
  FrameDatums read;
  if (!associated || FAILED(associated->GetReferenceFrame(read.Frame.Out())) || !read.Frame)
    return std::nullopt;
  QEXITPSList_var datums;
  if (FAILED(read.Frame->GetDatums(datums.Out())) || !datums) return std::nullopt;
  for (int position = 0; position < datums->GetCount(); ++position) {
    QEX_var<QEXITPSComponent> item;
    datums->GetItem(position, item.Out());
    const QEX_var<QEXITPSDatumSimple> datum(item);
    // An item that is not a simple datum still takes a slot, with an empty label, so later
    // positions keep matching the frame's list and the flags.
    read.Labels.push_back(datum ? LabelOf(*datum) : QEXUnicodeString());
  }
  std::array<wchar_t*, kBoxes> texts{};
  const HRESULT result = read.Frame->GetBoxTexts(&texts[0], &texts[1], &texts[2]);
  // The texts are taken over before the result is tested, so those a failing call already handed
  // out are not dropped.
  for (std::size_t box = 0; box < texts.size(); ++box) read.Compartments[box] = QEXTakeWideText(texts[box]);
  if (FAILED(result)) return std::nullopt;
  return read;
}

HRESULT QEXETPSMaterialCondition::GetMaterialCondition(int* oCondition, QEXITPSDatumSimple* iDatum) {
  if (!oCondition) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  int stored = 0;
  if (FAILED(attributes.Read(attr::MaterialCondition, stored))) return E_FAIL;
  const Value value(stored);
  // An unset attribute fails for a datum query too, with 0 in the output.
  if (value.IsUnset()) {
    *oCondition = 0;
    return E_FAIL;
  }
  if (iDatum) return GetDatumCondition(stored, *iDatum, *oCondition);
  // "No condition" fails, as the requirements that mirror the tolerance expect.
  *oCondition = value.Tolerance();
  return *oCondition == 0 ? E_FAIL : S_OK;
}

HRESULT QEXETPSMaterialCondition::GetDatumCondition(int iStored, QEXITPSDatumSimple& iDatum,
                                                    int& oCondition) const {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&Object());
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out())) || !frame) return E_FAIL;
  // The level comes from the frame, not the tolerance. On this path the expert answers, once given
  // the frame and loaded, and the stored integer plays no part.
  if (QEXTPSStandardOf(*frame).Level >= kConditionsInCompartments) {
    QEX_var<QEXIKEBDRFExpert> expert;
    if (FAILED(QEXInstantiate(QEXKEBComponentNumber::FrameExpert, expert.Out())) || !expert) return E_FAIL;
    if (const HRESULT bound = expert->SetAnnotation(QEX_var<QEXITPS>(frame).Get()); FAILED(bound))
      return bound;
    if (const HRESULT loaded = expert->Load(); FAILED(loaded)) return loaded;
    return expert->GetMaterialCondition(&iDatum, oCondition);
  }
  const std::optional<FrameDatums> datums = ReadFrame();
  if (!datums) return E_FAIL;
  const Value value(iStored);
  HRESULT result = E_FAIL;
  // With a stored 0, a datum that no compartment names still gives 0 and success; with another
  // stored value it fails.
  if (iStored == 0) {
    oCondition = 0;
    result = S_OK;
  }
  const QEXUnicodeString label = LabelOf(iDatum);
  const int position = datums->PositionOf(label);
  for (int box = 1; box <= kBoxes; ++box) {
    // The first compartment that names the datum answers; later ones are not looked at.
    if (!datums->Holds(box, label)) continue;
    // A packed field belongs to the datum only once a condition was set for it.
    oCondition = value.IsDecimal() || value.Flagged(position) ? value.Compartment(box) : 0;
    return S_OK;
  }
  return result;
}

HRESULT QEXETPSMaterialCondition::SetMaterialCondition(int iCondition, QEXITPSDatumSimple* iDatum) {
  if (iCondition < Value::kUnset || iCondition > kLastCondition) return E_FAIL;
  QEXAttributes attributes = Attributes();
  int stored = 0;
  if (FAILED(attributes.Read(attr::MaterialCondition, stored))) return E_FAIL;
  if (!iDatum)
    return attributes.Write(attr::MaterialCondition, Value(stored).WithTolerance(iCondition).Stored());
  const std::optional<int> changed = WithDatumCondition(stored, iCondition, *iDatum);
  if (!changed) return E_FAIL;
  return attributes.Write(attr::MaterialCondition, *changed);
}

std::optional<int> QEXETPSMaterialCondition::WithDatumCondition(int iStored, int iCondition,
                                                                QEXITPSDatumSimple& iDatum) const {
  // Unset is no condition a compartment can show.
  if (iCondition == Value::kUnset) return std::nullopt;
  const std::optional<FrameDatums> datums = ReadFrame();
  if (!datums) return std::nullopt;
  const QEXUnicodeString label = LabelOf(iDatum);
  const int position = datums->PositionOf(label);
  Value value(iStored);
  // Beyond the flagged positions the datum's flag would fall into the tolerance's own condition.
  if (!value.IsDecimal() && position >= Value::kFlaggedPositions) return std::nullopt;
  bool held = false;
  // Each compartment naming the datum is changed, so A in both A-B and A-C updates two fields.
  for (int box = 1; box <= kBoxes; ++box) {
    if (!datums->Holds(box, label)) continue;
    held = true;
    if (iCondition != 0 || value.IsDecimal()) {
      value = value.WithCompartment(box, iCondition);
      continue;
    }
    // Clearing a datum's condition keeps the field of a compartment that another flagged datum shares.
    bool shared = false;
    // Example: A and B share box 1 as A-B and both are flagged. Clearing A keeps the field for B
    // and drops A's flag below, after which A reads 0 and B keeps its condition.
    for (int other = 0; other < static_cast<int>(datums->Labels.size()); ++other)
      shared =
          shared || (other != position && value.Flagged(other) && datums->Holds(box, datums->Labels[other]));
    if (!shared) value = value.WithCompartment(box, 0);
  }
  // A datum that no compartment holds is left as it is.
  if (!held) return iStored;
  // The flag makes a packed field count for this datum, so it follows the condition: on for 1 to
  // 3, off for 0.
  return value.WithFlag(position, iCondition != 0).Stored();
}

HRESULT QEXETPSMaterialCondition::GetDatumMaterialConditions(int* oFirst, int* oSecond, int* oThird) {
  if (!oFirst || !oSecond || !oThird) return E_INVALIDARG;
  *oFirst = -1;
  *oSecond = -1;
  *oThird = -1;
  // The outputs are already -1 here, so each failure from this point on leaves -1 in all three.
  if (!IsBound()) return E_FAIL;
  const QEXTPSStandard standard = QEXTPSStandardOf(Object());
  if (!standard.Known || standard.Level >= kConditionsInCompartments) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  int stored = 0;
  if (FAILED(attributes.Read(attr::MaterialCondition, stored))) return E_FAIL;
  const Value value(stored);
  if (value.IsUnset()) return E_FAIL;
  *oFirst = value.Compartment(1);
  *oSecond = value.Compartment(2);
  *oThird = value.Compartment(3);
  return S_OK;
}

// This and the operations below answer E_NOTIMPL and leave their outputs as they are.
HRESULT QEXETPSMaterialCondition::SetDatumMaterialCondition(int, int, int, QEXListValQEXBaseUnknown_var*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::GetDatumMaterialCondition(int, int, int*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::GetDatumCount(int, int*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::GetDatum(int, int, QEXListValQEXBaseUnknown_var*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::SetDatumBoundaryModifier(int, bool, const int*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::GetDatumBoundaryModifier(int, bool*, const int*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::SetDatumBoundaryValue(int, const QEXICkeParm_var&, const int*) {
  return E_NOTIMPL;
}
HRESULT QEXETPSMaterialCondition::GetDatumBoundaryValue(int, QEXICkeParm_var&, const int*) {
  return E_NOTIMPL;
}
