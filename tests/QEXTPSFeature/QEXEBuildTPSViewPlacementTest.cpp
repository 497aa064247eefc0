#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTPSFeature/QEXViewBuildTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXISketch.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXTPSLists.h"
#include "visu/QEXVisuJournal.h"

namespace {
using views = QEXTestFixture;
using namespace viewbuild;

namespace attr {
using namespace ::attr;
inline constexpr Attribute<int> Status{"Status"};
}  // namespace attr

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The model's axes turned 35 degrees about (1, 2, 2) and moved to (10, 20, 5): no direction of the
// solids below is a direction of the model.
const QEXMathAxis kObliqueCorner = [] {
  const QEXMathTransformation turn(35.0 * kDegree, QEXMathLine(QEXMathO, QEXMathVector{1, 2, 2}));
  return QEXMathAxis({10, 20, 5}, turn * QEXMathVector{1, 0, 0}, turn * QEXMathVector{0, 1, 0},
                     turn * QEXMathVector{0, 0, 1});
}();

QEXMathAxis AxisOf(const QEX_var<QEXITTRS>& iTTRS) {
  QEXMathAxis axis;
  EXPECT_EQ(QEXITPSTTRSProperties_var(iTTRS)->GetAxis(&axis, 0), S_OK);
  return axis;
}

// The placement a view keeps in the axes A of its TTRS: (V^T A, A^T (Ov - Oa)) for the view's
// frame V, in the order of the transformation's coefficients.
std::array<double, 12> PlacementIn(const QEXMathAxis& iAxes, const QEXMathPlane& iView) {
  const QEXMathVector view[] = {iView.GetFirstDirection(), iView.GetSecondDirection(), iView.GetNormal()};
  const QEXMathVector axes[] = {iAxes.GetFirstDirection(), iAxes.GetSecondDirection(),
                                iAxes.GetThirdDirection()};
  std::array<double, 12> coefficients{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) coefficients[3 * row + column] = view[row].Dot(axes[column]);
    coefficients[9 + row] = axes[row].Dot(iView.GetOrigin() - iAxes.GetOrigin());
  }
  return coefficients;
}

std::array<double, 12> StoredPlacement(const QEX_var<QEXITPSView>& iView) {
  std::array<double, 12> coefficients{};
  const QEXAttributes attributes(iView.Get());
  EXPECT_EQ(attributes.Size(attr::ViewTransf), 12);
  for (int position = 1; position <= 12; ++position)
    EXPECT_EQ(attributes.Read(attr::ViewTransf, coefficients[position - 1], position), S_OK);
  return coefficients;
}

// The point whose coordinates in the axes are given.
QEXMathPoint In(const QEXMathAxis& iAxes, double iX, double iY, double iZ) {
  return iAxes.GetOrigin() + iX * iAxes.GetFirstDirection() + iY * iAxes.GetSecondDirection() +
         iZ * iAxes.GetThirdDirection();
}
QEXMathVector Along(const QEXMathAxis& iAxes, double iX, double iY, double iZ) {
  return In(iAxes, iX, iY, iZ) - iAxes.GetOrigin();
}

// The view's directions keep their coordinates in the axes of its TTRS, the rows of the stored
// matrix, which puts them in the face: the view looks along the face's outward normal.
void ExpectKeptInAxes(const QEXMathPlane& iView, const QEXMathAxis& iAxes,
                      const std::array<double, 12>& iStored, const QEXMathVector& iFaceNormal) {
  ExpectNear(iView.GetFirstDirection(), Along(iAxes, iStored[0], iStored[1], iStored[2]), "first direction");
  ExpectNear(iView.GetSecondDirection(), Along(iAxes, iStored[3], iStored[4], iStored[5]),
             "second direction");
  ExpectNear(iView.GetNormal(), iFaceNormal, "normal");
}

// A part, the library loaded, with an annotation set made in its TTRS container; its views are made
// by the set's factory.
struct ViewedPart : TTRSPart {
  const bool Loaded = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }();
  QEXISpecObject_var Set = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  QEXIKEBViewFactory_var Factory{Set};

  // A view on the plane standing on the TTRS, which stores its placement at its first build.
  QEX_var<QEXITPSView> ViewOn(const QEX_var<QEXITTRS>& iTTRS, const QEXMathPlane& iPlane) {
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(Factory->CreateView(view.Out(), &iPlane, static_cast<int>(QEXDrwViewType::Projection), false,
                                  ListOf({iTTRS}).Get(), nullptr, 2, nullptr, 0, 0),
              S_OK);
    return view;
  }

  QEX_var<QEXITPSView> Projected(QEXDrwViewType iType, QEXITPSView* iMother, double iOffset) {
    QEX_var<QEXITPSView> view;
    const QEXMathPlane anywhere;
    EXPECT_EQ(Factory->CreateView(view.Out(), &anywhere, static_cast<int>(iType), false, nullptr, nullptr, 0,
                                  iMother, iOffset, 0),
              S_OK);
    return view;
  }
};

// A wedge standing obliquely, 100 long, 60 wide and 40 high, narrowed to 40 at its back: its slope
// runs from the front edge at x = 100 to the back at x = 40 and holds the corner's third direction.
struct ObliqueWedge : ViewedPart {
  QEXISpecObject_var Wedge = Author.Wedge(100, 60, 40, 40, kObliqueCorner);

  // The slope's direction up from its front edge and its outward normal, as the wedge stands.
  QEXMathVector Rising() const {
    const double back = Author.Size(Wedge, "TopLength");
    return QEXMathDirection(Along(kObliqueCorner, back - 100, 60, 0));
  }
  QEXMathVector Normal() const {
    return QEXMathDirection(Rising().Cross(kObliqueCorner.GetThirdDirection()));
  }
  // The plane of the slope through the point whose height along its rise and along the corner's
  // third direction are given, its first direction turned by the angle from the rise.
  QEXMathPlane OnSlope(double iUp, double iAcross, double iTurn) const {
    const QEXMathVector height = kObliqueCorner.GetThirdDirection();
    const QEXMathVector first = std::cos(iTurn) * Rising() + std::sin(iTurn) * height;
    const QEXMathPoint origin = In(kObliqueCorner, 100, 0, 0) + iUp * Rising() + iAcross * height;
    return QEXMathPlane(origin, first, Normal().Cross(first));
  }
  // The foot of the model origin on the slope.
  QEXMathPoint FootOfOrigin() const {
    const QEXMathVector normal = Normal();
    return QEXMathO + (In(kObliqueCorner, 100, 0, 0) - QEXMathO).Dot(normal) * normal;
  }
};

// A view turned in a slope of a solid that stands obliquely stores, at its first build, where it lies
// in the axes of its TTRS, and keeps it when the slope turns: its directions follow the axes, in the
// new slope, and its origin goes to the foot of the model origin.
TEST_F(views, AViewTurnedInAnInclinedFaceTurnsWithIt) {
  ObliqueWedge part;
  const QEX_var<QEXITTRS> slope = part.TTRS(part.Wedge, "Slope");
  const double turn = 25 * kDegree;
  const QEXMathPlane placed = part.OnSlope(20, 10, turn);
  const QEX_var<QEXITPSView> view = part.ViewOn(slope, placed);
  const QEXISpecObject_var first = DraftingViewOf(view);

  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), first.Get())) << "the first build only stores";
  const std::array<double, 12> stored = StoredPlacement(view);
  const std::array<double, 12> expected = PlacementIn(AxisOf(slope), placed);
  for (std::size_t index = 0; index < stored.size(); ++index)
    EXPECT_NEAR(stored[index], expected[index], kTolerance) << "coefficient " << index + 1;
  // The axes of a face stand on it, their third direction its outward normal.
  for (std::size_t index : {6u, 7u, 11u}) EXPECT_NEAR(stored[index], 0, kTolerance);
  EXPECT_NEAR(stored[8], 1, kTolerance);

  part.Author.SetSize(part.Wedge, "TopLength", 70);
  ASSERT_EQ(QEXISpecObject_var(slope)->Update(), S_OK);
  ASSERT_EQ(Rebuild(view), S_OK);
  const QEXMathPlane moved = PlaneOf(view);
  ExpectKeptInAxes(moved, AxisOf(slope), stored, part.Normal());
  ExpectNear(moved.GetOrigin() - QEXMathO, part.FootOfOrigin() - QEXMathO, "origin");
  EXPECT_FALSE(QEXComCmp(DraftingViewOf(view).Get(), first.Get()));
}

// A view whose TTRS represents an axis system keeps its origin where its placement puts it in the
// axes of the TTRS rather than at the foot of the model origin.
TEST_F(views, AViewDefinedByAnAxisSystemKeepsItsOriginInItsAxes) {
  ObliqueWedge part;
  QEXISpecObject_var rge = part.RGE(part.Wedge, "Slope");
  ASSERT_EQ(QEXSetRelatedObject(rge.Get(), part.Author.AxisSystem(kObliqueCorner).Get()), S_OK);
  QEXISpecObject_var made;
  ASSERT_EQ(QEXCreateTTRS(&part.Container, {rge}, made), S_OK);
  const QEX_var<QEXITTRS> slope(made.Get());
  const QEXMathPlane placed = part.OnSlope(20, 10, 25 * kDegree);
  const QEX_var<QEXITPSView> view = part.ViewOn(slope, placed);
  ASSERT_EQ(Rebuild(view), S_OK);
  const std::array<double, 12> stored = StoredPlacement(view);

  part.Author.SetSize(part.Wedge, "TopLength", 70);
  ASSERT_EQ(QEXISpecObject_var(slope)->Update(), S_OK);
  ASSERT_EQ(Rebuild(view), S_OK);
  const QEXMathAxis after = AxisOf(slope);
  const QEXMathPlane moved = PlaneOf(view);
  ExpectKeptInAxes(moved, after, stored, part.Normal());
  // Its origin keeps its coordinates in the axes of the TTRS, and so stays on the slope.
  ExpectNear(moved.GetOrigin() - QEXMathO, In(after, stored[9], stored[10], stored[11]) - QEXMathO,
             "origin in the axes");
  EXPECT_NEAR(QEXMathPlane(part.OnSlope(0, 0, 0).GetOrigin(), part.Normal()).DistanceTo(moved.GetOrigin()), 0,
              kTolerance);
  EXPECT_GT(moved.GetOrigin().DistanceTo(part.FootOfOrigin()), 1.0);
}

// A projected view of a mother standing obliquely lies on the mother's plane turned by its type: with
// the mother's directions U = (2, -2, 1)/3, V = (1, 2, 2)/3 and normal N = (-2, -1, 2)/3 at (10, 20, 30),
// a left view looks along -U, so its origin is 9 along -U from the mother's.
TEST_F(views, AProjectedViewOfAnObliqueMotherTakesItsDirectionsFromTheMothersFrame) {
  struct Case {
    QEXDrwViewType Type;
    QEXMathVector First;
    QEXMathVector Second;
    QEXMathPoint Origin;
  };
  const QEXMathVector u = QEXMathVector{2, -2, 1} / 3;
  const QEXMathVector v = QEXMathVector{1, 2, 2} / 3;
  const QEXMathVector n = QEXMathVector{-2, -1, 2} / 3;
  ViewedPart part;
  const QEX_var<QEXITPSView> mother = [&] {
    QEX_var<QEXITPSView> view;
    const QEXMathPlane plane({10, 20, 30}, u, v);
    EXPECT_EQ(part.Factory->CreateView(view.Out(), &plane, static_cast<int>(QEXDrwViewType::Projection),
                                       false, nullptr, nullptr, 0, nullptr, 0, 0),
              S_OK);
    return view;
  }();
  for (const Case& projected : {
           Case{QEXDrwViewType::Left, n, v, {4, 26, 27}},
           Case{QEXDrwViewType::Right, -1 * n, v, {16, 14, 33}},
           Case{QEXDrwViewType::Top, u, -1 * n, {13, 26, 36}},
           Case{QEXDrwViewType::Bottom, u, n, {7, 14, 24}},
           Case{QEXDrwViewType::Rear, -1 * u, v, {16, 23, 24}},
       }) {
    SCOPED_TRACE(static_cast<int>(projected.Type));
    const QEX_var<QEXITPSView> view = part.Projected(projected.Type, mother.Get(), 9);
    ASSERT_EQ(Rebuild(view), S_OK);
    ExpectPlane(PlaneOf(view), projected.Origin, projected.First, projected.Second);
  }
}

// The times the view's display was refreshed since the journal was cleared.
int RefreshesOf(const QEX_var<QEXITPSView>& iView) {
  int refreshes = 0;
  for (const QEXVisuEvent& event : QEXVisuJournal())
    if (event.Sender == QEXVisuIdentity(iView.Get()) && event.Kind == QEXVisuEventKind::RefreshVisu)
      ++refreshes;
  return refreshes;
}

void SetSectionDisplay(bool iDisplay) {
  QEXSettingRepository* repository = QEXSettingRepository::GetRepository("QEXTPSEditorUIKEBInfra");
  ASSERT_TRUE(repository);
  repository->WriteSetting("SectionDisplay", &iDisplay, 1);
}

// A build that finds the plane where it is replaces nothing; besides the refresh every build ends with,
// it refreshes the display once more for the active view when sections are displayed.
TEST_F(views, AViewThatStaysIsRefreshedAgainOnlyWhenActiveWithSectionsDisplayed) {
  struct Case {
    bool Active;
    bool SectionDisplay;
    int Refreshes;
  };
  for (const Case& stays :
       {Case{true, true, 2}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 1}}) {
    SCOPED_TRACE(std::to_string(stays.Active) + " " + std::to_string(stays.SectionDisplay));
    ViewedPart part;
    const QEXISpecObject_var block = part.Author.Block(100, 60, 10, kObliqueCorner);
    const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
    const QEX_var<QEXITPSView> view =
        part.ViewOn(top, QEXMathPlane(In(kObliqueCorner, 30, 20, 10), kObliqueCorner.GetFirstDirection(),
                                      kObliqueCorner.GetSecondDirection()));
    const QEX_var<QEXITPSView> other = part.ViewOn(top, QEXMathPlane());
    ASSERT_EQ(QEXITPSSet_var(part.Set)->SetActiveView(stays.Active ? view.Get() : other.Get()), S_OK);
    SetSectionDisplay(stays.SectionDisplay);
    ASSERT_EQ(Rebuild(view), S_OK);
    // Placed at the foot of the model origin by the first build's plane, the view no longer moves.
    ASSERT_EQ(Rebuild(view), S_OK);
    const QEXISpecObject_var drafting = DraftingViewOf(view);
    QEXClearVisuJournal();
    ASSERT_EQ(Rebuild(view), S_OK);
    EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), drafting.Get()));
    EXPECT_EQ(RefreshesOf(view), stays.Refreshes);
  }
}

// The holed block's set with an extraction view whose profile runs on XY from (0, 0) to (30, 40)
// and on to (30, 80).
struct ExtractedBlock : ViewedBlock {
  QEX_var<QEXITPSExtractionView> Extraction = [this] {
    QEX_var<QEXITPSExtractionView> extraction;
    EXPECT_EQ(QEXIKEBViewFactory_var(ViewSet)->CreateExtractionView(extraction.Out(), 0), S_OK);
    const QEXISpecObject_var sketch = Author.Sketch();
    Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {30, 40}});
    Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{30, 40}, {30, 80}});
    EXPECT_EQ(extraction->SetSketchProfile(QEXISketch_var(sketch).Get()), S_OK);
    return extraction;
  }();

  // A section view on the block's top face as the feature modeler makes it (no status yet), with a
  // drafting view of its own unless told otherwise, the extraction view's first source.
  QEX_var<QEXITPSView> Source(bool iDrafted) {
    const QEX_var<QEXITPSView> view =
        View(QEXDrwViewType::SectionView, QEXMathPlane({0, 0, 20}, {1, 0, 0}, {0, 1, 0}), iDrafted);
    EXPECT_EQ(view->InitViewBlocks(ListOf({Top}).Get()), S_OK);
    EXPECT_EQ(view->SetDefinedByTTRS(true), S_OK);
    auto sources = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    sources->InsertItem(0, view.Get());
    EXPECT_EQ(Extraction->SetViews(sources.Get()), S_OK);
    return view;
  }
};

bool HasStatusBloc(const QEX_var<QEXITPSView>& iView) {
  return QEX_var<QEXIEarlySpec>(iView)->HasBloc("StatusBloc");
}

// A source view of an extraction view lies on the plane of its segment of the profile, which holds
// the segment and the sketch's normal; every build leaves the view with its status bloc.
TEST_F(views, ASourceViewOfAnExtractionLiesOnItsSegment) {
  ExtractedBlock part;
  const QEX_var<QEXITPSView> source = part.Source(true);
  const QEXISpecObject_var first = DraftingViewOf(source);
  ASSERT_FALSE(HasStatusBloc(source));
  ASSERT_EQ(Rebuild(source), S_OK);
  ExpectPlane(PlaneOf(source), QEXMathO, {0.6, 0.8, 0}, {0, 0, 1});
  EXPECT_FALSE(QEXComCmp(DraftingViewOf(source).Get(), first.Get()));
  EXPECT_TRUE(HasStatusBloc(source));
  EXPECT_TRUE(QEXAttributes(source.Get()).Declares(attr::Status));
}

// When the view's plane cannot be read, the build fails but still gives the view its status bloc and
// refreshes its display.
TEST_F(views, ABuildThatCannotReadThePlaneFailsAndStillFinishes) {
  ExtractedBlock part;
  const QEX_var<QEXITPSView> source = part.Source(false);
  QEXClearVisuJournal();
  EXPECT_EQ(Rebuild(source), E_FAIL);
  EXPECT_TRUE(HasStatusBloc(source));
  EXPECT_EQ(RefreshesOf(source), 1);
}
}  // namespace
