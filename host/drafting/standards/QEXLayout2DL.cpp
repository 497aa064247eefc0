/*
 * Answers a request for the 2D layout of a part with the drafting container of its document, which
 * is tied to QEXIDrawing here.
 */
#include "documents/QEXAnswers.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXIDrawing.h"
#include "drafting/QEXLayout2DLToolbox.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// A document's drafting container is the drawing of its part's 2D layout.
class QEXDraftingDrawing final : public QEXExtension<QEXIDrawing> {};
}  // namespace

HRESULT QEXLayout2DLToolbox::GetLayout2DL(QEXBaseUnknown* iPart, const QEXIID& iIID, void** oLayout) {
  if (!iPart || !oLayout) return E_INVALIDARG;
  *oLayout = nullptr;
  // A part without a drafting container gives E_FAIL and a null layout; none is created for it.
  QEXFeatureContainer* drawing = QEXDraftingContainerOf(iPart);
  return drawing ? QEXAnswerAs(static_cast<QEXObject*>(drawing), iIID, oLayout) : E_FAIL;
}

QEX_TIE(QEXDraftingDrawing, QEXIDrawing, kQEXDraftingContainerKind);
