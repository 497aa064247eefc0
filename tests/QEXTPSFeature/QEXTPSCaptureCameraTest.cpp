#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftReframeAreaDefinition.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/QEXIAlias.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "visu/QEX3DViewpoint.h"
#include "visu/QEXFrm3DCamera.h"
#include "visu/QEXI3DCamera.h"

namespace {
using captures = QEXTestFixture;

// The holed block with a set, a view on the XY plane and a new capture of the set.
struct CapturedBlock : ViewedBlock {
  QEX_var<QEXITPSView> Top = View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  QEX_var<QEXIKEBCapture> Capture = NewCapture(ViewSet);

  QEXAttributes Attributes() const { return QEXAttributes(Capture.Get()); }

  // Saves the view as the capture's active view, its area to frame the rectangle.
  void SaveView(const QEXMathPoint2D& iCorner, double iWidth, double iHeight) {
    ASSERT_EQ(Capture->SetActiveView(Top.Get()), S_OK);
    ASSERT_EQ(Capture->SetActiveViewSaved(true), S_OK);
    ASSERT_EQ(QEXIDftReframeAreaDefinition_var(Top.Get())->SetReframeArea(&iCorner, iWidth, iHeight), S_OK);
  }

  // Shows the capture as a 3D view, its text in the view's drafting view.
  void Show3D() {
    ASSERT_EQ(Capture->SetActiveView(Top.Get()), S_OK);
    ASSERT_EQ(Capture->Set3DView(true), S_OK);
  }

  // The capture's drafting text; null for none.
  QEXIDftAnnotation_var Text() const {
    QEXIDftAnnotation_var text;
    QEXIKEBDrawable_var(Capture.Get())->GetAnnotation(text.Out());
    return text;
  }

  // What the view's drafting view holds.
  QEXListValQEXBaseUnknown_var Drafted() const {
    QEXListValQEXBaseUnknown_var components;
    QEXIDftView_var(DraftingViewOf(Top).Get())->GetComponents(components);
    return components;
  }
};

QEX_var<QEXI3DCamera> CameraAt(const QEXMathPoint& iOrigin, const QEXMathDirection& iDirection,
                               const QEXMathDirection& iZenith) {
  const auto camera =
      QEX_var<QEXFrm3DCamera>::Adopt(QEXFrm3DCamera::Create("Camera", iOrigin, iDirection, iZenith));
  camera->SetTarget(iOrigin + iDirection * 40.0);
  camera->SetType(static_cast<int>(QEXCameraType::Cylindric));
  camera->SetViewAngle(20);
  camera->SetZoom(2.5);
  return QEX_var<QEXI3DCamera>(camera.Get());
}

// Every setting of the active view (the same one again too), of whether it is saved and of the camera
// is told to the set's capture observers; a refused view and the viewpoint flag are not.
TEST_F(captures, TheSetsObserversHearOfTheActiveViewAndTheCamera) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  const auto changes = CaptureEvents::Make();
  const QEX_var<QEXIKEBCapturesObservable> observable(part.ViewSet.Get());
  ASSERT_EQ(observable->AddObserver(changes->Identity()), S_OK);

  ASSERT_EQ(part.Capture->SetActiveView(part.Top.Get()), S_OK);
  const QEXISpecObject_var stored = [&part] {
    QEXISpecObject_var view;
    part.Attributes().Read(Attribute<QEXISpecObject_var>("ActiveView"), view);
    return view;
  }();
  ASSERT_EQ(part.Capture->SetActiveView(part.Top.Get()), S_OK) << "the same view again";
  EXPECT_EQ(part.Capture->SetActiveView(nullptr), E_FAIL);
  ASSERT_EQ(part.Capture->SetActiveViewSaved(true), S_OK);
  ASSERT_EQ(part.Capture->SetViewPointSaved(true), S_OK);
  ASSERT_EQ(part.Capture->SetCamera(nullptr), S_OK);
  EXPECT_EQ(changes->Heard,
            (std::vector<std::string>{"active view", "active view", "active view", "camera"}));
  EXPECT_TRUE(QEXComCmp(stored.Get(), part.Top.Get()));
  QEX_var<QEXITPSView> active;
  ASSERT_EQ(part.Capture->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(active.Get(), part.Top.Get()));
  bool saved = false;
  ASSERT_EQ(part.Capture->GetViewPointSaved(&saved), S_OK);
  EXPECT_TRUE(saved);
  observable->RemoveObserver(changes->Identity());
}

// A camera that is no feature is kept as its values: it comes back rebuilt, under the name of a
// cached camera, until a null camera makes the cache invalid.
TEST_F(captures, ACameraRoundTripsThroughTheCache) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  const QEX_var<QEXI3DCamera> camera = CameraAt({10, 20, 30}, {0, 0, -1}, {0, 1, 0});
  ASSERT_EQ(part.Capture->SetCamera(camera.Get()), S_OK);

  QEX_var<QEXI3DCamera> back;
  ASSERT_EQ(part.Capture->GetCamera(back.Out()), S_OK);
  ASSERT_TRUE(back);
  EXPECT_FALSE(QEXComCmp(back.Get(), camera.Get()));
  EXPECT_EQ(QEXICamera_var(back.Get())->GetName(), QEXUnicodeString("UndefCam"));
  EXPECT_TRUE(Near(back->GetOrigin(), QEXMathPoint{10, 20, 30}, 1e-9));
  EXPECT_TRUE(Near(back->GetDirection(), QEXMathVector{0, 0, -1}, 1e-9));
  EXPECT_TRUE(Near(back->GetZenith(), QEXMathVector{0, 1, 0}, 1e-9));
  EXPECT_TRUE(Near(back->GetTarget(), QEXMathPoint{10, 20, -10}, 1e-9));
  EXPECT_DOUBLE_EQ(back->GetViewAngle(), 20);
  EXPECT_DOUBLE_EQ(back->GetZoom(), 2.5);
  EXPECT_EQ(back->GetType(), static_cast<int>(QEXCameraType::Cylindric));
  QEX_var<QEXI3DCamera> linked;
  EXPECT_EQ(part.Capture->GetCameraObject(linked.Out()), E_FAIL) << "no camera feature is linked";

  ASSERT_EQ(part.Capture->SetCamera(nullptr), S_OK);
  bool valid = true;
  part.Attributes().Read(Attribute<bool>("Valuate"), valid);
  EXPECT_FALSE(valid);
  QEX_var<QEXI3DCamera> none;
  EXPECT_EQ(part.Capture->GetCamera(none.Out()), E_FAIL);
  EXPECT_FALSE(none);
  EXPECT_EQ(part.Capture->GetCamera(nullptr), E_FAIL);
}

// A linked feature wins over a valid cache, also when it is no camera: then there is no camera. A
// camera that is no feature keeps the link; a null camera empties it.
TEST_F(captures, ALinkedFeatureWinsOverTheCache) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({10, 20, 30}, {0, 0, -1}, {0, 1, 0}).Get()), S_OK);
  ASSERT_EQ(
      part.Attributes().Write(Attribute<QEXISpecObject_var>("Camera"), QEXISpecObject_var(part.Top.Get())),
      S_OK);
  const auto noCamera = [&part] {
    QEX_var<QEXI3DCamera> camera;
    QEX_var<QEXI3DCamera> linked;
    EXPECT_TRUE(FAILED(part.Capture->GetCamera(camera.Out())));
    EXPECT_TRUE(FAILED(part.Capture->GetCameraObject(linked.Out())));
    EXPECT_FALSE(camera);
    EXPECT_FALSE(linked);
  };
  noCamera();
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({1, 2, 3}, {1, 0, 0}, {0, 0, 1}).Get()), S_OK);
  noCamera();

  ASSERT_EQ(part.Capture->SetCamera(nullptr), S_OK);
  QEXISpecObject_var link;
  part.Attributes().Read(Attribute<QEXISpecObject_var>("Camera"), link);
  EXPECT_FALSE(link);
}

// Cached directions come back as unit directions; a zero one as the first axis.
TEST_F(captures, CachedDirectionsComeBackAsUnitDirections) {
  struct Case {
    QEXMathVector Stored;
    QEXMathVector Expected;
  };
  const Case cases[] = {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 2}, {0, 0, 1}}, {{3, 4, 0}, {0.6, 0.8, 0}}};
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({0, 0, 0}, {1, 0, 0}, {0, 0, 1}).Get()), S_OK);
  for (const Case& each : cases) {
    QEXAttributes attributes = part.Attributes();
    attributes.Write(Attribute<double>("XDirection"), each.Stored.X);
    attributes.Write(Attribute<double>("YDirection"), each.Stored.Y);
    attributes.Write(Attribute<double>("ZDirection"), each.Stored.Z);
    QEX_var<QEXI3DCamera> camera;
    ASSERT_EQ(part.Capture->GetCamera(camera.Out()), S_OK);
    EXPECT_TRUE(Near(camera->GetDirection(), each.Expected, 1e-9));
  }
}

// Without a camera, the capture is shown looking down against its saved view's normal at the middle of
// the view's area, framed by the sphere across the area: its width counts when the area is wider
// than the window. An empty area gives way to the view's bounds, which, empty too, are widened by 10
// on every side.
TEST_F(captures, TheDisplayCameraFramesTheSavedViewsArea) {
  struct Case {
    QEXMathPoint2D Corner;
    double Width;
    double Height;
    QEXMathPoint Target;
    double Radius;
  };
  const Case cases[] = {
      {{0, 0}, 200, 100, {100, 50, 0}, 200 * 500.0 / 1600},
      {{0, 0}, 100, 100, {50, 50, 0}, 50},
      {{5, 5}, 0, 0, {0, 0, 0}, 10},
      // An area narrower than the drafting resolution is degenerate too: widened about its corner.
      {{5, 5}, 1e-4, 1e-4, {5, 5, 0}, 10},
  };
  for (const Case& each : cases) {
    CapturedBlock part;
    ASSERT_TRUE(part.Capture);
    part.SaveView(each.Corner, each.Width, each.Height);
    QEX_var<QEXI3DCamera> camera;
    ASSERT_EQ(part.Capture->ComputeDisplayCamera(camera.Out()), S_OK);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(Near(camera->GetTarget(), each.Target, 1e-3));
    EXPECT_TRUE(Near(camera->GetDirection(), QEXMathVector{0, 0, -1}, 1e-9));
    EXPECT_TRUE(Near(camera->GetZenith(), QEXMathVector{0, 1, 0}, 1e-9));
    const double halfAngle = std::atan(each.Radius / QEX3DViewpoint::kDefaultFocusDistance);
    EXPECT_NEAR(camera->GetViewAngle(), 2 * halfAngle * QEXRadianToDegree, 1e-4);
  }
}

// The vector turned by the angle (radians) about the unit axis.
QEXMathVector Turned(const QEXMathVector& iVector, const QEXMathVector& iAxis, double iAngle) {
  return std::cos(iAngle) * iVector + std::sin(iAngle) * iAxis.Cross(iVector) +
         (1 - std::cos(iAngle)) * iAxis.Dot(iVector) * iAxis;
}

// A view on the top face of a block turned 40 degrees about (1, 2, 2) through (10, 20, 5): the display
// camera looks against the face's normal at the middle of the view's area, that middle taken along
// the face's two directions from the view's origin, the foot of the model origin on the face. An
// extraction view of that view is seen on the plane of its source, framing its own area; one without
// sources has no plane, and there is no camera.
TEST_F(captures, TheDisplayCameraFollowsAnObliqueView) {
  const QEXMathVector axis = QEXMathVector{1, 2, 2} * (1.0 / 3.0);
  const double angle = 40 * QEXDegreeToRadian;
  const QEXMathVector first = Turned({1, 0, 0}, axis, angle);
  const QEXMathVector second = Turned({0, 1, 0}, axis, angle);
  const QEXMathVector normal = Turned({0, 0, 1}, axis, angle);
  const QEXMathPoint corner{10, 20, 5};
  constexpr double kHeight = 10;

  TTRSPart part;
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  const QEXISpecObject_var block =
      part.Author.Block(100, 60, kHeight, QEXMathAxis(corner, first, second, normal));
  const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
  QEXISpecObject_var set;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
  const QEXMathPoint onTop = corner + kHeight * normal;
  const QEXMathPoint origin = QEXMathO + (onTop - QEXMathO).Dot(normal) * normal;
  const QEXMathPlane face(origin, first, second);
  const QEXIKEBViewFactory_var factory(set);
  QEX_var<QEXITPSView> view;
  ASSERT_EQ(factory->CreateView(view.Out(), &face, static_cast<int>(QEXDrwViewType::Projection), false,
                                ListOf({top}).Get(), nullptr, 1, nullptr, 0, 0),
            S_OK);
  const auto extractionOf = [&factory](std::initializer_list<QEX_var<QEXITPSView>> iSources) {
    QEX_var<QEXITPSExtractionView> extraction;
    EXPECT_EQ(factory->CreateExtractionView(extraction.Out(), 0), S_OK);
    auto sources = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    for (const QEX_var<QEXITPSView>& source : iSources)
      sources->InsertItem(sources->GetCount(), source.Get());
    EXPECT_EQ(extraction->SetViews(sources.Get()), S_OK);
    return QEX_var<QEXITPSView>(extraction.Get());
  };
  const QEX_var<QEXIKEBCapture> capture = NewCapture(set);
  ASSERT_TRUE(capture);
  ASSERT_EQ(capture->SetActiveViewSaved(true), S_OK);

  struct Case {
    const char* What;
    QEX_var<QEXITPSView> Active;
    QEXMathPoint2D AreaCorner;
    double Size[2];
    QEXMathPoint Target;
    double Radius;
  };
  const Case cases[] = {
      {"the view", view, {10, 20}, {200, 100}, origin + 110.0 * first + 70.0 * second, 200 * 500.0 / 1600},
      {"an extraction view of it",
       extractionOf({view}),
       {0, 0},
       {100, 100},
       origin + 50.0 * first + 50.0 * second,
       50},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    ASSERT_TRUE(each.Active);
    ASSERT_EQ(capture->SetActiveView(each.Active.Get()), S_OK);
    ASSERT_EQ(QEXIDftReframeAreaDefinition_var(each.Active.Get())
                  ->SetReframeArea(&each.AreaCorner, each.Size[0], each.Size[1]),
              S_OK);
    QEX_var<QEXI3DCamera> camera;
    ASSERT_EQ(capture->ComputeDisplayCamera(camera.Out()), S_OK);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(Near(camera->GetTarget(), each.Target, 1e-3));
    EXPECT_TRUE(Near(camera->GetDirection(), -1.0 * normal, 1e-6));
    EXPECT_TRUE(Near(camera->GetZenith(), second, 1e-6));
    const double halfAngle = std::atan(each.Radius / QEX3DViewpoint::kDefaultFocusDistance);
    EXPECT_NEAR(camera->GetViewAngle(), 2 * halfAngle * QEXRadianToDegree, 1e-4);
  }

  const QEX_var<QEXITPSView> sourceless = extractionOf({});
  ASSERT_EQ(capture->SetActiveView(sourceless.Get()), S_OK);
  QEX_var<QEXI3DCamera> none;
  EXPECT_EQ(capture->ComputeDisplayCamera(none.Out()), E_FAIL) << "the failure of reading the camera";
  EXPECT_FALSE(none);
}

// The capture's own camera wins; without one and without a saved view there is nothing to show.
TEST_F(captures, TheDisplayCameraIsTheCapturesOwnOrNone) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  QEX_var<QEXI3DCamera> none;
  EXPECT_EQ(part.Capture->ComputeDisplayCamera(none.Out()), E_FAIL);
  EXPECT_EQ(part.Capture->ComputeDisplayCamera(nullptr), E_INVALIDARG);
  part.SaveView({0, 0}, 200, 100);
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({1, 2, 3}, {1, 0, 0}, {0, 0, 1}).Get()), S_OK);
  QEX_var<QEXI3DCamera> camera;
  ASSERT_EQ(part.Capture->ComputeDisplayCamera(camera.Out()), S_OK);
  EXPECT_TRUE(Near(camera->GetOrigin(), QEXMathPoint{1, 2, 3}, 1e-9));
}

// A capture shown as a 3D view gets one drafting text with its name, in its view's drafting view.
TEST_F(captures, A3DViewShowsTheCapturesName) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  bool shown = true;
  ASSERT_EQ(part.Capture->Get3DView(&shown), S_OK);
  EXPECT_FALSE(shown) << "no 3D view yet";
  EXPECT_EQ(part.Capture->Get3DView(nullptr), E_FAIL);

  part.Show3D();
  ASSERT_EQ(part.Capture->Get3DView(&shown), S_OK);
  EXPECT_TRUE(shown);
  const QEXIDftAnnotation_var text = part.Text();
  ASSERT_TRUE(text);
  QEXUnicodeString string;
  QEXIDrwText_var(text.Get())->GetString(string);
  EXPECT_EQ(string, QEXIAlias_var(part.Capture.Get())->GetAlias());
  ASSERT_EQ(part.Capture->Set3DView(false), S_OK) << "the text is written whatever the state";
  EXPECT_EQ(part.Drafted().Size(), 1);
}

// A new camera moves the 3D-view text into the capture's drafting view as a copy, the original gone;
// a text that cannot be copied stays the capture's. A null camera takes the leaders off the text.
TEST_F(captures, ANewCameraMovesThe3DViewTextOnlyOnceItIsCopied) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  part.Show3D();
  const QEXIKEBDrawable_var drawable(part.Capture.Get());
  const QEXIDftAnnotation_var original = part.Text();
  ASSERT_TRUE(original);
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({0, 0, 100}, {0, 0, -1}, {0, 1, 0}).Get()), S_OK);
  const QEXIDftAnnotation_var copy = part.Text();
  ASSERT_TRUE(copy);
  EXPECT_FALSE(QEXComCmp(copy.Get(), original.Get()));
  const QEXListValQEXBaseUnknown_var components = part.Drafted();
  ASSERT_EQ(components.Size(), 1) << "the original is gone";
  EXPECT_TRUE(QEXComCmp(components[1].Get(), copy.Get()));
  QEXUnicodeString string;
  QEXIDrwText_var(copy.Get())->GetString(string);
  EXPECT_EQ(string, QEXIAlias_var(part.Capture.Get())->GetAlias());

  // A datum target symbol is no text: it cannot be copied, and the capture keeps it.
  QEXISpecObject_var notAText;
  ASSERT_EQ(QEXCreateDrwSymbol(ViewedBlock::DraftingViewOf(part.Top).Get(), kQEXDrwDatumTargetLateType,
                               "symbol", {}, notAText),
            S_OK);
  ASSERT_EQ(drawable->SetAnnotation(notAText.Get()), S_OK);
  ASSERT_EQ(part.Capture->SetCamera(CameraAt({0, 0, 50}, {0, 0, -1}, {0, 1, 0}).Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(part.Text().Get(), notAText.Get()));

  ASSERT_EQ(drawable->SetAnnotation(copy.Get()), S_OK);
  const QEX_var<QEXIDrwEltWithLeader> leaders(copy.Get());
  for (const QEXMathPoint2D& anchor : {QEXMathPoint2D{1, 1}, QEXMathPoint2D{2, 2}})
    ASSERT_EQ(leaders->AddLeader(anchor, nullptr), S_OK);
  ASSERT_EQ(part.Capture->SetCamera(nullptr), S_OK);
  int count = -1;
  leaders->GetLeaderCount(count);
  EXPECT_EQ(count, 0);
}

// A copy of the 3D-view text that the capture refuses to take is taken away again: the capture keeps
// its text, and its drafting view holds nothing more.
TEST_F(captures, ARefusedCopyOfThe3DViewTextDoesNotStayBehind) {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  part.Show3D();
  const QEXIDftAnnotation_var original = part.Text();
  ASSERT_TRUE(original);
  ASSERT_EQ(QEXISpecObject_var(part.Capture.Get())->SetName("refusing capture"), S_OK);

  ASSERT_EQ(part.Capture->SetCamera(CameraAt({0, 0, 100}, {0, 0, -1}, {0, 1, 0}).Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(part.Text().Get(), original.Get()));
  const QEXListValQEXBaseUnknown_var components = part.Drafted();
  ASSERT_EQ(components.Size(), 1) << "no copy is left in the view";
  EXPECT_TRUE(QEXComCmp(components[1].Get(), original.Get()));
}

TEST_F(captures, The3DViewFrameIsStoredAsGiven) {
  CapturedBlock part;
  ASSERT_TRUE(part.Capture);
  const QEXMathPlane frame({1, 2, 3}, {1, 0, 0}, {0, 0, 1});
  ASSERT_EQ(part.Capture->Set3DViewFrame(&frame), S_OK);
  const QEXAttributes attributes = part.Attributes();
  const std::pair<const char*, double> expected[] = {
      {"ViewXOrigin", 1}, {"ViewYOrigin", 2}, {"ViewZOrigin", 3}, {"XFstDir", 1}, {"YFstDir", 0},
      {"ZFstDir", 0},     {"XSndDir", 0},     {"YSndDir", 0},     {"ZSndDir", 1}};
  for (const auto& [name, value] : expected) {
    double stored = -1;
    ASSERT_EQ(attributes.Read(Attribute<double>(name), stored), S_OK) << name;
    EXPECT_DOUBLE_EQ(stored, value) << name;
  }
  EXPECT_EQ(part.Capture->Set3DViewFrame(nullptr), E_FAIL);
}
}  // namespace
