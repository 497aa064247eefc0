#include "QEXTTRSSet.h"

#include <vector>

#include "QEXTTRSFeatures.h"
#include "QEXTTRSVersionningServices.h"
#include "documents/QEXBRepSelection.h"
#include "documents/QEXDocument.h"
#include "documents/QEXIMmiImportExtLink.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXISketch.h"
#include "documents/QEXPart.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "geometry/QEXFace.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXObject.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSSetManagementServices.h"

namespace {
namespace attr {
// The part the set makes TTRS for.
inline constexpr Attribute<QEXISpecObject_var> Part{"Part"};
}  // namespace attr

constexpr QEXItemDecl kSetItems[] = {{QEXItemKind::Object, attr::Part.Name()}};

void DeclareSetType() {
  static const bool declared = [] {
    QEXDeclareTTRSFeatureTypes();
    QEXFeatureCatalog::DeclareFeatureType({kQEXTTRSSetLateType, {}, kSetItems, false});
    return true;
  }();
  (void)declared;
}

template <class Interface>
HRESULT HandOut(const QEX_var<Interface>& iHandle, Interface** oOut) {
  *oOut = nullptr;
  if (iHandle.IsNull()) return E_FAIL;
  *oOut = QEX_var<Interface>(iHandle).Detach();
  return S_OK;
}

// The cell that a support designates now: a vertex, edge or face cell as it stands, the cell of a B-rep
// leaf or of an RGE, or the first cell of a selection. E_INVALIDARG for anything else, or a support
// whose cell is gone.
HRESULT CellOf(QEXBaseUnknown* iSupport, QEXCell_var& oCell) {
  oCell = QEXCell_var();
  if (QEXBRepLeaf* leaf = QEXBRepLeaf::Of(iSupport))
    return leaf->ResolveCell(oCell) == S_OK ? S_OK : E_INVALIDARG;
  if (QEX_var<QEXIRGE> rge(iSupport); !rge.IsNull()) {
    QEXBaseUnknown_var geometry;
    if (rge->GetGeometry(geometry) != S_OK) return E_INVALIDARG;
    oCell = QEXCell_var(geometry.Get());
  } else if (const QEXIBRepAccess_var selection(iSupport); !selection.IsNull()) {
    if (selection->GetCell(oCell) != S_OK) return E_INVALIDARG;
  } else {
    oCell = QEXCell_var(iSupport);
  }
  if (oCell.IsNull()) return E_INVALIDARG;
  const int dimension = oCell->GetDimension();
  return dimension >= 0 && dimension <= 2 ? S_OK : E_INVALIDARG;
}

// An import link: a feature that answers for a face seen through another instance.
bool IsImportLink(QEXBaseUnknown* iSupport) {
  return !QEX_var<QEXIMmiImportExtLink>(iSupport).IsNull() && !QEXISpecObject_var(iSupport).IsNull();
}

// An occurrence of a product that answers for its TTRS geometry, and is no feature.
bool IsOccurrenceGeometry(QEXBaseUnknown* iSupport) {
  return !QEXITTRSGeometry_var(iSupport).IsNull() && !QEX_var<QEXIPLMNavOccurrence>(iSupport).IsNull() &&
         QEXISpecObject_var(iSupport).IsNull();
}

// A feature of the part's geometry that is no cell of its solid: a constructed geometry, or a sketch's
// axis, which a TTRS request accepts as a line of the part.
bool IsConstructedGeometry(QEXBaseUnknown* iSupport) {
  const bool geometry = !QEXITTRSGeometry_var(iSupport).IsNull() || !QEX_var<QEXI2DAxis>(iSupport).IsNull();
  return geometry && !QEXISpecObject_var(iSupport).IsNull() && QEX_var<QEXIRGE>(iSupport).IsNull() &&
         QEX_var<QEXITTRS>(iSupport).IsNull();
}

// The name under which the part's current solid gives back exactly that cell: a face that carries
// several names (faces merged by an edit) goes by the first that designates it alone; an edge or a
// vertex by the faces around it, which may give it with others (the two halves of a circle).
HRESULT NameOf(const QEXPart& iPart, QEXCell* iCell, QEXCellName& oName) {
  if (iCell->GetDimension() != 2) {
    oName = iPart.CellNameOf(iCell);
    return oName.empty() ? E_INVALIDARG : S_OK;
  }
  for (const QEXFaceName& name : iPart.NamesOf(iCell)) {
    QEXFace_var found;
    if (iPart.Face(name, found) == S_OK && QEXComCmp(found.Get(), iCell)) {
      oName = {name};
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

// The name of the cell that a support designates: a selection of one cell of the part keeps its own
// name (a piece of a split face, a whole face), any other support goes by the name of its cell.
HRESULT NameOf(const QEXPart& iPart, const QEXISpecObject_var& iPartFeature, QEXBaseUnknown* iSupport,
               QEXCellName& oName) {
  oName.clear();
  if (const QEXBRepSelection* selection = QEXBRepSelection::From(iSupport);
      selection && !QEXBRepLeaf::Of(iSupport)) {
    if (!QEXComCmp(selection->Part().Get(), iPartFeature.Get()) || selection->Names().size() != 1)
      return E_INVALIDARG;
    QEXListPtrQEXCell cells;
    if (iPart.Cells(selection->Names().front(), cells) != S_OK) return E_INVALIDARG;
    oName = selection->Names().front();
    return S_OK;
  }
  if (const QEXIBRepAccess_var access(iSupport); !access.IsNull() && !QEXBRepLeaf::Of(iSupport)) {
    QEXListPtrQEXCell cells;
    if (access->GetCells(cells) != S_OK || cells.Size() != 1) return E_INVALIDARG;
  }
  QEXCell_var cell;
  QEX_TRY(CellOf(iSupport, cell));
  return NameOf(iPart, cell.Get(), oName);
}

// The components of a TTRS, in order.
QEXListValQEXBaseUnknown_var ComponentsOf(QEXITTRS& iTTRS) {
  QEXListValQEXBaseUnknown_var components;
  iTTRS.GetComponents(components);
  return components;
}

bool SameMembers(const QEXListValQEXBaseUnknown_var& iFirst, const QEXListValQEXBaseUnknown_var& iSecond) {
  if (iFirst.Size() != iSecond.Size()) return false;
  for (int position = 1; position <= iFirst.Size(); ++position)
    if (!QEXComCmp(iFirst[position].Get(), iSecond[position].Get())) return false;
  return true;
}

// Whether a feature belongs to the container.
bool InContainer(QEXBaseUnknown* iFeature, QEXIContainer& iContainer) {
  const QEXISpecObject_var feature(iFeature);
  if (feature.IsNull()) return false;
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(feature->GetContainer());
  return QEXComCmp(container.Get(), &iContainer);
}

// The live RGEs of the container on cells of the part, in the order made: each owns the leaf that
// names its cell, and the leaf points to the part.
std::vector<QEXBaseUnknown_var> RGEsOnCells(const QEXISpecObject_var& iPart, QEXIContainer& iContainer) {
  std::vector<QEXBaseUnknown_var> rges;
  const QEX_var<QEXISpecAttrAccess> part(iPart.Get());
  const auto pointing = part.IsNull() ? nullptr : part->ListPointingObjects(QEXISpecObject::kIID);
  if (!pointing) return rges;
  for (const QEXBaseUnknown_var& source : *pointing) {
    if (!QEXBRepLeaf::Of(source.Get())) continue;
    const QEXISpecObject_var father =
        QEXISpecObject_var::Adopt(QEXISpecObject_var(source.Get())->GetFather());
    if (QEX_var<QEXIRGE>(father.Get()) && InContainer(father.Get(), iContainer))
      rges.emplace_back(father.Get());
  }
  return rges;
}

// A live TTRS of the container made of exactly these members, in this order; null when there is none.
QEX_var<QEXITTRS> FindTTRS(QEXIContainer& iContainer, const QEXListValQEXBaseUnknown_var& iMembers,
                           QEXTTRSComposition iComposition) {
  // Such a TTRS links its first member: it is among the TTRS that point to it, in the order made.
  const QEX_var<QEXISpecAttrAccess> first(iMembers.Size() > 0 ? iMembers[1].Get() : nullptr);
  const auto candidates = first.IsNull() ? nullptr : first->ListPointingObjects(QEXITTRS::kIID);
  if (!candidates) return {};
  for (const QEXBaseUnknown_var& candidate : *candidates) {
    QEX_var<QEXITTRS> ttrs(candidate.Get());
    if (ttrs.IsNull() || ttrs->IsComposite() != iComposition || !InContainer(candidate.Get(), iContainer))
      continue;
    if (SameMembers(ComponentsOf(*ttrs), iMembers)) return ttrs;
  }
  return {};
}

// The RGEs grouped by the surface they lie on, in the order in which the surfaces first come: the pieces
// of a split face, or the two halves of a hole's wall, are one group. An RGE that has no face to read
// now is a group of its own.
std::vector<std::vector<QEXISpecObject_var>> BySurface(const std::vector<QEXISpecObject_var>& iRGEs) {
  const QEXTTRSClassifier classifier;
  std::vector<std::vector<QEXISpecObject_var>> surfaces;
  std::vector<const QEXTTRSElement*> firsts;
  for (const QEXISpecObject_var& rge : iRGEs) {
    const QEXRGEFeature* feature = QEXRGEFeature::Of(rge.Get());
    const QEXTTRSElement* element = feature ? feature->Element() : nullptr;
    std::size_t surface = 0;
    while (surface < surfaces.size() &&
           !(element && firsts[surface] && classifier.OnOneSurface(*firsts[surface], *element)))
      ++surface;
    if (surface == surfaces.size()) {
      surfaces.emplace_back();
      firsts.push_back(element);
    }
    surfaces[surface].push_back(rge);
  }
  return surfaces;
}

// Removes the TTRS made for a request that failed.
void Discard(const std::vector<QEXISpecObject_var>& iMade) {
  for (const QEXISpecObject_var& ttrs : iMade)
    if (QEXFeature* feature = QEXFeature::From(ttrs.Get())) feature->RemoveFromModel(false);
}

// The TTRS of the container made of exactly these members in this order, found (and updated, since it
// may stand on faces that moved since it was last built) or made now, at the current level; what it
// makes is appended to ioMade.
HRESULT FindOrMake(QEXIContainer& iContainer, const std::vector<QEXISpecObject_var>& iMembers,
                   QEXTTRSComposition iComposition, QEX_var<QEXITTRS>& oTTRS,
                   std::vector<QEXISpecObject_var>& ioMade) {
  QEXListValQEXBaseUnknown_var members;
  for (const QEXISpecObject_var& member : iMembers) members.Append(QEXBaseUnknown_var(member.Get()));
  oTTRS = FindTTRS(iContainer, members, iComposition);
  if (!oTTRS.IsNull()) {
    QEXISpecObject_var(oTTRS.Get())->Update();
    return S_OK;
  }
  QEXISpecObject_var made;
  const HRESULT created = iComposition == QEXTTRSComposition::Composite
                              ? QEXCreateCompositeTTRS(&iContainer, iMembers, made)
                              : QEXCreateTTRS(&iContainer, iMembers, made);
  if (FAILED(created)) return created == E_INVALIDARG ? E_INVALIDARG : E_FAIL;
  ioMade.push_back(made);
  QEX_TRY(QEXStampCurrentLevels(made.Get()));
  oTTRS = QEX_var<QEXITTRS>(made.Get());
  return S_OK;
}

// The sets alive in the run, so that a face of a part's solid finds its part's set: a face knows no part.
std::vector<QEXTTRSSetFeature*>& LiveSets() {
  static std::vector<QEXTTRSSetFeature*> sets;
  return sets;
}

// The creation context of a request for one part.
class QEXTTRSCreationContext final : public QEXObjectWith<QEXITTRSCreationContext> {
 public:
  QEXTTRSCreationContext(QEXISpecObject_var iPart, QEXITTRSSet_var iSet)
      : QEXObjectWith(QEXLateType::Declare("QEXTTRSCreationContext")),
        _part(std::move(iPart)),
        _set(std::move(iSet)) {}

  HRESULT GetPart(QEXISpecObject** oPart) override {
    if (!oPart) return E_INVALIDARG;
    return HandOut(_part, oPart);
  }
  HRESULT GetTTRSSet(QEXITTRSSet** oSet) override {
    if (!oSet) return E_INVALIDARG;
    return HandOut(_set, oSet);
  }

 private:
  QEXISpecObject_var _part;
  QEXITTRSSet_var _set;
};
}  // namespace

// ---- Finding and making the set

HRESULT QEXGetOrCreateTTRSSet(QEXIContainer* iContainer, QEXISpecObject* iPart, QEXITTRSSet** oSet,
                              bool* oCreated) {
  if (oSet) *oSet = nullptr;
  if (oCreated) *oCreated = false;
  QEXFeatureContainer* container = QEXFeatureContainer::From(iContainer);
  if (!container || !iPart || !oSet || !QEXPart::Of(iPart)) return E_INVALIDARG;
  if (QEXTTRSSetFeature* existing = QEXTTRSSetFeature::Of(iContainer); existing && existing->Feature()) {
    QEXISpecObject_var part;
    existing->GetPart(part.Out());
    if (!QEXComCmp(part.Get(), iPart)) return E_FAIL;
    return HandOut(QEXITTRSSet_var(existing->Feature().Get()), oSet);
  }
  DeclareSetType();
  QEXISpecObject_var set;
  QEX_TRY(container->CreateFeature(kQEXTTRSSetLateType.data(), "TTRSSet", set.Out()));
  QEXFeature* feature = QEXFeature::From(set.Get());
  QEXAttributes attributes(set.Get());
  const bool made = feature && SUCCEEDED(attributes.Write(attr::Part, QEXISpecObject_var(iPart))) &&
                    SUCCEEDED(QEXStampCurrentLevels(set.Get()));
  if (!made) {
    if (feature) feature->RemoveFromModel(false);
    return E_FAIL;
  }
  // A container whose former set was removed delegates to the new one only.
  const std::span<QEXObject* const> delegates = container->Delegates();
  for (QEXObject* former : std::vector<QEXObject*>(delegates.begin(), delegates.end()))
    if (former->IsRemoved() || QEXTTRSSetFeature::Of(former)) container->RemoveDelegatedInterface(former);
  if (container->AddDelegatedInterface(feature) != 0) {
    feature->RemoveFromModel(false);
    return E_FAIL;
  }
  if (oCreated) *oCreated = true;
  return HandOut(QEXITTRSSet_var(set.Get()), oSet);
}

HRESULT QEXGetOrCreateTTRSSet(QEXPartDocument& iDocument, QEXITTRSSet** oSet) {
  if (!oSet) return E_INVALIDARG;
  *oSet = nullptr;
  if (iDocument.IsClosed()) return E_FAIL;
  return QEXGetOrCreateTTRSSet(&iDocument.Applicative(kQEXTTRSContainerClass), iDocument.PartFeature().Get(),
                               oSet);
}

HRESULT QEXGetTTRSContext(QEXBaseUnknown* iObject, QEXITTRSFactory** oFactory, QEXITTRSSet** oSet,
                          QEXITTRSCreationContext** oContext) {
  if (!iObject || !oFactory || !oSet || !oContext) return E_INVALIDARG;
  *oFactory = nullptr;
  *oSet = nullptr;
  *oContext = nullptr;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> given(iObject);
  if (!given.IsNull()) {
    QEX_TRY(given->GetTTRSSet(set.Out()));
  } else {
    QEXITTRSSetManagementServices_var services;
    QEX_TRY(CreateQEXITTRSSetManagementServices(services.Out()));
    if (services->GetTTRSSet(iObject, QEXITTRSSetManagementServices::GetOrCreate, set.Out(), nullptr) != S_OK)
      return E_FAIL;
  }
  QEXISpecObject_var part;
  QEX_var<QEXIContainer> container;
  QEX_TRY(set->GetPart(part.Out()));
  QEX_TRY(set->GetContainer(container.Out()));
  QEX_var<QEXITTRSFactory> factory(container.Get());
  if (factory.IsNull()) return E_FAIL;
  QEX_var<QEXITTRSCreationContext> context =
      given.IsNull() ? QEX_var<QEXITTRSCreationContext>::Adopt(new QEXTTRSCreationContext(part, set)) : given;
  *oFactory = factory.Detach();
  *oSet = set.Detach();
  *oContext = context.Detach();
  return S_OK;
}

// ---- The set

QEXTTRSSetFeature::QEXTTRSSetFeature() {
  LiveSets().push_back(this);
}

QEXTTRSSetFeature::~QEXTTRSSetFeature() {
  std::erase(LiveSets(), this);
}

QEXITTRSSet_var QEXTTRSSetFeature::OfCell(QEXBaseUnknown* iCell) {
  if (!iCell) return {};
  const QEXBRepSelection* selection = QEXBRepLeaf::Of(iCell) ? nullptr : QEXBRepSelection::From(iCell);
  const QEXCell_var cell(iCell);
  if (!selection && cell.IsNull()) return {};
  for (const QEXTTRSSetFeature* set : LiveSets()) {
    const QEXISpecObject_var part = set->Part();
    const QEXPart* solid = part.IsNull() ? nullptr : QEXPart::Of(part.Get());
    if (!solid) continue;
    const bool holds =
        selection ? QEXComCmp(selection->Part().Get(), part.Get()) : !solid->CellNameOf(cell.Get()).empty();
    if (holds) return QEXITTRSSet_var(set->Feature().Get());
  }
  return {};
}

QEXTTRSSetFeature* QEXTTRSSetFeature::Of(QEXBaseUnknown* iObject) {
  QEXITTRSSet_var set(iObject);
  return dynamic_cast<QEXTTRSSetFeature*>(set.Get());
}

QEXISpecObject_var QEXTTRSSetFeature::Feature() const {
  return QEXISpecObject_var(&Target());
}

QEXISpecObject_var QEXTTRSSetFeature::Part() const {
  const QEXISpecObject_var feature = Feature();
  QEXISpecObject_var part;
  if (!feature.IsNull()) QEXAttributes(feature.Get()).Read(attr::Part, part);
  return part;
}

namespace {
// A new RGE of the container on the support, as CreateRGE says, not yet stamped.
HRESULT MakeRGE(QEXBaseUnknown* iSupport, const QEXISpecObject_var& iPart, const QEXPart& iSolid,
                QEXIContainer* iContainer, QEXISpecObject_var& oRGE) {
  // An import link of the set's part stands for a face seen through another instance.
  if (IsImportLink(iSupport)) {
    QEXDocument* document = QEXDocument::Of(iSupport);
    if (!document || document->GetKind() != QEXDocument::Kind::Part ||
        !QEXComCmp(document->PartFeature().Get(), iPart.Get()))
      return E_INVALIDARG;
    return QEXCreateImportRGE(iContainer, QEXISpecObject_var(iSupport).Get(), oRGE);
  }
  // An occurrence that answers for its TTRS geometry gets an RGE that represents it.
  if (IsOccurrenceGeometry(iSupport)) return QEXCreateOccurrenceRGE(iContainer, iSupport, oRGE);
  // A constructed geometry, or a sketch's axis, gets an RGE that represents it.
  if (IsConstructedGeometry(iSupport))
    return QEXCreateGeometryRGE(iContainer, QEXISpecObject_var(iSupport).Get(), oRGE);
  // A leaf of the set's part that belongs to nothing yet becomes the new RGE's; any other support gets a
  // leaf of its own, on the name that gives back exactly its cell.
  QEXBRepLeaf* leaf = QEXBRepLeaf::Of(iSupport);
  QEXISpecObject_var leafPart;
  QEXCellName leafName;
  QEXCell_var cell;
  if (leaf && SUCCEEDED(leaf->Name(leafPart, leafName)) && QEXComCmp(leafPart.Get(), iPart.Get()) &&
      leaf->ResolveCell(cell) == S_OK) {
    const HRESULT adopted = QEXCreateRGE(iContainer, QEXISpecObject_var(iSupport).Get(), oRGE);
    if (SUCCEEDED(adopted)) return adopted;
  }
  QEXCellName name;
  QEX_TRY(NameOf(iSolid, iPart, iSupport, name));
  return QEXCreateRGE(iContainer, iPart.Get(), name, oRGE);
}
}  // namespace

HRESULT QEXTTRSSetFeature::CreateRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE, QEXBaseUnknown* iContext) {
  if (!iSupport || !oRGE) return E_INVALIDARG;
  *oRGE = nullptr;
  const QEXISpecObject_var part = Part();
  const QEXPart* solid = part.IsNull() ? nullptr : QEXPart::Of(part.Get());
  QEX_var<QEXIContainer> container;
  if (!solid || FAILED(GetContainer(container.Out()))) return E_FAIL;
  if (iContext) {
    QEX_var<QEXITTRSCreationContext> context(iContext);
    QEXISpecObject_var contextPart;
    if (context.IsNull() || FAILED(context->GetPart(contextPart.Out())) ||
        !QEXComCmp(contextPart.Get(), part.Get()))
      return E_INVALIDARG;
  }
  // An RGE is found, never made again from another.
  if (!QEX_var<QEXIRGE>(iSupport).IsNull()) return E_INVALIDARG;
  QEXISpecObject_var rge;
  QEX_TRY(MakeRGE(iSupport, part, *solid, container.Get(), rge));
  QEX_TRY(QEXStampCurrentLevels(rge.Get()));
  return HandOut(QEX_var<QEXIRGE>(rge.Get()), oRGE);
}

HRESULT QEXTTRSSetFeature::CreateLeaf(QEXBaseUnknown* iCell, QEXISpecObject_var& oLeaf) {
  oLeaf = QEXISpecObject_var();
  const bool selection = QEXBRepSelection::From(iCell) && !QEXBRepLeaf::Of(iCell);
  if (!iCell || (!selection && QEXCell_var(iCell).IsNull())) return E_INVALIDARG;
  const QEXISpecObject_var part = Part();
  const QEXPart* solid = part.IsNull() ? nullptr : QEXPart::Of(part.Get());
  QEX_var<QEXIContainer> container;
  if (!solid || FAILED(GetContainer(container.Out()))) return E_FAIL;
  QEXCellName name;
  QEX_TRY(NameOf(*solid, part, iCell, name));
  QEXISpecObject_var leaf;
  QEX_TRY(QEXCreateBRepLeaf(container.Get(), part.Get(), name, leaf));
  if (FAILED(QEXStampCurrentLevels(leaf.Get()))) {
    if (QEXFeature* feature = QEXFeature::From(leaf.Get())) feature->RemoveFromModel(false);
    return E_FAIL;
  }
  oLeaf = leaf;
  return S_OK;
}

HRESULT QEXTTRSSetFeature::FindRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE) {
  if (!iSupport || !oRGE) return E_INVALIDARG;
  *oRGE = nullptr;
  QEX_var<QEXIContainer> container;
  QEX_TRY(GetContainer(container.Out()));
  // The RGE on an import link, a constructed geometry or an occurrence is the one that stands on it.
  if (IsImportLink(iSupport) || IsConstructedGeometry(iSupport) || IsOccurrenceGeometry(iSupport)) {
    QEXListValQEXBaseUnknown_var rges;
    container->ListMembersOfType(QEXIRGE::kInterfaceName, rges);
    for (const QEXBaseUnknown_var& candidate : rges) {
      QEX_var<QEXIRGE> rge(candidate.Get());
      QEXBaseUnknown_var support;
      if (!rge.IsNull() && rge->GetSupport(support) == S_OK && QEXComCmp(support.Get(), iSupport))
        return HandOut(rge, oRGE);
    }
    return S_FALSE;
  }
  QEXCell_var cell;
  if (FAILED(CellOf(iSupport, cell))) return S_FALSE;
  // An RGE stands on the first cell of its name: the other half of a circle finds it too.
  const QEXISpecObject_var part = Part();
  const QEXPart* solid = part.IsNull() ? nullptr : QEXPart::Of(part.Get());
  QEXCellName name;
  QEXListPtrQEXCell named;
  if (solid && SUCCEEDED(NameOf(*solid, cell.Get(), name)) && solid->Cells(name, named) == S_OK)
    cell = named[1];
  for (const QEXBaseUnknown_var& candidate : RGEsOnCells(part, *container)) {
    QEX_var<QEXIRGE> rge(candidate.Get());
    QEXBaseUnknown_var geometry;
    if (rge.IsNull() || rge->GetGeometry(geometry) != S_OK || !QEXComCmp(geometry.Get(), cell.Get()))
      continue;
    return HandOut(rge, oRGE);
  }
  return S_FALSE;
}

HRESULT QEXTTRSSetFeature::GetContainer(QEXIContainer** oContainer) {
  if (!oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  const QEXISpecObject_var feature = Feature();
  if (feature.IsNull() || Part().IsNull()) return E_FAIL;
  return HandOut(QEX_var<QEXIContainer>::Adopt(feature->GetContainer()), oContainer);
}

HRESULT QEXTTRSSetFeature::GetPart(QEXISpecObject** oPart) {
  if (!oPart) return E_INVALIDARG;
  return HandOut(Part(), oPart);
}

HRESULT QEXTTRSSetFeature::CreateTTRS(const QEXListValQEXBaseUnknown_var& iMembers, QEXITTRS** oTTRS,
                                      int* oFound) {
  if (!oTTRS) return E_INVALIDARG;
  *oTTRS = nullptr;
  if (oFound) *oFound = 0;
  QEX_var<QEXIContainer> container;
  QEX_TRY(GetContainer(container.Out()));
  // Everything is checked before anything is made, so that a refused request leaves nothing behind.
  QEX_TRY(CheckMembers(iMembers, *container));
  std::vector<QEXISpecObject_var> made;
  QEX_var<QEXITTRS> ttrs;
  const HRESULT built = BuildTTRS(iMembers, *container, ttrs, made, oFound);
  if (FAILED(built)) {
    Discard(made);
    return built;
  }
  return HandOut(ttrs, oTTRS);
}

HRESULT QEXTTRSSetFeature::CheckMembers(const QEXListValQEXBaseUnknown_var& iMembers,
                                        QEXIContainer& iContainer) {
  bool anyRGE = false;
  bool anyTTRS = false;
  for (const QEXBaseUnknown_var& member : iMembers) {
    if (member.IsNull()) continue;
    if (IsConstructedGeometry(member.Get()) || IsOccurrenceGeometry(member.Get())) {
      anyRGE = true;
      continue;
    }
    const bool isTTRS = !QEX_var<QEXITTRS>(member.Get()).IsNull();
    const bool isRGE = !QEX_var<QEXIRGE>(member.Get()).IsNull();
    if (!isTTRS && !isRGE) return E_INVALIDARG;
    // A TTRS stands only on what its own container holds.
    if (!InContainer(member.Get(), iContainer)) return E_INVALIDARG;
    (isTTRS ? anyTTRS : anyRGE) = true;
  }
  return (anyRGE || anyTTRS) && !(anyRGE && anyTTRS) ? S_OK : E_INVALIDARG;
}

HRESULT QEXTTRSSetFeature::BuildTTRS(const QEXListValQEXBaseUnknown_var& iMembers, QEXIContainer& iContainer,
                                     QEX_var<QEXITTRS>& oTTRS, std::vector<QEXISpecObject_var>& ioMade,
                                     int* oFound) {
  std::vector<QEXISpecObject_var> rges;
  std::vector<QEXISpecObject_var> members;
  // The constructed geometries among the members, each standing on its RGE.
  std::vector<QEXISpecObject_var> constructed;
  for (const QEXBaseUnknown_var& member : iMembers) {
    if (member.IsNull()) continue;
    const bool constructedGeometry = IsConstructedGeometry(member.Get());
    if (!constructedGeometry && !IsOccurrenceGeometry(member.Get())) {
      (QEX_var<QEXITTRS>(member.Get()).IsNull() ? rges : members).push_back(QEXISpecObject_var(member.Get()));
      continue;
    }
    QEX_var<QEXIRGE> rge;
    QEX_TRY(FindRGE(member.Get(), rge.Out()));
    if (rge.IsNull()) {
      QEX_TRY(CreateRGE(member.Get(), rge.Out(), nullptr));
      ioMade.push_back(QEXISpecObject_var(rge.Get()));
    }
    // An occurrence is represented by its RGE alone: no feature attribute of a TTRS can hold it.
    if (constructedGeometry) constructed.push_back(QEXISpecObject_var(member.Get()));
    rges.push_back(QEXISpecObject_var(rge.Get()));
  }
  const std::size_t given = rges.size() + members.size();
  if (members.size() == 1) {
    if (oFound) *oFound = 1;
    oTTRS = QEX_var<QEXITTRS>(members.front().Get());
    return S_OK;
  }
  // RGEs on several surfaces make one elementary TTRS a surface, composed.
  if (const auto surfaces = BySurface(rges); surfaces.size() > 1) {
    for (const std::vector<QEXISpecObject_var>& surface : surfaces) {
      QEX_var<QEXITTRS> elementary;
      QEX_TRY(FindOrMake(iContainer, surface, QEXTTRSComposition::Elementary, elementary, ioMade));
      members.push_back(QEXISpecObject_var(elementary.Get()));
    }
    rges.clear();
  }
  const QEXTTRSComposition composition =
      rges.empty() ? QEXTTRSComposition::Composite : QEXTTRSComposition::Elementary;
  const std::size_t madeBefore = ioMade.size();
  QEX_TRY(FindOrMake(iContainer, rges.empty() ? members : rges, composition, oTTRS, ioMade));
  const bool isNew = ioMade.size() > madeBefore;
  if (oFound) *oFound = isNew ? 0 : 1;
  // The TTRS of one constructed geometry represents it.
  if (isNew && constructed.size() == 1 && given == 1)
    QEX_TRY(QEXSetRelatedObject(oTTRS.Get(), constructed.front().Get()));
  return S_OK;
}

QEX_TIE(QEXTTRSSetFeature, QEXITTRSSet, kQEXTTRSSetLateType);
QEX_TIE(QEXTTRSSetFeature, QEXITTRSFactory, kQEXTTRSSetLateType);
