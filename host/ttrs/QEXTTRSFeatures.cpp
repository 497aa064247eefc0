/*
 * Implements the features that tie tolerancing to a model. A leaf names one cell of a part; an RGE
 * reads that cell, an imported face or a constructed geometry into a canonical element; a TTRS
 * classifies the elements of its RGEs, or composes the classifications of its member TTRS. Each
 * level's Build works from what the level below kept, so components have to be updated first.
 * Trouble with geometry ends up as bits of a stored status word, which the TTRS above takes over.
 * The creation functions write a feature's attributes first and update it last, because Build
 * chooses its route from those attributes.
 */
#include "QEXTTRSFeatures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "documents/QEXBRepSelection.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXIMmiContract.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXISketch.h"
#include "documents/QEXImportLink.h"
#include "documents/QEXThreadFeature.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXGeometry.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
namespace attr {
// The B-rep leaf: the part and the whole name of the face (QEXFaceName::Text, with its piece), and the
// part's solid in which its last update found the face (the part's "SolidVersion"; 0 when it found none).
inline constexpr Attribute<QEXISpecObject_var> Part{"Part"};
inline constexpr Attribute<QEXUnicodeString> Face{"Face"};
inline constexpr Attribute<int> SolidVersion{"SolidVersion"};
// The RGE and the TTRS: the number of classifications made. Each new one is an edit, which puts out of
// date whatever stands on the feature, even where the status word stays the same.
inline constexpr Attribute<int> Version{"Version"};
// The RGE: its leaf; an RGE on an import link, the link instead.
inline constexpr Attribute<QEXISpecObject_var> BRep{"BRep"};
inline constexpr Attribute<QEXISpecObject_var> Link{"Link"};
// An RGE on a constructed geometry (a feature that answers QEXITTRSGeometry): that feature.
inline constexpr Attribute<QEXISpecObject_var> Constructed{"Constructed"};
// An RGE on a sketch's axis: the sketch, so that every move of it puts the RGE out of date.
inline constexpr Attribute<QEXISpecObject_var> Sketch{"Sketch"};
// An RGE on an import link: the part feature of the link's target, so that every rebuild of the target
// part puts the RGE out of date.
inline constexpr Attribute<QEXISpecObject_var> TargetPart{"TargetPart"};
// The RGE and the TTRS: the object it represents, and whether it was given one.
inline constexpr Attribute<QEXISpecObject_var> RelatedObject{"RelatedObject"};
inline constexpr Attribute<bool> Represents{"Represents"};
// The RGE and the TTRS: the status word of the last update.
inline constexpr Attribute<int> Status{"Status"};
// The TTRS: its RGEs or its member TTRS, and which; the class and surface type it was first classified
// with, once it was.
inline constexpr Attribute<QEXISpecObject_var> Components{"Components"};
inline constexpr Attribute<int> Composition{"Composition"};
inline constexpr Attribute<bool> Classified{"Classified"};
inline constexpr Attribute<int> FirstClass{"FirstClass"};
inline constexpr Attribute<int> FirstSurfaceType{"FirstSurfaceType"};
inline constexpr Attribute<int> FirstConfiguration{"FirstConfiguration"};
// The TTRS: its work mode (QEXTTRSWorkMode) and its respecification state.
inline constexpr Attribute<int> WorkMode{"WorkMode"};
inline constexpr Attribute<int> RespecificationState{"RespecificationState"};
// The TTRS: whether another has taken its place.
inline constexpr Attribute<bool> Replaced{"Replaced"};
}  // namespace attr

constexpr QEXItemDecl kLeafItems[] = {{QEXItemKind::Object, attr::Part.Name()},
                                      {QEXItemKind::String, attr::Face.Name()},
                                      {QEXItemKind::Integer, attr::SolidVersion.Name()}};
// BRep is the one owned item: the leaf goes with its RGE. The represented object, the constructed
// geometry and the sketch are pointed at without being owned, so each can be removed while the RGE
// stays, and then reads back as null.
constexpr QEXItemDecl kRGEItems[] = {
    {QEXItemKind::Integer, attr::Status.Name()},     {QEXItemKind::Integer, attr::Version.Name()},
    {QEXItemKind::Owned, attr::BRep.Name()},         {QEXItemKind::Object, attr::RelatedObject.Name()},
    {QEXItemKind::Boolean, attr::Represents.Name()}, {QEXItemKind::Object, attr::Constructed.Name()},
    {QEXItemKind::Object, attr::Sketch.Name()}};
constexpr QEXItemDecl kImportRGEItems[] = {
    {QEXItemKind::Integer, attr::Status.Name()},     {QEXItemKind::Integer, attr::Version.Name()},
    {QEXItemKind::Owned, attr::BRep.Name()},         {QEXItemKind::Object, attr::RelatedObject.Name()},
    {QEXItemKind::Boolean, attr::Represents.Name()}, {QEXItemKind::Object, attr::Link.Name()},
    {QEXItemKind::Object, attr::TargetPart.Name()}};
// Through this supertype an import RGE answers the interfaces that are tied to the RGE type at the
// end of the code; its own type is tied to QEXIConnection alone.
constexpr std::string_view kImportRGESuperTypes[] = {kQEXRGELateType};
// The last flag, on Components, marks a list: its values are read by position, counting from 1,
// and a removed component leaves its position empty.
constexpr QEXItemDecl kTTRSItems[] = {{QEXItemKind::Integer, attr::Status.Name()},
                                      {QEXItemKind::Integer, attr::Version.Name()},
                                      {QEXItemKind::Integer, attr::Composition.Name()},
                                      {QEXItemKind::Integer, attr::FirstClass.Name()},
                                      {QEXItemKind::Integer, attr::FirstSurfaceType.Name()},
                                      {QEXItemKind::Integer, attr::FirstConfiguration.Name()},
                                      {QEXItemKind::Integer, attr::WorkMode.Name()},
                                      {QEXItemKind::Integer, attr::RespecificationState.Name()},
                                      {QEXItemKind::Boolean, attr::Classified.Name()},
                                      {QEXItemKind::Boolean, attr::Represents.Name()},
                                      {QEXItemKind::Boolean, attr::Replaced.Name()},
                                      {QEXItemKind::Object, attr::RelatedObject.Name()},
                                      {QEXItemKind::Object, attr::Components.Name(), true}};

constexpr unsigned kSound = QEXBits(QEXTTRSStatus::Sound);
constexpr unsigned kNotBuilt = QEXBits(QEXTTRSStatus::NotBuilt);
constexpr unsigned kDestroyed = QEXBits(QEXTTRSStatus::ComponentDestroyed);
constexpr unsigned kBlocking = QEXBits(QEXTTRSStatus::Blocking);
constexpr unsigned kUnresolved = QEXBits(QEXTTRSStatus::Unresolved);
constexpr unsigned kInvalidComponent = QEXBits(QEXTTRSStatus::ComponentInvalid);
constexpr unsigned kRepresentedInvalid = QEXBits(QEXTTRSStatus::RepresentedInvalid);
// The bits that call for re-pointing a TTRS at new geometry.
constexpr unsigned kBroken = kNotBuilt | kDestroyed | kInvalidComponent;
constexpr int kDesignMode = static_cast<int>(QEXTTRSWorkMode::Design);
constexpr int kVisualisationMode = static_cast<int>(QEXTTRSWorkMode::Visualisation);

// What the status of a component gives its TTRS: a destroyed or unresolved component passes its state
// on; any other state that blocks computations makes it an invalid component.
unsigned FromComponent(unsigned iStatus) {
  // The first test returns before the general one, so a component that is both destroyed and not
  // built passes on the destroyed bit alone. Bits that do not block, such as a changed class,
  // leave the TTRS above untouched.
  if (iStatus & (kDestroyed | kUnresolved)) return iStatus & (kDestroyed | kUnresolved);
  return (iStatus & kBlocking) ? kInvalidComponent : 0;
}

// RepresentedInvalid when the feature was made to represent an object that is now removed.
unsigned RepresentedState(const QEXAttributes& iFeature) {
  bool represents = false;
  QEXISpecObject_var object;
  iFeature.Read(attr::Represents, represents);
  iFeature.Read(attr::RelatedObject, object);
  // A null object alone does not tell a loss from a feature that was given none; the flag does.
  // Represents false with a null object gives 0, Represents true with a null object gives the
  // invalid bit.
  return represents && object.IsNull() ? kRepresentedInvalid : 0;
}

// S_FALSE with a null output means that there is no object now, either because none was given or
// because it has been removed. Callers that need to tell these apart look at the status word.
HRESULT RelatedObjectOf(const QEXAttributes& iFeature, QEXBaseUnknown_var& oObject) {
  oObject = QEXBaseUnknown_var();
  QEXISpecObject_var object;
  QEX_TRY(iFeature.Read(attr::RelatedObject, object));
  if (object.IsNull()) return S_FALSE;
  oObject = QEXBaseUnknown_var(object.Get());
  return S_OK;
}

// The surfaces of a feature of size: those whose size a dimension gives.
bool IsFeatureOfSize(QEXTTRSSurfaceType iType) {
  using enum QEXTTRSSurfaceType;
  // ThreadCylinder stands beside Cylinder, so a face that gains or loses its thread does not raise
  // FeatureOfSizeChanged in Changes.
  return iType == Sphere || iType == Circle || iType == Cylinder || iType == ThreadCylinder ||
         iType == ParallelPlanes;
}

std::unique_ptr<QEXMathRGE> MathRGEOf(const QEXTTRSReference& iReference) {
  return std::make_unique<QEXMathRGE>(iReference.Type, iReference.Point, iReference.Line, iReference.Plane);
}

// Records a new classification with its status word.
HRESULT Classified(QEXAttributes& ioFeature, unsigned iStatus) {
  // A version that was not written yet counts as 0, so the first classification stores 1. The
  // result tells whether the attributes were written, not whether the geometry was good: a Build
  // that records a destroyed component here still returns success.
  int version = 0;
  ioFeature.Read(attr::Version, version);
  QEX_TRY(ioFeature.Write(attr::Version, version + 1));
  return ioFeature.Write(attr::Status, static_cast<int>(iStatus));
}

// Removes a body from the geometry container that holds its cells; nothing for a removed body.
void DiscardBody(QEXBody_var& ioBody) {
  // The body does not name its container, so the way leads through its first cell and that cell's
  // geometry. When a step fails nothing is removed from the container, but the reference is
  // dropped all the same, so the caller ends with a null body either way.
  QEXListPtrQEXCell cells;
  QEXGeometry_var geometry;
  QEXGeoFactory_var container;
  if (!ioBody.IsNull() && SUCCEEDED(ioBody->GetCells(-1, cells)) && !cells.IsEmpty() &&
      cells[1]->GetGeometry(geometry.Out()) == S_OK && geometry->GetContainer(container.Out()) == S_OK)
    container->Remove(ioBody.Get(), 1);
  ioBody = QEXBody_var();
}

// A new feature of a TTRS type in the container.
HRESULT Create(QEXIContainer* iContainer, std::string_view iLateType, const char* iName,
               QEXISpecObject_var& oFeature) {
  oFeature = QEXISpecObject_var();
  if (!iContainer) return E_INVALIDARG;
  // The types have to be known to the catalog before a feature of one is asked for. Repeating the
  // call is cheap, since the declarations run once.
  QEXDeclareTTRSFeatureTypes();
  // data() goes on as a C string, so iLateType must view a whole null-terminated constant, not a
  // piece of a longer text.
  return iContainer->CreateFeature(iLateType.data(), iName, oFeature.Out());
}

// Updates a new feature; on a failure it is removed again.
HRESULT Finish(QEXISpecObject_var& ioFeature) {
  // Build reports bad geometry in the status word and succeeds once that is written. A feature
  // whose cell is missing therefore stays in the model with its status; removal below is for an
  // update that itself fails.
  const HRESULT updated = ioFeature->Update();
  if (SUCCEEDED(updated)) return S_OK;
  if (QEXFeature* feature = QEXFeature::From(ioFeature.Get())) feature->RemoveFromModel(false);
  ioFeature = QEXISpecObject_var();
  return updated;
}

HRESULT CreateTTRS(QEXIContainer* iContainer, const std::vector<QEXISpecObject_var>& iMembers,
                   QEXTTRSComposition iComposition, QEXISpecObject_var& oTTRS) {
  oTTRS = QEXISpecObject_var();
  const bool composite = iComposition == QEXTTRSComposition::Composite;
  // Everything is checked before the feature is created, so a refused list leaves the container as
  // it was. One member is enough for an elementary TTRS; a composite needs two, and a list that
  // mixes RGEs and TTRS fits neither.
  if (iMembers.size() < (composite ? 2u : 1u)) return E_INVALIDARG;
  for (const QEXISpecObject_var& member : iMembers) {
    const bool fits =
        composite ? QEXTTRSFeature::Of(member.Get()) != nullptr : QEXRGEFeature::Of(member.Get()) != nullptr;
    if (!fits) return E_INVALIDARG;
  }
  QEX_TRY(Create(iContainer, kQEXTTRSLateType, "TTRS", oTTRS));
  QEXAttributes ttrs(oTTRS.Get());
  // Until the first update writes a real state, a reader finds the TTRS not built.
  QEX_TRY(ttrs.Write(attr::Status, static_cast<int>(kNotBuilt)));
  QEX_TRY(ttrs.Write(attr::Composition, static_cast<int>(iComposition)));
  QEX_TRY(ttrs.Write(attr::WorkMode, kDesignMode));
  // Each write adds one place to the list. Its order matters: Reclassify reads the members back in
  // this order and composes them so.
  for (const QEXISpecObject_var& member : iMembers) QEX_TRY(ttrs.Write(attr::Components, member));
  return Finish(oTTRS);
}
}  // namespace

void QEXDeclareTTRSFeatureTypes() {
  // The initialiser of a static local runs once, on the first call, and the language makes other
  // threads wait for it. That is what lets Create call this function every time.
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXBRepLeafLateType, {}, kLeafItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXRGELateType, {}, kRGEItems});
    // Declared after the RGE type, which it names as its supertype.
    QEXFeatureCatalog::DeclareFeatureType({kQEXImportRGELateType, kImportRGESuperTypes, kImportRGEItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXTTRSLateType, {}, kTTRSItems});
    return true;
  }();
  (void)declared;
}

HRESULT QEXCreateBRepLeaf(QEXIContainer* iContainer, QEXISpecObject* iPart, const QEXCellName& iCell,
                          QEXISpecObject_var& oLeaf) {
  oLeaf = QEXISpecObject_var();
  const QEXPart* part = iPart ? QEXPart::Of(iPart) : nullptr;
  QEXListPtrQEXCell cells;
  // Anything but S_OK refuses the cell, including the success code for a name that the part does
  // not have now. A leaf thus starts on a cell that exists, and loses it through later changes of
  // the part.
  if (!iContainer || !part || part->Cells(iCell, cells) != S_OK) return E_INVALIDARG;
  QEX_TRY(Create(iContainer, kQEXBRepLeafLateType, "BRep", oLeaf));
  QEXAttributes leaf(oLeaf.Get());
  const bool written = SUCCEEDED(leaf.Write(attr::Part, QEXISpecObject_var(iPart))) &&
                       SUCCEEDED(leaf.Write(attr::Face, QEXUnicodeString(QEXCellNameText(iCell).c_str())));
  // A leaf that lacks its part or its name could not resolve to a cell, so a half-written one is
  // taken out again.
  if (!written) {
    if (QEXFeature* feature = QEXFeature::From(oLeaf.Get())) feature->RemoveFromModel(false);
    oLeaf = QEXISpecObject_var();
    return E_FAIL;
  }
  return Finish(oLeaf);
}

HRESULT QEXCreateBRepLeaf(QEXIContainer* iContainer, const QEXFaceReference& iFace,
                          QEXISpecObject_var& oLeaf) {
  return QEXCreateBRepLeaf(iContainer, iFace.Part.Get(), QEXCellName{iFace.Name}, oLeaf);
}

HRESULT QEXCreateRGE(QEXIContainer* iContainer, QEXISpecObject* iLeaf, QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  if (!iContainer || !QEXBRepLeaf::Of(iLeaf) || !QEXFeature::From(iLeaf)) return E_INVALIDARG;
  const QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(iLeaf->GetContainer());
  // An RGE owns its leaf, so a leaf that already has a father is refused: two RGEs would otherwise
  // share one leaf, and removing the first would take it from the second. Both GetContainer and
  // GetFather hand over a reference, which Adopt takes without adding one.
  if (!QEXComCmp(container.Get(), iContainer) || !QEXISpecObject_var::Adopt(iLeaf->GetFather()).IsNull())
    return E_INVALIDARG;
  QEX_TRY(Create(iContainer, kQEXRGELateType, "RGE", oRGE));
  QEXAttributes rge(oRGE.Get());
  QEX_TRY(rge.Write(attr::Status, static_cast<int>(kNotBuilt)));
  // The leaf belongs to the RGE from here on: removing the RGE removes it.
  QEX_TRY(rge.Write(attr::BRep, QEXISpecObject_var(iLeaf)));
  return Finish(oRGE);
}

HRESULT QEXCreateRGE(QEXIContainer* iContainer, QEXISpecObject* iPart, const QEXCellName& iCell,
                     QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  QEXISpecObject_var leaf;
  QEX_TRY(QEXCreateBRepLeaf(iContainer, iPart, iCell, leaf));
  // On a failure the leaf can be in two states. If no RGE took it, it has no father and is removed
  // below. If the RGE had taken it before its update failed, it went with that RGE, From gives
  // null and nothing more is done.
  const HRESULT created = QEXCreateRGE(iContainer, leaf.Get(), oRGE);
  // A leaf that no RGE adopted is done with.
  if (oRGE.IsNull())
    if (QEXFeature* orphan = QEXFeature::From(leaf.Get());
        orphan && QEXISpecObject_var::Adopt(leaf->GetFather()).IsNull())
      orphan->RemoveFromModel(false);
  return created;
}

HRESULT QEXCreateRGE(QEXIContainer* iContainer, const QEXFaceReference& iFace, QEXISpecObject_var& oRGE) {
  return QEXCreateRGE(iContainer, iFace.Part.Get(), QEXCellName{iFace.Name}, oRGE);
}

HRESULT QEXCreateImportRGE(QEXIContainer* iContainer, QEXISpecObject* iLink, QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  QEXBody_var face;
  // The face is brought over here just to prove that the link leads to one. The copy is discarded
  // at once; Build, run by Finish, makes the copy that the RGE keeps.
  if (!iContainer || !iLink || QEXImportedFace(iLink, face) != S_OK) return E_INVALIDARG;
  DiscardBody(face);
  QEX_TRY(Create(iContainer, kQEXImportRGELateType, "RGE", oRGE));
  QEXAttributes rge(oRGE.Get());
  QEX_TRY(rge.Write(attr::Status, static_cast<int>(kNotBuilt)));
  QEX_TRY(rge.Write(attr::Link, QEXISpecObject_var(iLink)));
  QEXPathElement_var bound;
  // A link with no bound path, or with no part on its path, leaves TargetPart unset; the RGE is
  // made all the same.
  if (const QEXIMmiContract_var contract(iLink);
      !contract.IsNull() && contract->GetBoundPath(bound.Out()) == S_OK) {
    const QEXBaseUnknown_var target = QEXBaseUnknown_var::Adopt(bound->FindElement(QEXIPrtPart::kIID));
    if (const QEXISpecObject_var part(target.Get()); !part.IsNull())
      QEX_TRY(rge.Write(attr::TargetPart, part));
  }
  return Finish(oRGE);
}

namespace {
// Whether the geometry has something to stand on now: a sketch's axis its line, a TTRS geometry a cell
// of its body.
bool CanStandOn(QEXBaseUnknown* iGeometry) {
  // The axis test settles the answer when it applies, since an axis is judged by its line and not
  // by cells. Reclassify tells the two kinds apart by the same test, so a further kind of geometry
  // has to be added in both places.
  if (const QEX_var<QEXI2DAxis> axis(iGeometry); !axis.IsNull()) {
    QEXMathLine line;
    return SUCCEEDED(axis->GetLine(line));
  }
  const QEXITTRSGeometry_var geometry(iGeometry);
  QEXBody_var body;
  QEXListValQEXBaseUnknown_var* cells = nullptr;
  if (geometry.IsNull() || geometry->GetBody(body.Out()) != S_OK || FAILED(geometry->GetTopology(&cells)))
    return false;
  // GetTopology hands over a list that the caller has to delete; the owner takes it before the
  // list is looked at.
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> owned(cells);
  return owned && owned->Size() > 0;
}
}  // namespace

HRESULT QEXCreateGeometryRGE(QEXIContainer* iContainer, QEXISpecObject* iGeometry, QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  if (!iContainer || !iGeometry || !CanStandOn(iGeometry)) return E_INVALIDARG;
  QEX_TRY(Create(iContainer, kQEXRGELateType, "RGE", oRGE));
  QEXAttributes rge(oRGE.Get());
  QEX_TRY(rge.Write(attr::Status, static_cast<int>(kNotBuilt)));
  QEX_TRY(rge.Write(attr::Constructed, QEXISpecObject_var(iGeometry)));
  // Geometry that is no sketch element simply has no sketch to record, and goes on without one.
  if (const QEX_var<QEXISketchElement> element(iGeometry); !element.IsNull()) {
    QEXISpecObject_var sketch;
    QEX_TRY(element->GetSketch(sketch));
    QEX_TRY(rge.Write(attr::Sketch, sketch));
  }
  // It represents the geometry it was made for.
  QEX_TRY(QEXSetRelatedObject(oRGE.Get(), iGeometry));
  return Finish(oRGE);
}

HRESULT QEXCreateOccurrenceRGE(QEXIContainer* iContainer, QEXBaseUnknown* iOccurrence,
                               QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  // An occurrence that is also a feature object is refused: geometry of that sort goes through
  // QEXCreateGeometryRGE, which records it in an attribute, while the one accepted here is held in
  // a member of the RGE.
  const bool occurrence =
      !QEX_var<QEXIPLMNavOccurrence>(iOccurrence).IsNull() && QEXISpecObject_var(iOccurrence).IsNull();
  if (!iContainer || !occurrence || !CanStandOn(iOccurrence)) return E_INVALIDARG;
  QEX_TRY(Create(iContainer, kQEXRGELateType, "RGE", oRGE));
  QEXAttributes rge(oRGE.Get());
  QEX_TRY(rge.Write(attr::Status, static_cast<int>(kNotBuilt)));
  // It represents the occurrence it holds, not a feature of its attributes.
  QEXRGEFeature::Of(oRGE.Get())->_occurrence = QEXBaseUnknown_var(iOccurrence);
  // The occurrence has to be set before this update. Build asks GeometrySupport which route to
  // take, and with no occurrence it would look for a leaf that this RGE does not have.
  return Finish(oRGE);
}

HRESULT QEXCreateTTRS(QEXIContainer* iContainer, const std::vector<QEXISpecObject_var>& iRGEs,
                      QEXISpecObject_var& oTTRS) {
  return CreateTTRS(iContainer, iRGEs, QEXTTRSComposition::Elementary, oTTRS);
}

HRESULT QEXCreateCompositeTTRS(QEXIContainer* iContainer, const std::vector<QEXISpecObject_var>& iMembers,
                               QEXISpecObject_var& oTTRS) {
  return CreateTTRS(iContainer, iMembers, QEXTTRSComposition::Composite, oTTRS);
}

HRESULT QEXSetRelatedObject(QEXBaseUnknown* iTTRSOrRGE, QEXISpecObject* iObject) {
  if (!iObject || (!QEXTTRSFeature::Of(iTTRSOrRGE) && !QEXRGEFeature::Of(iTTRSOrRGE))) return E_INVALIDARG;
  QEXAttributes feature(iTTRSOrRGE);
  // The object is written before the flag. Were the flag set and the object then not written,
  // RepresentedState would report an object as lost that was never recorded.
  QEX_TRY(feature.Write(attr::RelatedObject, QEXISpecObject_var(iObject)));
  return feature.Write(attr::Represents, true);
}

// ---- The B-rep leaf

QEXBRepLeaf* QEXBRepLeaf::Of(QEXBaseUnknown* iLeaf) {
  // The query goes through an interface that the class is tied to, and the cast then tells a leaf
  // from the other features that answer QEXIBuild, such as an RGE. The pointer returned carries no
  // reference, so the caller must keep the object alive while using it. The other two Of methods
  // work the same way with their own interfaces.
  QEX_var<QEXIBuild> build(iLeaf);
  return dynamic_cast<QEXBRepLeaf*>(build.Get());
}

HRESULT QEXBRepLeaf::Name(QEXISpecObject_var& oPart, QEXCellName& oCell) {
  oPart = QEXISpecObject_var();
  oCell.clear();
  const QEXAttributes leaf(static_cast<QEXIBuild*>(this));
  QEXUnicodeString text;
  QEX_TRY(leaf.Read(attr::Part, oPart));
  QEX_TRY(leaf.Read(attr::Face, text));
  // When the text does not parse the call fails with oPart already filled and oCell empty, so the
  // result has to be tested before either is used.
  std::optional<QEXCellName> name = QEXParseCellName(text.ConvertToChar());
  if (!name) return E_FAIL;
  oCell = std::move(*name);
  return S_OK;
}

HRESULT QEXBRepLeaf::Reference(QEXFaceReference& oFace) {
  oFace = QEXFaceReference();
  QEXISpecObject_var part;
  QEXCellName name;
  QEX_TRY(Name(part, name));
  // One face name stands for a face. A cell named by several, such as the edge between two faces,
  // has no face reference; ResolveCell is the way to it.
  if (name.size() != 1) return E_FAIL;
  oFace = {part, name.front()};
  return S_OK;
}

HRESULT QEXBRepLeaf::Resolve(QEXFace_var& oFace) {
  oFace = QEXFace_var();
  QEXFaceReference reference;
  QEX_TRY(Reference(reference));
  return reference.Resolve(oFace);
}

HRESULT QEXBRepLeaf::ResolveCell(QEXCell_var& oCell) {
  oCell = QEXCell_var();
  QEXISpecObject_var part;
  QEXCellName name;
  QEX_TRY(Name(part, name));
  const QEXPart* model = part.IsNull() ? nullptr : QEXPart::Of(part.Get());
  if (!model) return E_FAIL;
  QEXListPtrQEXCell cells;
  // Three answers leave here, and QEXRGEFeature::Build treats each differently: S_OK with the
  // first cell of that name, a failure when the part cannot be read, and another success code when
  // the part has no such cell.
  const HRESULT found = model->Cells(name, cells);
  if (found == S_OK) oCell = cells[1];
  return found;
}

QEXIBRepAccess_var QEXBRepLeaf::Selection() {
  QEXISpecObject_var part;
  QEXCellName name;
  if (FAILED(Name(part, name))) return {};
  // A new selection is made from the stored name at each call; the leaf keeps none, so there is
  // none to bring up to date when the part changes.
  return QEXBRepSelection::Create(part.Get(), {std::move(name)});
}

QEXBody_var QEXBRepLeaf::Solid() {
  const QEXAttributes leaf(static_cast<QEXIBuild*>(this));
  QEXISpecObject_var part;
  if (FAILED(leaf.Read(attr::Part, part)) || part.IsNull()) return QEXBody_var();
  const QEXPart* model = QEXPart::Of(part.Get());
  return model ? QEXBody_var(model->Solid()) : QEXBody_var();
}

HRESULT QEXBRepLeaf::Build() {
  QEXAttributes leaf(static_cast<QEXIBuild*>(this));
  QEXISpecObject_var part;
  QEXCell_var cell;
  // The version stays 0 unless the cell is found. When the part's solid goes from version 7 to 8
  // and still has the cell, the leaf stores 8; when the cell is gone it stores 0. Either way the
  // stored value changes, and with it what stands on the leaf goes out of date.
  int version = 0;
  if (ResolveCell(cell) == S_OK && SUCCEEDED(leaf.Read(attr::Part, part)))
    QEXAttributes(part.Get()).Read(attr::SolidVersion, version);
  return leaf.Write(attr::SolidVersion, version);
}

namespace {
// Asks the leaf's selection; E_FAIL when the leaf or its part is removed.
template <class Ask>
HRESULT AskSelection(QEXBRepLeaf& iLeaf, Ask iAsk) {
  // This local keeps the selection alive while iAsk runs; a callback that wants it for longer has
  // to take a reference.
  const QEXIBRepAccess_var selection = iLeaf.Selection();
  return selection.IsNull() ? E_FAIL : iAsk(*selection);
}
}  // namespace

// Like the other questions about the selection below, this one is passed to a selection made for
// the call, so the answer comes from the part as it stands now.
HRESULT QEXBRepLeaf::GetFeature(QEXISpecObject_var& oFeature) {
  oFeature = QEXISpecObject_var();
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetFeature(oFeature); });
}

HRESULT QEXBRepLeaf::GetLabel(QEXUnicodeString& oLabel) {
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetLabel(oLabel); });
}

HRESULT QEXBRepLeaf::GetNamingReference(QEXUnicodeString& oReference) {
  return AskSelection(*this,
                      [&](QEXIBRepAccess& iSelection) { return iSelection.GetNamingReference(oReference); });
}

HRESULT QEXBRepLeaf::GetCells(QEXListPtrQEXCell& oCells) {
  oCells.RemoveAll();
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetCells(oCells); });
}

HRESULT QEXBRepLeaf::GetCell(QEXCell_var& oCell) {
  oCell = QEXCell_var();
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetCell(oCell); });
}

HRESULT QEXBRepLeaf::GetRank(int& oRank) {
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetRank(oRank); });
}

bool QEXBRepLeaf::IsSameSelection(QEXBaseUnknown* iOther) {
  const QEXIBRepAccess_var selection = Selection();
  // A leaf that can make no selection is the same as nothing, itself included.
  return !selection.IsNull() && selection->IsSameSelection(iOther);
}

HRESULT QEXBRepLeaf::GetBRepKind(QEXBRepKind& oKind) {
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) { return iSelection.GetBRepKind(oKind); });
}

HRESULT QEXBRepLeaf::GetBRepAccess(QEXIBRepAccess_var& oAccess) {
  // The caller receives the selection, not the leaf, and so does not depend on the leaf staying in
  // the model.
  oAccess = Selection();
  return oAccess.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXBRepLeaf::GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) {
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) {
    return QEXIMfGeometryAccess_var(&iSelection)->GetBRepAccesses(iKinds, ioAccesses);
  });
}

HRESULT QEXBRepLeaf::GetSubElements(QEXPathElement* iPath, QEXList<QEXPathElement_var>& ioSubPaths) {
  // The path must end with this very leaf, because its last place is what the selection takes over
  // below.
  if (!iPath || iPath->GetSize() == 0 ||
      !QEXComCmp(iPath->GetElement(iPath->GetSize()), static_cast<QEXIBuild*>(this)))
    return E_INVALIDARG;
  return AskSelection(*this, [&](QEXIBRepAccess& iSelection) {
    // The same path, ending with the selection, which decomposes it.
    QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    // Stops one short of the end. Of a path of three elements, 1 and 2 are copied and the
    // selection becomes the third; the caller's path is left unchanged.
    for (int position = 1; position < iPath->GetSize(); ++position)
      QEX_TRY(path->AddChildElement(iPath->GetElement(position)));
    QEX_TRY(path->AddChildElement(&iSelection));
    QEXListPtrQEXCell cells;
    if (iSelection.GetCells(cells) != S_OK) return E_FAIL;
    // A selection of one cell is its own only piece.
    if (cells.Size() == 1) {
      ioSubPaths.Append(path);
      return S_OK;
    }
    return QEX_var<QEXIMfSubElements>(&iSelection)->GetSubElements(path.Get(), ioSubPaths);
  });
}

// ---- The RGE

QEXRGEFeature* QEXRGEFeature::Of(QEXBaseUnknown* iRGE) {
  QEX_var<QEXIRGE> rge(iRGE);
  return dynamic_cast<QEXRGEFeature*>(rge.Get());
}

bool QEXRGEFeature::IsRemoved() {
  // The object can outlive its feature for as long as somebody holds a reference, so its methods
  // have to ask whether the feature still exists.
  return !QEXFeature::From(static_cast<QEXIRGE*>(this));
}

unsigned QEXRGEFeature::Status() {
  const QEXAttributes rge(static_cast<QEXIRGE*>(this));
  // A removed RGE reports destroyed, which lets a TTRS use the word without a separate test. The
  // state of the represented object is added on reading and not stored, since that object can be
  // removed without this RGE being built again.
  int status = static_cast<int>(kNotBuilt);
  if (IsRemoved() || FAILED(rge.Read(attr::Status, status))) return kDestroyed;
  return static_cast<unsigned>(status) | RepresentedState(rge);
}

QEXRGEFeature::~QEXRGEFeature() {
  // The imported copy lies in a geometry container, which would keep it after the RGE is gone;
  // dropping the reference alone would not remove it.
  DiscardBody(_imported);
}

void QEXRGEFeature::ReleaseCaches() {
  // With _present false, GetGeometry fails until the next Build. The last classified element is
  // kept, so GetMathRGE goes on answering.
  DiscardBody(_imported);
  _present = false;
}

QEXBaseUnknown_var QEXRGEFeature::GeometrySupport() {
  // The occurrence comes first, as it lives in a member and not in an attribute. A null result
  // means that the RGE stands on a link or on a leaf, which callers have to look at separately.
  if (!_occurrence.IsNull()) return _occurrence;
  return QEXBaseUnknown_var(Constructed().Get());
}

QEXISpecObject_var QEXRGEFeature::Link() {
  QEXISpecObject_var link;
  QEXAttributes(static_cast<QEXIRGE*>(this)).Read(attr::Link, link);
  return link;
}

QEXISpecObject_var QEXRGEFeature::Constructed() {
  QEXISpecObject_var constructed;
  QEXAttributes(static_cast<QEXIRGE*>(this)).Read(attr::Constructed, constructed);
  return constructed;
}

HRESULT QEXRGEFeature::Cell(QEXCell_var& oCell, QEXBody_var& oBody) {
  oCell = QEXCell_var();
  oBody = QEXBody_var();
  if (IsRemoved()) return E_FAIL;
  // The supports are tried in the order that Build uses: link, then occurrence or constructed
  // geometry, then leaf. Changing the order in one place would let Build classify one cell while
  // this method hands out another.
  if (!Link().IsNull()) {
    QEXListPtrQEXCell faces;
    // The copied face is there just after a Build that found it and until the caches are released;
    // without it the answer is S_FALSE, as for a cell that is gone.
    if (_imported.IsNull() || FAILED(_imported->GetCells(2, faces)) || faces.IsEmpty()) return S_FALSE;
    oCell = faces[1];
    oBody = _imported;
    return S_OK;
  }
  if (const QEXBaseUnknown_var support = GeometrySupport(); !support.IsNull()) {
    QEXListValQEXBaseUnknown_var* cells = nullptr;
    const QEXITTRSGeometry_var geometry(support.Get());
    // No body is a failure here, while a body without a cell is S_FALSE below. Reclassify records
    // the first as unresolved and the second as destroyed, so the two must stay apart.
    if (geometry.IsNull() || geometry->GetBody(oBody.Out()) != S_OK || FAILED(geometry->GetTopology(&cells)))
      return E_FAIL;
    const std::unique_ptr<QEXListValQEXBaseUnknown_var> owned(cells);
    if (!owned || owned->Size() == 0) return S_FALSE;
    oCell = QEXCell_var((*owned)[1].Get());
    return oCell.IsNull() ? S_FALSE : S_OK;
  }
  QEXISpecObject_var leaf;
  QEX_TRY(QEXAttributes(static_cast<QEXIRGE*>(this)).Read(attr::BRep, leaf));
  QEXBRepLeaf* brep = QEXBRepLeaf::Of(leaf.Get());
  if (!brep) return E_FAIL;
  const HRESULT resolved = brep->ResolveCell(oCell);
  if (resolved != S_OK) return resolved;
  oBody = brep->Solid();
  return oBody.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXRGEFeature::GetGeometry(QEXBaseUnknown_var& oGeometry) {
  oGeometry = QEXBaseUnknown_var();
  QEXCell_var cell;
  QEXBody_var body;
  // _present limits the answer to an RGE whose last Build succeeded. The cell itself is looked up
  // again rather than remembered, so it belongs to the present solid.
  if (!_present || Cell(cell, body) != S_OK) return E_FAIL;
  oGeometry = QEXBaseUnknown_var(cell.Get());
  return S_OK;
}

HRESULT QEXRGEFeature::GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) {
  oRGE.reset();
  // _present is not asked here: an RGE that has lost its face still gives the reference element of
  // its last good classification.
  if (IsRemoved() || !_classified) return E_FAIL;
  // The reference element of one element depends on nothing else: made again, it reads as it was
  // classified.
  const std::optional<QEXTTRSReference> reference = QEXTTRSClassifier::ReferenceOf(*_classified);
  if (!reference) return E_FAIL;
  oRGE = MathRGEOf(*reference);
  return S_OK;
}

HRESULT QEXRGEFeature::GetSupport(QEXBaseUnknown_var& oSupport) {
  oSupport = QEXBaseUnknown_var();
  if (IsRemoved()) return E_FAIL;
  const QEXAttributes rge(static_cast<QEXIRGE*>(this));
  if (!_occurrence.IsNull()) {
    oSupport = _occurrence;
    return S_OK;
  }
  // The creation functions each fill a different one of these attributes, so the first that is not
  // null is the support. LeafOf in the relimiting code depends on receiving the leaf itself here.
  QEXISpecObject_var support = Link();
  if (support.IsNull()) support = Constructed();
  if (support.IsNull()) QEX_TRY(rge.Read(attr::BRep, support));
  if (support.IsNull()) return E_FAIL;
  oSupport = QEXBaseUnknown_var(support.Get());
  return S_OK;
}

HRESULT QEXRGEFeature::GetSupports(QEXBaseUnknown_var& oPoint, QEXBaseUnknown_var& oLine,
                                   QEXBaseUnknown_var& oPlane) {
  oPoint = QEXBaseUnknown_var();
  oLine = QEXBaseUnknown_var();
  oPlane = QEXBaseUnknown_var();
  // No separate point, line or plane is reported: the three outputs are null even on success, so
  // callers have to test them.
  return IsRemoved() ? E_FAIL : S_OK;
}

HRESULT QEXRGEFeature::GetProductObject(QEXBaseUnknown_var& oObject) {
  oObject = _occurrence;
  // An RGE on a part's face, a link or a sketch has no occurrence and fails here, although it may
  // well have a support.
  return IsRemoved() || oObject.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXRGEFeature::GetRelatedObject(QEXBaseUnknown_var& oObject) {
  oObject = QEXBaseUnknown_var();
  if (IsRemoved()) return E_FAIL;
  // The occurrence is no feature, so it cannot be read from the RelatedObject attribute; the
  // member answers for it.
  if (!_occurrence.IsNull()) {
    oObject = _occurrence;
    return S_OK;
  }
  return RelatedObjectOf(QEXAttributes(static_cast<QEXIRGE*>(this)), oObject);
}

HRESULT QEXRGEFeature::GetCells(QEXListValQEXBaseUnknown_var& oCells, QEXListValQEXBaseUnknown_var& oBodies) {
  oCells.RemoveAll();
  oBodies.RemoveAll();
  if (IsRemoved()) return E_FAIL;
  QEXCell_var cell;
  QEXBody_var solid;
  // A missing cell is no error here: both lists stay empty and the call succeeds. Otherwise each
  // holds one entry, the cell and the body it belongs to at the same position.
  if (Cell(cell, solid) != S_OK) return S_OK;
  oCells.Append(QEXBaseUnknown_var(cell.Get()));
  oBodies.Append(QEXBaseUnknown_var(solid.Get()));
  return S_OK;
}

HRESULT QEXRGEFeature::GetOrientation(int& oSign) {
  if (IsRemoved()) return E_FAIL;
  oSign = 1;
  return S_OK;
}

HRESULT QEXRGEFeature::GetTransformation(std::unique_ptr<QEXMathTransformation>& oTransformation) {
  oTransformation.reset();
  if (IsRemoved()) return E_FAIL;
  oTransformation = std::make_unique<QEXMathTransformation>();
  return S_OK;
}

HRESULT QEXRGEFeature::GetPath(QEXPathElement** oPath) {
  if (!oPath) return E_INVALIDARG;
  *oPath = nullptr;
  if (IsRemoved()) return E_FAIL;
  // On an occurrence, an import link or a constructed geometry: the path of that object.
  QEXBaseUnknown_var built = _occurrence;
  if (built.IsNull()) built = QEXBaseUnknown_var(Link().Get());
  if (built.IsNull()) built = QEXBaseUnknown_var(Constructed().Get());
  // These supports know their own place in the document, so the path is theirs to build; one that
  // cannot build a path is a failure, with no attempt at a leaf.
  if (!built.IsNull()) {
    const QEXIBuildPath_var build(built.Get());
    return build.IsNull() ? E_FAIL : build->BuildPath(nullptr, oPath);
  }
  QEXISpecObject_var leaf;
  QEX_TRY(QEXAttributes(static_cast<QEXIRGE*>(this)).Read(attr::BRep, leaf));
  QEXBRepLeaf* brep = QEXBRepLeaf::Of(leaf.Get());
  QEXISpecObject_var part;
  QEXCellName name;
  if (!brep || FAILED(brep->Name(part, name)) || part.IsNull()) return E_FAIL;
  const QEXIBRepAccess_var face = brep->Selection();
  // The path has two steps, the part and then the selection of the cell. It is handed out once
  // both are in place, so a failure leaves a null output. The smart pointer gives up its reference
  // on return, which is why another is added for the caller, who has to release it.
  QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  if (face.IsNull() || FAILED(path->AddChildElement(part.Get())) || FAILED(path->AddChildElement(face.Get())))
    return E_FAIL;
  *oPath = path.Get();
  (*oPath)->AddRef();
  return S_OK;
}

HRESULT QEXRGEFeature::BuildOnLink(const QEXISpecObject_var& iLink) {
  QEXAttributes rge(static_cast<QEXIRGE*>(this));
  _present = false;
  // The old copy goes before the new one is asked for. If the link then cannot be read, no
  // outdated face is left for Cell to hand out.
  DiscardBody(_imported);
  QEXBody_var imported;
  const HRESULT placed = QEXImportedFace(iLink.Get(), imported);
  // A document or an instance that cannot be read leaves the face unresolved; a target without the
  // face has lost it.
  if (FAILED(placed)) return Classified(rge, kUnresolved);
  if (placed != S_OK) return Classified(rge, kDestroyed);
  _imported = imported;
  // Reclassify reaches the face through Cell, which reads _imported, so the copy has to be in
  // place first.
  return Reclassify();
}

HRESULT QEXRGEFeature::Reclassify() {
  QEXAttributes rge(static_cast<QEXIRGE*>(this));
  // Cleared before anything can fail and set again by Keep, so every early return below leaves the
  // RGE without present geometry, while _classified still holds the last good element.
  _present = false;
  const QEXTTRSClassifier classifier;
  QEXTTRSElement element;
  if (const QEX_var<QEXI2DAxis> axis(Constructed().Get()); !axis.IsNull()) {
    // A sketch's axis is a line of the model, not a cell of the solid.
    QEXMathLine line;
    if (FAILED(axis->GetLine(line))) return Classified(rge, kUnresolved);
    element = QEXTTRSClassifier::LineElement(line);
  } else {
    QEXCell_var cell;
    QEXBody_var body;
    const HRESULT found = Cell(cell, body);
    // A geometry without a body is unresolved; one whose body has no cell has lost it.
    if (FAILED(found)) return Classified(rge, kUnresolved);
    if (found != S_OK) return Classified(rge, kDestroyed);
    // The cell exists but its geometry gives no element: that is not built, as opposed to a cell
    // that is lost.
    if (FAILED(classifier.Read(cell.Get(), element))) return Classified(rge, kNotBuilt);
  }
  Keep(element);
  return Classified(rge, kSound);
}

void QEXRGEFeature::Keep(const QEXTTRSElement& iElement) {
  // A new element, so that a TTRS that shares the last one keeps it as it was classified.
  _classified = std::make_shared<const QEXTTRSElement>(iElement);
  _present = true;
}

HRESULT QEXRGEFeature::Build() {
  QEXAttributes rge(static_cast<QEXIRGE*>(this));
  // A link and a geometry support are settled by their own routes, which do not ask for a thread.
  // What follows is for an RGE on a leaf.
  if (const QEXISpecObject_var link = Link(); !link.IsNull()) return BuildOnLink(link);
  if (!GeometrySupport().IsNull()) return Reclassify();
  QEXISpecObject_var leaf;
  QEX_TRY(rge.Read(attr::BRep, leaf));
  QEXBRepLeaf* brep = QEXBRepLeaf::Of(leaf.Get());
  QEXCell_var cell;
  _present = false;
  // Without its leaf the RGE has no name left to look for, so this is recorded as destroyed and
  // not as unresolved.
  if (!brep) return Classified(rge, kDestroyed);
  const HRESULT resolved = brep->ResolveCell(cell);
  // A part that cannot be read leaves the cell unresolved; a part without the cell has lost it.
  if (FAILED(resolved)) return Classified(rge, kUnresolved);
  if (resolved != S_OK) return Classified(rge, kDestroyed);
  const QEXTTRSClassifier classifier;
  QEXTTRSElement element;
  if (FAILED(classifier.Read(cell.Get(), element))) return Classified(rge, kNotBuilt);
  // The part knows which of its faces carry a thread; their geometry does not tell.
  QEXISpecObject_var part;
  QEXAttributes(leaf.Get()).Read(attr::Part, part);
  // The kind is tested first, so the part is asked about threads for cylinders alone. The flag has
  // to be set before Keep, which stores the element as a constant that nobody can change
  // afterwards.
  element.Threaded =
      element.Kind == QEXGeometryKind::Cylinder && !QEXThreadOfFace(part.Get(), cell.Get()).IsNull();
  Keep(element);
  return Classified(rge, kSound);
}

// ---- The TTRS

QEXTTRSFeature* QEXTTRSFeature::Of(QEXBaseUnknown* iTTRS) {
  QEX_var<QEXITTRS> ttrs(iTTRS);
  return dynamic_cast<QEXTTRSFeature*>(ttrs.Get());
}

bool QEXTTRSFeature::IsRemoved() {
  return !QEXFeature::From(static_cast<QEXITTRS*>(this));
}

// Copies the codes but shares the elements, so a TTRS on one face and its RGE can hold the same
// element object. Sources and elements correspond by position; for a composite they are the
// members' elements, member after member.
QEXTTRSFeature::Kept::Kept(const QEXTTRSClassification& iClassification,
                           std::vector<std::shared_ptr<const QEXTTRSElement>> iSources)
    : Class(iClassification.Class),
      Composition(iClassification.Composition),
      SurfaceType(iClassification.SurfaceType),
      Mask(iClassification.Mask),
      Configuration(iClassification.Configuration),
      Width(iClassification.Width) {
  const std::vector<QEXTTRSElement>& elements = iClassification.Elements;
  Elements.resize(elements.size());
  for (std::size_t at = 0; at < elements.size(); ++at) {
    // A source is shared only when it holds the very bytes of the element, so that the element reads
    // back exactly as it was classified either way.
    static_assert(std::is_trivially_copyable_v<QEXTTRSElement>);
    // A missing source, a null one or a single differing byte leads to a copy of the element. The
    // comparison is strict on purpose of exactness: 0.0 and -0.0 are equal numbers with different
    // bytes, and so are not shared. A needless difference costs some memory but does not change a
    // value.
    const bool same = at < iSources.size() && iSources[at] &&
                      std::memcmp(iSources[at].get(), &elements[at], sizeof(QEXTTRSElement)) == 0;
    Elements[at] = same ? std::move(iSources[at]) : std::make_shared<const QEXTTRSElement>(elements[at]);
  }
  // Kept for a composite alone, whose reference comes from all its members. That of an elementary
  // one follows from its first element, and Reference makes it again on demand.
  if (Composition == QEXTTRSComposition::Composite && iClassification.Reference)
    CompositeReference = std::make_unique<const QEXTTRSReference>(*iClassification.Reference);
}

std::optional<QEXTTRSReference> QEXTTRSFeature::Kept::Reference() const {
  if (Composition == QEXTTRSComposition::Composite) {
    if (!CompositeReference) return std::nullopt;
    return *CompositeReference;
  }
  // An elementary classification stands on one surface, whose first element gives its reference.
  if (Elements.empty()) return std::nullopt;
  return QEXTTRSClassifier::ReferenceOf(*Elements[0]);
}

QEXTTRSClassification QEXTTRSFeature::Kept::Whole() const {
  // Undoes the constructor: the elements are copied out of their shared objects and the reference
  // is found again, because Compose takes whole classifications by value.
  QEXTTRSClassification whole;
  whole.Class = Class;
  whole.Composition = Composition;
  whole.SurfaceType = SurfaceType;
  whole.Mask = Mask;
  whole.Configuration = Configuration;
  whole.Reference = Reference();
  whole.Elements.reserve(Elements.size());
  for (const std::shared_ptr<const QEXTTRSElement>& element : Elements) whole.Elements.push_back(*element);
  whole.Width = Width;
  return whole;
}

HRESULT QEXTTRSFeature::GetClass(QEXTTRSClass& oClass) {
  if (IsRemoved()) return E_FAIL;
  // Success does not mean that the TTRS is classified: one that never was gives Unset with S_OK.
  // After a failed update this is still the last class that was found, so a caller that needs the
  // present state reads the status as well.
  oClass = _classification ? _classification->Class : QEXTTRSClass::Unset;
  return S_OK;
}

QEXTTRSComposition QEXTTRSFeature::IsComposite() {
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int composition = static_cast<int>(QEXTTRSComposition::Elementary);
  // There is no way to report a failure here, and a removed TTRS reads as elementary. Callers for
  // whom that matters test IsRemoved themselves.
  if (IsRemoved() || FAILED(ttrs.Read(attr::Composition, composition))) return QEXTTRSComposition::Elementary;
  return static_cast<QEXTTRSComposition>(composition);
}

HRESULT QEXTTRSFeature::GetComponents(QEXListValQEXBaseUnknown_var& oComponents) {
  oComponents = QEXListValQEXBaseUnknown_var();
  if (IsRemoved()) return E_FAIL;
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  for (int position = 1; position <= ttrs.Size(attr::Components); ++position) {
    QEXISpecObject_var component;
    ttrs.Read(attr::Components, component, position);
    // Empty places are passed over, so with the second of three components removed the third comes
    // out at position 2. Reclassify reads the attribute itself for this reason, to notice the gap.
    if (!component.IsNull()) oComponents.Append(QEXBaseUnknown_var(component.Get()));
  }
  return S_OK;
}

HRESULT QEXTTRSFeature::GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) {
  oRGE.reset();
  if (IsRemoved() || !_classification) return E_FAIL;
  const std::optional<QEXTTRSReference> reference = _classification->Reference();
  if (!reference) return E_FAIL;
  oRGE = MathRGEOf(*reference);
  return S_OK;
}

HRESULT QEXTTRSFeature::GetStatus(unsigned& oStatus) {
  if (IsRemoved()) return E_FAIL;
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int status = static_cast<int>(kNotBuilt);
  QEX_TRY(ttrs.Read(attr::Status, status));
  // The state of the represented object is worked out at each reading, as for an RGE. A removed
  // TTRS differs, though: it fails instead of reporting destroyed, and Reclassify makes the
  // destroyed bit out of that failure.
  oStatus = static_cast<unsigned>(status) | RepresentedState(ttrs);
  return S_OK;
}

HRESULT QEXTTRSFeature::GetTypeMask(unsigned& oMask) {
  unsigned status = 0;
  QEX_TRY(GetStatus(status));
  // These are bits of the status, not of the kind mask that GetKindMask gives. Zero means that
  // nothing calls for new geometry; an unresolved component does not count, as kBroken leaves it
  // out.
  oMask = status & kBroken;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetRelatedObject(QEXBaseUnknown_var& oObject) {
  oObject = QEXBaseUnknown_var();
  if (IsRemoved()) return E_FAIL;
  return RelatedObjectOf(QEXAttributes(static_cast<QEXITTRS*>(this)), oObject);
}

HRESULT QEXTTRSFeature::AddReferenceElement(QEXIRGE* iRGE) {
  if (!QEXRGEFeature::Of(iRGE)) return E_INVALIDARG;
  if (IsRemoved() || IsComposite() == QEXTTRSComposition::Composite) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(static_cast<QEXITTRS*>(this));
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::Components.Name()) : nullptr;
  // LocateListItem gives the position, or 0 when the RGE is not listed. Refusing one that is
  // listed keeps each RGE in the list once, so that a single removal is enough.
  if (!key || access->LocateListItem(key, iRGE) > 0) return E_FAIL;
  // The codes do not change until the next Build. If the new RGE stands on another surface than
  // the rest, that Build records not built and keeps the last classification.
  return access->SetListItem(key, iRGE);
}

HRESULT QEXTTRSFeature::RemoveReferenceElement(QEXIRGE* iRGE) {
  if (!QEXRGEFeature::Of(iRGE)) return E_INVALIDARG;
  if (IsRemoved() || IsComposite() == QEXTTRSComposition::Composite) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(static_cast<QEXITTRS*>(this));
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::Components.Name()) : nullptr;
  if (!key || access->LocateListItem(key, iRGE) == 0) return E_FAIL;
  // The last RGE can be taken away too; the next Build then has no element to classify and records
  // not built.
  return access->RemoveListValue(key, iRGE);
}

HRESULT QEXTTRSFeature::Replace(QEXBaseUnknown* iReplaced) {
  // Replacing a TTRS by itself would keep the loop below from ending, since each write would put
  // back the very object that is searched for.
  if (!iReplaced || QEXComCmp(iReplaced, static_cast<QEXITTRS*>(this))) return E_INVALIDARG;
  if (IsRemoved()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> replaced(iReplaced);
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> holders =
      replaced ? replaced->ListPointingObjects(QEXITTRS::kIID) : nullptr;
  if (!holders) return S_OK;
  for (const QEXBaseUnknown_var& holder : *holders) {
    QEXTTRSFeature* composite = QEXTTRSFeature::Of(holder.Get());
    QEX_var<QEXISpecAttrAccess> access(holder.Get());
    const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::Components.Name()) : nullptr;
    // An object can point at the replaced TTRS in other ways, for example as the object it
    // represents. Just the member lists of composites are changed.
    if (!composite || !key || composite->IsComposite() != QEXTTRSComposition::Composite) continue;
    // A composite may list the same TTRS more than once, so the search is repeated after each
    // write. Listed at places 1 and 3, it is found at 1, then at 3, then not at all, and the loop
    // ends. A failing write leaves at once, as the same place would otherwise be found again and
    // again.
    for (int position = access->LocateListItem(key, iReplaced); position > 0;
         position = access->LocateListItem(key, iReplaced))
      QEX_TRY(access->SetListItem(key, static_cast<QEXITTRS*>(this), position));
  }
  return S_OK;
}

HRESULT QEXTTRSFeature::SetReplaced(bool iReplaced) {
  if (IsRemoved()) return E_FAIL;
  return QEXAttributes(static_cast<QEXITTRS*>(this)).Write(attr::Replaced, iReplaced);
}

HRESULT QEXTTRSFeature::IsReplaced(bool& oReplaced) {
  if (IsRemoved()) return E_FAIL;
  bool replaced = false;
  QEX_TRY(QEXAttributes(static_cast<QEXITTRS*>(this)).Read(attr::Replaced, replaced));
  oReplaced = replaced;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetKindMask(unsigned& oMask) {
  if (IsRemoved()) return E_FAIL;
  oMask = _classification ? _classification->Mask : QEXBits(QEXTTRSKindMask::Preset);
  return S_OK;
}

HRESULT QEXTTRSFeature::GetConfigurationCode(int& oCode) {
  if (IsRemoved()) return E_FAIL;
  // A TTRS that was never classified gives the unknown code with S_OK, as GetClass gives Unset.
  oCode = _classification ? _classification->Configuration.Code() : QEXTTRSConfiguration::kUnknown;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetKindCode(QEXTTRSSurfaceType& oType) {
  if (IsRemoved()) return E_FAIL;
  oType = _classification ? _classification->SurfaceType : QEXTTRSSurfaceType::Preset;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetInnerTTRS(QEXITTRS** oInner) {
  if (!oInner) return E_FAIL;
  *oInner = nullptr;
  QEXTTRSSurfaceType type = QEXTTRSSurfaceType::Preset;
  QEX_TRY(GetKindCode(type));
  // Only an elementary TTRS is classified as a thread: one on the threaded faces alone.
  if (type != QEXTTRSSurfaceType::ThreadCylinder || IsComposite() != QEXTTRSComposition::Elementary)
    return E_FAIL;
  // The inner TTRS of a thread is this TTRS itself. QueryInterface adds a reference, which the
  // caller has to release.
  return QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oInner));
}

HRESULT QEXTTRSFeature::GetClassification(QEXTTRSComposition& oComposition, QEXTTRSClass& oClass,
                                          unsigned& oMask, QEXTTRSSurfaceType& oSurfaceType) {
  if (IsRemoved()) return E_FAIL;
  oComposition = IsComposite();
  QEX_TRY(GetClass(oClass));
  QEX_TRY(GetKindMask(oMask));
  return GetKindCode(oSurfaceType);
}

HRESULT QEXTTRSFeature::GetRelationCode(QEXBaseUnknown* iOther, int& oCode) {
  if (!iOther) return E_INVALIDARG;
  QEXTTRSFeature* other = QEXTTRSFeature::Of(iOther);
  if (IsRemoved() || !other || other->IsRemoved()) return E_FAIL;
  // A TTRS without a classification takes part as an unset class, for which Relate gives the
  // unknown code. The call then succeeds, so the code has to be looked at, not just the result.
  const QEXTTRSInvariance unset;
  const QEXTTRSInvariance mine = _classification ? _classification->Invariance() : unset;
  const QEXTTRSInvariance others = other->_classification ? other->_classification->Invariance() : unset;
  oCode = QEXTTRSClassifier().Relate(mine, others).Code();
  return S_OK;
}

HRESULT QEXTTRSFeature::GetKindIndicator(int& oIndicator) {
  if (IsRemoved()) return E_FAIL;
  oIndicator = 0;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetSideFlag(bool& oFlag) {
  const QEXTTRSElement* kept = _classification ? _classification->First() : nullptr;
  if (IsRemoved() || !kept) return E_FAIL;
  const QEXTTRSElement& first = *kept;
  // A plane answers true whichever way its normal points. For the rest the first element's side
  // decides: a pin gives true, a bore false, and geometry without a face false as well.
  oFlag = first.Kind == QEXGeometryKind::Plane || first.Outward;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetAxis(QEXMathAxis& oAxis, int) {
  const std::optional<QEXTTRSReference> kept = _classification ? _classification->Reference() : std::nullopt;
  if (IsRemoved() || !kept) return E_FAIL;
  const QEXTTRSReference& reference = *kept;
  switch (reference.Type) {
    case QEXMathRGEType::Point:
      // A point has no directions of its own, so the axes of the model stand in for them.
      oAxis = QEXMathAxis(reference.Point, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
      return S_OK;
    case QEXMathRGEType::Line:
    case QEXMathRGEType::LineWithPoint: {
      const QEXMathDirection& direction = reference.Line.GetDirection();
      // A line fixes one direction only. The plane normal to it supplies two more across it; how
      // they are turned about the line has no meaning for the TTRS, so callers should not build on
      // it.
      const QEXMathPlane across(reference.Point, direction);
      oAxis =
          QEXMathAxis(reference.Point, across.GetFirstDirection(), across.GetSecondDirection(), direction);
      return S_OK;
    }
    case QEXMathRGEType::Plane: {
      const QEXMathPlane& plane = reference.Plane;
      oAxis = QEXMathAxis(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                          plane.GetNormal());
      return S_OK;
    }
    case QEXMathRGEType::PlaneWithLine:
    case QEXMathRGEType::Complex: {
      const QEXMathDirection& first = reference.Line.GetDirection();
      const QEXMathDirection& normal = reference.Plane.GetNormal();
      // Normal cross first makes the system right-handed: first (1,0,0) and normal (0,0,1) give
      // the second direction (0,1,0). The line lies in the plane, so the two are perpendicular and
      // the product has unit length.
      oAxis = QEXMathAxis(reference.Point, first, normal.Cross(first), normal);
      return S_OK;
    }
  }
  return E_FAIL;
}

std::vector<QEXTTRSFeature*> QEXTTRSFeature::Members() {
  std::vector<QEXTTRSFeature*> members;
  // An elementary TTRS has RGEs, not members, and gives an empty list, which is what ends the
  // recursion of ApplyWorkMode. The pointers hold no reference and are good while the composite
  // still lists the members.
  if (IsComposite() != QEXTTRSComposition::Composite) return members;
  QEXListValQEXBaseUnknown_var components;
  GetComponents(components);
  for (const QEXBaseUnknown_var& component : components)
    if (QEXTTRSFeature* member = QEXTTRSFeature::Of(component.Get())) members.push_back(member);
  return members;
}

HRESULT QEXTTRSFeature::StoreWorkMode(int iMode) {
  QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int mode = kDesignMode;
  QEX_TRY(ttrs.Read(attr::WorkMode, mode));
  // Stops the spread of a change: dependents told below come back here through UpdateWorkMode, and
  // one whose mode stays the same tells nobody further.
  if (mode == iMode) return S_OK;
  // Written before the dependents are told, because a composite works out its own mode by reading
  // its members' modes.
  QEX_TRY(ttrs.Write(attr::WorkMode, iMode));
  QEX_var<QEXISpecAttrAccess> access(static_cast<QEXITTRS*>(this));
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> pointing =
      access ? access->ListPointingObjects(QEXITTRSWorkModeStatus::kIID) : nullptr;
  if (!pointing) return S_OK;
  for (const QEXBaseUnknown_var& object : *pointing)
    if (QEX_var<QEXITTRSWorkModeStatus> dependent(object.Get()); dependent) dependent->UpdateWorkMode();
  return S_OK;
}

HRESULT QEXTTRSFeature::SetWorkMode(int iMode) {
  if (IsRemoved()) return E_FAIL;
  bool allowed = false;
  IsWorkModeAllowed(iMode, &allowed);
  if (!allowed) return E_INVALIDARG;
  return StoreWorkMode(iMode);
}

HRESULT QEXTTRSFeature::GetWorkMode(int* oMode) {
  if (IsRemoved() || !oMode) return E_FAIL;
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int mode = kDesignMode;
  QEX_TRY(ttrs.Read(attr::WorkMode, mode));
  *oMode = mode;
  return S_OK;
}

HRESULT QEXTTRSFeature::UpdateWorkMode() {
  if (IsRemoved()) return E_FAIL;
  const std::vector<QEXTTRSFeature*> members = Members();
  // With no members to follow, the TTRS keeps the mode that it was given.
  if (members.empty()) return S_OK;
  // A composite is shown from a representation as soon as one of its members is.
  int mode = kDesignMode;
  for (QEXTTRSFeature* member : members) {
    int memberMode = kDesignMode;
    // A member whose mode cannot be read counts as being in design mode, which is the starting
    // value.
    if (SUCCEEDED(member->GetWorkMode(&memberMode)) && memberMode == kVisualisationMode) mode = memberMode;
  }
  return StoreWorkMode(mode);
}

HRESULT QEXTTRSFeature::IsWorkModeAllowed(int iMode, bool* oAllowed) {
  if (IsRemoved() || !oAllowed) return E_FAIL;
  *oAllowed = iMode == kDesignMode || iMode == kVisualisationMode;
  return S_OK;
}

HRESULT QEXTTRSFeature::ApplyWorkMode(int iMode) {
  if (IsRemoved()) return E_FAIL;
  // The members change first, and each change makes this composite work out its mode again. Going
  // back to design mode with two members, it stays in visualisation after the first and follows
  // after the second. A mode that is not allowed is refused by the deepest first member, before
  // any mode has been stored.
  for (QEXTTRSFeature* member : Members()) QEX_TRY(member->ApplyWorkMode(iMode));
  return SetWorkMode(iMode);
}

HRESULT QEXTTRSFeature::SetRespecificationState(int iState) {
  if (IsRemoved()) return E_FAIL;
  return QEXAttributes(static_cast<QEXITTRS*>(this)).Write(attr::RespecificationState, iState);
}

HRESULT QEXTTRSFeature::GetRespecificationState(int& oState, int iOption) {
  if (iOption != 0) return E_INVALIDARG;
  if (IsRemoved()) return E_FAIL;
  int state = static_cast<int>(QEXTTRSRespecification::Compute);
  QEX_TRY(QEXAttributes(static_cast<QEXITTRS*>(this)).Read(attr::RespecificationState, state));
  oState = state;
  return S_OK;
}

// Works from what the components kept at their last Build and does not read geometry. Without a
// result, ioStatus says why; with one, ioSources holds the shared elements in the order of the
// classification's elements, which Kept relies on.
std::optional<QEXTTRSClassification> QEXTTRSFeature::Reclassify(
    unsigned& ioStatus, std::vector<std::shared_ptr<const QEXTTRSElement>>& ioSources) {
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  const bool composite = IsComposite() == QEXTTRSComposition::Composite;
  std::vector<QEXTTRSElement> elements;
  std::vector<QEXTTRSClassification> members;
  ioSources.clear();
  // The loop goes on past a bad component, so the status gathers the reasons of them all and not
  // just the first.
  for (int position = 1; position <= ttrs.Size(attr::Components); ++position) {
    QEXISpecObject_var component;
    ttrs.Read(attr::Components, component, position);
    // A removed component leaves an empty place.
    if (component.IsNull()) {
      ioStatus |= kDestroyed;
      continue;
    }
    if (composite) {
      QEXTTRSFeature* member = QEXTTRSFeature::Of(component.Get());
      unsigned status = kNotBuilt;
      if (!member || FAILED(member->GetStatus(status))) status = kDestroyed;
      ioStatus |= FromComponent(status);
      // A member keeps its classification after a failed update, and it is collected even so. The
      // member's status bits decide below whether it may be used.
      if (member && member->Last()) {
        members.push_back(member->Last()->Whole());
        const auto& shared = member->Last()->Elements;
        ioSources.insert(ioSources.end(), shared.begin(), shared.end());
      }
      continue;
    }
    QEXRGEFeature* rge = QEXRGEFeature::Of(component.Get());
    ioStatus |= FromComponent(rge ? rge->Status() : kDestroyed);
    if (rge && rge->Element()) {
      elements.push_back(*rge->Element());
      ioSources.push_back(rge->SharedElement());
    }
  }
  // Has to come before classifying, because components were skipped above: a composite of three
  // with one destroyed would otherwise be composed from the remaining two and look sound.
  if (ioStatus & kBlocking) return std::nullopt;
  const QEXTTRSClassifier classifier;
  QEXTTRSClassification classification;
  const HRESULT classified =
      composite ? classifier.Compose(members, classification) : classifier.Classify(elements, classification);
  // An elementary TTRS stands on one surface: RGEs of several (one added on another face) make codes
  // that only a composite may carry, so that it cannot be built until they are one surface again.
  const bool beyondOneSurface = !composite && classification.Composition == QEXTTRSComposition::Composite;
  if (FAILED(classified) || beyondOneSurface) {
    ioStatus |= kNotBuilt;
    return std::nullopt;
  }
  return classification;
}

unsigned QEXTTRSFeature::Changes(const QEXTTRSClassification& iNow) {
  QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  bool classified = false;
  ttrs.Read(attr::Classified, classified);
  // The first classification becomes the fixed measure and reports no change; it is not written
  // again. Changes are thus told against the first state, not the previous one: a TTRS that goes
  // from cylindrical to planar and back shows ClassChanged in between and is clear of it at the
  // end.
  if (!classified) {
    ttrs.Write(attr::Classified, true);
    ttrs.Write(attr::FirstClass, static_cast<int>(iNow.Class));
    ttrs.Write(attr::FirstSurfaceType, static_cast<int>(iNow.SurfaceType));
    ttrs.Write(attr::FirstConfiguration, iNow.Configuration.Code());
    return 0;
  }
  int firstClass = 0;
  int firstType = 0;
  int firstConfiguration = QEXTTRSConfiguration::kUnknown;
  ttrs.Read(attr::FirstClass, firstClass);
  ttrs.Read(attr::FirstSurfaceType, firstType);
  ttrs.Read(attr::FirstConfiguration, firstConfiguration);
  const auto first = static_cast<QEXTTRSSurfaceType>(firstType);
  const QEXTTRSSurfaceType now = iNow.SurfaceType;
  unsigned changes = 0;
  if (static_cast<QEXTTRSClass>(firstClass) != iNow.Class) changes |= QEXBits(QEXTTRSStatus::ClassChanged);
  if (firstConfiguration != iNow.Configuration.Code())
    changes |= QEXBits(QEXTTRSStatus::AssociationCaseChanged);
  // Raised when exactly one of the two is non-canonical. A change between two canonical surfaces
  // shows in the class or the configuration instead.
  if ((first == QEXTTRSSurfaceType::NonCanonical) != (now == QEXTTRSSurfaceType::NonCanonical))
    changes |= QEXBits(QEXTTRSStatus::CanonicityChanged);
  // From Cylinder to Sphere both have a size and the bit stays clear; from Cylinder to a surface
  // outside the list it is set.
  if (IsFeatureOfSize(first) != IsFeatureOfSize(now)) changes |= QEXBits(QEXTTRSStatus::FeatureOfSizeChanged);
  return changes;
}

HRESULT QEXTTRSFeature::Build() {
  unsigned status = 0;
  // A TTRS whose members cannot be classified keeps its last classification, and says why.
  std::vector<std::shared_ptr<const QEXTTRSElement>> sources;
  // The changes are worked out just when there is a new classification, so a failed Build reports
  // its failure and no comparison with the first state.
  if (std::optional<QEXTTRSClassification> classification = Reclassify(status, sources)) {
    status |= Changes(*classification);
    // Replaces the classification as a whole. Elements that a composite above still shares live on
    // through its own pointers.
    _classification.emplace(*classification, std::move(sources));
  }
  int mode = kDesignMode;
  QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  ttrs.Read(attr::WorkMode, mode);
  // The status word starts from 0 at every Build, so the bit of the work mode has to be put back
  // from the attribute.
  if (mode == kVisualisationMode) status |= QEXBits(QEXTTRSStatus::VisualisationMode);
  return Classified(ttrs, status);
}

// Each line ties one interface of an implementing class to a feature type. The Of methods depend
// on three of them, QEXIBuild for the leaf, QEXIRGE for the RGE and QEXITTRS for the TTRS: without
// the tie the query gives null and the feature is taken for something else.
QEX_TIE(QEXBRepLeaf, QEXIBuild, kQEXBRepLeafLateType);
QEX_TIE(QEXBRepLeaf, QEXIBRepAccess, kQEXBRepLeafLateType);
QEX_TIE(QEXBRepLeaf, QEXIMfBRep, kQEXBRepLeafLateType);
QEX_TIE(QEXBRepLeaf, QEXIMfGeometryAccess, kQEXBRepLeafLateType);
QEX_TIE(QEXBRepLeaf, QEXIMfSubElements, kQEXBRepLeafLateType);
QEX_TIE(QEXRGEFeature, QEXIRGE, kQEXRGELateType);
QEX_TIE(QEXRGEFeature, QEXIRGETopology, kQEXRGELateType);
QEX_TIE(QEXRGEFeature, QEXIPathAccess, kQEXRGELateType);
QEX_TIE(QEXRGEFeature, QEXIBuild, kQEXRGELateType);
QEX_TIE(QEXRGEConnection, QEXIConnection, kQEXImportRGELateType);
QEX_TIE(QEXTTRSFeature, QEXITTRS, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXITTRSAdvanced, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXIKEBTTRS, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXITTRSAxis, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXITTRSWorkModeStatus, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXITTRSCanonicityRespec, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXIBuild, kQEXTTRSLateType);
