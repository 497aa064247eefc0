// The basic dimensions that locate a tolerance, a datum or a restricted area, given or found in the set
// by the TTRS they stand on.
#include <algorithm>
#include <optional>
#include <vector>

#include "factories/QEXETPSFactoryServices.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "visu/QEXITPSQuerySet.h"

namespace {
// The kinds that basic dimensions locate, by the identifier of their family: form, position,
// orientation and run-out tolerances, datums and restricted areas.
constexpr const QEXIID* kLocatedTypes[] = {&IID_QEXITPSForm,        &IID_QEXITPSPosition,
                                           &IID_QEXITPSOrientation, &IID_QEXITPSRunOut,
                                           &IID_QEXITPSDatum,       &IID_QEXITPSRestrictedArea};

using TTRSs = std::vector<QEX_var<QEXITTRS>>;

// A tolerance's own type is its characteristic (a flatness), a datum's its kind (a simple datum, a
// target): what basic dimensions locate is named by the family.
bool Locates(QEXBaseUnknown* iAnnotation) {
  QEXITPSSemanticValidity_var validity(iAnnotation);
  const QEXIID* family = nullptr;
  if (!validity || FAILED(validity->GetBaseTypeIID(&family)) || !family) return false;
  return std::ranges::any_of(kLocatedTypes, [&](const QEXIID* located) { return *located == *family; });
}

bool Holds(const TTRSs& iList, QEXITTRS* iTTRS) {
  return std::ranges::any_of(iList,
                             [&](const QEX_var<QEXITTRS>& held) { return QEXComCmp(held.Get(), iTTRS); });
}

void AppendOnce(TTRSs& ioList, QEXITTRS* iTTRS) {
  if (!Holds(ioList, iTTRS)) ioList.emplace_back(iTTRS);
}

// The first TTRS of an annotation's list; none without one.
QEX_var<QEXITTRS> FirstTTRS(QEXBaseUnknown* iObject) {
  QEX_var<QEXITPS> annotation(iObject);
  QEXITTRSList_var list;
  QEX_var<QEXITTRS> first;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list) return first;
  list->GetItem(0, first.Out());
  return first;
}

// Appends the elementary TTRS of a TTRS: itself, or those a composite is made of at any depth.
bool AppendElementary(TTRSs& ioList, QEXITTRS& iTTRS, QEXTPSComponent1& iElements) {
  if (iTTRS.IsComposite() == QEXTTRSComposition::Elementary) {
    AppendOnce(ioList, &iTTRS);
    return true;
  }
  QEXIUnknownList_var below;
  iElements.GetElementaryTTRS(&iTTRS, static_cast<int>(QEXTTRSElementLevel::AllComponents), below.Out(),
                              nullptr);
  bool any = false;
  for (unsigned position = 0; below && position < below->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    below->GetItem(position, item.Out());
    if (QEX_var<QEXITTRS> ttrs(item.Get()); ttrs && ttrs->IsComposite() == QEXTTRSComposition::Elementary) {
      AppendOnce(ioList, ttrs.Get());
      any = true;
    }
  }
  return any;
}

// The elementary TTRS of the first TTRS of an object; none when it has no TTRS.
std::optional<TTRSs> Elementary(QEXBaseUnknown* iObject, QEXTPSComponent1& iElements) {
  const QEX_var<QEXITTRS> first = FirstTTRS(iObject);
  TTRSs elementary;
  if (!first || !AppendElementary(elementary, *first, iElements)) return std::nullopt;
  return elementary;
}

// The elementary TTRS of a basic dimension, where the constructed geometries built on its elements
// stand for those elements by the TTRS they represent.
std::optional<TTRSs> ExpandedElementary(QEXBaseUnknown* iDimension, QEXTPSComponent1& iElements) {
  const QEX_var<QEXITTRS> first = FirstTTRS(iDimension);
  if (!first) return std::nullopt;
  QEXListValQEXBaseUnknown_var elements;
  if (first->IsComposite() == QEXTTRSComposition::Elementary)
    elements.Append(QEXBaseUnknown_var(first.Get()));
  else
    first->GetComponents(elements);
  std::vector<QEXBaseUnknown_var> expanded;
  auto appendOnce = [&](QEXBaseUnknown* iItem) {
    if (std::ranges::none_of(expanded,
                             [&](const QEXBaseUnknown_var& held) { return QEXComCmp(held.Get(), iItem); }))
      expanded.emplace_back(iItem);
  };
  for (const QEXBaseUnknown_var& element : elements) {
    QEX_var<QEXISpecAttrAccess> access(element.Get());
    const auto geometries = access ? access->ListPointingObjects(IID_QEXITPSGeometry) : nullptr;
    if (!geometries || geometries->Size() == 0) {
      appendOnce(element.Get());
      continue;
    }
    for (const QEXBaseUnknown_var& pointing : *geometries) {
      QEXITPSGeometry_var geometry(pointing.Get());
      QEXITTRSList_var represented;
      if (!geometry || FAILED(geometry->GetRepresentedTTRS(represented.Out())) || !represented) continue;
      for (int position = 0; position < represented->GetCount(); ++position) {
        QEX_var<QEXITTRS> ttrs;
        if (SUCCEEDED(represented->GetItem(position, ttrs.Out())) && ttrs) appendOnce(ttrs.Get());
      }
    }
  }
  if (expanded.empty()) return Elementary(iDimension, iElements);
  TTRSs elementary;
  for (auto item = expanded.rbegin(); item != expanded.rend(); ++item) {
    QEX_var<QEXITTRS> ttrs(item->Get());
    if (!ttrs || !AppendElementary(elementary, *ttrs, iElements)) return std::nullopt;
  }
  return elementary;
}

// Takes each of the wanted TTRS, from the last, out of the candidates, scanned from the last: whether
// all were found. Each found one leaves the wanted list when iRemoveFound, and always the candidates.
bool TakeFrom(TTRSs& ioCandidates, TTRSs& ioWanted, bool iRemoveFound, bool& oAnyTaken) {
  for (std::size_t index = ioWanted.size(); index > 0; --index) {
    QEXITTRS* wanted = ioWanted[index - 1].Get();
    const auto found =
        std::find_if(ioCandidates.rbegin(), ioCandidates.rend(),
                     [&](const QEX_var<QEXITTRS>& candidate) { return QEXComCmp(candidate.Get(), wanted); });
    if (found == ioCandidates.rend()) return false;
    ioCandidates.erase(std::next(found).base());
    oAnyTaken = true;
    if (iRemoveFound) ioWanted.erase(ioWanted.begin() + static_cast<std::ptrdiff_t>(index - 1));
  }
  return true;
}

// Whether a basic dimension on these TTRS locates the annotation: each of its TTRS is one of the
// annotation's, or, once one of the annotation's was taken, one of its reference frame's.
bool Belongs(const TTRSs& iAnnotation, TTRSs iDimension, const TTRSs* iFrame) {
  TTRSs candidates = iAnnotation;
  bool anyTaken = false;
  if (TakeFrom(candidates, iDimension, iFrame != nullptr, anyTaken)) return true;
  if (!iFrame || !anyTaken || iDimension.empty()) return false;
  candidates.insert(candidates.end(), iFrame->begin(), iFrame->end());
  bool unused = false;
  return TakeFrom(candidates, iDimension, false, unused);
}

// The reference frame of a tolerance that refers to one, as an annotation; null otherwise.
QEX_var<QEXITPS> ReferenceFrameOf(QEXBaseUnknown* iAnnotation) {
  QEX_var<QEXITPSAssociatedRefFrame> associated(iAnnotation);
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out()))) return {};
  return QEX_var<QEXITPS>(frame.Get());
}
}  // namespace

HRESULT QEXETPSFactoryServices::SetAssociatedBasicDims(QEXITPS* iAnnotation, IUnknown* iDims) {
  if (!iAnnotation) return E_INVALIDARG;
  if (!Locates(iAnnotation)) return S_FALSE;
  QEXITPSList_var candidates;
  if (!iDims) {
    const HRESULT found = FindBasicDims(*iAnnotation, candidates);
    if (found != S_OK) return found;
  } else if (QEXITPSList_var list(iDims); list) {
    candidates = list;
  } else if (QEXITPSBasicDim_var dimension(iDims); dimension) {
    candidates = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    QEXITPSComponent_var component(iDims);
    if (!candidates || !component) return E_FAIL;
    candidates->InsertItem(0, component.Get());
  } else {
    return E_FAIL;
  }
  return WriteBasicDims(*iAnnotation, *candidates);
}

HRESULT QEXETPSFactoryServices::WriteBasicDims(QEXITPS& iAnnotation, QEXITPSList& ioDims) {
  QEX_var<QEXISpecAttrAccess> access(&iAnnotation);
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::BasicDim.Name()) : nullptr;
  if (key && access->IsValuated(key)) return E_FAIL;
  if (QEX_var<QEXIEarlySpec> blocs(&iAnnotation); blocs)
    blocs->AddBloc("QEXTPSAssociatedBasicDimData", "BasicDimBloc", 1024, 1, 1);
  QEX_var<QEXITPSAssociatedBasicDim> associated(&iAnnotation);
  if (!associated) return E_FAIL;
  QEXITPSList_var stored;
  if (SUCCEEDED(associated->GetBasicDimensions(stored.Out())) && stored && stored->GetCount() > 0) {
    // The caller's list loses what is stored already; an interface list can only grow, so it is rebuilt.
    QEXITPSList_var kept = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (int position = 0; position < ioDims.GetCount(); ++position) {
      QEXITPSComponent_var dimension;
      ioDims.GetItem(position, dimension.Out());
      bool isStored = false;
      for (int index = 0; index < stored->GetCount() && !isStored; ++index) {
        QEXITPSComponent_var held;
        stored->GetItem(index, held.Out());
        isStored = QEXComCmp(held.Get(), dimension.Get());
      }
      if (dimension && !isStored) kept->InsertItem(kept->GetCount(), dimension.Get());
    }
    if (kept->GetCount() == 0) return S_FALSE;
    return associated->SetBasicDimensions(kept.Get());
  }
  if (ioDims.GetCount() == 0) return S_FALSE;
  return associated->SetBasicDimensions(&ioDims);
}

HRESULT QEXETPSFactoryServices::FindBasicDims(QEXITPS& iAnnotation, QEXITPSList_var& oDims) {
  QEX_var<QEXITPSQuerySet> query(&Object());
  if (!query) return E_FAIL;
  QEXListValQEXBaseUnknown_var dimensions;
  const QEXTPSQuery basicDimensions{static_cast<int>(QEXTPSQuerySubjects::Annotations),
                                    static_cast<int>(QEXTPSQueryRule::EveryInterface),
                                    {IID_QEXITPSBasicDim}};
  if (query->Query(basicDimensions, dimensions) != S_OK || dimensions.Size() == 0) return S_FALSE;
  QEXTPSComponent1_var elements;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, elements.Out())) || !elements) return E_FAIL;
  const std::optional<TTRSs> annotation = Elementary(&iAnnotation, *elements);
  if (!annotation) return S_FALSE;
  const QEX_var<QEXITPS> frame = ReferenceFrameOf(&iAnnotation);
  std::optional<TTRSs> frameTTRS;
  std::vector<QEXBaseUnknown_var> belonging;
  for (const QEXBaseUnknown_var& dimension : dimensions) {
    if (!QEX_var<QEXITPS>(dimension.Get())) return E_FAIL;
    const std::optional<TTRSs> own = ExpandedElementary(dimension.Get(), *elements);
    if (!own) return S_FALSE;
    if (own->empty()) continue;
    if (std::ranges::any_of(*own, [](const QEX_var<QEXITTRS>& ttrs) { return ttrs.IsNull(); })) return E_FAIL;
    if (frame && !frameTTRS) frameTTRS = Elementary(frame.Get(), *elements).value_or(TTRSs());
    if (Belongs(*annotation, *own, frame ? &*frameTTRS : nullptr)) belonging.push_back(dimension);
  }
  if (belonging.empty()) return S_FALSE;
  oDims = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  for (const QEXBaseUnknown_var& dimension : belonging) {
    QEXITPSComponent_var component(dimension.Get());
    if (!component) return E_FAIL;
    oDims->InsertItem(oDims->GetCount(), component.Get());
  }
  return S_OK;
}
