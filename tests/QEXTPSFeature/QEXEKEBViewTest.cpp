#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXShapeFeatures.h"
#include "documents/QEXWireframeFeatures.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/views/QEXIKEBViewManageMathPlane.h"
#include "visu/QEXIVisProperties.h"
#include "visu/QEXVisuJournal.h"

namespace {
using views = QEXTestFixture;

constexpr double kTolerance = 1e-9;
constexpr const char* kDebugVariable = "QEX_TPS_ImportMerge_AnnotationSet";

namespace names {
inline constexpr Attribute<QEXISpecObject_var> AnnotationSketch{"AnnotationSketch"};
inline constexpr Attribute<QEXISpecObject_var> Captured2DLViews{"Captured2DLViews"};
inline constexpr Attribute<QEXISpecObject_var> GeometricalSets{"GeometricalSets"};
inline constexpr Attribute<QEXISpecObject_var> Elements{"Elements"};
inline constexpr Attribute<int> Status{"Status"};
}  // namespace names

// A block in a part whose annotation set lives in the part container, or in its TTRS container, with
// views made by the set's view factory.
struct PartWithViews {
  explicit PartWithViews(bool iInPartContainer = true) : InPartContainer(iInPartContainer) {}

  bool InPartContainer;
  const bool Loaded = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }();
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 10);
  QEXISpecObject_var Set = [this] {
    QEXISpecObject_var set;
    QEXFeatureContainer& container =
        InPartContainer ? Document.Container() : Document.Applicative("QEXTTRSCont");
    EXPECT_EQ(container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();

  QEX_var<QEXITPSView> View(const QEXMathPlane& iPlane) {
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(QEXIKEBViewFactory_var(Set)->CreateView(view.Out(), &iPlane,
                                                      static_cast<int>(QEXDrwViewType::Projection), false,
                                                      nullptr, nullptr, 0, nullptr, 0, 0),
              S_OK);
    return view;
  }

  std::vector<QEXISpecObject_var> Listed(QEXISpecObject* iOwner, const Attribute<QEXISpecObject_var>& iList) {
    const QEXAttributes attributes(iOwner);
    std::vector<QEXISpecObject_var> listed;
    for (int position = 1; position <= attributes.Size(iList); ++position) {
      QEXISpecObject_var item;
      attributes.Read(iList, item, position);
      listed.push_back(item);
    }
    return listed;
  }

  std::vector<QEXISpecObject_var> GeometricalSets() {
    return Listed(Document.PartFeature().Get(), names::GeometricalSets);
  }
};

QEXMathPlane PlaneOf(const QEX_var<QEXITPSView>& iView) {
  QEXMathPlane* read = nullptr;
  EXPECT_EQ(iView->GetMathPlane(&read), S_OK);
  const std::unique_ptr<QEXMathPlane> owned(read);
  return owned ? *owned : QEXMathPlane();
}

void ExpectNear(const QEXMathVector& iActual, const QEXMathVector& iExpected, const char* iWhat) {
  EXPECT_NEAR(iActual.X, iExpected.X, kTolerance) << iWhat;
  EXPECT_NEAR(iActual.Y, iExpected.Y, kTolerance) << iWhat;
  EXPECT_NEAR(iActual.Z, iExpected.Z, kTolerance) << iWhat;
}

void ExpectPlane(const QEXMathPlane& iPlane, const QEXMathPlane& iExpected) {
  ExpectNear(iPlane.GetOrigin() - QEXMathO, iExpected.GetOrigin() - QEXMathO, "origin");
  ExpectNear(iPlane.GetFirstDirection(), iExpected.GetFirstDirection(), "first direction");
  ExpectNear(iPlane.GetSecondDirection(), iExpected.GetSecondDirection(), "second direction");
}

// A third of a turn about the line through (10, 0, 0) along (1, 1, 1) takes X to Y, Y to Z and Z to X
// around that line: (x, y, z) goes to (10, 0, 0) + (z, x - 10, y).
const QEXMathTransformation kThirdOfATurn(2 * 3.14159265358979323846 / 3,
                                          QEXMathLine(QEXMathPoint{10, 0, 0}, QEXMathDirection(1, 1, 1)));
const double kHalfRoot = std::sqrt(0.5);
const QEXMathPlane kOblique({3, 4, 5}, {kHalfRoot, 0, kHalfRoot}, {0, 1, 0});
const QEXMathPlane kTurned({15, -7, 4}, {kHalfRoot, kHalfRoot, 0}, {0, 0, 1});

// Sets the debug variable for the life of the object.
struct DebugVariable {
  DebugVariable() { setenv(kDebugVariable, "1", 1); }
  ~DebugVariable() { unsetenv(kDebugVariable); }
};

// A sketch given to a view is its annotation sketch and joins the 2D layout views of the set's current
// captures only; a null sketch on a view without the sketch bloc adds the bloc and leaves it empty.
TEST_F(views, AViewSketchJoinsTheCurrentCaptures) {
  PartWithViews part;
  const QEX_var<QEXITPSView> view = part.View(QEXMathPlane());
  const QEX_var<QEXIKEBCapture> current = NewCapture(part.Set);
  const QEX_var<QEXIKEBCapture> other = NewCapture(part.Set);
  ASSERT_EQ(current->SetCurrent(true), S_OK);
  QEX_var<QEXIContainer> drafting;
  ASSERT_EQ(QEXIKEBSet_var(part.Set)->GetDrwContainer(drafting.Out()), S_OK);
  QEXISpecObject_var layout;
  ASSERT_EQ(drafting->CreateFeature("QEX2DLayoutView", "layout", layout.Out()), S_OK);

  ASSERT_EQ(QEXIKEBView_var(view)->SetViewSketch(QEXBaseUnknown_var(layout.Get())), S_OK);
  const auto captured = part.Listed(QEXISpecObject_var(current).Get(), names::Captured2DLViews);
  ASSERT_EQ(captured.size(), 1U);
  EXPECT_TRUE(QEXComCmp(captured[0].Get(), layout.Get()));
  EXPECT_TRUE(part.Listed(QEXISpecObject_var(other).Get(), names::Captured2DLViews).empty());
  QEXBaseUnknown_var sketch;
  ASSERT_EQ(QEXIKEBView_var(view)->GetAnnotationSketch(sketch), S_OK);
  EXPECT_TRUE(QEXComCmp(sketch.Get(), layout.Get()));

  QEXISpecObject_var bare;
  ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSView", "bare", bare.Out()), S_OK);
  ASSERT_FALSE(QEX_var<QEXIEarlySpec>(bare)->HasBloc("ViewSketchBloc"));
  EXPECT_EQ(QEXIKEBView_var(bare)->SetViewSketch(QEXBaseUnknown_var()), S_OK);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(bare)->HasBloc("ViewSketchBloc"));
  EXPECT_FALSE(QEXAttributes(bare.Get()).Holds(names::AnnotationSketch));
  EXPECT_EQ(QEXIKEBView_var(bare)->GetAnnotationSketch(sketch), E_FAIL);
  EXPECT_EQ(part.Listed(QEXISpecObject_var(current).Get(), names::Captured2DLViews).size(), 1U);
}

// The transient flag is the view's own and lives in memory; a view that answers no semantic validity
// stores no status.
TEST_F(views, AViewKeepsItsTransientFlagAndStatusAsTold) {
  PartWithViews part;
  const QEXIKEBView_var first(part.View(QEXMathPlane()));
  const QEXIKEBView_var second(part.View(QEXMathPlane()));
  bool transient = true;
  ASSERT_EQ(first->GetTransientFlag(&transient), S_OK);
  EXPECT_FALSE(transient);
  for (bool told : {true, false, true}) {
    ASSERT_EQ(first->SetTransientFlag(told), S_OK);
    ASSERT_EQ(first->GetTransientFlag(&transient), S_OK);
    EXPECT_EQ(transient, told);
  }
  ASSERT_EQ(second->GetTransientFlag(&transient), S_OK);
  EXPECT_FALSE(transient) << "another view's flag";

  QEXAttributes status(QEXISpecObject_var(first).Get());
  ASSERT_TRUE(status.Declares(names::Status));
  ASSERT_EQ(status.Write(names::Status, 5), S_OK);
  EXPECT_EQ(first->UpdateSemanticStatus(), E_FAIL);
  int stored = 0;
  ASSERT_EQ(status.Read(names::Status, stored), S_OK);
  EXPECT_EQ(stored, 5);
}

// A turn about an oblique line carries an oblique view plane whole; null planes are refused as the
// plane operations refuse null handles.
TEST_F(views, AViewPlaneTurnsWithATransformation) {
  PartWithViews part;
  const QEX_var<QEXITPSView> view = part.View(kOblique);
  const QEXIKEBViewManageMathPlane_var manage(view);
  ExpectPlane(PlaneOf(view), kOblique);
  EXPECT_TRUE(SUCCEEDED(manage->ApplyTransformationToViewMathPlane(&kThirdOfATurn, view)));
  ExpectPlane(PlaneOf(view), kTurned);
  QEXMathPlane read;
  ASSERT_EQ(manage->GetViewMathPlane(&read, view), S_OK);
  ExpectPlane(read, kTurned);

  EXPECT_EQ(manage->GetViewMathPlane(nullptr, view), E_UNEXPECTED);
  EXPECT_EQ(manage->SetViewMathPlane(nullptr), E_UNEXPECTED);
  ExpectPlane(PlaneOf(view), kTurned);
  EXPECT_TRUE(part.GeometricalSets().empty()) << "no debug geometry unless asked for";
}

// A view whose drafting view refuses the moved plane reports the refusal and keeps its plane.
TEST_F(views, AViewPlaneThatCannotBeWrittenStaysAndSaysSo) {
  PartWithViews part;
  const QEX_var<QEXITPSView> view = part.View(QEXMathPlane());
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  constexpr std::string_view kFrozen = "TestFrozenDraftingView";
  if (!QEXFeatureCatalog::KnowsFeatureType(kFrozen)) QEXFeatureCatalog::DeclareFeatureType({kFrozen, {}, {}});
  QEXISpecObject_var frozen;
  ASSERT_EQ(part.Document.Container().CreateFeature(std::string(kFrozen).c_str(), "frozen", frozen.Out()),
            S_OK);
  const QEX_var<QEXIEarlySpec> blocs(view);
  ASSERT_EQ(blocs->SelectBloc("ViewBloc"), S_OK);
  ASSERT_EQ(blocs->SetSpecItem(frozen.Get(), 1, 0, 0), S_OK);
  const QEXMathPlane frozenPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
  ExpectPlane(PlaneOf(view), frozenPlane);

  const QEXIKEBViewManageMathPlane_var manage(view);
  EXPECT_EQ(manage->ApplyTransformationToViewMathPlane(&kThirdOfATurn, view), E_FAIL);
  ExpectPlane(PlaneOf(view), frozenPlane);
}

// The red features of a debug set: a plane on the plane and points at its origin and 10 mm along
// each direction, starting at the element given.
void ExpectDebugPlane(const std::vector<QEXISpecObject_var>& iElements, std::size_t iFirst,
                      const QEXMathPlane& iPlane) {
  ASSERT_GE(iElements.size(), iFirst + 4);
  const QEXISpecObject_var& plane = iElements[iFirst];
  ASSERT_EQ(std::string(plane->GetType()), kQEXWireframePlaneLateType);
  QEXMathAxis axis;
  ASSERT_EQ(QEXReadAxis(plane.Get(), axis), S_OK);
  ExpectPlane(QEXMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection()), iPlane);
  const QEXMathPoint& origin = iPlane.GetOrigin();
  const QEXMathPoint expected[] = {origin, origin + 10 * iPlane.GetFirstDirection(),
                                   origin + 10 * iPlane.GetSecondDirection()};
  for (std::size_t point = 0; point < 3; ++point) {
    const QEXISpecObject_var& feature = iElements[iFirst + 1 + point];
    ASSERT_EQ(std::string(feature->GetType()), kQEXWireframePointLateType);
    QEXMathPoint position;
    ASSERT_EQ(QEXReadPosition(feature.Get(), position), S_OK);
    ExpectNear(position - QEXMathO, expected[point] - QEXMathO, "debug point");
  }
  for (std::size_t element = iFirst; element < iFirst + 4; ++element) {
    EXPECT_TRUE(iElements[element]->IsUpToDate());
    const void* identity = QEXVisuIdentity(iElements[element].Get());
    EXPECT_TRUE(std::ranges::any_of(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
      return iEvent.Sender == identity && iEvent.Kind == QEXVisuEventKind::ModelModified;
    })) << "shown";
    QEXVisPropertiesValues colour;
    const bool isPlane = element == iFirst;
    const auto kind = isPlane ? QEXVisGeomType::Surfaces : QEXVisGeomType::Points;
    ASSERT_EQ(QEXIVisProperties_var(iElements[element])->GetPropertiesAtt(colour, static_cast<int>(kind)),
              S_OK);
    ASSERT_TRUE(colour.Holds(QEXVisPropertyType::Colour));
    EXPECT_EQ(colour.Red(), 255U);
    EXPECT_EQ(colour.Green(), 0U);
    EXPECT_EQ(colour.Blue(), 0U);
  }
}

// With the debug variable set, each move draws the plane before and after it in red into one set
// named after the view, made in the part at the first move, and traces its planes.
TEST_F(views, ADebugMoveDrawsItsPlanesInTheViewsSet) {
  PartWithViews part;
  const QEX_var<QEXITPSView> view = part.View(kOblique);
  const QEXIKEBViewManageMathPlane_var manage(view);
  const DebugVariable debug;
  QEXClearVisuJournal();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(SUCCEEDED(manage->ApplyTransformationToViewMathPlane(&kThirdOfATurn, view)));
  const std::string trace = testing::internal::GetCapturedStderr();
  ExpectPlane(PlaneOf(view), kTurned);

  const auto sets = part.GeometricalSets();
  ASSERT_EQ(sets.size(), 1U);
  const std::string alias = QEX_var<QEXIAlias>(view)->GetAlias().ConvertToChar();
  EXPECT_EQ(sets[0]->GetName().ConvertToChar(), "GeomSetDebug_" + alias);
  const auto elements = part.Listed(sets[0].Get(), names::Elements);
  ASSERT_EQ(elements.size(), 8U);
  ExpectDebugPlane(elements, 0, kOblique);
  ExpectDebugPlane(elements, 4, kTurned);
  // Each plane's lines, the reflection plane's too although a turn has none.
  for (const char* line :
       {"\t\tReflectionPlane Origin [", "\t\tInitialOrigin Normal [",
        "\t\tProjectedReflectionPlane FirstDir [", "\t\tCheckProjectedReflectionPlane SecondDir [",
        "\t\tCheckAfterModifyVisuProjectedReflectionPlane Origin [15.000000, -7.000000, 4.000000]\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line;

  QEXMathTransformation back;
  ASSERT_EQ(kThirdOfATurn.GetInverse(back), S_OK);
  EXPECT_TRUE(SUCCEEDED(manage->ApplyTransformationToViewMathPlane(&back, view)));
  ASSERT_EQ(part.GeometricalSets().size(), 1U) << "the set is kept";
  const auto more = part.Listed(sets[0].Get(), names::Elements);
  ASSERT_EQ(more.size(), 16U);
  ExpectDebugPlane(more, 12, kOblique);
}

// A view whose container makes no wireframe moves all the same, drawing nothing.
TEST_F(views, ADebugMoveOutsideThePartContainerDrawsNothing) {
  PartWithViews part(false);
  const QEX_var<QEXITPSView> view = part.View(kOblique);
  const DebugVariable debug;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(SUCCEEDED(
      QEXIKEBViewManageMathPlane_var(view)->ApplyTransformationToViewMathPlane(&kThirdOfATurn, view)));
  testing::internal::GetCapturedStderr();
  ExpectPlane(PlaneOf(view), kTurned);
  EXPECT_TRUE(part.GeometricalSets().empty());
}
}  // namespace
