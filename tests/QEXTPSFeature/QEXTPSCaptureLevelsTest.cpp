#include <gtest/gtest.h>

#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXIDrwFactory.h"
#include "features/QEXIContainer.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using captures = QEXTestFixture;

constexpr int kFlatness = 6;
// A plane through its TTRS: a member of the set, as a thread's planes are not.
constexpr int kPlaneGeometry = static_cast<int>(QEXGeomType::PassingPlane);

QEX_var<QEXITTRS> FirstTTRSOf(const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  QEX_var<QEXITTRS> first;
  if (list && list->GetCount() > 0) list->GetItem(0, first.Out());
  return first;
}

// A 20 x 10 x 5 block seen from above, and from the front by a view projected from the top view, with
// a flatness drawn in each view and what a capture holds of each kind: one item that belongs to the
// front view and one that belongs to no view below the top one.
struct LevelledBlock {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXAnnotationAuthoring Annotations{Part};
  QEXISpecObject_var Block = Part.Block(20, 10, 5);
  QEX_var<QEXITPSView> Top =
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  QEX_var<QEXITPS> OnTop = Annotations.ToleranceWithoutDRF(kFlatness, Face("Top"), 0.05, {40, 30}, {5, 5});
  QEX_var<QEXITPSView> Front = Projected(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));
  QEX_var<QEXITPS> OnFront =
      Annotations.ToleranceWithoutDRF(kFlatness, Face("Front"), 0.05, {40, 30}, {5, 5});
  QEXISpecObject_var SetFeature{Annotations.Set().Get()};

  // A restricted area of the front face, standing on the flatness's TTRS, so that the flatness is
  // what it restricts; and one of the bottom face, which restricts nothing.
  QEX_var<QEXITPS> AreaOnFront = [this] {
    const QEX_var<QEXITPS> area = Annotations.RestrictedArea(Face("Front"), Face("Front"));
    auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    list->InsertItem(0, FirstTTRSOf(OnFront).Get());
    EXPECT_EQ(area->SetTTRS(list.Get()), S_OK);
    return area;
  }();
  QEX_var<QEXITPS> LooseArea = Annotations.RestrictedArea(Face("Bottom"), Face("Bottom"));

  // Constructed planes: one for the TTRS the front flatness stands on, one for the bottom face's.
  QEXBaseUnknown_var GeometryOnFront = Plane(FirstTTRSOf(OnFront));
  QEXBaseUnknown_var LooseGeometry = Plane(Annotations.TTRS({Face("Bottom")}));

  // 2D layout views: the front view's annotation sketch, and one of no view.
  QEXBaseUnknown_var FrontLayout = Sketch(Front);
  QEXBaseUnknown_var LooseLayout = Sketch({});

  // Nested captures whose 3D-view texts stand in the front view: one shown as a 3D view, one not.
  QEX_var<QEXIKEBCapture> Shown3D = TextInFront(true);
  QEX_var<QEXIKEBCapture> NotShown3D = TextInFront(false);

  // The capture, saving the top view as its active view, and holding all of the above.
  QEX_var<QEXIKEBCapture> Capture = [this] {
    QEX_var<QEXIKEBCapture> capture = NewCapture(SetFeature);
    EXPECT_EQ(capture->SetActiveView(Top.Get()), S_OK);
    EXPECT_EQ(capture->SetActiveViewSaved(true), S_OK);
    auto annotations = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& annotation : {OnTop, OnFront, AreaOnFront, LooseArea})
      annotations->InsertItem(annotations->GetCount(), QEXITPSComponent_var(annotation.Get()).Get());
    EXPECT_EQ(capture->SetCapturedTPSs(annotations.Get()), S_OK);
    auto views = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    for (const QEX_var<QEXITPSView>& view : {Top, Front}) views->InsertItem(views->GetCount(), view.Get());
    EXPECT_EQ(capture->SetCapturedViews(views.Get()), S_OK);
    auto nested = QEX_var<QEXITPSCaptureList>::Adopt(QEXCreateQEXITPSCaptureList());
    for (const QEX_var<QEXIKEBCapture>& each : {Shown3D, NotShown3D})
      nested->InsertItem(nested->GetCount(), QEX_var<QEXITPSCapture>(each.Get()).Get());
    EXPECT_EQ(capture->SetCapturedCaptures(nested.Get()), S_OK);
    EXPECT_EQ(capture->SetCapturedCGs(ListOf({GeometryOnFront, LooseGeometry}).Get()), S_OK);
    EXPECT_EQ(capture->SetCaptured2DLViews(ListOf({FrontLayout, LooseLayout}).Get()), S_OK);
    return capture;
  }();

  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(Block, iRole); }

  static QEX_var<QEXIUnknownList> ListOf(std::initializer_list<QEXBaseUnknown_var> iItems) {
    auto list = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
    for (const QEXBaseUnknown_var& item : iItems) list->InsertItem(list->GetCount(), item.Get());
    return list;
  }

  // A new drafting view of the set's drafting container, as the annotation sketch of the view if any.
  QEXBaseUnknown_var Sketch(const QEX_var<QEXITPSView>& iOf) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    QEXISpecObject_var sketch;
    EXPECT_EQ(QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXISpecObject,
                                                          reinterpret_cast<void**>(sketch.Out())),
              S_OK);
    if (iOf) {
      EXPECT_EQ(QEXIKEBView_var(iOf.Get())->SetViewSketch(QEXBaseUnknown_var(sketch.Get())), S_OK);
    }
    return QEXBaseUnknown_var(sketch.Get());
  }

 private:
  // A view projected below the top view, made the set's active view.
  QEX_var<QEXITPSView> Projected(const QEXMathPlane& iPlane) {
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(QEXIKEBViewFactory_var(Annotations.Set())
                  ->CreateView(view.Out(), &iPlane, static_cast<int>(QEXDrwViewType::Bottom), false, nullptr,
                               nullptr, 0, Top.Get(), 0, 0),
              S_OK);
    EXPECT_EQ(Annotations.Set()->SetActiveView(view.Get(), true), S_OK);
    return view;
  }

  QEXBaseUnknown_var Plane(const QEX_var<QEXITTRS>& iTTRS) {
    QEX_var<QEXITPSPlane> plane;
    EXPECT_EQ(QEXITPSGeometryFactory_var(SetFeature)
                  ->CreatePlane(iTTRS.Get(), plane.Out(), kPlaneGeometry, nullptr),
              S_OK);
    auto represented = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    represented->InsertItem(0, iTTRS.Get());
    EXPECT_EQ(QEXIKEBGeometry_var(plane.Get())->SetRepresentedTTRS(represented.Get()), S_OK);
    return QEXBaseUnknown_var(plane.Get());
  }

  QEX_var<QEXIKEBCapture> TextInFront(bool i3DView) {
    QEX_var<QEXIKEBCapture> capture = NewCapture(SetFeature);
    EXPECT_EQ(capture->SetActiveView(Front.Get()), S_OK);
    EXPECT_EQ(capture->Set3DView(true), S_OK);
    EXPECT_EQ(capture->Set3DView(i3DView), S_OK);
    return capture;
  }
};

// The object an interface pointer designates, as QEXComCmp tells objects apart.
QEXBaseUnknown* Identity(IUnknown* iObject) {
  QEXBaseUnknown_var identity;
  if (iObject) iObject->QueryInterface(QEXBaseUnknown::kIID, identity.OutVoid());
  return identity.Get();
}

// The objects of a list, in order.
std::vector<QEXBaseUnknown*> Objects(QEXIUnknownList* iList) {
  std::vector<QEXBaseUnknown*> objects;
  for (unsigned position = 0; iList && position < iList->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    iList->GetItem(position, item.Out());
    objects.push_back(Identity(item.Get()));
  }
  return objects;
}

std::vector<QEXBaseUnknown*> Expected(std::initializer_list<QEXBaseUnknown_var> iObjects) {
  std::vector<QEXBaseUnknown*> objects;
  for (const QEXBaseUnknown_var& object : iObjects) objects.push_back(Identity(object.Get()));
  return objects;
}

// The front view hangs from the top view: it takes, of each kind, what stands in it (an annotation
// drawn there, a restricted area through what it restricts, a nested capture shown as a 3D view there,
// a constructed geometry through the annotations on its TTRS, the view's own 2D layout view), and the
// top view what the front view does not claim.
TEST_F(captures, EachKindOfCapturedItemGoesToTheLevelOfItsView) {
  LevelledBlock part;
  ASSERT_TRUE(part.Capture);
  using B = QEXBaseUnknown_var;
  struct Case {
    unsigned Level;
    std::vector<QEXBaseUnknown*> Expected;
  };
  const Case cases[] = {
      {1, Expected({B(part.OnTop.Get()), B(part.LooseArea.Get()), B(part.Top.Get()), B(part.NotShown3D.Get()),
                    part.LooseGeometry, part.LooseLayout})},
      {2, Expected({B(part.OnFront.Get()), B(part.AreaOnFront.Get()), B(part.Front.Get()),
                    B(part.Shown3D.Get()), part.GeometryOnFront, part.FrontLayout})},
      {3, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Level);
    QEX_var<QEXIUnknownList> level;
    ASSERT_EQ(part.Capture->GetAllCapturedRecursively(each.Level, level.Out()), S_OK);
    EXPECT_EQ(Objects(level.Get()), each.Expected);
  }
}

// Every captured object in one list: the constructed geometries before what the list held, the other
// kinds after it.
TEST_F(captures, TheCapturedObjectsPutTheGeometriesFirst) {
  LevelledBlock part;
  ASSERT_TRUE(part.Capture);
  using B = QEXBaseUnknown_var;
  const QEX_var<QEXIUnknownList> list = LevelledBlock::ListOf({part.SetFeature});
  QEXIUnknownList* given = list.Get();
  ASSERT_EQ(part.Capture->GetCapturedObjects(&given), S_OK);
  EXPECT_EQ(Objects(list.Get()),
            Expected({part.GeometryOnFront, part.LooseGeometry, part.SetFeature, B(part.OnTop.Get()),
                      B(part.OnFront.Get()), B(part.AreaOnFront.Get()), B(part.LooseArea.Get()),
                      B(part.Top.Get()), B(part.Front.Get()), B(part.Shown3D.Get()), B(part.NotShown3D.Get()),
                      part.FrontLayout, part.LooseLayout}));
}

// What the capture shows of its set: the set's constructed geometries before what the list held, then
// its annotations, views and captures, then the 2D layout views of its views, each less what the
// capture holds.
TEST_F(captures, TheDisplayedObjectsPutTheSetsGeometriesFirst) {
  LevelledBlock part;
  ASSERT_TRUE(part.Capture);
  const QEXBaseUnknown_var topLayout = part.Sketch(part.Top);
  ASSERT_EQ(part.Capture->SetCapturedCGs(LevelledBlock::ListOf({part.LooseGeometry}).Get()), S_OK);
  ASSERT_EQ(part.Capture->SetCaptured2DLViews(LevelledBlock::ListOf({part.FrontLayout}).Get()), S_OK);
  const QEX_var<QEXIUnknownList> list = LevelledBlock::ListOf({part.SetFeature});
  QEXIUnknownList* given = list.Get();
  ASSERT_EQ(part.Capture->GetDisplayedObjects(&given), S_OK);
  EXPECT_EQ(Objects(list.Get()), Expected({part.GeometryOnFront, part.SetFeature,
                                           QEXBaseUnknown_var(part.Capture.Get()), topLayout}));
}

// The MCX features of the set's TTRS are added to what the list held: the set has none, so a list
// that held a feature already answers S_OK and keeps it alone, an empty one E_FAIL.
TEST_F(captures, TheMCXFeaturesAreAddedToTheList) {
  LevelledBlock part;
  ASSERT_TRUE(part.Capture);
  QEXListValQEXBaseUnknown_var none;
  EXPECT_EQ(part.Capture->GetMCXFeatures(none), E_FAIL);
  QEXListValQEXBaseUnknown_var held;
  held.Append(QEXBaseUnknown_var(part.OnTop.Get()));
  EXPECT_EQ(part.Capture->GetMCXFeatures(held), S_OK);
  ASSERT_EQ(held.Size(), 1);
  EXPECT_TRUE(QEXComCmp(held[1].Get(), part.OnTop.Get()));
}
}  // namespace
