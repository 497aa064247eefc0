#include "QEXDrwLinks.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "documents/QEXBRepSelection.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXFeature.h"
#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXSurface.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAxis.h"
#include "ttrs/QEXITTRSSetManagementServices.h"
#include "ttrs/QEXTTRSFeatures.h"

namespace {
namespace attr {
// The geometric element linked, and the B-rep leaf that stands for a selected face (owned).
inline constexpr Attribute<QEXISpecObject_var> Element{"Element"};
inline constexpr Attribute<QEXISpecObject_var> Leaf{"Leaf"};
// The position's point in its view, and its anchor in the model.
inline constexpr Attribute<double> X{"X"};
inline constexpr Attribute<double> Y{"Y"};
inline constexpr Attribute<double> AnchorX{"AnchorX"};
inline constexpr Attribute<double> AnchorY{"AnchorY"};
inline constexpr Attribute<double> AnchorZ{"AnchorZ"};
// The anchor in the axis system of the TTRS that the element stands for: along its first, second and
// third directions.
inline constexpr Attribute<double> LocalX{"XLocal"};
inline constexpr Attribute<double> LocalY{"YLocal"};
inline constexpr Attribute<double> LocalW{"WLocal"};
// The orientation's angle (degrees) and gap (millimetres).
inline constexpr Attribute<double> Angle{"Angle"};
inline constexpr Attribute<double> Gap{"Gap"};
// Set while the link no longer follows its element (false, following, when made).
inline constexpr Attribute<bool> Unsubscribed{"Unsubscribed"};
}  // namespace attr

constexpr QEXItemDecl kPositionItems[] = {{QEXItemKind::Object, attr::Element.Name()},
                                          {QEXItemKind::Owned, attr::Leaf.Name()},
                                          {QEXItemKind::Double, attr::X.Name()},
                                          {QEXItemKind::Double, attr::Y.Name()},
                                          {QEXItemKind::Double, attr::AnchorX.Name()},
                                          {QEXItemKind::Double, attr::AnchorY.Name()},
                                          {QEXItemKind::Double, attr::AnchorZ.Name()},
                                          {QEXItemKind::Double, attr::LocalX.Name()},
                                          {QEXItemKind::Double, attr::LocalY.Name()},
                                          {QEXItemKind::Double, attr::LocalW.Name()},
                                          {QEXItemKind::Boolean, attr::Unsubscribed.Name()}};
constexpr QEXItemDecl kOrientationItems[] = {{QEXItemKind::Object, attr::Element.Name()},
                                             {QEXItemKind::Owned, attr::Leaf.Name()},
                                             {QEXItemKind::Double, attr::Angle.Name()},
                                             {QEXItemKind::Double, attr::Gap.Name()},
                                             {QEXItemKind::Boolean, attr::Unsubscribed.Name()}};

// Within this of the view's normal a direction is seen end on.
constexpr double kEndOnSine = 1e-9;

bool IsDraftingElement(QEXBaseUnknown* iElement) {
  return !QEXIDrwAnnotation_var(iElement).IsNull();
}

// The cells a geometric element stands on now: the face of a B-rep leaf, the cell of an RGE, those of
// every RGE under a TTRS. None for a drafting element or anything else.
void CellsOf(QEXBaseUnknown* iElement, std::vector<QEXCell_var>& ioCells) {
  if (QEXBRepLeaf* leaf = QEXBRepLeaf::Of(iElement)) {
    QEXCell_var cell;
    if (leaf->ResolveCell(cell) == S_OK) ioCells.push_back(cell);
    return;
  }
  if (const QEX_var<QEXIRGE> rge(iElement); !rge.IsNull()) {
    QEXBaseUnknown_var geometry;
    if (rge->GetGeometry(geometry) == S_OK)
      if (const QEXCell_var cell(geometry.Get()); !cell.IsNull()) ioCells.push_back(cell);
    return;
  }
  if (const QEX_var<QEXITTRS> ttrs(iElement); !ttrs.IsNull()) {
    QEXListValQEXBaseUnknown_var components;
    if (FAILED(ttrs->GetComponents(components))) return;
    for (const QEXBaseUnknown_var& component : components) CellsOf(component.Get(), ioCells);
  }
}

// The point of an edge's curve nearest to the point: the foot on its line, the nearest point of its
// circle; the edge's middle for another curve, or a point at the circle's centre.
bool NearestOnEdge(QEXCell& iEdge, QEX_var<QEXGeometry>& iCurve, const QEXMathPoint& iPoint,
                   QEXMathPoint& oNearest) {
  if (const QEX_var<QEXLine> line(iCurve); !line.IsNull()) {
    QEXMathLine math;
    if (FAILED(line->GetLine(math))) return false;
    oNearest = math.Project(iPoint);
    return true;
  }
  QEXMathAxis axis;
  double radius = 0.0;
  const QEX_var<QEXCircle> circle(iCurve);
  if (circle.IsNull() || FAILED(circle->GetAxis(axis)) || FAILED(circle->GetRadius(radius)))
    return iEdge.GetPoint(oNearest) == S_OK;
  const QEXMathVector offset = iPoint - axis.GetOrigin();
  const QEXMathVector inPlane = offset - axis.GetThirdDirection() * offset.Dot(axis.GetThirdDirection());
  if (inPlane.Norm() == 0.0) return iEdge.GetPoint(oNearest) == S_OK;
  oNearest = axis.GetOrigin() + inPlane * (radius / inPlane.Norm());
  return true;
}

// The point of a cell nearest to the point: the nearest foot on a face's surface, the nearest point of
// an edge's curve (NearestOnEdge), a vertex's position.
bool NearestOn(QEXCell& iCell, const QEXMathPoint& iPoint, QEXMathPoint& oNearest) {
  const int dimension = iCell.GetDimension();
  if (dimension == 0) return iCell.GetPoint(oNearest) == S_OK;
  QEX_var<QEXGeometry> geometry;
  if (FAILED(iCell.GetGeometry(geometry.Out()))) return false;
  if (dimension == 1) return NearestOnEdge(iCell, geometry, iPoint, oNearest);
  const QEX_var<QEXSurface> surface(geometry);
  std::vector<QEXMathPoint2D> feet;
  if (surface.IsNull() || surface->Project(iPoint, feet) != S_OK || feet.empty()) return false;
  return surface->EvalPoint(feet.front(), oNearest) == S_OK;
}

// The model point of a drafting element's position.
bool PositionOfElement(QEXBaseUnknown* iElement, QEXMathPoint& oPoint) {
  const QEXIDrwAnnotation_var element(iElement);
  QEXMathPlane plane;
  QEXMathPoint2D point;
  if (element.IsNull() || FAILED(element->GetPosition(point.X, point.Y)) ||
      FAILED(QEXDrwViewPlane(QEXDrwViewOf(iElement).Get(), plane)))
    return false;
  oPoint = QEXDrwViewToSpace(plane, point);
  return true;
}

// The point of the geometric element nearest to the point, as it stands now.
HRESULT NearestPoint(QEXBaseUnknown* iElement, const QEXMathPoint& iPoint, QEXMathPoint& oNearest) {
  if (IsDraftingElement(iElement)) return PositionOfElement(iElement, oNearest) ? S_OK : E_FAIL;
  std::vector<QEXCell_var> cells;
  CellsOf(iElement, cells);
  double best = std::numeric_limits<double>::infinity();
  for (const QEXCell_var& cell : cells) {
    QEXMathPoint candidate;
    if (!NearestOn(*cell, iPoint, candidate)) continue;
    const double distance = candidate.SquareDistanceTo(iPoint);
    if (distance >= best) continue;
    best = distance;
    oNearest = candidate;
  }
  return cells.empty() || best == std::numeric_limits<double>::infinity() ? E_FAIL : S_OK;
}

// The TTRS that stands on the RGE: the first TTRS made of it.
QEX_var<QEXITTRS> TTRSOnRGE(QEXBaseUnknown* iRGE) {
  const QEX_var<QEXISpecAttrAccess> access(iRGE);
  const auto standing = access ? access->ListPointingObjects(QEXITTRS::kIID) : nullptr;
  if (!standing || standing->Size() == 0) return {};
  return QEX_var<QEXITTRS>((*standing)[1].Get());
}

// The part and name of the cell a B-rep leaf designates.
std::optional<std::pair<QEXISpecObject_var, QEXCellName>> NameOfLeaf(QEXBaseUnknown* iLeaf) {
  QEXBRepLeaf* leaf = QEXBRepLeaf::Of(iLeaf);
  QEXISpecObject_var part;
  QEXCellName cell;
  if (!leaf || FAILED(leaf->Name(part, cell))) return std::nullopt;
  return std::pair{part, cell};
}

// The TTRS made of the RGE that stands on the cell the leaf designates, in the TTRS set of its part. The
// RGE is found by the cell's name, which holds before the RGE is brought up to date with a new solid.
QEX_var<QEXITTRS> TTRSOnLeaf(QEXBaseUnknown* iLeaf) {
  const auto name = NameOfLeaf(iLeaf);
  QEXITTRSSetManagementServices_var services;
  QEX_var<QEXIContainer> container;
  QEXITTRSSet_var set;
  if (!name || FAILED(CreateQEXITTRSSetManagementServices(services.Out())) ||
      services->GetTTRSSet(name->first.Get(), QEXITTRSSetManagementServices::FindOnly, set.Out(),
                           container.Out()) != S_OK)
    return {};
  QEXListValQEXBaseUnknown_var rges;
  container->ListMembersOfType(QEXIRGE::kInterfaceName, rges);
  for (const QEXBaseUnknown_var& candidate : rges) {
    const QEX_var<QEXIRGE> rge(candidate.Get());
    QEXBaseUnknown_var support;
    if (!rge || rge->GetSupport(support) != S_OK) continue;
    const auto standing = NameOfLeaf(support.Get());
    if (standing && QEXComCmp(standing->first.Get(), name->first.Get()) && standing->second == name->second)
      if (const QEX_var<QEXITTRS> ttrs = TTRSOnRGE(candidate.Get()); ttrs) return ttrs;
  }
  return {};
}

// The TTRS that a linked element stands for: a TTRS itself; the TTRS made of an RGE; for a face of a
// part, the TTRS made of the RGE of that face in the part's TTRS set. None for a drafting element, or for
// a face or an RGE that no TTRS stands on.
QEX_var<QEXITTRS> TTRSOf(QEXBaseUnknown* iElement) {
  if (const QEX_var<QEXITTRS> ttrs(iElement); ttrs) return ttrs;
  if (QEX_var<QEXIRGE>(iElement)) return TTRSOnRGE(iElement);
  return TTRSOnLeaf(iElement);
}

// The axis system of the TTRS that the element stands for, as it stands now: the TTRS is brought up to
// date first (an RGE or a face is an input of its link; the TTRS made of it is not).
std::optional<QEXMathAxis> LocalAxisOf(QEXBaseUnknown* iElement) {
  const QEX_var<QEXITTRS> ttrs = TTRSOf(iElement);
  if (!ttrs) return std::nullopt;
  if (const QEXISpecObject_var feature(ttrs.Get()); feature && !feature->IsUpToDate()) feature->Update();
  const QEX_var<QEXITTRSAxis> axes(ttrs.Get());
  QEXMathAxis axis;
  if (!axes || axes->GetAxis(axis, 0) != S_OK) return std::nullopt;
  return axis;
}

// The direction of a cell: a plane's normal, a cylinder's axis, a line's direction.
bool DirectionOf(QEXCell& iCell, QEXMathVector& oDirection) {
  QEX_var<QEXGeometry> geometry;
  if (FAILED(iCell.GetGeometry(geometry.Out()))) return false;
  if (const QEX_var<QEXPlane> plane(geometry); !plane.IsNull()) {
    QEXMathPlane math;
    if (FAILED(plane->GetPlane(math))) return false;
    oDirection = math.GetNormal();
    return true;
  }
  if (const QEX_var<QEXCylinder> cylinder(geometry); !cylinder.IsNull()) {
    QEXMathAxis axis;
    if (FAILED(cylinder->GetAxis(axis))) return false;
    oDirection = axis.GetThirdDirection();
    return true;
  }
  if (const QEX_var<QEXLine> line(geometry); !line.IsNull()) {
    QEXMathLine math;
    if (FAILED(line->GetLine(math))) return false;
    oDirection = math.GetDirection();
    return true;
  }
  return false;
}

// The angle, in degrees from the view's first direction, that the geometric element gives in the view.
HRESULT AngleOf(QEXBaseUnknown* iElement, const QEXMathPlane& iPlane, double& oDegrees) {
  if (const QEXIDrwAnnotationComponent_var element(iElement); !element.IsNull())
    return element->GetAngle(oDegrees);
  std::vector<QEXCell_var> cells;
  CellsOf(iElement, cells);
  QEXMathVector direction;
  if (cells.empty() || !DirectionOf(*cells.front(), direction)) return E_FAIL;
  const double u = direction.Dot(iPlane.GetFirstDirection());
  const double v = direction.Dot(iPlane.GetSecondDirection());
  if (std::hypot(u, v) <= kEndOnSine * direction.Norm()) return E_FAIL;
  oDegrees = std::atan2(v, u) * QEXRadianToDegree;
  return S_OK;
}

// What a link points to: a linkable feature, or a leaf made for a selected face (owned by the link).
HRESULT Link(QEXISpecObject& iLink, QEXBaseUnknown* iElement) {
  QEXAttributes attributes(&iLink);
  if (const QEXBRepSelection* selection = QEXBRepSelection::From(iElement);
      selection && !QEXBRepLeaf::Of(iElement)) {
    if (selection->Names().size() != 1) return E_INVALIDARG;
    QEXISpecObject_var leaf;
    const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(iLink.GetContainer());
    if (FAILED(QEXCreateBRepLeaf(container.Get(), selection->Part().Get(), selection->Names().front(), leaf)))
      return E_INVALIDARG;
    QEX_TRY(attributes.Write(attr::Leaf, leaf));
    return attributes.Write(attr::Element, leaf);
  }
  const QEXISpecObject_var element(iElement);
  if (element.IsNull()) return E_INVALIDARG;
  return attributes.Write(attr::Element, element);
}

// A new link of that type owned by the owner in that slot, pointing to the element, replacing the
// former one; null when the element is of no linkable kind.
HRESULT NewLink(QEXISpecObject& iOwner, std::string_view iLateType,
                const Attribute<QEXISpecObject_var>& iSlot, QEXBaseUnknown* iElement,
                QEXISpecObject_var& oLink) {
  QEXDeclareDrwLinkTypes();
  const bool linkable = IsDraftingElement(iElement) || QEXBRepLeaf::Of(iElement) ||
                        QEXBRepSelection::From(iElement) || !QEX_var<QEXIRGE>(iElement).IsNull() ||
                        !QEX_var<QEXITTRS>(iElement).IsNull();
  if (!linkable || QEXComCmp(iElement, &iOwner)) return E_INVALIDARG;
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(iOwner.GetContainer());
  if (container.IsNull()) return E_FAIL;
  QEX_TRY(container->CreateFeature(iLateType.data(), iSlot.Name(), oLink.Out()));
  if (const HRESULT linked = Link(*oLink, iElement); FAILED(linked)) {
    QEXFeature::From(oLink.Get())->RemoveFromModel(false);
    return linked;
  }
  return S_OK;
}

// Hands the link to its owner, removing the former one.
HRESULT Install(QEXISpecObject& iOwner, const Attribute<QEXISpecObject_var>& iSlot,
                const QEXISpecObject_var& iLink) {
  QEXDrwDetach(&iOwner, iSlot);
  QEXAttributes attributes(&iOwner);
  if (const HRESULT written = attributes.Write(iSlot, iLink); FAILED(written)) {
    QEXFeature::From(iLink.Get())->RemoveFromModel(false);
    return written;
  }
  return S_OK;
}

HRESULT ReadElement(QEXBaseUnknown& iLink, QEXBaseUnknown** oElement) {
  if (!oElement) return E_INVALIDARG;
  *oElement = nullptr;
  QEXISpecObject_var element;
  if (FAILED(QEXAttributes(&iLink).Read(attr::Element, element)) || element.IsNull()) return E_FAIL;
  *oElement = QEXBaseUnknown_var(element.Get()).Detach();
  return S_OK;
}

QEXISpecObject_var LinkFeature(QEXObject& iTarget) {
  QEXISpecObject_var link(&iTarget);
  return QEXFeature::From(link.Get()) ? link : QEXISpecObject_var();
}

bool Follows(QEXObject& iTarget) {
  bool unsubscribed = false;
  QEXAttributes(&iTarget).Read(attr::Unsubscribed, unsubscribed);
  return !unsubscribed;
}

bool IsLink(QEXBaseUnknown* iObject) {
  return !QEX_var<QEXIDrwAssociativePosition>(iObject).IsNull() ||
         !QEX_var<QEXIDrwAssociativeOrientation>(iObject).IsNull();
}
}  // namespace

void QEXDeclareDrwLinkTypes() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwAssociativePositionLateType, {}, kPositionItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwAssociativeOrientationLateType, {}, kOrientationItems});
    return true;
  }();
  (void)declared;
}

QEXISpecObject_var QEXDrwViewOf(QEXBaseUnknown* iFeature) {
  // An element's owner is its view, and a leader or a link hangs from an element: the view is the
  // nearest of the feature's owners that is one.
  const QEXISpecObject_var feature(iFeature);
  if (feature.IsNull() || !QEXFeature::From(feature.Get())) return {};
  for (auto owner = QEXISpecObject_var::Adopt(feature->GetFather());
       !owner.IsNull() && QEXFeature::From(owner.Get());
       owner = QEXISpecObject_var::Adopt(owner->GetFather()))
    if (owner->GetType() == kQEXDrwViewLateType) return owner;
  return {};
}

HRESULT QEXDrwAttachPosition(QEXISpecObject* iOwner, QEXBaseUnknown* iElement, const QEXMathPoint& iNear) {
  if (!iOwner || !iElement) return E_INVALIDARG;
  QEXMathPlane plane;
  if (FAILED(QEXDrwViewPlane(QEXDrwViewOf(iOwner).Get(), plane))) return E_FAIL;
  QEXISpecObject_var link;
  QEX_TRY(NewLink(*iOwner, kQEXDrwAssociativePositionLateType, drw::attr::Position, iElement, link));
  const QEX_var<QEXIDrwAssociativePosition> position(link.Get());
  if (FAILED(Install(*iOwner, drw::attr::Position, link))) return E_FAIL;
  if (FAILED(position->Set3DPoint(iNear, true))) {
    QEXDrwDetach(iOwner, drw::attr::Position);
    return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT QEXDrwAttachOrientation(QEXISpecObject* iOwner, QEXBaseUnknown* iElement) {
  if (!iOwner || !iElement) return E_INVALIDARG;
  QEXMathPlane plane;
  if (FAILED(QEXDrwViewPlane(QEXDrwViewOf(iOwner).Get(), plane))) return E_FAIL;
  QEXISpecObject_var link;
  QEX_TRY(NewLink(*iOwner, kQEXDrwAssociativeOrientationLateType, drw::attr::Orientation, iElement, link));
  QEXBaseUnknown_var element;
  ReadElement(*link, element.Out());
  double degrees = 0.0;
  if (FAILED(AngleOf(element.Get(), plane, degrees))) {
    QEXFeature::From(link.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  QEX_TRY(Install(*iOwner, drw::attr::Orientation, link));
  QEX_TRY(QEX_var<QEXIDrwAssociativeOrientation>(link.Get())->Compute());
  // Computed from what it points to as it stands: the link is built.
  link->SetUpToDateState(true);
  return S_OK;
}

HRESULT QEXDrwDetach(QEXISpecObject* iOwner, const Attribute<QEXISpecObject_var>& iSlot) {
  if (!iOwner) return E_INVALIDARG;
  QEXISpecObject_var link;
  if (FAILED(QEXAttributes(iOwner).Read(iSlot, link))) return E_FAIL;
  QEXFeature* feature = QEXFeature::From(link.Get());
  if (!feature) return S_FALSE;
  feature->RemoveFromModel(false);
  return S_OK;
}

HRESULT QEXDrwFollowElement(QEXBaseUnknown* iLink, bool iFollow) {
  if (!IsLink(iLink)) return E_INVALIDARG;
  const QEXISpecObject_var link(iLink);
  if (!QEXFeature::From(link.Get())) return E_FAIL;
  QEXAttributes attributes(link.Get());
  QEX_TRY(attributes.Write(attr::Unsubscribed, !iFollow));
  if (!iFollow) return S_OK;
  return QEX_var<QEXIBuild>(link.Get())->Build();
}

bool QEXDrwFollowsElement(QEXBaseUnknown* iLink) {
  const QEXISpecObject_var link(iLink);
  return IsLink(iLink) && QEXFeature::From(link.Get()) && Follows(*link->GetImpl());
}

// ---- The position

HRESULT QEXDrwAssociativePosition::GetPoint(QEXMathPoint2D& oPoint) {
  const QEXISpecObject_var link = LinkFeature(Target());
  if (link.IsNull()) return E_FAIL;
  const QEXAttributes attributes(link.Get());
  QEX_TRY(attributes.Read(attr::X, oPoint.X));
  return attributes.Read(attr::Y, oPoint.Y);
}

HRESULT QEXDrwAssociativePosition::Get3DPoint(QEXMathPoint& oPoint) {
  const QEXISpecObject_var link = LinkFeature(Target());
  if (link.IsNull()) return E_FAIL;
  const QEXAttributes attributes(link.Get());
  QEX_TRY(attributes.Read(attr::AnchorX, oPoint.X));
  QEX_TRY(attributes.Read(attr::AnchorY, oPoint.Y));
  return attributes.Read(attr::AnchorZ, oPoint.Z);
}

HRESULT QEXDrwAssociativePosition::Store(const QEXMathPoint& iAnchor, const QEXMathPlane& iPlane) {
  QEXAttributes attributes(&Target());
  const QEXMathPoint2D point = QEXDrwSpaceToView(iPlane, iAnchor);
  QEX_TRY(attributes.Write(attr::AnchorX, iAnchor.X));
  QEX_TRY(attributes.Write(attr::AnchorY, iAnchor.Y));
  QEX_TRY(attributes.Write(attr::AnchorZ, iAnchor.Z));
  QEX_TRY(attributes.Write(attr::X, point.X));
  QEX_TRY(attributes.Write(attr::Y, point.Y));
  return StoreLocal(iAnchor);
}

HRESULT QEXDrwAssociativePosition::StoreLocal(const QEXMathPoint& iAnchor) {
  QEXBaseUnknown_var element;
  if (FAILED(GetElement(element.Out()))) return S_OK;
  // Without a TTRS, or one without an axis now, the coordinates stay as the last axis gave them.
  const std::optional<QEXMathAxis> axis = LocalAxisOf(element.Get());
  if (!axis) return S_OK;
  const QEXMathVector offset = iAnchor - axis->GetOrigin();
  QEXAttributes attributes(&Target());
  QEX_TRY(attributes.Write(attr::LocalX, offset.Dot(axis->GetFirstDirection())));
  QEX_TRY(attributes.Write(attr::LocalY, offset.Dot(axis->GetSecondDirection())));
  return attributes.Write(attr::LocalW, offset.Dot(axis->GetThirdDirection()));
}

HRESULT QEXDrwAssociativePosition::Compute() {
  QEXMathPoint anchor;
  QEX_TRY(Get3DPoint(anchor));
  return Set3DPoint(anchor, true);
}

HRESULT QEXDrwAssociativePosition::SetPoint(const QEXMathPoint2D& iPoint, bool iOnElement) {
  const QEXISpecObject_var link = LinkFeature(Target());
  QEXMathPlane plane;
  if (link.IsNull() || FAILED(QEXDrwViewPlane(QEXDrwViewOf(&Target()).Get(), plane))) return E_FAIL;
  // The point seen there at the depth of the anchor, so that an anchor re-anchored where it is seen
  // stays where it is, on a face seen obliquely too.
  QEXMathPoint seen = QEXDrwViewToSpace(plane, iPoint);
  QEXMathPoint anchor;
  if (QEXAttributes(link.Get()).Holds(attr::AnchorZ) && Get3DPoint(anchor) == S_OK)
    seen = seen + (anchor - plane.GetOrigin()).Dot(plane.GetNormal()) * plane.GetNormal();
  return Set3DPoint(seen, iOnElement);
}

HRESULT QEXDrwAssociativePosition::Set3DPoint(const QEXMathPoint& iPoint, bool iOnElement) {
  QEXMathPlane plane;
  if (LinkFeature(Target()).IsNull() || FAILED(QEXDrwViewPlane(QEXDrwViewOf(&Target()).Get(), plane)))
    return E_FAIL;
  if (!iOnElement) return Store(iPoint, plane);
  QEXBaseUnknown_var element;
  QEX_TRY(GetElement(element.Out()));
  QEXMathPoint anchor;
  QEX_TRY(NearestPoint(element.Get(), iPoint, anchor));
  return Store(anchor, plane);
}

HRESULT QEXDrwAssociativePosition::GetLocalHeight(double& oHeight) {
  const QEXISpecObject_var link = LinkFeature(Target());
  if (link.IsNull()) return E_FAIL;
  const QEXAttributes attributes(link.Get());
  return attributes.Holds(attr::LocalW) ? attributes.Read(attr::LocalW, oHeight) : E_FAIL;
}

HRESULT QEXDrwAssociativePosition::GetReference(QEXBaseUnknown** oReference) {
  return ReadElement(Target(), oReference);
}

HRESULT QEXDrwAssociativePosition::GetElement(QEXBaseUnknown** oElement) {
  return ReadElement(Target(), oElement);
}

HRESULT QEXDrwAssociativePosition::Build() {
  if (!Follows(Target())) return S_OK;
  // An element that is gone, or has no geometry now, leaves the anchor where it last stood.
  const HRESULT computed = Compute();
  return computed == E_FAIL ? S_OK : computed;
}

// ---- The orientation

HRESULT QEXDrwAssociativeOrientation::Compute() {
  QEXMathPlane plane;
  const QEXISpecObject_var link = LinkFeature(Target());
  if (link.IsNull() || FAILED(QEXDrwViewPlane(QEXDrwViewOf(link.Get()).Get(), plane))) return E_FAIL;
  QEXBaseUnknown_var element;
  QEX_TRY(GetElement(element.Out()));
  double degrees = 0.0;
  QEX_TRY(AngleOf(element.Get(), plane, degrees));
  QEX_TRY(QEXAttributes(link.Get()).Write(attr::Angle, degrees));
  // The owner takes the angle; a leader has none of its own.
  const QEXISpecObject_var owner = QEXISpecObject_var::Adopt(link->GetFather());
  if (QEXAttributes(owner.Get()).Declares(drw::attr::Angle)) {
    QEXAttributes owned(owner.Get());
    QEX_TRY(owned.Write(drw::attr::Angle, degrees));
  }
  return S_OK;
}

HRESULT QEXDrwAssociativeOrientation::GetAngle(double& oDegrees) {
  const QEXISpecObject_var link = LinkFeature(Target());
  return link.IsNull() ? E_FAIL : QEXAttributes(link.Get()).Read(attr::Angle, oDegrees);
}

HRESULT QEXDrwAssociativeOrientation::SetGap(double iMillimetres) {
  const QEXISpecObject_var link = LinkFeature(Target());
  if (link.IsNull()) return E_FAIL;
  QEXAttributes attributes(link.Get());
  return attributes.Write(attr::Gap, iMillimetres);
}

HRESULT QEXDrwAssociativeOrientation::GetGap(double& oMillimetres) {
  const QEXISpecObject_var link = LinkFeature(Target());
  return link.IsNull() ? E_FAIL : QEXAttributes(link.Get()).Read(attr::Gap, oMillimetres);
}

HRESULT QEXDrwAssociativeOrientation::GetReference(QEXBaseUnknown** oReference) {
  return ReadElement(Target(), oReference);
}

HRESULT QEXDrwAssociativeOrientation::GetElement(QEXBaseUnknown** oElement) {
  return ReadElement(Target(), oElement);
}

HRESULT QEXDrwAssociativeOrientation::Build() {
  if (!Follows(Target())) return S_OK;
  // As the position: an element gone, or seen end on now, leaves the angle as it was.
  const HRESULT computed = Compute();
  return computed == E_FAIL ? S_OK : computed;
}

QEX_TIE(QEXDrwAssociativePosition, QEXIDrwAssociativePosition, kQEXDrwAssociativePositionLateType);
QEX_TIE(QEXDrwAssociativePosition, QEXIBuild, kQEXDrwAssociativePositionLateType);
QEX_TIE(QEXDrwAssociativeOrientation, QEXIDrwAssociativeOrientation, kQEXDrwAssociativeOrientationLateType);
QEX_TIE(QEXDrwAssociativeOrientation, QEXIBuild, kQEXDrwAssociativeOrientationLateType);
