/*
 * Recomputes an annotation view's plane and, when it has moved, swaps the drafting view under it.
 * Build takes a plane from ComputeViewPlane, compares it with the current one, and then either
 * redraws the active view or runs ReplaceDraftingView. The plane methods return false both when
 * there is nothing to follow and when something cannot be read, and Build takes either as the
 * plane staying. A view on TTRS outside an extraction view stores its placement as twelve numbers
 * at first, and later builds derive the plane from them. Status and display are updated at the end
 * in each of these cases.
 */
#include "views/QEXEBuildTPSView.h"

#include <array>
#include <cmath>
#include <memory>

#include "documents/QEXIMf3DAxisSystem.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwConnectorFeatureAccess.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewNameOwner.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMath3x3Matrix.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXEnvironment.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSComponent35.h"
#include "tolerancing/QEXTPSComponent41.h"
#include "tolerancing/QEXTPSComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXMathRGE.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr const char* kViewModelServices = "QEXTPSViewModelServices";
constexpr const char* kInfraSettings = "QEXTPSEditorUIKEBInfraSettingCtrl";
// The variable only has to be set, to any value, for CopyViewName to leave the names alone.
constexpr const char* kNoViewTexts = "QEX_NOT_VTE";
// The view type QEXITPSView::GetViewType gives an axonometric view.
constexpr int kAxonometricView = 3;
// Two planes are one when their directions and origins agree within these.
constexpr double kAngleTolerance = 1e-6;
// With unchanged directions, an origin that moved by 0.001 is over the limit and Build replaces
// the drafting view, while one that moved by 1e-7 counts as the same plane.
constexpr double kOriginTolerance = 1e-6;
// Nine coefficients of the rotation matrix and three of the translation, which
// ComputePlaneFromTTRS reads back through GetMatrix and GetVector.
constexpr std::size_t kCoefficientCount = 12;

// A new component of the class, as the interface; null when there is none.
template <class Interface>
QEX_var<Interface> NamedComponent(const char* iClassName) {
  // Callers treat a null component as a step to leave out: ComputePlaneFromTTRS keeps the view's
  // plane and RefreshIfActive returns S_OK.
  QEX_var<Interface> component;
  if (FAILED(QEXInstantiateComponent(iClassName, Interface::kIID, component.OutVoid()))) return {};
  return component;
}

// The attribute's key when the feature declares it and its bloc is there; null otherwise.
const QEXISpecAttrKey* DeclaredKey(QEXISpecAttrAccess& iAccess, const char* iName) {
  const QEXISpecAttrKey* key = iAccess.GetAttrKey(iName);
  return key && iAccess.IsValuated(key) ? key : nullptr;
}

bool SamePlane(const QEXMathPlane& iFirst, const QEXMathPlane& iSecond) {
  // Both in-plane directions are compared, not just the normal, so a view turned by 90 degrees
  // within its own plane still counts as moved.
  return iFirst.GetFirstDirection().GetAngleTo(iSecond.GetFirstDirection()) < kAngleTolerance &&
         iFirst.GetSecondDirection().GetAngleTo(iSecond.GetSecondDirection()) < kAngleTolerance &&
         iFirst.GetOrigin().DistanceTo(iSecond.GetOrigin()) < kOriginTolerance;
}

// The view's plane, the caller's; null when it cannot be read.
std::unique_ptr<QEXMathPlane> CurrentPlane(QEXITPSView& iView) {
  // GetMathPlane leaves the plane to the caller, so it is deleted on the failure path too;
  // deleting null does nothing.
  QEXMathPlane* plane = nullptr;
  if (FAILED(iView.GetMathPlane(&plane))) {
    delete plane;
    return nullptr;
  }
  return std::unique_ptr<QEXMathPlane>(plane);
}

// The directions of a projected view by its drafting type, each as its coefficients on the mother
// view's first direction U, second direction V and normal N.
struct ProjectedDirections {
  QEXDrwViewType Type;
  std::array<double, 3> First;
  std::array<double, 3> Second;
};
// With U = (1,0,0), V = (0,1,0) and N = (0,0,1), a left view gets the directions (0,0,1) and
// (0,1,0), whose cross product is (-1,0,0). A type without a row here gets no plane from a mother
// view.
constexpr ProjectedDirections kProjections[] = {
    {QEXDrwViewType::Left, {0, 0, 1}, {0, 1, 0}},  {QEXDrwViewType::Right, {0, 0, -1}, {0, 1, 0}},
    {QEXDrwViewType::Top, {1, 0, 0}, {0, 0, -1}},  {QEXDrwViewType::Bottom, {1, 0, 0}, {0, 0, 1}},
    {QEXDrwViewType::Rear, {-1, 0, 0}, {0, 1, 0}},
};

QEXMathVector Combine(const std::array<double, 3>& iCoefficients, const QEXMath3x3Matrix& iFrame) {
  // The frame's columns are U, V and N, so the product is their sum weighted by the coefficients:
  // {0, 0, -1} gives -N.
  return iFrame * QEXMathVector{iCoefficients[0], iCoefficients[1], iCoefficients[2]};
}

// The drafting type codes a new drafting view takes from the one it replaces; others become 0.
constexpr QEXDrwViewType kKeptDraftingTypes[] = {
    QEXDrwViewType::Projection,  QEXDrwViewType::Left,       QEXDrwViewType::Right,
    QEXDrwViewType::Top,         QEXDrwViewType::Bottom,     QEXDrwViewType::Rear,
    QEXDrwViewType::SectionView, QEXDrwViewType::SectionCut, QEXDrwViewType::Axonometric};

// Whether the element is an axis system, itself or as the feature a drafting connector stands for.
bool IsAxisSystem(QEXBaseUnknown* iElement) {
  if (QEXIMf3DAxisSystem_var(iElement)) return true;
  const QEXIDrwConnectorFeatureAccess_var connector(iElement);
  QEXISpecObject_var feature;
  return connector && SUCCEEDED(connector->GetFeature(feature)) && QEXIMf3DAxisSystem_var(feature.Get());
}

int KeptDraftingType(int iCode) {
  for (const QEXDrwViewType type : kKeptDraftingTypes)
    if (static_cast<int>(type) == iCode) return iCode;
  return 0;
}
}  // namespace

HRESULT QEXEBuildTPSView::Build() {
  // Whoever has just placed the view itself asks for one build to be left out.
  if (const QEXITPSBuildSkip_var skip(&Object()); skip) {
    bool skipped = false;
    // The request is lowered as it is honoured, so it covers one build and the next computes the
    // plane again. A flag that cannot be read counts as no request.
    if (SUCCEEDED(skip->GetSkip(skipped)) && skipped) {
      skip->SetSkip(false);
      return S_OK;
    }
  }
  const QEX_var<QEXITPSView> view(&Object());
  if (!view) return E_FAIL;

  // E_FAIL stands when a plane was computed but the current one cannot be read: there is nothing
  // to compare with, and the drafting view is left alone.
  HRESULT result = E_FAIL;
  QEXMathPlane plane;
  if (ComputeViewPlane(view.Get(), &plane)) {
    if (const std::unique_ptr<QEXMathPlane> current = CurrentPlane(*view); current) {
      if (SamePlane(plane, *current)) {
        RefreshIfActive(view.Get());
        result = S_OK;
      } else {
        result = ReplaceDraftingView(&plane);
        // The refresh runs only after a successful replacement, and its own failure does not
        // change the result.
        QEXTPSComponent35_var refresh;
        if (SUCCEEDED(result) && SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::ViewRefresh, refresh.Out())))
          refresh->RefreshViews(1, 0, 0);
      }
    }
  } else {
    // No computed plane means that the view keeps the one it has, which is a normal outcome and
    // gives S_OK.
    RefreshIfActive(view.Get());
    result = S_OK;
  }

  // The bloc is asked for first because UpdateSemanticStatus writes only into a status attribute
  // that is declared and valuated. These steps run after a failed replacement too, and their own
  // failures are not reported.
  EnsureStatusBloc();
  if (const QEXIKEBView_var keb(&Object()); keb) keb->UpdateSemanticStatus();
  UpdateVisu(view.Get());
  return result;
}

// Tries the sources in a fixed order: a pending plane, then the TTRS, then the mother view. A view
// defined by TTRS whose plane cannot be computed does not fall back on its mother view.
bool QEXEBuildTPSView::ComputeViewPlane(QEXITPSView* iView, QEXMathPlane* ioPlane) {
  if (!iView || !ioPlane) return false;
  bool computed = false;
  int type = 0;
  if (SUCCEEDED(iView->GetViewType(&type)) && type == kAxonometricView) {
    bool pending = false;
    if (const QEXIKEBView_var keb(iView); keb && SUCCEEDED(keb->IsPlanePending(&pending)) && pending) {
      // The flag is lowered before the plane is read, so a request serves a single build even when
      // the read fails.
      const bool lowered = false;
      keb->SetPlanePending(&lowered);
      computed = SUCCEEDED(keb->GetPendingPlane(ioPlane));
    }
  }
  bool definedByTTRS = false;
  // When the view cannot tell whether TTRS define it, only a pending plane that was already read
  // still counts.
  if (FAILED(iView->IsDefinedByTTRS(&definedByTTRS))) return computed;
  if (definedByTTRS && !computed) return ComputePlaneFromTTRS(*iView, *ioPlane);
  if (computed) return true;
  return ComputePlaneFromMother(*iView, *ioPlane);
}

bool QEXEBuildTPSView::ComputePlaneFromTTRS(QEXITPSView& iView, QEXMathPlane& ioPlane) {
  const QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return false;
  QEX_var<QEXITPSExtractionView> extraction;
  // A source view is recognised by an extraction view that points at it. The returned list counts
  // from 1, and its first entry is used when there are several.
  if (const auto pointing = access->ListPointingObjects(IID_QEXITPSExtractionView, 0, 0);
      pointing && pointing->Size() > 0)
    extraction = QEX_var<QEXITPSExtractionView>((*pointing)[1].Get());

  QEX_var<QEXITTRSList> ttrs;
  if (FAILED(iView.GetTTRSs(ttrs.Out())) || !ttrs) return false;
  const auto services = NamedComponent<QEXITPSViewModelServices>(kViewModelServices);
  if (!services) return false;
  bool usable = true;
  bool invalid = false;
  QEX_var<QEXITTRS> replaced;
  if (FAILED(services->AnalyseTTRSs(ttrs.Get(), &usable, &invalid, replaced.Out())) || !usable) return false;

  // A source view of an extraction view lies where the extraction's profile puts it.
  if (extraction) {
    // This path neither reads nor writes the stored placement, which serves only views outside an
    // extraction view.
    QEXTPSComponent45_var planes;
    bool changed = false;
    return SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::ExtractionViews, planes.Out())) &&
           SUCCEEDED(
               planes->ComputeExtractionPlanes(extraction.Get(), true, &changed, nullptr, &iView, &ioPlane));
  }

  QEXMathPlane ttrsPlane;
  QEXMathPlane axisPlane;
  if (FAILED(ComputeTTRSPlanes(ttrs.Get(), &ttrsPlane, &axisPlane))) return false;
  const QEXISpecAttrKey* key = DeclaredKey(*access, attr::ViewTransf.Name());
  if (!key) return false;

  // Any size other than twelve, an empty list included, counts as no stored placement.
  if (access->GetListSize(key) != static_cast<int>(kCoefficientCount)) {
    // The first build keeps where the view lies in the frame of the axis, for every later one.
    const std::unique_ptr<QEXMathPlane> current = CurrentPlane(iView);
    if (!current) return false;
    QEXMathTransformation placement;
    if (FAILED(services->ComputeTransformation(axisPlane, *current, placement))) return false;
    // The attribute list counts from 1 to 12 and the array from 0 to 11, hence the + 1 here and in
    // the loop that reads them back.
    const std::array<double, kCoefficientCount> coefficients = placement.GetCoef();
    for (std::size_t index = 0; index < kCoefficientCount; ++index)
      access->SetDouble(key, coefficients[index], static_cast<int>(index) + 1);
    // The placement was just taken from where the view lies, so there is no new plane to apply.
    return false;
  }

  // The stored placement is (V^T A, A^T (Ov - Oa)) for the axis frame A and the view frame V: the view
  // frame is A M^T, its origin Oa + A t.
  std::array<double, kCoefficientCount> coefficients{};
  for (std::size_t index = 0; index < kCoefficientCount; ++index)
    coefficients[index] = access->GetDouble(key, static_cast<int>(index) + 1);
  const QEXMathTransformation placement(coefficients);
  const QEXMath3x3Matrix axisToModel(axisPlane.GetFirstDirection(), axisPlane.GetSecondDirection(),
                                     axisPlane.GetNormal());
  // The axis frame's columns are orthonormal, so its transpose is its inverse and turns model
  // coordinates into axis coordinates.
  const QEXMath3x3Matrix modelToAxis = axisToModel.Transposed();
  // With M = V^T A, the product M A^T is V^T, and transposing it gives V. When the axis has turned
  // by 30 degrees since the placement was stored, the view's directions turn with it by 30
  // degrees.
  const QEXMath3x3Matrix view = (placement.GetMatrix() * modelToAxis).Transposed();
  QEXMath3x3Matrix axisFrame;
  if (FAILED(modelToAxis.GetInverse(axisFrame))) return false;
  // With an axis origin of (10,0,0), an axis frame along the model's and a stored translation of
  // (0,5,0), the origin is (10,5,0).
  QEXMathPoint origin = axisPlane.GetOrigin() + axisFrame * placement.GetVector();
  bool byAxisSystem = false;
  IsDefinedByAxisSystem(&byAxisSystem);
  // Only a view on an axis system uses the stored translation. For other TTRS the origin is a
  // projection onto the TTRS plane, so it follows that plane when it moves, and the placement
  // gives the directions only.
  if (!byAxisSystem) origin = ttrsPlane.Project(QEXMathO);
  ioPlane = QEXMathPlane(origin, view.GetColumn(1), view.GetColumn(2));
  return true;
}

bool QEXEBuildTPSView::ComputePlaneFromMother(QEXITPSView& iView, QEXMathPlane& ioPlane) {
  QEXIDftView_var drafting;
  int code = 0;
  if (FAILED(iView.GetDftView(drafting.Out())) || FAILED(drafting->GetViewType(code))) return false;
  const ProjectedDirections* projection = nullptr;
  for (const ProjectedDirections& candidate : kProjections)
    if (static_cast<int>(candidate.Type) == code) projection = &candidate;
  if (!projection) return false;

  const QEX_var<QEXISpecAttrAccess> access(&Object());
  const QEXISpecAttrKey* motherKey = access ? DeclaredKey(*access, attr::MotherView.Name()) : nullptr;
  if (!motherKey) return false;
  // Adopt takes over the reference that GetSpecObject returns, so it is released with the handle.
  const QEXISpecObject_var motherFeature = QEXISpecObject_var::Adopt(access->GetSpecObject(motherKey, 0));
  const QEX_var<QEXITPSView> mother(motherFeature.Get());
  const QEXISpecAttrKey* offsetKey = DeclaredKey(*access, attr::ZFromMotherView.Name());
  if (!mother || !offsetKey) return false;
  const double offset = access->GetDouble(offsetKey, 0);
  const std::unique_ptr<QEXMathPlane> motherPlane = CurrentPlane(*mother);
  if (!motherPlane) return false;

  const QEXMathVector u = motherPlane->GetFirstDirection();
  const QEXMathVector v = motherPlane->GetSecondDirection();
  // The third column is U x V, the normal N that the coefficients in kProjections refer to.
  const QEXMath3x3Matrix motherFrame(u, v, u.Cross(v));
  QEXMathPlane projected(motherPlane->GetOrigin(), Combine(projection->First, motherFrame),
                         Combine(projection->Second, motherFrame));
  // The offset runs along the projected view's own normal, not the mother's: a left view of a
  // mother on the model's XY plane moves its origin from (0,0,0) to (-50,0,0) for an offset of 50.
  // An offset within the length tolerance leaves the mother's origin as it is.
  if (std::abs(offset) > QEXGetDefaultTolerance().Length)
    projected.SetOrigin(motherPlane->GetOrigin() + projected.GetNormal() * offset);
  ioPlane = projected;
  return true;
}

HRESULT QEXEBuildTPSView::ComputeTTRSPlanes(QEXITTRSList* iTTRS, QEXMathPlane* oTTRSPlane,
                                            QEXMathPlane* oAxisPlane) {
  // Only the item at index 0 counts, even when the view has several TTRS. The caller may use the
  // planes only on success, since the first can be written before the axis turns out to be
  // missing.
  if (!iTTRS || !oTTRSPlane || !oAxisPlane || iTTRS->GetCount() == 0) return E_FAIL;
  QEX_var<QEXITTRS> first;
  if (FAILED(iTTRS->GetItem(0, first.Out())) || !first) return E_FAIL;
  std::unique_ptr<QEXMathRGE> geometry;
  if (FAILED(first->GetMathRGE(geometry)) || !geometry || FAILED(geometry->GetPlane(*oTTRSPlane)))
    return E_FAIL;
  const QEX_var<QEXITPSTTRSProperties> properties(first.Get());
  QEXMathAxis axis;
  if (!properties || FAILED(properties->GetAxis(&axis, 0))) return E_FAIL;
  *oAxisPlane = QEXMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  return S_OK;
}

HRESULT QEXEBuildTPSView::IsDefinedByAxisSystem(bool* oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = false;
  const QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITTRSList> ttrs;
  // No TTRS, several of them, or a list that cannot be read give false with S_OK; a failure code
  // is returned only for a null oResult.
  if (!view || FAILED(view->GetTTRSs(ttrs.Out())) || !ttrs || ttrs->GetCount() != 1) return S_OK;
  QEX_var<QEXITTRS> only;
  QEXTPSComponent1_var elements;
  QEXIUnknownList* represented = nullptr;
  if (FAILED(ttrs->GetItem(0, only.Out())) ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, elements.Out())))
    return S_OK;
  elements->GetElementaryTTRS(only.Get(), static_cast<int>(QEXTTRSElementLevel::Represented), &represented,
                              nullptr);
  // The list comes back with a reference that is adopted here. A null or empty list means that no
  // axis system was found.
  const auto owned = QEX_var<QEXIUnknownList>::Adopt(represented);
  QEXBaseUnknown_var element;
  if (!owned || owned->GetCount() == 0 || FAILED(owned->GetItem(0, element.Out()))) return S_OK;
  *oResult = IsAxisSystem(element.Get());
  return S_OK;
}

// Creates and places the new drafting view first, switches the view to it, moves the annotations,
// and only then removes the old one.
HRESULT QEXEBuildTPSView::ReplaceDraftingView(const QEXMathPlane* iPlane) {
  const QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITPSSet> set;
  QEX_var<QEXIContainer> container;
  if (!iPlane || !view || FAILED(view->GetSet(set.Out()))) return E_FAIL;
  const QEXIKEBSet_var keb(set);
  if (!keb || FAILED(keb->GetDrwContainer(container.Out()))) return E_FAIL;
  const QEXIDrwFactory_var factory(container);
  if (!factory) return E_FAIL;

  HRESULT result = E_FAIL;
  QEXISpecObject_var replacement;
  if (SUCCEEDED(factory->CreateDrwView(IID_QEXISpecObject, reinterpret_cast<void**>(replacement.Out())))) {
    if (const QEXIGenerSpec_var placement(replacement); placement) placement->SetPlane(*iPlane);
    QEXIDftView_var old;
    if (SUCCEEDED(view->GetDftView(old.Out()))) {
      int type = 1;
      old->GetViewType(type);
      type = KeptDraftingType(type);
      if (const QEXIView_var typed(replacement); typed) typed->SetViewTypeCode(type);
    }

    QEXITPSList* listed = nullptr;
    // The annotations are listed while the old drafting view is still the current one;
    // TransferAnnotations gets this list after the switch.
    view->GetTPSs(&listed);
    const auto annotations = QEXITPSList_var::Adopt(listed);
    QEXTPSComponent41_var services;
    QEXInstantiate(QEXTPSComponentNumber::ViewServices, services.Out());
    const QEX_var<QEXISpecAttrAccess> access(&Object());
    const QEXISpecAttrKey* current = access ? access->GetAttrKey(attr::DraftingView.Name()) : nullptr;
    const QEXISpecAttrKey* olds = access ? access->GetAttrKey(attr::OldDraftingViews.Name()) : nullptr;
    // The old drafting view has to be read before SetListItem overwrites the attribute. It is null
    // whenever current is null, so the test before the switch need not name current.
    const QEXISpecObject_var replaced =
        current ? QEXISpecObject_var::Adopt(access->GetSpecObject(current, 0)) : QEXISpecObject_var();
    QEX_var<QEXIKEBServicesContainers> removal;
    QEXKEBInstantiateComponent(QEXKEBComponentNumber::ServicesContainers, IID_QEXIKEBServicesContainers,
                               reinterpret_cast<void**>(removal.Out()));
    // What the switch needs is checked before the first write, so when a piece is missing the view
    // keeps its old drafting view and the result remains E_FAIL.
    if (annotations && services && replaced && olds) {
      access->SetListItem(current, replacement.Get(), 0);
      // The old drafting view is listed before the annotations move, so the view can still reach
      // it when the transfer fails or leaves some behind.
      access->SetListItem(olds, replaced.Get(), 0);
      CopyViewName(QEXBaseUnknown_var(replaced.Get()), QEXBaseUnknown_var(replacement.Get()));
      // Whoever listens to the view's name hears the new drafting view's from now on.
      if (const QEXIViewNameOwner_var owner(&Object()); owner) owner->UpdateViewName();
      bool keptOut = false;
      result = services->TransferAnnotations(view.Get(), annotations.Get(), 0, &keptOut, false, 0.0);
      // The old drafting view goes once nothing is left in it.
      if (SUCCEEDED(result) && !keptOut) {
        // It leaves the list before it is deleted, so that the list does not refer to a deleted
        // feature.
        access->RemoveListValue(olds, replaced.Get());
        if (removal) removal->DeleteFeature(replaced.Get());
      }
    } else if (removal) {
      // A drafting view the view could not take is no one's.
      removal->DeleteFeature(replacement.Get());
    }
  }
  // The display is refreshed whether or not the switch worked, and a failed refresh turns even a
  // successful replacement into E_FAIL.
  return SUCCEEDED(UpdateVisu(view.Get())) ? result : E_FAIL;
}

HRESULT QEXEBuildTPSView::CopyViewName(const QEXBaseUnknown_var& iSource, const QEXBaseUnknown_var& iTarget) {
  if (!iSource || !iTarget) return E_INVALIDARG;
  if (QEXGetEnv(kNoViewTexts)) return E_FAIL;
  const QEXIViewNameOwner_var source(iSource);
  const QEXIViewNameOwner_var target(iTarget);
  // Both drafting views need a view name already. ReplaceDraftingView ignores this result, so a
  // missing name does not stop the replacement.
  if (!source || !target || !source->GetViewName() || !target->GetViewName()) return E_FAIL;
  QEXDbiViewToolbox::CopyViewName(source.Get(), target.Get());
  return S_OK;
}

HRESULT QEXEBuildTPSView::RefreshIfActive(QEXITPSView* iView) {
  if (!iView) return E_FAIL;
  bool active = false;
  // An inactive view is not redrawn, and that is no failure.
  if (FAILED(iView->IsActiveView(&active)) || !active) return S_OK;
  const auto settings = NamedComponent<QEXITPSEditorUIKEBInfraSettingAtt>(kInfraSettings);
  if (!settings) return S_OK;
  // Starts out as false, so the view is redrawn only when the settings report that sections are
  // displayed.
  bool sectionDisplay = false;
  settings->GetSectionDisplaySetting(sectionDisplay);
  if (sectionDisplay) UpdateVisu(iView);
  return S_OK;
}

HRESULT QEXEBuildTPSView::UpdateVisu(QEXITPSView* iView) {
  const QEX_var<QEXITPSVisuUpdate> visu(iView);
  if (!visu) return E_FAIL;
  visu->RefreshVisu(false);
  return visu->Refresh();
}

void QEXEBuildTPSView::EnsureStatusBloc() {
  const QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITPSSet> set;
  // Without a set there is no one to ask for the bloc; the build goes on without it.
  if (!view || FAILED(view->GetSet(set.Out()))) return;
  if (QEXITPSFactoryServices_var services(set); services) {
    QEXBaseUnknown_var feature(&Object());
    services->AddStatusBloc(feature);
  }
}
