/*
 * Lets any feature act as a publisher of parameters: it hands out the parameter factory of the
 * container that owns the feature, and it records parameters in the feature's aggregation list. A
 * caller typically creates a parameter with the factory and then appends it here.
 */
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXIParmPublisher.h"
#include "runtime/QEXDictionary.h"

namespace {
// The features a feature aggregates, its own to remove with it.
constexpr const char* kAggregated = "_FtrList";

class QEXCkeParmPublisher final : public QEXExtension<QEXIParmPublisher> {
 public:
  QEXICkeParmFactory_var GetFactory() override {
    QEXISpecObject_var feature(&Target());
    if (!feature) return {};
    // The factory belongs to the container, so the owning container is asked for that interface,
    // not the feature.
    return QEXICkeParmFactory_var(QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer()));
  }

  HRESULT AppendElement(QEXBaseUnknown* iParameter) override {
    // Objects that do not answer the parameter interface are turned away before the list is
    // touched.
    if (!QEXICkeParm_var(iParameter)) return E_INVALIDARG;
    QEX_var<QEXISpecAttrAccess> access(&Target());
    const QEXISpecAttrKey* key = access ? access->GetAttrKey(kAggregated) : nullptr;
    if (!key) return E_FAIL;
    // List positions start at 1, so the loop includes the size itself. A parameter already in the
    // list gives S_FALSE and is not added twice.
    for (int position = 1; position <= access->GetListSize(key); ++position) {
      const QEXISpecObject_var held = QEXISpecObject_var::Adopt(access->GetSpecObject(key, position));
      if (held && held->IsEqual(iParameter)) return S_FALSE;
    }
    return access->SetListItem(key, iParameter, 0);
  }
};
}  // namespace

QEX_TIE(QEXCkeParmPublisher, QEXIParmPublisher, "QEXFeature");
