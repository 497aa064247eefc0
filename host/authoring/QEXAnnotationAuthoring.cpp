#include "QEXAnnotationAuthoring.h"

#include <string>

#include "QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXSO.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "drafting/texts/QEXDrwText.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSText.h"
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

// A list of the one TTRS, for an annotation to stand on.
QEXITTRSList_var ListOf(const QEX_var<QEXITTRS>& iTTRS) {
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  Check(list->InsertItem(0, iTTRS.Get()), "cannot list the TTRS");
  return list;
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
  Check(iAnnotation->SetTTRS(ListOf(ttrs).Get()), "the annotation does not take its TTRS");
  if (iValue > 0.0)
    Check(Answer<QEXITPSToleranceZone>(iAnnotation.Get(), "the annotation has no tolerance zone")
              ->SetToleranceValue(iValue, 0),
          "the tolerance does not take its value");

  // Its drawing: a tolerance frame of the active view, which the annotation answers for.
  QEXISpecObject_var frame;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), kQEXDrwGDTLateType, "Frame", iAt, frame),
        "the view cannot draw the tolerance");
  Draw(iAnnotation, ttrs, frame, iLeader);
}

void QEXAnnotationAuthoring::Draw(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITTRS>& iTTRS,
                                  const QEXISpecObject_var& iDrawing, const QEXMathPoint2D& iLeader) {
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->SetAnnotation(iDrawing.Get()),
        "the annotation does not take its drawing");
  if (iAnnotation->GetImpl()->AddDelegatedInterface(iDrawing->GetImpl()) != 0)
    throw QEXError("the annotation cannot answer for its drawing");
  QEXIDrwLeader_var leader;
  Check(Answer<QEXIDrwEltWithLeader>(iDrawing.Get(), "the drawing has no leaders")
            ->AddLeader(iLeader, leader.Out()),
        "the drawing takes no leader");
  Check(leader->AttachPosition(iTTRS.Get()), "the leader cannot end on the face");

  Check(QEXISpecObject_var(iAnnotation.Get())->Update(), "the annotation does not build");
}

// ---- Texts, notes and symbols

QEX_var<QEXITPS> QEXAnnotationAuthoring::Text(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                              const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSText> made;
  Check(factory->CreateText(made.Out()), "the set cannot make the text");
  return DrawnByText(Answer<QEXITPS>(made.Get(), "the text is no annotation"), iFace, iText, iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::FlagNote(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                                  const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSFlagNote> made;
  Check(factory->CreateFlagNote(made.Out()), "the set cannot make the flag note");
  return DrawnByText(Answer<QEXITPS>(made.Get(), "the flag note is no annotation"), iFace, iText, iAt,
                     iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Noa(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                             const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSNoa> made;
  Check(factory->CreateNoa(made.Out(), true), "the set cannot make the note");
  Check(Answer<QEXITPSNoa>(made.Get(), "the set made no note")->SetParameterText(iText.Wide().c_str()),
        "the note does not take its text");
  // Its drafting text shows the note's text once the note is built.
  return DrawnByText(Answer<QEXITPS>(made.Get(), "the note is no annotation"), iFace, QEXUnicodeString(), iAt,
                     iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Roughness(const QEXFaceName& iFace, std::string_view iSymbolKind,
                                                   const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  if (iSymbolKind != kQEXDrwRoughLateType && iSymbolKind != kQEXDftRoughLateType)
    throw QEXError("no roughness symbol is of kind " + std::string(iSymbolKind), E_INVALIDARG);
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSRoughness> made;
  Check(factory->CreateRoughness(made.Out()), "the set cannot make the roughness");
  return DrawnBySymbol(Answer<QEXITPS>(made.Get(), "the roughness is no annotation"), iFace, iSymbolKind, iAt,
                       iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Weld(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                              const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSWeld> made;
  Check(factory->CreateWeld(made.Out()), "the set cannot make the weld");
  return DrawnBySymbol(Answer<QEXITPS>(made.Get(), "the weld is no annotation"), iFace, kQEXDrwWeldLateType,
                       iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::DrawnByText(const QEX_var<QEXITPS>& iAnnotation,
                                                     const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                                     const QEXMathPoint2D& iAt,
                                                     const QEXMathPoint2D& iLeader) {
  const QEX_var<QEXITTRS> ttrs = TTRS({iFace});
  Check(iAnnotation->SetTTRS(ListOf(ttrs).Get()), "the annotation does not take its TTRS");
  QEXISpecObject_var text;
  Check(QEXCreateDrwText(ActiveDraftingView().Get(), iText, iAt, text), "the view cannot draw the text");
  Draw(iAnnotation, ttrs, text, iLeader);
  return iAnnotation;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::DrawnBySymbol(const QEX_var<QEXITPS>& iAnnotation,
                                                       const QEXFaceName& iFace, std::string_view iKind,
                                                       const QEXMathPoint2D& iAt,
                                                       const QEXMathPoint2D& iLeader) {
  const QEX_var<QEXITTRS> ttrs = TTRS({iFace});
  Check(iAnnotation->SetTTRS(ListOf(ttrs).Get()), "the annotation does not take its TTRS");
  QEXISpecObject_var symbol;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), iKind, "Symbol", iAt, symbol),
        "the view cannot draw the symbol");
  Draw(iAnnotation, ttrs, symbol, iLeader);
  return iAnnotation;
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
