/*
 * Builds tolerancing annotations on a part by driving the model library's set, factories and
 * drafting helpers. Most creators follow one path: take the factory from the annotation set, make
 * the annotation, give it a TTRS of the picked faces, draw it in the set's active view, then
 * update it. Place, DrawnByText and DrawDimension are the three ways to draw, and the first two
 * end in Draw, which adds the leader. Drawing needs an active view, so View comes before any drawn
 * annotation. The set is cached and shared by all operations, and failures surface as QEXError
 * without undoing steps already done.
 */
#include "QEXAnnotationAuthoring.h"

#include <cstdlib>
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
#include "drafting/standards/QEXDraftingStandards.h"
#include "drafting/texts/QEXDrwText.h"
#include "features/QEXFeature.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// A set is found, or made when the part has none.
constexpr int kFindOrCreate = 0;
// A view takes its placement as the infrastructure setting says.
constexpr int kSettingTransformation = 0;

// Only failure codes throw. A success code other than S_OK, such as S_FALSE, passes, which is why
// several callers also test the returned pointer for null after a successful call.
void Check(HRESULT iResult, const std::string& iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

// Asks an object for another of its interfaces by building a QEX_var of that type from it, and
// turns a missing interface into an error. The result is therefore never null, and callers use it
// without a test, often as a temporary within one statement.
template <class Interface>
QEX_var<Interface> Answer(QEXBaseUnknown* iObject, const char* iWhat) {
  QEX_var<Interface> answered(iObject);
  if (answered.IsNull()) throw QEXError(std::string(iWhat), E_NOINTERFACE);
  return answered;
}

// A component of the library, made by its class name as an application makes it.
template <class Interface>
QEX_var<Interface> LibraryComponent(const char* iName) {
  // The component is typed by the caller, and its kIID is what the library is asked for, so the
  // class name and the interface must belong together. A class that lacks the interface is
  // expected to fail in the call and throw here.
  QEX_var<Interface> component;
  Check(QEXInstantiateComponent(iName, Interface::kIID, component.OutVoid()),
        std::string("the library gives no ") + iName);
  return component;
}

// The error text is filled by the load call and read only after it has failed, so the message
// carries the library's own reason.
void LoadLibrary() {
  std::string error;
  if (FAILED(QEXLoadLibrary("QEXTPSModel", &error)))
    throw QEXError("the annotation model cannot be loaded: " + error);
}
}  // namespace

// Keeps a reference to the part, not a copy, so the part must outlive this object. The library is
// loaded before any other method can run. When loading fails the constructor throws and no object
// exists, so the methods need not test for the library.
QEXAnnotationAuthoring::QEXAnnotationAuthoring(QEXPartAuthoring& iPart) : _part(iPart) {
  LoadLibrary();
}

// Returns the kept set while its object still reads as a feature, and otherwise asks the services
// again. That test is what notices a set removed from the part: a null check alone would go on
// handing out the old pointer. The method is const though it may create a set in the part and
// always may write the mutable cache.
QEXIKEBSet_var QEXAnnotationAuthoring::Set() const {
  if (!_set.IsNull() && QEXFeature::From(_set.Get())) return _set;
  const auto services = LibraryComponent<QEXIKEBServicesContainers>("QEXETPSServicesContainers");
  QEXIKEBSet_var set;
  Check(services->GetOrCreateSet(_part.Document().PartFeature().Get(), kFindOrCreate, set.Out(), nullptr),
        "the part gives no annotation set");
  if (set.IsNull()) throw QEXError("the part gives no annotation set");
  // Stored only after both checks, so a failed lookup throws without replacing the earlier value,
  // and the next call tries again.
  _set = set;
  return set;
}

// Makes the view through the set's view factory, then activates it. Activation is part of the
// contract, since ActiveDraftingView finds the target of each later drawing through the set and
// not through a view passed in. After two calls, new annotations go to the second view.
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

// Collects the paths of the faces, in the order given, into one selection and has the factory make
// a single TTRS from it. An empty list is refused before anything is made. Two calls with the same
// face give two objects, so a caller that needs the same TTRS twice must keep the result, as
// PlaceTolerance does.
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
  // A success code with no object is refused as well, so callers can list and dereference the
  // result without a test.
  if (ttrs.IsNull()) throw QEXError("the picked faces give no TTRS");
  return ttrs;
}

// The factory hands this kind back as a QEXITPSForm, so the annotation interface has to be asked
// for before the common placing code can take it. ToleranceWithDRF gets a QEXITPS directly and
// needs only a null test.
QEX_var<QEXITPS> QEXAnnotationAuthoring::ToleranceWithoutDRF(int iType, const QEXFaceName& iFace,
                                                             double iValue, const QEXMathPoint2D& iAt,
                                                             const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSForm> made;
  Check(factory->CreateToleranceWithoutDRF(made.Out(), iType), "the set cannot make the tolerance");
  const auto tolerance = Answer<QEXITPS>(made.Get(), "the tolerance is no annotation");
  PlaceTolerance(tolerance, iFace, iValue, iAt, iLeader);
  return tolerance;
}

// Links no reference frame itself. ReferenceFrame does that afterwards, on the tolerance returned
// here.
QEX_var<QEXITPS> QEXAnnotationAuthoring::ToleranceWithDRF(int iType, const QEXFaceName& iFace, double iValue,
                                                          const QEXMathPoint2D& iAt,
                                                          const QEXMathPoint2D& iLeader) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPS> tolerance;
  Check(factory->CreateToleranceWithDRF(tolerance.Out(), iType), "the set cannot make the tolerance");
  if (tolerance.IsNull()) throw QEXError("the set made no tolerance");
  PlaceTolerance(tolerance, iFace, iValue, iAt, iLeader);
  return tolerance;
}

// Shared end of both tolerance creators. The TTRS and the value are set before Place, because
// Place finishes with the update, and the tolerance must already hold its value when it builds.
void QEXAnnotationAuthoring::PlaceTolerance(const QEX_var<QEXITPS>& iTolerance, const QEXFaceName& iFace,
                                            double iValue, const QEXMathPoint2D& iAt,
                                            const QEXMathPoint2D& iLeader) {
  // Made once and kept, so that the direct SetTTRS and the one inside Place list the same object.
  // Calling TTRS twice would make two, each with its own reference elements.
  const std::vector<QEX_var<QEXITTRS>> on = {TTRS({iFace})};
  SetTTRS(iTolerance, on);
  // Zero and negative values mean that none is given: with 0.05 the zone is asked for and written,
  // with 0.0 it is not even asked for, so an annotation without a tolerance zone raises no error
  // in that case.
  if (iValue > 0.0)
    Check(Answer<QEXITPSToleranceZone>(iTolerance.Get(), "the annotation has no tolerance zone")
              ->SetToleranceValue(iValue, 0),
          "the tolerance does not take its value");
  Place(iTolerance, on, kQEXDrwGDTLateType, iAt, iLeader);
}

// Wraps the vector in the list type the annotation takes. Inserting at the current count appends,
// so two entries land at indexes 0 and 1 in the caller's order. That order matters to Place, whose
// leader ends on the first one.
void QEXAnnotationAuthoring::SetTTRS(const QEX_var<QEXITPS>& iAnnotation,
                                     const std::vector<QEX_var<QEXITTRS>>& iOn) {
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& ttrs : iOn)
    Check(on->InsertItem(on->GetCount(), ttrs.Get()), "cannot list the TTRS");
  Check(iAnnotation->SetTTRS(on.Get()), "the annotation does not take its TTRS");
}

// Draws with a symbol of the given kind. The list must hold at least one TTRS, since front() on an
// empty vector is undefined. The TTRS are set before the drawing is made, so that the update at
// the end of Draw finds both.
void QEXAnnotationAuthoring::Place(const QEX_var<QEXITPS>& iAnnotation,
                                   const std::vector<QEX_var<QEXITTRS>>& iOn, std::string_view iKind,
                                   const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  SetTTRS(iAnnotation, iOn);
  // Its drawing: a drafting element of the active view, which the annotation answers for.
  QEXISpecObject_var element;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), iKind, "Symbol", iAt, element),
        "the view cannot draw the annotation");
  Draw(iAnnotation, iOn.front(), element, iLeader);
}

// Ties an annotation to its drawing in a fixed order: register the drawing, delegate to it, add
// and attach the leader, and update last so that the build sees all of it. The TTRS must be set by
// the caller beforehand. The one passed here only serves as the leader's end.
void QEXAnnotationAuthoring::Draw(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITTRS>& iTTRS,
                                  const QEXISpecObject_var& iDrawing, const QEXMathPoint2D& iLeader) {
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->SetAnnotation(iDrawing.Get()),
        "the annotation does not take its drawing");
  // This call reports success as 0 and is not tested through Check. Delegation lets a query on the
  // annotation reach interfaces that the drawing implements.
  if (iAnnotation->GetImpl()->AddDelegatedInterface(iDrawing->GetImpl()) != 0)
    throw QEXError("the annotation cannot answer for its drawing");
  QEXIDrwLeader_var leader;
  Check(Answer<QEXIDrwEltWithLeader>(iDrawing.Get(), "the drawing has no leaders")
            ->AddLeader(iLeader, leader.Out()),
        "the drawing takes no leader");
  // The leader starts at iLeader, given when it was added, and its other end is tied to the TTRS
  // and not to a fixed point.
  Check(leader->AttachPosition(iTTRS.Get()), "the leader cannot end on the face");
  Check(QEXISpecObject_var(iAnnotation.Get())->Update(), "the annotation does not build");
}

// The creator is a pointer to a member function of QEXITPSFactory whose output parameter is of
// type Made, so one body serves every factory method of that shape. Creators that take a further
// argument, such as CreateDimension with its type or CreateNoa with its flag, do not fit and are
// called directly.
template <class Made, class Creator>
QEX_var<QEXITPS> QEXAnnotationAuthoring::Create(Creator iCreator) const {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<Made> made;
  Check(((*factory).*iCreator)(made.Out()), "the set cannot make the annotation");
  return Answer<QEXITPS>(made.Get(), "the set made no annotation");
}

// Create followed by Place on a single new TTRS. It suits annotations that need nothing between or
// after those steps. The others, such as Datum with its label, spell the steps out.
template <class Made, class Creator>
QEX_var<QEXITPS> QEXAnnotationAuthoring::CreateOnFace(Creator iCreator, const QEXFaceName& iFace,
                                                      std::string_view iKind, const QEXMathPoint2D& iAt,
                                                      const QEXMathPoint2D& iLeader) {
  const QEX_var<QEXITPS> annotation = Create<Made>(iCreator);
  Place(annotation, {TTRS({iFace})}, iKind, iAt, iLeader);
  return annotation;
}

// ---- Datums, datum targets and restricted areas

QEX_var<QEXITPS> QEXAnnotationAuthoring::Datum(const QEXFaceName& iFace, const wchar_t* iLabel,
                                               const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  // Create returns the general annotation interface, which is why the datum interface is asked for
  // again below to set the label.
  const QEX_var<QEXITPS> datum = Create<QEXITPSDatumSimple>(&QEXITPSFactory::CreateDatum);
  Place(datum, {TTRS({iFace})}, kQEXDrwDatumFeatureLateType, iAt, iLeader);
  // Labelled once drawn, its symbol shows the label.
  Check(Answer<QEXITPSDatumSimple>(datum.Get(), "the datum has no label")->SetLabel(iLabel),
        "the datum does not take its label");
  return datum;
}

// Links the target to its datum before it is placed, because the update inside Place builds the
// target and should find the datum already listing it.
QEX_var<QEXITPS> QEXAnnotationAuthoring::DatumTarget(const QEX_var<QEXITPS>& iDatum, const QEXFaceName& iFace,
                                                     const QEXMathPoint2D& iAt,
                                                     const QEXMathPoint2D& iLeader) {
  const QEX_var<QEXITPS> target = Create<QEXITPSDatumTarget>(&QEXITPSFactory::CreateDatumTarget);
  const auto datum = Answer<QEXITPSDatumSimple>(iDatum.Get(), "no datum");
  QEXITPSList_var targets;
  // The datum's present list is fetched, extended and written back, so the targets it has are
  // kept. With two targets the count is 2, and the new one goes in at index 2, as the third.
  Check(datum->GetTargets(targets.Out()), "the datum lists no targets");
  Check(targets->InsertItem(targets->GetCount(), QEXITPSComponent_var(target.Get()).Get()),
        "cannot list the target");
  Check(datum->SetTargets(targets.Get()), "the datum does not take its target");
  QEX_var<QEXITTRS> datumTTRS;
  Check(datum->GetTTRS(datumTTRS.Out()), "the datum stands on no TTRS");
  // The order of the two TTRS counts: the target's own face comes first, so the leader ends there,
  // and the datum's second.
  Place(target, {TTRS({iFace}), datumTTRS}, kQEXDrwDatumTargetLateType, iAt, iLeader);
  return target;
}

// Needs no active view, as nothing is drawn. For the same reason it skips Place and has to call
// SetTTRS and Update itself. The surface is listed first and the area second, and exchanging them
// would exchange their roles.
QEX_var<QEXITPS> QEXAnnotationAuthoring::RestrictedArea(const QEXFaceName& iSurface,
                                                        const QEXFaceName& iArea) {
  const QEX_var<QEXITPS> area = Create<QEXITPSRestrictedArea>(&QEXITPSFactory::CreateRestrictedArea);
  SetTTRS(area, {TTRS({iSurface}), TTRS({iArea})});
  Check(QEXISpecObject_var(area.Get())->Update(), "the restricted area does not build");
  return area;
}

// ---- Texts, notes and symbols

QEX_var<QEXITPS> QEXAnnotationAuthoring::Text(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                              const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  // The text goes only into the drafting element. Nothing is written on the annotation itself,
  // unlike Noa, which stores it in a parameter.
  return DrawnByText(Create<QEXITPSText>(&QEXITPSFactory::CreateText), iFace, iText, iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::FlagNote(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                                  const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  return DrawnByText(Create<QEXITPSFlagNote>(&QEXITPSFactory::CreateFlagNote), iFace, iText, iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Noa(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                             const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  // Create cannot be used here, as CreateNoa takes a second argument, the flag that makes the note
  // editable.
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSNoa> made;
  Check(factory->CreateNoa(made.Out(), true), "the set cannot make the note");
  // Written before the drawing, so that the update at the end of DrawnByText already finds the
  // text. This is also why an empty string is passed as the drafting text below.
  Check(Answer<QEXITPSNoa>(made.Get(), "the set made no note")->SetParameterText(iText.Wide().c_str()),
        "the note does not take its text");
  // Its drafting text shows the note's text once the note is built.
  return DrawnByText(Answer<QEXITPS>(made.Get(), "the note is no annotation"), iFace, QEXUnicodeString(), iAt,
                     iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Roughness(const QEXFaceName& iFace, std::string_view iSymbolKind,
                                                   const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader) {
  // Tested before Create, so an unknown kind throws without leaving a roughness in the set.
  if (iSymbolKind != kQEXDrwRoughLateType && iSymbolKind != kQEXDftRoughLateType)
    throw QEXError("no roughness symbol is of kind " + std::string(iSymbolKind), E_INVALIDARG);
  const QEX_var<QEXITPS> roughness = Create<QEXITPSRoughness>(&QEXITPSFactory::CreateRoughness);
  Place(roughness, {TTRS({iFace})}, iSymbolKind, iAt, iLeader);
  return roughness;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::Weld(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                              const QEXMathPoint2D& iLeader) {
  return CreateOnFace<QEXITPSWeld>(&QEXITPSFactory::CreateWeld, iFace, kQEXDrwWeldLateType, iAt, iLeader);
}

// Counterpart of Place for annotations shown by a drafting text instead of a symbol. It returns
// the annotation it was given, so a creator can pass a new one straight in and return the result.
QEX_var<QEXITPS> QEXAnnotationAuthoring::DrawnByText(const QEX_var<QEXITPS>& iAnnotation,
                                                     const QEXFaceName& iFace, const QEXUnicodeString& iText,
                                                     const QEXMathPoint2D& iAt,
                                                     const QEXMathPoint2D& iLeader) {
  // One TTRS serves both as what the annotation stands on and as the leader's end, so the two
  // cannot differ.
  const std::vector<QEX_var<QEXITTRS>> on = {TTRS({iFace})};
  SetTTRS(iAnnotation, on);
  QEXISpecObject_var text;
  Check(QEXCreateDrwText(ActiveDraftingView().Get(), iText, iAt, text), "the view cannot draw the text");
  Draw(iAnnotation, on.front(), text, iLeader);
  return iAnnotation;
}

// ---- Dimensions

QEX_var<QEXITPS> QEXAnnotationAuthoring::Dimension(int iType, const QEXFaceName& iFrom,
                                                   const QEXFaceName& iTo, const QEXMathPoint2D& iAt) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSDimension> made;
  Check(factory->CreateDimension(made.Out(), iType), "the set cannot make the dimension");
  const auto dimension = Answer<QEXITPS>(made.Get(), "the set made no dimension");
  // The faces are used twice: as a composite TTRS that the dimension stands on, and one by one as
  // the elements the drafting dimension measures. Both are made before DrawDimension starts
  // changing the dimension.
  DrawDimension(dimension, TTRS({iFrom, iTo}), DraftingDimension(iFrom, iTo, iAt));
  return dimension;
}

// A size of one face.
QEX_var<QEXITPS> QEXAnnotationAuthoring::Dimension(int iType, const QEXFaceName& iFace,
                                                   const QEXMathPoint2D& iAt) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSDimension> made;
  Check(factory->CreateDimension(made.Out(), iType), "the set cannot make the dimension");
  const auto dimension = Answer<QEXITPS>(made.Get(), "the set made no dimension");
  const QEXIBRepAccess_var face = _part.Select({{iFace}});
  // The vector holds plain pointers, so the face variable above must stay alive until the drafting
  // dimension has been made.
  const std::vector<QEXBaseUnknown*> elements{face.Get()};
  QEXISpecObject_var drafting;
  Check(QEXCreateDrwDimension(ActiveDraftingView().Get(), elements, iAt, drafting),
        "the view cannot draw a dimension of the face");
  DrawDimension(dimension, TTRS({iFace}), drafting);
  return dimension;
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::BasicDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                                        const QEXMathPoint2D& iAt) {
  // A basic dimension takes no type code, so Create fits here, and the rest matches the dimension
  // between two faces.
  const QEX_var<QEXITPS> dimension = Create<QEXITPSBasicDim>(&QEXITPSFactory::CreateBasicDim);
  DrawDimension(dimension, TTRS({iFrom, iTo}), DraftingDimension(iFrom, iTo, iAt));
  return dimension;
}

// Has no measured elements to pass to QEXCreateDrwDimension. It draws a coordinate symbol and then
// gives that symbol its point, selected from all the corner faces together. For a block's corner,
// iCorner would name the three faces that meet there.
QEX_var<QEXITPS> QEXAnnotationAuthoring::CoordinateDimension(const std::vector<QEXFaceName>& iCorner,
                                                             const QEXMathPoint2D& iAt) {
  const QEX_var<QEXITPS> dimension = Create<QEXITPSCoordDim>(&QEXITPSFactory::CreateCoordDim);
  QEXISpecObject_var element;
  Check(QEXCreateDrwSymbol(ActiveDraftingView().Get(), kQEXDrwCoordDimensionLateType, "Coordinates", iAt,
                           element),
        "the view cannot draw the coordinate dimension");
  // The geometry is set before DrawDimension, whose update would otherwise build a dimension whose
  // drawing has no point yet.
  Check(Answer<QEXIDrwDimDimensionMdl>(element.Get(), "the coordinate dimension holds no point")
            ->SetGeometry(1, _part.Select({iCorner}).Get()),
        "the faces meet at no vertex");
  DrawDimension(dimension, TTRS(iCorner), element);
  return dimension;
}

// Does for dimensions what SetTTRS and Draw do together for other annotations, without a leader.
// The order is the same, with the update last, after the TTRS, the drawing and the delegation are
// in place.
void QEXAnnotationAuthoring::DrawDimension(const QEX_var<QEXITPS>& iDimension, const QEX_var<QEXITTRS>& iTTRS,
                                           const QEXISpecObject_var& iElement) {
  SetTTRS(iDimension, {iTTRS});
  Check(Answer<QEXIKEBDrawable>(iDimension.Get(), "the dimension is not drawable")
            ->SetAnnotation(iElement.Get()),
        "the dimension does not take its drawing");
  if (iDimension->GetImpl()->AddDelegatedInterface(iElement->GetImpl()) != 0)
    throw QEXError("the dimension cannot answer for its drawing");
  Check(QEXISpecObject_var(iDimension.Get())->Update(), "the dimension does not build");
}

QEXISpecObject_var QEXAnnotationAuthoring::DraftingDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                                             const QEXMathPoint2D& iAt) const {
  // Each face is selected on its own, giving two separate elements. The two variables keep the
  // selections alive while the vector holds their plain pointers.
  const QEXIBRepAccess_var from = _part.Select({{iFrom}});
  const QEXIBRepAccess_var to = _part.Select({{iTo}});
  const std::vector<QEXBaseUnknown*> elements{from.Get(), to.Get()};
  QEXISpecObject_var dimension;
  Check(QEXCreateDrwDimension(ActiveDraftingView().Get(), elements, iAt, dimension),
        "the view cannot draw a dimension between the faces");
  return dimension;
}

// Looks the active view up anew on each call, so a change of active view takes effect with the
// next drawing. A failed call and a success with no view are treated alike. The result is the
// drafting view as a general object, the form the drafting functions are given.
QEXISpecObject_var QEXAnnotationAuthoring::ActiveDraftingView() const {
  QEX_var<QEXITPSView> active;
  if (FAILED(Set()->GetActiveView(active.Out())) || active.IsNull())
    throw QEXError("the set has no active view");
  QEXIDftView_var drafting;
  Check(active->GetDftView(drafting.Out()), "the active view has no drafting view");
  return QEXISpecObject_var(drafting.Get());
}

void QEXAnnotationAuthoring::GeneralToleranceSheet(const std::vector<std::vector<std::string>>& iRows) const {
  // The document's drafting is reached through the annotation set, so calling this on a part
  // without a set creates one, even when no annotation is ever placed.
  QEXFeatureContainer* drafting = QEXDraftingContainerOf(Set().Get());
  if (!drafting) throw QEXError("the part's document has no drafting", E_FAIL);
  QEXGeneralToleranceRows rows;
  // Each row is converted cell by cell and keeps its own length, so rows of three cells and of one
  // cell can stand side by side. An empty input gives empty rows, which are still passed on, since
  // that is how a sheet is taken away.
  for (const std::vector<std::string>& row : iRows) rows.emplace_back(row.begin(), row.end());
  QEXSetGeneralToleranceSheet(*drafting, std::move(rows));
}

void QEXAnnotationAuthoring::Update() const {
  // Updates the set as one object and does not loop over annotations here. It goes through Set, so
  // a removed set is looked up again, or made, before the update.
  Check(QEXISpecObject_var(Set().Get())->Update(), "the annotation set does not build");
}

// Reads back what Draw or DrawDimension registered with SetAnnotation. It is static because the
// annotation alone leads to its drawing, whichever view is active.
QEXISpecObject_var QEXAnnotationAuthoring::Counterpart(const QEX_var<QEXITPS>& iAnnotation) {
  QEXIDftAnnotation_var drawn;
  Check(Answer<QEXIKEBDrawable>(iAnnotation.Get(), "the annotation is not drawable")
            ->GetAnnotation(drawn.Out()),
        "the annotation is not drawn");
  return QEXISpecObject_var(drawn.Get());
}

// ---- Reference frames

QEX_var<QEXITPS> QEXAnnotationAuthoring::ReferenceFrame(const QEX_var<QEXITPS>& iTolerance,
                                                        const wchar_t* iBox1, const wchar_t* iBox2,
                                                        const wchar_t* iBox3) {
  const auto factory = Answer<QEXITPSFactory>(Set().Get(), "the set makes no annotations");
  QEX_var<QEXITPSReferenceFrame> frame;
  Check(factory->CreateReferenceFrame(frame.Out()), "the set cannot make the reference frame");
  if (frame.IsNull()) throw QEXError("the set made no reference frame");
  // Refused texts can be reported in two ways: by a failure code, or by a success code together
  // with a message. Both are tested.
  wchar_t* message = nullptr;
  Check(frame->SetBoxTexts(iBox1, iBox2, iBox3, &message), "the reference frame takes no texts");
  // The message is copied first and freed at once, so the throw below cannot leak it. A null
  // message becomes an empty string, meaning that the texts were accepted, and freeing null does
  // nothing.
  const std::wstring failure = message ? message : L"";
  std::free(message);
  if (!failure.empty()) throw QEXError("the reference frame takes no such texts", E_INVALIDARG);
  Check(Answer<QEXITPSAssociatedRefFrame>(iTolerance.Get(), "the tolerance takes no reference frame")
            ->SetReferenceFrame(frame.Get()),
        "the tolerance does not take its reference frame");
  // The tolerance is updated and not the frame, because the tolerance's drawing is what shows the
  // compartments.
  Check(QEXISpecObject_var(iTolerance.Get())->Update(), "the tolerance does not build");
  return Answer<QEXITPS>(frame.Get(), "the reference frame is no annotation");
}

// ---- Annotations drawn without semantics

QEX_var<QEXITPS> QEXAnnotationAuthoring::NonSemanticDatum(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                                          const QEXMathPoint2D& iLeader) {
  // No label is set afterwards, unlike in Datum, so the symbol stays empty until the caller fills
  // it through the drafting element, which Counterpart returns.
  return CreateOnFace<QEXITPSNonSemanticDatum>(&QEXITPSFactory::CreateNonSemanticDatum, iFace,
                                               kQEXDrwDatumFeatureLateType, iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::NonSemanticTarget(const QEXFaceName& iFace,
                                                           const QEXMathPoint2D& iAt,
                                                           const QEXMathPoint2D& iLeader) {
  return CreateOnFace<QEXITPSNonSemanticTarget>(&QEXITPSFactory::CreateNonSemanticTarget, iFace,
                                                kQEXDrwDatumTargetLateType, iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::NonSemanticTolerance(const QEXFaceName& iFace,
                                                              const QEXMathPoint2D& iAt,
                                                              const QEXMathPoint2D& iLeader) {
  // Takes no value and no type code. The tolerance frame is drawn with the same kind as in
  // PlaceTolerance, but nothing is written on the annotation.
  return CreateOnFace<QEXITPSNonSemanticGDT>(&QEXITPSFactory::CreateNonSemanticGDT, iFace, kQEXDrwGDTLateType,
                                             iAt, iLeader);
}

QEX_var<QEXITPS> QEXAnnotationAuthoring::NonSemanticDimension(const QEXFaceName& iFrom,
                                                              const QEXFaceName& iTo,
                                                              const QEXMathPoint2D& iAt) {
  // Only the factory method differs from BasicDimension. The TTRS, the measuring drafting
  // dimension and the final update are the same.
  const QEX_var<QEXITPS> dimension =
      Create<QEXITPSNonSemanticDimension>(&QEXITPSFactory::CreateNonSemanticDimension);
  DrawDimension(dimension, TTRS({iFrom, iTo}), DraftingDimension(iFrom, iTo, iAt));
  return dimension;
}
