// The two geometrical tolerance kinds as the factory makes them: without a reference frame (form and
// profile) and with one. The tolerance type decides the zone form written at creation and which
// optional blocs and values the tolerance gets.
#include <algorithm>

#include "factories/QEXETPSFactory.h"
#include "factories/QEXTPSCreationDefaults.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"

namespace {
namespace tolerance_blocs {
constexpr QEXBlocDecl Tolerance{"TolBloc", "QEXTPSToleranceData", {1024, 1, 1}};
constexpr QEXBlocDecl UnitBasis{"UnitBasisBloc", "QEXTPSTolUnitBasisData", {1024, 1, 1}};
constexpr QEXBlocDecl ThreadGeometry{"ThreadGeomSpecBloc", "QEXTPSTolThreadGeomSpecData", {1024, 0, 1}};
constexpr QEXBlocDecl AutoDisplayNotes{"AutoDisplayNxBloc", "QEXTPSNotesTabData01", {1024, 0, 1}};
// This bloc, the third segment and the controlled elements are written only for tolerances with a
// reference frame.
constexpr QEXBlocDecl WithReferenceFrame{"TolWiDRF", "QEXTPSToleranceWiDRFData", {1024, 1, 1}};
constexpr QEXBlocDecl Segment3{"Segment3Bloc", "QEXTPS3SegmentCompTolData", {1024, 1, 1}};
constexpr QEXBlocDecl ControlledElements{"CtrlIndElemBloc", "QEXTPSTolFeatData", {1024, 1, 1}};
}  // namespace tolerance_blocs

// What a tolerance type gets at creation.
struct TypeRow {
  // Both ends are included, so a row for a single type repeats its code, as in {2, 2, ...}.
  int First, Last;  // the type codes of the row
  int ZoneForm;     // the zone form code written in the tolerance bloc
  bool UnitBasis;
  bool DimensionsVisu;
  // Read only when UnitBasis is set as well. The row for types 9 and 10 without a frame is the one
  // that uses it: zone form 3, a unit basis whose first length is an angle, no DimensionsVisu.
  bool AngularUnitBasisLength = false;  // the first unit-basis length is an angle
  bool ReferenceValues = false;         // the refinement values and a filled third segment
  // Independent of ReferenceValues: with a frame, type 12 gets both groups of values, type 13 only
  // the second, type 19 only the first.
  bool SecondReferenceValues = false;
};

// Types outside both tables: zone form 0 without a reference frame, 9 with one, and no optional bloc.
constexpr TypeRow kWithoutFrame[] = {
    {0, 1, 4, true, false},        {2, 2, 4, true, true},     {3, 4, 7, true, true},
    {5, 5, 0, false, false},       {6, 7, 9, true, false},    {8, 8, 9, true, true},
    {9, 10, 3, true, false, true}, {11, 12, 8, false, false}, {13, 14, 5, true, false},
    {15, 16, 13, true, false},     {17, 18, 0, false, true},
};
// RowOf returns this row without looking at its range, so the two leading zeros do not tie it to
// type 0. Type 19 ends up here, for instance, as the table stops at 18.
constexpr TypeRow kOtherWithoutFrame{0, 0, 0, false, false};

// The rows need not be sorted, as 29 to 30 standing before 27 to 28 shows, but they must not
// overlap, because the first match wins. Together they cover 0 to 31.
constexpr TypeRow kWithFrame[] = {
    {0, 8, 9, true, true},
    {9, 11, 9, false, true},
    {12, 12, 9, false, true, false, true, true},
    {13, 13, 9, false, true, false, false, true},
    {14, 15, 7, false, true},
    {16, 18, 9, false, true},
    {19, 20, 9, false, false, false, true},
    {21, 22, 10, false, false, false, true},
    {23, 24, 12, false, false},
    {25, 26, 9, false, false},
    {29, 30, 9, false, false},
    {27, 28, 9, true, true},
    {31, 31, 9, true, true},
};
constexpr TypeRow kOtherWithFrame{0, 0, 9, false, false};

// Takes the table by reference to an array, so its length is deduced and a new row needs no count
// updated. The result refers to a row of the table or to iOther, which both have to outlive it;
// the constants above do.
template <std::size_t Count>
const TypeRow& RowOf(const TypeRow (&iTable)[Count], const TypeRow& iOther, int iType) {
  // Type 4 without a frame, for example, fails the rows 0 to 1 and 2 to 2, matches 3 to 4 and so
  // gets zone form 7.
  const auto* found = std::ranges::find_if(
      iTable, [iType](const TypeRow& row) { return iType >= row.First && iType <= row.Last; });
  return found == std::end(iTable) ? iOther : *found;
}

// Lengths go into the blocs in metres while settings and defaults are in millimetres: 0.1 becomes
// 0.0001.
constexpr double Metres(double iMillimetres) {
  return iMillimetres * 0.001;
}

// The default value of a new tolerance and the step of its values, in millimetres, at the set's
// model scale.
struct ValueDefaults {
  // The first table entries stand when there is no settings repository; the model scale is then
  // not asked for at all.
  double Value = creation::kPositiveValueMillimetres[0];
  double Step = creation::kValueStepMillimetres[0];
};

ValueDefaults ToleranceValueDefaults(QEXBaseUnknown& iSet) {
  ValueDefaults defaults;
  if (const QEXSettingRepository* settings = creation::EditorSettings()) {
    const int scale = creation::ModelScaleIndex(iSet);
    // The step stays in millimetres up to the writer; only the default value goes through Metres.
    defaults.Step = creation::ByModelScale(*settings, "TPS_ANNOT_SEMANTICSTEP_SETTING",
                                           creation::kValueStepMillimetres, scale);
    defaults.Value = creation::ByModelScale(*settings, "TPS_ANNOT_SEMANTICDEFAULTNUM_SETTING",
                                            creation::kPositiveValueMillimetres, scale);
  }
  return defaults;
}

// The fixed values of the restrictive, refinement and composite values and unit-basis lengths.
constexpr double kRestrictiveValueWithoutFrame = 0.00005;
// This value and those below are written without Metres and are therefore already in metres:
// 0.0001 is 0.1 mm, and the unit-basis length 0.02 is 20 mm.
constexpr double kRestrictiveValueWithFrame = 0.0001;
constexpr double kReferenceValue = 0.00005;
constexpr double kThirdSegmentValue = 0.00003;
constexpr double kUnitBasisLength = 0.02;
constexpr int kUnitBasisAreaShape = 2;

// The tolerance bloc and its value, the same for both kinds.
void WriteToleranceBloc(QEXBlocWriter& ioBlocs, int iType, const TypeRow& iRow,
                        const ValueDefaults& iDefaults) {
  // Named values, lengths and strings alike, share one run of item numbers, here 1 and 2, while
  // integers and booleans are numbered separately. That is why Integer 1, Boolean 1 and length 1
  // can stand in the same bloc.
  ioBlocs.Add(tolerance_blocs::Tolerance)
      .Integer(1, iType)
      .Integer(2, 0)
      .Integer(3, 0)
      .Integer(4, 1)
      .Boolean(2, false)
      .Integer(5, iRow.ZoneForm)
      .Boolean(4, false)
      .Boolean(3, false)
      .NonNegativeLength(1, "TolNumValue", Metres(iDefaults.Value), iDefaults.Step)
      .Boolean(1, false)
      .String(2, "TolTabValue", "");
}

void WriteUnitBasisBloc(QEXBlocWriter& ioBlocs, double iRestrictiveValue, bool iAngularFirstLength,
                        double iStep) {
  ioBlocs.Add(tolerance_blocs::UnitBasis)
      .Integer(1, 0)
      .NonNegativeLength(1, "ResNumValue", iRestrictiveValue, iStep)
      .String(2, "ResTabValue", "");
  // Item 3 keeps its number and name in both cases; what changes is whether it is an angle of 0 or
  // a length of 0.02.
  if (iAngularFirstLength)
    ioBlocs.Angle(3, "UnitBasisLength1", 0.0);
  else
    ioBlocs.Length(3, "UnitBasisLength1", kUnitBasisLength);
  ioBlocs.Length(4, "UnitBasisLength2", kUnitBasisLength)
      .Boolean(1, false)
      .Boolean(2, false)
      .Boolean(3, false)
      .Integer(2, kUnitBasisAreaShape);
}

void WriteAutoDisplayNotes(QEXBlocWriter& ioBlocs) {
  ioBlocs.Add(tolerance_blocs::AutoDisplayNotes).Integer(1, 0);
}

constexpr QEXTPSCreatedKind kWithoutFrameKind{"QEXTPSToleranceWithoutDRF", true,
                                              QEXTPSDisplayDefaults::ToleranceDisplay};
constexpr QEXTPSCreatedKind kWithFrameKind{"QEXTPSToleranceWithDRF", true,
                                           QEXTPSDisplayDefaults::ToleranceDisplay};
}  // namespace

HRESULT QEXETPSFactory::CreateToleranceWithoutDRF(QEXITPSForm** oTolerance, int iToleranceType) {
  // The row and the defaults are settled before Create runs, and the lambda captures them by
  // reference, so it may be used only while this call lasts.
  const TypeRow& row = RowOf(kWithoutFrame, kOtherWithoutFrame, iToleranceType);
  const ValueDefaults defaults = ToleranceValueDefaults(Target());
  return Create(
      kWithoutFrameKind,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot).Add(blocs::Status).Integer(1, 0);
        WriteToleranceBloc(writer, iToleranceType, row, defaults);
        if (row.UnitBasis)
          WriteUnitBasisBloc(writer, kRestrictiveValueWithoutFrame, row.AngularUnitBasisLength,
                             defaults.Step);
        if (row.DimensionsVisu) writer.Add(blocs::DimensionsVisu);
        writer.Add(blocs::HiddenText)
            .Add(blocs::MajorVersion)
            .Integer(1, 0)
            .Add(tolerance_blocs::ThreadGeometry);
        // The stamp comes before the notes bloc, which both tolerance creators add last.
        Stamp(writer.Feature(), {QEXTPSKindLevel::TolerancesFirst, QEXTPSKindLevel::Tolerances});
        WriteAutoDisplayNotes(writer);
      },
      oTolerance);
}

HRESULT QEXETPSFactory::CreateToleranceWithDRF(QEXITPS** oTolerance, int iToleranceType) {
  const TypeRow& row = RowOf(kWithFrame, kOtherWithFrame, iToleranceType);
  const ValueDefaults defaults = ToleranceValueDefaults(Target());
  return Create(
      kWithFrameKind,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot).Add(blocs::Status).Integer(1, 0);
        WriteToleranceBloc(writer, iToleranceType, row, defaults);
        // The first unit-basis length is never an angle here, as no row with a frame asks for
        // that.
        if (row.UnitBasis) WriteUnitBasisBloc(writer, kRestrictiveValueWithFrame, false, defaults.Step);
        // Added for every type, even when no reference value follows, and left current so that the
        // values below land in it.
        writer.Add(tolerance_blocs::WithReferenceFrame);
        if (row.ReferenceValues) {
          writer.Integer(1, 0)
              .NonNegativeLength(1, "RefTolNumValue", kReferenceValue, defaults.Step)
              .String(2, "RefTolTabValue", "")
              .Add(tolerance_blocs::Segment3)
              .Integer(1, 0)
              .NonNegativeLength(1, "Seg3TolNumValue", kThirdSegmentValue, defaults.Step)
              .String(2, "Seg3TolTabValue", "")
              .Boolean(1, false);
        }
        if (row.SecondReferenceValues) {
          // Goes back to the reference-frame bloc, because for type 12 the third segment was added
          // in between and would otherwise receive these values. Items 3 and 4 continue after the
          // first reference value's 1 and 2.
          writer.Select(tolerance_blocs::WithReferenceFrame)
              .Integer(3, 0)
              .NonNegativeLength(3, "SecondRefTolNumValue", kReferenceValue, defaults.Step)
              .String(4, "SecondRefTolTabValue", "");
        }
        if (row.DimensionsVisu) writer.Add(blocs::DimensionsVisu);
        writer.Add(tolerance_blocs::ControlledElements)
            .Add(blocs::HiddenText)
            .Add(blocs::MajorVersion)
            .Integer(1, 0)
            .Add(tolerance_blocs::ThreadGeometry);
        Stamp(writer.Feature(), {QEXTPSKindLevel::TolerancesFirst, QEXTPSKindLevel::Tolerances});
        WriteAutoDisplayNotes(writer);
      },
      oTolerance);
}
