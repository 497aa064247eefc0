#include <gtest/gtest.h>

#include "QEXConstructedTesting.h"
#include "QEXTPSGeometry/src/services/QEXTPSCGGeometryServices.h"
#include "QEXTestFixture.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSLine.h"

using geometryServices = QEXTestFixture;

namespace {
// The axis of a shaft's side, as the factory makes it: nothing built yet.
struct NewAxis : ConstructedPart {
  NewAxis() {
    Factory->CreateLine(TTRS(Shaft, "Side").Get(), Line.Out(),
                        static_cast<int>(QEXGeomType::CylindricalAxis));
  }
  QEXISpecObject_var Shaft = Author.Shaft(10, 50);
  QEX_var<QEXITPSLine> Line;
};
}  // namespace

// Any feature's integers and parameter values are read by name; an attribute that is missing, holds
// no value or holds no parameter is refused with the output untouched.
TEST_F(geometryServices, IntegersAndParameterValuesAreReadByName) {
  NewAxis part;
  ASSERT_TRUE(part.Line);
  const QEXISpecObject_var feature(part.Line.Get());
  int integer = -1;
  EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(feature.Get(), "GeomType", &integer), S_OK);
  EXPECT_EQ(integer, static_cast<int>(QEXGeomType::CylindricalAxis));
  double value = -1.0;
  EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), "End", &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 10.0);

  struct Refused {
    const char* Name;
    QEXBaseUnknown* Feature;
  };
  const Refused refused[] = {
      {"Status", feature.Get()},  // declared, never valued
      {"Type", feature.Get()},    // a line has none
      {"GeomType", nullptr},      // no feature
  };
  for (const Refused& entry : refused) {
    integer = -1;
    EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(entry.Feature, entry.Name, &integer), E_FAIL)
        << entry.Name;
    EXPECT_EQ(integer, -1);
  }
  for (const char* notAParameter : {"GeomType", "Diameter", "RepresentedTTRS"}) {
    value = -1.0;
    EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), notAParameter, &value), E_FAIL)
        << notAParameter;
    EXPECT_EQ(value, -1.0);
  }
  EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(feature.Get(), "GeomType", nullptr), E_FAIL);
  EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), "End", nullptr), E_FAIL);
}

// A geometry that is built on no TTRS yet has no axis point to refine: the point stays.
TEST_F(geometryServices, AnAxisPointIsNotRefinedWithoutATTRS) {
  NewAxis part;
  ASSERT_TRUE(part.Line);
  double point[3] = {1, 2, 3};
  const double direction[3] = {0, 0, 1};
  const double diameter = 20.0;
  const QEX_var<QEXIKEBGeometry> geometry(part.Line.Get());
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), point, direction, &diameter), E_FAIL);
  EXPECT_EQ(point[0], 1.0);
  EXPECT_EQ(point[2], 3.0);
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(nullptr, point, direction, &diameter), E_FAIL);
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), point, direction, nullptr), E_FAIL);
}
