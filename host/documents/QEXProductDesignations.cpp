// How links from other documents designate the objects of product structures.
#include "QEXProduct.h"
#include "documents/QEXIPLOFactory.h"
#include "documents/QEXIPrdRepInstance.h"
#include "features/QEXObjectInContext.h"
#include "runtime/QEXObject.h"

namespace {
// Products, instances and representation instances, while they live in an open document.
bool IsLiveProductObject(QEXBaseUnknown* iObject) {
  const bool product =
      QEXProduct::From(iObject) || QEXProductInstance::From(iObject) || QEXIPrdRepInstance_var(iObject);
  const QEXILinkableObject_var linkable(iObject);
  return product && linkable && linkable->GetDocument();
}

class QEXPLOFactory final : public QEXObjectWith<QEXIPLOFactory> {
 public:
  QEXPLOFactory() : QEXObjectWith(QEXLateType::Declare("QEXPLOFactory")) {}

  HRESULT CreateObjectInContext(QEXILinkableObject* iObject, QEXOmbObjectInContext** oObject) override {
    // The out pointer is checked before iObject so that it can be cleared first: each later
    // failure leaves the caller a null rather than a stale pointer.
    if (!oObject) return E_INVALIDARG;
    *oObject = nullptr;
    if (!iObject) return E_INVALIDARG;
    if (!IsLiveProductObject(iObject)) return E_FAIL;
    *oObject = QEXObjectInContext::Designate(iObject);
    // A null designation becomes E_FAIL, so S_OK comes only with an object.
    return *oObject ? S_OK : E_FAIL;
  }

 private:
  ~QEXPLOFactory() override = default;
};
}  // namespace

// Each call makes a new factory and keeps no pointer to it here, so the caller is left holding it.
HRESULT QEXGetPLOFactory(QEXIPLOFactory** oFactory) {
  if (!oFactory) return E_INVALIDARG;
  *oFactory = new QEXPLOFactory();
  return S_OK;
}
