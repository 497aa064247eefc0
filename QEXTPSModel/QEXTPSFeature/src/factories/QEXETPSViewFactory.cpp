/*
 * Builds views and extraction views inside the annotation set this object extends. Both public
 * paths start with CreateListedFeature, which makes the feature and lists it in the set, then fill
 * its blocs, register it as aggregated, add it to the current captures and stamp the release.
 * CreateView also makes a drafting view, names the view from its mother or from the next free
 * identifier or number, and notifies observers last. Bloc setters write to whichever bloc was
 * selected last, so each write directly follows its own QEXEnsureBloc or SelectBloc. Nothing is
 * rolled back: a creation that returns E_FAIL may leave its feature in the set.
 */
#include "factories/QEXETPSViewFactory.h"

#include <cstdint>
#include <cstdlib>

#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewName.h"
#include "drafting/QEXIViewNameOwner.h"
#include "factories/QEXViewSuffixNumbers.h"
#include "features/QEXIContainer.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXEnvironment.h"
#include "support/QEXBlocs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "tolerancing/QEXITPSViewTextCreation.h"
#include "tolerancing/QEXKEBComponent66.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "views/QEXTPSViewBlocs.h"

namespace {
constexpr const char* kSetViewBloc = "SetViewBloc";
constexpr const char* kAggregatedBloc = "AgregatedBloc";
// What a new feature of either kind is named: its late type and a blank.
constexpr const char* kViewType = "QEXTPSView";
constexpr const char* kViewName = "QEXTPSView ";
constexpr const char* kExtractionViewType = "QEXTPSExtractionView";
constexpr const char* kExtractionViewName = "QEXTPSExtractionView ";
// The default-name kind of every feature that is no constructed geometry.
constexpr int kNotAGeometry = 100;
// The captured list that views go into.
constexpr int kCapturedViews = 1;
// Environment variable that turns view texts off: when it is set, CreateViewText returns E_FAIL
// and extraction views get neither a ViewName bloc nor a view name.
constexpr const char* kNoViewTexts = "QEX_NOT_VTE";
// The component that places a view plane in the frame of a TTRS.
constexpr const char* kViewModelServices = "QEXTPSViewModelServices";

// Drafting view type codes as bits, 0 to 16.
using ViewTypeMask = std::uint32_t;
constexpr ViewTypeMask Bit(QEXDrwViewType iType) {
  return ViewTypeMask{1} << static_cast<int>(iType);
}
constexpr int kHighestViewType = static_cast<int>(QEXDrwViewType::Axonometric);
// The types a view may be made of.
constexpr ViewTypeMask kAcceptedTypes =
    Bit(QEXDrwViewType::Projection) | Bit(QEXDrwViewType::Left) | Bit(QEXDrwViewType::Right) |
    Bit(QEXDrwViewType::Top) | Bit(QEXDrwViewType::Bottom) | Bit(QEXDrwViewType::Rear) |
    Bit(QEXDrwViewType::SectionView) | Bit(QEXDrwViewType::SectionCut) | Bit(QEXDrwViewType::Axonometric);
// Views placed by their TTRS and a transformation; the others are projected from a mother view.
constexpr ViewTypeMask kPlacedTypes = Bit(QEXDrwViewType::Projection) | Bit(QEXDrwViewType::SectionView) |
                                      Bit(QEXDrwViewType::SectionCut) | Bit(QEXDrwViewType::Axonometric);
// Views named by an identifier of their own; the others by a numbered suffix.
constexpr ViewTypeMask kIdentifiedTypes = 0x10E80;
// Pins the masks to the enumerators' numeric values: accepted codes are 1 to 6, 9, 10 and 16,
// placed ones 1, 9, 10 and 16, which leaves 2 to 6 to be projected from a mother. kIdentifiedTypes
// is a plain literal and would not follow a renumbered enum, so a failure here means that it needs
// checking too.
static_assert(kAcceptedTypes == 0x1067E && kPlacedTypes == 0x10602);

// Whether the code is one of the mask's; a code outside 0 to 16 is none.
bool IsOf(int iViewType, ViewTypeMask iMask) {
  // The range test must come before the shift, because shifting by a negative count or by 32 and
  // more is undefined.
  if (iViewType < 0 || iViewType > kHighestViewType) return false;
  // For code 9, 0x1067E >> 9 is 0x83, whose low bit is 1, so the type is accepted; for code 7 the
  // shift gives 0x20C, whose low bit is 0.
  return (iMask >> iViewType) & 1u;
}

// The five values of a view name, as the toolbox reads them.
struct ViewNameValues {
  QEXUnicodeString Prefix;
  QEXUnicodeString Ident;
  QEXUnicodeString Suffix;
  QEXUnicodeString Title;
  QEXUnicodeString Shown;

  HRESULT Read(QEXBaseUnknown* iOwner) {
    return QEXDbiViewToolbox::GetViewNameValues(iOwner, Prefix, Ident, Suffix, Title, Shown);
  }
  // Writes four of the five values; Shown is only ever read. Callers read first and change one
  // member, so that the other three go back as they were.
  HRESULT Write(QEXBaseUnknown* iOwner) const {
    return QEXDbiViewToolbox::SetViewName(iOwner, Prefix, Ident, Suffix, Title);
  }
};

// "." followed by the number.
QEXUnicodeString Suffix(int iNumber) {
  return QEXUnicodeString(".").Append(QEXUnicodeString::BuildFromNum(iNumber));
}

// The view as the owner the toolbox reads; reported when it is missing.
QEXBaseUnknown_var NameOwner(QEXBaseUnknown* iView) {
  QEXBaseUnknown_var owner(iView);
  check::Handle(owner, QEX_HERE);
  return owner;
}
}  // namespace

// Shorthand for the long form with the view text switched on and suffix number 0, which leaves a
// view with a mother without a numbered suffix.
HRESULT QEXETPSViewFactory::CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType,
                                       QEXITTRSList* iTTRS, const QEXMathTransformation* iTransformation,
                                       int iTransformationMode, QEXITPSView* iMotherView, double iOffset) {
  return CreateView(oView, iPlane, iViewType, true, iTTRS, iTransformation, iTransformationMode, iMotherView,
                    iOffset, 0);
}

HRESULT QEXETPSViewFactory::CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType,
                                       bool iCreateViewText, QEXITTRSList* iTTRS,
                                       const QEXMathTransformation* iTransformation, int iTransformationMode,
                                       QEXITPSView* iMotherView, double iOffset, int iSuffixNumber) {
  // Refused before anything is created, so these failures leave the set unchanged and *oView
  // untouched.
  if (!oView || !iPlane || !IsOf(iViewType, kAcceptedTypes)) return E_FAIL;
  const bool keepsTransformation = KeepsTransformation(iTTRS, iTransformationMode);
  *oView = nullptr;
  QEXISpecObject_var set(&Object());
  QEXISpecObject_var feature;
  QEX_var<QEXIEarlySpec> blocs;
  QEX_var<QEXIEarlySpec> setBlocs;
  if (FAILED(CreateListedFeature(kViewType, kViewName, feature, blocs, setBlocs))) return E_FAIL;

  // Stays E_FAIL unless a drafting view was made, the feature was named, and the type is either a
  // placed one or comes with a usable mother view. Codes 2 to 6 without a mother therefore fail,
  // although their feature is already listed.
  HRESULT result = E_FAIL;
  QEXITPSFactoryServices_var services(&Object());
  QEXIKEBSet_var keb(&Object());
  QEX_var<QEXIContainer> drafting;
  QEXISpecObject_var draftingView;
  QEXIDrwFactory_var draftingFactory;
  if (keb && SUCCEEDED(keb->GetDrwContainer(drafting.Out())) &&
      (draftingFactory = QEXIDrwFactory_var(drafting)) &&
      SUCCEEDED(
          draftingFactory->CreateDrwView(IID_QEXISpecObject, reinterpret_cast<void**>(draftingView.Out())))) {
    // The type code has to be on the drafting view before Name runs, since the search for a free
    // suffix number compares the type codes of the set's views.
    if (QEXIGenerSpec_var placement(draftingView); placement) placement->SetPlane(*iPlane);
    if (QEXIView_var typed(draftingView); typed) typed->SetViewTypeCode(iViewType);
    if (QEXEnsureBloc(*blocs, viewblocs::View)) blocs->SetSpecItem(draftingView.Get(), 1, 0, 0);

    // Stands as the ratio when there are no factory services to ask; it is written to the
    // DisplayRatio bloc further down.
    double ratio = 1.0;
    if (services) {
      // *oView is filled only after the default name has been set, which lets a null *oView stand
      // for an unnamed view in the test below.
      if (SUCCEEDED(services->SetDefaultName(feature.Get(), kNotAGeometry)) &&
          SUCCEEDED(feature->QueryInterface(IID_QEXITPSView, reinterpret_cast<void**>(oView))))
        services->AddToCurrentCaptures(*oView, kCapturedViews);
      QEXUnicodeString definition;
      services->GetDisplayRatio(set.Get(), &ratio, &definition);
    }
    // A view that could not be named is no view for the caller: its creation fails.
    const bool named = *oView != nullptr;

    if (IsOf(iViewType, kPlacedTypes)) {
      // The flag starts as false and turns true only when InitViewBlocks accepts the TTRS list.
      // That call comes between the two writes, so the bloc is selected again before the second
      // one.
      if (QEXEnsureBloc(*blocs, viewblocs::TTRS)) blocs->SetBoolean(false, 1);
      if (iTTRS)
        if (QEX_var<QEXITPSView> view(feature); view && SUCCEEDED(view->InitViewBlocks(iTTRS)))
          if (SUCCEEDED(blocs->SelectBloc(viewblocs::TTRS.Name))) blocs->SetBoolean(true, 1);
      // The order of the operands matters: the bloc is ensured for every placed view, while the
      // coefficients are stored only when the placement is to be kept.
      if (QEXEnsureBloc(*blocs, viewblocs::Transformation) && keepsTransformation) {
        // The twelve coefficients are indexed from 0 here and from 1 in the attribute, so
        // coefficient 0 goes to position 1 and coefficient 11 to position 12.
        const std::array<double, 12> coefficients =
            ViewTransformation(iTransformation, iTTRS, *iPlane).GetCoef();
        QEXAttributes attributes(feature.Get());
        if (attributes.Declares(attr::ViewTransf))
          for (int index = 0; index < 12; ++index)
            attributes.Write(attr::ViewTransf, coefficients[static_cast<std::size_t>(index)], index + 1);
      }
      if (named) result = S_OK;
    } else if (iMotherView) {
      QEXIDftView_var motherDrafting;
      int motherType = 0;
      QEXISpecObject_var mother(iMotherView);
      // A mother counts only if it has a drafting view whose type can be read; otherwise no
      // projection is stored and the result stays E_FAIL.
      if (SUCCEEDED(iMotherView->GetDftView(motherDrafting.Out())) &&
          SUCCEEDED(motherDrafting->GetViewType(motherType)) && mother) {
        if (QEXEnsureBloc(*blocs, viewblocs::Projected)) {
          blocs->SetDouble(iOffset, 1);
          blocs->SetSpecItem(mother.Get(), 1, 0, 0);
        }
        if (named) result = S_OK;
      }
    }

    if (QEXEnsureBloc(*blocs, viewblocs::DisplayRatio)) blocs->SetDouble(ratio, 1);
    if (QEXEnsureBloc(*blocs, viewblocs::Sketch)) blocs->SetSpecItem(nullptr, 1, 0, 0);
    if (QEXEnsureBloc(*blocs, viewblocs::Status)) blocs->SetInteger(0, 1);
  }

  // From here on the steps also run when no drafting view could be made, so even a failed creation
  // leaves a stamped and registered feature.
  QEXEnsureBloc(*blocs, viewblocs::HiddenText);
  StampRelease(feature.Get());
  Register(*setBlocs, feature.Get());
  Name(*oView, iViewType, iMotherView, iSuffixNumber);
  // The outcome is not checked: a view without its text is still a successful creation.
  if (iCreateViewText) CreateViewText(QEX_var<QEXITPSViewTextCreation>(feature).Get());
  // Observers are told last, once the blocs, the name and the text have been dealt with, and only
  // of views that the caller gets as S_OK.
  if (result == S_OK)
    if (QEX_var<QEXIKEBViewsObservable> observable(&Object()); observable)
      observable->FireViewCreated(QEXBaseUnknown_var(*oView));
  return result;
}

HRESULT QEXETPSViewFactory::CreateListedFeature(const char* iType, const char* iName,
                                                QEXISpecObject_var& oFeature, QEX_var<QEXIEarlySpec>& oBlocs,
                                                QEX_var<QEXIEarlySpec>& oSetBlocs) {
  QEXISpecObject_var set(&Object());
  if (!set) return E_FAIL;
  auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  if (!container || FAILED(container->CreateFeature(iType, iName, oFeature.Out())) || !oFeature)
    return E_FAIL;
  oBlocs = QEX_var<QEXIEarlySpec>(oFeature);
  oSetBlocs = QEX_var<QEXIEarlySpec>(set);
  // The feature already exists at this point, so a failure here leaves it in the container without
  // a place in the set's view list.
  if (!oBlocs || !oSetBlocs) return E_FAIL;
  // Item 1 is the set's active view; its views follow.
  if (SUCCEEDED(oSetBlocs->SelectBloc(kSetViewBloc)))
    oSetBlocs->SetSpecItem(oFeature.Get(), oSetBlocs->GetItemCount() + 2, 0, 0);
  // Also reached when the set's view bloc cannot be selected; the feature is then created but not
  // listed.
  return S_OK;
}

// An empty or missing TTRS list never keeps a placement. Otherwise mode 1 keeps it, mode 0 leaves
// the choice to the editor's setting, and other modes drop it.
bool QEXETPSViewFactory::KeepsTransformation(QEXITTRSList* iTTRS, int iTransformationMode) {
  if (!iTTRS || iTTRS->GetCount() == 0) return false;
  if (iTransformationMode == 1) return true;
  if (iTransformationMode != 0) return false;
  QEXITPSEditorUIKEBInfraSettingAtt_var settings;
  if (FAILED(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                     IID_QEXITPSEditorUIKEBInfraSettingAtt,
                                     reinterpret_cast<void**>(settings.Out()))))
    return false;
  // The answer if the setting call leaves the value alone. This differs from a settings component
  // that cannot be created, which gives false.
  bool kept = true;
  settings->GetViewTransfoSetting(kept);
  return kept;
}

QEXMathTransformation QEXETPSViewFactory::ViewTransformation(const QEXMathTransformation* iTransformation,
                                                             QEXITTRSList* iTTRS,
                                                             const QEXMathPlane& iPlane) {
  if (iTransformation) return *iTransformation;
  // Without one given, the view plane is placed in the plane of its first TTRS's axis system; a TTRS
  // without an axis, or no services to compute with, leave it where the model's axes are.
  const QEXMathTransformation identity;
  QEX_var<QEXITTRS> first;
  // Only the first TTRS decides the placement; further ones in the list have no influence.
  if (!iTTRS || iTTRS->GetCount() == 0 || FAILED(iTTRS->GetItem(0, first.Out())) || !first) return identity;
  const QEX_var<QEXITPSTTRSProperties> properties(first.Get());
  QEXMathAxis axis;
  if (!properties || FAILED(properties->GetAxis(&axis, 0))) return identity;
  QEXITPSViewModelServices_var services;
  if (FAILED(QEXInstantiateComponent(kViewModelServices, IID_QEXITPSViewModelServices,
                                     reinterpret_cast<void**>(services.Out()))) ||
      !services)
    return identity;
  // The reference plane is spanned by the origin and the first two directions of the axis system,
  // and the view plane is then expressed against it.
  const QEXMathPlane axisPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  QEXMathTransformation placement;
  if (FAILED(services->ComputeTransformation(axisPlane, iPlane, placement))) return identity;
  return placement;
}

HRESULT QEXETPSViewFactory::StampRelease(QEXISpecObject* iFeature) {
  QEXITPSFactoryServices_var services(&Object());
  if (!iFeature || !services) return E_FAIL;
  return services->StampRelease(iFeature);
}

void QEXETPSViewFactory::Register(QEXIEarlySpec& ioSetBlocs, QEXISpecObject* iFeature) {
  // Leaves the set's bloc selection on the aggregated bloc, so a caller that goes on writing to
  // the set has to select its own bloc again.
  if (!ioSetBlocs.HasBloc(kAggregatedBloc) || FAILED(ioSetBlocs.SelectBloc(kAggregatedBloc))) return;
  // Positions count from 1, so with four aggregated items the new one becomes the fifth.
  ioSetBlocs.SetAggregatedItem(iFeature, ioSetBlocs.GetAggregatedItemCount() + 1, 0, 0);
}

void QEXETPSViewFactory::Name(QEXITPSView* iView, int iViewType, QEXITPSView* iMotherView,
                              int iSuffixNumber) {
  // A mother takes precedence over the view type: the view shares her identifier and gets a suffix
  // only from a positive iSuffixNumber. Without a mother that number is ignored, and codes 9, 10
  // and 16 take the next identifier while codes 1 to 6 take the next free suffix.
  if (iMotherView) {
    CopyViewIdent(iMotherView, iView);
    if (iSuffixNumber > 0) SetViewSuffix(iView, iSuffixNumber);
    return;
  }
  if (!HasViewName(iView)) return;
  if (IsOf(iViewType, kIdentifiedTypes))
    SetNextViewIdent(iView);
  else
    SetNextViewSuffix(iView, iViewType);
}

// Shorter than CreateView: no drafting view, placement or mother is involved. Success depends only
// on the feature offering the extraction view interface, so a failed default name keeps the view
// out of the captures but does not fail the call.
HRESULT QEXETPSViewFactory::CreateExtractionView(QEXITPSExtractionView** oView, int iExtractionType) {
  if (!oView) return E_FAIL;
  *oView = nullptr;
  QEXISpecObject_var set(&Object());
  QEXISpecObject_var feature;
  QEX_var<QEXIEarlySpec> blocs;
  QEX_var<QEXIEarlySpec> setBlocs;
  if (FAILED(CreateListedFeature(kExtractionViewType, kExtractionViewName, feature, blocs, setBlocs)))
    return E_FAIL;
  Register(*setBlocs, feature.Get());
  if (QEXEnsureBloc(*blocs, viewblocs::Extraction)) {
    blocs->SetInteger(0, 1);
    blocs->SetBoolean(false, 1);
  }
  QEXEnsureBloc(*blocs, viewblocs::DisplayRatio);

  HRESULT result = E_FAIL;
  if (SUCCEEDED(feature->QueryInterface(IID_QEXITPSExtractionView, reinterpret_cast<void**>(oView)))) {
    (*oView)->SetExtractionType(iExtractionType);
    result = S_OK;
  }
  double ratio = 1.0;
  if (QEXITPSFactoryServices_var services(&Object()); services) {
    if (SUCCEEDED(services->SetDefaultName(feature.Get(), kNotAGeometry)))
      if (QEX_var<QEXITPSView> view(feature); view)
        services->AddToCurrentCaptures(view.Get(), kCapturedViews);
    QEXUnicodeString definition;
    services->GetDisplayRatio(set.Get(), &ratio, &definition);
  }
  // The bloc was ensured before the ratio was known and others may have been selected since, hence
  // the new selection before the write.
  if (SUCCEEDED(blocs->SelectBloc(viewblocs::DisplayRatio.Name))) blocs->SetDouble(ratio, 1);
  StampRelease(feature.Get());
  QEXEnsureBloc(*blocs, viewblocs::SketchProfile);
  if (!QEXGetEnv(kNoViewTexts)) {
    QEXEnsureBloc(*blocs, viewblocs::ViewName);
    if (QEXIViewNameOwner_var owner(feature); owner) {
      QEX_var<QEXIViewName> name;
      owner->CreateViewName(name.Out());
    }
  }
  // Extraction views send no creation notice: observers hear of them when they are built.
  return result;
}

bool QEXETPSViewFactory::HasViewName(QEXBaseUnknown* iView) {
  QEXIViewNameOwner_var owner(iView);
  return owner && owner->GetViewName();
}

HRESULT QEXETPSViewFactory::CopyViewIdent(QEXBaseUnknown* iMother, QEXBaseUnknown* iView) {
  if (!iMother || !iView) return E_INVALIDARG;
  // S_FALSE tells that there was nothing to copy because one of the two has no view name; it still
  // passes a SUCCEEDED test.
  if (!HasViewName(iMother) || !HasViewName(iView)) return S_FALSE;
  const QEXBaseUnknown_var motherOwner = NameOwner(iMother);
  const QEXBaseUnknown_var owner = NameOwner(iView);
  if (!motherOwner || !owner) return E_UNEXPECTED;
  ViewNameValues mother;
  ViewNameValues values;
  mother.Read(motherOwner.Get());
  values.Read(owner.Get());
  // Fills a gap and never overwrites: with a mother identified as A, a view without identifier
  // becomes A, while one that already has B keeps it. The mother's prefix, suffix and title are
  // not taken over.
  if (values.Ident.IsEmpty() && !mother.Ident.IsEmpty()) values.Ident = mother.Ident;
  return values.Write(owner.Get());
}

// Expects a view that already has a name, which Name checks beforehand. An identifier already
// present is kept; without factory services an empty one stays empty.
HRESULT QEXETPSViewFactory::SetNextViewIdent(QEXBaseUnknown* iView) {
  if (!iView) return E_INVALIDARG;
  const QEXBaseUnknown_var owner = NameOwner(iView);
  if (!owner) return E_UNEXPECTED;
  ViewNameValues values;
  values.Read(owner.Get());
  if (values.Ident.IsEmpty())
    if (QEXITPSFactoryServices_var services(&Object()); services)
      services->GetNextViewIdent(QEXITPSView_var(iView).Get(), &values.Ident);
  return values.Write(owner.Get());
}

HRESULT QEXETPSViewFactory::SetNextViewSuffix(QEXBaseUnknown* iView, int iViewType) {
  if (!iView) return E_INVALIDARG;
  const QEXBaseUnknown_var owner = NameOwner(iView);
  if (!owner) return E_UNEXPECTED;
  ViewNameValues values;
  values.Read(owner.Get());
  // The number comes from the suffixes of the set's views of the same type: if 1, 2 and 4 are
  // used, the new suffix is ".3". The new view's own empty suffix parses as -1 and so does not
  // count.
  if (values.Suffix.IsEmpty())
    values.Suffix = Suffix(viewsuffix::GetFirstFreeViewNumber(QEXITPSSet_var(&Object()).Get(), iViewType));
  return values.Write(owner.Get());
}

HRESULT QEXETPSViewFactory::SetViewSuffix(QEXBaseUnknown* iView, int iNumber) {
  if (!iView) return E_INVALIDARG;
  if (!HasViewName(iView)) return S_FALSE;
  const QEXBaseUnknown_var owner = NameOwner(iView);
  if (!owner) return E_UNEXPECTED;
  ViewNameValues values;
  values.Read(owner.Get());
  // An existing suffix wins over the number, and zero or a negative number adds none.
  if (values.Suffix.IsEmpty() && iNumber > 0) values.Suffix = Suffix(iNumber);
  return values.Write(owner.Get());
}

HRESULT QEXETPSViewFactory::CreateViewText(QEXBaseUnknown* iView) {
  QEX_var<QEXITPSViewTextCreation> creation(iView);
  if (!creation) return E_INVALIDARG;
  // Tested after the interface, so a view that cannot create texts gives E_INVALIDARG whether or
  // not the variable is set.
  if (QEXGetEnv(kNoViewTexts)) return E_FAIL;
  const HRESULT result = creation->CreateViewText(true, 0);
  // The switch is set only after a text was really created, and failing to get the component does
  // not change the result.
  if (SUCCEEDED(result))
    if (QEXKEBComponent66_var viewTexts;
        SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::ViewTextSwitch, viewTexts.Out())))
      viewTexts->SetSwitch(true);
  return result;
}
