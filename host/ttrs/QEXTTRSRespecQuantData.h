/*
 * Declares the store behind the respecification data of a TTRS: a fixed array with one record for
 * each kind of datum. The public operations come in pairs, a setter and a getter, which share a
 * record through the private Store and Load. A getter may be called before its setter and then
 * gives zeros with S_FALSE. The numbers live in the object itself, so there is nothing to allocate
 * or free.
 */
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "runtime/QEXExtension.h"
#include "ttrs/QEXITTRSRespecQuantDataManager.h"

// The quantitative data that a TTRS's respecification keeps, in memory with the TTRS object.
class QEX_HOST_API QEXTTRSRespecQuantData final : public QEXExtension<QEXITTRSRespecQuantDataManager> {
 public:
  HRESULT GetOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                          double& oSecondArea) override;
  HRESULT SetOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                          double iSecondArea) override;
  // Uses two of the four positions in its record.
  HRESULT GetSurfaceArea(double& oMeasured, double& oIdeal) override;
  HRESULT SetSurfaceArea(double iMeasured, double iIdeal) override;
  HRESULT GetWideOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                              double& oSecondArea) override;
  HRESULT SetWideOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                              double iSecondArea) override;
  HRESULT GetNarrowOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                                double& oSecondArea) override;
  HRESULT SetNarrowOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                                double iSecondArea) override;
  HRESULT GetCircleOverlapAngles(double& oFirst, double& oSecond, double& oThird, double& oFourth) override;
  HRESULT SetCircleOverlapAngles(double iFirst, double iSecond, double iThird, double iFourth) override;
  HRESULT GetSectionAngles(double& oFirst, double& oSecond, double& oThird) override;
  HRESULT SetSectionAngles(double iFirst, double iSecond, double iThird) override;
  // The smallest group, a single number, is kept in a record of the same size as the others.
  HRESULT GetArcAngle(double& oAngle) override;
  HRESULT SetArcAngle(double iAngle) override;
  HRESULT GetTorusSectionAngles(double& oFirst, double& oSecond, double& oThird, double& oFourth) override;
  HRESULT SetTorusSectionAngles(double iFirst, double iSecond, double iThird, double iFourth) override;
  HRESULT GetPassingPlaneOverlap(double& oFirstCommon, double& oFirstLength, double& oSecondCommon,
                                 double& oSecondLength) override;
  HRESULT SetPassingPlaneOverlap(double iFirstCommon, double iFirstLength, double iSecondCommon,
                                 double iSecondLength) override;
  HRESULT GetCommonExtent(double& oFirstCommon, double& oFirstExtent, double& oSecondCommon,
                          double& oSecondExtent) override;
  HRESULT SetCommonExtent(double iFirstCommon, double iFirstExtent, double iSecondCommon,
                          double iSecondExtent) override;
  HRESULT GetTabSlotCommonExtent(double& oFirstCommon, double& oFirstExtent, double& oSecondCommon,
                                 double& oSecondExtent) override;
  HRESULT SetTabSlotCommonExtent(double iFirstCommon, double iFirstExtent, double iSecondCommon,
                                 double iSecondExtent) override;
  HRESULT GetGeneratrixOverlaps(double& oFirstOverlap, double& oFirstLength, double& oSecondOverlap,
                                double& oSecondLength) override;
  HRESULT SetGeneratrixOverlaps(double iFirstOverlap, double iFirstLength, double iSecondOverlap,
                                double iSecondLength) override;

 private:
  // The data, in the order of the interface's pairs of operations.
  enum class Datum : std::size_t {
    // The values start at 0 and have no gaps, because each one is used directly as an index into
    // the array of records.
    OverlapAreas,
    SurfaceArea,
    WideOverlapAreas,
    NarrowOverlapAreas,
    CircleOverlapAngles,
    SectionAngles,
    ArcAngle,
    TorusSectionAngles,
    PassingPlaneOverlap,
    CommonExtent,
    TabSlotCommonExtent,
    GeneratrixOverlaps,
    // Not a datum but the size of the array, 12 as the list stands. It has to stay last: a datum
    // added after it would index past the end.
    Count,
  };
  struct Values {
    // Separates a record that was set to zeros from one that was never set, which the numbers
    // alone cannot do.
    bool Stored = false;
    // Four is the largest group that an operation passes. A datum with five numbers would need a
    // longer array, since Store and Load do not check the count. The braces start every number at
    // zero.
    std::array<double, 4> Numbers{};
  };

  // Store and Load both ask this first, so the public operations need no test of their own.
  bool IsRemoved();
  // Takes at most four values and marks the record as stored.
  HRESULT Store(Datum iDatum, std::initializer_list<double> iValues);
  // The pointers must not be null, as each is written through without a test; the getters meet
  // this by passing the addresses of their reference parameters.
  HRESULT Load(Datum iDatum, std::initializer_list<double*> oValues);

  // Starts with every record unset and zero. The records are independent, so the setters can be
  // called in any order.
  std::array<Values, static_cast<std::size_t>(Datum::Count)> _data{};
};
