#pragma once

#include "features/QEXAttributes.h"

// The annotation model's named attributes, each spelled once with the type of its value.
namespace attr {
// The TTRS an annotation applies to, in order (a list of links; positions from 1 may be empty).
inline constexpr Attribute<QEXISpecObject_var> TTRS{"TTRS"};
// Free text attached to an annotation and not displayed.
inline constexpr Attribute<QEXUnicodeString> HiddenText{"HiddenText"};
// The name a result set keeps for itself.
inline constexpr Attribute<QEXUnicodeString> Name{"Name"};
// The semantic status last stored (QEXTPSSemanticStatus); 0 when never stored or cleared.
inline constexpr Attribute<int> Status{"Status"};
}  // namespace attr

// The tolerance zone of a geometrical tolerance.
namespace attr {
// The tolerance's type code, whose meaning depends on its kind (with or without a reference frame).
inline constexpr Attribute<int> ToleranceType{"ToleranceType"};
// The knowledge length parameter that holds the tolerance value, in metres.
inline constexpr Attribute<QEXISpecObject_var> TolNumValue{"TolNumValue"};
// 0 a plain value, 1 a value given by a named parameter, 2 a non-uniform zone.
inline constexpr Attribute<int> TolValueType{"TolValueType"};
// The zone form code last written (-1 to 21); the zone form itself is computed from the geometry.
inline constexpr Attribute<int> ToleranceZoneForm{"ToleranceZoneForm"};
// The TTRS that gives the zone its perpendicular direction, and whether one is in force.
inline constexpr Attribute<QEXISpecObject_var> PerpendicularDirection{"PerpendicularDirection"};
inline constexpr Attribute<bool> PerpendicularDirectionValuated{"PerpendicularDirectionValuated"};
// The two TTRS that bound a non-uniform zone.
inline constexpr Attribute<QEXISpecObject_var> NonUniformMMBoundry{"NonUniformMMBoundry"};
inline constexpr Attribute<QEXISpecObject_var> NonUniformLMBoundry{"NonUniformLMBoundry"};
// The any-cross-section modifier.
inline constexpr Attribute<bool> ACS{"ACS"};
// The shifted-profile flag.
inline constexpr Attribute<bool> ShiftedProf{"ShiftedProf"};
}  // namespace attr

// What the set's factory services write and test on the features they complete.
namespace attr {
// Declared on a feature stamped with the data level of the system that made it.
inline constexpr Attribute<int> KIRVORelease{"KIRVORelease"};
// The display ratio of a set or a view, and the set's text of it ("1:1").
inline constexpr Attribute<double> DisplayRatio{"DisplayRatio"};
inline constexpr Attribute<QEXUnicodeString> DisplayRatioDef{"DisplayRatioDef"};
// Optional data of dimensions: the chamfer's direction swapped, the free state.
inline constexpr Attribute<bool> ChamferSwapDirection{"ChamferSwapDirection"};
inline constexpr Attribute<int> FreeState{"FreeState"};
// The choice of auxiliary plane of a tolerance, for each kind of plane indicator.
inline constexpr Attribute<int> OrientationPlaneEnum{"OrientationPlaneEnum"};
inline constexpr Attribute<int> IntersectionPlaneEnum{"IntersectionPlaneEnum"};
inline constexpr Attribute<int> CollectionPlaneEnum{"CollectionPlaneEnum"};
// How a datum target shows its sizes, and the text that shows them.
inline constexpr Attribute<int> DatumTargetSizeDisplay{"DatumTargetSizeDisplay"};
inline constexpr Attribute<QEXISpecObject_var> TextVisu{"TextVisu"};
// The third segment of a composite tolerance: its flag and its value, by number or by name.
inline constexpr Attribute<bool> Seg3CompositeTolerance{"Seg3CompositeTolerance"};
inline constexpr Attribute<QEXISpecObject_var> Seg3TolNumValue{"Seg3TolNumValue"};
inline constexpr Attribute<QEXISpecObject_var> Seg3TolTabValue{"Seg3TolTabValue"};
// A projected zone: its first extremity; the extended feature that newer standards draw instead.
inline constexpr Attribute<QEXISpecObject_var> Extremity1{"Extremity1"};
inline constexpr Attribute<bool> ExtendedFeature{"ExtendedFeature"};
// How the shift of a shifted profile is given.
inline constexpr Attribute<int> ProfTolValueType{"ProfTolValueType"};
// The search radius of a default annotation (a length parameter) and whether it filters by it.
inline constexpr Attribute<QEXISpecObject_var> Radius{"Radius"};
inline constexpr Attribute<bool> FiltByRad{"FiltByRad"};
// The basic dimensions that locate an annotation.
inline constexpr Attribute<QEXISpecObject_var> BasicDim{"BasicDim"};
// The feature that holds an annotation's links to knowledge parameters.
inline constexpr Attribute<QEXISpecObject_var> AttLinks{"AttLinks"};
}  // namespace attr

// Groups of annotations.
namespace attr {
// The complementary annotations of a principal one, from position 1; positions may be empty.
inline constexpr Attribute<QEXISpecObject_var> ComplementaryTPSs{"ComplementaryTPSs"};
}  // namespace attr

// Annotation views.
namespace attr {
// The drafting views a view had before its current one, while annotations are still drawn in them.
inline constexpr Attribute<QEXISpecObject_var> OldDraftingViews{"OldDraftingViews"};
// The 12 coefficients of the placement of a view's plane in the axis of its first TTRS.
inline constexpr Attribute<double> ViewTransf{"ViewTransf"};
// The rectangle of a view to frame, in the view's coordinates: its corner, its extent along x from the
// corner ("Width") and along y ("Length").
inline constexpr Attribute<double> CornerX{"CornerX"};
inline constexpr Attribute<double> CornerY{"CornerY"};
inline constexpr Attribute<double> Width{"Width"};
inline constexpr Attribute<double> Length{"Length"};
// The view name an extraction view owns, and the knowledge parameter of the whole name (spelled as the
// name of a result set, of another type on another kind of feature).
inline constexpr Attribute<QEXISpecObject_var> ViewName{"ViewName"};
inline constexpr Attribute<QEXISpecObject_var> ViewNameLiteral{"Name"};
// The drafting view a view shows its annotations in now.
inline constexpr Attribute<QEXISpecObject_var> DraftingView{"DraftingView"};
// The view a projected view is placed from, and its offset along its normal, millimetres.
inline constexpr Attribute<QEXISpecObject_var> MotherView{"MotherView"};
inline constexpr Attribute<double> ZFromMotherView{"ZFromMotherView"};
// The 2D layout view a view is shown in.
inline constexpr Attribute<QEXISpecObject_var> AnnotationSketch{"AnnotationSketch"};
// An extraction view's profile sketch: in its own document, or as a link into another (a list of
// one external link).
inline constexpr Attribute<QEXISpecObject_var> SketchProfile{"SketchProfile"};
inline constexpr Attribute<QEXISpecObject_var> ExtSketchProfile{"ExtSketchProfile"};
// The extraction view takes the other side of its profile.
inline constexpr Attribute<bool> IsInverted{"IsInverted"};
}  // namespace attr

// Annotation sets.
namespace attr {
// The members of a set that has no aggregated features, from position 1.
inline constexpr Attribute<QEXISpecObject_var> Members{"Members"};
// A set read as a tolerancing schema: its two texts, then the set's change stamp ("%d") when taken.
inline constexpr Attribute<QEXUnicodeString> SchemaData{"SchemaData"};
}  // namespace attr

// Captures. Lists run from position 1; "ExtLink" lists, the legacy lists ("Zg") and
// "CapturedPartInstAndBody" hold links into other documents, read with a resolution mode.
namespace attr {
// The capture is its set's current capture.
inline constexpr Attribute<bool> IsCurrent{"IsCurrent"};
// What it captures: annotations, views, nested captures, constructed geometries, part instances and
// bodies, 2D layout views of its own document, and of others.
inline constexpr Attribute<QEXISpecObject_var> CapturedTPSs{"CapturedTPSs"};
inline constexpr Attribute<QEXISpecObject_var> ExtLinkCapturedTPSs{"ExtLinkCapturedTPSs"};
inline constexpr Attribute<QEXISpecObject_var> CapturedViews{"CapturedViews"};
inline constexpr Attribute<QEXISpecObject_var> ExtLinkCapturedViews{"ExtLinkCapturedViews"};
inline constexpr Attribute<QEXISpecObject_var> CapturedCaptures{"CapturedCaptures"};
inline constexpr Attribute<QEXISpecObject_var> ExtLinkCapturedCaptures{"ExtLinkCapturedCaptures"};
inline constexpr Attribute<QEXISpecObject_var> CapturedCGs{"CapturedCGs"};
inline constexpr Attribute<QEXISpecObject_var> ExtLinkCapturedCGs{"ExtLinkCapturedCGs"};
inline constexpr Attribute<QEXISpecObject_var> SpecCapturedPartInstAndBody{"SpecCapturedPartInstAndBody"};
inline constexpr Attribute<QEXISpecObject_var> CapturedPartInstAndBody{"CapturedPartInstAndBody"};
inline constexpr Attribute<QEXISpecObject_var> Captured2DLViews{"Captured2DLViews"};
// Older captures: linkable objects, and a parallel list of 1 (captured) or 0 a position.
inline constexpr Attribute<QEXISpecObject_var> CapturedZgTPSs{"CapturedZgTPSs"};
inline constexpr Attribute<int> ZgTPSIndex{"ZgTPSIndex"};
inline constexpr Attribute<QEXISpecObject_var> CapturedZgViews{"CapturedZgViews"};
inline constexpr Attribute<int> ZgViewIndex{"ZgViewIndex"};
// The camera feature, and the view that was active with whether it and the viewpoint are saved.
inline constexpr Attribute<QEXISpecObject_var> Camera{"Camera"};
inline constexpr Attribute<QEXISpecObject_var> ActiveView{"ActiveView"};
inline constexpr Attribute<bool> ActiveViewSaved{"ActiveViewSaved"};
inline constexpr Attribute<bool> ViewPointSaved{"ViewPointSaved"};
inline constexpr Attribute<bool> ClippingPlaneActive{"ClippingPlaneActive"};
// The cached camera, as the camera gives its values, while "Valuate" holds.
inline constexpr Attribute<bool> Valuate{"Valuate"};
inline constexpr Attribute<double> XOrigin{"XOrigin"};
inline constexpr Attribute<double> YOrigin{"YOrigin"};
inline constexpr Attribute<double> ZOrigin{"ZOrigin"};
inline constexpr Attribute<double> XDirection{"XDirection"};
inline constexpr Attribute<double> YDirection{"YDirection"};
inline constexpr Attribute<double> ZDirection{"ZDirection"};
inline constexpr Attribute<double> XZenith{"XZenith"};
inline constexpr Attribute<double> YZenith{"YZenith"};
inline constexpr Attribute<double> ZZenith{"ZZenith"};
inline constexpr Attribute<double> XTarget{"XTarget"};
inline constexpr Attribute<double> YTarget{"YTarget"};
inline constexpr Attribute<double> ZTarget{"ZTarget"};
// The view angle (spelled as a constructed plane's angle parameter, of another type on another kind of
// feature).
inline constexpr Attribute<double> CameraAngle{"Angle"};
inline constexpr Attribute<double> Zoom{"Zoom"};
// Shown as a 3D view, on the frame of its origin and first and second directions.
inline constexpr Attribute<bool> View3DState{"View3DState"};
inline constexpr Attribute<double> ViewXOrigin{"ViewXOrigin"};
inline constexpr Attribute<double> ViewYOrigin{"ViewYOrigin"};
inline constexpr Attribute<double> ViewZOrigin{"ViewZOrigin"};
inline constexpr Attribute<double> XFstDir{"XFstDir"};
inline constexpr Attribute<double> YFstDir{"YFstDir"};
inline constexpr Attribute<double> ZFstDir{"ZFstDir"};
inline constexpr Attribute<double> XSndDir{"XSndDir"};
inline constexpr Attribute<double> YSndDir{"YSndDir"};
inline constexpr Attribute<double> ZSndDir{"ZSndDir"};
// The view mode type, as callers give it.
inline constexpr Attribute<int> ViewModeType{"ViewModeType"};
}  // namespace attr

// The drafting representation of an annotation or a capture.
namespace attr {
// The drafting annotation that draws the feature.
inline constexpr Attribute<QEXISpecObject_var> Annotation{"Annotation"};
// The height of the annotation's plane along the normal of the drafting view's plane, millimetres.
inline constexpr Attribute<double> ZAnnotation{"ZAnnotation"};
// A dimension's height above the plane's, millimetres.
inline constexpr Attribute<double> DeltaZ{"DeltaZ"};
// Further drafting objects of the representation (positions from 1 may be empty).
inline constexpr Attribute<QEXISpecObject_var> AnnotAdvanced{"AnnotAdvanced"};
}  // namespace attr

// Size dimensions: what they measure, how their limits are given and their limits.
namespace attr {
// 1 linear, 2 angular, 3 second linear, 4 chamfer, 5 oriented linear, 6 oriented angular (on basic
// dimensions too).
inline constexpr Attribute<int> DimensionType{"DimensionType"};
inline constexpr Attribute<int> LinearDimSubType{"LinearDimSubType"};
// The value type as stored: the interface's code less one.
inline constexpr Attribute<int> ValueType{"ValueType"};
// 1 the single limit is a maximum, 0 a minimum.
inline constexpr Attribute<int> SimpleLimitType{"SimpleLimitType"};
inline constexpr Attribute<bool> SymetricLowerLimit{"SymetricLowerLimit"};
inline constexpr Attribute<bool> EnvelopCondition{"EnvelopCondition"};
// The owned knowledge parameters of the limits (metres, or radians), of the tolerance class and of
// the single limit.
inline constexpr Attribute<QEXISpecObject_var> UpperLimit{"UpperLimit"};
inline constexpr Attribute<QEXISpecObject_var> LowerLimit{"LowerLimit"};
inline constexpr Attribute<QEXISpecObject_var> TabulatedValue{"TabulatedValue"};
inline constexpr Attribute<QEXISpecObject_var> SimpleLimitValue{"SimpleLimitValue"};
// The name of the general tolerance the dimension follows.
inline constexpr Attribute<QEXUnicodeString> TolGeneralString{"TolGeneralString"};
// The TTRS an oriented dimension is oriented by, and the flag written with it.
inline constexpr Attribute<QEXISpecObject_var> OrientedBaseTTRS{"OrientedBaseTTRS"};
inline constexpr Attribute<bool> OrientFlag{"OrientFlag"};
// The TTRS of the direction the user chose for a dimension.
inline constexpr Attribute<QEXISpecObject_var> DirectionTTRS{"DirectionTTRS"};
}  // namespace attr

// Dimensions and texts that show other annotations.
namespace attr {
// The dimensions that show an annotation's size, from position 1; older data hold one in "DimVisu".
inline constexpr Attribute<QEXISpecObject_var> DimensionsVisu{"DimensionsVisu"};
inline constexpr Attribute<QEXISpecObject_var> DimVisu{"DimVisu"};
// The text shown by the annotation's "TextVisu", and the text of a datum's target indicator.
inline constexpr Attribute<QEXUnicodeString> VisuTextString{"VisuTextString"};
inline constexpr Attribute<QEXISpecObject_var> VisuTextDatumTargetIndicator{"VisuTextDatumTargetIndicator"};
}  // namespace attr

// Reference frames and the reference frame of a tolerance.
namespace attr {
// The datums of a frame in reading order, and the separator after each but the last
// (QEXTPSFrameSeparator); positions may be empty.
inline constexpr Attribute<QEXISpecObject_var> Datums{"Datums"};
inline constexpr Attribute<int> CompRules{"CompRules"};
// The text parameters of the frame's three compartments.
inline constexpr Attribute<QEXISpecObject_var> Box1{"Box1"};
inline constexpr Attribute<QEXISpecObject_var> Box2{"Box2"};
inline constexpr Attribute<QEXISpecObject_var> Box3{"Box3"};
// The TTRS of the frame's axis system.
inline constexpr Attribute<QEXISpecObject_var> AxisSystem{"AxisSystem"};
// The degrees of freedom of each compartment, from 1.
inline constexpr Attribute<int> DegreesOfFreedom{"DegreesOfFreedom"};
// The reference frame a tolerance refers to.
inline constexpr Attribute<QEXISpecObject_var> ReferenceFrame{"ReferenceFrame"};
}  // namespace attr

// The life cycle of sets and notes of annotation.
namespace attr {
// The knowledge strings shown for the default ISO specifications of a set, each a parameter of the set.
inline constexpr Attribute<QEXISpecObject_var> LinearSizeISO14405CKEstring{"LinearSizeISO14405CKEstring"};
inline constexpr Attribute<QEXISpecObject_var> AngularSizeISO14405CKEstring{"AngularSizeISO14405CKEstring"};
inline constexpr Attribute<QEXISpecObject_var> ISO1101FCCKEstring{"ISO1101FCCKEstring"};
inline constexpr Attribute<QEXISpecObject_var> ISO1101TFCKEstring{"ISO1101TFCKEstring"};
inline constexpr Attribute<QEXISpecObject_var> ISO1101TFFCKEstring{"ISO1101TFFCKEstring"};
inline constexpr Attribute<QEXISpecObject_var> ISO1101TFOCKEstring{"ISO1101TFOCKEstring"};
inline constexpr Attribute<QEXISpecObject_var> ISO1101TFLCKEstring{"ISO1101TFLCKEstring"};
// The drafting ditto of a note of annotation.
inline constexpr Attribute<QEXISpecObject_var> RepresentationDitto{"RepresentationDitto"};
}  // namespace attr

// Notes with object attributes and flag notes.
namespace attr {
// What a note shows: 1 its texts, 2 a ditto of a 2D detail.
inline constexpr Attribute<int> RepresentationType{"RepresentationType"};
// A note's two stored texts: the first names it, the second is its hidden text.
inline constexpr Attribute<QEXUnicodeString> NoaType{"NoaType"};
inline constexpr Attribute<QEXUnicodeString> FlagText{"FlagText"};
// The text knowledge parameter whose value a note shows.
inline constexpr Attribute<QEXISpecObject_var> RepresentationText{"RepresentationText"};
// A note's enhanced display: its second flag (placed with its geometry, true by default) and the mode.
inline constexpr Attribute<bool> NoaAssocInPosAndOrient{"NoaAssocInPosAndOrient"};
inline constexpr Attribute<bool> NoaEnhancedMode{"NoaEnhancedMode"};
// The text a flag note keeps on itself.
inline constexpr Attribute<QEXUnicodeString> Text{"Text"};
}  // namespace attr

// Datums, datum targets and restricted areas.
namespace attr {
// The knowledge parameter of text that holds a datum's label.
inline constexpr Attribute<QEXISpecObject_var> DatumLabel{"TPSCke"};
// The datum targets of a datum, from position 1; positions may be empty.
inline constexpr Attribute<QEXISpecObject_var> Targets{"Targets"};
// The datum's type, declared once its bloc is added; a capture's cached camera type goes by the same
// name.
inline constexpr Attribute<int> DatumType{"Type"};
inline constexpr Attribute<int> CameraType = DatumType;
inline constexpr Attribute<bool> ContactingFeature{"ContactingFeature"};
inline constexpr Attribute<QEXISpecObject_var> ContactingFeatureTTRS{"ContactingFeatureTTRS"};
inline constexpr Attribute<bool> TheoreticallyExactSize{"TheoreticallyExactSize"};
inline constexpr Attribute<bool> TheoreticallyExact2ndSize{"TheoreticallyExact2ndSize"};
// A target's own label (a knowledge parameter of text); whether the automatic label stands instead,
// and that label.
inline constexpr Attribute<QEXISpecObject_var> FreeLabel{"FreeLabel"};
inline constexpr Attribute<bool> NomageAuto{"NomageAuto"};
inline constexpr Attribute<QEXUnicodeString> AutomaticLabel{"Label"};
// A target's form as stored (QEXTargetStoredForm) and its sizes, length parameters in metres.
inline constexpr Attribute<int> TargetForm{"TargetForm"};
inline constexpr Attribute<QEXISpecObject_var> FirstDim{"FirstDim"};
inline constexpr Attribute<QEXISpecObject_var> SecondDim{"SecondDim"};
// The TTRS along which a movable target moves.
inline constexpr Attribute<QEXISpecObject_var> MovableDirection{"MovableDirection"};
// The drafting pattern that draws a restricted area, and the features it aggregates.
inline constexpr Attribute<QEXISpecObject_var> RestrictedAreaPattern{"RestrictedAreaPattern"};
inline constexpr Attribute<QEXISpecObject_var> AggregatedFeatures{"_FtrList"};
}  // namespace attr

// The unit basis of tolerances.
namespace attr {
// The tolerance applies per unit basis, of two lengths (knowledge length parameters, metres).
inline constexpr Attribute<bool> UnitBasis{"UnitBasis"};
inline constexpr Attribute<QEXISpecObject_var> UnitBasisLength1{"UnitBasisLength1"};
inline constexpr Attribute<QEXISpecObject_var> UnitBasisLength2{"UnitBasisLength2"};
// The form of the unit basis (2 the square area), and the square-area flag kept in step with it.
inline constexpr Attribute<int> UnitBasisAreaRadio{"UnitBasisAreaRadio"};
inline constexpr Attribute<bool> UnitBasisSquareArea{"UnitBasisSquareArea"};
// A restrictive value is given: 0 a length ("ResNumValue", metres), 1 a text ("ResTabValue").
inline constexpr Attribute<bool> RestrictiveValue{"RestrictiveValue"};
inline constexpr Attribute<int> ResValueType{"ResValueType"};
inline constexpr Attribute<QEXISpecObject_var> ResNumValue{"ResNumValue"};
inline constexpr Attribute<QEXISpecObject_var> ResTabValue{"ResTabValue"};
}  // namespace attr

// The auxiliary feature indicators of tolerances: the datum feature of each plane, the constructed
// angle plane of an orientation plane and the basic dimension that shows its angle.
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> OrientationPlaneDF{"OrientationPlaneDF"};
inline constexpr Attribute<QEXISpecObject_var> OrientationPlaneAngleCG{"OrientationPlaneAngleCG"};
inline constexpr Attribute<QEXISpecObject_var> OrientationPlaneAngleTED{"OrientationPlaneAngleTED"};
inline constexpr Attribute<QEXISpecObject_var> IntersectionPlaneDF{"IntersectionPlaneDF"};
inline constexpr Attribute<QEXISpecObject_var> CollectionPlaneDF{"CollectionPlaneDF"};
// The tangent-plane modifier: 1 present.
inline constexpr Attribute<int> TangentPlane{"TangentPlane"};
}  // namespace attr

// Individual element control, statistical tolerancing, reciprocity and the notes of a tolerance frame.
namespace attr {
// -1 each element, 1 each radial element, 0 none; and the control reference element (a TTRS).
inline constexpr Attribute<int> CtrlIndElem{"CtrlIndElem"};
inline constexpr Attribute<QEXISpecObject_var> CtrlRefElem{"CtrlRefElem"};
// On dimensions and tolerances ("<ST>").
inline constexpr Attribute<bool> StatisticalTolerancing{"StatisticalTolerancing"};
inline constexpr Attribute<bool> Reciprocity{"Reciprocity"};
inline constexpr Attribute<int> AutoDisplayNxPosition{"AutoDisplayNxPosition"};
// The note texts above, in the middle of and below the frame.
inline constexpr Attribute<QEXUnicodeString> TOLUpperText{"TOLUpperText"};
inline constexpr Attribute<QEXUnicodeString> TOLMiddleText{"TOLMiddleText"};
inline constexpr Attribute<QEXUnicodeString> TOLLowerText{"TOLLowerText"};
}  // namespace attr

// The material condition of a tolerance and its datums: 0 nothing yet, -1 unset, the packed form
// (bit 27 set) or the older four-digit decimal form.
namespace attr {
inline constexpr Attribute<int> MaterialCondition{"MaterialCondition"};
}  // namespace attr

// Collections of features, median features, composite tolerances and shifted profiles.
namespace attr {
inline constexpr Attribute<bool> DisplayCZModifier{"DisplayCZModifier"};
inline constexpr Attribute<bool> MedianFeature{"MedianFeature"};
// The refinement segment: its flag, its value (a length parameter, metres) and datum referencing (0-3).
inline constexpr Attribute<bool> RefinementTolerance{"RefinementTolerance"};
inline constexpr Attribute<QEXISpecObject_var> RefTolNumValue{"RefTolNumValue"};
inline constexpr Attribute<int> DatumReferencing{"DatumReferencing"};
// The repeated datums of the third segment (0-2).
inline constexpr Attribute<int> Seg3RepeatedDatums{"Seg3RepeatedDatums"};
// The profile shift's value (a length parameter, metres).
inline constexpr Attribute<QEXISpecObject_var> ProfNumValue{"ProfNumValue"};
}  // namespace attr

// Projected extensions and projected tolerance zones.
namespace attr {
// The older flag of a projected zone, read where "ExtendedFeature" is missing or not valuated.
inline constexpr Attribute<bool> ProjTolZone{"ProjTolZone"};
inline constexpr Attribute<bool> ExtendedFeatureShowInDRF{"ExtendedFeatureShowInDRF"};
// The extended cylinders of the extension, from position 1.
inline constexpr Attribute<QEXISpecObject_var> ExtendedFeatureCG{"ExtendedFeatureCG"};
// The older model of a projected zone: its lengths (length parameters, metres), the basic dimensions
// that give them and the TTRS of its reference plane.
inline constexpr Attribute<QEXISpecObject_var> ProjZoneLength1{"ProjZoneLength1"};
inline constexpr Attribute<QEXISpecObject_var> ProjZoneLength2{"ProjZoneLength2"};
inline constexpr Attribute<QEXISpecObject_var> Dimension1{"Dimension1"};
inline constexpr Attribute<QEXISpecObject_var> Dimension2{"Dimension2"};
inline constexpr Attribute<QEXISpecObject_var> ProjTolZoneReference{"ProjTolZoneReference"};
}  // namespace attr

// Generated dimensions, controlled radii and general tolerances.
namespace attr {
// The generating feature and the knowledge parameters that drive the value, the value parameter first.
inline constexpr Attribute<QEXISpecObject_var> MFeature{"MFeature"};
inline constexpr Attribute<QEXISpecObject_var> MfParameters{"MfParameters"};
inline constexpr Attribute<bool> ControlRadius{"ControlRadius"};
// The index of the general-tolerance class in the built-in list, from 0.
inline constexpr Attribute<int> TolGeneral{"TolGeneral"};
}  // namespace attr
