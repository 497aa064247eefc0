#include "QEXETTRSFactoryTTRS.h"

#include "QEXKEBTTRSFactoryServices.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfInternalImportFactory.h"
#include "documents/QEXIMfSubElements.h"
#include "documents/QEXIMmiContract.h"
#include "documents/QEXIMmiDelegateAccess.h"
#include "documents/QEXIMmiExternalLinkFactory.h"
#include "documents/QEXIMmiPrtContainer.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXIPLMNavRepReference.h"
#include "documents/QEXIPrtContainer.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXError.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBDimensionOnFeature.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGEAssociativityServices.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSSetManagementServices.h"

namespace {
using Services = QEXKEBTTRSFactoryServices;

// Where a new part's context is asked for: no reserved value, and the one mode and flag it knows.
constexpr int kContextReserved = 0;
constexpr int kContextMode = 1;
constexpr int kContextFlag = 1;
// The level of a TTRS whose reference elements a selected TTRS contributes: its own RGEs.
constexpr int kReferenceElementLevel = 3;
// Adds a path as the caller's selection, or only when no path of the same elements is there yet.
constexpr int kAddAsSelected = 1;
constexpr int kAddOnce = 0;
// With this set, features delegated under an associative contract are removed like B-rep leaves when
// nothing took them over.
constexpr const char* kDynamicAssociativity = "QEX_KEBWkQ37_DYNAMIC_ASSOCIATIVITY";
// The kind of geometry of a thread made of elements, and the two carried values of its creation.
constexpr int kThreadGeomType = 26;
constexpr int kThreadFirstOption = 0;
constexpr int kThreadSecondOption = 0;

// The path from the top down to the part.
QEX_var<QEXPathElement> PartSubPath(QEXPathElement* iPath) {
  return QEX_var<QEXPathElement>::Adopt(iPath->GetSubPath("QEXIPrtPart"));
}

// The path of an object that builds its own.
QEX_var<QEXPathElement> BuiltPath(QEXBaseUnknown* iObject) {
  QEX_var<QEXPathElement> path;
  if (QEXIBuildPath_var builder(iObject); builder) builder->BuildPath(nullptr, path.Out());
  return path;
}

// The object a resolution gives for the leaf, or null.
using Resolution = HRESULT (QEXIRGEAssociativityServices::*)(QEXBaseUnknown*, QEXBaseUnknown**);
QEXBaseUnknown_var Resolve(QEXIRGEAssociativityServices& iServices, Resolution iResolution,
                           QEXBaseUnknown* iLeaf) {
  QEXBaseUnknown_var element;
  if (FAILED((iServices.*iResolution)(iLeaf, element.Out()))) return nullptr;
  return element;
}

// Whether a leaf that no reference element took over may be removed again.
bool IsDiscardable(QEXBaseUnknown* iLeaf) {
  if (Services::Implements(iLeaf, QEXIMfBRep::kIID)) return true;
  if (!QEXGetEnv(kDynamicAssociativity)) return false;
  const QEXIMmiDelegateAccess_var delegateAccess(iLeaf);
  QEXBaseUnknown_var delegate;
  if (!delegateAccess || FAILED(delegateAccess->GetDelegate(delegate.Out()))) return false;
  QEXIRGEAssociativityServices_var services;
  if (FAILED(CreateQEXIRGEAssociativityServices(services.Out()))) return false;
  const QEXIMmiContract_var contract(delegate.Get());
  return contract && services->IsAssociativeContract(contract.Get());
}

// The RGE that already stands for the leaf, or null.
QEX_var<QEXIRGE> ReferencingRGE(QEXKEBComponent1& iAttributeServices, QEXBaseUnknown* iLeaf) {
  QEXIUnknownList_var found;
  iAttributeServices.GetReferencingRGEs(iLeaf, found.Out());
  if (!found || found->GetCount() == 0) return nullptr;
  QEXBaseUnknown_var first;
  found->GetItem(0, first.Out());
  return QEX_var<QEXIRGE>(first.Get());
}
}  // namespace

QEXETTRSFactoryTTRS::QEXETTRSFactoryTTRS()
    : _partPath(QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement())) {
  QEXInstantiate(QEXKEBComponentNumber::TTRSReferences, _attributeServices.Out());
  QEXInstantiate(QEXTPSComponentNumber::TTRSContext, _contextServices.Out());
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRSFromObjects(const QEXListValQEXBaseUnknown_var& iObjects,
                                                   QEXITTRS** oTTRS, QEXBaseUnknown* iContext, int iFlags,
                                                   int iThreadMode, int, QEXPathElement* iContextPath,
                                                   bool iDimensionMode, QEXITTRS** oThreadTTRS,
                                                   int* oThreadCount) {
  const auto selection = QEXSO_var::Adopt(QEXCreateSO());
  for (const QEXBaseUnknown_var& object : iObjects)
    if (QEX_var<QEXPathElement> path(object.Get()); path) selection->AddElement(path.Get(), kAddAsSelected);
  if (selection->GetSize() == 0) return E_FAIL;
  QEXBaseUnknown_var context(iContext);
  if (!context && !iContextPath) {
    // The TTRS set of the part the first selection stands in.
    QEXITTRSSetManagementServices_var management;
    QEXITTRSSet_var set;
    QEXBaseUnknown* leaf = Services::Leaf(selection->GetElement(0));
    if (leaf && SUCCEEDED(CreateQEXITTRSSetManagementServices(management.Out())) &&
        SUCCEEDED(
            management->GetTTRSSet(leaf, QEXITTRSSetManagementServices::GetOrCreate, set.Out(), nullptr)))
      context = set;
  }
  int failedStep = 0;
  return Create(selection.Get(), oTTRS, &failedStep, context.Get(), iFlags, iThreadMode, iContextPath,
                iDimensionMode, oThreadTTRS, oThreadCount);
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRSFromSelection(QEXSO* iSelection, QEXITTRS** oTTRS, int* oFailedStep,
                                                     QEXBaseUnknown* iContext, int iFlags, int iThreadMode,
                                                     QEXPathElement* iContextPath, bool iDimensionMode) {
  return Create(iSelection, oTTRS, oFailedStep, iContext, iFlags, iThreadMode, iContextPath, iDimensionMode,
                nullptr, nullptr);
}

HRESULT QEXETTRSFactoryTTRS::Create(QEXSO* iSelection, QEXITTRS** oTTRS, int* oFailedStep,
                                    QEXBaseUnknown* iContext, int iFlags, int iThreadMode,
                                    QEXPathElement* iContextPath, bool iDimensionMode, QEXITTRS** oThreadTTRS,
                                    int* oThreadCount) {
  if (!check::Pointer(iSelection, QEX_HERE) || !check::Pointer(oTTRS, QEX_HERE)) return E_UNEXPECTED;
  QEX_var<QEXPathElement> contextPath(iContextPath);
  if (!contextPath && !iContext)
    if (QEXFrmEditor* editor = QEXFrmEditor::GetCurrentEditor(); editor)
      contextPath = QEX_var<QEXPathElement>::Adopt(editor->GetUIActiveObject());
  _flags = iFlags;
  _threadMode = iThreadMode;
  InitPartContext(contextPath.Get(), iContext);
  HRESULT result = S_OK;
  const int failedStep = RunCreation(iSelection, oTTRS, iContext, contextPath.Get(), iDimensionMode,
                                     oThreadTTRS, oThreadCount, result);
  if (failedStep != 0 && oFailedStep) *oFailedStep = failedStep;
  ResetContext();
  return result;
}

int QEXETTRSFactoryTTRS::RunCreation(QEXSO* iSelection, QEXITTRS** oTTRS, QEXBaseUnknown* iContext,
                                     QEXPathElement* iContextPath, bool iDimensionMode,
                                     QEXITTRS** oThreadTTRS, int* oThreadCount, HRESULT& oResult) {
  oResult = InitTTRSContext(iContextPath, iContext);
  if (FAILED(oResult)) return kNoContext;
  const auto filtered = QEXSO_var::Adopt(QEXCreateSO());
  oResult = FilterSelection(iContextPath, iSelection, filtered.Get(), iDimensionMode);
  if (FAILED(oResult)) return kRefusedSelection;
  const auto resolved = QEXSO_var::Adopt(QEXCreateSO());
  const auto selected = QEXSO_var::Adopt(QEXCreateSO());
  int count = 0;
  for (int index = 0; index < filtered->GetSize(); ++index)
    ProcessSelectedPath(filtered->GetElement(index), resolved.Get(), selected.Get(), count, false);
  if (resolved->GetSize() == 0) {
    oResult = E_FAIL;
    return kNothingResolved;
  }
  QEXListValQEXBaseUnknown_var threads;
  if (oThreadTTRS || oThreadCount) {
    Services::GetThreads(selected.Get(), threads);
    if (oThreadCount && threads.Size() == filtered->GetSize()) *oThreadCount = threads.Size();
  }
  oResult = CreateTTRS(resolved.Get(), oTTRS, threads, oThreadTTRS);
  return FAILED(oResult) ? kNotCreated : 0;
}

HRESULT QEXETTRSFactoryTTRS::GetTTRSPaths(QEXSO** oPaths) {
  if (!check::Handle(_lastTTRS, QEX_HERE) || !check::Pointer(oPaths, QEX_HERE)) return E_UNEXPECTED;
  if (_ttrsPaths)
    _ttrsPaths->Empty();
  else
    _ttrsPaths = QEXSO_var::Adopt(QEXCreateSO());
  auto path = _lastSelectedPath ? QEX_var<QEXPathElement>::Adopt(_lastSelectedPath->Clone())
                                : QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  path->AddChildElement(_lastTTRS.Get());
  _ttrsPaths->AddElement(path.Get(), kAddAsSelected);
  *oPaths = _ttrsPaths.Get();
  return S_OK;
}

HRESULT QEXETTRSFactoryTTRS::GetLastSelectedPath(QEXPathElement** oPath) {
  if (!check::Pointer(oPath, QEX_HERE)) return E_UNEXPECTED;
  *oPath = QEX_var<QEXPathElement>(_lastSelectedPath).Detach();
  return *oPath ? S_OK : E_FAIL;
}

HRESULT QEXETTRSFactoryTTRS::CountSubElements(QEXSO* iSelection, int* oCount, int iFlags,
                                              QEXBaseUnknown* iContext, int iThreadMode,
                                              QEXPathElement* iContextPath, bool iDimensionMode) {
  if (!check::Pointer(iSelection, QEX_HERE)) return E_UNEXPECTED;
  if (!oCount) return E_INVALIDARG;
  *oCount = 0;
  if (!iContext && !iContextPath) return E_FAIL;
  _flags = iFlags;
  _threadMode = iThreadMode;
  InitPartContext(iContextPath, iContext);
  HRESULT result = InitTTRSContext(iContextPath, iContext);
  const auto filtered = QEXSO_var::Adopt(QEXCreateSO());
  if (SUCCEEDED(result)) result = FilterSelection(iContextPath, iSelection, filtered.Get(), iDimensionMode);
  if (SUCCEEDED(result)) {
    const auto unused = QEXSO_var::Adopt(QEXCreateSO());
    for (int index = 0; index < filtered->GetSize(); ++index)
      ProcessSelectedPath(filtered->GetElement(index), unused.Get(), unused.Get(), *oCount, true);
  }
  ResetContext();
  return result;
}

void QEXETTRSFactoryTTRS::InitPartContext(QEXPathElement* iPath, QEXBaseUnknown* iContext) {
  QEX_var<QEXPathElement> sub;
  if (iPath) {
    sub = PartSubPath(iPath);
  } else if (iContext) {
    const QEXBaseUnknown_var object(iContext);
    sub = BuiltPath(object.Get());
    if (const QEXIPLMNavRepReference_var representation(object.Get()); !sub && representation) {
      QEXIMmiPrtContainer_var container;
      QEXBaseUnknown_var part;
      if (SUCCEEDED(representation->GetApplicativeContainer("QEXPrtCont", QEXIMmiPrtContainer::kIID,
                                                            container.OutVoid())) &&
          SUCCEEDED(container->GetPart(part)))
        sub = BuiltPath(part.Get());
    }
  }
  if (!sub) return;
  if (QEXIPrtPart_var part(Services::Leaf(sub.Get())); part) _part = part;
  _partPath = sub;
}

HRESULT QEXETTRSFactoryTTRS::InitTTRSContext(QEXPathElement* iPath, QEXBaseUnknown* iContext) {
  if (!check::Handle(_contextServices, QEX_HERE)) return E_UNEXPECTED;
  if (_ttrsFactory && _ttrsSet) return S_OK;
  _creationContext = nullptr;
  _ttrsFactory = nullptr;
  _ttrsSet = nullptr;
  QEXBaseUnknown_var partObject;
  if (iPath) {
    if (const QEX_var<QEXPathElement> sub = PartSubPath(iPath); sub) partObject = Services::Leaf(sub.Get());
  } else {
    partObject = iContext;
  }
  int mode = kContextMode;
  return _contextServices->GetTTRSContext(kContextReserved, partObject.Get(), _ttrsFactory.Out(),
                                          _ttrsSet.Out(), _creationContext.Out(), &mode, kContextFlag);
}

HRESULT QEXETTRSFactoryTTRS::FilterSelection(QEXPathElement*, QEXSO* iSelection, QEXSO* oFiltered,
                                             bool iDimensionMode) {
  if (!check::Pointer(iSelection, QEX_HERE) || !check::Pointer(oFiltered, QEX_HERE)) return E_UNEXPECTED;
  // What a selection in dimension mode may hold (a named string: the optimised build misreads a
  // temporary one).
  static const QEXString kDimensionOnFeature = "QEXIKEBDimensionOnFeature";
  QEXListValQEXString types;
  if (iDimensionMode)
    types.Append(kDimensionOnFeature);
  else
    Services::GetSelectableTypes(types);
  for (int index = 0; index < iSelection->GetSize(); ++index) {
    QEXPathElement* member = iSelection->GetElement(index);
    if (!member) continue;
    int typeIndex = 0;
    const auto sub = QEX_var<QEXPathElement>::Adopt(member->GetSubPath(types, &typeIndex));
    if (!sub) continue;
    if (iDimensionMode) {
      oFiltered->AddElement(sub.Get(), kAddOnce);
    } else if (const auto geometry =
                   QEX_var<QEXPathElement>::Adopt(Services::GetTTRSGeometryPath(member, nullptr, _flags));
               geometry) {
      oFiltered->AddElement(geometry.Get(), kAddOnce);
    } else if (SUCCEEDED(IsTTRSGeometryOccurrence(member))) {
      oFiltered->AddElement(member, kAddOnce);
    }
  }
  // One refused member refuses the whole selection.
  const bool all = iSelection->GetSize() > 0 && oFiltered->GetSize() == iSelection->GetSize();
  return all ? S_OK : E_FAIL;
}

HRESULT QEXETTRSFactoryTTRS::ProcessSelectedPath(QEXPathElement* iMember, QEXSO* ioResolved,
                                                 QEXSO* ioSelected, int& ioCount, bool iCountOnly) {
  if (!check::Handle(_attributeServices, QEX_HERE) || !check::Pointer(iMember, QEX_HERE) ||
      !check::Pointer(ioResolved, QEX_HERE) || !check::Pointer(ioSelected, QEX_HERE))
    return E_UNEXPECTED;
  const QEX_var<QEXPathElement> path = PreparePath(iMember);
  if (!check::Handle(path, QEX_HERE)) return E_UNEXPECTED;
  _lastSelectedPath = QEX_var<QEXPathElement>::Adopt(iMember->Clone());
  QEXBaseUnknown* leaf = Services::Leaf(path.Get());
  if (!leaf) return S_OK;

  bool split = true;
  if (_flags & kAcceptGeometryLeaves) {
    QEXKEBComponent0_var standard;
    bool splitOnRequest = false;
    if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())))
      standard->GetSplitAdvice(leaf, &splitOnRequest);
    if (splitOnRequest) split = (_flags & kSplitAgainstAdvice) != 0;
  }
  QEXList<QEXPathElement_var> subPaths;
  if (QEX_var<QEXIMfSubElements> elements(leaf); path->GetSize() > 1 && split && elements) {
    const HRESULT decomposed = elements->GetSubElements(path.Get(), subPaths);
    if (FAILED(decomposed)) return decomposed;
  }
  ioCount += subPaths.Size();
  if (iCountOnly) return S_OK;

  const auto take = [&](QEXPathElement* iSelected, const QEX_var<QEXPathElement>& iResolved) {
    if (!iResolved) return;
    ioSelected->AddElement(iSelected, kAddOnce);
    ioResolved->AddElement(iResolved.Get(), kAddOnce);
  };
  if (subPaths.IsEmpty()) {
    take(path.Get(), SUCCEEDED(IsTTRSGeometryOccurrence(path.Get())) ? GetOccurrencePath(path.Get())
                                                                     : GetAssociativePath(path.Get()));
  }
  for (const QEXPathElement_var& subPath : subPaths)
    if (subPath) take(subPath.Get(), GetAssociativePath(subPath.Get()));
  return ioResolved->GetSize() > 0 ? S_OK : E_FAIL;
}

QEX_var<QEXPathElement> QEXETTRSFactoryTTRS::PreparePath(QEXPathElement* iMember) {
  if (!check::Pointer(iMember, QEX_HERE)) return nullptr;
  if (FAILED(IsTTRSGeometryOccurrence(iMember)) && _part && !IsInPartContext(iMember, _partPath.Get())) {
    // The selection lies in another part's context: it is reached through an import link.
    const QEXISpecObject_var part(_part.Get());
    if (!part) return nullptr;
    const auto container = QEX_var<QEXIContainer>::Adopt(part->GetContainer());
    const QEXIMmiExternalLinkFactory_var links(container.Get());
    if (!links) return nullptr;
    return QEX_var<QEXPathElement>::Adopt(links->CreateExternalLink(
        iMember, _partPath.Get(), "QEXBaseUnknown", QEXIMmiExternalLinkFactory::kAssociative,
        QEXIMmiExternalLinkFactory::kNoLoad, 0, QEXUnicodeString(), 0, 0));
  }
  return QEX_var<QEXPathElement>::Adopt(iMember->Clone());
}

bool QEXETTRSFactoryTTRS::IsInPartContext(QEXPathElement* iPath, QEXPathElement* iPartPath) {
  if (!iPath) return true;
  const QEXISpecObject_var part(_part.Get());
  if (!part) return true;
  const auto container = QEX_var<QEXIContainer>::Adopt(part->GetContainer());
  const QEXIMfInternalImportFactory_var imports(container.Get());
  if (!imports) return true;
  QEXBaseUnknown_var imported;
  if (FAILED(imports->GetImportedObject(iPath, iPartPath, imported.Out())) || !imported) return true;
  QEXBaseUnknown_var pathContext;
  QEXBaseUnknown_var partContext;
  imports->GetContext(iPath, pathContext.Out());
  imports->GetContext(iPartPath, partContext.Out());
  if (!pathContext || !partContext || !QEXComCmp(pathContext.Get(), partContext.Get())) return false;
  const QEXBaseUnknown_var pathPart = Services::Find(iPath, QEXIPrtPart::kIID);
  return pathPart && QEXComCmp(pathPart.Get(), _part.Get());
}

HRESULT QEXETTRSFactoryTTRS::IsTTRSGeometryOccurrence(QEXPathElement* iPath) {
  if (!iPath || !_ttrsSet) return E_INVALIDARG;
  QEXBaseUnknown* leaf = Services::Leaf(iPath);
  const QEXIPLMNavOccurrence_var occurrence(leaf);
  if (!occurrence) return E_FAIL;
  return Services::Implements(leaf, QEXITTRSGeometry::kIID) ? S_OK : E_FAIL;
}

QEX_var<QEXPathElement> QEXETTRSFactoryTTRS::GetOccurrencePath(QEXPathElement* iPath) {
  return SUCCEEDED(IsTTRSGeometryOccurrence(iPath)) ? QEX_var<QEXPathElement>(iPath) : nullptr;
}

QEX_var<QEXPathElement> QEXETTRSFactoryTTRS::GetAssociativePath(QEXPathElement* iPath) {
  if (!check::Handle(_attributeServices, QEX_HERE) || !check::Pointer(iPath, QEX_HERE)) return nullptr;
  QEXIRGEAssociativityServices_var services;
  CreateQEXIRGEAssociativityServices(services.Out());
  QEXBaseUnknown* leaf = Services::Leaf(iPath);
  QEX_var<QEXPathElement> result;
  if (services && leaf) {
    // Data of the stable level is resolved by stable naming alone.
    QEXBaseUnknown_var element;
    if (!_ttrsSet || !Services::IsAtDataLevel(_ttrsSet.Get()))
      element = Resolve(*services, &QEXIRGEAssociativityServices::GetAssociativeElement, leaf);
    if (!element) element = Resolve(*services, &QEXIRGEAssociativityServices::GetStableElement, leaf);
    if (element) result = BuiltPath(element.Get());
  }
  return result ? result : QEX_var<QEXPathElement>(iPath);
}

HRESULT QEXETTRSFactoryTTRS::GetOrCreateRGE(QEXPathElement* iPath, QEX_var<QEXIRGE>& oRGE) {
  oRGE = nullptr;
  if (!check::Pointer(iPath, QEX_HERE) || !check::Handle(_attributeServices, QEX_HERE) ||
      !check::Handle(_ttrsSet, QEX_HERE))
    return E_UNEXPECTED;
  QEXBaseUnknown* leaf = Services::Leaf(iPath);
  if (!leaf) return E_FAIL;
  const QEXISpecObject_var feature(leaf);
  QEX_var<QEXIRGE> candidate = ReferencingRGE(*_attributeServices, leaf);
  if (candidate && !Services::IsTTRSGeometry(QEXBaseUnknown_var(leaf))) {
    // An element made outside this request's context is made again in it, unless it is a link.
    if (_creationContext && !QEX_var<QEXIConnection>(candidate.Get())) {
      candidate = nullptr;
      if (feature) _ttrsSet->CreateRGE(feature.Get(), candidate.Out(), _creationContext.Get());
    }
  } else if (candidate) {
    const QEXISpecObject_var candidateFeature(candidate.Get());
    const auto container =
        QEX_var<QEXIContainer>::Adopt(candidateFeature ? candidateFeature->GetContainer() : nullptr);
    if (const QEXIPrtContainer_var partContainer(container.Get()); partContainer) {
      const QEX_var<QEXIContainer> factoryContainer(_ttrsFactory.Get());
      if (_creationContext || !factoryContainer || !QEXComCmp(factoryContainer.Get(), container.Get()))
        candidate = nullptr;
    }
  }
  if (candidate) {
    DiscardOrphanFeature(leaf);
    oRGE = candidate;
    return S_OK;
  }
  if (feature) {
    _ttrsSet->CreateRGE(feature.Get(), oRGE.Out(), _creationContext.Get());
    if (!oRGE) DiscardOrphanFeature(leaf);
  } else if (QEXIPLMNavOccurrence_var occurrence(leaf); occurrence) {
    _ttrsSet->CreateRGE(leaf, oRGE.Out(), _creationContext.Get());
  }
  return oRGE ? S_OK : E_FAIL;
}

void QEXETTRSFactoryTTRS::DiscardOrphanFeature(QEXBaseUnknown* iLeaf) {
  if (!iLeaf || !IsDiscardable(iLeaf)) return;
  const QEXISpecObject_var feature(iLeaf);
  if (!feature) return;
  if (QEXISpecObject_var::Adopt(feature->GetFather())) return;
  if (QEX_var<LifeCycleObject> lifeCycle(feature.Get()); lifeCycle) lifeCycle->remove(0);
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRS(QEXSO* iResolved, QEXITTRS** oTTRS,
                                        const QEXListValQEXBaseUnknown_var& iThreads,
                                        QEXITTRS** oThreadTTRS) {
  if (!iResolved || !oTTRS) return E_INVALIDARG;
  if (iResolved->GetSize() == 0) return E_FAIL;
  QEX_var<QEXITTRS> ttrs;
  const HRESULT created = _threadMode != 0 ? CreateTTRSPerPath(iResolved, ttrs, iThreads, oThreadTTRS)
                                           : CreateTTRSFromPaths(iResolved, ttrs);
  if (!ttrs) return created;
  *oTTRS = QEX_var<QEXITTRS>(ttrs).Detach();
  _lastTTRS = ttrs;
  return S_OK;
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRSFromPaths(QEXSO* iResolved, QEX_var<QEXITTRS>& oTTRS) {
  oTTRS = nullptr;
  if (!check::Pointer(iResolved, QEX_HERE)) return E_UNEXPECTED;
  if (iResolved->GetSize() == 0) return E_FAIL;
  QEXListValQEXBaseUnknown_var members;
  for (int index = 0; index < iResolved->GetSize(); ++index) {
    QEXPathElement* path = iResolved->GetElement(index);
    if (!path) continue;
    if (const QEX_var<QEXITTRS> selected(Services::Find(path, QEXITTRS::kIID).Get()); selected) {
      // A selected TTRS contributes its own reference elements.
      QEXIUnknownList_var elements;
      _attributeServices->GetElementaryTTRS(selected.Get(), kReferenceElementLevel, elements.Out(), nullptr);
      for (unsigned position = 0; elements && position < elements->GetCount(); ++position) {
        QEXBaseUnknown_var item;
        elements->GetItem(position, item.Out());
        if (QEX_var<QEXIRGE>(item.Get())) members.Append(item);
      }
      continue;
    }
    QEX_var<QEXIRGE> rge;
    if (SUCCEEDED(GetOrCreateRGE(path, rge))) members.Append(QEXBaseUnknown_var(rge.Get()));
  }
  CreateTTRSFromList(members, oTTRS);
  return oTTRS ? S_OK : E_FAIL;
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRSPerPath(QEXSO* iResolved, QEX_var<QEXITTRS>& oTTRS,
                                               const QEXListValQEXBaseUnknown_var& iThreads,
                                               QEXITTRS** oThreadTTRS) {
  oTTRS = nullptr;
  if (!check::Pointer(iResolved, QEX_HERE)) return E_UNEXPECTED;
  if (iResolved->GetSize() == 0) return E_FAIL;
  // Threads are made only when the caller asks for them and every path has one.
  const bool withThreads = oThreadTTRS && iThreads.Size() == iResolved->GetSize();
  QEXListValQEXBaseUnknown_var perPath;
  QEXListValQEXBaseUnknown_var threadTTRS;
  for (int index = 0; index < iResolved->GetSize(); ++index) {
    QEXPathElement* path = iResolved->GetElement(index);
    if (!path) continue;
    QEX_var<QEXITTRS> own(Services::Find(path, QEXITTRS::kIID).Get());
    if (!own) {
      const auto single = QEXSO_var::Adopt(QEXCreateSO());
      single->AddElement(path, kAddAsSelected);
      CreateTTRSFromPaths(single.Get(), own);
    }
    if (!own) continue;
    perPath.Append(QEXBaseUnknown_var(own.Get()));
    if (withThreads) CreateThreadTTRS(iThreads[index + 1].Get(), own.Get(), threadTTRS);
  }
  GroupTTRS(perPath, oTTRS);
  if (withThreads) {
    QEX_var<QEXITTRS> threads;
    GroupTTRS(threadTTRS, threads);
    if (threads) *oThreadTTRS = threads.Detach();
  }
  return oTTRS ? S_OK : E_FAIL;
}

void QEXETTRSFactoryTTRS::GroupTTRS(const QEXListValQEXBaseUnknown_var& iTTRS, QEX_var<QEXITTRS>& oTTRS) {
  oTTRS = nullptr;
  if (iTTRS.Size() == 1)
    oTTRS = QEX_var<QEXITTRS>(iTTRS[1].Get());
  else if (iTTRS.Size() > 1)
    CreateTTRSFromList(iTTRS, oTTRS);
}

HRESULT QEXETTRSFactoryTTRS::CreateThreadTTRS(QEXBaseUnknown* iThread, QEXITTRS* iTTRS,
                                              QEXListValQEXBaseUnknown_var& ioThreadTTRS) {
  if (!iThread || !iTTRS) return E_INVALIDARG;
  QEXKEBComponent40_var geometryServices;
  QEX_var<QEXIKEBServicesContainers> containers;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, geometryServices.Out())) ||
      FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, containers.Out())))
    return E_FAIL;
  // The thread is made where the part's TTRS live, else where the TTRS itself lives.
  QEX_var<QEXIContainer> container;
  if (_ttrsSet) _ttrsSet->GetContainer(container.Out());
  if (!container) {
    const HRESULT found = containers->GetContainerOfFeature(iTTRS, container.Out());
    if (!container) return FAILED(found) ? found : E_FAIL;
  }
  const QEXBaseUnknown_var containerObject(container.Get());
  QEXBaseUnknown_var geometry;
  HRESULT result = geometryServices->CreateThread(QEXISpecObject_var(iThread).Get(), iTTRS,
                                                  containerObject.Get(), geometry.Out(), kThreadGeomType,
                                                  kThreadFirstOption, kThreadSecondOption);
  if (FAILED(result)) return result;
  const QEX_var<QEXITPSThread> thread(geometry.Get());
  QEX_var<QEXITPSCylinder> cylinder;
  if (!thread || FAILED(thread->GetCylinder(cylinder.Out())) || !cylinder) return E_FAIL;
  QEXBaseUnknown_var cylinderObject;
  cylinder->QueryInterface(IID_QEXBaseUnknown, cylinderObject.OutVoid());
  const QEXIKEBGeometry_var cylinderGeometry(cylinderObject.Get());
  if (!cylinderGeometry) return E_FAIL;
  QEX_var<QEXITTRS> threadTTRS;
  result =
      geometryServices->CreateTTRSOfGeometry(cylinderGeometry.Get(), containerObject.Get(), threadTTRS.Out());
  if (SUCCEEDED(result) && threadTTRS) ioThreadTTRS.Append(QEXBaseUnknown_var(threadTTRS.Get()));
  return result;
}

HRESULT QEXETTRSFactoryTTRS::CreateTTRSFromList(const QEXListValQEXBaseUnknown_var& iMembers,
                                                QEX_var<QEXITTRS>& oTTRS) {
  oTTRS = nullptr;
  if (iMembers.IsEmpty()) return E_FAIL;
  int found = 0;
  if (_ttrsFactory) _ttrsFactory->CreateTTRS(iMembers, oTTRS.Out(), &found);
  if (!oTTRS) return E_FAIL;
  const QEXISpecObject_var feature(oTTRS.Get());
  if (!feature) return S_OK;
  // A build error of the new TTRS turns into a failure; any other error passes on.
  try {
    feature->RunUpdate(QEXBaseUnknown_var());
  } catch (const QEXError& error) {
    QEXReportCaught("QEXETTRSFactoryTTRS::CreateTTRSFromList", error);
    oTTRS = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

void QEXETTRSFactoryTTRS::ResetContext() {
  _part = nullptr;
  _partPath = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  _creationContext = nullptr;
  _ttrsFactory = nullptr;
  _ttrsSet = nullptr;
}
