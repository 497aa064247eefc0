#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXProductDocument.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXTTRSVersionningServices.h"
#include "visu/QEXFrm3DCamera.h"
#include "visu/QEXI3DCamera.h"

namespace {
using captures = QEXTestFixture;

// The holed block with a set of two annotations and a view, and a capture of the set.
struct CaptureSet : ViewedBlock {
  QEX_var<QEXITPS> First = Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXITPS> Second = Annotation("QEXTPSToleranceWithDRF");
  QEX_var<QEXITPSView> Top = View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  const bool Listed = [this] {
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& annotation : {First, Second})
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(annotation.Get()).Get());
    EXPECT_EQ(QEXIKEBSet_var(ViewSet)->SetTPSs(list.Get()), S_OK);
    return true;
  }();
  QEX_var<QEXIKEBCapture> Capture = NewCapture(ViewSet);

  void Hold(std::initializer_list<QEX_var<QEXITPS>> iAnnotations) {
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& annotation : iAnnotations)
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(annotation.Get()).Get());
    ASSERT_EQ(Capture->SetCapturedTPSs(list.Get()), S_OK);
  }
  void HoldView() {
    auto list = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    list->InsertItem(0, Top.Get());
    ASSERT_EQ(Capture->SetCapturedViews(list.Get()), S_OK);
  }
};

// The objects of a list, as their base objects.
std::vector<QEXBaseUnknown*> Objects(QEXIUnknownList* iList) {
  std::vector<QEXBaseUnknown*> objects;
  for (unsigned position = 0; iList && position < iList->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    iList->GetItem(position, item.Out());
    objects.push_back(QEXBaseUnknown_var(item.Get()).Get());
  }
  return objects;
}

std::vector<QEXBaseUnknown*> Expected(std::initializer_list<IUnknown*> iObjects) {
  std::vector<QEXBaseUnknown*> objects;
  for (IUnknown* object : iObjects) {
    QEXBaseUnknown_var base;
    object->QueryInterface(IID_QEXBaseUnknown, base.OutVoid());
    objects.push_back(base.Get());
  }
  return objects;
}

// The set shows what the capture does not hold: its other annotation, its view and the capture.
TEST_F(captures, TheDisplayedObjectsAreTheSetsLessTheCaptured) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  part.Hold({part.First});
  QEX_var<QEXIUnknownList> displayed;
  ASSERT_EQ(part.Capture->GetDisplayedObjects(displayed.Out()), S_OK);
  EXPECT_EQ(Objects(displayed.Get()), Expected({part.Second.Get(), part.Top.Get(), part.Capture.Get()}));

  part.Hold({});
  QEX_var<QEXIUnknownList> all;
  ASSERT_EQ(part.Capture->GetDisplayedObjects(all.Out()), S_OK);
  EXPECT_EQ(Objects(all.Get()),
            Expected({part.First.Get(), part.Second.Get(), part.Top.Get(), part.Capture.Get()}))
      << "a capture that holds nothing shows the whole set";
  EXPECT_EQ(part.Capture->GetDisplayedObjects(nullptr), E_FAIL);
}

// The captured objects come after what the list held: annotations, then views.
TEST_F(captures, TheCapturedObjectsComeKindByKind) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  QEX_var<QEXIUnknownList> none;
  ASSERT_EQ(part.Capture->GetCapturedObjects(none.Out()), S_OK);
  EXPECT_TRUE(Objects(none.Get()).empty());

  part.Hold({part.Second, part.First});
  part.HoldView();
  auto list = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  list->InsertItem(0, QEXBaseUnknown_var(part.ViewSet.Get()).Get());
  QEXIUnknownList* given = list.Get();
  ASSERT_EQ(part.Capture->GetCapturedObjects(&given), S_OK);
  EXPECT_EQ(Objects(list.Get()),
            Expected({part.ViewSet.Get(), part.Second.Get(), part.First.Get(), part.Top.Get()}));
  EXPECT_EQ(part.Capture->GetCapturedObjects(nullptr), E_FAIL);
}

// A capture takes the part's body as captured; an annotation or a view is no part instance nor body,
// and a list holding one is refused whole, leaving what was captured.
TEST_F(captures, OnlyPartInstancesAndBodiesAreCapturedAsSuch) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  const QEXBaseUnknown_var body(part.Document.PartFeature().Get());
  const auto listOf = [](std::initializer_list<QEXBaseUnknown*> iItems) {
    auto list = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
    for (QEXBaseUnknown* item : iItems) list->InsertItem(list->GetCount(), item);
    return list;
  };
  // The objects captured, by their implementations.
  const auto captured = [&part] {
    QEX_var<QEXIUnknownList> read;
    EXPECT_EQ(part.Capture->GetCapturedPartInstAndBody(read.Out()), S_OK);
    std::vector<QEXBaseUnknown*> objects;
    for (QEXBaseUnknown* object : Objects(read.Get())) objects.push_back(object->GetImpl());
    return objects;
  };
  const std::vector<QEXBaseUnknown*> onlyTheBody = {body->GetImpl()};
  ASSERT_EQ(part.Capture->SetCapturedPartInstAndBody(listOf({body.Get()}).Get()), S_OK);
  ASSERT_EQ(captured(), onlyTheBody);

  const QEXBaseUnknown_var annotation(part.First.Get());
  const QEXBaseUnknown_var view(part.Top.Get());
  struct Case {
    const char* What;
    std::initializer_list<QEXBaseUnknown*> Items;
  };
  const Case refused[] = {{"an annotation", {annotation.Get()}},
                          {"a view", {view.Get()}},
                          {"a body and then a view", {body.Get(), view.Get()}}};
  for (const Case& each : refused) {
    SCOPED_TRACE(each.What);
    EXPECT_EQ(part.Capture->SetCapturedPartInstAndBody(listOf(each.Items).Get()), E_INVALIDARG);
    EXPECT_EQ(captured(), onlyTheBody) << "nothing is written";
  }
}

// The level stamped on the capture and its document's generation, read by the versioning services.
TEST_F(captures, TheDataLevelTestsReadTheStampedLevel) {
  struct Case {
    int Stamped;
    int AtLeast8;
    int AtLeast9;
  };
  const Case cases[] = {{7, 0, 0}, {8, 1, 0}, {9, 1, 1}, {12, 1, 1}};
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  QEXITTRSVersionningServices_var services;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  int fresh = 0;
  ASSERT_EQ(part.Capture->IsModelLevelAtLeast9(&fresh), S_OK);
  EXPECT_EQ(fresh, 1) << "a new capture is stamped 9";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Stamped);
    int level = 0;
    ASSERT_EQ(services->GetDataLevel(QEXBaseUnknown_var(part.Capture.Get()).Get(), &level, nullptr), S_OK);
    ASSERT_EQ(services->SetDataLevel(QEXBaseUnknown_var(part.Capture.Get()).Get(), level, &each.Stamped),
              S_OK);
    int atLeast8 = -1;
    int atLeast9 = -1;
    bool olderBodyDisplay = true;
    EXPECT_EQ(part.Capture->IsModelLevelAtLeast8(&atLeast8), S_OK);
    EXPECT_EQ(part.Capture->IsModelLevelAtLeast9(&atLeast9), S_OK);
    EXPECT_EQ(part.Capture->IsHideShowBodyOnLevel7(&olderBodyDisplay), S_OK);
    EXPECT_EQ(atLeast8, each.AtLeast8);
    EXPECT_EQ(atLeast9, each.AtLeast9);
    EXPECT_FALSE(olderBodyDisplay) << "a capture that does not manage bodies has no body display";
  }
  EXPECT_EQ(part.Capture->IsModelLevelAtLeast8(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Capture->IsModelLevelAtLeast9(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Capture->GetDocumentModelLevel(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Capture->IsVersioningCheckClear(nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Capture->IsHideShowBodyOnLevel7(nullptr), E_INVALIDARG);
}
// A capture taken out of its document has no view, camera, frame or lists left to give or take; it
// reads no document level, and no data level stands in the way of the versioning check.
TEST_F(captures, ARemovedCaptureRefusesWhatItNoLongerHolds) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  QEX_var<QEXIKEBServicesContainers> services;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out()), S_OK);
  ASSERT_EQ(services->DeleteFeature(part.Capture.Get()), S_OK);

  QEXIKEBCapture& capture = *part.Capture;
  const auto camera =
      QEX_var<QEXFrm3DCamera>::Adopt(QEXFrm3DCamera::Create("Camera", {0, 0, 100}, {0, 0, -1}, {0, 1, 0}));
  const QEXMathPlane frame({1, 2, 3}, {1, 0, 0}, {0, 0, 1});
  struct Case {
    const char* Operation;
    std::function<HRESULT()> Call;
  };
  const Case refused[] = {
      {"GetActiveView",
       [&capture] {
         QEX_var<QEXITPSView> view;
         return capture.GetActiveView(view.Out());
       }},
      {"SetActiveView", [&capture, &part] { return capture.SetActiveView(part.Top.Get()); }},
      {"SetCameraCache",
       [&capture, &camera] { return capture.SetCameraCache(QEXI3DCamera_var(camera).Get()); }},
      {"GetCamera",
       [&capture] {
         QEX_var<QEXI3DCamera> read;
         return capture.GetCamera(read.Out());
       }},
      {"GetDisplayedObjects",
       [&capture] {
         QEX_var<QEXIUnknownList> displayed;
         return capture.GetDisplayedObjects(displayed.Out());
       }},
      {"GetCapturedBodies",
       [&capture] {
         QEX_var<QEXIUnknownList> bodies;
         return capture.GetCapturedBodies(bodies.Out());
       }},
      {"Set3DViewFrame", [&capture, &frame] { return capture.Set3DViewFrame(&frame); }},
  };
  for (const Case& each : refused) EXPECT_EQ(each.Call(), E_FAIL) << each.Operation;

  int level = -1;
  EXPECT_EQ(capture.GetDocumentModelLevel(&level), S_OK);
  EXPECT_EQ(level, 0);
  int clear = -1;
  EXPECT_EQ(capture.IsVersioningCheckClear(&clear), E_FAIL);
  EXPECT_EQ(clear, 1);
}

// The document's generation of data models and the versioning check, from the data level stamped on
// the capture: a part document of the first generation is 1, of the second 4, later ones 0; data
// older than the checked release clear the check.
TEST_F(captures, TheDocumentLevelAndTheVersioningCheckFollowTheDataLevel) {
  struct Case {
    int Version;
    int Release;
    int DocumentLevel;
    int Clear;
  };
  const Case cases[] = {{5, 230, 1, 1}, {6, 205, 4, 1}, {6, 206, 4, 0}, {7, 0, 0, 0}};
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  QEXITTRSVersionningServices_var services;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Version * 1000 + each.Release);
    ASSERT_EQ(services->SetDataLevel(QEXBaseUnknown_var(part.Capture.Get()).Get(),
                                     QEXDataLevelOf(each.Version, each.Release, 0), nullptr),
              S_OK);
    int level = -1;
    int clear = -1;
    EXPECT_EQ(part.Capture->GetDocumentModelLevel(&level), S_OK);
    EXPECT_EQ(part.Capture->IsVersioningCheckClear(&clear), S_OK);
    EXPECT_EQ(level, each.DocumentLevel);
    EXPECT_EQ(clear, each.Clear);
  }
}

// Of the first generation, a part whose set holds the proxy of an assembly-level twin is 2 and a
// product 3; of the second generation, a set holding such a proxy is 5.
TEST_F(captures, TheDocumentLevelTellsProxiesAndProducts) {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  ASSERT_EQ(QEXISpecObject_var(part.First.Get())->SetName("proxy twin"), S_OK);
  QEXITTRSVersionningServices_var services;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  const auto levelAt = [&services](const QEX_var<QEXIKEBCapture>& iCapture, int iVersion) {
    EXPECT_EQ(services->SetDataLevel(QEXBaseUnknown_var(iCapture.Get()).Get(),
                                     QEXDataLevelOf(iVersion, 230, 0), nullptr),
              S_OK);
    int level = -1;
    EXPECT_EQ(iCapture->GetDocumentModelLevel(&level), S_OK);
    return level;
  };
  EXPECT_EQ(levelAt(part.Capture, 5), 2);
  EXPECT_EQ(levelAt(part.Capture, 6), 5);

  QEXProductDocument product;
  QEXFeatureContainer* container = product.Object().CreateApplicative("QEXTTRSCont");
  ASSERT_TRUE(container);
  QEXISpecObject_var productSet;
  ASSERT_EQ(container->CreateFeature("QEXTPSSet", "set", productSet.Out()), S_OK);
  const QEX_var<QEXIKEBCapture> inProduct = NewCapture(productSet);
  ASSERT_TRUE(inProduct);
  EXPECT_EQ(levelAt(inProduct, 5), 3);
  EXPECT_EQ(levelAt(inProduct, 6), 4);
}

// The part's body is shown (the capture holds none); a set of no part shows none, and a set without
// assembly twins has no MCX features to give.
TEST_F(captures, ThePartBodyAndTheMCXFeaturesOfTheSet) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  QEX_var<QEXIUnknownList> bodies;
  EXPECT_EQ(part.Capture->ApplyPartInstAndBodyDisplay(bodies.Out()), E_FAIL) << "a set of no part";
  EXPECT_FALSE(bodies);
  EXPECT_EQ(part.Capture->ApplyPartInstAndBodyDisplay(nullptr), E_FAIL);
  QEX_var<QEXIUnknownList> unchanged;
  EXPECT_EQ(part.Capture->GetCapturedBodies(unchanged.Out()), S_OK) << "bodies are not managed";
  EXPECT_EQ(unchanged->GetCount(), 0U);
  EXPECT_EQ(part.Capture->GetCapturedBodies(nullptr), E_INVALIDARG);

  QEXISpecObject_var partSet;
  ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSSet", "set", partSet.Out()), S_OK);
  const QEX_var<QEXIKEBCapture> inPart = NewCapture(partSet);
  ASSERT_TRUE(inPart);
  ASSERT_EQ(inPart->ApplyPartInstAndBodyDisplay(bodies.Out()), S_OK);
  EXPECT_EQ(Objects(bodies.Get()), Expected({part.Document.PartFeature().Get()}));

  // Managing the bodies, the capture shows the part's body after the set's objects and gives it as a
  // body of solids; on level 7 data the body display is the older one.
  ASSERT_EQ(inPart->SetManageHideShowBody(true), S_OK);
  QEX_var<QEXIUnknownList> managed;
  ASSERT_EQ(inPart->GetCapturedBodies(managed.Out()), S_OK);
  EXPECT_EQ(Objects(managed.Get()), Expected({part.Document.PartFeature().Get()}));
  QEX_var<QEXIUnknownList> displayed;
  ASSERT_EQ(inPart->GetDisplayedObjects(displayed.Out()), S_OK);
  ASSERT_FALSE(Objects(displayed.Get()).empty());
  EXPECT_EQ(Objects(displayed.Get()).back(), Expected({part.Document.PartFeature().Get()}).front());
  bool older = true;
  ASSERT_EQ(inPart->IsHideShowBodyOnLevel7(&older), S_OK);
  EXPECT_FALSE(older) << "a new capture is of level 9";
  QEXITTRSVersionningServices_var services;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  int level = 0;
  const QEXBaseUnknown_var feature(inPart.Get());
  ASSERT_EQ(services->GetDataLevel(feature.Get(), &level, nullptr), S_OK);
  const int seven = 7;
  ASSERT_EQ(services->SetDataLevel(feature.Get(), level, &seven), S_OK);
  ASSERT_EQ(inPart->IsHideShowBodyOnLevel7(&older), S_OK);
  EXPECT_TRUE(older);

  QEXListValQEXBaseUnknown_var features;
  EXPECT_EQ(part.Capture->GetMCXFeatures(features), E_FAIL);
  EXPECT_EQ(features.Size(), 0);
}
// Draws the annotation with a new drafting text of the view's drafting view.
void DrawIn(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITPSView>& iView) {
  QEX_var<QEXIEarlySpec>(iAnnotation)->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 0, 1);
  QEXBaseUnknown_var text;
  ASSERT_EQ(QEXIDrwAnnotationFactory_var(ViewedBlock::DraftingViewOf(iView).Get())
                ->CreateText(text.Out(), "", 0, 0),
            S_OK);
  ASSERT_EQ(QEXIKEBDrawable_var(iAnnotation.Get())->SetAnnotation(text.Get()), S_OK);
}

// Views placed from the active view make the levels below it: each level takes what stands in its
// view, and the first level what no deeper level claims. Without a saved active view, or a chain that
// hangs from it, there are no levels.
TEST_F(captures, CapturedObjectsGoByLevelOfTheActiveViewsChain) {
  CaptureSet part;
  ASSERT_TRUE(part.Capture);
  const QEX_var<QEXITPSView> side =
      part.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {0, 1, 0}, {0, 0, 1}));
  QEX_var<QEXIEarlySpec>(side)->AddBloc("QEXTPSProjectedViewData", "ProjectedVBloc", 1, 0, 1);
  QEXAttributes(side.Get())
      .Write(Attribute<QEXISpecObject_var>("MotherView"), QEXISpecObject_var(part.Top.Get()));
  DrawIn(part.First, side);
  DrawIn(part.Second, part.Top);
  part.Hold({part.First, part.Second});
  auto views = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
  views->InsertItem(0, part.Top.Get());
  views->InsertItem(1, side.Get());
  ASSERT_EQ(part.Capture->SetCapturedViews(views.Get()), S_OK);

  QEX_var<QEXIUnknownList> unsaved;
  EXPECT_EQ(part.Capture->GetAllCapturedRecursively(1, unsaved.Out()), E_FAIL);
  EXPECT_FALSE(unsaved);
  ASSERT_EQ(part.Capture->SetActiveView(part.Top.Get()), S_OK);
  ASSERT_EQ(part.Capture->SetActiveViewSaved(true), S_OK);

  struct Case {
    unsigned Level;
    std::vector<QEXBaseUnknown*> Expected;
  };
  const Case cases[] = {{1, Expected({part.Second.Get(), part.Top.Get()})},
                        {2, Expected({part.First.Get(), side.Get()})},
                        {3, {}},
                        {0, {}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Level);
    QEX_var<QEXIUnknownList> level;
    ASSERT_EQ(part.Capture->GetAllCapturedRecursively(each.Level, level.Out()), S_OK);
    EXPECT_EQ(Objects(level.Get()), each.Expected);
  }

  ASSERT_EQ(part.Capture->SetActiveView(side.Get()), S_OK);
  QEX_var<QEXIUnknownList> noChain;
  EXPECT_EQ(part.Capture->GetAllCapturedRecursively(1, noChain.Out()), E_FAIL) << "nothing hangs from it";
  EXPECT_EQ(part.Capture->GetAllCapturedRecursively(1, nullptr), E_INVALIDARG);
}
}  // namespace
