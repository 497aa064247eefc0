#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent12.h"

namespace {
// The TTRS or RGE the element is, or the RGE that stands on it; null for none.
QEXBaseUnknown_var StartOf(QEXBaseUnknown* iElement) {
  if (!QEX_var<QEXITTRS>(iElement).IsNull() || !QEX_var<QEXIRGE>(iElement).IsNull())
    return QEXBaseUnknown_var(iElement);
  return QEXBaseUnknown_var(QEXRGEOnCell(iElement).Get());
}

class QEXTPSAnnotationsOfElement final : public QEXObjectWith<QEXTPSComponent12> {
 public:
  QEXTPSAnnotationsOfElement() : QEXObjectWith(QEXLateType::Declare("QEXTPSAnnotationsOfElement")) {}

  HRESULT ListAnnotations(QEXBaseUnknown* iElement, int, QEXIUnknownList** ioList) override {
    if (!iElement || !ioList) return E_INVALIDARG;
    const QEXIUnknownList_var annotations = QEXListToFill(ioList);
    const QEXIUnknownList_var visited = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
    QEXAppendOnce(*visited, StartOf(iElement).Get());
    // Up from the element through the TTRS that hold it, to the annotations that link them.
    for (unsigned position = 0; position < visited->GetCount(); ++position) {
      QEXBaseUnknown_var element;
      visited->GetItem(position, element.Out());
      const QEX_var<QEXISpecAttrAccess> access(element.Get());
      const auto users = access.IsNull() ? nullptr : access->ListPointingObjects(QEXBaseUnknown::kIID);
      for (int user = 1; users && user <= users->Size(); ++user) {
        QEXBaseUnknown* pointing = (*users)[user].Get();
        if (!QEX_var<QEXITTRS>(pointing).IsNull()) QEXAppendOnce(*visited, pointing);
        if (!QEX_var<QEXITPS>(pointing).IsNull()) QEXAppendOnce(*annotations, pointing);
      }
    }
    return S_OK;
  }

 private:
  ~QEXTPSAnnotationsOfElement() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::AnnotationsOfElement, QEXTPSAnnotationsOfElement);
}  // namespace
