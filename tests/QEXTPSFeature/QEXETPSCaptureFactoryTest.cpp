#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QEXScopedEnvironment.h"
#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTPSGeometry/QEXGeometryTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "drafting/QEXIDrwViewTextAccess.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIAlias.h"
#include "features/QEXIProperty.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "runtime/QEXLog.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSViewTextAccess.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEXVisuJournal.h"

namespace {
using captures = QEXTestFixture;

// The holed block with a set whose factories make its views and its captures.
struct CapturingBlock : ViewedBlock {
  QEXIKEBViewFactory_var Views{ViewSet};
  QEXIKEBCaptureFactory_var Captures{ViewSet};
  // The path a command holds of the set: the part, then the set.
  QEX_var<QEXPathElement> SetPath = [this] {
    auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
    path->AddChildElement(Document.PartFeature().Get());
    path->AddChildElement(ViewSet.Get());
    return path;
  }();

  // A view of the type made by the set's factory on the plane z = 10, with its view text when asked.
  QEX_var<QEXITPSView> Made(QEXDrwViewType iType, bool iWithText = false) {
    const QEXMathPlane plane(QEXMathPoint{0, 0, 10}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(Views->CreateView(view.Out(), &plane, static_cast<int>(iType), false, nullptr, nullptr, 2,
                                nullptr, 0, 0),
              S_OK);
    if (iWithText) {
      EXPECT_EQ(QEXITPSViewTextAccess_var(view)->CreateViewText(), S_OK);
    }
    return view;
  }

  QEXIKEBCapture_var CaptureOf(const QEX_var<QEXITPSView>& iView, bool iNamed, bool iClipped,
                               HRESULT iExpected = S_OK) {
    QEXIKEBCapture_var capture;
    EXPECT_EQ(Captures->CreateCaptureFromSelection(SetPath.Get(), QEXITPSView_var(iView.Get()), iNamed,
                                                   iClipped, capture),
              iExpected);
    return capture;
  }

  // The captures the set lists, in order.
  std::vector<QEXITPSCapture*> Listed() {
    QEXITPSCaptureList* listed = nullptr;
    EXPECT_EQ(QEXITPSSet_var(ViewSet)->GetCaptures(&listed), S_OK);
    const auto owned = QEX_var<QEXITPSCaptureList>::Adopt(listed);
    return owned ? Items<QEXITPSCapture>(owned.Get()) : std::vector<QEXITPSCapture*>();
  }
};

template <class List>
QEX_var<List> Adopted(List* iList) {
  return QEX_var<List>::Adopt(iList);
}

std::vector<QEXITPSComponent*> CapturedAnnotations(const QEXIKEBCapture_var& iCapture) {
  QEXITPSList* list = nullptr;
  EXPECT_EQ(iCapture->GetCapturedTPSs(&list), S_OK);
  return Items<QEXITPSComponent>(Adopted(list).Get());
}

std::vector<QEXITPSView*> CapturedViews(const QEXIKEBCapture_var& iCapture) {
  QEXITPSViewList* list = nullptr;
  EXPECT_EQ(iCapture->GetCapturedViews(&list), S_OK);
  return Items<QEXITPSView>(Adopted(list).Get());
}

std::vector<QEXITPSCapture*> CapturedCaptures(const QEXIKEBCapture_var& iCapture) {
  QEXITPSCaptureList* list = nullptr;
  EXPECT_EQ(iCapture->GetCapturedCaptures(&list), S_OK);
  return Items<QEXITPSCapture>(Adopted(list).Get());
}

// The objects of a list the caller owns, in order; the objects outlive the list.
std::vector<QEXBaseUnknown*> ObjectsIn(QEXIUnknownList* iList) {
  const auto owned = QEX_var<QEXIUnknownList>::Adopt(iList);
  std::vector<QEXBaseUnknown*> objects;
  for (unsigned index = 0; owned && index < owned->GetCount(); ++index) {
    QEXBaseUnknown_var object;
    owned->GetItem(index, object.Out());
    objects.push_back(object.Get());
  }
  return objects;
}

std::vector<QEXBaseUnknown*> CapturedLayoutViews(const QEXIKEBCapture_var& iCapture) {
  QEXIUnknownList* list = nullptr;
  EXPECT_EQ(iCapture->GetCaptured2DLViews(&list), S_OK);
  return ObjectsIn(list);
}

template <class Interface>
Interface* PointerOf(Interface* iObject) {
  return iObject;
}
template <class Interface>
Interface* PointerOf(const QEX_var<Interface>& iObject) {
  return iObject.Get();
}

// Whether the lists hold the same objects in the same order.
template <class First, class Second>
bool SameObjects(const std::vector<First>& iFirst, const std::vector<Second>& iSecond) {
  if (iFirst.size() != iSecond.size()) return false;
  for (std::size_t index = 0; index < iFirst.size(); ++index)
    if (!QEXComCmp(PointerOf(iFirst[index]), PointerOf(iSecond[index]))) return false;
  return true;
}

QEX_var<QEXITPSView> ActiveViewOf(const QEXIKEBCapture_var& iCapture) {
  QEX_var<QEXITPSView> active;
  EXPECT_EQ(iCapture->GetActiveView(active.Out()), S_OK);
  return active;
}

bool Clipped(const QEXIKEBCapture_var& iCapture) {
  bool clipped = false;
  EXPECT_EQ(iCapture->GetClippingPlaneActive(&clipped), S_OK);
  return clipped;
}

// The paths the drafting side was handed since the last take, as the captures at their leaves.
std::vector<const void*> HandedPaths() {
  std::vector<const void*> captures;
  for (const QEXComponentNotification& call : QEXTakeComponentNotifications())
    if (call.Operation == "QEXTPSComponent34::SetCapturePath")
      captures.insert(captures.end(), call.Objects.begin(), call.Objects.end());
  return captures;
}

// The object at a position of one of the set's blocs: its listed captures, or the features it owns.
QEXISpecObject_var ListedAt(const QEXISpecObject_var& iSet, const char* iBloc, int iPosition) {
  QEX_var<QEXIEarlySpec> blocs(iSet);
  EXPECT_EQ(blocs->SelectBloc(iBloc), S_OK);
  return QEXISpecObject_var::Adopt(std::string_view(iBloc) == "AgregatedBloc"
                                       ? blocs->GetAggregatedItem(iPosition)
                                       : blocs->GetSpecItem(iPosition));
}

// Gives the set the bloc of the features it owns, as the set factory does, already owning one feature.
void OwnOneFeature(CapturingBlock& iPart, const QEXISpecObject_var& iSet) {
  QEX_var<QEXIEarlySpec> blocs(iSet);
  ASSERT_EQ(blocs->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1024, 1, 1), S_OK);
  QEXISpecObject_var owned;
  ASSERT_EQ(iPart.Container.CreateFeature("QEXTPSView", "owned", owned.Out()), S_OK);
  ASSERT_EQ(blocs->SetAggregatedItem(owned.Get(), 1, 0, 0), S_OK);
  ASSERT_EQ(blocs->GetAggregatedItemCount(), 1);
}

bool VisuHeard(QEXBaseUnknown* iObject, QEXVisuEventKind iKind) {
  for (const QEXVisuEvent& event : QEXVisuJournal())
    if (event.Sender == QEXVisuIdentity(iObject) && event.Kind == iKind) return true;
  return false;
}
}  // namespace

// A capture of a projection view saves the view as its active view, takes its name and shows it
// flat and unclipped, with the view's text, the view, itself and the view's sketch; it is handed to
// the drafting side and drawn, and manages the bodies' display as the editor's settings say.
TEST_F(captures, ACaptureOfAViewTakesTheViewsStateAndContent) {
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed);
    CapturingBlock part;
    if (managed) {
      const bool stored = true;
      QEXSettingRepository::GetRepository("QEXTPSEditorUIKEB")
          ->WriteSetting("ManageHideShowBody", &stored, 1);
    }
    const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection, true);
    // The 2D layout view the view is shown in.
    const QEXBaseUnknown_var sketch(part.Author.Sketch().Get());
    ASSERT_EQ(QEX_var<QEXIKEBView>(view)->SetViewSketch(sketch), S_OK);
    QEXBaseUnknown_var viewText;
    ASSERT_EQ(QEXIDrwViewTextAccess_var(view)->GetViewText(viewText), 0) << "the view has its text";
    QEXTakeComponentNotifications();
    QEXClearVisuJournal();

    const QEXIKEBCapture_var capture = part.CaptureOf(view, true, true);
    ASSERT_TRUE(capture);
    EXPECT_TRUE(SameObjects(part.Listed(), std::vector<QEXIKEBCapture*>{capture.Get()}));
    EXPECT_TRUE(QEXComCmp(ActiveViewOf(capture).Get(), view.Get()));
    bool saved = false;
    ASSERT_EQ(capture->GetActiveViewSaved(&saved), S_OK);
    EXPECT_TRUE(saved);
    EXPECT_FALSE(Clipped(capture)) << "a projection view is not clipped";
    const QEXUnicodeString name = QEXIAlias_var(view)->GetAlias();
    ASSERT_FALSE(name.IsEmpty());
    EXPECT_EQ(QEXIAlias_var(capture)->GetAlias(), name);
    bool shown = true;
    ASSERT_EQ(capture->Get3DView(&shown), S_OK);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(QEX_var<QEXIEarlySpec>(capture)->HasBloc("3DView"));

    // The states the capture manages: the bodies' display as set, the view mode not, and its feature
    // list marked as set.
    for (const bool preset : {false, true}) {
      bool manages = preset;
      ASSERT_EQ(capture->GetManageHideShowBody(&manages), S_OK);
      EXPECT_EQ(manages, managed);
      manages = preset;
      ASSERT_EQ(capture->GetManageViewMode(&manages), S_OK);
      EXPECT_FALSE(manages);
    }
    int notSet = -1;
    ASSERT_EQ(QEX_var<QEXIProperty>(capture)->GetProperty("TPSFeatListNotSet", notSet), S_OK);
    EXPECT_EQ(notSet, 0);

    EXPECT_TRUE(SameObjects(CapturedAnnotations(capture), std::vector<QEXBaseUnknown*>{viewText.Get()}));
    EXPECT_TRUE(SameObjects(CapturedViews(capture), std::vector<QEXITPSView*>{view.Get()}));
    EXPECT_TRUE(SameObjects(CapturedCaptures(capture), std::vector<QEXIKEBCapture*>{capture.Get()}));
    EXPECT_TRUE(SameObjects(CapturedLayoutViews(capture), std::vector<QEXBaseUnknown*>{sketch.Get()}));

    EXPECT_EQ(HandedPaths(), std::vector<const void*>{QEXIdentityOf(capture.Get())});
    EXPECT_TRUE(VisuHeard(capture.Get(), QEXVisuEventKind::Rebuild));
    EXPECT_TRUE(VisuHeard(capture.Get(), QEXVisuEventKind::RefreshVisu)) << "renamed, it is drawn again";
  }
}

// A capture of an extraction view shows it through its first source view, captures the sources and
// then the extraction view, is clipped and takes the extraction view's own name.
TEST_F(captures, ACaptureOfAnExtractionViewShowsItsSources) {
  CapturingBlock part;
  const QEX_var<QEXITPSView> first = part.Made(QEXDrwViewType::SectionView);
  const QEX_var<QEXITPSView> second = part.Made(QEXDrwViewType::SectionView);
  QEX_var<QEXITPSExtractionView> extraction;
  ASSERT_EQ(part.Views->CreateExtractionView(extraction.Out(), 0), S_OK);
  auto sources = Adopted(QEXCreateQEXITPSViewList());
  sources->InsertItem(0, first.Get());
  sources->InsertItem(1, second.Get());
  ASSERT_EQ(extraction->SetViews(sources.Get()), S_OK);
  const QEX_var<QEXITPSView> extracted(extraction);

  const QEXIKEBCapture_var capture = part.CaptureOf(extracted, true, true);
  ASSERT_TRUE(capture);
  EXPECT_TRUE(QEXComCmp(ActiveViewOf(capture).Get(), first.Get()));
  EXPECT_TRUE(SameObjects(CapturedViews(capture),
                          std::vector<QEXITPSView*>{first.Get(), second.Get(), extracted.Get()}));
  EXPECT_TRUE(Clipped(capture));
  const QEXUnicodeString name = QEXIAlias_var(extracted)->GetAlias();
  EXPECT_EQ(QEXIAlias_var(capture)->GetAlias(), name);
  EXPECT_NE(name, QEXIAlias_var(first)->GetAlias());
  EXPECT_TRUE(CapturedAnnotations(capture).empty()) << "the extraction view has no text";
}

// Only section views and section cuts are captured clipped, and only when asked; a view without a
// text gives no captured annotation.
TEST_F(captures, OnlySectionsAreCapturedClipped) {
  const struct {
    QEXDrwViewType Type;
    bool Asked;
    bool Clipped;
  } cases[] = {{QEXDrwViewType::Projection, true, false},
               {QEXDrwViewType::SectionView, true, true},
               {QEXDrwViewType::SectionCut, true, true},
               {QEXDrwViewType::SectionCut, false, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.Type));
    CapturingBlock part;
    const QEXIKEBCapture_var capture = part.CaptureOf(part.Made(expected.Type), false, expected.Asked);
    ASSERT_TRUE(capture);
    EXPECT_EQ(Clipped(capture), expected.Clipped);
    EXPECT_TRUE(CapturedAnnotations(capture).empty());
  }
}

// While the drafting side does not follow captures' paths, a capture is made without handing it its
// path.
TEST_F(captures, WithoutPathsTheDraftingSideIsNotHandedTheCapture) {
  CapturingBlock part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection);
  const QEXScopedEnvironment noPaths("QEX_VCUI_LA", "1");
  QEXTakeComponentNotifications();
  EXPECT_TRUE(part.CaptureOf(view, false, false));
  EXPECT_TRUE(HandedPaths().empty());
}

// A view without a name cannot name its capture: the capture stays in the set, made and drawn, and
// the failure is reported.
TEST_F(captures, AnUnnamedViewFailsItsCaptureOnceMade) {
  CapturingBlock part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection, {}, false);
  ASSERT_EQ(QEXISpecObject_var(view)->SetName(""), S_OK);
  ASSERT_TRUE(QEXIAlias_var(view)->GetAlias().IsEmpty());
  const QEXIKEBCapture_var capture = part.CaptureOf(view, true, false, E_UNEXPECTED);
  ASSERT_TRUE(capture) << "the capture is the caller's all the same";
  EXPECT_TRUE(SameObjects(part.Listed(), std::vector<QEXIKEBCapture*>{capture.Get()}));
  EXPECT_TRUE(QEXComCmp(ActiveViewOf(capture).Get(), view.Get()));
  ASSERT_FALSE(QEXLog::Records().empty());
  EXPECT_TRUE(
      QEXLog::Records().back().Text.starts_with(">> ASSERTION FAILED BOOL IS FALSE:  [File: "
                                                "QEXTPSModel/QEXTPSFeature/src/QEXETPSCaptureFactory:"));
  EXPECT_TRUE(CapturedViews(capture).empty()) << "nothing is captured after the failure";
}

// A capture given its 3D-view data again keeps what it holds and gets a new drafting text; each text
// takes the text style of the drawing's standard.
TEST_F(captures, Init3DViewAgainKeepsItsDataAndMakesANewStyledText) {
  const struct {
    const char* Standard;
    double FontSize;
  } cases[] = {{"ISO", 3.5}, {"ASME", 3.0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Standard);
    CapturingBlock part;
    const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection);
    ASSERT_EQ(
        QEXDbiStandardSwitchToolbox::ImportDftStandard(part.Document.PartFeature().Get(), expected.Standard),
        S_OK);
    const QEXIKEBCapture_var capture = NewCapture(part.ViewSet);
    ASSERT_EQ(capture->SetActiveView(view.Get()), S_OK);
    const QEXIKEBDrawable_var drawable(capture);
    std::vector<QEXIDftAnnotation_var> texts;
    for (int call = 0; call < 2; ++call) {
      ASSERT_EQ(part.Captures->Init3DView(capture.Get()), S_OK);
      QEXIDftAnnotation_var text;
      ASSERT_EQ(drawable->GetAnnotation(text.Out()), S_OK);
      double size = 0.0;
      ASSERT_EQ(QEXIDrwTextProperties_var(text)->GetFontSize(size), S_OK);
      EXPECT_DOUBLE_EQ(size, expected.FontSize);
      texts.push_back(text);
      // What the 3D-view data holds stays as written.
      QEXAttributes attributes(capture.Get());
      if (call == 0) {
        ASSERT_EQ(attributes.Write(Attribute<bool>("View3DState"), true), S_OK);
      }
    }
    EXPECT_FALSE(QEXComCmp(texts[0].Get(), texts[1].Get())) << "a new text";
    bool shown = false;
    ASSERT_EQ(capture->Get3DView(&shown), S_OK);
    EXPECT_TRUE(shown) << "the 3D-view data was not made anew";
  }
}

// A capture removed through its feature is heard of by the set's observers and leaves the set's list
// and the captures that held it; its display is dropped, unless its document is closing, when the
// observers alone are told.
TEST_F(captures, ARemovedCaptureLeavesItsSetAndIsNoLongerShown) {
  for (const int closing : {0, 1}) {
    SCOPED_TRACE(closing);
    CapturingBlock part;
    const QEXIKEBCapture_var kept = NewCapture(part.ViewSet);
    const QEXIKEBCapture_var removed = NewCapture(part.ViewSet);
    auto nested = Adopted(QEXCreateQEXITPSCaptureList());
    nested->InsertItem(0, QEXITPSCapture_var(removed).Get());
    ASSERT_EQ(kept->SetCapturedCaptures(nested.Get()), S_OK);
    const auto events = CaptureEvents::Make();
    ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.ViewSet)->AddObserver(events->Identity()), S_OK);
    QEXClearVisuJournal();
    const void* const identity = QEXVisuIdentity(removed.Get());

    QEXRemoveFeature(removed.Get(), closing);
    EXPECT_EQ(events->Heard, std::vector<std::string>{"removed"});
    EXPECT_TRUE(SameObjects(part.Listed(), std::vector<QEXIKEBCapture*>{kept.Get()}));
    EXPECT_TRUE(CapturedCaptures(kept).empty());
    const bool redrawn = std::ranges::any_of(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
      return iEvent.Sender == identity && iEvent.Kind == QEXVisuEventKind::RedrawAll;
    });
    EXPECT_EQ(redrawn, closing == 0);
    ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.ViewSet)->RemoveObserver(events->Identity()), S_OK);
  }
}

// The reserved operation says it should not be called, in a report of its own source.
TEST_F(captures, TheFavouriteContextIsReportedAsNotToBeCalled) {
  CapturingBlock part;
  const QEXIKEBCapture_var capture = NewCapture(part.ViewSet);
  EXPECT_EQ(capture->SetManageFavoriteContext(nullptr), E_NOTIMPL);
  ASSERT_FALSE(QEXLog::Records().empty());
  EXPECT_TRUE(QEXLog::Records().back().Text.starts_with(
      ">> ASSERTION FAILED : QEXTPSCaptureImpl::SetManageFavoriteCont [File: "
      "QEXTPSModel/QEXTPSFeature/src/QEXTPSCaptureFlags:"))
      << QEXLog::Records().back().Text;
  EXPECT_EQ(QEXLog::Records().back().Level, QEXLogLevel::Error);
}

// A constructed geometry of the capture's document is captured as a feature, one of another document
// as a link; the same content again writes nothing. A new geometry joins the current captures only.
TEST_F(captures, GeometriesAreCapturedByDocumentAndJoinTheCurrentCaptures) {
  ShaftGeometry part;
  ShaftGeometry other;
  const QEXIKEBCapture_var current = NewCapture(part.SetFeature);
  const QEXIKEBCapture_var notCurrent = NewCapture(part.SetFeature);
  ASSERT_EQ(current->SetCurrent(true), S_OK);
  QEX_var<QEXITPSLine> local;
  ASSERT_EQ(part.Factory->CreateLine(part.Side.Get(), local.Out(), 7), S_OK);
  QEX_var<QEXITPSLine> foreign;
  ASSERT_EQ(other.Factory->CreateLine(other.Side.Get(), foreign.Out(), 7), S_OK);
  const auto read = [](const QEXIKEBCapture_var& iCapture) {
    QEXIUnknownList* list = nullptr;
    EXPECT_EQ(iCapture->GetCapturedCGs(&list), S_OK);
    return ObjectsIn(list);
  };
  EXPECT_TRUE(SameObjects(read(current), std::vector<QEXITPSLine*>{local.Get()}));
  EXPECT_TRUE(read(notCurrent).empty());
  EXPECT_TRUE(SameObjects(Members(current.Get(), "CapturedCGs"), std::vector<QEXITPSLine*>{local.Get()}));

  auto both = Adopted(QEXCreateQEXIUnknownList());
  both->InsertItem(0, QEXBaseUnknown_var(local.Get()).Get());
  both->InsertItem(1, QEXBaseUnknown_var(foreign.Get()).Get());
  ASSERT_EQ(notCurrent->SetCapturedCGs(both.Get()), S_OK);
  EXPECT_TRUE(SameObjects(Members(notCurrent.Get(), "CapturedCGs"), std::vector<QEXITPSLine*>{local.Get()}));
  const QEXAttributes attributes(notCurrent.Get());
  const Attribute<QEXISpecObject_var> links("ExtLinkCapturedCGs");
  ASSERT_EQ(attributes.Size(links), 1);
  EXPECT_TRUE(SameObjects(read(notCurrent), std::vector<QEXITPSLine*>{local.Get(), foreign.Get()}));
  const std::int64_t stamp = QEXISpecObject_var(notCurrent)->GetChangeStamp();
  ASSERT_EQ(notCurrent->SetCapturedCGs(both.Get()), S_OK);
  EXPECT_EQ(QEXISpecObject_var(notCurrent)->GetChangeStamp(), stamp)
      << "the same content is not written again";
}

// Each new capture is listed after the set's captures and, where the set owns its features, owned
// after them; it is written at the data level it was read at, as a capture of this release's kind.
TEST_F(captures, ANewCaptureIsListedOwnedAndLevelled) {
  QEX_var<QEXITTRSVersionningServices> versioning;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versioning.Out()), S_OK);
  int current = 0;
  ASSERT_EQ(versioning->GetCurrentDataLevel(&current), S_OK);
  for (const bool owning : {false, true}) {
    SCOPED_TRACE(owning);
    CapturingBlock part;
    if (owning) OwnOneFeature(part, part.ViewSet);
    const QEXIKEBCapture_var first = NewCapture(part.ViewSet);
    const QEXIKEBCapture_var second = NewCapture(part.ViewSet);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(QEXComCmp(ListedAt(part.ViewSet, "SetCaptureBloc", 1).Get(), first.Get()));
    EXPECT_TRUE(QEXComCmp(ListedAt(part.ViewSet, "SetCaptureBloc", 2).Get(), second.Get()));
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(part.ViewSet)->HasBloc("AgregatedBloc"), owning)
        << "the capture factory gives no set the bloc of the features it owns";
    if (owning) {
      EXPECT_TRUE(QEXComCmp(ListedAt(part.ViewSet, "AgregatedBloc", 2).Get(), first.Get()));
      EXPECT_TRUE(QEXComCmp(ListedAt(part.ViewSet, "AgregatedBloc", 3).Get(), second.Get()));
    }
    for (const QEXIKEBCapture_var& capture : {first, second}) {
      int level = 0;
      int kindLevel = 0;
      ASSERT_EQ(versioning->GetDataLevel(QEXBaseUnknown_var(capture).Get(), &level, &kindLevel), S_OK);
      EXPECT_EQ(level, current);
      EXPECT_EQ(kindLevel, 9);
    }
  }
}

// A capture that its set cannot name is none for the caller and is not announced, yet it stays as made:
// listed and owned by the set, stamped, with all its blocs and the name it was made with.
TEST_F(captures, ACaptureThatCannotBeNamedStaysInItsSetUnannounced) {
  CapturingBlock part;
  static constexpr std::string_view kAnnotationSet[] = {"QEXTPSSet"};
  if (!QEXFeatureCatalog::KnowsFeatureType("TestUnnamingSet"))
    QEXFeatureCatalog::DeclareFeatureType({"TestUnnamingSet", kAnnotationSet, {}});
  QEXISpecObject_var set;
  ASSERT_EQ(part.Container.CreateFeature("TestUnnamingSet", "set", set.Out()), S_OK);
  OwnOneFeature(part, set);
  std::vector<std::string>& stamped = qex::test::PlugInRecord("QEXTestStampedFeatures");
  stamped.clear();
  const auto events = CaptureEvents::Make();
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(set)->AddObserver(events->Identity()), S_OK);

  QEX_var<QEXIKEBCapture> returned;
  EXPECT_EQ(QEXIKEBCaptureFactory_var(set)->CreateCapture(returned.Out()), E_FAIL);
  EXPECT_TRUE(returned.IsNull());
  EXPECT_TRUE(events->Heard.empty());
  const QEXISpecObject_var capture = ListedAt(set, "SetCaptureBloc", 1);
  ASSERT_TRUE(capture);
  EXPECT_EQ(capture->GetType(), "QEXTPSCapture");
  EXPECT_EQ(std::string(capture->GetName().ConvertToChar()), "QEXTPSCapture");
  EXPECT_TRUE(QEXComCmp(ListedAt(set, "AgregatedBloc", 2).Get(), capture.Get()));
  EXPECT_EQ(stamped, std::vector<std::string>{"QEXTPSCapture"});
  const QEX_var<QEXIEarlySpec> blocs(capture);
  for (const char* bloc :
       {"CaptureBloc", "CapturedCaptureBloc", "CaptureViewBloc", "CacheCam", "Captured2DLViewsBloc"})
    EXPECT_TRUE(blocs->HasBloc(bloc)) << bloc;
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(set)->RemoveObserver(events->Identity()), S_OK);
}
