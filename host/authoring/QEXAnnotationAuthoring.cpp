#include "QEXAnnotationAuthoring.h"

#include <string>

#include "QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXSO.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// A set is found, or made when the part has none.
constexpr int kFindOrCreate = 0;
// A view takes its placement as the infrastructure setting says.
constexpr int kSettingTransformation = 0;

void Check(HRESULT iResult, const std::string& iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

template <class Interface>
QEX_var<Interface> Answer(QEXBaseUnknown* iObject, const char* iWhat) {
  QEX_var<Interface> answered(iObject);
  if (answered.IsNull()) throw QEXError(std::string(iWhat), E_NOINTERFACE);
  return answered;
}

// A component of the library, made by its class name as an application makes it.
template <class Interface>
QEX_var<Interface> LibraryComponent(const char* iName) {
  QEX_var<Interface> component;
  Check(QEXInstantiateComponent(iName, Interface::kIID, component.OutVoid()),
        std::string("the library gives no ") + iName);
  return component;
}

void LoadLibrary() {
  std::string error;
  if (FAILED(QEXLoadLibrary("QEXTPSModel", &error)))
    throw QEXError("the annotation model cannot be loaded: " + error);
}
}  // namespace

QEXAnnotationAuthoring::QEXAnnotationAuthoring(QEXPartAuthoring& iPart) : _part(iPart) {
  LoadLibrary();
}

QEXIKEBSet_var QEXAnnotationAuthoring::Set() const {
  const auto services = LibraryComponent<QEXIKEBServicesContainers>("QEXETPSServicesContainers");
  QEXIKEBSet_var set;
  Check(services->GetOrCreateSet(_part.Document().PartFeature().Get(), kFindOrCreate, set.Out(), nullptr),
        "the part gives no annotation set");
  if (set.IsNull()) throw QEXError("the part gives no annotation set");
  return set;
}

QEX_var<QEXITPSView> QEXAnnotationAuthoring::View(QEXDrwViewType iType, const QEXMathPlane& iPlane) {
  const QEXIKEBSet_var set = Set();
  const auto factory = Answer<QEXIKEBViewFactory>(set.Get(), "the set makes no views");
  QEX_var<QEXITPSView> view;
  Check(factory->CreateView(view.Out(), &iPlane, static_cast<int>(iType), false, nullptr, nullptr,
                            kSettingTransformation, nullptr, 0.0, 0),
        "the set cannot make the view");
  if (view.IsNull()) throw QEXError("the set made no view");
  Check(set->SetActiveView(view.Get(), true), "the view cannot become the active one");
  return view;
}

QEX_var<QEXITTRS> QEXAnnotationAuthoring::TTRS(const std::vector<QEXFaceName>& iFaces) const {
  if (iFaces.empty()) throw QEXError("no face is picked", E_INVALIDARG);
  const QEXSO_var selection = QEXSO_var::Adopt(QEXCreateSO());
  for (const QEXFaceName& face : iFaces) selection->AddElement(_part.Path(face).Get(), 1);
  const auto factory = LibraryComponent<QEXITTRSFactoryTTRS>("QEXETTRSFactoryTTRS");
  QEX_var<QEXITTRS> ttrs;
  int failedStep = 0;
  Check(factory->CreateTTRSFromSelection(selection.Get(), ttrs.Out(), &failedStep,
                                         _part.Document().PartFeature().Get(), 0, 0, nullptr, false),
        "the picked faces give no TTRS (step " + std::to_string(failedStep) + ")");
  if (ttrs.IsNull()) throw QEXError("the picked faces give no TTRS");
  return ttrs;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::ToleranceWithoutDRF(int iType, const QEXFaceName& iFace,
                                                             double iValue, const QEXMathPoint2D& iAt,
                                                             const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSForm> made;
  Check(factory->CreateToleranceWithoutDRF(made.Out(), iType), "the set cannot make the tolerance");
  const auto tolerance = Answer<QEXITPS>(made.Get(), "the tolerance is no annotation");
  Place(tolerance, iFace, iValue, iAt, iLeader);
  return tolerance;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::ToleranceWithDRF(int iType, const QEXFaceName& iFace, double iValue,
                                                          const QEXMathPoint2D& iAt,
                                                          const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPS> tolerance;
  Check(factory->CreateToleranceWithDRF(tolerance.Out(), iType), "the set cannot make the tolerance");
  if (tolerance.IsNull()) throw QEXError("the set made no tolerance");
  Place(tolerance, iFace, iValue, iAt, iLeader);
  return tolerance;
}

void QEXAnnotationAuthoring::Place(const QEX_var<QEXITPS>& iAnnotation, const QEXFaceName& iFace,
                                   double iValue, const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  const QEX_var<QEXITTRS> ttrs = TTRS({iFace});
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  Check(on->InsertItem(0, ttrs.Get()), "cannot list the TTRS");
  Check(iAnnotation->SetTTRS(on.Get()), "the annotation does not take its TTRS");
  if (iValue > 0.0)
    Check(Answer<QEXITPSToleranceZone>(iAnnotation.Get(), "the annotation has no tolerance zone")
              ->SetToleranceValue(iValue, 0),
          "the tolerance does not take its value");

  // Its drawing: a tolerance frame of the active view, which the annotation answers for.
  QEXISpecObject_var frame;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), kQEXDrwGDTLateType, "Frame", iAt, frame),
        "the view cannot draw the tolerance");
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->SetAnnotation(frame.Get()),
        "the annotation does not take its drawing");
  if (iAnnotation->GetImpl()->AddDelegatedInterface(frame->GetImpl()) != 0)
    throw QEXError("the annotation cannot answer for its drawing");
  QEXIDrwLeader_var leader;
  Check(
      Answer<QEXIDrwEltWithLeader>(frame.Get(), "the frame has no leaders")->AddLeader(iLeader, leader.Out()),
      "the frame takes no leader");
  Check(leader->AttachPosition(ttrs.Get()), "the leader cannot end on the face");

  Check(QEXISpecObject_var(iAnnotation.Get())->Update(), "the annotation does not build");
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Dimension(int iType, const QEXFaceName& iFrom,
                                                   const QEXFaceName& iTo, const QEXMathPoint2D& iAt) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSDimension> made;
  Check(factory->CreateDimension(made.Out(), iType), "the set cannot make the dimension");
  const auto dimension = Answer<QEXITPS>(made.Get(), "the dimension is no annotation");
  Draw(dimension, TTRS({iFrom, iTo}), DraftingDimension(iFrom, iTo, iAt));
  return dimension;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::BasicDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                                        const QEXMathPoint2D& iAt) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSBasicDim> made;
  Check(factory->CreateBasicDim(made.Out()), "the set cannot make the basic dimension");
  const auto dimension = Answer<QEXITPS>(made.Get(), "the basic dimension is no annotation");
  Draw(dimension, TTRS({iFrom, iTo}), DraftingDimension(iFrom, iTo, iAt));
  return dimension;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::CoordinateDimension(const std::vector<QEXFaceName>& iCorner,
                                                             const QEXMathPoint2D& iAt) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSCoordDim> made;
  Check(factory->CreateCoordDim(made.Out()), "the set cannot make the coordinate dimension");
  const auto dimension = Answer<QEXITPS>(made.Get(), "the coordinate dimension is no annotation");
  QEXISpecObject_var element;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), kQEXDrwCoordDimensionLateType, "Coordinates", iAt,
                           element),
        "the view cannot draw the coordinate dimension");
  Check(Answer<QEXIDrwDimDimensionMdl>(element.Get(), "the coordinate dimension holds no point")
            ->SetGeometry(1, _part.Select({iCorner}).Get()),
        "the faces meet at no vertex");
  Draw(dimension, TTRS(iCorner), element);
  return dimension;
}

void QEXAnnotationAuthoring::Draw(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITTRS>& iTTRS,
                                  const QEXISpecObject_var& iElement) {
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  Check(on->InsertItem(0, iTTRS.Get()), "cannot list the TTRS");
  Check(iAnnotation->SetTTRS(on.Get()), "the annotation does not take its TTRS");
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->SetAnnotation(iElement.Get()),
        "the annotation does not take its drawing");
  if (iAnnotation->GetImpl()->AddDelegatedInterface(iElement->GetImpl()) != 0)
    throw QEXError("the annotation cannot answer for its drawing");
  Check(QEXISpecObject_var(iAnnotation.Get())->Update(), "the annotation does not build");
}

QEXISpecObject_var QEXAnnotationAuthoring::DraftingDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                                             const QEXMathPoint2D& iAt) const {
  const QEXIBRepAccess_var from = _part.Select({{iFrom}});
  const QEXIBRepAccess_var to = _part.Select({{iTo}});
  const std::vector<QEXBaseUnknown*> elements{from.Get(), to.Get()};
  QEXISpecObject_var dimension;
  Check(QEXCreateDrwDimension(ActiveDraftingView().Get(), elements, iAt, dimension),
        "the view cannot draw a dimension between the faces");
  return dimension;
}

QEXISpecObject_var QEXAnnotationAuthoring::ActiveDraftingView() const {
  QEX_var<QEXITPSView> active;
  if (FAILED(Set()->GetActiveView(active.Out())) || active.IsNull())
    throw QEXError("the set has no active view");
  QEXIDftView_var drafting;
  Check(active->GetDftView(drafting.Out()), "the active view has no drafting view");
  return QEXISpecObject_var(drafting.Get());
}

void QEXAnnotationAuthoring::Update() const {
  Check(QEXISpecObject_var(Set().Get())->Update(), "the annotation set does not build");
}

QEXISpecObject_var QEXAnnotationAuthoring::Counterpart(const QEX_var<QEXITPS>& iAnnotation) {
  QEXIDftAnnotation_var drawn;
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->GetAnnotation(drawn.Out()),
        "the annotation is not drawn");
  return QEXISpecObject_var(drawn.Get());
}
