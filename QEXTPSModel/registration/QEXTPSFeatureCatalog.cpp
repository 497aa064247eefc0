// The feature catalog of the annotation model: the layout of every bloc type the factories add, the
// feature types they create and the start-ups they instantiate.
//
// A bloc type lists, per kind of item, its scalar slots in index order, then at most one open list;
// items marked ByName take no index and are reached by attribute name only. Unwritten items start
// as 0, false, empty or null.

#include <vector>

#include "features/QEXFeatureCatalog.h"

namespace {
constexpr QEXItemDecl Integer(std::string_view iName) {
  return {QEXItemKind::Integer, iName};
}
constexpr QEXItemDecl Boolean(std::string_view iName) {
  return {QEXItemKind::Boolean, iName};
}
constexpr QEXItemDecl Double(std::string_view iName) {
  return {QEXItemKind::Double, iName};
}
constexpr QEXItemDecl String(std::string_view iName) {
  return {QEXItemKind::String, iName};
}
// A feature the bloc points to.
constexpr QEXItemDecl Object(std::string_view iName) {
  return {QEXItemKind::Object, iName};
}
// A feature the bloc owns, such as a knowledge parameter: it goes with its owner.
constexpr QEXItemDecl Owned(std::string_view iName) {
  return {QEXItemKind::Owned, iName};
}
// A link that may designate an object of another document. The modeler links within one document,
// so such a link is an object link; the name marks where documents will meet.
constexpr QEXItemDecl ExternalObject(std::string_view iName) {
  return Object(iName);
}
constexpr QEXItemDecl List(QEXItemDecl iItem) {
  iItem.IsList = true;
  return iItem;
}
constexpr QEXItemDecl ByName(QEXItemDecl iItem) {
  iItem.ByNameOnly = true;
  return iItem;
}

// clang-format off
// One line a kind of item, in index order.

// ---- Blocs of every annotation kind

constexpr QEXItemDecl kTTRSData[] = {List(Object("TTRS"))};
constexpr QEXItemDecl kAnnotData[] = {
    Object("Annotation"), List(Object("AnnotAdvanced")),
    Double("ZAnnotation"), Double("DeltaZ")};
constexpr QEXItemDecl kStatusData[] = {Integer("Status")};
constexpr QEXItemDecl kHiddenText[] = {String("HiddenText")};
constexpr QEXItemDecl kMajorVersionData[] = {Integer("MajorVersion")};
// The release stamp: the TTRS data level current at creation.
constexpr QEXItemDecl kKIRVOReleaseData[] = {Integer("KIRVORelease")};
constexpr QEXItemDecl kTextData[] = {String("Text")};
constexpr QEXItemDecl kDimVisuData[] = {List(Object("DimensionsVisu"))};
constexpr QEXItemDecl kTextVisuData[] = {Object("TextVisu"), String("VisuTextString")};
constexpr QEXItemDecl kFeaturesData[] = {List(Owned("_FtrList"))};
constexpr QEXItemDecl kAttLinksData[] = {Owned("AttLinks")};
// The search of a default annotation; "LinkWithGeom" stores the negation of the link mode.
constexpr QEXItemDecl kDefaultAnnot[] = {
    Boolean("LinkWithGeom"), Boolean("FiltByRad"),
    Integer("SearchAlgo"),
    Owned("Radius")};
constexpr QEXItemDecl kIsADefaultAnnot[] = {Boolean("IsADefAnnot")};
constexpr QEXItemDecl kAssociatedBasicDimData[] = {List(Object("BasicDim"))};
constexpr QEXItemDecl kPrincipalTPSData[] = {List(Object("ComplementaryTPSs"))};
constexpr QEXItemDecl kFailureFeaturesTPSData[] = {List(Object("FailureFeatures"))};
constexpr QEXItemDecl kManufacturingRequirementData[] = {List(ExternalObject("Requirement"))};

// ---- Tolerances

constexpr QEXItemDecl kToleranceData[] = {
    Integer("ToleranceType"), Integer("TolValueType"), Integer("MaterialCondition"), Integer("FreeState"),
    Integer("ToleranceZoneForm"),
    Boolean("PerpendicularDirectionValuated"), Boolean("ProjTolZone"), Boolean("ShiftedProf"),
    Boolean("StatisticalTolerancing"),
    Owned("TolNumValue"), Owned("TolTabValue"),
    ByName(Boolean("ACS")), ByName(Boolean("Reciprocity")),
    ByName(Object("PerpendicularDirection")), ByName(Object("NonUniformMMBoundry")),
    ByName(Object("NonUniformLMBoundry"))};
// "ResValueType" 0: the restrictive value is "ResNumValue"; 1: it is "ResTabValue".
constexpr QEXItemDecl kTolUnitBasisData[] = {
    Integer("ResValueType"), Integer("UnitBasisAreaRadio"),
    Boolean("RestrictiveValue"), Boolean("UnitBasis"), Boolean("UnitBasisSquareArea"),
    Owned("ResNumValue"), Owned("ResTabValue"), Owned("UnitBasisLength1"), Owned("UnitBasisLength2")};
constexpr QEXItemDecl kToleranceWiDRFData[] = {
    Integer("RefTolValueType"), Integer("DatumReferencing"), Integer("SecondRefTolType"),
    Integer("TangentPlane"),
    Owned("RefTolNumValue"), Owned("RefTolTabValue"), Owned("SecondRefTolNumValue"),
    Owned("SecondRefTolTabValue"),
    ByName(Boolean("RefinementTolerance")), ByName(Boolean("SecondRefTol")),
    ByName(Object("ReferenceFrame"))};
constexpr QEXItemDecl k3SegmentCompTolData[] = {
    Integer("Seg3RepeatedDatums"),
    Boolean("Seg3CompositeTolerance"),
    Owned("Seg3TolNumValue"), Owned("Seg3TolTabValue")};
// "CtrlIndElem": -1 each element, 1 each radial element, 0 none.
constexpr QEXItemDecl kTolFeatData[] = {Integer("CtrlIndElem"), Object("CtrlRefElem")};
constexpr QEXItemDecl kTolThreadGeomSpecData[] = {String("ThreadGeomSpec")};
constexpr QEXItemDecl kNotesTabData01[] = {
    Integer("AutoDisplayNxPosition"),
    ByName(Integer("GDTFeatureType")),
    ByName(String("TOLUpperText")), ByName(String("TOLMiddleText")), ByName(String("TOLLowerText"))};
constexpr QEXItemDecl kProjectedToleranceData[] = {
    Owned("ProjZoneLength1"), Owned("ProjZoneLength2"),
    ByName(Object("Extremity1")), ByName(Object("Dimension1")), ByName(Object("Dimension2")),
    ByName(Object("ProjTolZoneReference"))};
// The extension of a projected zone on tolerances, of an extended feature on datums.
constexpr QEXItemDecl kDatumProjectedModifierData[] = {
    Boolean("ExtendedFeature"), Boolean("ExtendedFeatureShowInDRF"),
    List(Object("ExtendedFeatureCG"))};
constexpr QEXItemDecl kShiftedProfData[] = {
    Owned("ProfNumValue"), Owned("ProfTabValue"),
    ByName(Integer("ProfTolValueType"))};
constexpr QEXItemDecl kOrientationPlaneData[] = {
    Integer("OrientationPlaneEnum"),
    Object("OrientationPlaneDF"), Object("OrientationPlaneAngleCG"), Object("OrientationPlaneAngleTED")};
constexpr QEXItemDecl kIntersectionPlaneData[] = {
    Integer("IntersectionPlaneEnum"), Object("IntersectionPlaneDF")};
constexpr QEXItemDecl kCollectionPlaneData[] = {Integer("CollectionPlaneEnum"), Object("CollectionPlaneDF")};
constexpr QEXItemDecl kDisplayCZModifierData[] = {Boolean("DisplayCZModifier")};
constexpr QEXItemDecl kTolMedianFeatureData[] = {Boolean("MedianFeature")};

// ---- Dimensions

// "ValueType": 0 numerical, 1 tabulated, 2 single limit, 4 general tolerance, 5 reference.
constexpr QEXItemDecl kDimensionData[] = {
    Integer("DimensionType"), Integer("LinearDimSubType"), Integer("ValueType"), Integer("SimpleLimitType"),
    Boolean("SymetricLowerLimit"), Boolean("EnvelopCondition"), Boolean("ControlRadius"),
    Boolean("StatisticalTolerancing"),
    Owned("UpperLimit"), Owned("LowerLimit"), Owned("TabulatedValue"), Owned("SimpleLimitValue")};
// The flag is written false with the bloc and read by no one.
constexpr QEXItemDecl kDimOrientedData[] = {Boolean("OrientFlag"), Object("OrientedBaseTTRS")};
// Both general-tolerance blocs of a dimension have this type: the first one added holds the
// attribute. The class index "TolGeneral" is declared by no bloc: declared, it would start at 0,
// the first ISO class, and override the class named here.
constexpr QEXItemDecl kDimTolGeneralStringData[] = {String("TolGeneralString")};
constexpr QEXItemDecl kDimFreeStateData[] = {Integer("FreeState")};
constexpr QEXItemDecl kGenerativeDimData[] = {Object("MFeature"), List(Object("MfParameters"))};
// The flag is written false with the bloc and read by no one.
constexpr QEXItemDecl kDimThreadPitchData[] = {Boolean("PitchFlag")};
constexpr QEXItemDecl kChamferDirection[] = {Boolean("ChamferSwapDirection")};
constexpr QEXItemDecl kDirectionTTRSData[] = {Object("DirectionTTRS")};

// ---- Datums, datum targets, reference frames, restricted areas

constexpr QEXItemDecl kCkeData[] = {Owned("TPSCke")};
constexpr QEXItemDecl kDatumData[] = {List(Object("Targets"))};
constexpr QEXItemDecl kDatumTypeData[] = {Integer("Type")};
constexpr QEXItemDecl kDatumCFData[] = {Boolean("ContactingFeature"), Object("ContactingFeatureTTRS")};
constexpr QEXItemDecl kDatumTheoreticallyExactSizeData[] = {
    Boolean("TheoreticallyExactSize"), Boolean("TheoreticallyExact2ndSize")};
constexpr QEXItemDecl kVisuTextDatumTargetIndicatorData[] = {
    Object("VisuTextDatumTargetIndicator"),
    String("VisuTextDatumTargetIndicatorString")};
// "TargetForm": 3 no size, 1 one size ("FirstDim"), 2 two sizes. "FreeLabel" holds the label the
// user gives, "Label" of the target label bloc the automatic one ("NomageAuto").
constexpr QEXItemDecl kTargetData[] = {
    Integer("TargetType"), Integer("TargetForm"),
    Boolean("NomageAuto"),
    Owned("FreeLabel"), Owned("FirstDim"), Owned("SecondDim"),
    Object("MovableDirection")};
constexpr QEXItemDecl kTargetLabelData[] = {String("Label")};
constexpr QEXItemDecl kTargetSizeDisplayData[] = {Integer("DatumTargetSizeDisplay")};
// The datums in reading order; "CompRules" holds the separator after each datum but the last.
constexpr QEXItemDecl kFrameData[] = {List(Integer("CompRules")), List(Object("Datums"))};
constexpr QEXItemDecl kFrameBoxData[] = {Owned("Box1"), Owned("Box2"), Owned("Box3")};
constexpr QEXItemDecl kDRFData[] = {Object("AxisSystem")};
constexpr QEXItemDecl kDRFDOFData[] = {List(Integer("DegreesOfFreedom"))};
constexpr QEXItemDecl kDRFModifiersData[] = {
    List(Integer("Modifier")),
    List(Boolean("DatumTranslation")),
    List(Double("BoundaryValue")),
    List(Object("SituationFeatures"))};
// A kind has one indexed list, so the second integer list is reached by name.
constexpr QEXItemDecl kDRFCollectionsData[] = {
    ByName(List(Integer("CollectionModifiers"))), List(Integer("Collections"))};
constexpr QEXItemDecl kDRFUnicityTextsData[] = {List(String("DRFUnicityTexts"))};
constexpr QEXItemDecl kPattern[] = {Object("RestrictedAreaPattern")};

// ---- Notes

// "RepresentationType": 1 the texts, 2 the ditto.
constexpr QEXItemDecl kNoaData[] = {
    Integer("RepresentationType"),
    String("NoaType"), String("FlagText"),
    Owned("RepresentationText"),
    Object("RepresentationDitto"), ByName(ExternalObject("CatalogDescriptionDitto")),
    ByName(Boolean("NoaReference"))};
constexpr QEXItemDecl kNoaEditData[] = {Boolean("NoaInstCommentsEditable")};
constexpr QEXItemDecl kNoaEnhancedData[] = {Boolean("NoaAssocInPosAndOrient"), Boolean("NoaEnhancedMode")};
constexpr QEXItemDecl kSpecialTextData[] = {List(Object("TPSSchema"))};

// ---- Sets

constexpr QEXItemDecl kSetData[] = {Boolean("CurrentSet"), List(Object("Members"))};
constexpr QEXItemDecl kSetViewData[] = {Object("ActiveView"), List(Object("Views"))};
constexpr QEXItemDecl kSetCaptureData[] = {List(Object("Captures"))};
constexpr QEXItemDecl kStandardVersionData[] = {Integer("StandardVersion")};
// Millimetres per support unit of the viewer.
constexpr QEXItemDecl kLayoutRatioData[] = {Double("LayoutRatio")};
constexpr QEXItemDecl kSetRatioData[] = {Double("DisplayRatio"), String("DisplayRatioDef")};
constexpr QEXItemDecl kSetSpecificationTypeData[] = {Integer("SpecificationType")};
// The default ISO specifications; each "CKEstring" links the knowledge string shown for its default.
constexpr QEXItemDecl kSetSupportISOData01[] = {
    Integer("LinearSizeISO14405int"), Integer("AngularSizeISO14405int"), Integer("ISO1101FCint"),
    Integer("ISO1101TFint"), Integer("ISO1101TFFint"), Integer("ISO1101TFOint"), Integer("ISO1101TFLint"),
    String("ISO1101TFstring"), String("ISO1101TFFstring"), String("ISO1101TFOstring"),
    String("ISO1101TFLstring"),
    Object("LinearSizeISO14405CKEstring"), Object("AngularSizeISO14405CKEstring"),
    Object("ISO1101FCCKEstring"), Object("ISO1101TFCKEstring"), Object("ISO1101TFFCKEstring"),
    Object("ISO1101TFOCKEstring"), Object("ISO1101TFLCKEstring")};
constexpr QEXItemDecl kSetSchemaData[] = {List(String("SchemaData"))};

// ---- Views and extraction views

constexpr QEXItemDecl kViewDataUpgrade01[] = {Object("DraftingView"), List(Object("OldDraftingViews"))};
constexpr QEXItemDecl kTTRSViewData[] = {Boolean("DefinedByTTRS"), List(Object("TTRS"))};
// The 12 coefficients of the view transformation.
constexpr QEXItemDecl kViewTransfData[] = {List(Double("ViewTransf"))};
constexpr QEXItemDecl kProjectedViewData[] = {Object("MotherView"), Double("ZFromMotherView")};
constexpr QEXItemDecl kViewRatioData[] = {Double("DisplayRatio")};
constexpr QEXItemDecl kViewSketchData[] = {Object("AnnotationSketch")};
// A rectangle in the view's coordinates.
constexpr QEXItemDecl kViewReframeArea[] = {
    Double("CornerX"), Double("CornerY"), Double("Width"), Double("Length")};
// The source views follow an object item that nothing uses.
constexpr QEXItemDecl kExtractionViewData[] = {
    Integer("ExtractionType"),
    Boolean("IsInverted"),
    Object("ReservedView"), List(Object("SourceViews"))};
constexpr QEXItemDecl kSketchProfileData[] = {
    Object("SketchProfile"), ByName(List(ExternalObject("ExtSketchProfile")))};
constexpr QEXItemDecl kViewNameData[] = {Owned("ViewName"), Owned("Name")};

// ---- Captures

// The captured lists that no bloc of their own declares are reached by name.
constexpr QEXItemDecl kCaptureDataUpgrade01[] = {
    Boolean("IsCurrent"),
    ByName(List(Object("CapturedTPSs"))), ByName(List(ExternalObject("ExtLinkCapturedTPSs"))),
    ByName(List(Object("CapturedViews"))), ByName(List(ExternalObject("ExtLinkCapturedViews"))),
    ByName(List(ExternalObject("ExtLinkCapturedCaptures")))};
constexpr QEXItemDecl kCapturedCapture[] = {List(Object("CapturedCaptures"))};
constexpr QEXItemDecl kCaptureViewDataUpgrade01[] = {
    Boolean("ActiveViewSaved"), Boolean("ClippingPlaneActive"), Boolean("ViewPointSaved"),
    ByName(Object("ActiveView")), ByName(Object("Camera"))};
// Camera values as the camera gives them; "Valuate" while they are valid.
constexpr QEXItemDecl kCameraCache[] = {
    Integer("Type"),
    Boolean("Valuate"),
    Double("XOrigin"), Double("YOrigin"), Double("ZOrigin"),
    Double("XDirection"), Double("YDirection"), Double("ZDirection"),
    Double("XZenith"), Double("YZenith"), Double("ZZenith"),
    Double("XTarget"), Double("YTarget"), Double("ZTarget"),
    Double("Angle"), Double("Zoom")};
constexpr QEXItemDecl kCapture2DLViewsData[] = {List(Object("Captured2DLViews"))};
constexpr QEXItemDecl kCaptureView3DData[] = {
    Boolean("View3DState"),
    Double("ViewXOrigin"), Double("ViewYOrigin"), Double("ViewZOrigin"),
    Double("XFstDir"), Double("YFstDir"), Double("ZFstDir"),
    Double("XSndDir"), Double("YSndDir"), Double("ZSndDir")};
// Older captures: linkable objects, with 1 or 0 a position for captured or not.
constexpr QEXItemDecl kCaptureZgIndexData[] = {List(Integer("ZgTPSIndex"))};
constexpr QEXItemDecl kCaptureZgData[] = {List(ExternalObject("CapturedZgTPSs"))};
constexpr QEXItemDecl kCaptureZgViewIndexData[] = {List(Integer("ZgViewIndex"))};
constexpr QEXItemDecl kCaptureZgViewData[] = {List(ExternalObject("CapturedZgViews"))};
constexpr QEXItemDecl kCaptureCGData[] = {List(Object("CapturedCGs"))};
constexpr QEXItemDecl kExtLinkCaptureCGData[] = {List(ExternalObject("ExtLinkCapturedCGs"))};
// Part instances and bodies of other documents are reached by name.
constexpr QEXItemDecl kCapturePartInstAndBodyDataUpgrade01[] = {
    ByName(List(ExternalObject("CapturedPartInstAndBody"))), List(Object("SpecCapturedPartInstAndBody"))};
constexpr QEXItemDecl kCaptureViewModeData[] = {Integer("ViewModeType")};

// Each bloc type, with the name its blocs usually take.
constexpr QEXBlocTypeDecl kBlocTypes[] = {
    {"QEXTPSTTRSData", kTTRSData},  // "TTRSBloc"
    {"QEXTPSAnnotData", kAnnotData},  // "AnnotBloc"
    {"QEXTPSStatusData", kStatusData},  // "StatusBloc"
    {"QEXTPSHiddenText", kHiddenText},  // "HiddenTextBloc"
    {"MajorVersionData", kMajorVersionData},  // "MajorVersionBloc"
    {"QEXTPSKIRVOReleaseData", kKIRVOReleaseData},  // "KIRVORelease"
    {"QEXTPSTextData", kTextData},  // "TextBloc"
    {"QEXTPSDimVisuData", kDimVisuData},  // "DimsVisuBloc"
    {"QEXTPSTextVisuData", kTextVisuData},  // "TextVisuBloc"
    {"QEXTPSFeaturesData", kFeaturesData},  // "AgregatedBloc"
    {"QEXTPSAttLinksData", kAttLinksData},  // "AttLinks"
    {"QEXTPSDefaultAnnot", kDefaultAnnot},  // "DefAnnotBloc"
    {"QEXTPSIsADefaultAnnot", kIsADefaultAnnot},  // "IsADefAnnotBloc"
    {"QEXTPSAssociatedBasicDimData", kAssociatedBasicDimData},  // "BasicDimBloc"
    {"QEXTPSPrincipalTPSData", kPrincipalTPSData},  // "QEXTPSPrincipalTPSDataBloc"
    {"QEXTPSFailureFeaturesTPSData", kFailureFeaturesTPSData},  // "FailureFeaturesBloc"
    {"QEXTPSManufacturingRequirementData", kManufacturingRequirementData},  // "ManufactReqBloc"

    {"QEXTPSToleranceData", kToleranceData},  // "TolBloc"
    {"QEXTPSTolUnitBasisData", kTolUnitBasisData},  // "UnitBasisBloc"
    {"QEXTPSToleranceWiDRFData", kToleranceWiDRFData},  // "TolWiDRF"
    {"QEXTPS3SegmentCompTolData", k3SegmentCompTolData},  // "Segment3Bloc"
    {"QEXTPSTolFeatData", kTolFeatData},  // "CtrlIndElemBloc"
    {"QEXTPSTolThreadGeomSpecData", kTolThreadGeomSpecData},  // "ThreadGeomSpecBloc"
    {"QEXTPSNotesTabData01", kNotesTabData01},  // "AutoDisplayNxBloc"
    {"QEXTPSProjectedToleranceData", kProjectedToleranceData},  // "ProjTolBloc"
    // "TolWithDRFProjExtBloc" on tolerances, "DatumProjExtBloc" on datums
    {"QEXTPSDatumProjectedModifierData", kDatumProjectedModifierData},
    {"QEXTPSShiftedProfData", kShiftedProfData},  // "ShiftedProfBloc"
    {"QEXTPSOrientationPlaneData", kOrientationPlaneData},  // "OrientationPlaneBloc"
    {"QEXTPSIntersectionPlaneData", kIntersectionPlaneData},  // "IntersectionPlaneBloc"
    {"QEXTPSCollectionPlaneData", kCollectionPlaneData},  // "CollectionPlaneBloc"
    {"QEXTPSDisplayCZModifierData", kDisplayCZModifierData},  // "DisplayCZModifierBloc"
    {"QEXTPSTolMedianFeatureData", kTolMedianFeatureData},  // "MedianFeatureBloc"

    {"QEXTPSDimensionData", kDimensionData},  // "DimensionBloc"
    {"QEXTPSDimOrientedData", kDimOrientedData},  // "OrientBloc"
    // "TolGeneralStringBloc"; "TolGeneralString" on older dimensions
    {"QEXTPSDimTolGeneralStringData", kDimTolGeneralStringData},
    {"QEXTPSDimFreeStateData", kDimFreeStateData},  // "DimFreeStateBloc"
    {"QEXTPSGenerativeDimData", kGenerativeDimData},  // "MfParamBloc"
    {"QEXTPSDimThreadPitchData", kDimThreadPitchData},  // "PitchBloc"
    {"QEXTPSChamferDirection", kChamferDirection},  // "ChamferDirectionBloc"
    {"QEXTPSDirectionTTRSData", kDirectionTTRSData},  // "DirectionTTRSBloc"

    {"QEXTPSCkeData", kCkeData},  // "LabelBloc"
    {"QEXTPSDatumData", kDatumData},  // "TargetsBloc"
    {"QEXTPSDatumTypeData", kDatumTypeData},  // "DatumType"
    {"QEXTPSDatumCFData", kDatumCFData},  // "DatumCFBloc"
    {"QEXTPSDatumTheoreticallyExactSizeData", kDatumTheoreticallyExactSizeData},  // "DatumTheoExactBloc"
    // "TextVisuDatumTargetBloc"
    {"QEXTPSVisuTextDatumTargetIndicatorData", kVisuTextDatumTargetIndicatorData},
    {"QEXTPSTargetData", kTargetData},  // "TargetBloc"
    {"QEXTPSTargetLabelData", kTargetLabelData},  // "TargetLabelBloc"
    {"QEXTPSTargetSizeDisplayData", kTargetSizeDisplayData},  // "TargetSizeDisplayBloc"
    {"QEXTPSFrameData", kFrameData},  // "FrameBloc"
    {"QEXTPSFrameBoxData", kFrameBoxData},  // "FrameBoxBloc"
    {"QEXTPSDRFData", kDRFData},  // "DRFBloc"
    {"QEXTPSDRFDOFData", kDRFDOFData},  // "DRFDOFBloc"
    {"QEXTPSDRFModifiersData", kDRFModifiersData},  // "DRFModifierBloc"
    {"QEXTPSDRFCollectionsData", kDRFCollectionsData},  // "DRFCollectionsBloc"
    {"QEXTPSDRFUnicityTextsData", kDRFUnicityTextsData},  // "DRFUnicityBloc"
    {"QEXTPSPattern", kPattern},  // "PatternBloc"

    {"QEXTPSNoaData", kNoaData},  // "NoaBloc"
    {"QEXTPSNoaEditData", kNoaEditData},  // "NoaEditBloc"
    {"QEXTPSNoaEnhancedData", kNoaEnhancedData},  // "NoaEnhancedBloc"
    {"QEXTPSSpecialTextData", kSpecialTextData},  // "SpecialTextBloc"

    {"QEXTPSSetData", kSetData},  // "SetBloc"
    {"QEXTPSSetViewData", kSetViewData},  // "SetViewBloc"
    {"QEXTPSSetCaptureData", kSetCaptureData},  // "SetCaptureBloc"
    {"QEXTPSStandardVersionData", kStandardVersionData},  // "StandardVersion"
    {"QEXTPSLayoutRatioData", kLayoutRatioData},  // "LayoutRatio"
    {"QEXTPSSetRatioData", kSetRatioData},  // "DisplayRatioBloc"
    {"QEXTPSSetSpecificationTypeData", kSetSpecificationTypeData},  // "SpecificationTypeBloc"
    {"QEXTPSSetSupportISOData01", kSetSupportISOData01},  // "ISO1101_14405_Bloc"
    {"QEXTPSSetSchemaData", kSetSchemaData},  // "QEXTPSSetSchemaData"

    {"QEXTPSViewDataUpgrade01", kViewDataUpgrade01},  // "ViewBloc"
    {"QEXTPSTTRSViewData", kTTRSViewData},  // "TTRSViewBloc"
    {"QEXTPSViewTransfData", kViewTransfData},  // "ViewTransfo"
    {"QEXTPSProjectedViewData", kProjectedViewData},  // "ProjectedVBloc"
    {"QEXTPSViewRatioData", kViewRatioData},  // "DisplayRatioBloc"
    {"QEXTPSViewSketchData", kViewSketchData},  // "ViewSketchBloc"
    {"QEXTPSViewReframeArea", kViewReframeArea},  // "ReframeArea"
    {"QEXTPSExtractionViewData", kExtractionViewData},  // "ExtractionBloc"
    {"QEXTPSSketchProfileData", kSketchProfileData},  // "SketchProfBloc"
    {"QEXTPSViewNameData", kViewNameData},  // "ViewNameBloc"

    {"QEXTPSCaptureDataUpgrade01", kCaptureDataUpgrade01},  // "CaptureBloc"
    {"QEXTPSCapturedCapture", kCapturedCapture},  // "CapturedCaptureBloc"
    {"QEXTPSCaptureViewDataUpgrade01", kCaptureViewDataUpgrade01},  // "CaptureViewBloc"
    {"QEXTPSCameraCache", kCameraCache},  // "CacheCam"
    {"QEXTPSCapture2DLViewsData", kCapture2DLViewsData},  // "Captured2DLViewsBloc"
    {"QEXTPSCaptureView3DData", kCaptureView3DData},  // "3DView"
    {"QEXTPSCaptureZgIndexData", kCaptureZgIndexData},  // "ZgTPSIdxBloc"
    {"QEXTPSCaptureZgData", kCaptureZgData},  // "CapZgTPSsBloc"
    {"QEXTPSCaptureZgViewIndexData", kCaptureZgViewIndexData},  // "ViewIdxBloc"
    {"QEXTPSCaptureZgViewData", kCaptureZgViewData},  // "CapZgViewsBloc"
    {"QEXTPSCaptureCGData", kCaptureCGData},  // "CaptureCGBloc"
    {"QEXTPSExtLinkCaptureCGData", kExtLinkCaptureCGData},  // "ExtLinkCaptureCGBloc"
    {"QEXTPSCapturePartInstAndBodyDataUpgrade01", kCapturePartInstAndBodyDataUpgrade01},  // "PartBodyBloc"
    {"QEXTPSCaptureViewModeData", kCaptureViewModeData},  // "ViewModeBloc"
};

// ---- Feature types: their blocs carry their data; the type itself declares only what no bloc gives.

// The kind of a basic dimension: 5 and 6 are oriented.
constexpr QEXItemDecl kBasicDim[] = {Integer("DimensionType")};
// The body, part and product a constructed-geometry manager refers to.
constexpr QEXItemDecl kCGManager[] = {Object("Body"), Object("Part"), Object("Product")};
// The part feature aggregates the sets of its document.
constexpr QEXItemDecl kMechanicalPart[] = {List(Owned("_FtrList"))};

constexpr QEXFeatureTypeDecl kFeatureTypes[] = {
    {"QEXTPSSet", {}, {}, false},
    {"QEXTPSView", {}, {}},
    {"QEXTPSExtractionView", {}, {}},
    {"QEXTPSCapture", {}, {}},
    {"QEXTPSText", {}, {}},
    {"QEXTPSFlagNote", {}, {}},
    {"QEXTPSNoa", {}, {}},
    {"QEXTPSRoughness", {}, {}},
    {"QEXTPSWeld", {}, {}},
    {"QEXTPSNonSemanticDatum", {}, {}},
    {"QEXTPSNonSemanticTarget", {}, {}},
    {"QEXTPSNonSemanticGDT", {}, {}},
    {"QEXTPSNonSemanticDimension", {}, {}},
    {"QEXTPSBasicDim", {}, kBasicDim},
    {"QEXTPSDatum", {}, {}},
    {"QEXTPSTarget", {}, {}},
    {"QEXTPSReferenceFrame", {}, {}},
    {"QEXTPSToleranceWithoutDRF", {}, {}},
    {"QEXTPSToleranceWithDRF", {}, {}},
    {"QEXTPSDimension", {}, {}},
    {"QEXTPSRestrictedArea", {}, {}},
    {"QEXTPSCoordDim", {}, {}},
    {"QEXTPSCGManager", {}, kCGManager},
    {"MechanicalPart", {}, kMechanicalPart},
};

// ---- Start-ups: features without blocs, which accept added attributes.

constexpr QEXItemDecl kResultSet[] = {Integer("KIRVORelease"), String("LightSetBlob"), String("Name")};
constexpr QEXItemDecl kHyperlink[] = {String("URLHyperlink"), Object("QEXHyperlink"), String("Name"),
                                      String("Comment"), Integer("KIRVORelease")};
// The annotation extension of a product, root of its sets in other documents.
constexpr QEXItemDecl kAnnotationExtension[] = {List(ExternalObject("TPSSets"))};

constexpr QEXFeatureTypeDecl kStartUps[] = {
    {"QEXTPSResultSet", {}, kResultSet, false},
    {"TPSEngIntent", {}, {}},
    {"TPSCkeLinks", {}, {}},
    {"QEXTPSHyperlink", {}, kHyperlink},
    {"QEXTPSExtension", {}, kAnnotationExtension},
};

// The named catalogs of start-ups that containers open.
constexpr std::string_view kContainerCatalog[] = {"QEXTPSExtension"};
constexpr std::string_view kModelCatalog[] = {"QEXTPSResultSet"};
constexpr std::string_view kGeometryCatalog[] = {
    "TPSEngIntent", "TPSCkeLinks",
    "TPSCGPoint", "TPSCGLine", "TPSCGPlane", "TPSCGCircle",
    "TPSCGCylinder", "TPSCGExtendedCylinder", "TPSCGCurve", "TPSCGThread"};
struct NamedCatalog {
  std::string_view Name;
  std::span<const std::string_view> StartUps;
};
constexpr NamedCatalog kNamedCatalogs[] = {
    {"TTRSCont.feat", kContainerCatalog},
    {"TPSModelFeature.feat", kModelCatalog},
    {"TPSGeometry.feat", kGeometryCatalog},
};

// Constructed geometries. Points are lists of three doubles in metres; lengths and angles are owned
// knowledge parameters; "Component" lists the parameters (of a thread: the geometries) that make the
// geometry up, "_FtrList" what it aggregates.
constexpr QEXItemDecl kConstructedGeometry[] = {
    Integer("GeomType"), Integer("KIRVORelease"), Integer("Status"), Integer("MajorVersion"),
    String("Name"),
    Object("RepresentedTTRS"), List(Object("TTRS"))};
constexpr QEXItemDecl kPoint[] = {List(Double("Position"))};
constexpr QEXItemDecl kLine[] = {
    List(Double("StartPoint")), List(Double("EndPoint")),
    Owned("Start"), Owned("End"),
    List(Object("Component"))};
// "Type" positions the plane (0 to 3); "Direction" is the factor applied to "Offset".
constexpr QEXItemDecl kPlane[] = {
    Integer("Type"), Integer("Direction"),
    List(Double("Position")), List(Double("LeftDownPoint")), List(Double("LeftUpPoint")),
    List(Double("RightDownPoint")), List(Double("RightUpPoint")),
    Owned("Up"), Owned("Down"), Owned("Left"), Owned("Right"), Owned("Rotation"), Owned("Angle"),
    Owned("Diameter"), Owned("InterDiameter"), Owned("DownDiameter"), Owned("UpDiameter"), Owned("Offset"),
    Object("FirstReference"), Object("SecondReference"), Object("PartThread"), List(Object("Component")),
    List(Owned("_FtrList"))};
constexpr QEXItemDecl kCircle[] = {
    List(Double("Position")), List(Double("UpPoint")),
    Owned("Diameter"),
    Object("AssocPlane"),
    List(Owned("_FtrList"))};
constexpr QEXItemDecl kCylinder[] = {
    List(Double("Position")), List(Double("StartPoint")), List(Double("EndPoint")),
    Owned("Start"), Owned("End"), Owned("Diameter"),
    Object("ReferencedTTRS"), Object("PartThread"), List(Object("Component")),
    List(Owned("_FtrList"))};
constexpr QEXItemDecl kExtendedCylinder[] = {
    List(Double("Position")), List(Double("StartPoint")), List(Double("EndPoint")),
    Owned("Length"), Owned("Offset"), Owned("Diameter"),
    Object("ReferencePlaneTTRS"), List(Object("Component")), List(Object("BasicDim")),
    List(Owned("_FtrList"))};
constexpr QEXItemDecl kCurve[] = {Boolean("FakeLengthFlag"), Double("FakeLength"), String("OperatorName")};
// A thread holds its two planes and its cylinder: they go with it.
constexpr QEXItemDecl kThread[] = {
    List(Double("StartPoint")), List(Double("EndPoint")), List(Double("Position")),
    Object("PartThread"), List(Owned("Component")),
    List(Owned("_FtrList"))};

struct ConstructedGeometry {
  std::string_view LateType;
  std::span<const QEXItemDecl> Attributes;  // after those of every constructed geometry
};
constexpr ConstructedGeometry kConstructedGeometries[] = {
    {"TPSCGPoint", kPoint},
    {"TPSCGLine", kLine},
    {"TPSCGPlane", kPlane},
    {"TPSCGCircle", kCircle},
    {"TPSCGCylinder", kCylinder},
    {"TPSCGExtendedCylinder", kExtendedCylinder},
    {"TPSCGCurve", kCurve},
    {"TPSCGThread", kThread},
};
// clang-format on

void DeclareCatalog() {
  for (const QEXBlocTypeDecl& bloc : kBlocTypes) QEXFeatureCatalog::DeclareBlocType(bloc);
  for (const QEXFeatureTypeDecl& type : kFeatureTypes) QEXFeatureCatalog::DeclareFeatureType(type);
  for (const QEXFeatureTypeDecl& startUp : kStartUps) QEXFeatureCatalog::DeclareStartUp(startUp);
  for (const NamedCatalog& catalog : kNamedCatalogs)
    QEXFeatureCatalog::DeclareNamedCatalog(catalog.Name, catalog.StartUps);
  for (const ConstructedGeometry& geometry : kConstructedGeometries) {
    std::vector<QEXItemDecl> attributes(std::begin(kConstructedGeometry), std::end(kConstructedGeometry));
    attributes.insert(attributes.end(), geometry.Attributes.begin(), geometry.Attributes.end());
    QEXFeatureCatalog::DeclareStartUp({geometry.LateType, {}, attributes});
  }
}

// Loading the library declares its catalog.
[[maybe_unused]] const bool kCatalogDeclared = (DeclareCatalog(), true);
}  // namespace
