/*
 * Checks the default tolerance and the validation that refuses a bad one. Each bad case starts
 * from a copy of the default, so one field alone is at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "QEXTestFixture.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXLog.h"

namespace {
using geometry = QEXTestFixture;

TEST_F(geometry, TheDefaultToleranceIsSoundAndKeepsItsValuesInPlace) {
  const QEXTolerance& tolerance = QEXGetDefaultTolerance();
  EXPECT_FALSE(tolerance.MustBeValidated());
  EXPECT_EQ(QEXToleranceError(tolerance), S_OK);
  EXPECT_TRUE(QEXLog::Records().empty());
  // Callers that name the values by position find the eleventh at the intersections.
  const double* values = &tolerance.Resolution;
  EXPECT_EQ(&values[10], &tolerance.Intersection);
  EXPECT_EQ(&values[9], &tolerance.Infinite);
  EXPECT_EQ(tolerance.Infinite, QEXMathInfinite);
  // The resolution of the modeler is the tolerance of its containers.
  EXPECT_EQ(tolerance.Resolution, 0.001);
  EXPECT_GT(QEXGet3DFixedAccuracy(), 0.0f);
}

TEST_F(geometry, AnUnsoundToleranceMustBeValidatedAndFails) {
  // Covers zero, negative, not-a-number and infinite values. The last one is positive and finite
  // but smaller than the default resolution of 0.001.
  const struct {
    const char* Value;
    double QEXTolerance::*Field;
    double Number;
  } kUnsound[] = {
      {"resolution", &QEXTolerance::Resolution, 0.0},
      {"distance", &QEXTolerance::Distance, -0.001},
      {"angle", &QEXTolerance::Angle, std::numeric_limits<double>::quiet_NaN()},
      {"intersection", &QEXTolerance::Intersection, std::numeric_limits<double>::infinity()},
      {"infinite", &QEXTolerance::Infinite, 0.0005},
  };
  for (const auto& unsound : kUnsound) {
    // Emptied for each case, so the single record counted below belongs to this case and must name
    // its field.
    QEXLog::Clear();
    QEXTolerance tolerance = QEXGetDefaultTolerance();
    tolerance.*unsound.Field = unsound.Number;
    EXPECT_TRUE(tolerance.MustBeValidated()) << unsound.Value;
    EXPECT_EQ(QEXToleranceError(tolerance), E_INVALIDARG) << unsound.Value;
    ASSERT_EQ(QEXLog::Records().size(), 1u);
    EXPECT_NE(QEXLog::Records()[0].Text.find(std::string("its ") + unsound.Value + " value"),
              std::string::npos)
        << QEXLog::Records()[0].Text;
  }
}
}  // namespace
