#include "QEXComponentRegistration.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXTPSComponent43.h"

namespace {
// The update of a dimension annotation's drafting dimension: its redraw from the annotation.
class QEXTPSDimensionUpdate final : public QEXObjectWith<QEXTPSComponent43> {
 public:
  QEXTPSDimensionUpdate() : QEXObjectWith(QEXLateType::Declare("QEXTPSDimensionUpdate")) {}

  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override {
    const QEX_var<QEXITPS> annotation(iAnnotation);
    if (annotation.IsNull()) return E_INVALIDARG;
    _annotation = annotation;
    return S_OK;
  }

  HRESULT Run() override {
    if (_annotation.IsNull()) return E_FAIL;
    const QEX_var<QEXITPSRedraw> redraw(_annotation.Get());
    return redraw.IsNull() ? S_FALSE : redraw->Redraw();
  }

 private:
  ~QEXTPSDimensionUpdate() override = default;

  QEX_var<QEXITPS> _annotation;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::DimensionUpdate, QEXTPSDimensionUpdate);
}  // namespace
