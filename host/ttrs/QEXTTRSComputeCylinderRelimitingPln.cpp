/*
 * Finds the planar faces that adjoin an elementary cylindrical TTRS and pairs each with a TTRS
 * that stands on that face alone. The RGEs of the cylinder lead through their leaves to faces of a
 * part, the edges of those faces name the faces across them, and the planar ones among these go
 * on. A TTRS already in the cylinder's container is taken before a new one is made there. The two
 * output lists grow together, so a plane and its TTRS hold matching places when both lists start
 * with the same length.
 */
#include "ttrs/QEXTTRSComputeCylinderRelimitingPln.h"

#include <algorithm>
#include <vector>

#include "QEXTTRSFeatures.h"
#include "documents/QEXPart.h"
#include "features/QEXIContainer.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXSurface.h"

namespace {
// A face of a part that a cylinder's face meets, and the part.
struct Neighbour {
  QEXISpecObject_var Part;
  QEXFaceName Name;
};

// The leaf of an RGE of a part's face; null for an RGE on anything else.
QEXBRepLeaf* LeafOf(const QEXBaseUnknown_var& iRGE) {
  const QEX_var<QEXIRGE> rge(iRGE.Get());
  QEXBaseUnknown_var support;
  if (!rge || FAILED(rge->GetSupport(support))) return nullptr;
  return QEXBRepLeaf::Of(support.Get());
}

// The faces that the face meets along its edges, once each, in the order of its edges.
HRESULT AddNeighbours(QEXBRepLeaf& iLeaf, std::vector<Neighbour>& ioNeighbours) {
  QEXFaceReference reference;
  QEX_TRY(iLeaf.Reference(reference));
  const QEXPart* part = QEXPart::Of(reference.Part.Get());
  QEXFace_var face;
  if (!part || iLeaf.Resolve(face) != S_OK) return E_FAIL;
  // A face can carry several names, so they are all collected here; otherwise one of its own
  // names, met on an edge, would pass for a neighbour.
  const std::vector<QEXFaceName> own = part->NamesOf(face.Get());
  const QEXCell_var cell(face.Get());
  if (!cell) return E_FAIL;
  for (int wire = 1; wire <= cell->GetDomainCount(); ++wire) {
    QEXDomain_var domain;
    QEXListPtrQEXCell edges;
    if (FAILED(cell->GetDomain(wire, domain.Out())) || !domain || FAILED(domain->GetCells(edges)))
      return E_FAIL;
    for (const QEXCell_var& edge : edges) {
      // The name of an edge is made of the names of the faces that meet in it, so the face's own
      // name turns up here beside its neighbour's.
      for (const QEXFaceName& name : part->CellNameOf(edge.Get())) {
        const bool isOwn = std::ranges::find(own, name) != own.end();
        // Name and part must both match. Two halves of a cylinder that end on one plane add it
        // once, while equal names in two parts stay two neighbours.
        const bool known = std::ranges::any_of(ioNeighbours, [&](const Neighbour& iKnown) {
          return iKnown.Name == name && QEXComCmp(iKnown.Part.Get(), reference.Part.Get());
        });
        if (!isOwn && !known) ioNeighbours.push_back({reference.Part, name});
      }
    }
  }
  return S_OK;
}

// The plane of the face, when it is planar.
bool PlaneOf(const Neighbour& iFace, QEXMathPlane& oPlane) {
  QEXFace_var face;
  // A face that no longer resolves counts as not planar, so the caller passes over it instead of
  // failing.
  if (QEXFaceReference{iFace.Part, iFace.Name}.Resolve(face) != S_OK) return false;
  QEX_var<QEXSurface> surface;
  if (FAILED(face->GetSurface(surface.Out()))) return false;
  const QEX_var<QEXPlane> plane(surface.Get());
  return plane && SUCCEEDED(plane->GetPlane(oPlane));
}

// Whether the TTRS is an elementary one of that face alone.
bool StandsOn(QEXITTRS& iTTRS, const Neighbour& iFace) {
  QEXListValQEXBaseUnknown_var rges;
  // The size test comes before rges[1] is read, since these lists count from 1 and may be empty.
  if (iTTRS.IsComposite() != QEXTTRSComposition::Elementary || FAILED(iTTRS.GetComponents(rges)) ||
      rges.Size() != 1)
    return false;
  QEXBRepLeaf* leaf = LeafOf(rges[1]);
  QEXISpecObject_var part;
  QEXCellName cell;
  return leaf && SUCCEEDED(leaf->Name(part, cell)) && cell == QEXCellName{iFace.Name} &&
         QEXComCmp(part.Get(), iFace.Part.Get());
}

// The TTRS of the face alone in the container: the first that stands on it, else a new one.
HRESULT TTRSOf(QEXIContainer& iContainer, const Neighbour& iFace, QEXBaseUnknown_var& oTTRS) {
  QEXListValQEXBaseUnknown_var members;
  QEX_TRY(iContainer.ListMembersOfType("QEXITTRS", members));
  for (const QEXBaseUnknown_var& member : members) {
    const QEX_var<QEXITTRS> ttrs(member.Get());
    if (!ttrs || !StandsOn(*ttrs, iFace)) continue;
    oTTRS = QEXBaseUnknown_var(ttrs.Get());
    return S_OK;
  }
  QEXISpecObject_var rge;
  QEX_TRY(QEXCreateRGE(&iContainer, iFace.Part.Get(), QEXCellName{iFace.Name}, rge));
  QEXISpecObject_var ttrs;
  QEX_TRY(QEXCreateTTRS(&iContainer, {rge}, ttrs));
  oTTRS = QEXBaseUnknown_var(ttrs.Get());
  return S_OK;
}
}  // namespace

HRESULT QEXTTRSComputeCylinderRelimitingPln::GetPlanePossibility(QEXITTRS* iCylinder,
                                                                 QEXListValQEXBaseUnknown_var& oTTRS,
                                                                 QEXList<QEXMathPlane>& oPlanes) {
  if (!iCylinder) return E_INVALIDARG;
  QEXTTRSClass kind = QEXTTRSClass::Unset;
  QEX_TRY(iCylinder->GetClass(kind));
  // The components of a composite are TTRS, not RGEs, and would give no leaf below.
  if (kind != QEXTTRSClass::Cylindrical || iCylinder->IsComposite() != QEXTTRSComposition::Elementary)
    return E_FAIL;
  const QEXISpecObject_var feature(iCylinder);
  const auto container = QEX_var<QEXIContainer>::Adopt(feature ? feature->GetContainer() : nullptr);
  if (!container) return E_FAIL;
  QEXListValQEXBaseUnknown_var rges;
  QEX_TRY(iCylinder->GetComponents(rges));
  std::vector<Neighbour> neighbours;
  for (const QEXBaseUnknown_var& rge : rges) {
    QEXBRepLeaf* leaf = LeafOf(rge);
    // An RGE on an import link or a constructed geometry has no leaf. One such RGE fails the whole
    // request, before anything is created.
    if (!leaf) return E_FAIL;
    QEX_TRY(AddNeighbours(*leaf, neighbours));
  }
  for (const Neighbour& neighbour : neighbours) {
    QEXMathPlane plane;
    // The other half of a split cylinder is a neighbour too, across the shared straight edge; it
    // drops out here because it is not planar.
    if (!PlaneOf(neighbour, plane)) continue;
    QEXBaseUnknown_var ttrs;
    QEX_TRY(TTRSOf(*container, neighbour, ttrs));
    oTTRS.Append(ttrs);
    oPlanes.Append(plane);
  }
  return S_OK;
}
