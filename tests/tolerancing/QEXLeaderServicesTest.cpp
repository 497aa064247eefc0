#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "geometry/QEXBody.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSComponent5.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;
}  // namespace

// The geometry of a TTRS is its face; cut by a plane, the face's outline there, or nothing.
TEST_F(tolerancing, GeometryComponentGivesTheFacesOrTheirSection) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  QEXTPSComponent5_var geometry;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Geometry, geometry.Out()), S_OK);
  QEXBaseUnknown_var result;
  EXPECT_EQ(geometry->GetResult(result.Out()), E_FAIL);
  EXPECT_EQ(geometry->Run(), E_FAIL);
  EXPECT_EQ(geometry->SetElement(nullptr), E_INVALIDARG);
  ASSERT_EQ(geometry->SetElement(top.Get()), S_OK);
  ASSERT_EQ(geometry->Run(), S_OK);
  ASSERT_EQ(geometry->GetResult(result.Out()), S_OK);
  EXPECT_FALSE(QEX_var<QEXBody>(result.Get()).IsNull());

  // A plane across the top face meets it; one above the block misses it.
  ASSERT_EQ(geometry->SetPlane(QEXMathPlane({50, 0, 0}, {0, 1, 0}, {0, 0, 1})), S_OK);
  ASSERT_EQ(geometry->Run(), S_OK);
  EXPECT_EQ(geometry->GetResult(result.Out()), S_OK);
  ASSERT_EQ(geometry->SetPlane(QEXMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0})), S_OK);
  ASSERT_EQ(geometry->Run(), S_OK);
  EXPECT_EQ(geometry->GetResult(result.Out()), S_FALSE);
  EXPECT_TRUE(result.IsNull());
}

// The leader services refuse a null element or no link to re-point.
TEST_F(tolerancing, LeaderServicesRefuseNothingToWorkOn) {
  QEXTPSComponent28_var services;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Leaders, services.Out()), S_OK);
  QEXListValQEXBaseUnknown_var leaders;
  EXPECT_EQ(services->GetLeaders(nullptr, leaders), E_INVALIDARG);
  EXPECT_EQ(services->ChangeAssociativeElement(nullptr, nullptr, nullptr, 0), E_INVALIDARG);
}
