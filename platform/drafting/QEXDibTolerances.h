#pragma once

#include <array>
#include <limits>

#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The tolerances that the drafting database applies to a model, by number. They follow the model's
// scale (QEXICkeScalesServices): a model of a larger scale is drawn with all its lengths larger by the
// scale's size factor (1, 100, 10000, 0.01, 0.0001 for the scale codes 1 to 5). Lengths are millimetres,
// angles radians.
enum class QEXDibTolerance : int {
  Resolution = 1,  // the smallest length told apart
  Coordinate = 2,  // two positions closer than this, coordinate by coordinate, are one point
  Distance = 3,    // a point at most this far from a line or a plane lies on it
  Angle = 4,       // two angles that differ by at most this are equal
  Extent = 5,      // the greatest length of the model
  // The least and the greatest reduction (a length of the model over its drawn length) at which
  // annotations are drawn: a display ratio r of the model's annotations fits when 1/r lies in between.
  SmallestReduction = 6,
  LargestReduction = 7,
};

// The tolerances of the model an object belongs to (a feature, or a container), read once at
// construction: an object of no model, or a host without scales services, has those of scale 1.
class QEXDibTolerances {
 public:
  explicit QEXDibTolerances(QEXBaseUnknown* iObject) : _sizeFactor(SizeFactorOf(iObject)) {}

  // The tolerance of that number; not a number for a value that names none.
  double GetTolerance(QEXDibTolerance iNumber) const {
    if (!IsTolerance(static_cast<int>(iNumber))) return std::numeric_limits<double>::quiet_NaN();
    const Entry& entry = kEntries[static_cast<int>(iNumber) - 1];
    switch (entry.Scales) {
      case Scaling::Length:
        return entry.AtScale1 * _sizeFactor;
      case Scaling::Reduction:
        return entry.AtScale1 / _sizeFactor;
      case Scaling::Angle:
        break;
    }
    return entry.AtScale1;
  }
  // Whether a number is a tolerance's.
  static constexpr bool IsTolerance(int iNumber) { return iNumber >= 1 && iNumber <= int(kEntries.size()); }

 private:
  // A length grows with the size factor, a reduction shrinks with it, an angle stays.
  enum class Scaling { Length, Reduction, Angle };
  struct Entry {
    double AtScale1;
    Scaling Scales;
  };
  // In number order.
  static constexpr std::array<Entry, 7> kEntries{{{0.001, Scaling::Length},
                                                  {0.001, Scaling::Length},
                                                  {0.001, Scaling::Length},
                                                  {1.0e-6, Scaling::Angle},
                                                  {1.0e6, Scaling::Length},
                                                  {0.001, Scaling::Reduction},
                                                  {1000.0, Scaling::Reduction}}};
  // The size factor of each scale code, from 1.
  static constexpr std::array<double, 5> kSizeFactors{1.0, 100.0, 10000.0, 0.01, 0.0001};

  static double SizeFactorOf(QEXBaseUnknown* iObject) {
    int scale = static_cast<int>(QEXCkeModelScale::Normal);
    if (QEXICkeScalesServices* services = QEXGlobalFunctions2::GetScalesServices(); services && iObject)
      services->GetScale(iObject, scale);
    const bool known = scale >= 1 && scale <= int(kSizeFactors.size());
    return known ? kSizeFactors[scale - 1] : 1.0;
  }

  double _sizeFactor;
};

// The same tolerances by their numbers, answered by the feature containers of documents for the model
// they hold.
class QEXIDibTolerancesManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDibTolerancesManager, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A42");

  // oValue := the tolerance of that number (see QEXDibTolerance). E_INVALIDARG, oValue as it was, for a
  // number that is no tolerance's.
  virtual HRESULT GetTolerance(int iNumber, double& oValue) = 0;
};
QEX_IID(QEXIDibTolerancesManager);
using QEXIDibTolerancesManager_var = QEX_var<QEXIDibTolerancesManager>;
