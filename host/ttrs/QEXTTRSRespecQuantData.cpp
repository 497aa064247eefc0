/*
 * Keeps groups of one to four numbers for a TTRS and gives them back unchanged. Each setter passes
 * its numbers to Store and the matching getter passes its outputs to Load, both under the same
 * Datum, which picks the record. The two must list their numbers in the same order, since a number
 * is known only by its position. Nothing is computed, converted or checked for range. Once the
 * feature behind the object is gone, both directions give E_FAIL.
 */
#include "QEXTTRSRespecQuantData.h"

#include <algorithm>

#include "features/QEXFeature.h"
#include "runtime/QEXDictionary.h"
#include "ttrs/QEXTTRSFeatures.h"

// The state is looked up at each call and not cached, so a removal takes effect at the next Store
// or Load.
bool QEXTTRSRespecQuantData::IsRemoved() {
  return !QEXFeature::From(static_cast<QEXITTRSRespecQuantDataManager*>(this));
}

// Overwrites what an earlier call kept under the same datum; the other records are not touched.
HRESULT QEXTTRSRespecQuantData::Store(Datum iDatum, std::initializer_list<double> iValues) {
  if (IsRemoved()) return E_FAIL;
  Values& values = _data[static_cast<std::size_t>(iDatum)];
  values.Stored = true;
  // The copy has no bound of its own, so a caller may pass at most four numbers. Fewer fill the
  // front: SetSurfaceArea(12, 10) leaves {12, 10, 0, 0}.
  std::copy(iValues.begin(), iValues.end(), values.Numbers.begin());
  return S_OK;
}

// Tells three cases apart: E_FAIL for a removed object, with the outputs untouched; S_FALSE for a
// datum never stored, with the outputs set to zero; S_OK for stored numbers. SUCCEEDED holds for
// S_FALSE too, so a caller that must know whether there are data has to compare with S_OK.
HRESULT QEXTTRSRespecQuantData::Load(Datum iDatum, std::initializer_list<double*> oValues) {
  if (IsRemoved()) return E_FAIL;
  const Values& values = _data[static_cast<std::size_t>(iDatum)];
  auto number = values.Numbers.begin();
  // Outputs are filled by position from the front, and as many numbers are read as there are
  // pointers, so the limit of four holds here too.
  for (double* value : oValues) *value = *number++;
  return values.Stored ? S_OK : S_FALSE;
}

HRESULT QEXTTRSRespecQuantData::GetOverlapAreas(double& oFirstOverlap, double& oFirstArea,
                                                double& oSecondOverlap, double& oSecondArea) {
  // Each overlap is followed by its own area, and the first side comes before the second. No ratio
  // is formed: the caller gets both numbers.
  return Load(Datum::OverlapAreas, {&oFirstOverlap, &oFirstArea, &oSecondOverlap, &oSecondArea});
}

HRESULT QEXTTRSRespecQuantData::SetOverlapAreas(double iFirstOverlap, double iFirstArea,
                                                double iSecondOverlap, double iSecondArea) {
  return Store(Datum::OverlapAreas, {iFirstOverlap, iFirstArea, iSecondOverlap, iSecondArea});
}

HRESULT QEXTTRSRespecQuantData::GetSurfaceArea(double& oMeasured, double& oIdeal) {
  return Load(Datum::SurfaceArea, {&oMeasured, &oIdeal});
}

HRESULT QEXTTRSRespecQuantData::SetSurfaceArea(double iMeasured, double iIdeal) {
  // The measured area goes to position 0 and the ideal one to position 1; swapping them here alone
  // would swap them for every reader.
  return Store(Datum::SurfaceArea, {iMeasured, iIdeal});
}

HRESULT QEXTTRSRespecQuantData::GetWideOverlapAreas(double& oFirstOverlap, double& oFirstArea,
                                                    double& oSecondOverlap, double& oSecondArea) {
  // The wide, narrow and plain overlap areas have separate records, so storing one says nothing
  // about the others: this can give S_FALSE while GetOverlapAreas gives S_OK.
  return Load(Datum::WideOverlapAreas, {&oFirstOverlap, &oFirstArea, &oSecondOverlap, &oSecondArea});
}

HRESULT QEXTTRSRespecQuantData::SetWideOverlapAreas(double iFirstOverlap, double iFirstArea,
                                                    double iSecondOverlap, double iSecondArea) {
  return Store(Datum::WideOverlapAreas, {iFirstOverlap, iFirstArea, iSecondOverlap, iSecondArea});
}

HRESULT QEXTTRSRespecQuantData::GetNarrowOverlapAreas(double& oFirstOverlap, double& oFirstArea,
                                                      double& oSecondOverlap, double& oSecondArea) {
  return Load(Datum::NarrowOverlapAreas, {&oFirstOverlap, &oFirstArea, &oSecondOverlap, &oSecondArea});
}

HRESULT QEXTTRSRespecQuantData::SetNarrowOverlapAreas(double iFirstOverlap, double iFirstArea,
                                                      double iSecondOverlap, double iSecondArea) {
  return Store(Datum::NarrowOverlapAreas, {iFirstOverlap, iFirstArea, iSecondOverlap, iSecondArea});
}

HRESULT QEXTTRSRespecQuantData::GetCircleOverlapAngles(double& oFirst, double& oSecond, double& oThird,
                                                       double& oFourth) {
  // The angles come back in the unit and order in which they were set, with no normalising to a
  // turn.
  return Load(Datum::CircleOverlapAngles, {&oFirst, &oSecond, &oThird, &oFourth});
}

HRESULT QEXTTRSRespecQuantData::SetCircleOverlapAngles(double iFirst, double iSecond, double iThird,
                                                       double iFourth) {
  return Store(Datum::CircleOverlapAngles, {iFirst, iSecond, iThird, iFourth});
}

HRESULT QEXTTRSRespecQuantData::GetSectionAngles(double& oFirst, double& oSecond, double& oThird) {
  // Three numbers are read, so the fourth position of this record stays unused.
  return Load(Datum::SectionAngles, {&oFirst, &oSecond, &oThird});
}

HRESULT QEXTTRSRespecQuantData::SetSectionAngles(double iFirst, double iSecond, double iThird) {
  return Store(Datum::SectionAngles, {iFirst, iSecond, iThird});
}

HRESULT QEXTTRSRespecQuantData::GetArcAngle(double& oAngle) {
  // An angle stored as 0 and one never stored both read as 0; only S_OK against S_FALSE separates
  // them.
  return Load(Datum::ArcAngle, {&oAngle});
}

HRESULT QEXTTRSRespecQuantData::SetArcAngle(double iAngle) {
  return Store(Datum::ArcAngle, {iAngle});
}

HRESULT QEXTTRSRespecQuantData::GetTorusSectionAngles(double& oFirst, double& oSecond, double& oThird,
                                                      double& oFourth) {
  // These four angles are kept apart from the three of SectionAngles, so setting one group does
  // not change the other.
  return Load(Datum::TorusSectionAngles, {&oFirst, &oSecond, &oThird, &oFourth});
}

HRESULT QEXTTRSRespecQuantData::SetTorusSectionAngles(double iFirst, double iSecond, double iThird,
                                                      double iFourth) {
  return Store(Datum::TorusSectionAngles, {iFirst, iSecond, iThird, iFourth});
}

HRESULT QEXTTRSRespecQuantData::GetPassingPlaneOverlap(double& oFirstCommon, double& oFirstLength,
                                                       double& oSecondCommon, double& oSecondLength) {
  // Each common length is followed by the full length it belongs to, as the setter writes them.
  return Load(Datum::PassingPlaneOverlap, {&oFirstCommon, &oFirstLength, &oSecondCommon, &oSecondLength});
}

HRESULT QEXTTRSRespecQuantData::SetPassingPlaneOverlap(double iFirstCommon, double iFirstLength,
                                                       double iSecondCommon, double iSecondLength) {
  return Store(Datum::PassingPlaneOverlap, {iFirstCommon, iFirstLength, iSecondCommon, iSecondLength});
}

HRESULT QEXTTRSRespecQuantData::GetCommonExtent(double& oFirstCommon, double& oFirstExtent,
                                                double& oSecondCommon, double& oSecondExtent) {
  return Load(Datum::CommonExtent, {&oFirstCommon, &oFirstExtent, &oSecondCommon, &oSecondExtent});
}

HRESULT QEXTTRSRespecQuantData::SetCommonExtent(double iFirstCommon, double iFirstExtent,
                                                double iSecondCommon, double iSecondExtent) {
  return Store(Datum::CommonExtent, {iFirstCommon, iFirstExtent, iSecondCommon, iSecondExtent});
}

HRESULT QEXTTRSRespecQuantData::GetTabSlotCommonExtent(double& oFirstCommon, double& oFirstExtent,
                                                       double& oSecondCommon, double& oSecondExtent) {
  // Has the same layout as GetCommonExtent but its own record, so neither getter falls back on the
  // other's data.
  return Load(Datum::TabSlotCommonExtent, {&oFirstCommon, &oFirstExtent, &oSecondCommon, &oSecondExtent});
}

HRESULT QEXTTRSRespecQuantData::SetTabSlotCommonExtent(double iFirstCommon, double iFirstExtent,
                                                       double iSecondCommon, double iSecondExtent) {
  return Store(Datum::TabSlotCommonExtent, {iFirstCommon, iFirstExtent, iSecondCommon, iSecondExtent});
}

HRESULT QEXTTRSRespecQuantData::GetGeneratrixOverlaps(double& oFirstOverlap, double& oFirstLength,
                                                      double& oSecondOverlap, double& oSecondLength) {
  return Load(Datum::GeneratrixOverlaps, {&oFirstOverlap, &oFirstLength, &oSecondOverlap, &oSecondLength});
}

HRESULT QEXTTRSRespecQuantData::SetGeneratrixOverlaps(double iFirstOverlap, double iFirstLength,
                                                      double iSecondOverlap, double iSecondLength) {
  // Repeated calls keep the last four numbers only; there is no call that returns a record to the
  // state of never stored.
  return Store(Datum::GeneratrixOverlaps, {iFirstOverlap, iFirstLength, iSecondOverlap, iSecondLength});
}

// Ties the class to the TTRS late type, so that the interface is answered on a TTRS itself.
QEX_TIE(QEXTTRSRespecQuantData, QEXITTRSRespecQuantDataManager, kQEXTTRSLateType);
