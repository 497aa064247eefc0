/*
 * Tests captures made by a set's factory: how they are listed, named, announced, filled and read
 * back. Each test builds its own CapturedBlock, asks it for captures and writes through the
 * capture's interfaces. Results are checked either through the matching getter or, with Stored,
 * directly in the feature's list attributes, which shows in which list an object landed. Pointers
 * from Stored are implementations, so expected objects go through Identity before they are
 * compared. Tests that listen for events add an observer to the set and remove it before they end.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXILinkableObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "tolerancing/captures/QEXITPSCaptureFactory.h"
#include "ttrs/QEXITTRSVersionningServices.h"

using captures = QEXTestFixture;

namespace {
// The holed block with a set whose captures are made by its factory.
struct CapturedBlock : AnnotatedBlock {
  // Initialized after the AnnotatedBlock base, so the document that Set() works in already exists.
  QEXISpecObject_var CaptureSet = Set();

  // Each call adds one more capture to the same set. EXPECT is used because ASSERT cannot return
  // from a function that has a result; when creation fails, the test is marked failed and goes on
  // with the handle as it was left.
  QEXIKEBCapture_var Capture() {
    QEXIKEBCapture_var capture;
    EXPECT_EQ(QEXIKEBCaptureFactory_var(CaptureSet)->CreateCapture(capture.Out()), S_OK);
    return capture;
  }
  // Inserting at GetCount() appends, so the list keeps the order of the arguments. Callers pass
  // the result's Get() straight to a setter: the temporary handle keeps the list alive until that
  // full expression ends.
  QEX_var<QEXITPSList> AnnotationList(std::initializer_list<QEX_var<QEXITPS>> iAnnotations) {
    auto list = QEX_var<QEXITPSList>::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& annotation : iAnnotations)
      list->InsertItem(list->GetCount(), QEX_var<QEXITPSComponent>(annotation).Get());
    return list;
  }
};

// The capture at a place of the set's list of captures, from 1.
QEXISpecObject_var ListedCapture(CapturedBlock& iPart, int iPosition) {
  // The bloc has to be selected before the item is read, since GetSpecItem receives only a
  // position and no list name.
  QEX_var<QEXIEarlySpec> blocs(iPart.CaptureSet);
  EXPECT_EQ(blocs->SelectBloc("SetCaptureBloc"), S_OK);
  return QEXISpecObject_var::Adopt(blocs->GetSpecItem(iPosition));
}

QEXISpecObject_var FeatureOf(QEXBaseUnknown* iObject) {
  return QEXISpecObject_var(iObject);
}

// The features a list attribute of the capture holds, in order.
std::vector<QEXBaseUnknown*> Stored(const QEXIKEBCapture_var& iCapture, const char* iName) {
  // Reads the attribute itself instead of asking the capture, so a test can tell the feature list
  // from the link list, which GetCapturedTPSs merges.
  QEX_var<QEXISpecAttrAccess> access(iCapture);
  std::vector<QEXBaseUnknown*> stored;
  const QEXISpecAttrKey* key = access->GetAttrKey(iName);
  // An attribute the capture does not have gives the same empty result as an emptied list; tests
  // that care about the difference ask HasBloc.
  if (!key) return stored;
  // Attribute lists count from 1 up to and including their size, unlike the QEXIUnknownList
  // family, which starts at 0.
  for (int position = 1; position <= access->GetListSize(key); ++position) {
    const auto object =
        QEXBaseUnknown_var::Adopt(access->GetListItem(key, QEXLinkResolution::Load, position));
    // An item that does not resolve keeps its place as null, so sizes and positions still match
    // the attribute. The raw pointers own nothing and serve only for comparison.
    stored.push_back(object ? object->GetImpl() : nullptr);
  }
  return stored;
}

// Two interface pointers to one object can differ in address; its implementation is the common
// value that Stored also returns.
QEXBaseUnknown* Identity(QEXBaseUnknown* iObject) {
  return iObject->GetImpl();
}
}  // namespace

// The factory lists each capture after the set's others, with its blocs and its data level, names it
// and announces it; the capture finds its set and is not current.
TEST_F(captures, FactoryListsNamesAndAnnouncesEachCapture) {
  CapturedBlock part;
  const auto events = CaptureEvents::Make();
  // Has to come before the first Capture(), or that capture's "renamed" and "created" would go
  // unheard and the four expected entries would not be reached.
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.CaptureSet)->AddObserver(events->Identity()), S_OK);
  const QEXIKEBCapture_var first = part.Capture();
  const QEXIKEBCapture_var second = part.Capture();
  ASSERT_TRUE(first && second);
  // Each is named before it is announced.
  EXPECT_EQ(events->Heard, (std::vector<std::string>{"renamed", "created", "renamed", "created"}));

  EXPECT_TRUE(QEXComCmp(ListedCapture(part, 1).Get(), first.Get()));
  EXPECT_TRUE(QEXComCmp(ListedCapture(part, 2).Get(), second.Get()));

  const QEX_var<QEXIEarlySpec> blocs(first);
  for (const char* bloc :
       {"CaptureBloc", "CapturedCaptureBloc", "CaptureViewBloc", "CacheCam", "Captured2DLViewsBloc"})
    EXPECT_TRUE(blocs->HasBloc(bloc)) << bloc;
  EXPECT_NE(FeatureOf(first.Get())->GetName().ConvertToChar(), "QEXTPSCapture");
  QEX_var<QEXITTRSVersionningServices> versioning;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versioning.Out()), S_OK);
  int level = 0;
  int kindLevel = 0;
  ASSERT_EQ(versioning->GetDataLevel(first.Get(), &level, &kindLevel), S_OK);
  // The second output is the level of the capture's own kind of data; the general level in the
  // first output is requested but not checked.
  EXPECT_EQ(kindLevel, 9);

  QEXIKEBSet_var set;
  ASSERT_EQ(first->GetSet(set.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(set.Get(), part.CaptureSet.Get()));
  QEX_var<QEXITPSSet> olderSet;
  // The same capture, asked through its other interface, has to lead to the same set.
  ASSERT_EQ(QEXITPSCapture_var(first)->GetSet(olderSet.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(olderSet.Get(), part.CaptureSet.Get()));
  // Starts as true so that the false expected below can only come from IsCurrent.
  bool current = true;
  ASSERT_EQ(first->IsCurrent(&current), S_OK);
  EXPECT_FALSE(current);

  QEXITPSCapture_var older;
  ASSERT_EQ(QEXITPSCaptureFactory_var(part.CaptureSet)->CreateCapture(older.Out()), S_OK);
  // The other factory interface appends to the same list: after two captures, its own is at place
  // 3.
  EXPECT_TRUE(QEXComCmp(ListedCapture(part, 3).Get(), older.Get()));
  EXPECT_EQ(QEXITPSCaptureFactory_var(part.CaptureSet)->CreateCapture(nullptr), E_FAIL);
  EXPECT_EQ(QEXIKEBCaptureFactory_var(part.CaptureSet)->CreateCapture(nullptr), E_FAIL);

  const QEXIID* type = nullptr;
  const QEXIID* base = nullptr;
  // Both calls hand out a pointer to an identifier, so the null check comes first and the
  // identifiers are then compared by value.
  QEX_var<QEXITPSPrivateAccess>(first)->GetTypeIID(&type);
  QEX_var<QEXITPSPrivateAccess>(first)->GetBaseTypeIID(&base);
  ASSERT_TRUE(type && base);
  EXPECT_TRUE(*type == IID_QEXITPSCapture);
  EXPECT_TRUE(*base == IID_QEXITPSNonSemantic);
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.CaptureSet)->RemoveObserver(events->Identity()), S_OK);
}

// Made current, a capture is announced; made not current, it is not, and the other captures keep
// their flags.
TEST_F(captures, OnlyACaptureMadeCurrentIsAnnounced) {
  CapturedBlock part;
  const QEXIKEBCapture_var first = part.Capture();
  const QEXIKEBCapture_var second = part.Capture();
  // Observed only after both captures exist, so their creation events stay out of the expected
  // list.
  const auto events = CaptureEvents::Make();
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.CaptureSet)->AddObserver(events->Identity()), S_OK);
  ASSERT_EQ(first->SetCurrent(true), S_OK);
  ASSERT_EQ(second->SetCurrent(true), S_OK);
  ASSERT_EQ(second->SetCurrent(false), S_OK);
  // Three calls, two entries: SetCurrent(false) on the second capture adds none. Making the second
  // current did not clear the first either, as the flags read below show.
  EXPECT_EQ(events->Heard, (std::vector<std::string>{"current", "current"}));
  bool current = false;
  ASSERT_EQ(first->IsCurrent(&current), S_OK);
  EXPECT_TRUE(current);
  // The variable still holds true from the first capture, so reading false proves that the call
  // wrote it.
  ASSERT_EQ(second->IsCurrent(&current), S_OK);
  EXPECT_FALSE(current);
  EXPECT_EQ(first->IsCurrent(nullptr), E_FAIL);
  ASSERT_EQ(QEX_var<QEXIKEBCapturesObservable>(part.CaptureSet)->RemoveObserver(events->Identity()), S_OK);
}

// An annotation of the capture's document goes to its feature list, one of another document to its
// links; reading appends after the caller's items, the same content again writes nothing, and an
// empty list empties both.
TEST_F(captures, AnnotationsAreCapturedByDocument) {
  CapturedBlock part;
  AnnotatedBlock other;
  const QEX_var<QEXITPS> local = part.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> foreign = other.Annotation("QEXTPSText");
  const QEXIKEBCapture_var capture = part.Capture();
  ASSERT_EQ(capture->SetCapturedTPSs(part.AnnotationList({local, foreign}).Get()), S_OK);
  EXPECT_EQ(Stored(capture, "CapturedTPSs"), std::vector<QEXBaseUnknown*>{Identity(local.Get())});
  EXPECT_EQ(Stored(capture, "ExtLinkCapturedTPSs"), std::vector<QEXBaseUnknown*>{Identity(foreign.Get())});

  const QEX_var<QEXITPS> before = part.Annotation("QEXTPSText");
  // The getter takes the address of a list pointer and fills a list that is already there. Detach
  // gives up the handle's ownership, which is why the test releases the list itself below.
  QEXITPSList* read = part.AnnotationList({before}).Detach();
  ASSERT_EQ(capture->GetCapturedTPSs(&read), S_OK);
  const auto items = Items<QEXITPSComponent>(read);
  // One item from the caller plus two captured. The order that follows is the caller's item, then
  // the feature list, then the links.
  ASSERT_EQ(items.size(), 3U);
  EXPECT_TRUE(QEXComCmp(items[0], before.Get()));
  EXPECT_TRUE(QEXComCmp(items[1], local.Get()));
  EXPECT_TRUE(QEXComCmp(items[2], foreign.Get()));
  read->Release();

  // Taken after the first write, so an equal stamp below means the second, identical write left
  // the feature untouched.
  const std::int64_t stamp = FeatureOf(capture.Get())->GetChangeStamp();
  ASSERT_EQ(capture->SetCapturedTPSs(part.AnnotationList({local, foreign}).Get()), S_OK);
  EXPECT_EQ(FeatureOf(capture.Get())->GetChangeStamp(), stamp) << "the same content is not written again";

  ASSERT_EQ(capture->SetCapturedTPSs(part.AnnotationList({}).Get()), S_OK);
  // Emptying lists that held something is a real change, so the stamp moves.
  EXPECT_NE(FeatureOf(capture.Get())->GetChangeStamp(), stamp);
  EXPECT_TRUE(Stored(capture, "CapturedTPSs").empty());
  EXPECT_TRUE(Stored(capture, "ExtLinkCapturedTPSs").empty());
  EXPECT_EQ(capture->SetCapturedTPSs(nullptr), E_FAIL);
  EXPECT_EQ(capture->GetCapturedTPSs(nullptr), E_FAIL);
}

// Views and nested captures round-trip; a constructed-geometry list with anything else is refused
// whole.
TEST_F(captures, ViewsCapturesAndGeometriesRoundTrip) {
  CapturedBlock part;
  const QEXIKEBCapture_var capture = part.Capture();
  const QEXIKEBCapture_var nested = part.Capture();

  auto captured = QEX_var<QEXITPSCaptureList>::Adopt(QEXCreateQEXITPSCaptureList());
  captured->InsertItem(0, QEXITPSCapture_var(nested).Get());
  ASSERT_EQ(capture->SetCapturedCaptures(captured.Get()), S_OK);
  // Starting from null, the getter supplies the list and the test owns a reference to release.
  QEXITPSCaptureList* readCaptures = nullptr;
  ASSERT_EQ(capture->GetCapturedCaptures(&readCaptures), S_OK);
  const auto capturesRead = Items<QEXITPSCapture>(readCaptures);
  ASSERT_EQ(capturesRead.size(), 1U);
  EXPECT_TRUE(QEXComCmp(capturesRead[0], nested.Get()));
  readCaptures->Release();

  auto notGeometry = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  notGeometry->InsertItem(0, part.Annotation("QEXTPSText").Get());
  EXPECT_EQ(capture->SetCapturedCGs(notGeometry.Get()), E_INVALIDARG);
  // The bloc is added only for a list that is accepted, so its absence shows that the refusal came
  // before any write.
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(capture)->HasBloc("CaptureCGBloc")) << "nothing is written";
  QEXIUnknownList* geometries = nullptr;
  // Reading without the bloc is no error: the call succeeds and supplies an empty list.
  ASSERT_EQ(capture->GetCapturedCGs(&geometries), S_OK);
  EXPECT_EQ(geometries->GetCount(), 0U);
  geometries->Release();
}

// The list attributes by name: their null arguments, their reading from the list's start and an
// empty list that empties the stored one.
TEST_F(captures, ListAttributesReadFromTheStartAndEmpty) {
  CapturedBlock part;
  AnnotatedBlock other;
  const QEX_var<QEXITPS> foreign = other.Annotation("QEXTPSText");
  const QEXIKEBCapture_var capture = part.Capture();
  ASSERT_EQ(capture->SetCapturedTPSs(part.AnnotationList({foreign}).Get()), S_OK);

  // Both counts start at 7, a value the call should not return, so the 1 expected for each has to
  // be written by it.
  unsigned size = 7;
  unsigned read = 7;
  auto list = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  const QEX_var<QEXITPS> before = part.Annotation("QEXTPSText");
  list->InsertItem(0, before.Get());
  // A plain copy of the pointer, used because the getter wants an address; the handle still owns
  // the list, so nothing is released here.
  QEXIUnknownList* raw = list.Get();
  ASSERT_EQ(capture->GetExtLinkCapturedTPSs(&raw, &size, &read), S_OK);
  EXPECT_EQ(size, 1U);
  EXPECT_EQ(read, 1U);
  ASSERT_EQ(list->GetCount(), 2U);
  QEXBaseUnknown_var first;
  ASSERT_EQ(list->GetItem(0, first.Out()), S_OK);
  // The opposite order to GetCapturedTPSs, which appends after the caller's items.
  EXPECT_TRUE(QEXComCmp(first.Get(), foreign.Get())) << "placed ahead of the caller's items";

  EXPECT_EQ(capture->GetExtLinkCapturedTPSs(&raw, nullptr, &read), E_INVALIDARG);
  EXPECT_EQ(capture->GetExtLinkCapturedTPSs(nullptr, &size, &read), E_INVALIDARG);
  // A null list gives S_FALSE, which counts as success under SUCCEEDED, whereas SetCapturedTPSs
  // answers null with E_FAIL.
  EXPECT_EQ(capture->SetExtLinkCapturedTPSs(nullptr), S_FALSE);

  // What cannot be linked (a container is no feature) is left out, and the write says so.
  const QEXILinkableObject_var container(static_cast<QEXIContainer*>(&other.Container));
  // The container does offer the linkable interface, so its rejection below is not due to a
  // missing interface.
  ASSERT_TRUE(container);
  auto mixed = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  mixed->InsertItem(0, container.Get());
  mixed->InsertItem(1, before.Get());
  EXPECT_EQ(capture->SetExtLinkCapturedTPSs(mixed.Get()), E_FAIL);
  // The valid item is written despite E_FAIL and replaces the earlier foreign one. It belongs to
  // the capture's own document, so this setter does not sort by document as SetCapturedTPSs does.
  EXPECT_EQ(Stored(capture, "ExtLinkCapturedTPSs"), std::vector<QEXBaseUnknown*>{Identity(before.Get())});
  ASSERT_EQ(
      capture->SetExtLinkCapturedTPSs(QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList()).Get()),
      S_OK);
  EXPECT_TRUE(Stored(capture, "ExtLinkCapturedTPSs").empty());
}

// Layout views of another document are not captured: the others are, and the result says so.
TEST_F(captures, LayoutViewsOfAnotherDocumentAreRefused) {
  CapturedBlock part;
  AnnotatedBlock other;
  const QEXIKEBCapture_var capture = part.Capture();
  const QEX_var<QEXITPS> local = part.Annotation("QEXTPSText");
  auto views = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  views->InsertItem(0, local.Get());
  views->InsertItem(1, other.Annotation("QEXTPSText").Get());
  // Annotations serve as the views here, so the two items differ only in their document. E_FAIL
  // reports the foreign one, while the local one is still stored, as the count of 1 below shows.
  EXPECT_EQ(capture->SetCaptured2DLViews(views.Get()), E_FAIL);
  QEXIUnknownList* read = nullptr;
  ASSERT_EQ(capture->GetCaptured2DLViews(&read), S_OK);
  ASSERT_EQ(read->GetCount(), 1U);
  QEXBaseUnknown_var item;
  ASSERT_EQ(read->GetItem(0, item.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(item.Get(), local.Get()));
  read->Release();
  EXPECT_EQ(capture->SetCaptured2DLViews(nullptr), E_INVALIDARG);
  EXPECT_EQ(capture->GetCaptured2DLViews(nullptr), E_INVALIDARG);
}

// The display flags, the managed states (a stored false reads false; one never written leaves the
// caller's value), the text and the view mode.
TEST_F(captures, FlagsTextAndViewModeRoundTrip) {
  CapturedBlock part;
  const QEXIKEBCapture_var capture = part.Capture();

  // Starts as true to show that a new capture writes false here, unlike the managed states below,
  // which leave the variable alone.
  bool clipped = true;
  ASSERT_EQ(capture->GetClippingPlaneActive(&clipped), S_OK);
  EXPECT_FALSE(clipped);
  ASSERT_EQ(capture->SetClippingPlaneActive(true), S_OK);
  ASSERT_EQ(capture->GetClippingPlaneActive(&clipped), S_OK);
  EXPECT_TRUE(clipped);

  struct Managed {
    const char* Name;
    // Pointers to members let one loop run the same checks on both getter and setter pairs.
    HRESULT (QEXIKEBCapture::*Get)(bool*);
    HRESULT (QEXIKEBCapture::*Set)(bool);
  };
  const Managed managed[] = {
      {"hide/show of bodies", &QEXIKEBCapture::GetManageHideShowBody, &QEXIKEBCapture::SetManageHideShowBody},
      {"view mode", &QEXIKEBCapture::GetManageViewMode, &QEXIKEBCapture::SetManageViewMode}};
  for (const Managed& state : managed) {
    SCOPED_TRACE(state.Name);
    // Both starting values are needed: with false alone, an untouched variable would look the same
    // as a default of false.
    for (const bool callers : {false, true}) {
      bool value = callers;
      ASSERT_EQ(((*capture).*state.Get)(&value), S_OK);
      EXPECT_EQ(value, callers) << "never written";
    }
    // Storing false last checks that it is told apart from a state never written: the variable
    // starts as true and has to come back false.
    for (const bool stored : {true, false}) {
      ASSERT_EQ(((*capture).*state.Set)(stored), S_OK);
      bool value = !stored;
      ASSERT_EQ(((*capture).*state.Get)(&value), S_OK);
      EXPECT_EQ(value, stored);
    }
    EXPECT_EQ(((*capture).*state.Get)(nullptr), E_FAIL);
  }

  wchar_t* text = nullptr;
  // Text that was never set fails, while an empty text set below succeeds and gives an allocated,
  // empty string.
  EXPECT_EQ(capture->GetText(&text), E_FAIL);
  ASSERT_EQ(capture->SetText(L""), S_OK);
  ASSERT_EQ(capture->GetText(&text), S_OK);
  EXPECT_EQ(text[0], L'\0');
  // The getter hands over a buffer that the caller must release with free, once for each
  // successful read.
  std::free(text);
  ASSERT_EQ(capture->SetText(L"Front state"), S_OK);
  ASSERT_EQ(QEXITPSCapture_var(capture)->GetText(&text), S_OK);
  EXPECT_EQ(std::wstring(text), L"Front state");
  std::free(text);
  EXPECT_EQ(capture->SetText(nullptr), E_FAIL);

  int mode = -1;
  // An unset view mode is an error, whereas an unset managed state returns S_OK.
  EXPECT_EQ(capture->GetViewModeType(&mode), E_FAIL);
  ASSERT_EQ(capture->SetViewModeType(2), S_OK);
  ASSERT_EQ(capture->GetViewModeType(&mode), S_OK);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(capture->GetViewModeType(nullptr), E_FAIL);
  EXPECT_EQ(capture->SetManageFavoriteContext(nullptr), E_NOTIMPL);
}

// The 3D-view data is added once, whether or not the drafting side makes a text.
TEST_F(captures, Init3DViewAddsItsBlocsOnce) {
  CapturedBlock part;
  const QEXIKEBCapture_var capture = part.Capture();
  const QEXIKEBCaptureFactory_var factory(part.CaptureSet);
  EXPECT_EQ(factory->Init3DView(nullptr), E_FAIL);
  // The results are not checked, because they may depend on the drafting side; what counts is that
  // both blocs are there after a repeated call.
  factory->Init3DView(capture.Get());
  factory->Init3DView(capture.Get());
  const QEX_var<QEXIEarlySpec> blocs(capture);
  EXPECT_TRUE(blocs->HasBloc("3DView"));
  EXPECT_TRUE(blocs->HasBloc("AnnotBloc"));
}

// A capture of what a view shows needs a father path and a view.
TEST_F(captures, CaptureFromSelectionRefusesMissingArguments) {
  CapturedBlock part;
  const QEXIKEBCaptureFactory_var factory(part.CaptureSet);
  QEXIKEBCapture_var capture;
  // Both the path and the view are missing, and the capture handle has to stay null.
  EXPECT_EQ(factory->CreateCaptureFromSelection(nullptr, QEXITPSView_var(), false, false, capture),
            E_UNEXPECTED);
  EXPECT_FALSE(capture);
}

// A new annotation joins the set's current captures, and only those.
TEST_F(captures, NewAnnotationsJoinTheCurrentCaptures) {
  CapturedBlock part;
  const QEXIKEBCapture_var current = part.Capture();
  const QEXIKEBCapture_var other = part.Capture();
  // The flag has to be set before the text is created, because a new annotation joins captures at
  // its creation.
  ASSERT_EQ(current->SetCurrent(true), S_OK);
  QEX_var<QEXITPSText> text;
  ASSERT_EQ(QEX_var<QEXITPSFactory>(part.CaptureSet)->CreateText(text.Out()), S_OK);
  // The text belongs to the capture's document, so it is looked for in the feature list and not
  // among the links.
  EXPECT_EQ(Stored(current, "CapturedTPSs"), std::vector<QEXBaseUnknown*>{Identity(text.Get())});
  EXPECT_TRUE(Stored(other, "CapturedTPSs").empty());
}
