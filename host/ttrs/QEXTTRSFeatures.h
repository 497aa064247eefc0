#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "QEXTTRSClassifier.h"
#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIMfSubElements.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXPart.h"
#include "features/QEXIBuild.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXCompactVector.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSAxis.h"
#include "ttrs/QEXITTRSCanonicityRespec.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

// The late types of the TTRS features. An RGE owns its B-rep leaf, which designates one face of a part
// and links the part, so that every rebuild of the part's solid puts the leaf, the RGE and every TTRS
// on it out of date; their update finds the face again and reclassifies them.
inline constexpr std::string_view kQEXBRepLeafLateType = "QEXMmrBRep";
inline constexpr std::string_view kQEXRGELateType = "QEXMmrRGE";
// An RGE on an import link (a face seen through another instance of a product) rather than on a leaf:
// an RGE that answers QEXIConnection too.
inline constexpr std::string_view kQEXImportRGELateType = "QEXMmrImportRGE";
inline constexpr std::string_view kQEXTTRSLateType = "QEXMmrTTRS";

// Declares the three types in the feature catalog, once.
QEX_HOST_API void QEXDeclareTTRSFeatureTypes();

// A new B-rep leaf in the container, on the named cell of the part (a face, an edge or a vertex), owned
// by nothing, updated: E_INVALIDARG for no container, no part feature, or a name that designates no cell
// now. The leaf keeps the name whole, so that a leaf on one piece of a split face designates that piece
// alone; a leaf on an edge of which the name gives several (the two halves of a circle) stands on the
// first.
QEX_HOST_API HRESULT QEXCreateBRepLeaf(QEXIContainer* iContainer, QEXISpecObject* iPart,
                                       const QEXCellName& iCell, QEXISpecObject_var& oLeaf);
QEX_HOST_API HRESULT QEXCreateBRepLeaf(QEXIContainer* iContainer, const QEXFaceReference& iFace,
                                       QEXISpecObject_var& oLeaf);
// A new RGE in the container that adopts the leaf (removing the RGE removes it), updated: E_INVALIDARG
// for no container, no leaf, a leaf of another container or one that belongs to something already.
QEX_HOST_API HRESULT QEXCreateRGE(QEXIContainer* iContainer, QEXISpecObject* iLeaf, QEXISpecObject_var& oRGE);
// A new RGE in the container on a new leaf on the cell or face, as the two above.
QEX_HOST_API HRESULT QEXCreateRGE(QEXIContainer* iContainer, QEXISpecObject* iPart, const QEXCellName& iCell,
                                  QEXISpecObject_var& oRGE);
QEX_HOST_API HRESULT QEXCreateRGE(QEXIContainer* iContainer, const QEXFaceReference& iFace,
                                  QEXISpecObject_var& oRGE);
// A new RGE in the container on the import link, updated: it stands on the face that QEXImportedFace
// places in the link's part, and answers QEXIConnection. E_INVALIDARG for no container, no import link
// or a link whose face cannot be placed now.
QEX_HOST_API HRESULT QEXCreateImportRGE(QEXIContainer* iContainer, QEXISpecObject* iLink,
                                        QEXISpecObject_var& oRGE);
// A new RGE in the container on a geometry of the part that is no cell of its solid: a constructed
// geometry (a feature that answers QEXITTRSGeometry), on the first cell of its body, or a sketch's axis
// (QEXI2DAxis), on its line; updated, it represents the geometry (QEXSetRelatedObject). E_INVALIDARG for
// no container, a feature that is neither, or one that has nothing to stand on now (no body, no line).
QEX_HOST_API HRESULT QEXCreateGeometryRGE(QEXIContainer* iContainer, QEXISpecObject* iGeometry,
                                          QEXISpecObject_var& oRGE);
// A new RGE in the container on an occurrence of a product that is no feature but answers for its TTRS
// geometry (QEXIPLMNavOccurrence and QEXITTRSGeometry), on the first cell of its body, updated. It
// represents the occurrence, which it holds in memory beside its feature. E_INVALIDARG for no container,
// an object that is no such occurrence, or one whose body has no cell now.
QEX_HOST_API HRESULT QEXCreateOccurrenceRGE(QEXIContainer* iContainer, QEXBaseUnknown* iOccurrence,
                                            QEXISpecObject_var& oRGE);
// A new elementary TTRS on the RGEs (one at least), or a composite of the TTRS (two at least), in the
// container, updated. E_INVALIDARG for too few members or a member of another kind.
QEX_HOST_API HRESULT QEXCreateTTRS(QEXIContainer* iContainer, const std::vector<QEXISpecObject_var>& iRGEs,
                                   QEXISpecObject_var& oTTRS);
QEX_HOST_API HRESULT QEXCreateCompositeTTRS(QEXIContainer* iContainer,
                                            const std::vector<QEXISpecObject_var>& iMembers,
                                            QEXISpecObject_var& oTTRS);

// Makes the TTRS or RGE represent the object, which GetRelatedObject gives from then on: E_INVALIDARG
// for a null argument or a first one that is no TTRS or RGE. Once the object is removed the TTRS's
// status says RepresentedInvalid.
QEX_HOST_API HRESULT QEXSetRelatedObject(QEXBaseUnknown* iTTRSOrRGE, QEXISpecObject* iObject);

// The B-rep leaf: the face, edge or vertex of a part that an RGE stands on. Its build finds the cell again
// and records the part's solid it found it in, so that every new solid puts the RGE out of date. It is a
// B-rep feature of the part as the selection of its cell is (QEXBRepSelection), and answers by that
// selection, made anew from its cell's name at each call; its sub-elements are the pieces of a split face.
class QEX_HOST_API QEXBRepLeaf final
    : public QEXExtension<QEXIBuild, QEXIBRepAccess, QEXIMfBRep, QEXIMfGeometryAccess, QEXIMfSubElements> {
 public:
  static QEXBRepLeaf* Of(QEXBaseUnknown* iLeaf);
  // The part and the cell's whole name. E_FAIL for a removed leaf.
  HRESULT Name(QEXISpecObject_var& oPart, QEXCellName& oCell);
  // The cell of the part's current solid: S_OK with it, S_FALSE when it is gone, E_FAIL when the leaf or
  // its part is removed or the part has no solid.
  HRESULT ResolveCell(QEXCell_var& oCell);
  // For a leaf on a face: the part and the face's whole name, and as QEXFaceReference::Resolve. E_FAIL
  // for a removed leaf or one on an edge or a vertex.
  HRESULT Reference(QEXFaceReference& oFace);
  HRESULT Resolve(QEXFace_var& oFace);
  // The part's current solid; null when the part is removed or has none.
  QEXBody_var Solid();
  // A new selection of its face, for the caller; null for a removed leaf or part.
  QEXIBRepAccess_var Selection();

  // QEXIBuild
  HRESULT Build() override;
  // QEXIBRepAccess, QEXIMfBRep and QEXIMfGeometryAccess: as its selection answers.
  HRESULT GetFeature(QEXISpecObject_var& oFeature) override;
  HRESULT GetLabel(QEXUnicodeString& oLabel) override;
  HRESULT GetNamingReference(QEXUnicodeString& oReference) override;
  HRESULT GetCells(QEXListPtrQEXCell& oCells) override;
  HRESULT GetCell(QEXCell_var& oCell) override;
  HRESULT GetRank(int& oRank) override;
  bool IsSameSelection(QEXBaseUnknown* iOther) override;
  HRESULT GetBRepKind(QEXBRepKind& oKind) override;
  // The selection of its face.
  HRESULT GetBRepAccess(QEXIBRepAccess_var& oAccess) override;
  HRESULT GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) override;
  // QEXIMfSubElements: the path must end with the leaf; one sub-path a piece of its face.
  HRESULT GetSubElements(QEXPathElement* iPath, QEXList<QEXPathElement_var>& ioSubPaths) override;
};

// An RGE: the classification of its face alone, from its last update. An RGE on an import link keeps
// the placed face of its last update in a body of the link's part geometry container.
class QEX_HOST_API QEXRGEFeature final
    : public QEXExtension<QEXIRGE, QEXIRGETopology, QEXIPathAccess, QEXIBuild> {
 public:
  ~QEXRGEFeature() override;
  QEXRGEFeature() = default;
  QEXRGEFeature(const QEXRGEFeature&) = delete;
  QEXRGEFeature& operator=(const QEXRGEFeature&) = delete;
  static QEXRGEFeature* Of(QEXBaseUnknown* iRGE);

  // The element of its face, from its last update; null before it, or when the face is gone. A TTRS
  // classified from it shares it, and keeps it once the RGE keeps another.
  const QEXTTRSElement* Element() const { return _present ? _classified.get() : nullptr; }
  std::shared_ptr<const QEXTTRSElement> SharedElement() const { return _present ? _classified : nullptr; }
  // Bits of QEXTTRSStatus: NotBuilt, ComponentDestroyed when its face is gone, Unresolved when its part
  // is removed, closed or has no solid, RepresentedInvalid when the object it represents is removed.
  unsigned Status();

  // QEXIRGE
  HRESULT GetGeometry(QEXBaseUnknown_var& oGeometry) override;
  HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) override;
  HRESULT GetSupport(QEXBaseUnknown_var& oSupport) override;
  HRESULT GetSupports(QEXBaseUnknown_var& oPoint, QEXBaseUnknown_var& oLine,
                      QEXBaseUnknown_var& oPlane) override;
  HRESULT GetRelatedObject(QEXBaseUnknown_var& oObject) override;
  HRESULT GetProductObject(QEXBaseUnknown_var& oObject) override;
  // QEXIRGETopology
  HRESULT GetCells(QEXListValQEXBaseUnknown_var& oCells, QEXListValQEXBaseUnknown_var& oBodies) override;
  HRESULT GetOrientation(int& oSign) override;
  HRESULT GetTransformation(std::unique_ptr<QEXMathTransformation>& oTransformation) override;
  // QEXIPathAccess: the part feature, then the selection of its face (QEXIBRepAccess).
  HRESULT GetPath(QEXPathElement** oPath) override;
  // QEXIBuild
  HRESULT Build() override;
  void ReleaseCaches() override;

 private:
  bool IsRemoved();
  // The import link it stands on; null for an RGE on a leaf.
  QEXISpecObject_var Link();
  // The constructed geometry it stands on; null for an RGE on a leaf or a link.
  QEXISpecObject_var Constructed();
  // What answers for the TTRS geometry it stands on: its occurrence, or its constructed geometry.
  QEXBaseUnknown_var GeometrySupport();
  // The cell it stands on now with the body that holds it: its leaf's face on the part's solid, the
  // imported face of its last update, or the first cell of its constructed geometry's body. S_FALSE when
  // the cell is gone, E_FAIL when it cannot be read.
  HRESULT Cell(QEXCell_var& oCell, QEXBody_var& oBody);
  // Places the link's face anew, then reclassifies.
  HRESULT BuildOnLink(const QEXISpecObject_var& iLink);
  // Classifies the cell it stands on now.
  HRESULT Reclassify();
  // Keeps the element of its face, classified.
  void Keep(const QEXTTRSElement& iElement);

  friend HRESULT QEXCreateOccurrenceRGE(QEXIContainer*, QEXBaseUnknown*, QEXISpecObject_var&);

  QEXBody_var _imported;
  // The occurrence it stands on, which no feature attribute can hold; null for the others.
  QEXBaseUnknown_var _occurrence;
  // The element of its last classification, kept when the face goes, since its reference element is
  // the RGE's math RGE; present while the face is. Null before the first classification.
  std::shared_ptr<const QEXTTRSElement> _classified;
  bool _present = false;
};

// What marks an RGE on an import link as standing on another context.
class QEX_HOST_API QEXRGEConnection final : public QEXExtension<QEXIConnection> {};

// A TTRS, elementary or composite: its codes from its last update.
class QEX_HOST_API QEXTTRSFeature final
    : public QEXExtension<QEXITTRS, QEXITTRSAdvanced, QEXIKEBTTRS, QEXITTRSAxis, QEXITTRSWorkModeStatus,
                          QEXITTRSCanonicityRespec, QEXIBuild> {
 public:
  static QEXTTRSFeature* Of(QEXBaseUnknown* iTTRS);

  // Its last classification, its reference element aside: an elementary TTRS's is that of its first
  // element, made again when asked for, so that only a composite keeps its own.
  struct Kept {
    // The elements of the classification are those of its sources, in order (the RGEs' of an elementary
    // TTRS, the members' of a composite), which it shares; copied when the sources do not match them.
    Kept(const QEXTTRSClassification& iClassification,
         std::vector<std::shared_ptr<const QEXTTRSElement>> iSources);
    // The classification whole, as it was made.
    QEXTTRSClassification Whole() const;
    std::optional<QEXTTRSReference> Reference() const;
    QEXTTRSInvariance Invariance() const { return {Class, Reference()}; }

    QEXTTRSClass Class;
    QEXTTRSComposition Composition;
    QEXTTRSSurfaceType SurfaceType;
    unsigned Mask;
    QEXTTRSConfiguration Configuration;
    // The first element; null for none.
    const QEXTTRSElement* First() const { return Elements.empty() ? nullptr : Elements[0].get(); }

    // Most TTRS stand on one element: the list takes one pointer and the room of its elements, which
    // it shares with the RGEs or members it was classified from.
    QEXCompactVector<std::shared_ptr<const QEXTTRSElement>> Elements;
    double Width;
    // A composite's reference element; null for an elementary TTRS, or a composite without one.
    std::unique_ptr<const QEXTTRSReference> CompositeReference;
  };
  // Null before its first classification.
  const Kept* Last() const { return _classification ? &*_classification : nullptr; }

  // QEXITTRS
  HRESULT GetClass(QEXTTRSClass& oClass) override;
  QEXTTRSComposition IsComposite() override;
  HRESULT GetComponents(QEXListValQEXBaseUnknown_var& oComponents) override;
  HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) override;
  HRESULT GetStatus(unsigned& oStatus) override;
  HRESULT GetTypeMask(unsigned& oMask) override;
  HRESULT GetRelatedObject(QEXBaseUnknown_var& oObject) override;
  HRESULT AddReferenceElement(QEXIRGE* iRGE) override;
  HRESULT RemoveReferenceElement(QEXIRGE* iRGE) override;
  HRESULT Replace(QEXBaseUnknown* iReplaced) override;
  HRESULT SetReplaced(bool iReplaced) override;
  HRESULT IsReplaced(bool& oReplaced) override;
  // QEXITTRSAdvanced
  HRESULT GetKindMask(unsigned& oMask) override;
  HRESULT GetConfigurationCode(int& oCode) override;
  HRESULT GetKindCode(QEXTTRSSurfaceType& oType) override;
  HRESULT GetInnerTTRS(QEXITTRS** oInner) override;
  // QEXIKEBTTRS
  HRESULT GetClassification(QEXTTRSComposition& oComposition, QEXTTRSClass& oClass, unsigned& oMask,
                            QEXTTRSSurfaceType& oSurfaceType) override;
  HRESULT GetRelationCode(QEXBaseUnknown* iOther, int& oCode) override;
  HRESULT GetKindIndicator(int& oIndicator) override;
  HRESULT GetSideFlag(bool& oFlag) override;
  // QEXITTRSAxis
  HRESULT GetAxis(QEXMathAxis& oAxis, int iReserved) override;
  // QEXITTRSWorkModeStatus
  HRESULT SetWorkMode(int iMode) override;
  HRESULT GetWorkMode(int* oMode) override;
  HRESULT UpdateWorkMode() override;
  HRESULT IsWorkModeAllowed(int iMode, bool* oAllowed) override;
  HRESULT ApplyWorkMode(int iMode) override;
  // QEXITTRSCanonicityRespec
  HRESULT SetRespecificationState(int iState) override;
  HRESULT GetRespecificationState(int& oState, int iOption) override;
  // QEXIBuild
  HRESULT Build() override;

 private:
  bool IsRemoved();
  // The live member TTRS of a composite, in order; none for an elementary TTRS.
  std::vector<QEXTTRSFeature*> Members();
  // Stores the mode; when it changed, asks the objects that point to the TTRS to update theirs.
  HRESULT StoreWorkMode(int iMode);
  // The classification of the live members; none when a member is destroyed or cannot be classified.
  // Adds to the status what the members' state gives, and gives the shared elements it stands on, in
  // the order of its elements.
  std::optional<QEXTTRSClassification> Reclassify(
      unsigned& ioStatus, std::vector<std::shared_ptr<const QEXTTRSElement>>& ioSources);
  // The bits that compare the classification with the first one, which it records when it is the first:
  // ClassChanged, AssociationCaseChanged (another configuration code), CanonicityChanged and
  // FeatureOfSizeChanged.
  unsigned Changes(const QEXTTRSClassification& iNow);

  std::optional<Kept> _classification;
};
