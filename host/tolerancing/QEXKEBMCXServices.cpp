/*
 * Finds the MCX features that link to given TTRS, leads from a product instance to its linkable
 * mediator, and holds a container for a dynamic manager. The two list queries run the same search
 * and differ in delivery: one creates a new list, the other appends to the caller's. Both classes
 * are created by the free functions at the end, not through a component number.
 */
#include "documents/QEXProduct.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDynamicManagerForRGEs.h"
#include "tolerancing/QEXIKEBMCXServices.h"
#include "ttrs/QEXITTRS.h"

namespace {
// The type is compared by prefix, so any feature type that begins with it counts. An object
// without the feature interface gives false before its type is asked for.
bool IsMCXFeature(QEXBaseUnknown* iObject) {
  QEXISpecObject_var feature(iObject);
  return feature && std::string_view(feature->GetType()).starts_with(kQEXMCXFeatureTypePrefix);
}

// The MCX features that link to a TTRS of the list, each once, in the order of the TTRS and then of
// their first link.
QEXListValQEXBaseUnknown_var MCXFeaturesOf(QEXITTRSList& iTTRSs) {
  QEXListValQEXBaseUnknown_var found;
  for (int position = 0; position < iTTRSs.GetCount(); ++position) {
    QEX_var<QEXITTRS> ttrs;
    // A TTRS that cannot be read is passed over and the search goes on, so one bad entry does not
    // cost the others their features.
    if (FAILED(iTTRSs.GetItem(position, ttrs.Out()))) continue;
    QEX_var<QEXISpecAttrAccess> access(ttrs);
    const auto pointing = access ? access->ListPointingObjects(IID_QEXISpecObject) : nullptr;
    if (!pointing) continue;
    // Locate gives 0 for an object not yet in the list. If F and G link to the first TTRS, and G
    // and H to the second, the result is F, G, H.
    for (const QEXBaseUnknown_var& object : *pointing)
      if (IsMCXFeature(object.Get()) && found.Locate(object) == 0) found.Append(object);
  }
  return found;
}

class QEXKEBMCXServices final : public QEXObjectWith<QEXIKEBMCXServices> {
 public:
  QEXKEBMCXServices() : QEXObjectWith(QEXLateType::Declare("QEXKEBMCXServices")) {}

  HRESULT FindMCXFeatures(QEXITTRSList* iTTRSs, QEXIUnknownList** oFeatures) override {
    if (oFeatures) *oFeatures = nullptr;
    if (!iTTRSs || !oFeatures) return E_INVALIDARG;
    const QEXListValQEXBaseUnknown_var found = MCXFeaturesOf(*iTTRSs);
    // Finding nothing is a success with a null list, so a caller must test the pointer as well as
    // the result.
    if (found.Size() == 0) return S_OK;
    QEXIUnknownList* features = QEXCreateQEXIUnknownList();
    for (const QEXBaseUnknown_var& feature : found) features->InsertItem(features->GetCount(), feature.Get());
    *oFeatures = features;
    return S_OK;
  }

  HRESULT ListMCXFeatures(QEXITTRSList* iTTRSs, QEXListValQEXBaseUnknown_var& ioFeatures) override {
    if (!iTTRSs) return E_INVALIDARG;
    // The search drops duplicates among its own findings only; it does not look at what the
    // caller's list already holds.
    ioFeatures.Append(MCXFeaturesOf(*iTTRSs));
    return S_OK;
  }

  // An instance designates itself; this host designates no other product object.
  HRESULT GetExternalObject(QEXBaseUnknown* iProductObject, int, QEXBaseUnknown*,
                            QEXBaseUnknown** oDesignation) override {
    if (oDesignation) *oDesignation = nullptr;
    if (!iProductObject || !oDesignation) return E_INVALIDARG;
    QEXProductInstance* instance = QEXProductInstance::From(iProductObject);
    const QEXIPrdLinkableObjectMediator_var mediator(instance ? static_cast<QEXObject*>(instance) : nullptr);
    QEXBaseUnknown_var target;
    // The target only proves that the mediator leads to something. What the caller gets is the
    // mediator itself, not the target.
    if (!mediator || FAILED(mediator->GetTarget(target.Out()))) return E_FAIL;
    *oDesignation = QEXBaseUnknown_var(mediator).Detach();
    return S_OK;
  }

 private:
  ~QEXKEBMCXServices() override = default;
};

class QEXKEBDynamicManagerForRGEs final : public QEXObjectWith<QEXIKEBDynamicManagerForRGEs> {
 public:
  QEXKEBDynamicManagerForRGEs() : QEXObjectWith(QEXLateType::Declare("QEXKEBDynamicManagerForRGEs")) {}

  HRESULT SetContainer(QEXIContainer* iContainer) override {
    if (!iContainer) return E_INVALIDARG;
    _container = QEXIContainer_var(iContainer);
    return S_OK;
  }
  HRESULT GetContainer(QEXIContainer** oContainer) override {
    if (!oContainer) return E_INVALIDARG;
    *oContainer = QEXIContainer_var(_container).Detach();
    return *oContainer ? S_OK : E_FAIL;
  }

 private:
  ~QEXKEBDynamicManagerForRGEs() override = default;

  QEXIContainer_var _container;
};
}  // namespace

HRESULT CreateQEXIKEBMCXServices(QEXIKEBMCXServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new QEXKEBMCXServices();
  return S_OK;
}

HRESULT CreateQEXIKEBDynamicManagerForRGEs(QEXIKEBDynamicManagerForRGEs** oManager) {
  if (!oManager) return E_INVALIDARG;
  *oManager = new QEXKEBDynamicManagerForRGEs();
  return S_OK;
}
