#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXITPSView.h"

// What the tests of a view's build read of a view: its plane, its drafting view, and a build as the
// feature modeler runs it.
namespace viewbuild {
inline constexpr double kTolerance = 1e-9;

inline void ExpectNear(const QEXMathVector& iActual, const QEXMathVector& iExpected,
                       const std::string& iWhat) {
  EXPECT_NEAR(iActual.X, iExpected.X, kTolerance) << iWhat;
  EXPECT_NEAR(iActual.Y, iExpected.Y, kTolerance) << iWhat;
  EXPECT_NEAR(iActual.Z, iExpected.Z, kTolerance) << iWhat;
}

inline void ExpectPlane(const QEXMathPlane& iPlane, const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                        const QEXMathVector& iSecond) {
  ExpectNear(iPlane.GetOrigin() - QEXMathO, iOrigin - QEXMathO, "origin");
  ExpectNear(iPlane.GetFirstDirection(), iFirst, "first direction");
  ExpectNear(iPlane.GetSecondDirection(), iSecond, "second direction");
}

inline QEXMathPlane PlaneOf(const QEX_var<QEXITPSView>& iView) {
  QEXMathPlane* read = nullptr;
  EXPECT_EQ(iView->GetMathPlane(&read), S_OK);
  const std::unique_ptr<QEXMathPlane> owned(read);
  return owned ? *owned : QEXMathPlane();
}

// The drafting view the view stores as its current one.
inline QEXISpecObject_var DraftingViewOf(const QEX_var<QEXITPSView>& iView) {
  QEXISpecObject_var drafting;
  QEXAttributes(iView.Get()).Read(attr::DraftingView, drafting);
  return drafting;
}

// Puts the view out of date and updates it.
inline HRESULT Rebuild(const QEX_var<QEXITPSView>& iView) {
  const QEXISpecObject_var feature(iView.Get());
  feature->SetUpToDateState(false);
  return feature->Update();
}
}  // namespace viewbuild
