// The redraw of datums and datum targets: their drafting symbols show what the annotation model says
// of them, written only where it differs.
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDatumTarget.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSRedraw.h"

namespace {
// A target's form in the extended numbering.
constexpr int kCircle = 2;
constexpr int kRectangle = 3;

// The drafting symbol that draws the annotation, asked for the interface; null when it is drawn
// otherwise or not at all.
template <class Symbol>
QEX_var<Symbol> SymbolOf(QEXObject& iAnnotation) {
  const QEX_var<QEXIKEBDrawable> drawable(&iAnnotation);
  QEXIDftAnnotation_var drawn;
  if (!drawable || FAILED(drawable->GetAnnotation(drawn.Out()))) return {};
  return QEX_var<Symbol>(drawn.Get());
}

// A size as a drawing writes it, in millimetres, independently of the locale: "8", "12.5".
QEXUnicodeString SizeText(double iMillimetres) {
  constexpr int kSignificantDigits = 6;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::setprecision(kSignificantDigits) << iMillimetres;
  return QEXUnicodeString(text.str());
}

// A new string handed out by the model, as text; empty when none was given.
QEXUnicodeString Taken(wchar_t* iOwned) {
  QEXUnicodeString text(iOwned);
  std::free(iOwned);
  return text;
}

// A datum's symbol shows its label.
class QEXTPSDatumRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once the symbol shows the label; S_FALSE for a datum not drawn by a datum feature symbol;
  // E_FAIL for a removed datum or one whose label cannot be read.
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEX_var<QEXIDftDatumFeature> symbol = SymbolOf<QEXIDftDatumFeature>(Object());
    if (!symbol) return S_FALSE;
    wchar_t* owned = nullptr;
    const QEX_var<QEXITPSDatumSimple> datum(&Object());
    if (!datum || FAILED(datum->GetLabel(&owned))) return E_FAIL;
    const QEXUnicodeString label = Taken(owned);
    QEXUnicodeString shown;
    symbol->GetLabel(shown);
    return shown == label ? S_OK : symbol->SetLabel(label);
  }
};

// A target's symbol shows its label in its lower half and its size area in its upper half: the
// diameter of a circular target after the diameter symbol, the sides of a rectangular one ("20x10",
// a square's after the square symbol).
class QEXTPSTargetRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once the symbol shows the target; S_FALSE for a target not drawn by a datum target symbol;
  // E_FAIL for a removed target or one whose label cannot be read.
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEX_var<QEXIDftDatumTarget> symbol = SymbolOf<QEXIDftDatumTarget>(Object());
    const QEX_var<QEXIKEBDatumTarget> target(&Object());
    if (!symbol) return S_FALSE;
    wchar_t* owned = nullptr;
    if (!target || FAILED(target->GetLabel(&owned))) return E_FAIL;
    WriteIfChanged(*symbol, &QEXIDftDatumTarget::GetLowerLabel, &QEXIDftDatumTarget::SetLowerLabel,
                   Taken(owned));
    QEXUnicodeString size;
    QEXDftTargetSizeSymbol sizeSymbol = QEXDftTargetSizeSymbol::None;
    int form = 0;
    target->GetForm(&form);
    double first = 0;
    double second = 0;
    if (form == kCircle && SUCCEEDED(target->GetSize(&first))) {
      size = SizeText(first);
      sizeSymbol = QEXDftTargetSizeSymbol::Diameter;
    } else if (form == kRectangle && SUCCEEDED(target->GetSizes(&first, &second))) {
      size = SizeText(first);
      if (first == second) {
        sizeSymbol = QEXDftTargetSizeSymbol::Square;
      } else {
        size.Append("x");
        size.Append(SizeText(second));
      }
    }
    WriteIfChanged(*symbol, &QEXIDftDatumTarget::GetUpperLabel, &QEXIDftDatumTarget::SetUpperLabel, size);
    int shownSymbol = 0;
    symbol->GetSizeSymbol(shownSymbol);
    if (shownSymbol != static_cast<int>(sizeSymbol)) symbol->SetSizeSymbol(static_cast<int>(sizeSymbol));
    return S_OK;
  }

 private:
  static void WriteIfChanged(QEXIDftDatumTarget& iSymbol,
                             HRESULT (QEXIDftDatumTarget::*iGet)(QEXUnicodeString&),
                             HRESULT (QEXIDftDatumTarget::*iSet)(const QEXUnicodeString&),
                             const QEXUnicodeString& iText) {
    QEXUnicodeString shown;
    (iSymbol.*iGet)(shown);
    if (!(shown == iText)) (iSymbol.*iSet)(iText);
  }
};
}  // namespace

QEX_TIE(QEXTPSDatumRedraw, QEXITPSRedraw, "QEXTPSDatum");
QEX_TIE(QEXTPSTargetRedraw, QEXITPSRedraw, "QEXTPSTarget");
