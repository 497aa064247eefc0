/*
 * Stores drafting leaders as features whose points lie in one flat list of doubles, and serves
 * them through extensions. A holder extension, on an element or on a leader, creates, finds and
 * removes leaders in two lists of its feature, one for 2D and one for 3D. One template implements
 * both kinds of leader, with Planar or Spatial supplying the coordinate count and the conversions.
 * The leader extensions declare no data of their own: their calls resolve the feature again and
 * work on its attributes. The first point is special, as an associative position, when there is
 * one, takes precedence over the stored coordinates.
 */
#include "QEXDrwLeader.h"

#include "QEXDrwLinks.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXFeature.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
// The points, two coordinates each for a 2D leader, three for a 3D one; the first is the anchor.
inline constexpr Attribute<double> Points{"Points"};
inline constexpr Attribute<int> Attachment{"Attachment"};
inline constexpr Attribute<int> Symbol{"Symbol"};
}  // namespace attr

// Both leader types use this list. The entries that end in true are the ones read by position.
constexpr QEXItemDecl kLeaderItems[] = {{QEXItemKind::Integer, attr::Attachment.Name()},
                                        {QEXItemKind::Integer, attr::Symbol.Name()},
                                        {QEXItemKind::Owned, drw::attr::Position.Name()},
                                        {QEXItemKind::Owned, drw::attr::Orientation.Name()},
                                        {QEXItemKind::Double, attr::Points.Name(), true},
                                        {QEXItemKind::Owned, drw::attr::Leaders.Name(), true},
                                        {QEXItemKind::Owned, drw::attr::Leaders3D.Name(), true}};

// The two leader types are holders too, so a leader can be added to a leader as well as to an
// element.
constexpr std::string_view kLeaderHolders[] = {kQEXDrwElementLateType, kQEXDrwLeaderLateType,
                                               kQEXAnn3DLeaderLateType};

// How the points of a leader of one kind are stored and anchored.
struct Planar {
  using Point = QEXMathPoint2D;
  // Doubles per point in the Points list. The point count and the slot arithmetic both rest on it,
  // so it must match what Make and Put touch.
  static constexpr int kCoordinates = 2;
  static Point Make(const double* iValues) { return {iValues[0], iValues[1]}; }
  static void Put(const Point& iPoint, double* oValues) {
    oValues[0] = iPoint.X;
    oValues[1] = iPoint.Y;
  }
  static HRESULT Anchor(QEXIDrwAssociativePosition& iPosition, Point& oPoint) {
    return iPosition.GetPoint(oPoint);
  }
  static HRESULT Reanchor(QEXIDrwAssociativePosition& iPosition, const Point& iPoint) {
    return iPosition.SetPoint(iPoint, true);
  }
  // A planar point is in view coordinates and needs the view's plane to become a point in space;
  // the spatial kind returns its point as it is.
  static QEXMathPoint InSpace(const QEXMathPlane& iPlane, const Point& iPoint) {
    return QEXDrwViewToSpace(iPlane, iPoint);
  }
};
struct Spatial {
  using Point = QEXMathPoint;
  static constexpr int kCoordinates = 3;
  static Point Make(const double* iValues) { return {iValues[0], iValues[1], iValues[2]}; }
  static void Put(const Point& iPoint, double* oValues) {
    oValues[0] = iPoint.X;
    oValues[1] = iPoint.Y;
    oValues[2] = iPoint.Z;
  }
  static HRESULT Anchor(QEXIDrwAssociativePosition& iPosition, Point& oPoint) {
    return iPosition.Get3DPoint(oPoint);
  }
  static HRESULT Reanchor(QEXIDrwAssociativePosition& iPosition, const Point& iPoint) {
    return iPosition.Set3DPoint(iPoint, true);
  }
  static QEXMathPoint InSpace(const QEXMathPlane&, const Point& iPoint) { return iPoint; }
};

// A leader of one kind: its points, the first given by its associative position when it has one.
template <class Interface, class Kind>
class QEXDrwLeaderOf : public QEXExtension<Interface> {
 public:
  using Point = typename Kind::Point;

  HRESULT GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) override {
    return QEXDrwLinkOf(Leader().Get(), drw::attr::Position, oPosition);
  }
  HRESULT GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) override {
    return QEXDrwLinkOf(Leader().Get(), drw::attr::Orientation, oOrientation);
  }
  HRESULT AttachPosition(QEXBaseUnknown* iElement) override {
    const QEXISpecObject_var leader = Leader();
    QEXMathPlane plane;
    Point anchor;
    // The plane is fetched for a 3D leader too, though its conversion ignores it, so without a
    // view plane neither kind can be attached. The anchor comes through GetPoint, so an existing
    // associative position decides the point that is passed on.
    if (leader.IsNull() || FAILED(QEXDrwViewPlane(QEXDrwViewOf(leader.Get()).Get(), plane)) ||
        FAILED(GetPoint(1, anchor)))
      return E_FAIL;
    return QEXDrwAttachPosition(leader.Get(), iElement, Kind::InSpace(plane, anchor));
  }
  HRESULT AttachOrientation(QEXBaseUnknown* iElement) override {
    const QEXISpecObject_var leader = Leader();
    return leader.IsNull() ? E_FAIL : QEXDrwAttachOrientation(leader.Get(), iElement);
  }
  HRESULT GetPointCount(int& oCount) override {
    const QEXISpecObject_var leader = Leader();
    if (leader.IsNull()) return E_FAIL;
    // Six stored doubles are three planar points or two spatial ones; the integer division drops a
    // point whose coordinates are incomplete.
    oCount = QEXAttributes(leader.Get()).Size(attr::Points) / Kind::kCoordinates;
    return S_OK;
  }
  HRESULT GetPoint(int iIndex, Point& oPoint) override {
    int count = 0;
    QEX_TRY(GetPointCount(count));
    if (iIndex < 1 || iIndex > count) return E_INVALIDARG;
    // With an associative position the anchor is where that position says. A failure to resolve it
    // is returned as it is, with no fallback to the stored coordinates.
    if (iIndex == 1)
      if (const QEXIDrwAssociativePosition_var position = Position(); !position.IsNull())
        return Kind::Anchor(*position, oPoint);
    return ReadPoint(iIndex, oPoint);
  }
  HRESULT SetPoint(int iIndex, const Point& iPoint) override {
    int count = 0;
    QEX_TRY(GetPointCount(count));
    if (iIndex < 1 || iIndex > count) return E_INVALIDARG;
    // The stored coordinates are updated even when a position exists, as GetPoint returns them
    // whenever there is none. Only point 1 goes on to move the position.
    QEX_TRY(WritePoint(iIndex, iPoint));
    if (iIndex != 1) return S_OK;
    const QEXIDrwAssociativePosition_var position = Position();
    return position.IsNull() ? S_OK : Kind::Reanchor(*position, iPoint);
  }
  HRESULT AddPoint(const Point& iPoint) override {
    int count = 0;
    QEX_TRY(GetPointCount(count));
    // Appends by writing one past the end: with two planar points, the third goes to positions 5
    // and 6.
    return WritePoint(count + 1, iPoint);
  }
  HRESULT SetAttachment(int iAttachment) override { return Write(attr::Attachment, iAttachment); }
  HRESULT GetAttachment(int& oAttachment) override { return Read(attr::Attachment, oAttachment); }
  HRESULT SetSymbol(int iSymbol) override { return Write(attr::Symbol, iSymbol); }
  HRESULT GetSymbol(int& oSymbol) override { return Read(attr::Symbol, oSymbol); }
  HRESULT GetOwner(QEXBaseUnknown** oOwner) override {
    if (!oOwner) return E_INVALIDARG;
    *oOwner = nullptr;
    const QEXISpecObject_var leader = Leader();
    if (leader.IsNull()) return E_FAIL;
    // Adopt takes over the reference that GetFather returns, while the Detach below gives the
    // caller a separate one to release.
    const QEXISpecObject_var owner = QEXISpecObject_var::Adopt(leader->GetFather());
    if (owner.IsNull()) return E_FAIL;
    *oOwner = QEXBaseUnknown_var(owner.Get()).Detach();
    return S_OK;
  }

 private:
  // An empty handle stands for a target in which QEXFeature::From finds no feature, so callers
  // have one thing to test.
  QEXISpecObject_var Leader() const {
    QEXISpecObject_var leader(&this->Target());
    return QEXFeature::From(leader.Get()) ? leader : QEXISpecObject_var();
  }
  QEXIDrwAssociativePosition_var Position() const {
    QEXIDrwAssociativePosition_var position;
    // The result is not looked at: when the lookup fails the handle stays empty, which callers
    // read as no position.
    QEXDrwLinkOf(Leader().Get(), drw::attr::Position, position.Out());
    return position;
  }
  // Does not test the leader itself; GetPoint goes through GetPointCount first, which fails for an
  // empty one. Positions count from 1, so point 2 of a 3D leader is read from (2 - 1) * 3 + 1 = 4
  // to 6.
  HRESULT ReadPoint(int iIndex, Point& oPoint) const {
    const QEXAttributes attributes(Leader().Get());
    double values[Kind::kCoordinates] = {};
    for (int coordinate = 0; coordinate < Kind::kCoordinates; ++coordinate)
      QEX_TRY(attributes.Read(attr::Points, values[coordinate],
                              (iIndex - 1) * Kind::kCoordinates + coordinate + 1));
    // Set only after all coordinates were read, so a failed read leaves oPoint alone.
    oPoint = Kind::Make(values);
    return S_OK;
  }
  // Uses the same slots as ReadPoint and, like it, expects the caller to have checked the leader
  // and the index.
  HRESULT WritePoint(int iIndex, const Point& iPoint) {
    QEXAttributes attributes(Leader().Get());
    double values[Kind::kCoordinates] = {};
    Kind::Put(iPoint, values);
    for (int coordinate = 0; coordinate < Kind::kCoordinates; ++coordinate)
      QEX_TRY(attributes.Write(attr::Points, values[coordinate],
                               (iIndex - 1) * Kind::kCoordinates + coordinate + 1));
    return S_OK;
  }
  template <class Value>
  HRESULT Write(const Attribute<Value>& iAttribute, const Value& iValue) {
    const QEXISpecObject_var leader = Leader();
    if (leader.IsNull()) return E_FAIL;
    QEXAttributes attributes(leader.Get());
    return attributes.Write(iAttribute, iValue);
  }
  template <class Value>
  HRESULT Read(const Attribute<Value>& iAttribute, Value& oValue) const {
    const QEXISpecObject_var leader = Leader();
    return leader.IsNull() ? E_FAIL : QEXAttributes(leader.Get()).Read(iAttribute, oValue);
  }
};

class QEXDrwLeader2D final : public QEXDrwLeaderOf<QEXIDrwLeader, Planar> {};
class QEXAnn3DLeader final : public QEXDrwLeaderOf<QEXIAnn3DLeader, Spatial> {};

// A new leader of that type owned by the owner in that list, its anchor its only point.
template <class Interface, class Point>
HRESULT NewLeader(QEXISpecObject* iOwner, std::string_view iLateType,
                  const Attribute<QEXISpecObject_var>& iList, const Point& iAnchor, Interface** oLeader) {
  // A caller that passes no output still gets the leader made; otherwise the output is null on
  // every failure below.
  if (oLeader) *oLeader = nullptr;
  // An empty handle from Owner is caught here, so the add methods can pass it on untested.
  if (!iOwner || QEXDrwViewOf(iOwner).IsNull()) return E_FAIL;
  QEXDeclareDrwLeaderTypes();
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(iOwner->GetContainer());
  QEXISpecObject_var feature;
  if (container.IsNull()) return E_FAIL;
  // data() carries no length, so iLateType has to view a null-terminated string.
  QEX_TRY(container->CreateFeature(iLateType.data(), "Leader", feature.Out()));
  QEXAttributes owner(iOwner);
  const QEX_var<Interface> leader(feature.Get());
  // The feature exists by now, so a failure to list it, to get its interface or to store the
  // anchor takes it out of the model again. Otherwise a leader without an owner's entry or without
  // points would remain.
  if (FAILED(owner.Write(iList, feature)) || leader.IsNull() || FAILED(leader->AddPoint(iAnchor))) {
    QEXFeature::From(feature.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  if (oLeader) *oLeader = QEX_var<Interface>(leader).Detach();
  return S_OK;
}

template <class Interface>
HRESULT HandOut(const std::vector<QEXISpecObject_var>& iLeaders, int iIndex, Interface** oLeader) {
  if (!oLeader) return E_INVALIDARG;
  *oLeader = nullptr;
  // Indices count the live leaders from 1, not the stored positions: with the second of three
  // removed, index 2 is the leader at stored position 3.
  if (iIndex < 1 || iIndex > static_cast<int>(iLeaders.size())) return E_INVALIDARG;
  QEX_var<Interface> leader(iLeaders[static_cast<std::size_t>(iIndex - 1)].Get());
  if (leader.IsNull()) return E_FAIL;
  *oLeader = leader.Detach();
  return S_OK;
}

HRESULT Remove(const std::vector<QEXISpecObject_var>& iLeaders, int iIndex) {
  if (iIndex < 1 || iIndex > static_cast<int>(iLeaders.size())) return E_INVALIDARG;
  // From is not tested for null because QEXDrwLeadersOf returns only leaders for which it
  // succeeded. Leaders after the removed one have an index lower by one at the next call.
  QEXFeature::From(iLeaders[static_cast<std::size_t>(iIndex - 1)].Get())->RemoveFromModel(false);
  return S_OK;
}
}  // namespace

void QEXDeclareDrwLeaderTypes() {
  static const bool declared = [] {
    QEXDeclareDrwLinkTypes();
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwLeaderLateType, {}, kLeaderItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXAnn3DLeaderLateType, {}, kLeaderItems});
    return true;
  }();
  (void)declared;
}

// Collects the list's live leaders in stored order. The size counts holes as well, so the result
// may be shorter than the list; the holder takes its counts and indices from the result.
std::vector<QEXISpecObject_var> QEXDrwLeadersOf(QEXISpecObject* iOwner,
                                                const Attribute<QEXISpecObject_var>& iList) {
  std::vector<QEXISpecObject_var> leaders;
  const QEXAttributes attributes(iOwner);
  const int size = attributes.Size(iList);
  for (int position = 1; position <= size; ++position) {
    QEXISpecObject_var leader;
    // A removed leader leaves a hole in the list.
    if (SUCCEEDED(attributes.Read(iList, leader, position)) && QEXFeature::From(leader.Get()))
      leaders.push_back(leader);
  }
  return leaders;
}

QEXISpecObject_var QEXDrwLeaderHolder::Owner() const {
  QEXISpecObject_var owner(&Target());
  return QEXFeature::From(owner.Get()) ? owner : QEXISpecObject_var();
}

HRESULT QEXDrwLeaderHolder::GetLeaderCount(int& oCount) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  oCount = static_cast<int>(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders).size());
  return S_OK;
}

HRESULT QEXDrwLeaderHolder::GetLeader(int iIndex, QEXIDrwLeader** oLeader) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  return HandOut(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders), iIndex, oLeader);
}

HRESULT QEXDrwLeaderHolder::AddLeader(const QEXMathPoint2D& iAnchor, QEXIDrwLeader** oLeader) {
  return NewLeader(Owner().Get(), kQEXDrwLeaderLateType, drw::attr::Leaders, iAnchor, oLeader);
}

HRESULT QEXDrwLeaderHolder::RemoveLeader(int iIndex) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  return Remove(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders), iIndex);
}

HRESULT QEXDrwLeaderHolder::RemoveLeader(QEXIDrwLeader* iLeader) {
  if (!iLeader) return E_INVALIDARG;
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  const std::vector<QEXISpecObject_var> leaders = QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders);
  // Compared by object identity, since the interface pointer and the stored handle may differ in
  // address for one leader. The index is raised by one because Remove counts from 1.
  for (std::size_t index = 0; index < leaders.size(); ++index)
    if (QEXComCmp(leaders[index].Get(), iLeader)) return Remove(leaders, static_cast<int>(index) + 1);
  // The leader is not one of this owner's: nothing is removed, and SUCCEEDED still accepts the
  // answer.
  return S_FALSE;
}

HRESULT QEXDrwLeaderHolder::Get3DLeaderCount(int& oCount) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  oCount = static_cast<int>(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders3D).size());
  return S_OK;
}

HRESULT QEXDrwLeaderHolder::Get3DLeader(int iIndex, QEXIAnn3DLeader** oLeader) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  return HandOut(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders3D), iIndex, oLeader);
}

HRESULT QEXDrwLeaderHolder::Add3DLeader(const QEXMathPoint& iAnchor, QEXIAnn3DLeader** oLeader) {
  return NewLeader(Owner().Get(), kQEXAnn3DLeaderLateType, drw::attr::Leaders3D, iAnchor, oLeader);
}

HRESULT QEXDrwLeaderHolder::Remove3DLeader(int iIndex) {
  const QEXISpecObject_var owner = Owner();
  if (owner.IsNull()) return E_FAIL;
  return Remove(QEXDrwLeadersOf(owner.Get(), drw::attr::Leaders3D), iIndex);
}

// One holder class answers both the 2D and the 3D interface, for the same three types.
QEX_TIE(QEXDrwLeaderHolder, QEXIDrwEltWithLeader, kLeaderHolders);
QEX_TIE(QEXDrwLeaderHolder, QEXIAnnEltWith3DLeader, kLeaderHolders);
QEX_TIE(QEXDrwLeader2D, QEXIDrwLeader, kQEXDrwLeaderLateType);
QEX_TIE(QEXAnn3DLeader, QEXIAnn3DLeader, kQEXAnn3DLeaderLateType);
