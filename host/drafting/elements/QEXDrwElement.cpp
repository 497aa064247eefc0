/*
 * Implements what drafting elements of every kind share: declaring a kind, creating an element in
 * a view, and answering for its place, angle, box and leaders. The state lives in the feature's
 * attributes, which each method reaches through Feature(), so the extension object holds none of
 * its own. A position may also be held by an associative link, which then takes precedence over
 * the stored X and Y. A kind must be declared before elements of it are created, as its
 * declaration also records the extent function that Build later uses to size the box.
 */
#include "QEXDrwElement.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drafting/QEXDrwLeaderSymbol.h"
#include "drafting/leaders/QEXDrwLeader.h"
#include "drafting/leaders/QEXDrwLinks.h"
#include "features/QEXFeature.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"
#include "visu/QEXModelEvents.h"

namespace {
// What every element declares; the kind's own attributes follow. An element lies in the view that
// owns it, whose plane places it, but builds nothing from it.
constexpr QEXItemDecl kElementItems[] = {{QEXItemKind::Double, drw::attr::X.Name()},
                                         {QEXItemKind::Double, drw::attr::Y.Name()},
                                         {QEXItemKind::Double, drw::attr::Angle.Name()},
                                         {QEXItemKind::Double, drw::attr::Z.Name()},
                                         {QEXItemKind::Double, drw::attr::Width.Name()},
                                         {QEXItemKind::Double, drw::attr::Height.Name()},
                                         {QEXItemKind::Integer, drw::attr::PlacementMode.Name()},
                                         {QEXItemKind::Integer, drw::attr::LeaderIndicator.Name()},
                                         {QEXItemKind::Owned, drw::attr::Position.Name()},
                                         {QEXItemKind::Owned, drw::attr::Orientation.Name()},
                                         {QEXItemKind::Owned, drw::attr::Leaders.Name(), true},
                                         {QEXItemKind::Owned, drw::attr::Leaders3D.Name(), true}};
constexpr std::string_view kElementSuperTypes[] = {kQEXDrwElementLateType};

// The extent of each declared kind, by late type.
std::map<std::string, QEXDrwExtent, std::less<>>& Extents() {
  // Built on the first call, so it exists however early a kind is declared. The transparent
  // comparison lets a string_view be looked up without making a string.
  static std::map<std::string, QEXDrwExtent, std::less<>> extents;
  return extents;
}

// How an element of that kind measures its box from its content; null when its box is not measured.
QEXDrwExtent ExtentOf(QEXISpecObject& iElement) {
  const auto kind = Extents().find(std::string_view(iElement.GetType()));
  // Null covers both a kind that was not recorded and one recorded without an extent; Build treats
  // the two alike.
  return kind == Extents().end() ? nullptr : kind->second;
}

// Accepts the whole run of codes between the two ends, so it relies on Plain being the lowest
// indicator, FieldWeldAllAround the highest, and no gaps between them.
bool IsIndicator(int iCode) {
  return iCode >= static_cast<int>(QEXDrwLeaderIndicator::Plain) &&
         iCode <= static_cast<int>(QEXDrwLeaderIndicator::FieldWeldAllAround);
}

// Queries the feature for the interface asked for and passes the reference to the caller, who must
// release it. The output is null on each failure after the pointer check, including a feature that
// does not answer the interface.
template <class Interface>
HRESULT HandOut(const QEXISpecObject_var& iFeature, Interface** oOut) {
  if (!oOut) return E_INVALIDARG;
  *oOut = nullptr;
  QEX_var<Interface> answer(iFeature.Get());
  if (answer.IsNull()) return E_FAIL;
  *oOut = answer.Detach();
  return S_OK;
}
}  // namespace

void QEXDeclareDrwElementKind(const QEXDrwElementKind& iKind) {
  // Leaving here keeps a repeated declaration from touching the catalog or replacing the extent
  // recorded first.
  if (QEXFeatureCatalog::KnowsFeatureType(iKind.LateType)) return;
  QEXDeclareDrwLeaderTypes();
  std::vector<QEXItemDecl> attributes(std::begin(kElementItems), std::end(kElementItems));
  attributes.insert(attributes.end(), iKind.Attributes.begin(), iKind.Attributes.end());
  QEXFeatureCatalog::DeclareFeatureType({iKind.LateType, kElementSuperTypes, attributes});
  // An entry is made even when the extent is null, because QEXCreateDrwElement takes presence in
  // this map as the sign that a kind was declared.
  Extents().emplace(std::string(iKind.LateType), iKind.Extent);
}

// Validates the kind and view first, then creates the feature in the view's container and fills it
// in. The output is cleared at the start and set only at the end, so a failed call leaves it null.
HRESULT QEXCreateDrwElement(QEXBaseUnknown* iView, std::string_view iLateType, const QEXUnicodeString& iName,
                            const QEXMathPoint2D& iPosition, QEXISpecObject_var& oElement) {
  oElement = QEXISpecObject_var();
  QEXMathPlane plane;
  // The plane itself is not used; obtaining it is the test that the object is a drafting view. The
  // null check has to come before that call.
  if (!Extents().contains(iLateType) || !iView || FAILED(QEXDrwViewPlane(iView, plane))) return E_INVALIDARG;
  const QEXISpecObject_var view(iView);
  // Adopt takes over the reference that GetContainer returns, so it is released when this variable
  // goes out of scope.
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(view->GetContainer());
  if (container.IsNull()) return E_FAIL;
  QEXISpecObject_var element;
  // The copy supplies the terminating null that c_str() needs and a string_view does not promise.
  QEX_TRY(container->CreateFeature(std::string(iLateType).c_str(), iName, element.Out()));
  QEXAttributes attributes(element.Get());
  // The chain stops at the first failure. The update comes last so that the element is built with
  // its view and attributes in place.
  const bool made = SUCCEEDED(QEXDrwViewAdopt(view.Get(), element.Get())) &&
                    SUCCEEDED(attributes.Write(drw::attr::X, iPosition.X)) &&
                    SUCCEEDED(attributes.Write(drw::attr::Y, iPosition.Y)) &&
                    SUCCEEDED(attributes.Write(drw::attr::LeaderIndicator,
                                               static_cast<int>(QEXDrwLeaderIndicator::Plain))) &&
                    SUCCEEDED(element->Update());
  if (!made) {
    // Without this a partly initialised element would stay in the container although the caller
    // was told that creation failed.
    QEXFeature::From(element.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  oElement = element;
  return S_OK;
}

// The other methods start from here and treat a null result as a removed element, mostly by
// returning E_FAIL.
QEXISpecObject_var QEXDrwElement::Feature() const {
  QEXISpecObject_var element(&Target());
  return QEXFeature::From(element.Get()) ? element : QEXISpecObject_var();
}

// ---- QEXIDrwAnnotation

HRESULT QEXDrwElement::GetPosition(double& oX, double& oY) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  QEXIDrwAssociativePosition_var position;
  // The link wins over the attributes: with X stored as 10 and a link holding the element at 25,
  // the answer is 25.
  if (QEXDrwLinkOf(element.Get(), drw::attr::Position, position.Out()) == S_OK) {
    QEXMathPoint2D point;
    // A link that exists but cannot give its point fails the call; the stored X and Y are not used
    // in its place.
    QEX_TRY(position->GetPoint(point));
    oX = point.X;
    oY = point.Y;
    return S_OK;
  }
  const QEXAttributes attributes(element.Get());
  QEX_TRY(attributes.Read(drw::attr::X, oX));
  return attributes.Read(drw::attr::Y, oY);
}

// Writes the attributes in both cases and, when there is a link, gives it the same point. Writing
// the attributes alone would not move a linked element, since GetPosition reads the link first.
HRESULT QEXDrwElement::SetPosition(double iX, double iY) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  QEXAttributes attributes(element.Get());
  QEX_TRY(attributes.Write(drw::attr::X, iX));
  QEX_TRY(attributes.Write(drw::attr::Y, iY));
  QEXIDrwAssociativePosition_var position;
  if (QEXDrwLinkOf(element.Get(), drw::attr::Position, position.Out()) != S_OK) return S_OK;
  return position->SetPoint({iX, iY}, true);
}

HRESULT QEXDrwElement::GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) {
  return QEXDrwLinkOf(Feature().Get(), drw::attr::Position, oPosition);
}

HRESULT QEXDrwElement::GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) {
  return QEXDrwLinkOf(Feature().Get(), drw::attr::Orientation, oOrientation);
}

// The position is read in view coordinates and turned into a model point through the view's plane
// before the link is made. As it comes from GetPosition, an element that is already linked is
// attached from where its present link holds it.
HRESULT QEXDrwElement::AttachPosition(QEXBaseUnknown* iElement) {
  const QEXISpecObject_var element = Feature();
  QEXMathPlane plane;
  QEXMathPoint2D point;
  if (element.IsNull() || FAILED(QEXDrwViewPlane(QEXDrwViewOf(element.Get()).Get(), plane)) ||
      FAILED(GetPosition(point.X, point.Y)))
    return E_FAIL;
  return QEXDrwAttachPosition(element.Get(), iElement, QEXDrwViewToSpace(plane, point));
}

HRESULT QEXDrwElement::AttachOrientation(QEXBaseUnknown* iElement) {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL : QEXDrwAttachOrientation(element.Get(), iElement);
}

HRESULT QEXDrwElement::DetachPosition() {
  const QEXISpecObject_var element = Feature();
  double x = 0.0;
  double y = 0.0;
  // The position must be read while the link still exists; after the detach GetPosition would
  // return whatever X and Y held before.
  if (element.IsNull() || FAILED(GetPosition(x, y))) return E_FAIL;
  // The element stays where its link held it.
  QEXAttributes attributes(element.Get());
  // Both writes precede the detach, so if one fails the link is still there. An element stored at
  // X = 10 but held at 25 ends with 25 stored.
  QEX_TRY(attributes.Write(drw::attr::X, x));
  QEX_TRY(attributes.Write(drw::attr::Y, y));
  return QEXDrwDetach(element.Get(), drw::attr::Position);
}

HRESULT QEXDrwElement::DetachOrientation() {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL : QEXDrwDetach(element.Get(), drw::attr::Orientation);
}

HRESULT QEXDrwElement::GetStandardData(QEXBaseUnknown** oData) {
  if (!oData) return E_INVALIDARG;
  *oData = nullptr;
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  // The standard data is the element's container. The adopted reference is released on return, and
  // the caller receives a separate one to release.
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(element->GetContainer());
  if (container.IsNull()) return E_FAIL;
  *oData = QEXBaseUnknown_var(container.Get()).Detach();
  return S_OK;
}

// ---- QEXIDrwAnnotationComponent

HRESULT QEXDrwElement::Move(double iDeltaX, double iDeltaY) {
  double x = 0.0;
  double y = 0.0;
  // Going through GetPosition and SetPosition makes the move start from a linked position and
  // carry the link along.
  QEX_TRY(GetPosition(x, y));
  return SetPosition(x + iDeltaX, y + iDeltaY);
}

HRESULT QEXDrwElement::GetAngle(double& oDegrees) {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL : QEXAttributes(element.Get()).Read(drw::attr::Angle, oDegrees);
}

HRESULT QEXDrwElement::SetAngle(double iDegrees) {
  const QEXISpecObject_var element = Feature();
  // A removed element gives E_FAIL even when the angle is bad too; NaN and infinities give
  // E_INVALIDARG. A finite angle is stored unwrapped, so 370 stays 370.
  if (element.IsNull() || !std::isfinite(iDegrees)) return element.IsNull() ? E_FAIL : E_INVALIDARG;
  QEXAttributes attributes(element.Get());
  return attributes.Write(drw::attr::Angle, iDegrees);
}

HRESULT QEXDrwElement::SetPlacementMode(int iMode) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  QEXAttributes attributes(element.Get());
  // The mode is stored as given, and nothing in this class interprets it.
  return attributes.Write(drw::attr::PlacementMode, iMode);
}

HRESULT QEXDrwElement::GetPlacementMode(int& oMode) {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL : QEXAttributes(element.Get()).Read(drw::attr::PlacementMode, oMode);
}

HRESULT QEXDrwElement::Refresh() {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  // A refresh rebuilds even an element whose inputs did not change: its content may have.
  element->SetUpToDateState(false);
  return element->Update();
}

// Goes round the box from the stored first corner: along the width, then the height, then back
// along the width. Width and height are those of the last build, so content changed since then
// shows only after a refresh.
HRESULT QEXDrwElement::GetCorners(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oThird,
                                  QEXMathPoint2D& oFourth) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  const QEXAttributes attributes(element.Get());
  double degrees = 0.0;
  double width = 0.0;
  double height = 0.0;
  // The first corner is written before the attributes are read, so the outputs count only when the
  // call succeeds.
  QEX_TRY(GetPosition(oFirst.X, oFirst.Y));
  QEX_TRY(attributes.Read(drw::attr::Angle, degrees));
  QEX_TRY(attributes.Read(drw::attr::Width, width));
  QEX_TRY(attributes.Read(drw::attr::Height, height));
  const double radians = degrees * QEXDegreeToRadian;
  // The two sides are the view's axes turned by the angle. For a 40 by 10 box at (0, 0) turned by
  // 90 degrees, along is (0, 40) and across (-10, 0), giving corners (0, 0), (0, 40), (-10, 40)
  // and (-10, 0).
  const QEXMathVector2D along{width * std::cos(radians), width * std::sin(radians)};
  const QEXMathVector2D across{-height * std::sin(radians), height * std::cos(radians)};
  oSecond = oFirst + along;
  oThird = oSecond + across;
  oFourth = oFirst + across;
  return S_OK;
}

// ---- QEXIDrwEltInView

HRESULT QEXDrwElement::GetView(QEXBaseUnknown** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  // The view is found anew from the feature on each call, and the caller gets its own reference to
  // release.
  const QEXISpecObject_var view = QEXDrwViewOf(Feature().Get());
  if (view.IsNull()) return E_FAIL;
  *oView = QEXBaseUnknown_var(view.Get()).Detach();
  return S_OK;
}

// ---- QEXIDftElementWithLeader

HRESULT QEXDrwElement::GetLeaderCount(int& oCount) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  // Counts the same two lists that GetLeader joins, so the count is also the highest index it
  // accepts.
  oCount = static_cast<int>(QEXDrwLeadersOf(element.Get(), drw::attr::Leaders).size() +
                            QEXDrwLeadersOf(element.Get(), drw::attr::Leaders3D).size());
  return S_OK;
}

// Indices start at 1 and run through the 2D leaders, then the 3D ones. With two 2D leaders and one
// 3D leader, index 3 is the 3D one, and adding another 2D leader moves it to 4.
HRESULT QEXDrwElement::GetLeader(int iIndex, QEXBaseUnknown** oLeader) {
  if (!oLeader) return E_INVALIDARG;
  *oLeader = nullptr;
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  std::vector<QEXISpecObject_var> leaders = QEXDrwLeadersOf(element.Get(), drw::attr::Leaders);
  const std::vector<QEXISpecObject_var> spatial = QEXDrwLeadersOf(element.Get(), drw::attr::Leaders3D);
  leaders.insert(leaders.end(), spatial.begin(), spatial.end());
  // Checked before the subtraction below, which would turn an index of 0 into a huge unsigned
  // value.
  if (iIndex < 1 || iIndex > static_cast<int>(leaders.size())) return E_INVALIDARG;
  return HandOut(leaders[static_cast<std::size_t>(iIndex - 1)], oLeader);
}

HRESULT QEXDrwElement::GetLeaderIndicator(int& oIndicator) {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL
                          : QEXAttributes(element.Get()).Read(drw::attr::LeaderIndicator, oIndicator);
}

HRESULT QEXDrwElement::SetLeaderIndicator(int iIndicator) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  // Rejects codes outside the enumeration's range before writing, so the earlier indicator is
  // kept.
  if (!IsIndicator(iIndicator)) return E_INVALIDARG;
  QEXAttributes attributes(element.Get());
  return attributes.Write(drw::attr::LeaderIndicator, iIndicator);
}

// ---- QEXIAnn3DPosition

HRESULT QEXDrwElement::SetZ(double iZ) {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  // NaN and infinities are refused before the write, leaving the stored height as it was.
  if (!std::isfinite(iZ)) return E_INVALIDARG;
  QEXAttributes attributes(element.Get());
  return attributes.Write(drw::attr::Z, iZ);
}

HRESULT QEXDrwElement::GetZ(double& oZ) {
  const QEXISpecObject_var element = Feature();
  return element.IsNull() ? E_FAIL : QEXAttributes(element.Get()).Read(drw::attr::Z, oZ);
}

// ---- QEXIBuild

HRESULT QEXDrwElement::Build() {
  const QEXISpecObject_var element = Feature();
  if (element.IsNull()) return E_FAIL;
  const QEXDrwExtent measure = ExtentOf(*element);
  // A kind without an extent builds successfully and keeps whatever width and height it has.
  if (!measure) return S_OK;
  double width = 0.0;
  double height = 0.0;
  // Measures into locals first, so a failing extent leaves the stored box untouched.
  QEX_TRY(measure(*element, width, height));
  QEXAttributes attributes(element.Get());
  QEX_TRY(attributes.Write(drw::attr::Width, width));
  return attributes.Write(drw::attr::Height, height);
}

// There is one tie for each interface in the class's base list, all on the super-type, so the two
// lists have to be kept in step.
QEX_TIE(QEXDrwElement, QEXIDftAnnotation, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIDrwAnnotation, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIDrwAnnotationComponent, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIDrwEltInView, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIDftElementWithLeader, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIDrwMarkupable, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIAnn3DPosition, kQEXDrwElementLateType);
QEX_TIE(QEXDrwElement, QEXIBuild, kQEXDrwElementLateType);
// Every element keeps the viewer informed of its changes, as the visualisation's own objects do.
QEX_TIE_MORE(QEXRecordedModelEvents, QEXIModelEvents, kQEXDrwElementLateType);
