#pragma once

#include <functional>
#include <initializer_list>

#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSRestrictedArea.h"

// The common blocs, the same wherever a creator adds them.
namespace blocs {
inline constexpr QEXBlocDecl TTRS{"TTRSBloc", "QEXTPSTTRSData", {1024, 1, 1}};
inline constexpr QEXBlocDecl Annot{"AnnotBloc", "QEXTPSAnnotData", {1, 0, 1}};
inline constexpr QEXBlocDecl Status{"StatusBloc", "QEXTPSStatusData", {1024, 2, 1}};
inline constexpr QEXBlocDecl HiddenText{"HiddenTextBloc", "QEXTPSHiddenText", {1, 0, 1}};
inline constexpr QEXBlocDecl MajorVersion{"MajorVersionBloc", "MajorVersionData", {1024, 0, 1}};
// Blocs that several kinds add, each with the same values.
inline constexpr QEXBlocDecl DimensionsVisu{"DimsVisuBloc", "QEXTPSDimVisuData", {1024, 0, 1}};
inline constexpr QEXBlocDecl TextVisu{"TextVisuBloc", "QEXTPSTextVisuData", {1024, 0, 1}};
inline constexpr QEXBlocDecl DirectionTTRS{"DirectionTTRSBloc", "QEXTPSDirectionTTRSData", {1024, 1, 1}};

// The common blocs that close most kinds, in this order and with their first values.
inline void AddStatusHiddenTextAndMajorVersion(QEXBlocWriter& ioBlocs) {
  ioBlocs.Add(Status).Integer(1, 0).Add(HiddenText).Add(MajorVersion).Integer(1, 0);
}
}  // namespace blocs

// The level of an annotation kind, the second of the pair of data levels a new feature carries.
enum class QEXTPSKindLevel : int {
  Datums = 11,           // datums, non-semantic datums and reference frames
  TolerancesFirst = 12,  // tolerances are stamped 12, then at once
  Tolerances = 13,       // 13, which stays
};

// The display defaults a kind gets once it is in its set.
enum class QEXTPSDisplayDefaults {
  None,
  NumberDisplay,     // "TPSTolNumDisplay" from the settings, and the numerical format
  ToleranceDisplay,  // "TPSTolNumDisplay" and "TPSExtLineLength", and the numerical format
  ExtensionLine,     // "TPSTolNumDisplay" and "TPSExtLineLength" only
};

// What the creation frame needs to know of a kind.
struct QEXTPSCreatedKind {
  const char* LateType;
  bool OwnsParameters;  // the container must make knowledge parameters for it
  QEXTPSDisplayDefaults Defaults;
};

// The annotation factory of a set. Every creator runs one frame: a new feature of the set's
// container named after its late type, the kind's blocs written in the kind's order, then the
// feature joins the set (lists, default name, current captures, creation manager), gets its display
// defaults and is handed back through the kind's interface. What is made stays in the document,
// whatever fails later: no creator takes a half-made feature back.
class QEXETPSFactory final : public QEXFeatureExtension<QEXITPSFactory> {
 public:
  HRESULT CreateText(QEXITPSText** oText) override;
  HRESULT CreateFlagNote(QEXITPSFlagNote** oFlagNote) override;
  HRESULT CreateRoughness(QEXITPSRoughness** oRoughness) override;
  HRESULT CreateWeld(QEXITPSWeld** oWeld) override;
  HRESULT CreateNoa(QEXITPSNoa** oNoa, bool iFlag) override;
  HRESULT CreateNoaWithDitto(IUnknown* iSource, QEXITPSNoa** oNoa, int iMode) override;
  HRESULT CreateNonSemanticDatum(QEXITPSNonSemanticDatum** oDatum) override;
  HRESULT CreateNonSemanticTarget(QEXITPSNonSemanticTarget** oTarget) override;
  HRESULT CreateNonSemanticGDT(QEXITPSNonSemanticGDT** oTolerance) override;
  HRESULT CreateNonSemanticDimension(QEXITPSNonSemanticDimension** oDimension) override;
  HRESULT CreateBasicDim(QEXITPSBasicDim** oDimension) override;
  HRESULT CreateDatum(QEXITPSDatumSimple** oDatum) override;
  HRESULT CreateDatumTarget(QEXITPSDatumTarget** oTarget) override;
  HRESULT CreateReferenceFrame(QEXITPSReferenceFrame** oFrame) override;
  HRESULT CreateToleranceWithoutDRF(QEXITPSForm** oTolerance, int iToleranceType) override;
  HRESULT CreateToleranceWithDRF(QEXITPS** oTolerance, int iToleranceType) override;
  HRESULT CreateDimension(QEXITPSDimension** oDimension, int iDimensionType) override;
  HRESULT CreateRestrictedArea(QEXITPSRestrictedArea** oArea) override;
  HRESULT CreateCoordDim(QEXITPSCoordDim** oDimension) override;

  // Puts a new feature in the set: last member of its annotation list, last owned feature when the
  // set keeps them, then its default name and the current captures, and the creation manager is
  // told. E_FAIL for a null argument, a set without blocs or without factory services, or when
  // naming or capturing fails (the feature then stays in the lists).
  HRESULT AppendToSet(QEXBaseUnknown* iFeature, QEXISpecObject* iSet);
  // Tells the set's assembly creation manager of a new feature of the set: an annotation, or a
  // constructed geometry its factory made. The manager's answer, or E_FAIL.
  static HRESULT NotifyMCXCreationManager(QEXBaseUnknown& iSet, QEXBaseUnknown* iFeature);
  // The release stamp of a new feature, through the set's factory services.
  HRESULT StampRelease(QEXBaseUnknown* iFeature);

  // The common blocs. S_OK; E_FAIL for a null feature.
  static HRESULT AddStatusBloc(QEXIEarlySpec* iFeature);
  static HRESULT AddHiddenTextBloc(QEXIEarlySpec* iFeature);
  static HRESULT AddMajorVersionBloc(QEXIEarlySpec* iFeature);
  // The kind's level, the second of the feature's data levels; the first stays. E_INVALIDARG for a
  // null feature, E_FAIL when the levels cannot be read.
  static HRESULT SetFeatureDataLevel(QEXIEarlySpec* iFeature, QEXTPSKindLevel iLevel);

  // The numerical display code "TPSTolNumDisplay" from the editor's settings at the model scale
  // of the set. E_INVALIDARG for a null feature; E_FAIL when it has no properties.
  HRESULT SetDefaultTolNumDisplay(QEXBaseUnknown* iFeature);
  // "TPSTolNumDisplay" and the extension line length "TPSExtLineLength", from the settings or, with
  // the older path, from the set's own properties and standard.
  HRESULT SetDefaultTolNumDisplayAndExtLine(QEXBaseUnknown* iFeature);
  // The default number format and display factor, on a feature that keeps them.
  static void SetDefaultNumericalFormat(QEXBaseUnknown* iFeature);

  // The name of the default area-fill pattern of the container's current drafting standard: its style
  // "Styles.AreaFill.Default.Pattern", else "STD 5". E_FAIL for a null container.
  static HRESULT GetDefaultAreaFillPattern(QEXBaseUnknown* iDraftingContainer, QEXUnicodeString& oName);
  // Gives a new restricted area the default pattern of the set's drafting standard, made in the set's
  // drafting container. The area's answer, or E_FAIL when no pattern could be made.
  HRESULT SetDefaultAreaPattern(const QEX_var<QEXITPSRestrictedArea>& iArea);

 private:
  using Blocs = std::function<void(QEXBlocWriter&)>;

  // The creation frame: a new feature of the kind, with its blocs, in the set. oFeature holds the
  // feature once it is made, also when its registration then fails.
  HRESULT Create(const QEXTPSCreatedKind& iKind, const Blocs& iBlocs, QEXISpecObject_var& oFeature);
  template <class Interface>
  HRESULT Create(const QEXTPSCreatedKind& iKind, const Blocs& iBlocs, Interface** oCreated) {
    if (!oCreated) return E_FAIL;
    *oCreated = nullptr;
    QEXISpecObject_var feature;
    QEX_TRY(Create(iKind, iBlocs, feature));
    return feature->QueryInterface(Interface::kIID, reinterpret_cast<void**>(oCreated));
  }
  void SetDisplayDefaults(QEXTPSDisplayDefaults iDefaults, QEXBaseUnknown* iFeature);

  // The release stamp, then the kind's level.
  void Stamp(QEXIEarlySpec& iFeature, std::initializer_list<QEXTPSKindLevel> iLevels);
};
