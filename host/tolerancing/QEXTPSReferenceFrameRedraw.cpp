#include "QEXTPSReferenceFrameRedraw.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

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

namespace {
// The first row of a tolerance frame carries the datum references.
constexpr int kReferenceRow = 1;
constexpr int kNoModifier = 0;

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
}  // namespace

HRESULT QEXWriteDatumReferences(QEXBaseUnknown& iTolerance, QEXIDftGDT& ioFrame) {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&iTolerance);
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out())) || !frame) return S_FALSE;
  const QEXIDrwGDT_var boxes(&ioFrame);
  if (!boxes) return E_FAIL;
  const std::array<QEXUnicodeString, 3> compartments = Compartments(*frame);
  std::vector<QEXUnicodeString> shown;
  for (const QEXUnicodeString& compartment : compartments) {
    // A compartment without datums ends the references: the frame cannot show a gap.
    if (compartment.IsEmpty()) break;
    shown.push_back(compartment);
  }
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const int reference = static_cast<int>(index) + 1;
    int count = 0;
    if (FAILED(boxes->GetDatumReferenceCount(kReferenceRow, count))) return E_FAIL;
    QEXUnicodeString text;
    int modifier = kNoModifier;
    if (reference <= count && SUCCEEDED(boxes->GetDatumReference(kReferenceRow, reference, text, modifier)) &&
        text == shown[index])
      continue;
    if (FAILED(boxes->SetDatumReference(kReferenceRow, reference, shown[index], modifier))) return E_FAIL;
  }
  int count = 0;
  if (FAILED(boxes->GetDatumReferenceCount(kReferenceRow, count))) return E_FAIL;
  for (; count > static_cast<int>(shown.size()); --count)
    if (FAILED(ioFrame.RemoveBox(kReferenceRow, count))) return E_FAIL;
  return S_OK;
}

QEX_TIE(QEXTPSReferenceFrameRedraw, QEXITPSRedraw, "QEXTPSReferenceFrame");
