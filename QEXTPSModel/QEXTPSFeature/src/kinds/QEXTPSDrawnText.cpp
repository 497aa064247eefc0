/*
 * Reaches an annotation's text in two steps, from its drawable to the drafting annotation and from
 * there to the complex text interface. Reading and writing share that lookup, which runs anew on
 * each call.
 */
#include "kinds/QEXTPSDrawnText.h"

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftComplexText.h"
#include "tolerancing/QEXITPSDrawable.h"

namespace {
QEXIDftComplexText_var DrawingText(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPSDrawable> drawable(&iAnnotation);
  QEXIDftAnnotation_var drawn;
  if (!drawable || FAILED(drawable->GetAnnotation(drawn.Out())) || !drawn) return {};
  return QEXIDftComplexText_var(drawn.Get());
}
}  // namespace

namespace drawn_text {
HRESULT Write(QEXBaseUnknown& iAnnotation, const wchar_t* iText) {
  if (!iText) return E_FAIL;
  const QEXIDftComplexText_var text = DrawingText(iAnnotation);
  return text ? text->SetText(iText) : E_FAIL;
}

HRESULT Read(QEXBaseUnknown& iAnnotation, wchar_t** oText) {
  if (!oText) return E_FAIL;
  const QEXIDftComplexText_var text = DrawingText(iAnnotation);
  if (!text) return E_FAIL;
  // Reading into a local leaves *oText unchanged on failure. A successful call that yields a null
  // pointer also counts as failure.
  wchar_t* read = nullptr;
  if (FAILED(text->GetText(&read)) || !read) return E_FAIL;
  *oText = read;
  return S_OK;
}
}  // namespace drawn_text
