#include "QEXTTRSFeatures.h"

#include <algorithm>
#include <string>

#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
namespace attr {
// The B-rep leaf: the part and the name of the face, and the part's solid in which its last update found
// the face (the part's "SolidVersion"; 0 when it found none).
inline constexpr Attribute<QEXISpecObject_var> Part{"Part"};
inline constexpr Attribute<QEXUnicodeString> FaceFeature{"FaceFeature"};
inline constexpr Attribute<QEXUnicodeString> FaceRole{"FaceRole"};
inline constexpr Attribute<int> SolidVersion{"SolidVersion"};
// The RGE and the TTRS: the number of classifications made. Each new one is an edit, which puts out of
// date whatever stands on the feature, even where the status word stays the same.
inline constexpr Attribute<int> Version{"Version"};
// The RGE: its leaf.
inline constexpr Attribute<QEXISpecObject_var> BRep{"BRep"};
// The RGE and the TTRS: the status word of the last update.
inline constexpr Attribute<int> Status{"Status"};
// The TTRS: its RGEs or its member TTRS, and which; the class and surface type it was first classified
// with, once it was.
inline constexpr Attribute<QEXISpecObject_var> Components{"Components"};
inline constexpr Attribute<int> Composition{"Composition"};
inline constexpr Attribute<bool> Classified{"Classified"};
inline constexpr Attribute<int> FirstClass{"FirstClass"};
inline constexpr Attribute<int> FirstSurfaceType{"FirstSurfaceType"};
}  // namespace attr

constexpr QEXItemDecl kLeafItems[] = {{QEXItemKind::Object, attr::Part.Name()},
                                      {QEXItemKind::String, attr::FaceFeature.Name()},
                                      {QEXItemKind::String, attr::FaceRole.Name()},
                                      {QEXItemKind::Integer, attr::SolidVersion.Name()}};
constexpr QEXItemDecl kRGEItems[] = {{QEXItemKind::Integer, attr::Status.Name()},
                                     {QEXItemKind::Integer, attr::Version.Name()},
                                     {QEXItemKind::Owned, attr::BRep.Name()}};
constexpr QEXItemDecl kTTRSItems[] = {
    {QEXItemKind::Integer, attr::Status.Name()},           {QEXItemKind::Integer, attr::Version.Name()},
    {QEXItemKind::Integer, attr::Composition.Name()},      {QEXItemKind::Integer, attr::FirstClass.Name()},
    {QEXItemKind::Integer, attr::FirstSurfaceType.Name()}, {QEXItemKind::Boolean, attr::Classified.Name()},
    {QEXItemKind::Object, attr::Components.Name(), true}};

constexpr unsigned kSound = QEXBits(QEXTTRSStatus::Sound);
constexpr unsigned kNotBuilt = QEXBits(QEXTTRSStatus::NotBuilt);
constexpr unsigned kDestroyed = QEXBits(QEXTTRSStatus::ComponentDestroyed);
constexpr unsigned kBlocking = QEXBits(QEXTTRSStatus::Blocking);

// The surfaces of a feature of size: those whose size a dimension gives.
bool IsFeatureOfSize(QEXTTRSSurfaceType iType) {
  using enum QEXTTRSSurfaceType;
  return iType == Sphere || iType == Circle || iType == Cylinder || iType == ThreadCylinder ||
         iType == ParallelPlanes;
}

std::unique_ptr<QEXMathRGE> MathRGEOf(const QEXTTRSReference& iReference) {
  return std::make_unique<QEXMathRGE>(iReference.Type, iReference.Point, iReference.Line, iReference.Plane);
}

HRESULT MathRGEOf(const std::optional<QEXTTRSClassification>& iClassification,
                  std::unique_ptr<QEXMathRGE>& oRGE) {
  oRGE.reset();
  if (!iClassification || !iClassification->Reference) return E_FAIL;
  oRGE = MathRGEOf(*iClassification->Reference);
  return S_OK;
}

// Records a new classification with its status word.
HRESULT Classified(QEXAttributes& ioFeature, unsigned iStatus) {
  int version = 0;
  ioFeature.Read(attr::Version, version);
  QEX_TRY(ioFeature.Write(attr::Version, version + 1));
  return ioFeature.Write(attr::Status, static_cast<int>(iStatus));
}

// A new feature of a TTRS type in the container.
HRESULT Create(QEXIContainer* iContainer, std::string_view iLateType, const char* iName,
               QEXISpecObject_var& oFeature) {
  oFeature = QEXISpecObject_var();
  if (!iContainer) return E_INVALIDARG;
  QEXDeclareTTRSFeatureTypes();
  return iContainer->CreateFeature(iLateType.data(), iName, oFeature.Out());
}

// Updates a new feature; on a failure it is removed again.
HRESULT Finish(QEXISpecObject_var& ioFeature) {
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
  if (iMembers.size() < (composite ? 2u : 1u)) return E_INVALIDARG;
  for (const QEXISpecObject_var& member : iMembers) {
    const bool fits =
        composite ? QEXTTRSFeature::Of(member.Get()) != nullptr : QEXRGEFeature::Of(member.Get()) != nullptr;
    if (!fits) return E_INVALIDARG;
  }
  QEX_TRY(Create(iContainer, kQEXTTRSLateType, "TTRS", oTTRS));
  QEXAttributes ttrs(oTTRS.Get());
  QEX_TRY(ttrs.Write(attr::Status, static_cast<int>(kNotBuilt)));
  QEX_TRY(ttrs.Write(attr::Composition, static_cast<int>(iComposition)));
  for (const QEXISpecObject_var& member : iMembers) QEX_TRY(ttrs.Write(attr::Components, member));
  return Finish(oTTRS);
}
}  // namespace

void QEXDeclareTTRSFeatureTypes() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXBRepLeafLateType, {}, kLeafItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXRGELateType, {}, kRGEItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXTTRSLateType, {}, kTTRSItems});
    return true;
  }();
  (void)declared;
}

HRESULT QEXCreateRGE(QEXIContainer* iContainer, const QEXFaceReference& iFace, QEXISpecObject_var& oRGE) {
  oRGE = QEXISpecObject_var();
  QEXFace_var face;
  if (iFace.Resolve(face) != S_OK) return E_INVALIDARG;
  QEXISpecObject_var leaf;
  QEX_TRY(Create(iContainer, kQEXBRepLeafLateType, "BRep", leaf));
  QEXAttributes leafAttributes(leaf.Get());
  QEX_TRY(leafAttributes.Write(attr::Part, iFace.Part));
  QEX_TRY(leafAttributes.Write(attr::FaceFeature, QEXUnicodeString(iFace.Name.Feature.c_str())));
  QEX_TRY(leafAttributes.Write(attr::FaceRole, QEXUnicodeString(iFace.Name.Role.c_str())));
  // The leaf belongs to the RGE from here on: removing the RGE removes it.
  const HRESULT created = Create(iContainer, kQEXRGELateType, "RGE", oRGE);
  if (FAILED(created)) {
    if (QEXFeature* orphan = QEXFeature::From(leaf.Get())) orphan->RemoveFromModel(false);
    return created;
  }
  QEXAttributes rge(oRGE.Get());
  QEX_TRY(rge.Write(attr::Status, static_cast<int>(kNotBuilt)));
  QEX_TRY(rge.Write(attr::BRep, leaf));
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

// ---- The B-rep leaf

QEXBRepLeaf* QEXBRepLeaf::Of(QEXBaseUnknown* iLeaf) {
  QEX_var<QEXIBuild> build(iLeaf);
  return dynamic_cast<QEXBRepLeaf*>(build.Get());
}

HRESULT QEXBRepLeaf::Resolve(QEXFace_var& oFace) {
  oFace = QEXFace_var();
  const QEXAttributes leaf(static_cast<QEXIBuild*>(this));
  QEXFaceReference reference;
  QEXUnicodeString feature, role;
  QEX_TRY(leaf.Read(attr::Part, reference.Part));
  QEX_TRY(leaf.Read(attr::FaceFeature, feature));
  QEX_TRY(leaf.Read(attr::FaceRole, role));
  reference.Name = {feature.ConvertToChar(), role.ConvertToChar()};
  return reference.Resolve(oFace);
}

HRESULT QEXBRepLeaf::Build() {
  QEXAttributes leaf(static_cast<QEXIBuild*>(this));
  QEXISpecObject_var part;
  QEXFace_var face;
  int version = 0;
  if (Resolve(face) == S_OK && SUCCEEDED(leaf.Read(attr::Part, part)))
    QEXAttributes(part.Get()).Read(attr::SolidVersion, version);
  return leaf.Write(attr::SolidVersion, version);
}

// ---- The RGE

QEXRGEFeature* QEXRGEFeature::Of(QEXBaseUnknown* iRGE) {
  QEX_var<QEXIRGE> rge(iRGE);
  return dynamic_cast<QEXRGEFeature*>(rge.Get());
}

unsigned QEXRGEFeature::Status() {
  const QEXAttributes rge(static_cast<QEXIRGE*>(this));
  int status = static_cast<int>(kNotBuilt);
  if (!QEXFeature::From(static_cast<QEXIRGE*>(this)) || FAILED(rge.Read(attr::Status, status)))
    return kDestroyed;
  return static_cast<unsigned>(status);
}

HRESULT QEXRGEFeature::GetGeometry(QEXBaseUnknown_var& oGeometry) {
  oGeometry = QEXBaseUnknown_var();
  if (!QEXFeature::From(static_cast<QEXIRGE*>(this)) || !_element) return E_FAIL;
  const QEXAttributes rge(static_cast<QEXIRGE*>(this));
  QEXISpecObject_var leaf;
  QEX_TRY(rge.Read(attr::BRep, leaf));
  QEXBRepLeaf* brep = QEXBRepLeaf::Of(leaf.Get());
  QEXFace_var face;
  if (!brep || brep->Resolve(face) != S_OK) return E_FAIL;
  oGeometry = QEXBaseUnknown_var(face.Get());
  return S_OK;
}

HRESULT QEXRGEFeature::GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) {
  oRGE.reset();
  if (!QEXFeature::From(static_cast<QEXIRGE*>(this))) return E_FAIL;
  return MathRGEOf(_classification, oRGE);
}

HRESULT QEXRGEFeature::Build() {
  QEXAttributes rge(static_cast<QEXIRGE*>(this));
  QEXISpecObject_var leaf;
  QEX_TRY(rge.Read(attr::BRep, leaf));
  QEXBRepLeaf* brep = QEXBRepLeaf::Of(leaf.Get());
  QEXFace_var face;
  _element.reset();
  if (!brep || brep->Resolve(face) != S_OK) return Classified(rge, kDestroyed);
  const QEXTTRSClassifier classifier;
  QEXTTRSElement element;
  QEXTTRSClassification classification;
  if (FAILED(classifier.Read(face.Get(), element)) || FAILED(classifier.Classify({element}, classification)))
    return Classified(rge, kNotBuilt);
  _element = element;
  _classification = std::move(classification);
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

HRESULT QEXTTRSFeature::GetClass(QEXTTRSClass& oClass) {
  if (IsRemoved()) return E_FAIL;
  oClass = _classification ? _classification->Class : QEXTTRSClass::Unset;
  return S_OK;
}

QEXTTRSComposition QEXTTRSFeature::IsComposite() {
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int composition = static_cast<int>(QEXTTRSComposition::Elementary);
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
    if (!component.IsNull()) oComponents.Append(QEXBaseUnknown_var(component.Get()));
  }
  return S_OK;
}

HRESULT QEXTTRSFeature::GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) {
  oRGE.reset();
  if (IsRemoved()) return E_FAIL;
  return MathRGEOf(_classification, oRGE);
}

HRESULT QEXTTRSFeature::GetStatus(unsigned& oStatus) {
  if (IsRemoved()) return E_FAIL;
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  int status = static_cast<int>(kNotBuilt);
  QEX_TRY(ttrs.Read(attr::Status, status));
  oStatus = static_cast<unsigned>(status);
  return S_OK;
}

HRESULT QEXTTRSFeature::GetKindMask(unsigned& oMask) {
  if (IsRemoved()) return E_FAIL;
  oMask = _classification ? _classification->Mask : QEXBits(QEXTTRSKindMask::Preset);
  return S_OK;
}

HRESULT QEXTTRSFeature::GetConfigurationCode(int& oCode) {
  if (IsRemoved()) return E_FAIL;
  oCode = _classification ? _classification->Configuration.Code() : QEXTTRSConfiguration::kUnknown;
  return S_OK;
}

HRESULT QEXTTRSFeature::GetSurfaceType(QEXTTRSSurfaceType& oType) {
  if (IsRemoved()) return E_FAIL;
  oType = _classification ? _classification->SurfaceType : QEXTTRSSurfaceType::Preset;
  return S_OK;
}

std::optional<QEXTTRSClassification> QEXTTRSFeature::Reclassify(unsigned& ioStatus) {
  const QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  const bool composite = IsComposite() == QEXTTRSComposition::Composite;
  std::vector<QEXTTRSElement> elements;
  std::vector<QEXTTRSClassification> members;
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
      // A destroyed face destroys every TTRS that stands on it; any other blocking state of a member
      // makes it an invalid component.
      if (status & kDestroyed)
        ioStatus |= kDestroyed;
      else if (status & kBlocking)
        ioStatus |= QEXBits(QEXTTRSStatus::ComponentInvalid);
      if (member && member->Classification()) members.push_back(*member->Classification());
      continue;
    }
    QEXRGEFeature* rge = QEXRGEFeature::Of(component.Get());
    const unsigned status = rge ? rge->Status() : kDestroyed;
    if (status & kDestroyed)
      ioStatus |= kDestroyed;
    else if (status & kBlocking)
      ioStatus |= QEXBits(QEXTTRSStatus::ComponentInvalid);
    if (rge && rge->Element()) elements.push_back(*rge->Element());
  }
  if (ioStatus & kBlocking) return std::nullopt;
  const QEXTTRSClassifier classifier;
  QEXTTRSClassification classification;
  const HRESULT classified =
      composite ? classifier.Compose(members, classification) : classifier.Classify(elements, classification);
  if (FAILED(classified)) {
    ioStatus |= kNotBuilt;
    return std::nullopt;
  }
  return classification;
}

unsigned QEXTTRSFeature::Changes(const QEXTTRSClassification& iNow) {
  QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  bool classified = false;
  ttrs.Read(attr::Classified, classified);
  if (!classified) {
    ttrs.Write(attr::Classified, true);
    ttrs.Write(attr::FirstClass, static_cast<int>(iNow.Class));
    ttrs.Write(attr::FirstSurfaceType, static_cast<int>(iNow.SurfaceType));
    return 0;
  }
  int firstClass = 0;
  int firstType = 0;
  ttrs.Read(attr::FirstClass, firstClass);
  ttrs.Read(attr::FirstSurfaceType, firstType);
  const auto first = static_cast<QEXTTRSSurfaceType>(firstType);
  const QEXTTRSSurfaceType now = iNow.SurfaceType;
  unsigned changes = 0;
  if (static_cast<QEXTTRSClass>(firstClass) != iNow.Class) changes |= QEXBits(QEXTTRSStatus::ClassChanged);
  if ((first == QEXTTRSSurfaceType::NonCanonical) != (now == QEXTTRSSurfaceType::NonCanonical))
    changes |= QEXBits(QEXTTRSStatus::CanonicityChanged);
  if (IsFeatureOfSize(first) != IsFeatureOfSize(now)) changes |= QEXBits(QEXTTRSStatus::FeatureOfSizeChanged);
  return changes;
}

HRESULT QEXTTRSFeature::Build() {
  unsigned status = 0;
  // A TTRS whose members cannot be classified keeps its last classification, and says why.
  if (std::optional<QEXTTRSClassification> classification = Reclassify(status)) {
    status |= Changes(*classification);
    _classification = std::move(classification);
  }
  QEXAttributes ttrs(static_cast<QEXITTRS*>(this));
  return Classified(ttrs, status);
}

QEX_TIE(QEXBRepLeaf, QEXIBuild, kQEXBRepLeafLateType);
QEX_TIE(QEXRGEFeature, QEXIRGE, kQEXRGELateType);
QEX_TIE(QEXRGEFeature, QEXIBuild, kQEXRGELateType);
QEX_TIE(QEXTTRSFeature, QEXITTRS, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXITTRSAdvanced, kQEXTTRSLateType);
QEX_TIE(QEXTTRSFeature, QEXIBuild, kQEXTTRSLateType);
