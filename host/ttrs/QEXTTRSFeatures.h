#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "QEXTTRSClassifier.h"
#include "documents/QEXPart.h"
#include "features/QEXIBuild.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"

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

// The B-rep leaf: the face of a part that an RGE stands on. Its build finds the face again and records
// the part's solid it found it in, so that every new solid puts the RGE out of date.
class QEX_HOST_API QEXBRepLeaf final : public QEXExtension<QEXIBuild> {
 public:
  static QEXBRepLeaf* Of(QEXBaseUnknown* iLeaf);
  // As QEXFaceReference::Resolve.
  HRESULT Resolve(QEXFace_var& oFace);
  HRESULT Build() override;
};

// An RGE: the classification of its face alone, from its last update.
class QEX_HOST_API QEXRGEFeature final : public QEXExtension<QEXIRGE, QEXIBuild> {
 public:
  static QEXRGEFeature* Of(QEXBaseUnknown* iRGE);

  // The element of its face, from its last update; none before it, or when the face is gone.
  const std::optional<QEXTTRSElement>& Element() const { return _element; }
  // Bits of QEXTTRSStatus: NotBuilt, ComponentDestroyed when its face is gone.
  unsigned Status();

  // QEXIRGE
  HRESULT GetGeometry(QEXBaseUnknown_var& oGeometry) override;
  HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) override;
  // QEXIBuild
  HRESULT Build() override;

 private:
  std::optional<QEXTTRSElement> _element;
  // Of the face alone; kept when the face goes.
  std::optional<QEXTTRSClassification> _classification;
};

// A TTRS, elementary or composite: its codes from its last update.
class QEX_HOST_API QEXTTRSFeature final : public QEXExtension<QEXITTRS, QEXITTRSAdvanced, QEXIBuild> {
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
  // QEXITTRSAdvanced
  HRESULT GetKindMask(unsigned& oMask) override;
  HRESULT GetConfigurationCode(int& oCode) override;
  HRESULT GetSurfaceType(QEXTTRSSurfaceType& oType) override;
  // QEXIBuild
  HRESULT Build() override;

 private:
  bool IsRemoved();
  // The classification of the live members; none when a member is destroyed or cannot be classified.
  // Adds to the status what the members' state gives.
  std::optional<QEXTTRSClassification> Reclassify(unsigned& ioStatus);
  // The bits that compare the classification with the first one, which it records when it is the first.
  unsigned Changes(const QEXTTRSClassification& iNow);

  std::optional<QEXTTRSClassification> _classification;
};
