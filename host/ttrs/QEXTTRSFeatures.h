#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "QEXTTRSClassifier.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXPart.h"
#include "features/QEXIBuild.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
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
inline constexpr std::string_view kQEXTTRSLateType = "QEXMmrTTRS";

// Declares the three types in the feature catalog, once.
QEX_HOST_API void QEXDeclareTTRSFeatureTypes();

// A new RGE in the container, on the face, updated: E_INVALIDARG for no container or a face reference
// that designates no face now.
QEX_HOST_API HRESULT QEXCreateRGE(QEXIContainer* iContainer, const QEXFaceReference& iFace,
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

// The B-rep leaf: the face of a part that an RGE stands on. Its build finds the face again and records
// the part's solid it found it in, so that every new solid puts the RGE out of date.
class QEX_HOST_API QEXBRepLeaf final : public QEXExtension<QEXIBuild> {
 public:
  static QEXBRepLeaf* Of(QEXBaseUnknown* iLeaf);
  // As QEXFaceReference::Resolve.
  HRESULT Resolve(QEXFace_var& oFace);
  // The part's current solid; null when the part is removed or has none.
  QEXBody_var Solid();
  HRESULT Build() override;
};

// An RGE: the classification of its face alone, from its last update.
class QEX_HOST_API QEXRGEFeature final
    : public QEXExtension<QEXIRGE, QEXIRGETopology, QEXIPathAccess, QEXIBuild> {
 public:
  static QEXRGEFeature* Of(QEXBaseUnknown* iRGE);

  // The element of its face, from its last update; none before it, or when the face is gone.
  const std::optional<QEXTTRSElement>& Element() const { return _element; }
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
  // QEXIRGETopology
  HRESULT GetCells(QEXListValQEXBaseUnknown_var& oCells, QEXListValQEXBaseUnknown_var& oBodies) override;
  HRESULT GetOrientation(int& oSign) override;
  HRESULT GetTransformation(std::unique_ptr<QEXMathTransformation>& oTransformation) override;
  // QEXIPathAccess: the part feature, then the selection of its face (QEXIBRepAccess).
  HRESULT GetPath(QEXPathElement** oPath) override;
  // QEXIBuild
  HRESULT Build() override;

 private:
  bool IsRemoved();

  std::optional<QEXTTRSElement> _element;
  // Of the face alone; kept when the face goes.
  std::optional<QEXTTRSClassification> _classification;
};

// A TTRS, elementary or composite: its codes from its last update.
class QEX_HOST_API QEXTTRSFeature final
    : public QEXExtension<QEXITTRS, QEXITTRSAdvanced, QEXIKEBTTRS, QEXITTRSAxis, QEXITTRSWorkModeStatus,
                          QEXITTRSCanonicityRespec, QEXIBuild> {
 public:
  static QEXTTRSFeature* Of(QEXBaseUnknown* iTTRS);

  // None before its first classification.
  const std::optional<QEXTTRSClassification>& Classification() const { return _classification; }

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
  HRESULT GetSurfaceType(QEXTTRSSurfaceType& oType) override;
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
  HRESULT GetWorkMode(int& oMode) override;
  HRESULT UpdateWorkMode() override;
  HRESULT IsWorkModeAllowed(int iMode, bool& oAllowed) override;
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
  // Adds to the status what the members' state gives.
  std::optional<QEXTTRSClassification> Reclassify(unsigned& ioStatus);
  // The bits that compare the classification with the first one, which it records when it is the first:
  // ClassChanged, AssociationCaseChanged (another configuration code), CanonicityChanged and
  // FeatureOfSizeChanged.
  unsigned Changes(const QEXTTRSClassification& iNow);

  std::optional<QEXTTRSClassification> _classification;
};
