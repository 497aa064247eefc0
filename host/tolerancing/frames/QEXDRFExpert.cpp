// The reference-frame expert (QEXIKEBDRFExpert) and the situation features it lists.
#include <algorithm>
#include <array>
#include <optional>

#include "QEXFrameData.h"
#include "features/QEXAttributes.h"
#include "tolerancing/QEXComponentRegistration.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSSet.h"

namespace {
using frame_text::DatumModifier;

constexpr int kBoxes = 3;
// A compartment constrains at most the six degrees of freedom, one bit each.
constexpr int kAllDegreesOfFreedom = 0x3F;
constexpr Attribute<int> kDegreesOfFreedom{"DegreesOfFreedom"};

// The modifiers a datum can carry, in the order of DatumModifier.
constexpr std::array<std::wstring_view, 6> kDatumModifiers = {L"",    L"(M)",   L"(M)[]",
                                                              L"(L)", L"(L)[]", L"[BSC]"};
struct ConditionCode {
  std::wstring_view Text;
  int Code;
};
constexpr std::array kConditionCodes = {ConditionCode{L"", 1}, ConditionCode{L"(M)", 2},
                                        ConditionCode{L"(L)", 3}};

// How the frame's own compartment texts are written for its callers: plain conditions, empty
// boundary brackets, with every modifier.
constexpr frame_text::FormatOptions kFrameTexts{false, true, false, true};

bool IsBox(int iBox) {
  return iBox >= 1 && iBox <= kBoxes;
}

// The text of a group without its own modifiers, as the frame's texts write it: "(A-B)".
std::wstring GroupText(const frame_text::Compartment& iCompartment, std::size_t iGroup) {
  const frame_text::Group& group = iCompartment.Groups[iGroup];
  frame_text::Compartment inner;
  for (int position = group.First; position <= group.Last; ++position) {
    inner.Datums.push_back(iCompartment.Datums[static_cast<std::size_t>(position)]);
    if (position < group.Last)
      inner.Separators.push_back(iCompartment.Separators[static_cast<std::size_t>(position)]);
  }
  for (std::size_t other = 0; other < iGroup; ++other) {
    frame_text::Group nested = iCompartment.Groups[other];
    if (nested.First < group.First || nested.Last > group.Last) continue;
    nested.First -= group.First;
    nested.Last -= group.First;
    inner.Groups.push_back(nested);
  }
  std::wstring text = L"(";
  return text.append(frame_text::Format(inner, kFrameTexts)).append(L")");
}

struct SituationEntry {
  std::wstring Text;
  std::wstring Modifier;
  int Box = 0;
  std::size_t Group = 0;
};

std::vector<SituationEntry> SituationEntries(const QEXFrameCompartments& iCompartments) {
  std::vector<SituationEntry> entries;
  for (std::size_t box = 0; box < iCompartments.size(); ++box) {
    const frame_text::Compartment& text = iCompartments[box].Text;
    for (std::size_t group = 0; group < text.Groups.size(); ++group) {
      if (text.Groups[group].Situation == frame_text::SituationFeature::None) continue;
      entries.push_back({GroupText(text, group),
                         std::wstring(frame_text::SituationText(text.Groups[group].Situation)),
                         static_cast<int>(box) + 1, group});
    }
  }
  return entries;
}

// The situation features of one frame, read from it at every call.
class QEXDRFSituationFeatures final : public QEXObjectWith<QEXIKEBDynamicManagerForDRFSituationFeatures> {
 public:
  explicit QEXDRFSituationFeatures(QEXBaseUnknown_var iFrame)
      : QEXObjectWith(QEXLateType::Declare("QEXDRFSituationFeatures")), _frame(std::move(iFrame)) {}

  HRESULT SetEntryObject(const QEXUnicodeString& iText, const QEXUnicodeString& iModifier, const int& iBox,
                         QEXBaseUnknown* iObject) override {
    QEXFrameCompartments compartments;
    if (FAILED(QEXReadFrame(_frame.Get(), compartments))) return E_FAIL;
    for (const SituationEntry& entry : SituationEntries(compartments)) {
      if (entry.Text != iText.Wide() || entry.Modifier != iModifier.Wide() || entry.Box != iBox) continue;
      compartments[static_cast<std::size_t>(iBox) - 1].Situations[entry.Group] = QEXBaseUnknown_var(iObject);
      return QEXWriteFrameModifiers(_frame.Get(), compartments);
    }
    return E_FAIL;
  }

  HRESULT GetEntryCount(int& oCount) override {
    QEXFrameCompartments compartments;
    if (FAILED(QEXReadFrame(_frame.Get(), compartments))) return E_FAIL;
    oCount = static_cast<int>(SituationEntries(compartments).size());
    return S_OK;
  }

  HRESULT GetEntry(const int& iIndex, QEXUnicodeString& oText, QEXUnicodeString& oModifier, int& oBox,
                   QEXBaseUnknown_var& oObject) override {
    QEXFrameCompartments compartments;
    if (FAILED(QEXReadFrame(_frame.Get(), compartments))) return E_FAIL;
    const std::vector<SituationEntry> entries = SituationEntries(compartments);
    if (iIndex < 1 || iIndex > static_cast<int>(entries.size())) return E_INVALIDARG;
    const SituationEntry& entry = entries[static_cast<std::size_t>(iIndex) - 1];
    oText = entry.Text;
    oModifier = entry.Modifier;
    oBox = entry.Box;
    oObject = compartments[static_cast<std::size_t>(entry.Box) - 1].Situations[entry.Group];
    return S_OK;
  }

 private:
  ~QEXDRFSituationFeatures() override = default;

  QEXBaseUnknown_var _frame;
};

class QEXDRFExpert final : public QEXObjectWith<QEXIKEBDRFExpert> {
 public:
  QEXDRFExpert() : QEXObjectWith(QEXLateType::Declare("QEXDRFExpert")) {}

  HRESULT SetAnnotation(QEXITPS* iFrame) override {
    if (!iFrame) return E_INVALIDARG;
    QEX_var<QEXITPSSet> set;
    if (!QEX_var<QEXITPSReferenceFrame>(iFrame) || FAILED(iFrame->GetSet(set.Out())) || !set) return E_FAIL;
    _frame = QEXBaseUnknown_var(iFrame);
    _compartments = {};
    _held = {};
    _edited = false;
    _degreesOfFreedom = {};
    return S_OK;
  }

  HRESULT Load() override {
    if (!_frame) return E_FAIL;
    QEXFrameCompartments read;
    if (FAILED(QEXReadFrame(_frame.Get(), read))) return E_FAIL;
    _compartments = std::move(read);
    _held.fill(true);
    _edited = false;
    return S_OK;
  }

  HRESULT GetPositionCount(const int& iBox, int& oCount) override {
    const QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment) return E_FAIL;
    oCount = static_cast<int>(compartment->Datums.size());
    return S_OK;
  }

  HRESULT GetPositionLabels(const int& iBox, const int& iPosition,
                            QEXListValQEXUnicodeString& oLabels) override {
    oLabels.RemoveAll();
    const QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment) return E_FAIL;
    if (iPosition >= 1 && iPosition <= static_cast<int>(compartment->Datums.size()))
      oLabels.Append(compartment->Text.Datums[static_cast<std::size_t>(iPosition) - 1].Label);
    return S_OK;
  }

  HRESULT GetAvailableModifiers(QEXUnicodeString, QEXListValQEXUnicodeString& oModifiers) override {
    oModifiers.RemoveAll();
    for (std::wstring_view modifier : kDatumModifiers) oModifiers.Append(std::wstring(modifier));
    return S_OK;
  }

  HRESULT GetModifierIndex(int iBox, int iPosition, int& oIndex) override {
    const frame_text::Datum* datum = DatumAt(iBox, iPosition);
    if (!datum) return E_FAIL;
    oIndex = static_cast<int>(datum->Modifier);
    return S_OK;
  }

  HRESULT SetModifierIndex(const int& iBox, const int& iPosition, const int& iIndex) override {
    if (iIndex < 0 || iIndex >= static_cast<int>(kDatumModifiers.size())) return E_INVALIDARG;
    frame_text::Datum* datum = DatumAt(iBox, iPosition);
    if (!datum) return E_FAIL;
    datum->Modifier = static_cast<DatumModifier>(iIndex);
    _edited = true;
    return S_OK;
  }

  HRESULT SetTranslation(const int& iBox, const bool& iOn) override {
    QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment) return IsBox(iBox) ? E_FAIL : E_INVALIDARG;
    // The modifier follows a compartment's datums: alone it would be a text that no parse reads.
    if (iOn && compartment->Datums.empty()) return E_FAIL;
    compartment->Text.Translation = iOn;
    _edited = true;
    return S_OK;
  }

  HRESULT GetTranslation(const int& iBox, bool& oOn) override {
    const QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment) return IsBox(iBox) ? E_FAIL : E_INVALIDARG;
    oOn = compartment->Text.Translation;
    return S_OK;
  }

  HRESULT Apply() override {
    if (!_frame || FAILED(HoldAll())) return E_FAIL;
    QEXAttributes attributes(_frame.Get());
    const bool degreesSet =
        std::ranges::any_of(_degreesOfFreedom, [](const auto& iEntry) { return iEntry.has_value(); });
    if (degreesSet && !attributes.Declares(kDegreesOfFreedom)) return E_FAIL;
    // Compartments that were only read are left as the frame holds them: rewriting them would drop
    // the datums beyond the third and need the TTRS of every datum.
    if (_edited) {
      for (std::size_t box = 1; box < _compartments.size(); ++box)
        if (_compartments[box - 1].Datums.empty() && !_compartments[box].Datums.empty()) return E_FAIL;
      const HRESULT written = QEXWriteFrame(_frame.Get(), _compartments);
      if (FAILED(written)) return written;
    }
    for (std::size_t index = 0; index < _degreesOfFreedom.size(); ++index) {
      if (!_degreesOfFreedom[index]) continue;
      const HRESULT written =
          attributes.Write(kDegreesOfFreedom, *_degreesOfFreedom[index], static_cast<int>(index) + 1);
      if (FAILED(written)) return written;
    }
    const QEX_var<QEXITPSPrivateBuild> build(_frame.Get());
    return build ? build->Build() : E_FAIL;
  }

  HRESULT SplitCompartment(QEXUnicodeString iText, QEXRawCollint& oKinds, QEXRawCollint& oGroupMarks,
                           QEXListValQEXUnicodeString& oTokens) override {
    oKinds.RemoveAll();
    oGroupMarks.RemoveAll();
    oTokens.RemoveAll();
    const frame_text::Parsed parsed = frame_text::Parse(iText.Wide());
    if (!parsed.Read) return E_FAIL;
    for (const frame_text::Token& token : parsed.Tokens) {
      oKinds.Append(static_cast<int>(token.Kind));
      oGroupMarks.Append(token.GroupMark ? 1 : 0);
      oTokens.Append(token.Text);
    }
    return S_OK;
  }

  HRESULT FormatCompartment(QEXUnicodeString iText, QEXUnicodeString& oText) override {
    const frame_text::Parsed parsed = frame_text::Parse(iText.Wide());
    if (!parsed.Read) return E_FAIL;
    oText = frame_text::Format(*parsed.Read);
    return S_OK;
  }

  HRESULT GetSituationFeatureManager(QEXIKEBDynamicManagerForDRFSituationFeatures_var& oManager) override {
    if (!_frame) return E_FAIL;
    oManager = QEXIKEBDynamicManagerForDRFSituationFeatures_var::Adopt(new QEXDRFSituationFeatures(_frame));
    return S_OK;
  }

  HRESULT SetCompartmentText(const int& iBox, QEXUnicodeString iText) override {
    return SetBoxText(iBox, iText);
  }

  HRESULT GetDatumText(QEXBaseUnknown_var iDatum, int iStyle, bool iWithModifiers, int iBox,
                       QEXUnicodeString& oText) override {
    const QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment || !iDatum) return E_FAIL;
    for (std::size_t index = 0; index < compartment->Datums.size(); ++index) {
      if (!QEXComCmp(compartment->Datums[index].Get(), iDatum.Get())) continue;
      frame_text::FormatOptions options = kFrameTexts;
      options.Symbols = iStyle != 1;
      options.Modifiers = iWithModifiers;
      oText = frame_text::DatumText(compartment->Text.Datums[index], options);
      return S_OK;
    }
    return E_FAIL;
  }

  HRESULT SetBoxText(int iBox, const QEXUnicodeString& iText) override {
    if (!IsBox(iBox)) return E_INVALIDARG;
    if (!_frame) return E_FAIL;
    QEXFrameCompartments kept = _compartments;
    if (!_held[static_cast<std::size_t>(iBox) - 1])
      QEXReadFrame(_frame.Get(), kept);  // nothing kept without data
    QEXFrameCompartment read;
    std::wstring error;
    if (FAILED(QEXReadCompartmentText(_frame.Get(), iText.Wide(), read, error))) return E_FAIL;
    QEXKeepValues(kept, static_cast<std::size_t>(iBox) - 1, read);
    _compartments[static_cast<std::size_t>(iBox) - 1] = std::move(read);
    _held[static_cast<std::size_t>(iBox) - 1] = true;
    _edited = true;
    return S_OK;
  }

  HRESULT SetBoundaryValue(const int& iBox, const int& iTokenPosition, const double& iValue) override {
    frame_text::Datum* datum = DatumAtToken(iBox, iTokenPosition);
    if (!datum) return E_FAIL;
    datum->Boundary = iValue;
    _edited = true;
    return S_OK;
  }

  HRESULT GetBoundaryValue(const int& iBox, const int& iTokenPosition, double& ioValue) override {
    const frame_text::Datum* datum = DatumAtToken(iBox, iTokenPosition);
    if (!datum) return E_FAIL;
    if (frame_text::HasBoundary(datum->Modifier) && datum->Boundary) ioValue = *datum->Boundary;
    return S_OK;
  }

  HRESULT GetMaterialConditionTexts(QEXListValQEXUnicodeString& oTexts, QEXRawCollint& oCodes) override {
    oTexts.RemoveAll();
    oCodes.RemoveAll();
    for (const ConditionCode& entry : kConditionCodes) {
      oTexts.Append(std::wstring(entry.Text));
      oCodes.Append(entry.Code);
    }
    return S_OK;
  }

  HRESULT GetState(int& ioState, QEXUnicodeString& oName, QEXUnicodeString& oText) override {
    QEXFrameCompartments read;
    if (!_frame) {
      ioState = 0;
      oName = "Annotation";
      oText = "the expert is bound to no reference frame";
    } else if (FAILED(QEXReadFrame(_frame.Get(), read))) {
      ioState = 0;
      oName = "FrameBloc";
      oText = "the separators of the frame do not match its datums";
    }
    return S_OK;
  }

  HRESULT GetDegreesOfFreedomEntry(int iIndex, int iValue, int& oEntry) override {
    oEntry = IsBox(iIndex) && iValue >= 0 && iValue <= kAllDegreesOfFreedom ? iValue : -1;
    return S_OK;
  }

  HRESULT SetDegreesOfFreedomEntry(int iIndex, int iEntry) override {
    int entry = -1;
    GetDegreesOfFreedomEntry(iIndex, iEntry, entry);
    if (entry < 0) return E_INVALIDARG;
    _degreesOfFreedom[static_cast<std::size_t>(iIndex) - 1] = entry;
    return S_OK;
  }

  HRESULT SetBoxTexts(const QEXUnicodeString& iBox1, const QEXUnicodeString& iBox2,
                      const QEXUnicodeString& iBox3) override {
    if (!_frame) return E_FAIL;
    QEXFrameCompartments kept;
    QEXReadFrame(_frame.Get(), kept);  // a frame without data keeps nothing
    QEXFrameCompartments read;
    std::wstring error;
    if (FAILED(
            QEXReadFrameTexts(_frame.Get(), {iBox1.Wide(), iBox2.Wide(), iBox3.Wide()}, kept, read, error)))
      return E_FAIL;
    const HRESULT written = QEXWriteFrame(_frame.Get(), read);
    if (FAILED(written)) return written;
    _compartments = std::move(read);
    _held.fill(true);
    _edited = false;
    return S_OK;
  }

  HRESULT GetBoxTexts(QEXUnicodeString& oBox1, QEXUnicodeString& oBox2, QEXUnicodeString& oBox3,
                      bool iSymbols, bool iModifiers, bool iBoundaryValues, int* oDatumCount,
                      bool iConstraints) override {
    if (!_frame || FAILED(HoldAll())) return E_FAIL;
    const frame_text::FormatOptions options{iSymbols, iModifiers, iBoundaryValues, iConstraints};
    oBox1 = frame_text::Format(_compartments[0].Text, options);
    oBox2 = frame_text::Format(_compartments[1].Text, options);
    oBox3 = frame_text::Format(_compartments[2].Text, options);
    if (oDatumCount) {
      *oDatumCount = 0;
      for (const QEXFrameCompartment& compartment : _compartments)
        *oDatumCount += static_cast<int>(compartment.Datums.size());
    }
    return S_OK;
  }

  HRESULT GetMaterialCondition(QEXBaseUnknown* iDatum, int& oCondition) override {
    if (!_frame || !iDatum || FAILED(HoldAll())) return E_FAIL;
    for (const QEXFrameCompartment& compartment : _compartments) {
      for (std::size_t index = 0; index < compartment.Datums.size(); ++index) {
        if (!QEXComCmp(compartment.Datums[index].Get(), iDatum)) continue;
        oCondition = static_cast<int>(ConditionAt(compartment.Text, static_cast<int>(index)));
        return S_OK;
      }
    }
    return E_FAIL;
  }

 private:
  ~QEXDRFExpert() override = default;

  // The datum's own condition, else that of the innermost group around it that has one.
  static frame_text::MaterialCondition ConditionAt(const frame_text::Compartment& iCompartment,
                                                   int iPosition) {
    const frame_text::MaterialCondition own =
        frame_text::ConditionOf(iCompartment.Datums[static_cast<std::size_t>(iPosition)].Modifier);
    if (own != frame_text::MaterialCondition::None) return own;
    for (const frame_text::Group& group : iCompartment.Groups)
      if (group.First <= iPosition && iPosition <= group.Last &&
          group.Condition != frame_text::MaterialCondition::None)
        return group.Condition;
    return frame_text::MaterialCondition::None;
  }

  // Reads from the frame the compartments that were neither loaded nor set.
  HRESULT HoldAll() {
    if (_held[0] && _held[1] && _held[2]) return S_OK;
    QEXFrameCompartments read;
    if (FAILED(QEXReadFrame(_frame.Get(), read))) return E_FAIL;
    for (std::size_t box = 0; box < _compartments.size(); ++box) {
      if (_held[box]) continue;
      _compartments[box] = std::move(read[box]);
      _held[box] = true;
    }
    return S_OK;
  }

  QEXFrameCompartment* Held(int iBox) {
    if (!IsBox(iBox) || !_frame || FAILED(HoldAll())) return nullptr;
    return &_compartments[static_cast<std::size_t>(iBox) - 1];
  }

  frame_text::Datum* DatumAt(int iBox, int iPosition) {
    QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment || iPosition < 1 || iPosition > static_cast<int>(compartment->Datums.size()))
      return nullptr;
    return &compartment->Text.Datums[static_cast<std::size_t>(iPosition) - 1];
  }

  // The datum whose label stands at the token position of the compartment's text.
  frame_text::Datum* DatumAtToken(int iBox, int iTokenPosition) {
    QEXFrameCompartment* compartment = Held(iBox);
    if (!compartment) return nullptr;
    const frame_text::Parsed parsed = frame_text::Parse(frame_text::Format(compartment->Text, kFrameTexts));
    if (iTokenPosition < 1 || iTokenPosition > static_cast<int>(parsed.Tokens.size())) return nullptr;
    if (parsed.Tokens[static_cast<std::size_t>(iTokenPosition) - 1].Kind != frame_text::TokenKind::Label)
      return nullptr;
    std::size_t datum = 0;
    for (int token = 1; token < iTokenPosition; ++token)
      if (parsed.Tokens[static_cast<std::size_t>(token) - 1].Kind == frame_text::TokenKind::Label) ++datum;
    return &compartment->Text.Datums[datum];
  }

  QEXBaseUnknown_var _frame;
  QEXFrameCompartments _compartments;
  // The compartments loaded or set; Apply reads the others from the frame.
  std::array<bool, kBoxes> _held{};
  // Whether a compartment was changed since the frame was bound, loaded or written.
  bool _edited = false;
  std::array<std::optional<int>, kBoxes> _degreesOfFreedom{};
};
}  // namespace

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::FrameExpert, QEXDRFExpert);
// The base library makes the same expert.
using QEXDRFExpertOfBaseLibrary = QEXDRFExpert;
QEX_NUMBERED_COMPONENT(QEXKEBBaseComponentNumber::FrameExpert, QEXDRFExpertOfBaseLibrary);
