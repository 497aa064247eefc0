#include "QEXImportLink.h"

#include <optional>
#include <string>
#include <vector>

#include "QEXAnswers.h"
#include "QEXDocument.h"
#include "QEXFaceName.h"
#include "QEXPart.h"
#include "QEXProduct.h"
#include "QEXThreadFeature.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXIMfInternalImportFactory.h"
#include "documents/QEXIMmiContract.h"
#include "documents/QEXIMmiDelegateAccess.h"
#include "documents/QEXIMmiExternalLinkFactory.h"
#include "documents/QEXIMmiImportExtLink.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXIPrtThreadable.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "geometry/QEXFace.h"
#include "runtime/QEXDictionary.h"

namespace {
// The interface name that lets a link's target be anything.
constexpr std::string_view kAnyInterface = "QEXBaseUnknown";

// The last instance from the top of a path (the one that places its part); null for none.
QEXBaseUnknown* LastInstanceOn(QEXPathElement* iPath) {
  QEXBaseUnknown* found = nullptr;
  for (int position = 1; position <= iPath->GetSize(); ++position)
    if (QEXIPrdInstance_var(iPath->GetElement(position))) found = iPath->GetElement(position);
  return found;
}

QEXBaseUnknown* LeafOf(QEXPathElement* iPath) {
  return iPath->GetElement(iPath->GetSize());
}

// What an import link is bound to: a face of the part of an instance, seen from another instance.
struct QEXLinkBinding {
  QEXPathElement_var Target;   // from the root product through the target's instance to the face
  QEXPathElement_var Context;  // from the root product through the context's instance to the part
  QEXFaceName Face;
};

// The target's current face: the face of that name on its part's current solid.
struct QEXResolvedTarget {
  QEXProductInstance* Instance;
  QEXDocument* Part;
  QEXFace_var Face;
};

class QEXLinkTarget;

// An import link: a feature of the part container standing for its target.
class QEXImportLink final
    : public QEXExtension<QEXIMmiImportExtLink, QEXIConnection, QEXIMmiContract, QEXIMmiDelegateAccess> {
 public:
  static QEXImportLink* Of(QEXBaseUnknown* iLink) {
    return dynamic_cast<QEXImportLink*>(QEXIMmiImportExtLink_var(iLink).Get());
  }

  void Bind(QEXLinkBinding iBinding) { _binding = std::move(iBinding); }
  const QEXLinkBinding& Binding() const { return _binding; }
  bool IsBoundTo(QEXBaseUnknown* iTargetInstance, const QEXFaceName& iFace, QEXBaseUnknown* iContext) const {
    return _binding.Target && _binding.Face == iFace &&
           QEXComCmp(LastInstanceOn(_binding.Target.Get()), iTargetInstance) &&
           QEXComCmp(LastInstanceOn(_binding.Context.Get()), iContext);
  }

  // The target as it stands now; nothing when its instance, part or face is gone.
  std::optional<QEXResolvedTarget> Resolve() const {
    if (!_binding.Target || Object().IsRemoved()) return std::nullopt;
    QEXProductInstance* instance = QEXProductInstance::From(LastInstanceOn(_binding.Target.Get()));
    QEXDocument* part = instance ? instance->Part() : nullptr;
    QEXFace_var face;
    if (!part || part->Part().Face(_binding.Face, face) != S_OK) return std::nullopt;
    return QEXResolvedTarget{instance, part, face};
  }

  // The target's path with its current face; the wall of a threaded hole below the hole that carries
  // the thread, as a selection in the hole is.
  QEXPathElement_var CurrentPath(const QEXResolvedTarget& iTarget) const {
    QEXPathElement_var path = QEXPathElement_var::Adopt(_binding.Target->Clone());
    path->RemoveElement(LeafOf(path.Get()));
    const QEXISpecObject_var thread = QEXThreadOfFace(iTarget.Part->PartFeature().Get(), iTarget.Face.Get());
    const QEXISpecObject_var carrier =
        thread.IsNull() ? QEXISpecObject_var() : QEXISpecObject_var::Adopt(thread->GetFather());
    if (QEXIPrtThreadable_var(carrier.Get()) && path->FindElement(carrier.Get()) == 0)
      path->AddChildElement(carrier.Get());
    path->AddChildElement(iTarget.Face.Get());
    return path;
  }

  // The motion from the target instance's part axes to this link's part axes.
  std::optional<QEXMathTransformation> Relative(const QEXResolvedTarget& iTarget) const {
    QEXProductInstance* context = QEXProductInstance::From(LastInstanceOn(_binding.Context.Get()));
    QEXMathTransformation fromContext;
    if (!context || FAILED(context->Placement().GetInverse(fromContext))) return std::nullopt;
    return fromContext * iTarget.Instance->Placement();
  }

  // QEXIMmiImportExtLink
  HRESULT GetTarget(QEXBaseUnknown** oTarget, int iMode) override;
  // QEXIMmiContract
  HRESULT GetBoundPath(QEXPathElement** oPath) override {
    if (!oPath) return E_INVALIDARG;
    *oPath = nullptr;
    if (!_binding.Target || Object().IsRemoved()) return E_FAIL;
    *oPath = _binding.Target->Clone();
    return *oPath ? S_OK : E_FAIL;
  }
  bool IsBroken() override { return !Resolve(); }
  // QEXIMmiDelegateAccess: the link is its own contract.
  HRESULT GetDelegate(QEXBaseUnknown** oDelegate) override {
    if (!oDelegate) return E_INVALIDARG;
    *oDelegate = nullptr;
    if (Object().IsRemoved()) return E_FAIL;
    *oDelegate = &Object();
    Object().AddRef();
    return S_OK;
  }

  void ReleaseCaches() override { _binding = {}; }

 private:
  QEXLinkBinding _binding;
};

// The target of an import link in its context: its path, and the link it stands for.
class QEXLinkTarget final : public QEXObjectWith<QEXIPathAccess, QEXIMmiDelegateAccess> {
 public:
  QEXLinkTarget(QEXPathElement_var iPath, QEXBaseUnknown* iLink)
      : QEXObjectWith(QEXLateType::Declare("QEXLinkTarget")), _path(std::move(iPath)), _link(iLink) {}

  HRESULT GetPath(QEXPathElement** oPath) override {
    if (!oPath) return E_INVALIDARG;
    *oPath = _path->Clone();
    return *oPath ? S_OK : E_FAIL;
  }
  HRESULT GetDelegate(QEXBaseUnknown** oDelegate) override {
    if (!oDelegate) return E_INVALIDARG;
    *oDelegate = nullptr;
    if (_link.IsNull()) return E_FAIL;
    *oDelegate = _link.Get();
    _link->AddRef();
    return S_OK;
  }

 private:
  ~QEXLinkTarget() override = default;

  QEXPathElement_var _path;
  QEXBaseUnknown_var _link;
};

HRESULT QEXImportLink::GetTarget(QEXBaseUnknown** oTarget, int iMode) {
  if (!oTarget) return E_INVALIDARG;
  *oTarget = nullptr;
  if (iMode != kInContext) return E_INVALIDARG;
  const std::optional<QEXResolvedTarget> target = Resolve();
  if (!target) return E_FAIL;
  *oTarget = static_cast<QEXObject*>(new QEXLinkTarget(CurrentPath(*target), &Object()));
  return S_OK;
}

void DeclareImportLinkType() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXImportLinkLateType, {}, {}});
    return true;
  }();
  (void)declared;
}

// The part container's import services.
class QEXPartContainerLinks final
    : public QEXExtension<QEXIMfInternalImportFactory, QEXIMmiExternalLinkFactory> {
 public:
  HRESULT GetImportedObject(QEXPathElement* iPath, QEXPathElement* iPartPath,
                            QEXBaseUnknown** oObject) override {
    if (!iPath || !iPartPath || !oObject) return E_INVALIDARG;
    *oObject = nullptr;
    if (!LastInstanceOn(iPath) || iPath->GetSize() == 0) return S_FALSE;
    *oObject = LeafOf(iPath);
    (*oObject)->AddRef();
    return S_OK;
  }

  HRESULT GetContext(QEXPathElement* iPath, QEXBaseUnknown** oContext) override {
    if (!iPath || !oContext) return E_INVALIDARG;
    *oContext = LastInstanceOn(iPath);
    if (!*oContext) return S_FALSE;
    (*oContext)->AddRef();
    return S_OK;
  }

  QEXPathElement* CreateExternalLink(QEXPathElement* iTarget, QEXPathElement* iContext,
                                     const char* iInterface, int iKind, int iLoadMode, int,
                                     const QEXUnicodeString& iName, int, int) override {
    if (!iTarget || !iContext || !iInterface || iKind != kAssociative ||
        (iLoadMode != kLoad && iLoadMode != kNoLoad))
      return nullptr;
    if (!EndsOnThisPart(*iContext)) return nullptr;
    QEXBaseUnknown* context = LastInstanceOn(iContext);
    QEXBaseUnknown* targetInstance = LastInstanceOn(iTarget);
    if (!context || !targetInstance || QEXComCmp(context, targetInstance)) return nullptr;
    const std::optional<QEXFaceName> face = FaceOf(*iTarget, targetInstance, iInterface);
    if (!face) return nullptr;

    QEXISpecObject_var link = FindLink(targetInstance, *face, context);
    if (!link)
      link = CreateLink(
          {QEXPathElement_var::Adopt(iTarget->Clone()), QEXPathElement_var::Adopt(iContext->Clone()), *face},
          iName);
    if (!link) return nullptr;
    QEXPathElement* path = iContext->Clone();
    if (path) path->AddChildElement(link.Get());
    return path;
  }

 private:
  // Whether the path leads to this container's part.
  bool EndsOnThisPart(QEXPathElement& iPath) {
    QEXDocument* document = QEXDocument::Of(&Object());
    return document && iPath.GetSize() > 0 && QEXComCmp(LeafOf(&iPath), document->PartFeature().Get());
  }

  // The name of the target's leaf on the part of its instance, when it is a face answering the interface.
  static std::optional<QEXFaceName> FaceOf(QEXPathElement& iTarget, QEXBaseUnknown* iInstance,
                                           std::string_view iInterface) {
    QEXProductInstance* placed = QEXProductInstance::From(iInstance);
    QEXDocument* part = placed ? placed->Part() : nullptr;
    QEXBaseUnknown* leaf = LeafOf(&iTarget);
    if (!part || !AnswersInterface(leaf, iInterface)) return std::nullopt;
    const std::vector<QEXFaceName> names = part->Part().NamesOf(leaf);
    if (names.empty()) return std::nullopt;
    return names.front();
  }

  static bool AnswersInterface(QEXBaseUnknown* iObject, std::string_view iInterface) {
    if (iInterface == kAnyInterface) return iObject != nullptr;
    const QEXIID* interface = QEXDictionary::FindInterface(iInterface);
    return interface && QEXAnswers(iObject, *interface);
  }

  QEXISpecObject_var FindLink(QEXBaseUnknown* iTargetInstance, const QEXFaceName& iFace,
                              QEXBaseUnknown* iContext) {
    QEXListValQEXBaseUnknown_var links;
    const QEXIContainer_var container(&Object());
    if (!container || FAILED(container->ListMembersOfType(QEXIMmiImportExtLink::kInterfaceName, links)))
      return {};
    for (const QEXBaseUnknown_var& link : links) {
      const QEXImportLink* bound = QEXImportLink::Of(link.Get());
      if (bound && bound->IsBoundTo(iTargetInstance, iFace, iContext)) return QEXISpecObject_var(link.Get());
    }
    return {};
  }

  QEXISpecObject_var CreateLink(QEXLinkBinding iBinding, const QEXUnicodeString& iName) {
    DeclareImportLinkType();
    const QEXUnicodeString name =
        iName.IsEmpty() ? QEXUnicodeString("Import.") + QEXUnicodeString::BuildFromNum(++_made) : iName;
    QEXISpecObject_var link;
    const QEXIContainer_var container(&Object());
    if (!container || FAILED(container->CreateFeature(kQEXImportLinkLateType.data(), name, link.Out())))
      return {};
    QEXImportLink* extension = QEXImportLink::Of(link.Get());
    if (!extension) return {};
    extension->Bind(std::move(iBinding));
    return link;
  }

  int _made = 0;  // links named by default so far, so that no number is given twice
};
}  // namespace

QEX_TIE(QEXImportLink, QEXIMmiImportExtLink, kQEXImportLinkLateType);
QEX_TIE(QEXImportLink, QEXIConnection, kQEXImportLinkLateType);
QEX_TIE(QEXImportLink, QEXIMmiContract, kQEXImportLinkLateType);
QEX_TIE(QEXImportLink, QEXIMmiDelegateAccess, kQEXImportLinkLateType);
QEX_TIE(QEXPartContainerLinks, QEXIMfInternalImportFactory, kQEXPartContainerClass);
QEX_TIE(QEXPartContainerLinks, QEXIMmiExternalLinkFactory, kQEXPartContainerClass);

HRESULT QEXImportedFace(QEXBaseUnknown* iLink, QEXBody_var& oFace) {
  oFace = QEXBody_var();
  const QEXImportLink* link = QEXImportLink::Of(iLink);
  if (!link) return E_INVALIDARG;
  QEXDocument* document = QEXDocument::Of(iLink);
  if (!document || !document->Geometry() || !link->Binding().Target) return E_FAIL;
  const std::optional<QEXResolvedTarget> target = link->Resolve();
  if (!target) {
    QEXProductInstance* instance = QEXProductInstance::From(LastInstanceOn(link->Binding().Target.Get()));
    return instance && instance->Part() ? S_FALSE : E_FAIL;
  }
  const std::optional<QEXMathTransformation> relative = link->Relative(*target);
  if (!relative) return E_FAIL;
  QEXListPtrQEXCell cells;
  cells.Append(QEXCell_var(target->Face));
  QEXBody_var body;
  QEX_TRY(target->Part->Geometry()->CreateBodyFromCells(cells, body.Out()));
  const HRESULT placed = document->Geometry()->Transform(body.Get(), *relative, oFace.Out());
  target->Part->Geometry()->Remove(body.Get());
  return placed;
}
