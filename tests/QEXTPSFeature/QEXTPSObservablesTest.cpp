/*
 * Registers observers on the observables of an annotated part, fires events by hand and compares
 * what was heard with what is expected; further tests cover check marks, display history listeners
 * and the working form, sheet and view. An event goes from a Fire call on an observable to the
 * matching method of a Recorder, which turns it into one line of text. Those lines pile up for as
 * long as the observer lives, so a test clears them before it looks at the next step. Observers
 * are added and removed through the pointer that Identity gives.
 */
#include <functional>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXIDftCheckableObject.h"
#include "drafting/QEXIDftContextManager.h"
#include "drafting/QEXIDftDisplayHistoryObservable.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDftViewNameListener.h"
#include "runtime/QEXLog.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"

namespace {
using annotations = QEXTestFixture;

// An observer of everything, which writes down what it hears: the call, then who sent it and what it
// concerns, by name ("-" for null).
class Recorder final : public QEXObjectWith<QEXIKEBCapturesObserver, QEXIKEBViewsObserver,
                                            QEXIKEBSetsObserver, QEXIDftViewNameListener> {
 public:
  Recorder() : QEXObjectWith(QEXLateType::Declare("TestRecorder")) {}
  static QEX_var<Recorder> Make() { return QEX_var<Recorder>::Adopt(new Recorder()); }

  // One entry for each call, in the order of arrival, so comparing the whole vector also catches
  // an event that is heard twice or out of turn.
  std::vector<std::string> Heard;
  // Goes through the QEXObject base each time, so the pointer given to RemoveObserver is the one
  // that was given to AddObserver.
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }

  // The third argument is written down too: a line ending in "-" shows that it arrived null, as in
  // "capture removed set capture -".
  HRESULT OnCaptureRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture,
                           QEXBaseUnknown* iNull) override {
    return Write("capture removed", iSender, iCapture, iNull);
  }
  HRESULT OnCaptureCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) override {
    return Write("capture created", iSender, iCapture);
  }
  HRESULT OnCapturesReordered(QEXBaseUnknown* iSender) override {
    return Write("captures reordered", iSender);
  }
  HRESULT OnCaptureRenamed(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) override {
    return Write("capture renamed", iSender, iCapture);
  }
  HRESULT OnActiveViewChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iObject) override {
    return Write("active view", iSender, iObject);
  }
  HRESULT OnCurrentCaptureChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) override {
    return Write("current capture", iSender, iCapture);
  }
  HRESULT OnCameraChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iCapture) override {
    return Write("camera", iSender, iCapture);
  }
  HRESULT OnViewRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iView, QEXBaseUnknown* iNull) override {
    return Write("view removed", iSender, iView, iNull);
  }
  HRESULT OnViewCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iView) override {
    return Write("view created", iSender, iView);
  }
  HRESULT OnViewsReordered(QEXBaseUnknown* iSender) override { return Write("views reordered", iSender); }
  HRESULT OnViewChanged(QEXBaseUnknown* iSender, QEXBaseUnknown* iView) override {
    return Write("view changed", iSender, iView);
  }
  HRESULT OnSetRemoved(QEXBaseUnknown* iSender, QEXBaseUnknown* iSet, QEXBaseUnknown* iNull) override {
    return Write("set removed", iSender, iSet, iNull);
  }
  HRESULT OnSetCreated(QEXBaseUnknown* iSender, QEXBaseUnknown* iSet) override {
    return Write("set created", iSender, iSet);
  }
  // This call carries no sender, so its line holds one name where the other view events that
  // concern a view hold the set's name first.
  HRESULT ViewNameChanged(QEXBaseUnknown* iView) override { return Write("view renamed", iView); }

 private:
  // An object that is not a feature gives "?", which keeps it apart from a null pointer in the
  // recorded line.
  static std::string NameOf(QEXBaseUnknown* iObject) {
    if (!iObject) return "-";
    QEXISpecObject_var feature(iObject);
    return feature ? feature->GetName().ConvertToChar() : "?";
  }
  // The fold over the comma operator runs left to right, so names follow the order of the
  // arguments: "camera" with the set and the capture becomes "camera set capture". The call's name
  // is taken by value because the names are appended to that copy.
  template <class... Objects>
  HRESULT Write(std::string iCall, Objects*... iObjects) {
    ((iCall.append(" ").append(NameOf(iObjects))), ...);
    Heard.push_back(iCall);
    // The observable does not look at what an observer answers.
    return E_FAIL;
  }
};

// An observer of views that does not listen to view names.
class ViewsOnly final : public QEXObjectWith<QEXIKEBViewsObserver> {
 public:
  ViewsOnly() : QEXObjectWith(QEXLateType::Declare("TestViewsOnly")) {}
  // Counts calls without telling them apart; a rename that reached this observer as some other
  // view event would still show up here.
  int Heard = 0;
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }
  HRESULT OnViewRemoved(QEXBaseUnknown*, QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear(); }
  HRESULT OnViewCreated(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear(); }
  HRESULT OnViewsReordered(QEXBaseUnknown*) override { return Hear(); }
  HRESULT OnViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear(); }
  HRESULT OnActiveViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear(); }

 private:
  HRESULT Hear() {
    ++Heard;
    return S_OK;
  }
};

// A part with a set and two annotations under fixed names, so that the expected lines can be
// spelled out. The capture and the view are plain text annotations: the events under test pass on
// the object they are given, and a name is all the Recorder needs from it.
struct ObservedBlock : AnnotatedBlock {
  QEXISpecObject_var ObservedSet = Named(Set(), "set");
  QEXISpecObject_var Capture = Named(Annotation("QEXTPSText"), "capture");
  QEXISpecObject_var View = Named(Annotation("QEXTPSText"), "view");

  // Returns the handle it was given, which lets a member be created and named in its own
  // initializer.
  static QEXISpecObject_var Named(QEXISpecObject_var iFeature, const char* iName) {
    iFeature->SetName(iName);
    return iFeature;
  }
  // Asks the feature for the interface anew at each call, so two calls share no handle, and
  // whatever must last between them has to be kept by the feature.
  template <class Observable>
  QEX_var<Observable> Of(const QEXISpecObject_var& iFeature) {
    return QEX_var<Observable>(iFeature.Get());
  }
};

// Looks at the newest record alone, and at a part of its text. The test for an empty log comes
// first because back() on an empty vector is undefined.
bool LastReportIs(const std::string& iText) {
  return !QEXLog::Records().empty() && QEXLog::Records().back().Text.find(iText) != std::string::npos;
}

TEST_F(annotations, CaptureObserversHearEveryEventWithTheSetAsSender) {
  ObservedBlock part;
  QEX_var<Recorder> recorder = Recorder::Make();
  ASSERT_EQ(part.Of<QEXIKEBCapturesObservable>(part.ObservedSet)->AddObserver(recorder->Identity()), S_OK);

  const QEXBaseUnknown_var capture(part.Capture.Get());
  // The lambdas hold the capture by reference, so it must outlive this table.
  const std::vector<std::pair<std::function<void(QEXIKEBCapturesObservable&)>, std::string>> cases = {
      {[&](auto& o) { o.FireCaptureRemoved(capture); }, "capture removed set capture -"},
      {[&](auto& o) { o.FireCaptureCreated(capture); }, "capture created set capture"},
      {[&](auto& o) { o.FireCapturesReordered(); }, "captures reordered set"},
      {[&](auto& o) { o.FireCaptureRenamed(capture); }, "capture renamed set capture"},
      {[&](auto& o) { o.FireActiveViewChanged(capture); }, "active view set capture"},
      {[&](auto& o) { o.FireCurrentCaptureChanged(capture); }, "current capture set capture"},
      {[&](auto& o) { o.FireCameraChanged(capture); }, "camera set capture"},
  };
  for (const auto& [fire, heard] : cases) {
    // Without this the lines of earlier cases would remain, and the comparison with a single line
    // would fail from the second case on.
    recorder->Heard.clear();
    // Each through a pointer of its own, every handle released in between.
    fire(*part.Of<QEXIKEBCapturesObservable>(part.ObservedSet));
    EXPECT_EQ(recorder->Heard, std::vector<std::string>{heard});
  }

  ASSERT_EQ(part.Of<QEXIKEBCapturesObservable>(part.ObservedSet)->RemoveObserver(recorder->Identity()), S_OK);
  // The last case left "camera set capture" behind, which would make the check for silence fail.
  recorder->Heard.clear();
  part.Of<QEXIKEBCapturesObservable>(part.ObservedSet)->FireCaptureCreated(capture);
  EXPECT_TRUE(recorder->Heard.empty());
  EXPECT_EQ(part.Of<QEXIKEBCapturesObservable>(part.ObservedSet)->RemoveObserver(recorder->Identity()),
            E_FAIL)
      << "what the platform's observable answers for a stranger";
}

TEST_F(annotations, ObservablesRegisterOnlyObserversOfTheirOwnKind) {
  ObservedBlock part;
  QEX_var<ViewsOnly> views = QEX_var<ViewsOnly>::Adopt(new ViewsOnly());
  QEX_var<QEXIKEBCapturesObservable> captures = part.Of<QEXIKEBCapturesObservable>(part.ObservedSet);
  // ViewsOnly has no captures interface, so it is refused with the same code as the null pointer
  // below.
  EXPECT_EQ(captures->AddObserver(views->Identity()), E_UNEXPECTED);
  EXPECT_TRUE(LastReportIs("NULL handler"));
  EXPECT_EQ(captures->AddObserver(nullptr), E_UNEXPECTED);

  QEX_var<Recorder> recorder = Recorder::Make();
  // Sets are observed on the part feature rather than on a set, so the part is the sender in the
  // lines expected below.
  QEX_var<QEXIKEBSetsObservable> sets = part.Of<QEXIKEBSetsObservable>(part.Document.PartFeature());
  ASSERT_TRUE(sets);
  ASSERT_EQ(sets->AddObserver(recorder->Identity()), S_OK);
  sets->FireSetCreated(QEXBaseUnknown_var(part.ObservedSet.Get()));
  sets->FireSetRemoved(QEXBaseUnknown_var(part.ObservedSet.Get()));
  // The fixture does not name the part here, so its name is read rather than written out.
  const std::string partName = part.Document.PartFeature()->GetName().ConvertToChar();
  EXPECT_EQ(recorder->Heard, (std::vector<std::string>{"set created " + partName + " set",
                                                       "set removed " + partName + " set -"}));
  EXPECT_EQ(sets->RemoveObserver(recorder->Identity()), S_OK);
}

TEST_F(annotations, AViewRenameReachesViewNameListenersWithTheViewAlone) {
  ObservedBlock part;
  QEX_var<Recorder> recorder = Recorder::Make();
  QEX_var<ViewsOnly> viewsOnly = QEX_var<ViewsOnly>::Adopt(new ViewsOnly());
  QEX_var<QEXIKEBViewsObservable> views = part.Of<QEXIKEBViewsObservable>(part.ObservedSet);
  // The order matters: the observer that cannot hear a rename comes first, so the Recorder's line
  // proves that the notification goes on past it.
  ASSERT_EQ(views->AddObserver(viewsOnly->Identity()), S_OK);
  ASSERT_EQ(views->AddObserver(recorder->Identity()), S_OK);
  const QEXBaseUnknown_var view(part.View.Get());

  // Ensures that the report checked below comes from this rename and not from an earlier step.
  QEXLog::Clear();
  views->FireViewRenamed(view);
  EXPECT_EQ(recorder->Heard, std::vector<std::string>{"view renamed view"}) << "the listener after a refusal";
  EXPECT_EQ(viewsOnly->Heard, 0);
  EXPECT_TRUE(LastReportIs("BOOL IS FALSE"));

  recorder->Heard.clear();
  views->FireViewRemoved(view);
  views->FireViewCreated(view);
  views->FireViewsReordered();
  views->FireViewChanged(view);
  views->FireActiveViewChanged(view);
  EXPECT_EQ(recorder->Heard, (std::vector<std::string>{"view removed set view -", "view created set view",
                                                       "views reordered set", "view changed set view",
                                                       "active view set view"}));
  // One for each of the five events fired since the rename, which itself added nothing.
  EXPECT_EQ(viewsOnly->Heard, 5);
  views->RemoveObserver(viewsOnly->Identity());
  views->RemoveObserver(recorder->Identity());
}
}  // namespace

namespace {
TEST_F(annotations, CapturesAndViewsKeepTheirOwnCheckMarksAndDisplayHistoryListeners) {
  AnnotatedBlock part;
  // All three features get the name "f", so the marks and listeners checked below cannot be told
  // apart by name.
  const auto feature = [&](const char* iType) {
    QEXISpecObject_var created;
    EXPECT_EQ(part.Container.CreateFeature(iType, "f", created.Out()), S_OK);
    return created;
  };
  const QEXISpecObject_var capture = feature("QEXTPSCapture");
  const QEXISpecObject_var view = feature("QEXTPSView");
  const QEXISpecObject_var extraction = feature("QEXTPSExtractionView");
  ASSERT_EQ(QEX_var<QEXIDftCheckableObject>(capture)->Check(), S_OK);
  ASSERT_EQ(QEX_var<QEXIDftCheckableObject>(extraction)->Check(), S_OK);
  // The handle that set the mark was a temporary and is gone by now, so the mark has to be kept
  // with the feature.
  EXPECT_TRUE(QEX_var<QEXIDftCheckableObject>(capture)->IsChecked()) << "asked through another pointer";
  EXPECT_FALSE(QEX_var<QEXIDftCheckableObject>(view)->IsChecked());
  QEX_var<QEXIDftCheckableObject>(extraction)->Uncheck();
  EXPECT_FALSE(QEX_var<QEXIDftCheckableObject>(extraction)->IsChecked());
  EXPECT_FALSE(QEX_var<QEXIDftCheckableObject>(part.Annotation("QEXTPSText"))) << "annotations have none";

  QEX_var<Recorder> listener = Recorder::Make();
  QEX_var<QEXIDftDisplayHistoryObservable> history(view);
  EXPECT_EQ(history->AddDisplayHistoryListener(listener->Identity()), S_OK);
  // S_FALSE is still a success code: a caller that tests with SUCCEEDED would not notice that the
  // listener was already there.
  EXPECT_EQ(history->AddDisplayHistoryListener(listener->Identity()), S_FALSE);
  EXPECT_EQ(
      QEX_var<QEXIDftDisplayHistoryObservable>(capture)->RemoveDisplayHistoryListener(listener->Identity()),
      E_FAIL)
      << "each object has its own listeners";
  EXPECT_EQ(history->RemoveDisplayHistoryListener(listener->Identity()), S_OK);
}
}  // namespace

namespace {
TEST_F(annotations, APartWithoutSetsHasNoWorkingFormSheetOrView) {
  AnnotatedBlock part;
  QEX_var<QEXIDftContextManager> context(part.Document.PartFeature());
  ASSERT_TRUE(context);
  // Starts as a pointer that is not null, so finding null afterwards proves that the failing call
  // cleared it. It is set again before each call for the same reason.
  void* object = &part;
  EXPECT_EQ(context->GetWorkingForm(QEXIDftView::kIID, &object), E_FAIL);
  EXPECT_EQ(object, nullptr);
  object = &part;
  EXPECT_EQ(context->GetWorkingSheet(QEXIDftView::kIID, &object), E_FAIL);
  EXPECT_EQ(object, nullptr);
  object = &part;
  EXPECT_EQ(context->GetWorkingView(QEXIDftView::kIID, &object), E_FAIL);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(context->GetWorkingView(QEXIDftView::kIID, nullptr), E_FAIL);

  const QEX_var<QEXFrmEditor> editor =
      QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(part.Document.PartFeature().Get()));
  const auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  // Gives the path something to lose, so the check at the end can tell an untouched path from one
  // that was emptied or extended.
  path->AddChildElement(part.Top.Get());
  // A missing editor is an invalid argument, while a real editor on a part with nothing to work in
  // is a plain failure.
  EXPECT_EQ(context->GetWorkingViewPath(nullptr, *path), E_INVALIDARG);
  EXPECT_EQ(context->GetWorkingViewPath(editor.Get(), *path), E_FAIL);
  EXPECT_EQ(context->GetWorkingFormPath(editor.Get(), *path), E_FAIL) << "no working form to build";
  EXPECT_EQ(context->GetWorkingSheetPath(nullptr, *path), E_INVALIDARG);
  // Stops the test on a wrong size, before the element is read. Positions in a path count from 1,
  // so element 1 is the child added above.
  ASSERT_EQ(path->GetSize(), 1) << "a failure leaves the caller's path as it was";
  EXPECT_TRUE(QEXComCmp(path->GetElement(1), part.Top.Get()));
}
}  // namespace
