/*
 * Keeps drafting views and their names as features and serves the drafting interfaces on them. The
 * factory builds a view from a sketch that holds its plane, a scale and an empty view name, which
 * in turn owns five string parameters. The view, name owner and name classes work on the feature
 * they extend, looking up its attributes on each call, so changes made through one are seen by the
 * others. Late types have to be declared before features of them are created, which is why the
 * creating functions begin with DeclareViewTypes. Elements join a view through the free functions,
 * which accept only a live drafting view.
 */
#include "QEXDrwView.h"

#include <algorithm>

#include "documents/QEXShapeFeatures.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/leaders/QEXDrwLinks.h"
#include "drafting/patterns/QEXDrwPattern.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
// The sketch that carries the plane, and the view name (both owned).
inline constexpr Attribute<QEXISpecObject_var> Sketch{"Sketch"};
inline constexpr Attribute<QEXISpecObject_var> ViewName{"ViewName"};
// The features the view aggregates (owned): its elements, and the dittos shown on it.
inline constexpr Attribute<QEXISpecObject_var> Elements{"_FtrList"};
// The text under the view that shows its name (one of its elements).
inline constexpr Attribute<QEXISpecObject_var> ViewText{"ViewText"};
// CreateDrwView does not write it, so a new view has no type until SetViewTypeCode gives it one.
inline constexpr Attribute<int> TypeCode{"TypeCode"};
// Starts at 1 in a new view; SetScale accepts nothing lower.
inline constexpr Attribute<int> Scale{"Scale"};
// The name's parameters (owned).
inline constexpr Attribute<QEXISpecObject_var> Prefix{"Prefix"};
inline constexpr Attribute<QEXISpecObject_var> Ident{"Ident"};
inline constexpr Attribute<QEXISpecObject_var> Suffix{"Suffix"};
inline constexpr Attribute<QEXISpecObject_var> Title{"Title"};
inline constexpr Attribute<QEXISpecObject_var> Name{"Name"};
}  // namespace attr

// ViewText is a plain link, not an owned item: the text it points to belongs to the view through
// Elements, and a feature has only one father.
constexpr QEXItemDecl kViewItems[] = {
    {QEXItemKind::Owned, attr::Sketch.Name()},     {QEXItemKind::Owned, attr::ViewName.Name()},
    {QEXItemKind::Integer, attr::TypeCode.Name()}, {QEXItemKind::Integer, attr::Scale.Name()},
    {QEXItemKind::Object, attr::ViewText.Name()},  {QEXItemKind::Owned, attr::Elements.Name(), true}};
constexpr QEXItemDecl kViewNameItems[] = {{QEXItemKind::Owned, attr::Prefix.Name()},
                                          {QEXItemKind::Owned, attr::Ident.Name()},
                                          {QEXItemKind::Owned, attr::Suffix.Name()},
                                          {QEXItemKind::Owned, attr::Title.Name()},
                                          {QEXItemKind::Owned, attr::Name.Name()}};
// The parameters of a view name: its four values, then its literal.
constexpr const Attribute<QEXISpecObject_var>* kNameParameters[] = {&attr::Prefix, &attr::Ident,
                                                                    &attr::Suffix, &attr::Title, &attr::Name};
// The version of the view name's layout, the only one.
constexpr int kViewNameVersion = 1;

void DeclareViewTypes() {
  // The initialiser of a function's static runs once, so calling this before each creation costs
  // no more than a check.
  static const bool declared = [] {
    QEXDeclarePartFeatureTypes();
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwViewLateType, {}, kViewItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwViewNameLateType, {}, kViewNameItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEX2DLayoutViewLateType, {}, {}});
    return true;
  }();
  (void)declared;
}

// Gives null for anything whose type is not exactly that of a drafting view, a 2D layout view
// included. Callers rely on this and test only for null.
QEXISpecObject_var LiveView(QEXBaseUnknown* iView) {
  const QEXISpecObject_var view(iView);
  if (view.IsNull() || !QEXFeature::From(view.Get()) || view->GetType() != kQEXDrwViewLateType) return {};
  return view;
}

// A null feature gives null, so lookups can be nested, as in view, then view name, then literal,
// with one test at the end. It also serves ViewText, which is a link and not owned.
QEXISpecObject_var Owned(const QEXISpecObject_var& iFeature, const Attribute<QEXISpecObject_var>& iSlot) {
  QEXISpecObject_var owned;
  if (!iFeature.IsNull()) QEXAttributes(iFeature.Get()).Read(iSlot, owned);
  return owned;
}

// A new feature of the container owned by the owner in that slot.
HRESULT NewOwned(QEXIContainer& iContainer, const QEXISpecObject_var& iOwner, std::string_view iLateType,
                 const Attribute<QEXISpecObject_var>& iSlot, QEXISpecObject_var& oOwned) {
  // The type name is passed on as a C string, so the view given must end in a null character, as
  // one made from a string literal does.
  QEX_TRY(iContainer.CreateFeature(iLateType.data(), iSlot.Name(), oOwned.Out()));
  QEXAttributes attributes(iOwner.Get());
  // Writing into the owned slot is what makes iOwner the father, so that the new feature is later
  // removed with it.
  return attributes.Write(iSlot, oOwned);
}

// The view's name: its identifier, its suffix and the literal of both, empty, as string parameters.
HRESULT NewViewName(QEXIContainer& iContainer, const QEXISpecObject_var& iView) {
  const QEXICkeParmFactory_var parameters(&iContainer);
  // Tested before anything is created, so that a container without parameters gets no half-made
  // name.
  if (parameters.IsNull()) return E_FAIL;
  QEXISpecObject_var name;
  QEX_TRY(NewOwned(iContainer, iView, kQEXDrwViewNameLateType, attr::ViewName, name));
  QEXAttributes attributes(name.Get());
  // All five are created at once, because SetValues needs every one of them, and GetValues and
  // GetText answer E_FAIL when one they read is absent.
  for (const Attribute<QEXISpecObject_var>* slot : kNameParameters) {
    const QEXISpecObject_var parameter(parameters->CreateStringParameter(slot->Name(), "").Get());
    if (parameter.IsNull()) return E_FAIL;
    QEX_TRY(attributes.Write(*slot, parameter));
  }
  return S_OK;
}

// Null stands alike for a missing name, a missing parameter and an object that is no parameter.
QEXICkeParm_var ParameterOf(const QEXISpecObject_var& iName, const Attribute<QEXISpecObject_var>& iSlot) {
  return QEXICkeParm_var(Owned(iName, iSlot).Get());
}

}  // namespace

HRESULT QEXDrwViewAdopt(QEXBaseUnknown* iView, QEXISpecObject* iElement) {
  const QEXISpecObject_var view = LiveView(iView);
  if (view.IsNull() || !QEXFeature::From(iElement)) return E_INVALIDARG;
  QEXAttributes attributes(view.Get());
  // An element has one father: taking it here takes it from its previous owner, whose items that
  // pointed to it are left empty. That includes a ViewText link, so a view whose name text moves
  // away no longer finds one.
  return attributes.Write(attr::Elements, QEXISpecObject_var(iElement));
}

HRESULT QEXDrwViewKeepViewText(QEXBaseUnknown* iView, QEXISpecObject* iText) {
  const QEXISpecObject_var view = LiveView(iView);
  if (view.IsNull() || !QEXFeature::From(iText)) return E_INVALIDARG;
  // The first text stays. Offering the same text again also answers S_FALSE. Only a link is
  // written here; owning the text is the business of QEXDrwViewAdopt.
  if (!Owned(view, attr::ViewText).IsNull()) return S_FALSE;
  QEXAttributes attributes(view.Get());
  return attributes.Write(attr::ViewText, QEXISpecObject_var(iText));
}

HRESULT QEXDrwViewTakeElement(QEXBaseUnknown* iView, QEXISpecObject* iElement) {
  const QEXISpecObject_var view = LiveView(iView);
  if (view.IsNull() || !iElement || !QEXIDftAnnotation_var(iElement)) return E_INVALIDARG;
  // Without this test an element already in the view would be written into its elements again.
  if (QEXComCmp(QEXDrwViewOf(iElement).Get(), view.Get())) return S_FALSE;
  return QEXDrwViewAdopt(view.Get(), iElement);
}

HRESULT QEXDrwNewViewName(QEXBaseUnknown* iOwner) {
  const QEXISpecObject_var owner(iOwner);
  if (owner.IsNull() || !QEXFeature::From(owner.Get())) return E_INVALIDARG;
  // Tested before creation, since a name made for an owner without the attribute would belong to
  // nobody.
  if (!QEXAttributes(owner.Get()).Declares(attr::ViewName)) return E_FAIL;
  DeclareViewTypes();
  // Adopt takes over the reference that GetContainer returns instead of counting another.
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(owner->GetContainer());
  if (container.IsNull()) return E_FAIL;
  return NewViewName(*container, owner);
}

// Unlike the functions for views, this does not test the type, so it works for any feature that
// declares the attribute, as QEXDrwNewViewName does.
QEXIViewName_var QEXDrwOwnedViewName(QEXBaseUnknown* iOwner) {
  return QEXIViewName_var(Owned(QEXISpecObject_var(iOwner), attr::ViewName).Get());
}

HRESULT QEXDrwViewPlane(QEXBaseUnknown* iView, QEXMathPlane& oPlane) {
  const QEXISpecObject_var sketch = Owned(LiveView(iView), attr::Sketch);
  // One test covers both an object that is no drafting view and a view without its sketch, because
  // LiveView and Owned pass null along. The plane is left untouched then.
  if (sketch.IsNull()) return E_INVALIDARG;
  QEXMathAxis axis;
  QEX_TRY(QEXReadAxis(sketch.Get(), axis));
  // The third direction of the axis is not read back; the plane is given by its origin and two
  // directions, and QEXSetDrwViewPlane writes its normal as that third direction.
  oPlane = QEXMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  return S_OK;
}

HRESULT QEXSetDrwViewPlane(QEXBaseUnknown* iView, const QEXMathPlane& iPlane) {
  const QEXISpecObject_var sketch = Owned(LiveView(iView), attr::Sketch);
  if (sketch.IsNull()) return E_INVALIDARG;
  return QEXWriteAxis(sketch.Get(), QEXMathAxis(iPlane.GetOrigin(), iPlane.GetFirstDirection(),
                                                iPlane.GetSecondDirection(), iPlane.GetNormal()));
}

HRESULT QEXDrwFactory::CreateDrwView(const QEXIID& iIID, void** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  QEXFeatureContainer* container = QEXFeatureContainer::From(&Target());
  if (!container) return E_FAIL;
  DeclareViewTypes();
  QEXISpecObject_var view;
  QEX_TRY(container->CreateFeature(kQEXDrwViewLateType.data(), "DrwView", view.Out()));
  QEXAttributes attributes(view.Get());
  QEXISpecObject_var sketch;
  // The order matters: QEXSetDrwViewPlane finds the sketch through the view, so the sketch must be
  // in its slot first. The first step that fails skips the rest, and the cleanup below handles
  // them all.
  const bool made = SUCCEEDED(NewOwned(*container, view, kQEXSketchLateType, attr::Sketch, sketch)) &&
                    SUCCEEDED(QEXSetDrwViewPlane(view.Get(), QEXMathPlane())) &&
                    SUCCEEDED(attributes.Write(attr::Scale, 1)) && SUCCEEDED(NewViewName(*container, view));
  // The view answers for the sketch that carries its plane.
  if (made) QEXFeature::From(view.Get())->AddDelegatedInterface(QEXFeature::From(sketch.Get()));
  // Asked only after the sketch is attached as a delegate, so that an interface answered through
  // the sketch can be requested too.
  const HRESULT answered = made ? view->QueryInterface(iIID, oView) : E_FAIL;
  if (FAILED(answered)) {
    // Removing the view also removes what it already owns, the sketch and the name, so a failed
    // call leaves no partial view in the container.
    QEXFeature::From(view.Get())->RemoveFromModel(false);
    // E_NOINTERFACE means that the view could be built but does not answer the interface asked
    // for; E_FAIL means that building it failed.
    return made ? E_NOINTERFACE : E_FAIL;
  }
  return S_OK;
}

// The public creators below differ only in the kind they pass here; their numbering has no 5.
HRESULT QEXDrwFactory::CreatePattern(QEXDrwPatternKind iKind, QEXIDrwPattern** oPattern) {
  return QEXCreateDrwPattern(QEXFeatureContainer::From(&Target()), iKind, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind0(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::Hatching, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind1(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::OtherKind1, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind2(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::OtherKind2, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind3(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::OtherKind3, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind4(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::OtherKind4, oPattern);
}
HRESULT QEXDrwFactory::CreatePatternKind6(QEXIDrwPattern** oPattern) {
  return CreatePattern(QEXDrwPatternKind::OtherKind6, oPattern);
}

// The plane is read on each call, so a converter kept while the view's plane changes uses the new
// one. With the origin at (10, 0, 0) and directions along X and Y, the point (2, 3) becomes (12,
// 3, 0).
HRESULT QEXDrwCoordConverter::ViewToSpace(const QEXMathPoint2D& iPoint, QEXMathPoint& oPoint) const {
  QEXMathPlane plane;
  if (_view.IsNull() || FAILED(QEXDrwViewPlane(_view.Get(), plane))) return E_FAIL;
  oPoint = QEXDrwViewToSpace(plane, iPoint);
  return S_OK;
}

// The distance from the plane is lost: with the plane of the example above, (12, 3, 7) gives (2,
// 3), and converting back gives (12, 3, 0).
HRESULT QEXDrwCoordConverter::SpaceToView(const QEXMathPoint& iPoint, QEXMathPoint2D& oPoint) const {
  QEXMathPlane plane;
  if (_view.IsNull() || FAILED(QEXDrwViewPlane(_view.Get(), plane))) return E_FAIL;
  oPoint = QEXDrwSpaceToView(plane, iPoint);
  return S_OK;
}

// ---- The view

QEXISpecObject_var QEXDrwView::Feature() const {
  return LiveView(&Target());
}

HRESULT QEXDrwView::GetViewType(int& oCode) {
  const QEXISpecObject_var view = Feature();
  return view.IsNull() ? E_FAIL : QEXAttributes(view.Get()).Read(attr::TypeCode, oCode);
}

HRESULT QEXDrwView::GetScale(int& oScale) {
  const QEXISpecObject_var view = Feature();
  return view.IsNull() ? E_FAIL : QEXAttributes(view.Get()).Read(attr::Scale, oScale);
}

HRESULT QEXDrwView::SetScale(int iScale) {
  const QEXISpecObject_var view = Feature();
  if (view.IsNull()) return E_FAIL;
  // Zero and negative scales are refused, and the stored scale stays.
  if (iScale < 1) return E_INVALIDARG;
  QEXAttributes attributes(view.Get());
  return attributes.Write(attr::Scale, iScale);
}

// Goes through the annotations of the whole container and keeps those that lie in this view,
// rather than reading the Elements attribute. The cost therefore grows with the container. Results
// are appended; what the caller's list already holds stays.
HRESULT QEXDrwView::GetComponents(QEXListValQEXBaseUnknown_var& ioComponents) {
  const QEXISpecObject_var view = Feature();
  if (view.IsNull()) return E_FAIL;
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(view->GetContainer());
  QEXListValQEXBaseUnknown_var elements;
  QEX_TRY(container->ListMembersOfType(QEXIDftAnnotation::kInterfaceName, elements));
  for (const QEXBaseUnknown_var& element : elements)
    if (QEXComCmp(QEXDrwViewOf(element.Get()).Get(), view.Get())) ioComponents.Append(element);
  return S_OK;
}

HRESULT QEXDrwView::GetBounds(double& oXMin, double& oYMin, double& oXMax, double& oYMax) {
  QEXListValQEXBaseUnknown_var components;
  QEX_TRY(GetComponents(components));
  // These zeros are the answer for a view in which nothing has corners, told apart from a real box
  // by S_FALSE.
  oXMin = oYMin = oXMax = oYMax = 0.0;
  bool first = true;
  for (const QEXBaseUnknown_var& component : components) {
    const QEXIDrwAnnotationComponent_var box(component.Get());
    QEXMathPoint2D corners[4];
    // A component that has no corners to give is left out and does not fail the whole call.
    if (box.IsNull() || FAILED(box->GetCorners(corners[0], corners[1], corners[2], corners[3]))) continue;
    for (const QEXMathPoint2D& corner : corners) {
      // The first corner replaces the zeros instead of being compared with them. Otherwise corners
      // from x = 5 to x = 8 would give a minimum of 0.
      oXMin = first ? corner.X : std::min(oXMin, corner.X);
      oYMin = first ? corner.Y : std::min(oYMin, corner.Y);
      oXMax = first ? corner.X : std::max(oXMax, corner.X);
      oYMax = first ? corner.Y : std::max(oYMax, corner.Y);
      first = false;
    }
  }
  return first ? S_FALSE : S_OK;
}

HRESULT QEXDrwView::GetPlane(QEXMathPlane& oPlane) {
  const QEXISpecObject_var view = Feature();
  return view.IsNull() ? E_FAIL : QEXDrwViewPlane(view.Get(), oPlane);
}

HRESULT QEXDrwView::SetPlane(const QEXMathPlane& iPlane) {
  const QEXISpecObject_var view = Feature();
  return view.IsNull() ? E_FAIL : QEXSetDrwViewPlane(view.Get(), iPlane);
}

QEXUnicodeString QEXDrwView::GetViewNameText() {
  QEXUnicodeString text;
  // A view without a name gives the same empty text as a view whose name is empty.
  if (const QEXIViewName_var name = GetViewName(); !name.IsNull()) name->GetText(text);
  return text;
}

QEXIGenerSpec_var QEXDrwView::GetGenerSpec() {
  return QEXIGenerSpec_var(Feature().Get());
}

int QEXDrwView::GetViewTypeCode() {
  // The result of GetViewType is not passed on, so a target that is no live view reads as Unknown.
  int code = static_cast<int>(QEXDrwViewType::Unknown);
  GetViewType(code);
  return code;
}

// The code is only read, although it comes by reference, and nothing is reported when the view is
// gone. CreateViewText picks the kind of title from this code, so the type has to be set before
// the text is made.
void QEXDrwView::SetViewTypeCode(int& ioCode) {
  const QEXISpecObject_var view = Feature();
  if (view.IsNull()) return;
  QEXAttributes attributes(view.Get());
  attributes.Write(attr::TypeCode, ioCode);
}

// Returns the name that exists and makes none; creating it is left to CreateViewName of the name
// owner.
QEXIViewName_var QEXDrwView::GetViewName() {
  return QEXIViewName_var(Owned(Feature(), attr::ViewName).Get());
}

void QEXDrwView::UpdateViewName() {
  // Asks the feature for its name owner, which does the work in QEXDrwViewNameOwner, and drops the
  // result, since this method returns nothing.
  if (const QEXIViewNameOwner_var owner(Feature().Get()); !owner.IsNull()) owner->UpdateViewName();
}

QEXISpecObject_var QEXDrwView::GetNameObject() {
  // This is the parameter holding the joined text, not the view name feature that owns it.
  return Owned(Owned(Feature(), attr::ViewName), attr::Name);
}

QEXISketch_var QEXDrwView::GetSketch() {
  return QEXISketch_var(Owned(Feature(), attr::Sketch).Get());
}

int QEXDrwView::GetViewText(QEXBaseUnknown_var& oText) {
  oText = QEXBaseUnknown_var(Owned(Feature(), attr::ViewText).Get());
  // This is no HRESULT: 0 means that a text was found, 1 that there is none.
  return oText.IsNull() ? 1 : 0;
}

HRESULT QEXDrwView::CreateViewText() {
  const QEXISpecObject_var view = Feature();
  if (view.IsNull()) return E_FAIL;
  // A view has one view text, so a repeated call creates nothing and says so with S_FALSE.
  if (!Owned(view, attr::ViewText).IsNull()) return S_FALSE;
  const int type = GetViewTypeCode();
  // A section's title is of its own kind.
  QEXDrwViewTitle title = QEXDrwViewTitle::View;
  if (type == static_cast<int>(QEXDrwViewType::SectionView)) title = QEXDrwViewTitle::SectionView;
  if (type == static_cast<int>(QEXDrwViewType::SectionCut)) title = QEXDrwViewTitle::SectionCut;
  const QEXIDrwAnnotationFactory_var factory(view.Get());
  QEXBaseUnknown_var text;
  // The factory receives the parameter itself and not a copy of its text. A view without a name
  // therefore cannot get a view text and ends in E_FAIL below.
  const QEXICkeParm_var literal = ParameterOf(Owned(view, attr::ViewName), attr::Name);
  if (factory.IsNull() || literal.IsNull()) return E_FAIL;
  // The factory keeps the new text as the view's text.
  QEX_TRY(factory->CreateViewNameText(static_cast<int>(title), literal.Get(), nullptr, text.Out()));
  return S_OK;
}

// ---- Its name

HRESULT QEXDrwViewNameOwner::CreateViewName(QEXIViewName** oName) {
  if (!oName) return E_INVALIDARG;
  *oName = nullptr;
  const QEXISpecObject_var view = LiveView(&Target());
  if (view.IsNull()) return E_FAIL;
  // A name is made only when the view has none, so calling again returns the existing name with
  // its values intact.
  if (Owned(view, attr::ViewName).IsNull()) {
    const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(view->GetContainer());
    QEX_TRY(NewViewName(*container, view));
  }
  *oName = GetViewName().Detach();
  return *oName ? S_OK : E_FAIL;
}

// Writes the four values back unchanged. The point is the side effect of SetValues, which joins
// the literal again, so that it matches a prefix, identifier or suffix edited directly through its
// parameter.
HRESULT QEXDrwViewNameOwner::UpdateViewName() {
  const QEXISpecObject_var name = Owned(LiveView(&Target()), attr::ViewName);
  const QEXIViewName_var viewName(name.Get());
  if (viewName.IsNull()) return E_FAIL;
  QEXUnicodeString values[4];
  QEX_TRY(viewName->GetValues(values[0], values[1], values[2], values[3]));
  return viewName->SetValues(values[0], values[1], values[2], values[3]);
}

QEXIViewName_var QEXDrwViewNameOwner::GetViewName() {
  return QEXIViewName_var(Owned(LiveView(&Target()), attr::ViewName).Get());
}

QEXICkeParm_var QEXDrwViewNameOwner::GetViewNameAsLiteral() {
  return ParameterOf(Owned(LiveView(&Target()), attr::ViewName), attr::Name);
}

// The version is the same for every live drafting view, whether or not it has a name yet.
HRESULT QEXDrwViewNameOwner::GetViewNameVersion(int* ioVersion) {
  if (!ioVersion) return E_INVALIDARG;
  if (LiveView(&Target()).IsNull()) return E_FAIL;
  *ioVersion = kViewNameVersion;
  return S_OK;
}

HRESULT QEXDrwViewName::GetParameter(const char* iName, QEXICkeParm** oParameter) {
  if (!oParameter || !iName) return E_INVALIDARG;
  *oParameter = nullptr;
  const QEXISpecObject_var name(&Target());
  if (!QEXFeature::From(name.Get())) return E_FAIL;
  for (const Attribute<QEXISpecObject_var>* slot : kNameParameters) {
    // The string_view makes this a comparison of characters; two C strings would compare by
    // address.
    if (std::string_view(slot->Name()) != iName) continue;
    *oParameter = ParameterOf(name, *slot).Detach();
    // A known name whose parameter is absent gives E_FAIL, while a name outside the five gives
    // E_INVALIDARG below. On success the caller owns the reference returned.
    return *oParameter ? S_OK : E_FAIL;
  }
  return E_INVALIDARG;
}

HRESULT QEXDrwViewName::SetValues(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iIdent,
                                  const QEXUnicodeString& iSuffix, const QEXUnicodeString& iTitle) {
  const QEXISpecObject_var name(&Target());
  if (!QEXFeature::From(name.Get())) return E_FAIL;
  // The order must match kNameParameters, as the loop pairs the two by index. The fifth entry is
  // the literal: prefix "Section ", identifier "A" and suffix "-A" give "Section A-A". The title
  // is stored but is not part of it.
  const QEXUnicodeString values[] = {iPrefix, iIdent, iSuffix, iTitle, iPrefix + iIdent + iSuffix};
  for (std::size_t value = 0; value < std::size(values); ++value) {
    const QEXICkeParm_var parameter = ParameterOf(name, *kNameParameters[value]);
    if (parameter.IsNull()) return E_FAIL;
    QEX_TRY(parameter->SetValueText(values[value]));
  }
  return S_OK;
}

HRESULT QEXDrwViewName::GetValues(QEXUnicodeString& oPrefix, QEXUnicodeString& oIdent,
                                  QEXUnicodeString& oSuffix, QEXUnicodeString& oTitle) {
  const QEXISpecObject_var name(&Target());
  if (!QEXFeature::From(name.Get())) return E_FAIL;
  QEXUnicodeString* values[] = {&oPrefix, &oIdent, &oSuffix, &oTitle};
  // Stops after four, one short of kNameParameters: the literal in fifth place is read by GetText.
  for (std::size_t value = 0; value < std::size(values); ++value) {
    const QEXICkeParm_var parameter = ParameterOf(name, *kNameParameters[value]);
    if (parameter.IsNull()) return E_FAIL;
    QEX_TRY(parameter->GetValueText(*values[value]));
  }
  return S_OK;
}

// Returns the literal as stored, without joining the values again, so an edit of a single
// parameter shows only after UpdateViewName or SetValues.
HRESULT QEXDrwViewName::GetText(QEXUnicodeString& oText) {
  const QEXICkeParm_var literal = ParameterOf(QEXISpecObject_var(&Target()), attr::Name);
  if (!QEXFeature::From(&Target()) || literal.IsNull()) return E_FAIL;
  return literal->GetValueText(oText);
}

// Two classes answer for the drafting view's late type: QEXDrwView for four interfaces and
// QEXDrwViewNameOwner for the fifth. The view name is a feature of its own type and has its own
// class.
QEX_TIE(QEXDrwFactory, QEXIDrwFactory, kQEXDraftingContainerKind);
QEX_TIE(QEXDrwView, QEXIDftView, kQEXDrwViewLateType);
QEX_TIE(QEXDrwView, QEXIView, kQEXDrwViewLateType);
QEX_TIE(QEXDrwView, QEXIGenerSpec, kQEXDrwViewLateType);
QEX_TIE(QEXDrwView, QEXIDrwViewTextAccess, kQEXDrwViewLateType);
QEX_TIE(QEXDrwViewNameOwner, QEXIViewNameOwner, kQEXDrwViewLateType);
QEX_TIE(QEXDrwViewName, QEXIViewName, kQEXDrwViewNameLateType);
