// The dimensions as the factory makes them: a size dimension of a given type, whose limits are
// knowledge parameters with the defaults of the model scale and the editor's settings, and the basic
// and coordinate dimensions, which are blocs alone.
#include "factories/QEXETPSFactory.h"
#include "factories/QEXTPSCreationDefaults.h"
#include "runtime/QEXComponents.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXITPSGlobalSettingAtt.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
namespace dimension_blocs {
constexpr QEXBlocDecl Dimension{"DimensionBloc", "QEXTPSDimensionData", {1024, 1, 1}};
constexpr QEXBlocDecl Oriented{"OrientBloc", "QEXTPSDimOrientedData", {1024, 1, 1}};
constexpr QEXBlocDecl GeneralTolerance{"TolGeneralStringBloc", "QEXTPSDimTolGeneralStringData", {1024, 1, 1}};
constexpr QEXBlocDecl FreeState{"DimFreeStateBloc", "QEXTPSDimFreeStateData", {1024, 1, 1}};
}  // namespace dimension_blocs

// The dimension type codes the factory tells apart. Every type it does not name linear is angular.
enum class DimensionType : int {
  Distance = 1,
  Angle = 2,
  Diameter = 3,
  Chamfer = 4,
  OrientedDistance = 5,
  OrientedAngle = 6,
};

// Only types 1, 3, 4 and 5 are lengths. An unknown code such as 7 reaches the default and is
// treated as an angle, so a new linear type must be added here, or its limits will be written in
// radians.
bool IsLinear(int iType) {
  switch (static_cast<DimensionType>(iType)) {
    case DimensionType::Distance:
    case DimensionType::Diameter:
    case DimensionType::Chamfer:
    case DimensionType::OrientedDistance:
      return true;
    default:
      return false;
  }
}

// Independent of IsLinear: type 5 is oriented and linear, type 6 is oriented and angular. Both
// carry the additional orientation bloc.
bool IsOriented(int iType) {
  return iType == static_cast<int>(DimensionType::OrientedDistance) ||
         iType == static_cast<int>(DimensionType::OrientedAngle);
}

// Degrees to radians with the factor the stored dimensions were made with: a decimal close to, not
// exactly, pi / 180.
constexpr double kRadiansPerDegree = 0.017453293;
// Takes degrees: 0.1 gives 0.0017453293. Using an exact pi / 180 here would give new dimensions
// slightly different values from the stored ones.
constexpr double Radians(double iDegrees) {
  return iDegrees * kRadiansPerDegree;
}
constexpr double Metres(double iMillimetres) {
  return iMillimetres * 0.001;
}

// The limits of a new dimension and their steps: millimetres and degrees, as the settings give them.
struct LimitDefaults {
  // The first entry of each table is the value used when there are no settings at all. With
  // settings, the entry is chosen by the model scale of the set.
  double LinearStep = creation::kValueStepMillimetres[0];
  double Upper = creation::kPositiveValueMillimetres[0];
  double Lower = creation::kNegativeValueMillimetres[0];
  double AngularStep = 0.1;
  double UpperAngle = 0.1;
  double LowerAngle = -0.1;
  QEXUnicodeString Tabulated = "H7";
  int Symmetric = 1;
};

// Fills the linear and the angular values whatever the type is; WriteLimits later picks the half
// it needs. Without an editor settings repository, the values of the struct are returned unchanged
// and the model scale is not asked for.
LimitDefaults DimensionLimitDefaults(int iType, QEXBaseUnknown& iSet) {
  LimitDefaults defaults;
  const QEXSettingRepository* settings = creation::EditorSettings();
  if (!settings) return defaults;
  const bool chamfer = iType == static_cast<int>(DimensionType::Chamfer);
  const int scale = creation::ModelScaleIndex(iSet);
  // A chamfer has its own setting keys for the linear step and the two linear limits, but shares
  // the fallback tables with the other types. The angular keys are the same for all types.
  defaults.LinearStep = creation::ByModelScale(
      *settings, chamfer ? "QEXKEBChamferNumValStepSetting" : "TPS_SIZE_DEFAULTNUMSTEP_SETTING",
      creation::kValueStepMillimetres, scale);
  creation::ReadOver(*settings, "TPS_SIZE_DEFAULTNUMANGLESTEP_SETTING", defaults.AngularStep);
  defaults.Upper = creation::ByModelScale(
      *settings, chamfer ? "QEXKEBChamferDefaultUpperTolSetting" : "TPS_SIZE_DEFAULTUPPERNUM_SETTING",
      creation::kPositiveValueMillimetres, scale);
  defaults.Lower = creation::ByModelScale(
      *settings, chamfer ? "QEXKEBChamferDefaultLowerTolSetting" : "TPS_SIZE_DEFAULTLOWERNUM_SETTING",
      creation::kNegativeValueMillimetres, scale);
  creation::ReadOver(*settings, "TPS_SIZE_DEFAULTUPPERANGLENUM_SETTING", defaults.UpperAngle);
  creation::ReadOver(*settings, "TPS_SIZE_DEFAULTLOWERANGLENUM_SETTING", defaults.LowerAngle);
  creation::ReadOver(*settings, "TPS_SIZE_DEFAULTTAB_SETTING", defaults.Tabulated);
  // The size key is the starting point. Type 2 and type 4 replace it, and since a dimension has
  // one type, the two tests never compete.
  const char* symmetricKey = "TPS_SIZE_SYM_SETTING";
  if (iType == static_cast<int>(DimensionType::Angle)) symmetricKey = "TPS_ANGLE_SIZE_SYM_SETTING";
  if (chamfer) symmetricKey = "QEXKEBChamferSymLowerTolSetting";
  creation::ReadOver(*settings, symmetricKey, defaults.Symmetric);
  return defaults;
}

// The limit kind of new dimensions in the global tolerancing settings; 0 without them.
int GlobalLimitKind() {
  QEXITPSGlobalSettingAtt_var settings;
  if (FAILED(QEXInstantiateComponent("QEXTPSGlobalSettingCtrl", QEXITPSGlobalSettingAtt::kIID,
                                     settings.OutVoid())) ||
      !settings)
    return 0;
  // Set to 0 beforehand because the answer of the getter is not tested. A call that writes nothing
  // then gives the same result as missing settings.
  int kind = 0;
  settings->GetDefaultLimitKind(&kind);
  return kind;
}

// Whether the set's drafting standard asks for the envelope condition on sizes; a set without a
// standard follows ISO, which does not.
bool StandardAsksEnvelope(QEXBaseUnknown& iSet) {
  // The preset covers a set that lacks the interface or cannot name its standard. Only the names
  // "ASME" and "ANSI" give true; every other name gives false, as ISO does.
  QEXUnicodeString standard = "ISO";
  if (const QEX_var<QEXITPSSet> set(&iSet); set) {
    wchar_t* name = nullptr;
    if (SUCCEEDED(set->GetStandardName(&name))) standard = QEXTakeWideText(name);
  }
  return standard == "ASME" || standard == "ANSI";
}

// The limits and the simple limit value, of lengths or angles as the type wants.
void WriteLimits(QEXBlocWriter& ioBlocs, int iType, const LimitDefaults& iDefaults) {
  // Writes into the bloc that is selected at the time, so the dimension bloc must be current.
  // Values are converted and steps are passed as they are: an upper limit of 0.1 mm is written as
  // 0.0001 m, with its step still in millimetres. Number 3 is left free for the tabulated value,
  // which the caller writes as a string.
  if (IsLinear(iType)) {
    ioBlocs.SteppedLength(1, "UpperLimit", Metres(iDefaults.Upper), iDefaults.LinearStep)
        .SteppedLength(2, "LowerLimit", Metres(iDefaults.Lower), iDefaults.LinearStep)
        .SteppedLength(4, "SimpleLimitValue", 0.0, iDefaults.LinearStep);
    return;
  }
  ioBlocs.SteppedAngle(1, "UpperLimit", Radians(iDefaults.UpperAngle), iDefaults.AngularStep)
      .SteppedAngle(2, "LowerLimit", Radians(iDefaults.LowerAngle), iDefaults.AngularStep)
      .SteppedAngle(4, "SimpleLimitValue", 0.0, iDefaults.AngularStep);
}

// Fits the basic and coordinate dimensions, where status, hidden text and major version follow
// each other directly. CreateDimension cannot use it, as its own blocs stand between status and
// hidden text.
void WriteCommonBlocs(QEXBlocWriter& ioBlocs) {
  ioBlocs.Add(blocs::TTRS).Add(blocs::Annot);
  blocs::AddStatusHiddenTextAndMajorVersion(ioBlocs);
}

constexpr QEXTPSCreatedKind kDimension{"QEXTPSDimension", true, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kBasicDimension{"QEXTPSBasicDim", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kCoordinateDimension{"QEXTPSCoordDim", false, QEXTPSDisplayDefaults::None};
constexpr int kNewFreeState = 1;
}  // namespace

// Adds the blocs first, then goes back to fill the dimension bloc from three sources: the global
// tolerancing settings for the limit kind, the set's standard for the envelope flag, and the
// editor's settings for the limits. The type is stored as given, without a range check.
HRESULT QEXETPSFactory::CreateDimension(QEXITPSDimension** oDimension, int iDimensionType) {
  const int type = iDimensionType;
  return Create(
      kDimension,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(dimension_blocs::Dimension);
        // The same test guards the Select further down. The two must agree, or values would be
        // written for a bloc the feature does not have.
        if (IsOriented(type)) writer.Add(dimension_blocs::Oriented);
        writer.Add(dimension_blocs::GeneralTolerance);
        const int limitKind = GlobalLimitKind();
        // The general tolerance bloc was added last, so the dimension bloc has to be selected
        // again. It stays current up to the tabulated value, and all its values must be written
        // before the next Select or Add.
        writer.Select(dimension_blocs::Dimension)
            .Integer(1, type)
            .Integer(2, 0)
            .Integer(3, limitKind)
            .Integer(4, 0)
            .Boolean(2, false);
        // Overwrites the false written just above, so the flag has a value for every standard and
        // true only where the standard asks for the envelope.
        if (StandardAsksEnvelope(Target())) writer.Boolean(2, true);
        const LimitDefaults defaults = DimensionLimitDefaults(type, Target());
        writer.Boolean(1, defaults.Symmetric != 0).Boolean(3, false);
        WriteLimits(writer, type, defaults);
        writer.String(3, "TabulatedValue", defaults.Tabulated).Boolean(4, false);
        if (IsOriented(type)) writer.Select(dimension_blocs::Oriented).Boolean(1, false);
        // Only a chamfer starts with a named general tolerance; the other types get an empty text.
        writer.Select(dimension_blocs::GeneralTolerance)
            .Text(1, type == static_cast<int>(DimensionType::Chamfer) ? "ChamferGeneralTol" : "");
        writer.Add(blocs::HiddenText)
            .Add(blocs::MajorVersion)
            .Integer(1, 0)
            .Add(blocs::TextVisu)
            .Add(dimension_blocs::FreeState)
            .Integer(1, kNewFreeState);
        Stamp(writer.Feature(), {});
      },
      oDimension);
}

// Has no limits and reads no settings: the common blocs, then the direction and text display
// blocs, and a release stamp without a kind level.
HRESULT QEXETPSFactory::CreateBasicDim(QEXITPSBasicDim** oDimension) {
  return Create(
      kBasicDimension,
      [&](QEXBlocWriter& writer) {
        WriteCommonBlocs(writer);
        writer.Add(blocs::DirectionTTRS).Add(blocs::TextVisu);
        Stamp(writer.Feature(), {});
      },
      oDimension);
}

// The plainest of the three: the common blocs and the release stamp, with nothing added for the
// kind itself.
HRESULT QEXETPSFactory::CreateCoordDim(QEXITPSCoordDim** oDimension) {
  return Create(
      kCoordinateDimension,
      [&](QEXBlocWriter& writer) {
        WriteCommonBlocs(writer);
        Stamp(writer.Feature(), {});
      },
      oDimension);
}
