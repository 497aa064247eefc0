#include <gtest/gtest.h>

#include <cmath>

#include "QEXTestFixture.h"
#include "math/QEXMathExpect.h"
#include "visu/QEX3DViewpoint.h"
#include "visu/QEXFrm3DCamera.h"
#include "visu/QEXI3DCamera.h"

namespace {
using visu = QEXTestFixture;
}  // namespace

TEST_F(visu, ViewpointReframedOnASphereSeesItWholeAndGivesItsCamera) {
  QEX3DViewpoint viewpoint;
  EXPECT_TRUE(Near(viewpoint.Target(), QEXMathPoint{0, 0, 0})) << "a new viewpoint looks at the origin";

  // Looking down on a view's plane: up is made perpendicular to the sight.
  viewpoint.Set({50, 30, 500}, QEXMathDirection(0, 0, -2), QEXMathDirection(0, 1, -1));
  EXPECT_TRUE(Near(viewpoint.Sight(), QEXMathVector{0, 0, -1}));
  EXPECT_TRUE(Near(viewpoint.Up(), QEXMathVector{0, 1, 0}));

  // A box 200 wide and 100 high, its centre at (50, 30, 10): radius 62.5 seen in an 800 x 500 window of
  // units of 3.6 mm; the eye stays the focus distance away.
  const QEX3DBoundingSphere sphere({50, 30, 10}, 62.5, 0);
  ASSERT_EQ(viewpoint.Reframe(800, 500, 3.6, 1.6, sphere), S_OK);
  const double focus = QEX3DViewpoint::kDefaultFocusDistance;
  EXPECT_TRUE(Near(viewpoint.Origin(), QEXMathPoint{50, 30, 10 + focus}, 1e-9));
  EXPECT_TRUE(Near(viewpoint.Target(), sphere.Centre, 1e-9));
  const double viewAngle = 2 * std::atan(62.5 / focus) * 180 / std::acos(-1.0);
  EXPECT_NEAR(viewpoint.ViewAngle(), viewAngle, 1e-9);
  EXPECT_DOUBLE_EQ(viewpoint.Zoom(), 500 * 3.6 / 125) << "the sphere's 125 mm fill the window's 1800 mm";

  QEXICamera_var created;
  ASSERT_EQ(QEXCreateCameraFromViewpoint(viewpoint, created.Out()), S_OK);
  const QEXI3DCamera_var camera(created);
  ASSERT_FALSE(camera.IsNull());
  EXPECT_EQ(created->GetName().ConvertToChar(), "Camera");
  EXPECT_TRUE(Near(camera->GetOrigin(), viewpoint.Origin()));
  EXPECT_TRUE(Near(camera->GetDirection(), viewpoint.Sight()));
  EXPECT_TRUE(Near(camera->GetZenith(), viewpoint.Up()));
  EXPECT_TRUE(Near(camera->GetTarget(), sphere.Centre, 1e-9));
  EXPECT_NEAR(camera->GetViewAngle(), viewAngle, 1e-9);
  EXPECT_EQ(camera->GetType(), static_cast<int>(QEXCameraType::Conic));
  EXPECT_DOUBLE_EQ(camera->GetZoom(), viewpoint.Zoom());

  // A window narrower than the ratio shows more height, so that the sphere's width fits as well.
  ASSERT_EQ(viewpoint.Reframe(400, 500, 3.6, 1.6, sphere), S_OK);
  EXPECT_DOUBLE_EQ(viewpoint.Zoom(), 500 * 3.6 / 250);
  EXPECT_NEAR(viewpoint.ViewAngle(), 2 * std::atan(125 / focus) * 180 / std::acos(-1.0), 1e-9);

  // Nothing to frame, or no window: refused, the viewpoint as it was.
  for (const QEX3DBoundingSphere& nothing :
       {QEX3DBoundingSphere({0, 0, 0}, 10, 1), QEX3DBoundingSphere({0, 0, 0}, 0, 0)})
    EXPECT_EQ(viewpoint.Reframe(800, 500, 3.6, 1.6, nothing), E_INVALIDARG);
  EXPECT_EQ(viewpoint.Reframe(0, 500, 3.6, 1.6, sphere), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(viewpoint.Zoom(), 500 * 3.6 / 250);
  EXPECT_EQ(QEXCreateCameraFromViewpoint(viewpoint, nullptr), E_INVALIDARG);
}

TEST_F(visu, FrameCameraKeepsWhatItIsGivenWithUnitDirections) {
  // A camera made from stored values: a zero direction becomes (1, 0, 0), (0, 0, 2) becomes (0, 0, 1).
  const QEXFrm3DCamera_var camera = QEXFrm3DCamera_var::Adopt(
      QEXFrm3DCamera::Create("UndefCam", {1, 2, 3}, QEXMathDirection(0, 0, 0), QEXMathDirection(0, 0, 2)));
  const QEXI3DCamera_var seen(camera);
  ASSERT_FALSE(seen.IsNull());
  EXPECT_EQ(QEXICamera_var(camera)->GetName().ConvertToChar(), "UndefCam");
  EXPECT_TRUE(Near(seen->GetDirection(), QEXMathVector{1, 0, 0}));
  EXPECT_TRUE(Near(seen->GetZenith(), QEXMathVector{0, 0, 1}));
  EXPECT_TRUE(Near(seen->GetTarget(), QEXMathPoint{1 + QEX3DViewpoint::kDefaultFocusDistance, 2, 3}));

  camera->SetTarget({40, 2, 3});
  EXPECT_EQ(camera->SetType(static_cast<int>(QEXCameraType::Cylindric)), S_OK);
  EXPECT_EQ(camera->SetViewAngle(45), S_OK);
  EXPECT_EQ(camera->SetZoom(2.5), S_OK);
  for (const HRESULT refused :
       {camera->SetType(2), camera->SetViewAngle(0), camera->SetViewAngle(180), camera->SetZoom(0)})
    EXPECT_EQ(refused, E_INVALIDARG);
  EXPECT_TRUE(Near(seen->GetTarget(), QEXMathPoint{40, 2, 3}));
  EXPECT_TRUE(Near(seen->GetOrigin(), QEXMathPoint{1, 2, 3}));
  EXPECT_EQ(seen->GetType(), static_cast<int>(QEXCameraType::Cylindric));
  EXPECT_EQ(seen->GetViewAngle(), 45);
  EXPECT_EQ(seen->GetZoom(), 2.5);
}
