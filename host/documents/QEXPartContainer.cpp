#include <string_view>

#include "QEXPart.h"
#include "documents/QEXIMmiPrtContainer.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtPart.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The part container's class name, which is its late type.
constexpr std::string_view kPartContainerType = "QEXPrtCont";

// The part container's answers: it finds its part feature among its members at every query, so that
// a closed document answers E_FAIL.
class QEXPartContainer final : public QEXExtension<QEXIPrtContainer, QEXIMmiPrtContainer> {
 public:
  HRESULT GetPartFeature(QEXISpecObject_var& oPart) override {
    // The part is made first, so that it is found at once however many features the part holds.
    QEXFeatureContainer* container = QEXFeatureContainer::From(static_cast<QEXIPrtContainer*>(this));
    oPart = container ? QEXISpecObject_var(container->FirstMemberOfType(QEXIPrtPart::kIID).Get())
                      : QEXISpecObject_var();
    return oPart.IsNull() ? E_FAIL : S_OK;
  }
  HRESULT GetPart(QEXISpecObject_var& oPart) override { return GetPartFeature(oPart); }

  HRESULT GetGeometricContainer(QEXGeoFactory_var& oContainer) override {
    oContainer = QEXGeoFactory_var();
    QEXISpecObject_var part;
    QEX_TRY(GetPartFeature(part));
    const QEXPart* owner = QEXPart::Of(part.Get());
    oContainer = owner ? owner->Geometry() : nullptr;
    return oContainer.IsNull() ? E_FAIL : S_OK;
  }

  HRESULT GetPart(QEXBaseUnknown_var& oPart) override {
    QEXISpecObject_var part;
    const HRESULT found = GetPartFeature(part);
    oPart = part;
    return found;
  }
};
}  // namespace

QEX_TIE(QEXPartContainer, QEXIPrtContainer, kPartContainerType);
QEX_TIE(QEXPartContainer, QEXIMmiPrtContainer, kPartContainerType);
