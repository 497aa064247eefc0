#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent27.h"

namespace {
class QEXTPSMarkups final : public QEXObjectWith<QEXTPSComponent27> {
 public:
  QEXTPSMarkups() : QEXObjectWith(QEXLateType::Declare("QEXTPSMarkups")) {}

  HRESULT GetTTRSBody(QEXGeoFactory* iContainer, QEXITTRS* iTTRS, QEXBody** oBody) override {
    if (!oBody) return E_INVALIDARG;
    *oBody = nullptr;
    if (!iContainer || !iTTRS) return E_INVALIDARG;
    const QEXListPtrQEXCell cells = QEXCellsOfTTRS(*iTTRS);
    if (cells.Size() == 0) return E_FAIL;
    return iContainer->CreateBodyFromCells(cells, oBody) == S_OK ? S_OK : E_FAIL;
  }

 private:
  ~QEXTPSMarkups() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Markups, QEXTPSMarkups);
}  // namespace
