/*
 * Checks the dictionary of units and magnitudes: conversion in both directions, lookup by exact
 * name, the user's current unit and the relations between parameter types. Lookups hand back
 * pointers, null for an unknown name, and a magnitude found by name is the same object as the one
 * its type accessor returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QEXTestFixture.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXParmDictionary.h"

namespace {
using knowledge = QEXTestFixture;
constexpr double kPi = std::numbers::pi;

// Values in the system unit (metre, radian) and in the unit, from the units' definitions.
TEST_F(knowledge, UnitsConvertFromTheSystemUnitAndBack) {
  struct Case {
    const char* Unit;
    double System;
    double InUnit;
  };
  // Each row is one quantity written twice. ANGLE_PERCENT puts 100 at 45 degrees, and
  // INCH_PER_FOOT puts 1 at the angle whose tangent is 1/12.
  const Case cases[] = {
      {"MM", 0.0254, 25.4},
      {"METER", 2.5, 2.5},
      {"INCH", 0.0254, 1.0},
      {"FOOT", 0.3048, 1.0},
      {"YARD", 0.9144, 1.0},
      {"MILE", 1609.344, 1.0},
      {"NAUTICAL_MILE", 1852, 1.0},
      {"micron", 1e-6, 1.0},
      {"KM", 1500, 1.5},
      {"DEGREE", kPi, 180.0},
      {"RADIAN", 1.0, 1.0},
      {"GRADE", kPi, 200.0},
      {"turn", 2 * kPi, 1.0},
      {"MRAD", 0.001, 1.0},
      {"ANGLE_PERCENT", kPi / 4, 100.0},
      {"INCH_PER_FOOT", std::atan(1.0 / 12), 1.0},
  };
  for (const Case& test : cases) {
    const QEXCkeUnit* unit = QEXParmDictionary::FindUnit(test.Unit);
    ASSERT_NE(unit, nullptr) << test.Unit;
    // The tolerance scales with the expected value, so small units are held as tightly as large
    // ones: a micron must come back within 1e-18 m, where a fixed 1e-12 would pass an error of one
    // part in a million. Rows therefore need positive values, as a negative tolerance can never be
    // met.
    EXPECT_NEAR(unit->FromSystem(test.System), test.InUnit, 1e-12 * test.InUnit) << test.Unit;
    EXPECT_NEAR(unit->ToSystem(test.InUnit), test.System, 1e-12 * test.System) << test.Unit;
  }
  // Used without a null check because the loop above has already asserted that MM exists.
  EXPECT_EQ(QEXParmDictionary::FindUnit("MM")->Symbol(), "mm");
  EXPECT_EQ(QEXParmDictionary::FindUnit("mm"), nullptr) << "names are matched exactly";
}

TEST_F(knowledge, MagnitudesHoldTheirUnitsAndTheUsersOne) {
  ASSERT_NE(QEXCkeGlobalFunctions::GetParmDictionary(), nullptr);
  QEXCkeMagnitude* length = QEXParmDictionary::FindMagnitude("LENGTH");
  ASSERT_EQ(length, QEXParmDictionary::LengthType());
  EXPECT_EQ(length->SystemUnit().Name(), "METER");
  EXPECT_EQ(length->StoredUnit().Name(), "MM");
  EXPECT_EQ(length->CurrentUnit().Name(), "MM");
  EXPECT_EQ(length->SetCurrentUnit("INCH"), S_OK);
  // INCH is set first so that the refusal has something to preserve; had MM still been current, a
  // fall back to the initial unit would go unnoticed.
  EXPECT_EQ(length->SetCurrentUnit("DEGREE"), E_INVALIDARG) << "a unit of another magnitude";
  EXPECT_EQ(length->CurrentUnit().Name(), "INCH");
  EXPECT_EQ(QEXParmDictionary::FindMagnitude("ANGLE")->CurrentUnit().Name(), "DEGREE");
  EXPECT_EQ(QEXParmDictionary::FindMagnitude("length"), nullptr);

  // The type tree: a magnitude is a real; strings and booleans are no numbers.
  EXPECT_TRUE(QEXParmDictionary::LengthType()->IsaKindOf(QEXParmDictionary::RealType()));
  // IsaKindOf climbs the tree in one direction: a length is a real, but a real is no length, and
  // neither is an angle.
  EXPECT_FALSE(QEXParmDictionary::LengthType()->IsaKindOf(QEXParmDictionary::AngleType()));
  EXPECT_FALSE(QEXParmDictionary::RealType()->IsaKindOf(QEXParmDictionary::LengthType()));
  EXPECT_TRUE(QEXParmDictionary::IntegerType()->IsNumeric());
  EXPECT_FALSE(QEXParmDictionary::StringType()->IsNumeric());
  EXPECT_EQ(QEXParmDictionary::AngleType()->AsMagnitude(), QEXParmDictionary::AngleType());
  // AsMagnitude answers null for a type that is no magnitude, so its result has to be tested
  // before use.
  EXPECT_EQ(QEXParmDictionary::RealType()->AsMagnitude(), nullptr);
}
}  // namespace
