#include "QEXTPSReferenceFrameRedraw.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwGDT.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/semantic/QEXIKEBMaterialCondition.h"

namespace {
// The first row of a tolerance frame carries the datum references.
constexpr int kReferenceRow = 1;
constexpr int kNoModifier = 0;
// The symbols of the material conditions a tolerance keeps for a compartment, from code 1.
constexpr std::string_view kConditionTags[] = {"<MMC>", "<LMC>", "<RFS>"};

// The compartments as a drawing shows them: material conditions as their circled letters, boundary
// values written; the frame's own texts when the expert cannot read it.
std::array<QEXUnicodeString, 3> Compartments(QEXITPSReferenceFrame& iFrame) {
  std::array<QEXUnicodeString, 3> texts;
  QEX_var<QEXIKEBDRFExpert> expert;
  if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::FrameExpert, expert.Out())) &&
      SUCCEEDED(expert->SetAnnotation(QEX_var<QEXITPS>(&iFrame).Get())) && SUCCEEDED(expert->Load()) &&
      SUCCEEDED(expert->GetBoxTexts(texts[0], texts[1], texts[2], true, true, true, nullptr, true)))
    return texts;
  std::array<wchar_t*, 3> stored{};
  iFrame.GetBoxTexts(&stored[0], &stored[1], &stored[2]);
  for (std::size_t box = 0; box < stored.size(); ++box) {
    texts[box] = QEXUnicodeString(stored[box]);
    std::free(stored[box]);
  }
  return texts;
}

// Draws a reference frame into the tolerance frames of the tolerances that refer to it.
class QEXTPSReferenceFrameRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once every such tolerance is drawn again; the failure of the last one that could not be.
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEX_var<QEXISpecAttrAccess> access(&Object());
    if (!access) return E_FAIL;
    const std::unique_ptr<QEXListValQEXBaseUnknown_var> tolerances =
        access->ListPointingObjects(IID_QEXITPSAssociatedRefFrame);
    HRESULT result = S_OK;
    if (!tolerances) return result;
    for (const QEXBaseUnknown_var& tolerance : *tolerances)
      if (const QEX_var<QEXITPSRedraw> redraw(tolerance.Get()); redraw && FAILED(redraw->Redraw()))
        result = E_FAIL;
    return result;
  }
};

// Below the standard level from which compartments keep their datums' conditions, the tolerance
// keeps them, one a compartment: each follows its compartment's text.
HRESULT AppendKeptConditions(QEXBaseUnknown& iTolerance, QEXIDftGDT& iFrame,
                             std::array<QEXUnicodeString, 3>& ioCompartments) {
  const QEX_var<QEXIKEBMaterialCondition> kept(&iTolerance);
  std::array<int, 3> conditions{};
  if (!kept || FAILED(kept->GetDatumMaterialConditions(&conditions[0], &conditions[1], &conditions[2])))
    return S_FALSE;
  for (std::size_t box = 0; box < ioCompartments.size(); ++box) {
    const int condition = conditions[box];
    if (ioCompartments[box].IsEmpty() || condition < 1 ||
        condition > static_cast<int>(std::size(kConditionTags)))
      continue;
    QEXUnicodeString symbol;
    if (FAILED(QEXTranslateFrameTag(iFrame, kConditionTags[condition - 1], symbol))) return E_FAIL;
    ioCompartments[box].Append(symbol);
  }
  return S_OK;
}
}  // namespace

HRESULT QEXWriteDatumReferences(QEXBaseUnknown& iTolerance, QEXIDftGDT& ioFrame) {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&iTolerance);
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out())) || !frame) return S_FALSE;
  std::array<QEXUnicodeString, 3> compartments = Compartments(*frame);
  if (FAILED(AppendKeptConditions(iTolerance, ioFrame, compartments))) return E_FAIL;
  std::vector<QEXUnicodeString> shown;
  for (const QEXUnicodeString& compartment : compartments) {
    // A compartment without datums ends the references: the frame cannot show a gap.
    if (compartment.IsEmpty()) break;
    shown.push_back(compartment);
  }
  return QEXWriteRowReferences(ioFrame, kReferenceRow, shown);
}

HRESULT QEXWriteRowReferences(QEXIDftGDT& ioFrame, int iRow,
                              const std::vector<QEXUnicodeString>& iReferences) {
  const QEXIDrwGDT_var boxes(&ioFrame);
  if (!boxes) return E_FAIL;
  for (std::size_t index = 0; index < iReferences.size(); ++index) {
    const int reference = static_cast<int>(index) + 1;
    int count = 0;
    if (FAILED(boxes->GetDatumReferenceCount(iRow, count))) return E_FAIL;
    QEXUnicodeString text;
    int modifier = kNoModifier;
    if (reference <= count && SUCCEEDED(boxes->GetDatumReference(iRow, reference, text, modifier)) &&
        text == iReferences[index])
      continue;
    if (FAILED(boxes->SetDatumReference(iRow, reference, iReferences[index], modifier))) return E_FAIL;
  }
  int count = 0;
  if (FAILED(boxes->GetDatumReferenceCount(iRow, count))) return E_FAIL;
  for (; count > static_cast<int>(iReferences.size()); --count)
    if (FAILED(ioFrame.RemoveBox(iRow, count))) return E_FAIL;
  return S_OK;
}

HRESULT QEXTranslateFrameTag(QEXIDftGDT& iFrame, std::string_view iTag, QEXUnicodeString& oText) {
  const QEXIDrwAnnotation_var element(&iFrame);
  QEXBaseUnknown_var data;
  if (!element || FAILED(element->GetStandardData(data.Out())) || !data) return E_FAIL;
  const QEXIDftAnnDataFromStd_var standard(data.Get());
  QEXUnicodeString scratch;
  return standard ? standard->TranslateTag(QEXUnicodeString(iTag), scratch, oText) : E_FAIL;
}

QEX_TIE(QEXTPSReferenceFrameRedraw, QEXITPSRedraw, "QEXTPSReferenceFrame");
