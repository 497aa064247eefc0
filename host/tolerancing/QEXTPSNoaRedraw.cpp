#include <cstdlib>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftComplexText.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSNoaRepresentation.h"
#include "tolerancing/QEXITPSRedraw.h"

namespace {
// A note shown by its texts, rather than by a ditto.
constexpr int kShownAsTexts = 1;

// Takes over a wide string handed out to the caller.
QEXUnicodeString Taken(wchar_t* iText) {
  QEXUnicodeString text(iText);
  std::free(iText);
  return text;
}

// Draws a note with object attributes into its drafting text: the value of its text parameter, written
// only when the drafting text shows something else. A note shown as a ditto leaves its text alone.
class QEXTPSNoaRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once the drafting text shows the note's text; S_FALSE when the note is drawn by no drafting
  // text or is shown as a ditto; E_FAIL for a removed note or one whose text cannot be read or written.
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEXIDftComplexText_var drawing = Drawing();
    if (!drawing || !ShownAsTexts()) return S_FALSE;
    const QEXITPSNoa_var noa(&Object());
    wchar_t* read = nullptr;
    if (!noa || FAILED(noa->GetParameterText(&read)) || !read) return E_FAIL;
    const QEXUnicodeString text = Taken(read);
    wchar_t* shown = nullptr;
    if (FAILED(drawing->GetText(&shown))) return E_FAIL;
    if (Taken(shown) == text) return S_OK;
    return drawing->SetText(text.Wide().c_str());
  }

 private:
  QEXIDftComplexText_var Drawing() const {
    const QEX_var<QEXIKEBDrawable> drawable(&Object());
    QEXIDftAnnotation_var drawn;
    if (!drawable || FAILED(drawable->GetAnnotation(drawn.Out())) || !drawn) return {};
    return QEXIDftComplexText_var(drawn.Get());
  }

  bool ShownAsTexts() const {
    QEX_var<QEXITPSNoaRepresentation> representation;
    if (FAILED(Object().Query(IID_QEXITPSNoaRepresentation, representation.OutVoid()))) return false;
    int type = 0;
    return SUCCEEDED(representation->GetRepresentationType(&type)) && type == kShownAsTexts;
  }
};
}  // namespace

QEX_TIE(QEXTPSNoaRedraw, QEXITPSRedraw, "QEXTPSNoa");
