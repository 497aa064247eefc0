#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QEXGeometryTesting.h"
#include "features/QEXAttributes.h"
#include "knowledge/QEXIParmAsStored.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSTesting.h"

// A part with the library loaded and an annotation set in its TTRS container, whose solids are placed
// in an axis system (the model's, or an oblique one): expected values are written in the solid's own
// frame and carried by the placement.
struct ConstructedPart : GeometryPart {
  explicit ConstructedPart(const QEXMathAxis& iPlacement = {})
      : Placement(iPlacement), Motion({}, iPlacement) {}

  QEXMathPoint At(const QEXMathPoint& iLocal) const { return Motion * iLocal; }
  QEXMathVector Along(const QEXMathVector& iLocal) const { return Motion * iLocal; }
  QEXMathAxis Placed(const QEXMathPoint& iLocalOrigin) const {
    return {At(iLocalOrigin), Placement.GetFirstDirection(), Placement.GetSecondDirection(),
            Placement.GetThirdDirection()};
  }

  QEXMathAxis Placement;
  QEXMathTransformation Motion;
};

// The placements every geometric case runs in.
inline const QEXMathAxis kObliquePlacement({3, -7, 11}, {0.6, 0.8, 0}, {-0.48, 0.36, 0.8},
                                           {0.64, -0.48, 0.6});
inline const QEXMathAxis kPlacements[] = {QEXMathAxis(), kObliquePlacement};

// A point that an interface hands out in three coordinates, read through one of its getters.
template <class Interface>
QEXMathPoint PointOf(Interface* iGeometry, HRESULT (Interface::*iGetter)(double[3])) {
  double coordinates[3] = {};
  EXPECT_EQ((iGeometry->*iGetter)(coordinates), S_OK);
  return {coordinates[0], coordinates[1], coordinates[2]};
}

inline void ExpectPoint(const QEXMathPoint& iActual, const QEXMathPoint& iExpected,
                        double iTolerance = 1.0e-4) {
  EXPECT_NEAR(iActual.DistanceTo(iExpected), 0.0, iTolerance)
      << "(" << iActual.X << ", " << iActual.Y << ", " << iActual.Z << ") for (" << iExpected.X << ", "
      << iExpected.Y << ", " << iExpected.Z << ")";
}

// Updates the geometry's feature, rebuilding it whether or not it is out of date.
inline HRESULT Rebuild(IUnknown* iGeometry) {
  const QEXISpecObject_var feature(iGeometry);
  if (!feature) return E_FAIL;
  feature->SetUpToDateState(false);
  return feature->Update();
}

// The attributes of a geometry's feature, whichever of its interfaces is at hand.
inline QEXAttributes AttributesOf(IUnknown* iGeometry) {
  return QEXAttributes(QEXISpecObject_var(iGeometry).Get());
}

inline int IntegerOf(IUnknown* iGeometry, const char* iName) {
  int value = -1;
  AttributesOf(iGeometry).Read(Attribute<int>(iName), value);
  return value;
}

// The stored value (millimetres, degrees) of a knowledge parameter the geometry holds.
inline double StoredValue(IUnknown* iGeometry, const char* iParameter) {
  QEXISpecObject_var held;
  AttributesOf(iGeometry).Read(Attribute<QEXISpecObject_var>(iParameter), held);
  double value = -1.0;
  const QEX_var<QEXIParmAsStored> stored(held.Get());
  EXPECT_TRUE(stored) << iParameter;
  if (stored) stored->GetStoredValue(value);
  return value;
}
inline void SetStoredValue(IUnknown* iGeometry, const char* iParameter, double iValue) {
  QEXISpecObject_var held;
  AttributesOf(iGeometry).Read(Attribute<QEXISpecObject_var>(iParameter), held);
  const QEX_var<QEXIParmAsStored> stored(held.Get());
  ASSERT_TRUE(stored) << iParameter;
  ASSERT_EQ(stored->SetStoredValue(iValue), S_OK);
}

// Gives the geometry the TTRS it is built on, which its semantic status is judged on, as the
// annotation framework's services do.
inline void BuildOn(IUnknown* iGeometry, const QEX_var<QEXITTRS>& iTTRS) {
  const auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, iTTRS.Get());
  const QEXIKEBGeometry_var geometry(iGeometry);
  ASSERT_TRUE(geometry);
  ASSERT_EQ(geometry->SetTTRS(list.Get()), S_OK);
}

// With the test plug-in loaded, a geometry whose "MajorVersion" holds 1 or more is a major version.
inline void MarkMajorVersions() {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
}
