#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "QEXTPSReferenceFrameRedraw.h"
#include "drafting/QEXAnnIndicators.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "features/QEXAttributes.h"
#include "messages/QEXMsgCatalog.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"
#include "tolerancing/semantic/QEXITPSCollectionPlane.h"
#include "tolerancing/semantic/QEXITPSCompositeTolerance.h"
#include "tolerancing/semantic/QEXITPSIndividualElementControl.h"
#include "tolerancing/semantic/QEXITPSIntersectionPlane.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"
#include "tolerancing/semantic/QEXITPSOrientationPlane.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "tolerancing/semantic/QEXITPSReciprocity.h"
#include "tolerancing/semantic/QEXITPSShiftedProfileTolerance.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"
#include "tolerancing/semantic/QEXITPSTolerancePerUnitBasisRestrictiveValue.h"
#include "tolerancing/semantic/QEXITPSToleranceUnitBasisValue.h"
#include "tolerancing/semantic/QEXITPSUnitBasisRefinement.h"

namespace {
constexpr std::string_view kToleranceLateTypes[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF"};

// The symbol a frame row shows for each characteristic a tolerance answers.
struct Characteristic {
  const QEXIID* Marker;
  QEXDftToleranceSymbol Symbol;
};
constexpr Characteristic kCharacteristics[] = {
    {&IID_QEXITPSStraightness, QEXDftToleranceSymbol::Straightness},
    {&IID_QEXITPSFlatness, QEXDftToleranceSymbol::Flatness},
    {&IID_QEXITPSCircularity, QEXDftToleranceSymbol::Circularity},
    {&IID_QEXITPSCylindricity, QEXDftToleranceSymbol::Cylindricity},
    {&IID_QEXITPSProfileOfAnyLine, QEXDftToleranceSymbol::LineProfile},
    {&IID_QEXITPSProfileOfASurface, QEXDftToleranceSymbol::SurfaceProfile},
    {&IID_QEXITPSPatternTruePos, QEXDftToleranceSymbol::Position},
    {&IID_QEXITPSAngularity, QEXDftToleranceSymbol::Angularity},
    {&IID_QEXITPSPerpendicularity, QEXDftToleranceSymbol::Perpendicularity},
    {&IID_QEXITPSParallelism, QEXDftToleranceSymbol::Parallelism},
    {&IID_QEXITPSTruePosition, QEXDftToleranceSymbol::Position},
    {&IID_QEXITPSConcentricity, QEXDftToleranceSymbol::Concentricity},
    {&IID_QEXITPSSymmetry, QEXDftToleranceSymbol::Symmetry},
    {&IID_QEXITPSPositionOfAnyLine, QEXDftToleranceSymbol::LineProfile},
    {&IID_QEXITPSPositionOfASurface, QEXDftToleranceSymbol::SurfaceProfile},
    {&IID_QEXITPSCircularRunOut, QEXDftToleranceSymbol::CircularRunOut},
    {&IID_QEXITPSTotalRunOut, QEXDftToleranceSymbol::TotalRunOut},
};

// The zone forms whose zone lies within a cylinder, whose value the frame writes after the diameter
// symbol: a point located in two directions, an axis, the axes of a pattern.
constexpr int kCylindricalZoneForms[] = {2, 7, 20};
constexpr std::string_view kDiameterTag = "<DIAMETER>";

// The combined zone of a tolerance on a collection of features, written right after the value.
constexpr std::string_view kCombinedZoneTag = "<CZ>";
// The unequally disposed zone of a shifted profile, written between the value and its shift.
constexpr std::string_view kUnequallyTag = "<UNEQUALLY>";
// The material condition of the value (1 maximum, 2 least material, 3 the circled S), the reciprocity
// that may follow a maximum or least material condition, and statistical tolerancing, written after
// the value in this order.
constexpr std::string_view kConditionTags[] = {"<MMC>", "<LMC>", "<RFS>"};
constexpr std::string_view kReciprocityTag = "<RECIPROCITY>";
constexpr std::string_view kStatisticalTag = "<ST>";
// The geometric modifiers of the value, written after its material condition: a projected zone, the
// free state (its value 0), a tangent plane.
constexpr std::string_view kProjectedTag = "<PROJECTED>";
constexpr std::string_view kFreeStateTag = "<FREESTATE>";
constexpr std::string_view kTangentPlaneTag = "<TANGENTPLANE>";
constexpr int kInFreeState = 0;

// The first row of a frame: the characteristic and the tolerance value.
constexpr int kToleranceRow = 1;
// The texts around the frame, in its row 0: above it the upper note; below it the wording of the
// individual element control, then the lower note, a line each; beside it, to the right of its first
// row, the middle note.
constexpr int kAroundRow = 0;
constexpr int kAboveBox = 0;
constexpr int kBelowBox = 1;
constexpr int kBesideBox = 2;
constexpr int kUpperNote = 0;
constexpr int kMiddleNote = 1;
constexpr int kLowerNote = 2;
constexpr std::string_view kLineBreak = "\n";

// The unit basis: a length, or the two sides of an area ("0.05/100X100").
constexpr std::string_view kPerUnit = "/";
constexpr std::string_view kAreaSides = "X";

// The wordings of the individual element control, by its value (1 each element, 2 each radial
// element) and the standard's family.
constexpr std::string_view kWordings = "QEXTPSTolFeatFrame";
constexpr std::string_view kISOWordings[] = {"ISO_EachElement", "ISO_EachRadialElement"};
constexpr std::string_view kASMEWordings[] = {"ASME_EachElement", "ASME_EachRadialElement"};

// The auxiliary feature indicators, each an indicator frame adjoining the tolerance frame after its
// first row, in this order: the intersection plane, the orientation plane, the collection plane. Each
// shows the symbol of its plane's kind and the label of its datum feature.
constexpr QEXAdjacentIndicatorKind kIntersectionPlaneForm = QEXAdjacentIndicatorKind::Leading;
constexpr QEXAdjacentIndicatorKind kOrientationPlaneForm = QEXAdjacentIndicatorKind::Enclosed;
constexpr QEXAdjacentIndicatorKind kCollectionPlaneForm = QEXAdjacentIndicatorKind::Ringed;
struct PlaneSymbol {
  const QEXIID* Kind;
  std::string_view Tag;
};
constexpr PlaneSymbol kPlaneSymbols[] = {
    {&IID_QEXITPSPerpendicularity, "<PERPENDICULAR>"},
    {&IID_QEXITPSParallelism, "<PARALLEL>"},
    {&IID_QEXITPSAngularity, "<ANGULAR>"},
    {&IID_QEXITPSSymmetry, "<SYMMETRY>"},
};

// An indicator frame as the tolerance frame holds it.
struct Indicator {
  int Kind = 0;
  QEXUnicodeString Tag;
  QEXUnicodeString Text;
  bool operator==(const Indicator&) const = default;
};

QEXUnicodeString LabelOf(QEXITPSDatumSimple* iDatum) {
  wchar_t* label = nullptr;
  if (!iDatum || FAILED(iDatum->GetLabel(&label)) || !label) return QEXUnicodeString();
  QEXUnicodeString text(label);
  std::free(label);
  return text;
}

// The indicator of one auxiliary plane of the tolerance, when the tolerance names its kind.
template <class Plane>
void AppendPlaneIndicator(QEXBaseUnknown& iTolerance, QEXAdjacentIndicatorKind iForm,
                          HRESULT (Plane::*iGetKind)(const QEXIID**),
                          HRESULT (Plane::*iGetDatum)(QEXITPSDatumSimple_var&),
                          std::vector<Indicator>& ioShown) {
  const QEX_var<Plane> plane(&iTolerance);
  const QEXIID* kind = nullptr;
  if (!plane || ((*plane).*iGetKind)(&kind) != S_OK || !kind) return;
  const auto symbol = std::ranges::find_if(
      kPlaneSymbols, [kind](const PlaneSymbol& iSymbol) { return *iSymbol.Kind == *kind; });
  if (symbol == std::end(kPlaneSymbols)) return;
  QEXITPSDatumSimple_var datum;
  ((*plane).*iGetDatum)(datum);
  ioShown.push_back({static_cast<int>(iForm), QEXUnicodeString(symbol->Tag), LabelOf(datum.Get())});
}

bool Answers(QEXObject& iObject, const QEXIID& iIID) {
  QEXBaseUnknown_var answered;
  return SUCCEEDED(iObject.Query(iIID, answered.OutVoid()));
}

// A row of the frame below the first: a further segment of a composite tolerance, or the restrictive
// value of a tolerance per unit basis. A segment repeats the first compartments of the first row.
struct FurtherRow {
  QEXUnicodeString Value;
  int RepeatedCompartments = 0;
};

// Draws a tolerance into its tolerance frame from what the annotation model says of it, writing only
// what differs from what the frame holds:
// - the characteristic of the first row, its value with the diameter symbol of a cylindrical zone,
//   written by the tolerance's numerical display code and followed by the combined zone, the symbols
//   of its modifiers and, per unit basis, the unit ("/100X100" or "/100");
// - the compartments of its reference frame;
// - the rows that follow with the same characteristic: the refinement and third segments of a
//   composite tolerance with their repeated compartments, or else the restrictive value per unit
//   basis. Rows of another characteristic stand for other requirements and stay as they are;
// - the indicator frames that adjoin the first row: the intersection, orientation and collection
//   planes, each its kind's symbol and its datum's label;
// - the text above the frame (the upper note), the text below it (the wording of the individual
//   element control, then the lower note) and the text beside it (the middle note), where the
//   tolerance keeps them.
class QEXTPSToleranceRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once the frame shows the tolerance, its reference frame included; S_FALSE when the tolerance
  // is not drawn by a frame;
  // E_FAIL for a removed tolerance, or when the frame cannot take what it must show (the tolerance
  // then keeps what it showed).
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEXIDftGDT_var frame = Frame();
    if (!frame) return S_FALSE;
    if (FAILED(EnsureToleranceRow(*frame))) return E_FAIL;
    if (FAILED(WriteCharacteristic(*frame))) return E_FAIL;
    if (FAILED(WriteValue(*frame))) return E_FAIL;
    if (FAILED(QEXWriteDatumReferences(Object(), *frame))) return E_FAIL;
    if (FAILED(WriteFurtherRows(*frame))) return E_FAIL;
    if (FAILED(WriteIndicators(*frame))) return E_FAIL;
    return SUCCEEDED(WriteTextsAround(*frame)) ? S_OK : E_FAIL;
  }

 private:
  // The frame of the drafting annotation that draws the tolerance; null when it is drawn otherwise.
  QEXIDftGDT_var Frame() const {
    const QEX_var<QEXIKEBDrawable> drawable(&Object());
    QEXIDftAnnotation_var drawn;
    if (!drawable || FAILED(drawable->GetAnnotation(drawn.Out())) || !drawn) return {};
    return QEXIDftGDT_var(drawn.Get());
  }

  static HRESULT EnsureToleranceRow(QEXIDftGDT& ioFrame) {
    int rows = 0;
    if (FAILED(ioFrame.GetRowCount(rows))) return E_FAIL;
    return rows >= kToleranceRow ? S_OK : ioFrame.AddRow(kToleranceRow, nullptr);
  }

  QEXDftToleranceSymbol Symbol() const {
    const auto found = std::ranges::find_if(
        kCharacteristics, [this](const Characteristic& iEntry) { return Answers(Object(), *iEntry.Marker); });
    return found == std::end(kCharacteristics) ? QEXDftToleranceSymbol::NoTolerance : found->Symbol;
  }

  HRESULT WriteCharacteristic(QEXIDftGDT& ioFrame, int iRow = kToleranceRow) const {
    const int symbol = static_cast<int>(Symbol());
    int shown = -1;
    if (FAILED(ioFrame.GetRowMode(iRow, shown))) return E_FAIL;
    return shown == symbol ? S_OK : ioFrame.SetRowMode(iRow, symbol);
  }

  // ---- The values

  // A value in millimetres as the tolerance writes its numbers.
  std::optional<QEXUnicodeString> Number(double iMillimetres) const {
    QEXUnicodeString number;
    if (FAILED(QEXWriteTolerance(iMillimetres, QEXToleranceDisplayCode(&Object()), number)))
      return std::nullopt;
    return number;
  }

  // A value of one of the tolerance's segments as the frame writes it: the diameter symbol of a
  // cylindrical zone, the number, the unequally disposed zone's shift when given, the combined zone
  // when asked, the modifiers' symbols. None when a symbol is one that the frame's standard cannot
  // write.
  std::optional<QEXUnicodeString> SegmentText(QEXIDftGDT& iFrame, double iMillimetres, bool iCombinedZone,
                                              std::optional<double> iShift = std::nullopt) const {
    std::optional<QEXUnicodeString> number = Number(iMillimetres);
    if (!number) return std::nullopt;
    if (iShift) {
      const std::optional<QEXUnicodeString> shift = Number(*iShift);
      if (!shift || !AppendTranslated(iFrame, std::vector<std::string_view>{kUnequallyTag}, *number))
        return std::nullopt;
      number->Append(*shift);
    }
    const QEXITPSToleranceZone_var zone(&Object());
    int form = 0;
    if (zone) zone->GetZoneForm(&form);
    std::vector<std::string_view> before;
    if (std::ranges::find(kCylindricalZoneForms, form) != std::end(kCylindricalZoneForms))
      before.push_back(kDiameterTag);
    std::vector<std::string_view> after;
    if (iCombinedZone && CombinedZone()) after.push_back(kCombinedZoneTag);
    std::ranges::copy(ModifierTags(), std::back_inserter(after));
    QEXUnicodeString text;
    if (!AppendTranslated(iFrame, before, text)) return std::nullopt;
    text.Append(*number);
    if (!AppendTranslated(iFrame, after, text)) return std::nullopt;
    return text;
  }

  // The first row's value; none when the tolerance has no value or the frame cannot write it.
  std::optional<QEXUnicodeString> ValueText(QEXIDftGDT& iFrame) const {
    const QEXITPSToleranceZone_var zone(&Object());
    double millimetres = 0.0;
    if (!zone || FAILED(zone->GetToleranceValue(&millimetres, 0))) return std::nullopt;
    std::optional<QEXUnicodeString> text = SegmentText(iFrame, millimetres, true, Shift());
    // A restrictive value takes the unit to a row of its own.
    if (text && !RestrictiveValue() && !AppendUnitBasis(*text)) return std::nullopt;
    return text;
  }

  // The shift of an unequally disposed profile zone, in millimetres; none for a zone that is not
  // shifted, or whose shift cannot be read.
  std::optional<double> Shift() const {
    const QEXITPSShiftedProfileTolerance_var shifted(&Object());
    double millimetres = 0.0;
    if (!shifted || FAILED(shifted->GetShiftValue(&millimetres, 0))) return std::nullopt;
    return millimetres;
  }

  // Whether the tolerance shows the combined-zone modifier: where it is offered, as its flag says; a
  // tolerance that has no flag yet shows it, as the modifier starts displayed.
  bool CombinedZone() const {
    if (!Answers(Object(), IID_QEXITPSCZModifier)) return false;
    const QEXAttributes attributes(static_cast<QEXBaseUnknown*>(&Object()));
    const Attribute<bool> flag("DisplayCZModifier");
    bool display = true;
    if (attributes.Holds(flag)) attributes.Read(flag, display);
    return display;
  }

  // The tags of the modifiers the tolerance's value carries, in their order.
  std::vector<std::string_view> ModifierTags() const {
    std::vector<std::string_view> tags;
    int condition = 0;
    if (const QEX_var<QEXITPSMaterialCondition> material(&Object());
        material && SUCCEEDED(material->GetMaterialCondition(&condition, nullptr)) && condition >= 1 &&
        condition <= static_cast<int>(std::size(kConditionTags)))
      tags.push_back(kConditionTags[condition - 1]);
    // Reciprocity answers S_FALSE without a maximum or least material condition.
    bool reciprocity = false;
    if (const QEXITPSReciprocity_var requirement(&Object());
        requirement && requirement->GetReciprocity(&reciprocity) == S_OK && reciprocity)
      tags.push_back(kReciprocityTag);
    // Geometric modifiers: each answers only while the tolerance carries it.
    if (Answers(Object(), IID_QEXITPSProjectedToleranceZone)) tags.push_back(kProjectedTag);
    int freeState = -1;
    if (const QEX_var<QEXITPSFreeState> free(&Object());
        free && SUCCEEDED(free->GetFreeState(&freeState)) && freeState == kInFreeState)
      tags.push_back(kFreeStateTag);
    if (Answers(Object(), IID_QEXITPSTangentPlane)) tags.push_back(kTangentPlaneTag);
    bool statistical = false;
    if (const QEX_var<QEXITPSStatisticalTolerancing> tolerancing(&Object());
        tolerancing && SUCCEEDED(tolerancing->GetStatisticalTolerancing(&statistical)) && statistical)
      tags.push_back(kStatisticalTag);
    return tags;
  }

  // The unit of a tolerance per unit basis, "/L1XL2" for an area of either form and "/L1" for a
  // length, its lengths written as the tolerance writes its numbers; empty for a tolerance that applies
  // as a whole (the lengths are offered only while the unit basis is on). None when a length cannot be
  // written.
  std::optional<QEXUnicodeString> UnitBasis() const {
    const QEXITPSToleranceUnitBasisValue_var unit(&Object());
    double first = 0.0;
    double second = 0.0;
    if (!unit || FAILED(unit->GetUnitBasisValues(&first, &second))) return QEXUnicodeString();
    int form = 0;
    if (const QEXITPSUnitBasisRefinement_var refinement(&Object()); refinement)
      refinement->GetUnitBasisAreaRadio(&form);
    const std::optional<QEXUnicodeString> length = Number(first);
    const std::optional<QEXUnicodeString> width = Number(second);
    if (!length || !width) return std::nullopt;
    QEXUnicodeString text(kPerUnit);
    text.Append(*length);
    if (QEXTPSIsUnitBasisArea(form)) {
      text.Append(kAreaSides);
      text.Append(*width);
    }
    return text;
  }

  // Appends the unit of a tolerance per unit basis; false when it cannot be written.
  bool AppendUnitBasis(QEXUnicodeString& ioText) const {
    const std::optional<QEXUnicodeString> unit = UnitBasis();
    if (unit) ioText.Append(*unit);
    return unit.has_value();
  }

  bool RestrictiveValue() const {
    return !QEXITPSTolerancePerUnitBasisRestrictiveValue_var(&Object()).IsNull();
  }

  static bool AppendTranslated(QEXIDftGDT& iFrame, const std::vector<std::string_view>& iTags,
                               QEXUnicodeString& ioText) {
    for (const std::string_view tag : iTags) {
      QEXUnicodeString symbol;
      if (FAILED(QEXTranslateFrameTag(iFrame, tag, symbol))) return false;
      ioText.Append(symbol);
    }
    return true;
  }

  static HRESULT WriteRowValue(QEXIDftGDT& ioFrame, int iRow, const QEXUnicodeString& iValue) {
    const QEXIDrwGDT_var boxes(&ioFrame);
    if (!boxes) return E_FAIL;
    QEXUnicodeString shown;
    int modifier = 0;
    if (FAILED(boxes->GetToleranceValue(iRow, shown, modifier))) return E_FAIL;
    if (shown == iValue) return S_OK;
    return boxes->SetToleranceValue(iRow, iValue, modifier);
  }

  HRESULT WriteValue(QEXIDftGDT& ioFrame) const {
    const std::optional<QEXUnicodeString> value = ValueText(ioFrame);
    return value ? WriteRowValue(ioFrame, kToleranceRow, *value) : E_FAIL;
  }

  // ---- The rows below the first

  // The rows the tolerance shows below its first; none when a value cannot be written.
  std::optional<std::vector<FurtherRow>> FurtherRows(QEXIDftGDT& iFrame) const {
    std::vector<FurtherRow> rows;
    if (const QEXITPSCompositeTolerance_var composite(&Object()); composite) {
      double refinement = 0.0;
      if (FAILED(composite->GetRefinementValue(&refinement))) return rows;
      int repeated = 0;
      composite->GetDatumReferencing(&repeated);
      const std::optional<QEXUnicodeString> second = SegmentText(iFrame, refinement, false);
      if (!second) return std::nullopt;
      rows.push_back({*second, repeated});
      double third = 0.0;
      if (FAILED(composite->GetThirdSegmentValue(&third))) return rows;
      repeated = 0;
      composite->GetThirdSegmentRepeatedDatums(&repeated);
      const std::optional<QEXUnicodeString> last = SegmentText(iFrame, third, false);
      if (!last) return std::nullopt;
      rows.push_back({*last, repeated});
      return rows;
    }
    double restrictive = 0.0;
    if (const QEXITPSTolerancePerUnitBasisRestrictiveValue_var value(&Object());
        !value || FAILED(value->GetRestrictiveValue(&restrictive)))
      return rows;
    std::optional<QEXUnicodeString> text = Number(restrictive);
    if (!text || !AppendUnitBasis(*text)) return std::nullopt;
    rows.push_back({*text, 0});
    return rows;
  }

  // The number of rows after the first that continue its characteristic.
  HRESULT CountContinuingRows(QEXIDftGDT& iFrame, int& oCount) const {
    oCount = 0;
    int rows = 0;
    if (FAILED(iFrame.GetRowCount(rows))) return E_FAIL;
    const int symbol = static_cast<int>(Symbol());
    for (int row = kToleranceRow + 1; row <= rows; ++row) {
      int mode = -1;
      if (FAILED(iFrame.GetRowMode(row, mode))) return E_FAIL;
      if (mode != symbol) break;
      ++oCount;
    }
    return S_OK;
  }

  HRESULT WriteFurtherRows(QEXIDftGDT& ioFrame) const {
    const std::optional<std::vector<FurtherRow>> rows = FurtherRows(ioFrame);
    if (!rows) return E_FAIL;
    int continuing = 0;
    if (FAILED(CountContinuingRows(ioFrame, continuing))) return E_FAIL;
    const int wanted = static_cast<int>(rows->size());
    for (; continuing > wanted; --continuing)
      if (FAILED(ioFrame.RemoveRow(kToleranceRow + continuing))) return E_FAIL;
    for (; continuing < wanted; ++continuing)
      if (FAILED(ioFrame.AddRow(kToleranceRow + continuing + 1, nullptr))) return E_FAIL;
    const std::vector<QEXUnicodeString> references = ReferencesOf(ioFrame, kToleranceRow);
    for (int index = 0; index < wanted; ++index) {
      const FurtherRow& further = (*rows)[static_cast<std::size_t>(index)];
      const int row = kToleranceRow + index + 1;
      const std::size_t repeated =
          std::min(references.size(), static_cast<std::size_t>(std::max(further.RepeatedCompartments, 0)));
      if (FAILED(WriteCharacteristic(ioFrame, row)) || FAILED(WriteRowValue(ioFrame, row, further.Value)) ||
          FAILED(QEXWriteRowReferences(
              ioFrame, row,
              std::vector<QEXUnicodeString>(references.begin(),
                                            references.begin() + static_cast<std::ptrdiff_t>(repeated)))))
        return E_FAIL;
    }
    return S_OK;
  }

  static std::vector<QEXUnicodeString> ReferencesOf(QEXIDftGDT& iFrame, int iRow) {
    std::vector<QEXUnicodeString> references;
    const QEXIDrwGDT_var boxes(&iFrame);
    int count = 0;
    if (!boxes || FAILED(boxes->GetDatumReferenceCount(iRow, count))) return references;
    for (int index = 1; index <= count; ++index) {
      QEXUnicodeString text;
      int modifier = 0;
      boxes->GetDatumReference(iRow, index, text, modifier);
      references.push_back(text);
    }
    return references;
  }

  // ---- The indicator frames

  std::vector<Indicator> Indicators() const {
    std::vector<Indicator> shown;
    AppendPlaneIndicator(Object(), kIntersectionPlaneForm, &QEXITPSIntersectionPlane::GetIntersectionPlane,
                         &QEXITPSIntersectionPlane::GetIntersectionPlaneDatum, shown);
    AppendPlaneIndicator(Object(), kOrientationPlaneForm, &QEXITPSOrientationPlane::GetOrientationPlane,
                         &QEXITPSOrientationPlane::GetOrientationPlaneDatum, shown);
    AppendPlaneIndicator(Object(), kCollectionPlaneForm, &QEXITPSCollectionPlane::GetCollectionPlane,
                         &QEXITPSCollectionPlane::GetCollectionPlaneDatum, shown);
    return shown;
  }

  static std::vector<Indicator> IndicatorsOf(QEXIAnnIndicatorSet& iFrame) {
    std::vector<Indicator> held;
    int count = 0;
    iFrame.GetAdjacentIndicatorCount(kToleranceRow, count);
    for (int index = 1; index <= count; ++index) {
      QEXBaseUnknown_var found;
      iFrame.GetAdjacentIndicator(kToleranceRow, index, found.Out());
      const QEXIAnnAdjacentIndicator_var indicator(found.Get());
      Indicator read;
      if (indicator) {
        indicator->GetKind(read.Kind);
        indicator->GetSymbolTag(read.Tag);
        indicator->GetText(read.Text);
      }
      held.push_back(read);
    }
    return held;
  }

  // The indicator frames after the first row are the tolerance's auxiliary indicators; they are written
  // again, all of them, when they differ.
  HRESULT WriteIndicators(QEXIDftGDT& ioFrame) const {
    const QEXIAnnIndicatorSet_var indicators(&ioFrame);
    if (!indicators) return E_FAIL;
    const std::vector<Indicator> wanted = Indicators();
    const std::vector<Indicator> held = IndicatorsOf(*indicators);
    if (held == wanted) return S_OK;
    for (std::size_t index = held.size(); index > 0; --index)
      if (FAILED(indicators->RemoveAdjacentIndicator(kToleranceRow, static_cast<int>(index)))) return E_FAIL;
    for (const Indicator& indicator : wanted)
      if (FAILED(indicators->AddAdjacentIndicator(kToleranceRow, indicator.Kind, indicator.Tag,
                                                  indicator.Text, nullptr)))
        return E_FAIL;
    return S_OK;
  }

  // ---- The texts around the frame

  // The note of the index; none for a tolerance that keeps no such note.
  std::optional<QEXUnicodeString> Note(int iIndex) const {
    const QEXITPSNotesForGDT_var notes(&Object());
    QEXUnicodeString text;
    if (!notes || FAILED(notes->GetNoteText(iIndex, text))) return std::nullopt;
    return text;
  }

  // The wording of the tolerance's individual element control; empty without one.
  QEXUnicodeString ElementWording() const {
    const QEXITPSIndividualElementControl_var control(&Object());
    int value = 0;
    if (!control || FAILED(control->GetIndividualElementControl(&value)) || value < 1 ||
        value > static_cast<int>(std::size(kISOWordings)))
      return QEXUnicodeString();
    bool newer = false;
    bool iso = false;
    int level = 0;
    QEXKEBComponent0_var standard;
    if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())) && standard)
      standard->GetStandardInfo(&Object(), &newer, &iso, &level);
    const std::string_view key = (iso ? kISOWordings : kASMEWordings)[value - 1];
    return QEXMsgCatalog::BuildMessage(kWordings, key, {}, QEXUnicodeString());
  }

  HRESULT WriteTextsAround(QEXIDftGDT& ioFrame) const {
    if (const std::optional<QEXUnicodeString> upper = Note(kUpperNote); upper)
      if (FAILED(WriteTextAround(ioFrame, kAboveBox, *upper))) return E_FAIL;
    if (const std::optional<QEXUnicodeString> middle = Note(kMiddleNote); middle)
      if (FAILED(WriteTextAround(ioFrame, kBesideBox, *middle))) return E_FAIL;
    const std::optional<QEXUnicodeString> lower = Note(kLowerNote);
    QEXUnicodeString below = ElementWording();
    // Without a lower note to keep, the text below is the wording's alone, when there is one.
    if (!lower && below.IsEmpty()) return S_OK;
    if (lower && !lower->IsEmpty()) {
      if (!below.IsEmpty()) below.Append(kLineBreak);
      below.Append(*lower);
    }
    return WriteTextAround(ioFrame, kBelowBox, below);
  }

  // Gives the frame its text above, below or beside it; an empty text removes it.
  static HRESULT WriteTextAround(QEXIDftGDT& ioFrame, int iBox, const QEXUnicodeString& iText) {
    QEXIDftTextRangeEditor_var text;
    if (FAILED(ioFrame.GetBoxText(kAroundRow, iBox, text.Out()))) return E_FAIL;
    if (iText.IsEmpty()) return text ? RemoveTextAround(ioFrame, iBox) : S_OK;
    if (!text && FAILED(AddTextAround(ioFrame, iBox, text.Out()))) return E_FAIL;
    if (!text) return E_FAIL;
    QEXUnicodeString shown;
    const int whole = static_cast<int>(QEXTextRangeMode::Whole);
    if (SUCCEEDED(text->GetString(shown, whole)) && shown == iText) return S_OK;
    return text->SetString(iText, whole);
  }

  static HRESULT AddTextAround(QEXIDftGDT& ioFrame, int iBox, QEXIDftTextRangeEditor** oText) {
    if (iBox == kAboveBox) return ioFrame.AddUpperText(oText);
    return iBox == kBelowBox ? ioFrame.AddLowerText(oText) : ioFrame.AddSideText(oText);
  }
  static HRESULT RemoveTextAround(QEXIDftGDT& ioFrame, int iBox) {
    if (iBox == kAboveBox) return ioFrame.RemoveUpperText();
    return iBox == kBelowBox ? ioFrame.RemoveLowerText() : ioFrame.RemoveSideText();
  }
};
}  // namespace

QEX_TIE(QEXTPSToleranceRedraw, QEXITPSRedraw, kToleranceLateTypes);
