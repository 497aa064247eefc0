#include "drafting/QEXDibTolerances.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// A feature container's drafting tolerances: those of the model it holds.
class QEXDibTolerancesManager final : public QEXExtension<QEXIDibTolerancesManager> {
 public:
  HRESULT GetTolerance(int iNumber, double& oValue) override {
    if (!QEXDibTolerances::IsTolerance(iNumber)) return E_INVALIDARG;
    oValue = QEXDibTolerances(&Object()).GetTolerance(static_cast<QEXDibTolerance>(iNumber));
    return S_OK;
  }
};
}  // namespace

QEX_TIE(QEXDibTolerancesManager, QEXIDibTolerancesManager, kQEXContainerLateType);
