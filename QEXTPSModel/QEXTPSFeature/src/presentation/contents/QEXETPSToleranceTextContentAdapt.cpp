/*
 * Turns a geometric tolerance into the fields of its text content. The tolerance's type selects a
 * characteristic, which gives the keyword, the symbol and the layout, that is, the position of
 * each field. Both GetFields then run the Read methods in turn: each takes its part from the
 * drafting frame or the feature and writes it where the layout says, and a result other than S_OK
 * holds back the later steps that depend on it. The modifier readers append to one shared field,
 * so their order is the order of the characters.
 */
#include "presentation/contents/QEXETPSToleranceTextContentAdapt.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDftTextRangeEditor.h"
#include "drafting/QEXIDrwGDT.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/semantic/QEXITPSCompositeTolerance.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"

namespace {
using Family = QEXETPSToleranceTextContentAdapt::Family;
using Layout = QEXETPSToleranceTextContentAdapt::Layout;

// The characteristics that have a content: their symbol and family. A true position that is also
// composite has the composite family.
struct TypeEntry {
  const QEXIID* Type;
  // The drafting symbol's name; CharacteristicOf turns it into the character.
  const char* Symbol;
  Family Kind;
  // The layout the characteristic takes with a reference frame, when its family has none of its own.
  std::optional<Family> WithFrame = std::nullopt;
};
// No form characteristic reports a reference frame; should one, the four take the four layouts of
// those that do, in order.
constexpr TypeEntry kTypes[] = {
    {&IID_QEXITPSFlatness, "<FLATNESS>", Family::Form, Family::Orientation},
    {&IID_QEXITPSCircularity, "<CIRCULAR>", Family::Form, Family::Position},
    {&IID_QEXITPSCylindricity, "<CYLINDRIC>", Family::Form, Family::CompositePosition},
    {&IID_QEXITPSStraightness, "<STRAIGHT>", Family::Form, Family::Profile},
    {&IID_QEXITPSAngularity, "<ANGULAR>", Family::Orientation},
    {&IID_QEXITPSPerpendicularity, "<PERPENDICULAR>", Family::Orientation},
    {&IID_QEXITPSParallelism, "<PARALLEL>", Family::Orientation},
    {&IID_QEXITPSConcentricity, "<CONCENTRIC>", Family::Orientation},
    {&IID_QEXITPSSymmetry, "<SYMMETRY>", Family::Orientation},
    {&IID_QEXITPSRunOut, "<CIRCULARRUNOUT>", Family::Orientation},
    {&IID_QEXITPSCircularRunOut, "<CIRCULARRUNOUT>", Family::Orientation},
    {&IID_QEXITPSTotalRunOut, "<TOTALRUNOUT>", Family::Orientation},
    {&IID_QEXITPSTruePosition, "<POSITION>", Family::Position},
    {&IID_QEXITPSPositionOfASurface, "<SURFPROFILE>", Family::Profile},
    {&IID_QEXITPSProfileOfASurface, "<SURFPROFILE>", Family::Profile},
    {&IID_QEXITPSPositionOfAnyLine, "<LINEPROFILE>", Family::Profile},
    {&IID_QEXITPSProfileOfAnyLine, "<LINEPROFILE>", Family::Profile},
};

// Null for an object without private access, without a type or of a type the table lacks. The IIDs
// are compared by value, not by address.
const TypeEntry* TypeOf(QEXBaseUnknown* iTolerance) {
  const QEX_var<QEXITPSPrivateAccess> access(iTolerance);
  if (!access) return nullptr;
  const QEXIID* type = nullptr;
  access->GetTypeIID(&type);
  if (!type) return nullptr;
  const auto found =
      std::ranges::find_if(kTypes, [&](const TypeEntry& iEntry) { return *iEntry.Type == *type; });
  return found == std::end(kTypes) ? nullptr : &*found;
}

constexpr const char* KeywordOf(Family iFamily) {
  switch (iFamily) {
    case Family::Form:
      return "SFCC";
    case Family::Orientation:
      return "APPCSR";
    case Family::Position:
      return "POS";
    // No row of kTypes has this as its kind; CharacteristicOf sets it for a composite position.
    case Family::CompositePosition:
      return "COMP_POS";
    case Family::Profile:
      return "SL_PROF";
  }
  return "";
}

// The layouts: of tolerances with a reference frame by family, and of those without.
constexpr int kNone = -1;
// Field 0 holds the symbol in each layout. An entry may be the first of a run: the datums take
// kMostDatums fields, the per-unit parts three and the projected lengths two. Here the datums fill
// 4 to 6, the parts 7 to 9, the frame text 10 and the lengths 11 and 12, hence 13 fields.
constexpr Layout kOrientationLayout{13, 1, 2, 3, 4, 7, 10, 11};
constexpr Layout kPositionLayout{10, 1, 2, 3, 4, kNone, 7, 8};
// Fields 7 to 12 hold the second segment, which is why the frame text comes at 13 rather than at 7
// as in the plain position layout. Adding a field before it means moving the kSecond constants
// too.
constexpr Layout kCompositeLayout{16, 1, 2, 3, 4, kNone, 13, 14};
constexpr Layout kProfileLayout{7, kNone, 1, 2, 3, kNone, 6, kNone};
constexpr Layout kFormLayout{8, 1, 2, 3, kNone, 4, 7, kNone};
constexpr Layout kProfileWithoutFrameLayout{7, kNone, 1, 2, kNone, 3, 6, kNone};
// The second segment of a composite frame: copies of the zone form and modifiers, the second row's
// value and datums.
constexpr int kSecondZoneForm = 7;
constexpr int kSecondValue = 8;
constexpr int kSecondModifiers = 9;
constexpr int kSecondDatums = 10;

const Layout& LayoutWithFrame(Family iFamily) {
  switch (iFamily) {
    case Family::Form:  // has its layout with a frame from the characteristic
    case Family::Orientation:
      return kOrientationLayout;
    case Family::Position:
      return kPositionLayout;
    case Family::CompositePosition:
      return kCompositeLayout;
    case Family::Profile:
      return kProfileLayout;
  }
  return kOrientationLayout;
}

// The rows of a frame: the tolerance and, of a composite or restrictive frame, the second one.
constexpr int kFirstRow = 1;
constexpr int kSecondRow = 2;
constexpr int kMostDatums = 3;
// The texts around the frame (its row 0), the first that says something: below it, then above it.
// The text beside the frame is not one of them.
constexpr int kTextRow = 0;
constexpr int kTextBelow = 1;
constexpr int kTextAbove = 0;

// The modifier characters.
constexpr wchar_t kMaximumMaterial = L'\u24C2';
constexpr wchar_t kLeastMaterial = L'\u24C1';
constexpr wchar_t kProjected = L'\u24C5';
constexpr wchar_t kFreeState = L'\u24BB';
constexpr wchar_t kRegardless = L'\u24C8';
constexpr wchar_t kTangent = L'\u24C9';
constexpr wchar_t kUnequally = L'\u24CA';
constexpr wchar_t kModifierCharacters[] = {kFreeState, kMaximumMaterial, kLeastMaterial, kRegardless,
                                           kProjected, kTangent,         kUnequally};
// The character of a drafting frame's modifier code (QEXDrwGDTModifier), from 0 (none).
constexpr wchar_t kFrameModifiers[] = {0,          kMaximumMaterial, kLeastMaterial, kProjected,
                                       kFreeState, kRegardless,      kTangent};

// Empty for 0 and for a code outside the table, so callers append the answer without a test; 1
// gives the maximum material character.
std::wstring FrameModifier(int iCode) {
  if (iCode <= 0 || iCode >= static_cast<int>(std::size(kFrameModifiers))) return {};
  return std::wstring(1, kFrameModifiers[iCode]);
}

// The text without the first occurrence of each modifier character.
std::wstring WithoutModifiers(std::wstring iText) {
  for (const wchar_t modifier : kModifierCharacters)
    if (const std::size_t at = iText.find(modifier); at != std::wstring::npos) iText.erase(at, 1);
  return iText;
}

// The zone forms written with the diameter symbol, and with "S" before it.
constexpr int kDiameterForms[] = {2, 7, 17, 20};
constexpr int kSphericalForms[] = {11, 18};

// A value with its per-unit basis ("0.05/100X100"): the value, then the unit's two sides. None when
// the text cannot be split so.
std::optional<std::array<std::wstring, 3>> SplitPerUnit(const std::wstring& iText) {
  // "0.05/100X100" has its slash at 4 and its cross at 8, giving "0.05", "100" and "100";
  // "0.05/100" leaves the third part empty. When there is a cross, it must follow the slash with a
  // side between them, and a value must precede the slash; otherwise the answer is none.
  const std::size_t slash = iText.find(L'/');
  if (slash == std::wstring::npos) return std::array<std::wstring, 3>{iText, L"", L""};
  const std::size_t cross = iText.find(L'X');
  if (cross == std::wstring::npos)
    return std::array<std::wstring, 3>{iText.substr(0, slash), iText.substr(slash + 1), L""};
  if (slash != 0 && cross > slash + 1)
    return std::array<std::wstring, 3>{iText.substr(0, slash), iText.substr(slash + 1, cross - slash - 1),
                                       iText.substr(cross + 1)};
  return std::nullopt;
}

// The frame writes the zone's diameter symbol before a value, which has a field of its own.
std::wstring WithoutZoneForm(std::wstring iValue, const QEXUnicodeString& iZoneForm) {
  if (!iZoneForm.IsEmpty() && iValue.starts_with(iZoneForm.Wide())) iValue.erase(0, iZoneForm.Wide().size());
  return iValue;
}

bool Has(int iField) {
  return iField != kNone;
}
}  // namespace

// ---- The kind and the characteristic

HRESULT QEXETPSToleranceTextContentAdapt::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  // Fails for an object without private access. A type the table lacks is reported and still
  // answers S_OK, with an empty keyword.
  if (!QEX_var<QEXITPSPrivateAccess>(&Object())) return E_FAIL;
  const std::optional<Characteristic> characteristic = CharacteristicOf();
  return Kind(characteristic ? KeywordOf(characteristic->Kind) : "", oKind, oVersion);
}

std::optional<QEXETPSToleranceTextContentAdapt::Characteristic>
QEXETPSToleranceTextContentAdapt::CharacteristicOf() {
  const TypeEntry* type = TypeOf(&Object());
  if (!type) {
    check::Failure("Unexpected symbol", QEX_HERE);
    return std::nullopt;
  }
  // Without a layout of its own the characteristic takes the one of its kind: angularity gets
  // Orientation for both, flatness Form as kind and Orientation with a frame.
  Characteristic characteristic{type->Symbol, type->Kind, type->WithFrame.value_or(type->Kind)};
  ReplaceSymbolName(&characteristic.Symbol);
  // The table has one type for true positions, so the composite ones are told apart by their
  // interface; other composite tolerances keep the family of their type.
  if (type->Kind == Family::Position && QEX_var<QEXITPSCompositeTolerance>(&Object())) {
    characteristic.Kind = Family::CompositePosition;
    characteristic.WithFrame = Family::CompositePosition;
  }
  return characteristic;
}

std::unique_ptr<QEXUnicodeString[]> QEXETPSToleranceTextContentAdapt::FieldsOf(
    const Layout& iLayout, const QEXUnicodeString& iSymbol) {
  // The other fields start empty, and one that no step fills is still handed out, which keeps the
  // positions of the rest.
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(iLayout.Count);
  fields[0] = iSymbol;
  return fields;
}

QEXIDrwGDT_var QEXETPSToleranceTextContentAdapt::Frame() {
  return QEXIDrwGDT_var(&Object());
}

// ---- The parts of the frame

HRESULT QEXETPSToleranceTextContentAdapt::ReadZoneForm(QEXUnicodeString& oForm) {
  // A tolerance without a zone, or with a form in neither list, is no failure: the form stays
  // empty. Form 2 gives the diameter symbol and form 11 the same with "S" before it.
  const QEXITPSToleranceZone_var zone(&Object());
  int form = 0;
  if (!zone || FAILED(zone->GetZoneForm(&form))) return S_OK;
  QEXUnicodeString diameter;
  const bool round = std::ranges::find(kDiameterForms, form) != std::end(kDiameterForms);
  const bool spherical = std::ranges::find(kSphericalForms, form) != std::end(kSphericalForms);
  if (!round && !spherical) return S_OK;
  CharacterFromSymbolName("<DIAMETER>", &diameter);
  oForm = spherical ? QEXUnicodeString("S") + diameter : diameter;
  return S_OK;
}

// A restrictive tolerance has its value in the first row and the restriction, with its unit, in
// the second. Otherwise the first row holds both: "0.05/100X100" gives the value "0.05" and the
// parts "", "100" and "100". The zone form must be read beforehand, since it is cut from the front
// of the values.
HRESULT QEXETPSToleranceTextContentAdapt::ReadValue(QEXUnicodeString* ioFields, const Layout& iLayout,
                                                    const QEXUnicodeString& iZoneForm) {
  const QEXIDrwGDT_var frame = Frame();
  if (!frame) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  if (!check::Condition(attributes.IsBound(), QEX_HERE)) return E_UNEXPECTED;
  QEXUnicodeString first;
  int firstModifier = 0;
  frame->GetToleranceValue(kFirstRow, first, firstModifier);
  bool restrictive = false;
  // An attribute that is not held counts as not restrictive.
  if (attributes.Holds(attr::RestrictiveValue)) attributes.Read(attr::RestrictiveValue, restrictive);
  std::wstring value;
  std::array<std::wstring, 3> perUnit;
  bool split = true;
  if (restrictive) {
    QEXUnicodeString second;
    int secondModifier = 0;
    frame->GetToleranceValue(kSecondRow, second, secondModifier);
    value = first.Wide();
    // The second row's modifier goes on before the split and is not removed later: "0.02" with
    // code 1 gives the part "0.02" followed by the maximum material character.
    const std::optional<std::array<std::wstring, 3>> parts =
        SplitPerUnit(second.Wide() + FrameModifier(secondModifier));
    if (parts) perUnit = *parts;
    split = parts.has_value();
  } else if (const std::optional<std::array<std::wstring, 3>> parts = SplitPerUnit(first.Wide()); parts) {
    value = (*parts)[0];
    perUnit = {L"", (*parts)[1], (*parts)[2]};
  } else {
    split = false;
  }
  // A first row that cannot be split leaves value and parts empty and still answers S_OK; with a
  // restrictive tolerance the value is known, so the parts alone are left out.
  if (!split && !restrictive) return S_OK;
  value = WithoutZoneForm(std::move(value), iZoneForm);
  if (restrictive) perUnit[0] = WithoutZoneForm(std::move(perUnit[0]), iZoneForm);
  if (Has(iLayout.Value)) ioFields[iLayout.Value] = QEXUnicodeString(WithoutModifiers(value));
  if (split && Has(iLayout.Restrictive))
    for (int part = 0; part < 3; ++part)
      ioFields[iLayout.Restrictive + part] = QEXUnicodeString(perUnit[static_cast<std::size_t>(part)]);
  return S_OK;
}

// These codes are the tolerance's own and not those of kFrameModifiers: 3 is regardless here and
// projected there. An unknown code is reported and adds nothing, yet S_OK lets the reading go on;
// a missing interface stops it.
HRESULT QEXETPSToleranceTextContentAdapt::ReadMaterialCondition(QEXUnicodeString& ioModifiers) {
  const QEXITPSMaterialCondition_var condition(&Object());
  if (!condition) return E_FAIL;
  int code = 0;
  condition->GetMaterialCondition(&code, nullptr);
  constexpr wchar_t kConditions[] = {0, kMaximumMaterial, kLeastMaterial, kRegardless};
  if (code < 0 || code >= static_cast<int>(std::size(kConditions))) {
    check::Failure("Unexpected symbol", QEX_HERE);
    return S_OK;
  }
  if (code != 0) ioModifiers.Append(std::wstring(1, kConditions[code]));
  return S_OK;
}

HRESULT QEXETPSToleranceTextContentAdapt::ReadProjectedZone(QEXUnicodeString& ioModifiers) {
  const QEXAttributes attributes = Attributes();
  if (!check::Condition(attributes.IsBound(), QEX_HERE)) return E_UNEXPECTED;
  bool projected = false;
  if (attributes.Holds(attr::ProjTolZone)) attributes.Read(attr::ProjTolZone, projected);
  if (projected) ioModifiers.Append(std::wstring(1, kProjected));
  return S_OK;
}

// The tangent plane is optional: an object without the interface passes, unlike one without
// material condition or free state.
HRESULT QEXETPSToleranceTextContentAdapt::ReadTangentPlane(QEXUnicodeString& ioModifiers) {
  const QEX_var<QEXITPSTangentPlane> tangent(&Object());
  if (!tangent) return S_OK;
  int value = 0;
  tangent->GetTangentPlane(&value);
  if (value == 1)
    ioModifiers.Append(std::wstring(1, kTangent));
  else if (value != 0)
    check::Failure("Unexpected symbol", QEX_HERE);
  return S_OK;
}

// The sense is the reverse of the tangent plane's: 0 adds the character and 1 adds nothing.
HRESULT QEXETPSToleranceTextContentAdapt::ReadFreeState(QEXUnicodeString& ioModifiers) {
  const QEXITPSFreeState_var freeState(&Object());
  if (!freeState) return E_FAIL;
  // 0 is the free state; an unread value counts as none of the codes.
  constexpr int kUnread = -1;
  constexpr int kFree = 0;
  constexpr int kNotFree = 1;
  int value = kUnread;
  freeState->GetFreeState(&value);
  if (value == kFree)
    ioModifiers.Append(std::wstring(1, kFreeState));
  else if (value != kNotFree)
    check::Failure("Unexpected symbol", QEX_HERE);
  return S_OK;
}

// oDatums must have room for kMostDatums fields, and the check keeps a longer row from running
// into the fields behind them. The frame counts its references from 1, the fields from 0.
HRESULT QEXETPSToleranceTextContentAdapt::ReadDatums(int iRow, QEXUnicodeString* oDatums) {
  const QEXIDrwGDT_var frame = Frame();
  if (!frame) return E_FAIL;
  int count = 0;
  frame->GetDatumReferenceCount(iRow, count);
  if (!check::Condition(count <= kMostDatums, QEX_HERE)) return E_UNEXPECTED;
  for (int index = 1; index <= count; ++index) {
    QEXUnicodeString text;
    int modifier = 0;
    frame->GetDatumReference(iRow, index, text, modifier);
    oDatums[index - 1] = QEXUnicodeString(text.Wide() + FrameModifier(modifier));
  }
  return S_OK;
}

HRESULT QEXETPSToleranceTextContentAdapt::ReadFrameText(QEXUnicodeString& oText) {
  const QEXIDftGDT_var frame(&Object());
  if (!frame) return S_OK;
  for (const int box : {kTextBelow, kTextAbove}) {
    QEXIDftTextRangeEditor_var text;
    // S_FALSE is no text either, so the test is against S_OK rather than with FAILED.
    if (frame->GetBoxText(kTextRow, box, text.Out()) != S_OK || !text) continue;
    QEXUnicodeString string;
    text->GetString(string, static_cast<int>(QEXTextRangeMode::Whole));
    if (string.IsEmpty()) continue;
    oText = string;
    break;
  }
  return S_OK;
}

HRESULT QEXETPSToleranceTextContentAdapt::ReadProjectedLengths(QEXUnicodeString* oLengths) {
  const QEX_var<QEXITPSProjectedToleranceZone> zone(&Object());
  if (!zone) return S_OK;
  QEXITPSList* made = nullptr;
  zone->GetLengthDimensions(&made);
  const QEX_var<QEXITPSList> dimensions = QEX_var<QEXITPSList>::Adopt(made);
  if (!dimensions) return S_OK;
  constexpr int kMostLengths = 2;
  // The layouts keep two fields for the lengths, at their end, so a third would be written past
  // the array.
  if (!check::Condition(dimensions->GetCount() <= kMostLengths, QEX_HERE)) return E_UNEXPECTED;
  HRESULT result = S_OK;
  for (int position = 0; position < dimensions->GetCount(); ++position) {
    QEX_var<QEXITPSComponent> item;
    dimensions->GetItem(position, item.Out());
    if (!check::Pointer(item.Get(), QEX_HERE)) return E_UNEXPECTED;
    const QEXIDftGraphicDimension_var graphic(item.Get());
    DimensionTextFileds texts;
    result = graphic ? graphic->GetTextFields(texts) : E_FAIL;
    // Prefix, value and suffix, from the same texts that the dimension content takes for them.
    oLengths[position] = texts.Text4 + texts.Text1 + texts.Text5;
  }
  return result;
}

// The second row's modifier code is not used: a composite frame's second modifiers field is a copy
// of the first one.
HRESULT QEXETPSToleranceTextContentAdapt::ReadSecondValue(QEXUnicodeString& oValue,
                                                          const QEXUnicodeString& iZoneForm) {
  const QEXIDrwGDT_var frame = Frame();
  if (!frame) return E_FAIL;
  QEXUnicodeString value;
  int modifier = 0;
  frame->GetToleranceValue(kSecondRow, value, modifier);
  oValue = QEXUnicodeString(WithoutModifiers(WithoutZoneForm(value.Wide(), iZoneForm)));
  return S_OK;
}

// Reads the first row again, because ReadValue has already taken the mark out: of "0.5Ⓤ0.2" it
// leaves "0.50.2". Here the value becomes "0.5" and the modifiers, "Ⓜ" say, become "Ⓤ0.2Ⓜ". It
// therefore has to run after ReadValue and after the readers that append modifiers.
HRESULT QEXETPSToleranceTextContentAdapt::SplitUnequallyDisposed(QEXUnicodeString& ioValue,
                                                                 QEXUnicodeString& ioModifiers,
                                                                 bool iWholeWhenEven) {
  const QEXIDrwGDT_var frame = Frame();
  if (!frame) return E_FAIL;
  QEXUnicodeString text;
  int modifier = 0;
  frame->GetToleranceValue(kFirstRow, text, modifier);
  const std::wstring& whole = text.Wide();
  const std::size_t at = whole.find(kUnequally);
  if (at == std::wstring::npos) {
    // With the flag the whole row replaces the value, per-unit basis included; without it the
    // "0.05" that ReadValue took from "0.05/100X100" stays.
    if (iWholeWhenEven) ioValue = QEXUnicodeString(WithoutModifiers(whole));
    return S_OK;
  }
  ioValue = QEXUnicodeString(WithoutModifiers(whole.substr(0, at)));
  const std::wstring after = WithoutModifiers(whole.substr(at + 1));
  if (!after.empty()) ioModifiers = QEXUnicodeString(std::wstring(1, kUnequally) + after) + ioModifiers;
  return S_OK;
}

// ---- The layouts

HRESULT QEXETPSToleranceWithDRFTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  // An unlisted type still gets fields, in the orientation layout with an empty symbol, and the
  // array goes out whether or not a step failed.
  const std::optional<Characteristic> characteristic = CharacteristicOf();
  const Family family = characteristic ? characteristic->WithFrame : Family::Orientation;
  const Layout& layout = LayoutWithFrame(family);
  std::unique_ptr<QEXUnicodeString[]> fields = FieldsOf(layout, characteristic ? characteristic->Symbol : "");
  QEXUnicodeString* field = fields.get();
  QEXUnicodeString zoneForm;
  HRESULT result = S_OK;
  if (Has(layout.ZoneForm)) {
    result = ReadZoneForm(zoneForm);
    field[layout.ZoneForm] = zoneForm;
  }
  if (result == S_OK) result = ReadValue(field, layout, zoneForm);
  // Bound to the field itself: the four readers append material condition, projected zone, tangent
  // plane and free state in that order.
  QEXUnicodeString& modifiers = field[layout.Modifiers];
  if (result == S_OK) result = ReadMaterialCondition(modifiers);
  if (result == S_OK) result = ReadProjectedZone(modifiers);
  if (result == S_OK) result = ReadTangentPlane(modifiers);
  if (result == S_OK) result = ReadFreeState(modifiers);
  if (result == S_OK) result = ReadDatums(kFirstRow, field + layout.Datums);
  if (result == S_OK) result = ReadFrameText(field[layout.FrameText]);
  if (family == Family::CompositePosition) {
    // Copied after the modifier readers have run, and even after a failure, as the second segment
    // repeats the first one's zone form and modifiers.
    field[kSecondZoneForm] = field[layout.ZoneForm];
    field[kSecondModifiers] = field[layout.Modifiers];
    if (result == S_OK) result = ReadSecondValue(field[kSecondValue], zoneForm);
    if (result == S_OK) result = ReadDatums(kSecondRow, field + kSecondDatums);
  }
  if (result == S_OK && family == Family::Profile)
    result = SplitUnequallyDisposed(field[layout.Value], modifiers);
  if (result == S_OK && Has(layout.Projected)) result = ReadProjectedLengths(field + layout.Projected);
  HandOut(std::move(fields), layout.Count, oFields, oCount);
  return result;
}

// Without a frame, form and profile tolerances alone have a content; the others fail before an
// array is made, and the outputs stay untouched.
HRESULT QEXETPSToleranceWithoutDRFTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  const std::optional<Characteristic> characteristic = CharacteristicOf();
  if (!characteristic || (characteristic->Kind != Family::Form && characteristic->Kind != Family::Profile))
    return E_FAIL;
  const bool form = characteristic->Kind == Family::Form;
  const Layout& layout = form ? kFormLayout : kProfileWithoutFrameLayout;
  std::unique_ptr<QEXUnicodeString[]> fields = FieldsOf(layout, characteristic->Symbol);
  QEXUnicodeString* field = fields.get();
  QEXUnicodeString zoneForm;
  HRESULT result = S_OK;
  if (form) {
    result = ReadZoneForm(zoneForm);
    field[layout.ZoneForm] = zoneForm;
  }
  QEXUnicodeString& modifiers = field[layout.Modifiers];
  if (result == S_OK) result = ReadMaterialCondition(modifiers);
  if (result == S_OK) result = ReadFreeState(modifiers);
  if (form) {
    if (result == S_OK) result = ReadValue(field, layout, zoneForm);
  } else {
    // A profile's value is read whatever came before; a shifted zone's shift is no part of it.
    HRESULT value = ReadValue(field, layout, zoneForm);
    if (value == S_OK) value = SplitUnequallyDisposed(field[layout.Value], modifiers, false);
    // The first failure wins: a failed modifier reader is told even when the value was read.
    if (result == S_OK) result = value;
  }
  if (result == S_OK) result = ReadFrameText(field[layout.FrameText]);
  HandOut(std::move(fields), layout.Count, oFields, oCount);
  return result;
}

// Answers 1 for a type in kTypes, by the same lookup that CharacteristicOf relies on, so a new
// characteristic needs a row there before either accepts it.
extern "C" QEX_LIBRARY_API int QEXTPSConditionTextContent(QEXBaseUnknown* iObject, const QEXIID&) {
  return iObject && TypeOf(iObject) ? 1 : 0;
}
