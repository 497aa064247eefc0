#include "QEXProduct.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "QEXAnswers.h"
#include "QEXDocument.h"
#include "documents/QEXIPLMNavRepInstance.h"
#include "documents/QEXIPLMPort.h"
#include "documents/QEXIPrdRepInstance.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalogRegistry.h"
#include "features/QEXFeatureContainer.h"

namespace {
// An extension's identifier, "Type#Number@Catalog": its start-up type and its catalog; false when it
// is not of that form.
bool ParseExtension(std::string_view iIdentifier, std::string_view& oType, std::string_view& oCatalog) {
  const std::size_t hash = iIdentifier.find('#');
  const std::size_t at = iIdentifier.find('@');
  if (hash == std::string_view::npos || at == std::string_view::npos || hash == 0 || at <= hash + 1 ||
      at + 1 == iIdentifier.size())
    return false;
  const std::string_view number = iIdentifier.substr(hash + 1, at - hash - 1);
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || value < 1) return false;
  oType = iIdentifier.substr(0, hash);
  oCatalog = iIdentifier.substr(at + 1);
  return true;
}

// Below this, a placement's columns are taken as unit length and at right angles.
constexpr double kRigidityTolerance = 1e-9;

const QEXLateType& ProductType() {
  return QEXLateType::Declare(kQEXProductLateType);
}

// A port of a product, named.
class QEXProductPort final : public QEXObjectWith<QEXIPLMPort, QEXILinkableObject> {
 public:
  QEXProductPort(QEXProduct& iOwner, std::string iName)
      : QEXObjectWith(QEXLateType::Declare("QEXPort")), _owner(&iOwner), _name(std::move(iName)) {}

  const std::string& Name() const { return _name; }
  void Close() {
    _owner = nullptr;
    MarkRemoved();
  }

  HRESULT GetOwner(QEXBaseUnknown** oOwner) override {
    if (!oOwner) return E_INVALIDARG;
    *oOwner = nullptr;
    if (IsRemoved() || !_owner) return E_FAIL;
    *oOwner = static_cast<QEXObject*>(_owner);
    _owner->AddRef();
    return S_OK;
  }
  QEXBaseUnknown* GetDocument() override { return _owner && !IsRemoved() ? _owner->GetDocument() : nullptr; }

 private:
  ~QEXProductPort() override = default;

  QEXProduct* _owner;  // the product that closes the port
  std::string _name;
};
// The representation instance of a part's reference product: it places the part document there.
class QEXRepresentationInstance final
    : public QEXObjectWith<QEXIPrdRepInstance, QEXIPLMNavRepInstance, QEXIPrdObject, QEXILinkableObject> {
 public:
  explicit QEXRepresentationInstance(QEXProduct& iFather)
      : QEXObjectWith(QEXLateType::Declare("QEXRepInstance")), _father(&iFather) {}

  void Close() {
    _father = nullptr;
    MarkRemoved();
  }

  HRESULT GetFatherProduct(QEXIProduct** oFather) override {
    if (!oFather) return E_INVALIDARG;
    *oFather = nullptr;
    if (IsRemoved() || !_father) return E_FAIL;
    *oFather = _father;
    _father->AddRef();
    return S_OK;
  }
  HRESULT GetRepReference(QEXBaseUnknown** oReference) override {
    return GetRelatedObject(IID_QEXBaseUnknown, reinterpret_cast<void**>(oReference));
  }
  // QEXIPrdObject: its reference product is the product that aggregates it, its related object the
  // representation it places.
  HRESULT GetReferenceProduct(const QEXIID& iIID, void** oReference) override {
    return QEXAnswerAs(_father && !IsRemoved() ? static_cast<QEXObject*>(_father) : nullptr, iIID,
                       oReference);
  }
  HRESULT GetRelatedObject(const QEXIID& iIID, void** oObject) override {
    QEXDocument* representation = _father && !IsRemoved() ? _father->Representation() : nullptr;
    return QEXAnswerAs(representation ? static_cast<QEXObject*>(representation) : nullptr, iIID, oObject);
  }
  QEXBaseUnknown* GetDocument() override {
    return _father && !IsRemoved() ? _father->GetDocument() : nullptr;
  }

 private:
  ~QEXRepresentationInstance() override = default;

  QEXProduct* _father;  // the reference product that closes it
};
}  // namespace

QEXProduct::QEXProduct(QEXDocument& iDocument, QEXDocument* iRepresentation)
    : QEXObjectWith(ProductType()), _document(&iDocument), _representation(iRepresentation) {}

QEXProduct::~QEXProduct() {
  Close();
}

QEXRef<QEXProduct> QEXProduct::CreateRoot(QEXDocument& iDocument) {
  return QEXRef<QEXProduct>::Adopt(new QEXProduct(iDocument, nullptr));
}

QEXRef<QEXProduct> QEXProduct::CreateReference(QEXDocument& iPartDocument) {
  QEXRef<QEXProduct> reference = QEXRef<QEXProduct>::Adopt(new QEXProduct(iPartDocument, &iPartDocument));
  reference->_representationInstance = QEXRef<QEXObject>::Adopt(new QEXRepresentationInstance(*reference));
  return reference;
}

QEXProduct* QEXProduct::From(QEXBaseUnknown* iObject) {
  return iObject ? dynamic_cast<QEXProduct*>(iObject->GetImpl()) : nullptr;
}

QEXProductInstance* QEXProduct::AddInstance(std::string iName, QEXDocument& iPart,
                                            const QEXMathTransformation& iPlacement) {
  if (IsRemoved() || _representation || iPart.IsClosed() || iPart.GetKind() != QEXDocument::Kind::Part ||
      !QEXProductInstance::IsRigid(iPlacement))
    return nullptr;
  _instances.push_back(
      QEXRef<QEXProductInstance>::Adopt(new QEXProductInstance(std::move(iName), *this, iPart, iPlacement)));
  return _instances.back().Get();
}

QEXBaseUnknown* QEXProduct::Port(std::string_view iName) {
  if (IsRemoved() || iName.empty()) return nullptr;
  for (const QEXRef<QEXObject>& port : _ports)
    if (static_cast<QEXProductPort*>(port.Get())->Name() == iName) return port.Get();
  _ports.push_back(QEXRef<QEXObject>::Adopt(new QEXProductPort(*this, std::string(iName))));
  return _ports.back().Get();
}

void QEXProduct::Close() {
  for (const QEXRef<QEXObject>& port : std::exchange(_ports, {}))
    static_cast<QEXProductPort*>(port.Get())->Close();
  for (const QEXRef<QEXProductInstance>& instance : std::exchange(_instances, {})) instance->Close();
  if (_representationInstance)
    static_cast<QEXRepresentationInstance*>(std::exchange(_representationInstance, {}).Get())->Close();
  _extensions.clear();
  _document = nullptr;
  _representation = nullptr;
  MarkRemoved();
}

HRESULT QEXProduct::ListChildren(const QEXIID& iIID, QEXListValQEXBaseUnknown_var& ioChildren) {
  if (IsRemoved()) return E_FAIL;
  for (const QEXRef<QEXProductInstance>& instance : _instances) {
    QEXBaseUnknown* answer = nullptr;
    if (SUCCEEDED(
            QEXAnswerAs(static_cast<QEXObject*>(instance.Get()), iIID, reinterpret_cast<void**>(&answer))))
      ioChildren.Append(QEXBaseUnknown_var::Adopt(answer));
  }
  return S_OK;
}

bool QEXProduct::IsEqual(QEXBaseUnknown* iOther) {
  return QEXComCmp(static_cast<QEXObject*>(this), iOther);
}

HRESULT QEXProduct::GetReferenceProduct(const QEXIID& iIID, void** oReference) {
  return QEXAnswerAs(static_cast<QEXObject*>(this), iIID, oReference);
}

HRESULT QEXProduct::GetRelatedObject(const QEXIID& iIID, void** oObject) {
  return QEXAnswerAs(_representation ? static_cast<QEXObject*>(_representation) : nullptr, iIID, oObject);
}

HRESULT QEXProduct::GetRepReferences(QEXListValQEXBaseUnknown_var& ioReferences) {
  if (IsRemoved()) return E_FAIL;
  if (_representation) {
    ioReferences.Append(QEXBaseUnknown_var(static_cast<QEXObject*>(_representation)));
    return S_OK;
  }
  for (const QEXRef<QEXProductInstance>& instance : _instances) {
    QEXListValQEXBaseUnknown_var shown;
    instance->GetRepReferences(shown);
    for (const QEXBaseUnknown_var& reference : shown)
      if (ioReferences.Locate(reference) == 0) ioReferences.Append(reference);
  }
  return S_OK;
}

HRESULT QEXProduct::ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) {
  if (IsRemoved()) return E_FAIL;
  if (_representationInstance) ioInstances.Append(QEXBaseUnknown_var(_representationInstance.Get()));
  return S_OK;
}

HRESULT QEXProduct::BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) {
  if (!oPath) return E_INVALIDARG;
  *oPath = nullptr;
  if (IsRemoved()) return E_FAIL;
  QEXBaseUnknown* const own[] = {static_cast<QEXObject*>(this)};
  *oPath = QEXBuildPathBelow(iFatherPath, own);
  return *oPath ? S_OK : E_FAIL;
}

QEXBaseUnknown* QEXProduct::GetDocument() {
  return _document && !_document->IsClosed() ? static_cast<QEXObject*>(_document) : nullptr;
}

QEXFeature* QEXProduct::FindExtension(std::string_view iIdentifier) const {
  for (const Extension& extension : _extensions)
    if (extension.Identifier == iIdentifier && !extension.Feature->IsRemoved())
      return extension.Feature.Get();
  return nullptr;
}

HRESULT QEXProduct::AddExtension(const char* iIdentifier) {
  std::string_view type;
  std::string_view catalog;
  if (!iIdentifier || !ParseExtension(iIdentifier, type, catalog)) return E_INVALIDARG;
  if (IsRemoved() || !_document || _document->IsClosed()) return E_FAIL;
  if (FindExtension(iIdentifier)) return S_FALSE;
  const QEXFeatureType* startUp = QEXFindFeatureType(type);
  if (!startUp || !QEXNamedCatalogHolds(catalog, type)) return E_FAIL;
  const QEXUnicodeString catalogName{std::string(catalog)};
  for (const QEXRef<QEXFeatureContainer>& container : _document->Containers()) {
    if (!container->IsCatalogOpen(catalogName)) continue;
    QEXRef<QEXFeature> feature = container->Instantiate(*startUp, QEXUnicodeString(iIdentifier));
    if (!feature) return E_FAIL;
    std::erase_if(_extensions, [&](const Extension& iHeld) { return iHeld.Identifier == iIdentifier; });
    _extensions.push_back({iIdentifier, std::move(feature)});
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QEXProduct::QueryExtension(const char* iIdentifier, const QEXIID& iIID, void** oExtension) {
  if (!iIdentifier || !oExtension) return E_INVALIDARG;
  *oExtension = nullptr;
  QEXFeature* extension = IsRemoved() ? nullptr : FindExtension(iIdentifier);
  return QEXAnswerAs(extension ? static_cast<QEXISpecObject*>(extension) : nullptr, iIID, oExtension);
}

QEXProductInstance::QEXProductInstance(std::string iName, QEXProduct& iFather, QEXDocument& iPart,
                                       const QEXMathTransformation& iPlacement)
    : QEXObjectWith(ProductType()),
      _name(std::move(iName)),
      _father(&iFather),
      _part(QEXRef<QEXDocument>::Share(&iPart)),
      _placement(iPlacement) {}

QEXProductInstance* QEXProductInstance::From(QEXBaseUnknown* iObject) {
  return iObject ? dynamic_cast<QEXProductInstance*>(iObject->GetImpl()) : nullptr;
}

bool QEXProductInstance::IsRigid(const QEXMathTransformation& iMotion) {
  const QEXMath3x3Matrix& matrix = iMotion.GetMatrix();
  const QEXMath3x3Matrix product = matrix.Transposed() * matrix;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      if (std::abs(product(row, column) - (row == column ? 1.0 : 0.0)) > kRigidityTolerance) return false;
  return matrix.Determinant() > 0;
}

QEXDocument* QEXProductInstance::Part() const {
  return _part && !_part->IsClosed() ? _part.Get() : nullptr;
}

QEXProduct* QEXProductInstance::Reference() const {
  QEXDocument* part = IsRemoved() ? nullptr : Part();
  return part ? part->ReferenceProduct() : nullptr;
}

void QEXProductInstance::Close() {
  _part.Reset();
  _father = nullptr;
  MarkRemoved();
}

HRESULT QEXProductInstance::ListChildren(const QEXIID&, QEXListValQEXBaseUnknown_var&) {
  return IsRemoved() ? E_FAIL : S_OK;
}

bool QEXProductInstance::IsEqual(QEXBaseUnknown* iOther) {
  return QEXComCmp(static_cast<QEXObject*>(this), iOther);
}

HRESULT QEXProductInstance::GetReferenceProduct(const QEXIID& iIID, void** oReference) {
  QEXProduct* reference = Reference();
  return QEXAnswerAs(reference ? static_cast<QEXObject*>(reference) : nullptr, iIID, oReference);
}

HRESULT QEXProductInstance::GetRelatedObject(const QEXIID& iIID, void** oObject) {
  QEXDocument* part = IsRemoved() ? nullptr : Part();
  return QEXAnswerAs(part ? static_cast<QEXObject*>(part) : nullptr, iIID, oObject);
}

HRESULT QEXProductInstance::GetRepReferences(QEXListValQEXBaseUnknown_var& ioReferences) {
  if (IsRemoved()) return E_FAIL;
  QEXProduct* reference = Reference();
  return reference ? reference->GetRepReferences(ioReferences) : S_OK;
}

HRESULT QEXProductInstance::ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) {
  if (IsRemoved()) return E_FAIL;
  QEXProduct* reference = Reference();
  return reference ? reference->ListRepInstances(ioInstances) : S_OK;
}

HRESULT QEXProductInstance::GetFatherProduct(QEXIProduct** oFather) {
  if (!oFather) return E_INVALIDARG;
  *oFather = nullptr;
  if (IsRemoved() || !_father) return E_FAIL;
  *oFather = _father;
  _father->AddRef();
  return S_OK;
}

HRESULT QEXProductInstance::GetPosition(QEXMathTransformation& oPosition) {
  if (IsRemoved()) return E_FAIL;
  oPosition = _placement;
  return S_OK;
}

HRESULT QEXProductInstance::SetPosition(const QEXMathTransformation& iPosition) {
  if (IsRemoved()) return E_FAIL;
  if (!IsRigid(iPosition)) return E_INVALIDARG;
  _placement = iPosition;
  return S_OK;
}

// Instances stand directly in their root product, whose axes are the assembly's.
HRESULT QEXProductInstance::GetAbsolutePosition(QEXMathTransformation& oPosition) {
  return GetPosition(oPosition);
}

HRESULT QEXProductInstance::GetFatherOccurrence(QEXIPLMNavOccurrence** oFather) {
  if (!oFather) return E_INVALIDARG;
  *oFather = nullptr;
  return IsRemoved() ? E_FAIL : S_FALSE;
}

HRESULT QEXProductInstance::BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) {
  if (!oPath) return E_INVALIDARG;
  *oPath = nullptr;
  if (IsRemoved() || !_father) return E_FAIL;
  QEXBaseUnknown* const own[] = {static_cast<QEXObject*>(_father), static_cast<QEXObject*>(this)};
  *oPath = QEXBuildPathBelow(iFatherPath, own);
  return *oPath ? S_OK : E_FAIL;
}

QEXBaseUnknown* QEXProductInstance::GetDocument() {
  return _father && !IsRemoved() ? _father->GetDocument() : nullptr;
}

HRESULT QEXProductInstance::GetTarget(QEXBaseUnknown** oTarget) {
  return QEXAnswerAs(_father && !IsRemoved() ? static_cast<QEXObject*>(this) : nullptr, IID_QEXBaseUnknown,
                     reinterpret_cast<void**>(oTarget));
}

HRESULT QEXProductInstance::GetLinkableObject(QEXILinkableObject** oObject) {
  return QEXAnswerAs(_father && !IsRemoved() ? static_cast<QEXObject*>(this) : nullptr,
                     IID_QEXILinkableObject, reinterpret_cast<void**>(oObject));
}

HRESULT QEXProductInstance::GetAlternateTarget(QEXBaseUnknown** oTarget) {
  QEXProduct* reference = Reference();
  return QEXAnswerAs(reference ? static_cast<QEXObject*>(reference) : nullptr, IID_QEXBaseUnknown,
                     reinterpret_cast<void**>(oTarget));
}
