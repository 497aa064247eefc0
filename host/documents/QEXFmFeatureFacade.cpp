// Designations of features for links from other documents, and the facade that writes them.
#include "features/QEXFmFeatureFacade.h"

#include <vector>

#include "documents/QEXILinkableObject.h"
#include "features/QEXFeature.h"
#include "features/QEXObjectInContext.h"

QEXOmbObjectInContext* QEXObjectInContext::Designate(QEXBaseUnknown* iObject) {
  auto* object = iObject ? dynamic_cast<QEXObject*>(iObject->GetImpl()) : nullptr;
  return object ? new QEXObjectInContext(*object) : nullptr;
}

QEXObjectInContext::QEXObjectInContext(QEXObject& iObject)
    : QEXObjectWith(QEXLateType::Declare("QEXObjectInContext")),
      _object(QEXRef<QEXObject>::Share(&iObject)) {}

QEXBaseUnknown* QEXObjectInContext::GetObject() {
  if (_object->IsRemoved()) return nullptr;
  _object->AddRef();
  return _object.Get();
}

HRESULT QEXOmbObjectInContext::CreateObjectInContext(QEXOmbObjectInContext** oObject, QEXBaseUnknown*,
                                                     QEXBaseUnknown* iObject) {
  if (!oObject) return E_INVALIDARG;
  *oObject = nullptr;
  if (!iObject) return E_INVALIDARG;
  // Whether the feature still lives is judged when a link is written from the designation.
  if (!QEXFeature::From(iObject)) return E_FAIL;
  *oObject = QEXObjectInContext::Designate(iObject);
  return *oObject ? S_OK : E_FAIL;
}

QEXFmFeatureFacade::QEXFmFeatureFacade(const QEXFmCredentials&, QEXISpecAttrAccess* iAccess)
    : _access(iAccess) {}

HRESULT QEXFmFeatureFacade::SetValue(const QEXFmAttributeName& iName, const QEXFmAttributeValue& iValue) {
  QEXFeature* feature = QEXFeature::From(_access.Get());
  if (!feature) return E_FAIL;
  std::vector<QEXBaseUnknown_var> objects;
  // A link points into a document: an object of none, or one removed since it was designated, cannot
  // be linked, and the list is then left as it stood.
  for (const QEXOmbObjectInContext_var& designation : iValue.ExternalObjects()) {
    auto object = QEXBaseUnknown_var::Adopt(designation ? designation->GetObject() : nullptr);
    const QEXILinkableObject_var linkable(object.Get());
    if (!linkable || !linkable->GetDocument()) return E_FAIL;
    objects.push_back(object);
  }
  return feature->ReplaceLinks(iName.Name(), objects);
}
