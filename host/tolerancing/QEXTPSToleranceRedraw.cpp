#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "QEXTPSReferenceFrameRedraw.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/semantic/QEXITPSProjectedToleranceZone.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"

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

// The material condition of the value (1 maximum, 2 least material, 3 the circled S) and its
// statistical tolerancing, written after the value in this order.
constexpr std::string_view kConditionTags[] = {"<MMC>", "<LMC>", "<RFS>"};
constexpr std::string_view kStatisticalTag = "<ST>";
// The geometric modifiers of the value, written after its material condition: a projected zone, the
// free state (its value 0), a tangent plane.
constexpr std::string_view kProjectedTag = "<PROJECTED>";
constexpr std::string_view kFreeStateTag = "<FREESTATE>";
constexpr std::string_view kTangentPlaneTag = "<TANGENTPLANE>";
constexpr int kInFreeState = 0;

// The first row of a frame: the characteristic and the tolerance value.
constexpr int kToleranceRow = 1;

bool Answers(QEXObject& iObject, const QEXIID& iIID) {
  QEXBaseUnknown_var answered;
  return SUCCEEDED(iObject.Query(iIID, answered.OutVoid()));
}

// Draws a tolerance into its tolerance frame from what the annotation model says of it, writing only
// what differs from what the frame holds: the characteristic of the first row, its value with the
// diameter symbol of a cylindrical zone, written by the tolerance's numerical display code and followed
// by the symbols of its modifiers, and the compartments of its reference frame.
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
    return SUCCEEDED(QEXWriteDatumReferences(Object(), *frame)) ? S_OK : E_FAIL;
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

  HRESULT WriteCharacteristic(QEXIDftGDT& ioFrame) const {
    const int symbol = static_cast<int>(Symbol());
    int shown = -1;
    if (FAILED(ioFrame.GetRowMode(kToleranceRow, shown))) return E_FAIL;
    return shown == symbol ? S_OK : ioFrame.SetRowMode(kToleranceRow, symbol);
  }

  // The value as the frame writes it; none when the tolerance has no value, or its zone or a modifier
  // a symbol that the frame's standard cannot write.
  std::optional<QEXUnicodeString> ValueText(QEXIDftGDT& iFrame) const {
    const QEXITPSToleranceZone_var zone(&Object());
    double millimetres = 0.0;
    if (!zone || FAILED(zone->GetToleranceValue(&millimetres, 0))) return std::nullopt;
    QEXUnicodeString number;
    if (FAILED(QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumFormatProp(&Object(), millimetres,
                                                                                      number)))
      return std::nullopt;
    int form = 0;
    zone->GetZoneForm(&form);
    std::vector<std::string_view> before;
    if (std::ranges::find(kCylindricalZoneForms, form) != std::end(kCylindricalZoneForms))
      before.push_back(kDiameterTag);
    QEXUnicodeString text;
    if (!AppendTranslated(iFrame, before, text)) return std::nullopt;
    text.Append(number);
    if (!AppendTranslated(iFrame, ModifierTags(), text)) return std::nullopt;
    return text;
  }

  // The tags of the modifiers the tolerance's value carries, in their order.
  std::vector<std::string_view> ModifierTags() const {
    std::vector<std::string_view> tags;
    int condition = 0;
    if (const QEX_var<QEXITPSMaterialCondition> material(&Object());
        material && SUCCEEDED(material->GetMaterialCondition(&condition, nullptr)) && condition >= 1 &&
        condition <= static_cast<int>(std::size(kConditionTags)))
      tags.push_back(kConditionTags[condition - 1]);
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

  static bool AppendTranslated(QEXIDftGDT& iFrame, const std::vector<std::string_view>& iTags,
                               QEXUnicodeString& ioText) {
    for (const std::string_view tag : iTags) {
      QEXUnicodeString symbol;
      if (FAILED(Translated(iFrame, tag, symbol))) return false;
      ioText.Append(symbol);
    }
    return true;
  }

  // The characters of a symbol tag under the standard of the frame's drafting container.
  static HRESULT Translated(QEXIDftGDT& iFrame, std::string_view iTag, QEXUnicodeString& oText) {
    const QEXIDrwAnnotation_var element(&iFrame);
    QEXBaseUnknown_var data;
    if (!element || FAILED(element->GetStandardData(data.Out())) || !data) return E_FAIL;
    const QEXIDftAnnDataFromStd_var standard(data.Get());
    QEXUnicodeString scratch;
    return standard ? standard->TranslateTag(QEXUnicodeString(iTag), scratch, oText) : E_FAIL;
  }

  HRESULT WriteValue(QEXIDftGDT& ioFrame) const {
    const QEXIDrwGDT_var boxes(&ioFrame);
    if (!boxes) return E_FAIL;
    const std::optional<QEXUnicodeString> value = ValueText(ioFrame);
    if (!value) return E_FAIL;
    QEXUnicodeString shown;
    int modifier = 0;
    if (FAILED(boxes->GetToleranceValue(kToleranceRow, shown, modifier))) return E_FAIL;
    if (shown == *value) return S_OK;
    return boxes->SetToleranceValue(kToleranceRow, *value, modifier);
  }
};
}  // namespace

QEX_TIE(QEXTPSToleranceRedraw, QEXITPSRedraw, kToleranceLateTypes);
