/*
 * The tests load a plugin library, create objects by type name, and check what the runtime serves
 * when a handle asks an object for an interface. Constructing a QEX_var for an interface from
 * another handle is the query, and IsNull tells whether anything served it. Most tests run on
 * QEXTestFixture, whose closing check finds objects left behind, so handles, delegations and
 * documents have to be gone by the end of a test. The dictionary, the journal and the environment
 * are shared by the whole process, so a test that changes the journal or the library path puts it
 * back. LoadPlugin comes before the first object or registration that needs the plugin's types.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "plugin/QEXITestCounter.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXJournal.h"
#include "runtime/QEXLibrary.h"

namespace {
using runtime = QEXTestFixture;

// It returns void because ASSERT_EQ leaves a function with a bare return. A failure therefore ends
// this helper and is recorded, but does not by itself end the test that called it. Tests call it
// again within one process, so loading a library already loaded must also answer S_OK.
void LoadPlugin() {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
}

// The raw pointer goes straight into a handle, so callers have nothing to release themselves. The
// object is made without a document, so no container keeps it alive once its handles are gone.
QEXBaseUnknown_var NewObject(const char* iType) {
  return QEXBaseUnknown_var::Adopt(QEXCreatePlainObject(iType));
}

TEST_F(runtime, AnExtensionIsBoundBeforeItsConstructorBodyAndItsCachesDieWithTheDocument) {
  LoadPlugin();
  // Declared before the handles, the document is destroyed after them: locals end in reverse
  // order. When it closes, only the cached references still tie the two features together.
  Document document;
  QEXISpecObject_var first = document.Create("TestFeatureType", "first");
  QEXISpecObject_var second = document.Create("TestFeatureType", "second");
  QEX_var<QEXITestCache> firstCache(first), secondCache(second);
  ASSERT_FALSE(firstCache.IsNull());
  EXPECT_TRUE(firstCache->ConstructedBound())
      << "a query from the constructor reaches the instance being built";
  // A cycle of cached references: each feature's extension holds the other.
  firstCache->Hold(second.Get());
  // This closes the ring: the first feature's cache holds the second feature and the second's
  // holds the first. Counting references alone would never bring either to zero.
  secondCache->Hold(first.Get());
  EXPECT_TRUE(firstCache->Holds());
  // Closing the document at the end of the test breaks the cycle; the fixture checks that nothing is left.
}
// Two interfaces are asked of one feature, and a change made through one must be read through the
// other. If each table line made its own instance, the increment would land on one object and
// PlainCount would still read 0.
TEST_F(runtime, FurtherTableLinesServeTheSameClassOnMoreTypes) {
  LoadPlugin();
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType", "counted");
  QEX_var<QEXITestPlainCount> plain(feature);
  ASSERT_FALSE(plain.IsNull());
  // The handle is a temporary that ends with this statement, so the count read next has to live in
  // the extension and not in the handle.
  QEX_var<QEXITestCounter>(feature)->Increment();
  EXPECT_EQ(plain->PlainCount(), 1) << "the class of the first line, one instance";
}
// The count goes from 0 to 1 through a handle that is dropped at once, then the feature is found
// again through the container. Reading 1 shows the same extension instance answering; one made
// afresh would read 0.
TEST_F(runtime, AnExtensionsStateSurvivesReleasingEveryHandle) {
  LoadPlugin();
  Document document;
  document.Create("TestFeatureType", "counted");
  QEXListValQEXBaseUnknown_var found;
  // The listing is asked for by the name of an interface, while the feature was created under a
  // type name, so it finds the members that serve that interface.
  ASSERT_EQ(document.Container().ListMembersOfType("QEXITestCounter", found), S_OK);
  ASSERT_EQ(found.Size(), 1);
  // Positions in this list start at 1, so with a size of 1 the single member is found[1]. The size
  // is asserted first, which ends the test before an empty list is read.
  QEX_var<QEXITestCounter>(found[1])->Increment();
  found.RemoveAll();  // no handle on the feature or its extension is left: the container holds it

  document.Container().ListMembersOfType("QEXITestCounter", found);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(QEX_var<QEXITestCounter>(found[1])->Count(), 1);
}
// Both objects can serve the label interface. Asked on the annotation, its own extension answers
// "counter" although the delegate could answer too; asked directly, the counterpart still answers
// "delegate".
TEST_F(runtime, OwnExtensionsWinOverTheDelegates) {
  LoadPlugin();
  QEXBaseUnknown_var annotation = NewObject("TestFeature"), counterpart = NewObject("TestDelegate");
  annotation->GetImpl()->AddDelegatedInterface(counterpart->GetImpl());
  EXPECT_STREQ(QEX_var<QEXITestLabel>(annotation)->Label(), "counter");
  EXPECT_STREQ(QEX_var<QEXITestLabel>(counterpart)->Label(), "delegate");
  // The link is taken off while both handles are alive, as the counterpart, declared second, is
  // destroyed before the annotation that refers to it.
  annotation->GetImpl()->RemoveDelegatedInterface(counterpart->GetImpl());
}

TEST_F(runtime, AnExtensionWhoseConstructorRaisesServesNothingAndKeepsWhatItsConstructorMade) {
  LoadPlugin();
  QEXBaseUnknown_var annotation = NewObject("TestFeature"), counterpart = NewObject("TestDelegate");
  annotation->GetImpl()->AddDelegatedInterface(counterpart->GetImpl());
  // The second pass shows that a failed construction is not remembered as a refusal. If it were,
  // the second query would construct nothing and the counter would stop at 2 instead of reaching
  // 4.
  for (int time = 0; time < 2; ++time)
    EXPECT_TRUE(QEX_var<QEXITestRaising>(annotation).IsNull())
        << "neither the object's own extension nor its delegate's serves";
  // Each attempt constructs two instances, the object's and its delegate's, and each counts once on
  // the object's one counter, which the first of them made.
  EXPECT_EQ(QEX_var<QEXITestCounter>(annotation)->Count(), 4);
  // As with any delegation set up here, it is undone before the handles go.
  annotation->GetImpl()->RemoveDelegatedInterface(counterpart->GetImpl());
  // The fixture checks that the delegate, which each attempt on it held, is let go.
}

// The state is the object's, whichever interface changes or reads it.
TEST_F(runtime, AComponentStateChangesOnlyFromTheStateNamed) {
  LoadPlugin();
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType", "counted");
  QEX_var<QEXITestCounter> counter(feature);
  // The states are turned into plain integers once, because GetComponentState's result and the
  // arguments of InvokeChangeComponentState are handled as integers below.
  constexpr int kLive = static_cast<int>(QEXComponentState::Live);
  constexpr int kRemoved = static_cast<int>(QEXComponentState::Removed);
  constexpr int kClosed = static_cast<int>(QEXComponentState::Closed);
  EXPECT_EQ(feature->GetComponentState(), kLive);
  // The first argument is the state the caller believes the object is in, the second the one
  // wanted. The object is Live, not Removed, so the change is refused with E_FAIL and the next
  // check finds it still Live.
  EXPECT_EQ(counter->InvokeChangeComponentState(kRemoved, kClosed, nullptr), E_FAIL) << "it is live";
  EXPECT_EQ(feature->GetComponentState(), kLive);
  // Now the named state matches, so Live becomes Removed. The change goes through the counter's
  // handle and is read back through the feature's.
  EXPECT_EQ(counter->InvokeChangeComponentState(kLive, kRemoved, nullptr), S_OK);
  EXPECT_EQ(feature->GetComponentState(), kRemoved);
}
// The label interface is registered for TestFeature, and an object of the declared subtype must
// receive it with no registration of its own in this test.
TEST_F(runtime, SuperTypesLendTheirRegistrations) {
  LoadPlugin();
  // The subtype and its list of super types are declared at run time, before the first object of
  // that type is made.
  QEXLateType::Declare("TestSubFeature", {"TestFeature"});
  QEXBaseUnknown_var object = NewObject("TestSubFeature");
  QEX_var<QEXITestLabel> label(object);
  ASSERT_FALSE(label.IsNull());
  EXPECT_TRUE(label->IsAKindOf("TestFeature"));
  EXPECT_TRUE(label->IsAKindOf("TestSubFeature"));
  // IsA takes the exact type alone, while IsAKindOf also accepts the super types: for TestFeature
  // the first is false and the second true. The questions are put to the label, yet they are
  // answered for the object's type as well as for the extension's class.
  EXPECT_TRUE(label->IsA("TestSubFeature"));
  EXPECT_FALSE(label->IsA("TestFeature"));
  EXPECT_TRUE(label->IsA("QEXETestCounter")) << "the class's own name, without namespaces";
}

// An extension that exists to be registered under a condition that refuses it. Its bodies hold no
// state and do no work; they are there because every pure operation of the interface needs one
// before the class can be registered.
class QEXETestProbeCache final : public QEXExtension<QEXITestCache> {
 public:
  void Hold(QEXBaseUnknown*) override {}
  bool Holds() const override { return false; }
  bool ConstructedBound() const override { return false; }
};
// A condition answering 0 refuses the registration. It has the two-argument form, which receives
// the object and the identifier of the interface asked for, and it ignores both.
int NeverHolds(QEXBaseUnknown*, const QEXIID&) {
  return 0;
}

// One object is asked for two interfaces and grants the label but not the counter, so the answer
// depends on the interface and not just on the object.
TEST_F(runtime, ConditionsMaySeeTheInterfaceAskedFor) {
  LoadPlugin();
  QEXBaseUnknown_var chooser = NewObject("TestChooser");
  EXPECT_FALSE(QEX_var<QEXITestLabel>(chooser).IsNull());
  EXPECT_TRUE(QEX_var<QEXITestCounter>(chooser).IsNull());

  // Two registrations of one interface told apart by conditions are no duplicates.
  const int before = QEXDictionary::ReportedDuplicates();
  // Both passes register the same class, interface, type and condition, the closest two
  // conditional registrations can come to being duplicates. The test does not take them off again,
  // but with a condition that always refuses they serve nobody.
  for (int i = 0; i < 2; ++i)
    qex::detail::Register<QEXETestProbeCache, QEXITestCache>(
        qex::detail::Types("TestChooser"), QEXCreatorKind::Tie, &NeverHolds,
        &qex::detail::Serve<QEXETestProbeCache, QEXITestCache>);
  EXPECT_TRUE(QEX_var<QEXITestCache>(chooser).IsNull());
  // The number of reported duplicates belongs to the whole process, so it is compared with the
  // value read before the loop rather than with zero.
  EXPECT_EQ(QEXDictionary::ReportedDuplicates(), before);
}

// The test walks the journal through no mode, recording and replaying, and checks that recorded
// and replayed levels stay apart. The same name can have a recorded level of 1 and a replayed
// level of 0.
TEST_F(runtime, JournalsRecordAndReplayTheirLevels) {
  // The journal is reached through static calls and shared by the process, so levels left by
  // earlier use are cleared before the first check.
  QEXJournal::Clear();
  QEXJournal::RecordLevel("QEX_KEB_New_Datum_Alias", 1);
  EXPECT_EQ(QEXJournal::RecordedLevel("QEX_KEB_New_Datum_Alias"), 0)
      << "nothing is recorded outside a journal";
  QEXJournal::SetMode(QEXJournalMode::Recording);
  QEXJournal::RecordLevel("QEX_KEB_New_Datum_Alias", 1);
  EXPECT_EQ(QEXJournal::RecordedLevel("QEX_KEB_New_Datum_Alias"), 1);
  EXPECT_EQ(QEXJournal::ReplayedLevel("QEX_KEB_New_Datum_Alias"), 0) << "no journal is being replayed";

  QEXJournal::SetMode(QEXJournalMode::Replaying);
  // The loaded level stands for what a journal being replayed contains. The attempt to record 5
  // under the same name must leave this 2 as it is.
  QEXJournal::LoadReplayedLevel("QEX_KEB_New_DRF_Alias", 2);
  QEXJournal::RecordLevel("QEX_KEB_New_DRF_Alias", 5);
  EXPECT_EQ(QEXJournal::ReplayedLevel("QEX_KEB_New_DRF_Alias"), 2) << "replaying records nothing over it";
  EXPECT_EQ(QEXJournal::ReplayedLevel("QEX_KEB_New_Datum_Alias"), 0) << "an older journal that recorded none";
  // The mode is put back to None as well as the levels cleared, so that later tests in the process
  // start outside a journal.
  QEXJournal::SetMode(QEXJournalMode::None);
  QEXJournal::Clear();
}

// A text file with a library's name is placed first on the search path, so the loader finds a file
// but cannot load it. The failure has to be reported as E_FAIL with a text naming both the file
// and its folder.
TEST_F(runtime, ABrokenLibraryGivesAClearError) {
  const auto folder = std::filesystem::temp_directory_path() / "qex-broken-library";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
  // file is complete before the loader looks for it.
  std::ofstream(folder / "libQEXBroken.so") << "not a library";
  const char* previous = std::getenv("QEX_LIBRARY_PATH");
  // The value is copied because setenv may invalidate the pointer getenv returned. A variable that
  // is not set gives a null pointer, from which a std::string must not be built, hence the test.
  const std::string saved = previous ? previous : "";
  // The folder goes in front of the earlier path, so places already searched remain reachable
  // behind it.
  setenv("QEX_LIBRARY_PATH", (folder.string() + ":" + saved).c_str(), 1);
  std::string error;
  // The library is asked for by its bare name; the error is expected to name the file with the
  // "lib" prefix and ".so" ending that the loader looked for.
  EXPECT_EQ(QEXLoadLibrary("QEXBroken", &error), E_FAIL);
  EXPECT_NE(error.find("libQEXBroken.so"), std::string::npos) << error;
  EXPECT_NE(error.find("qex-broken-library"), std::string::npos)
      << "says which file it could not load: " << error;
  setenv("QEX_LIBRARY_PATH", saved.c_str(), 1);
  std::filesystem::remove_all(folder);
}
}  // namespace

namespace {
// Made before the runtime's first extension in this process, so that it is released by the static
// destructors after every table the runtime makes later.
QEXBaseUnknown_var gHeldToTheEnd;

// It is a plain TEST because the object is meant to outlive it, which the fixture's check for
// objects left behind would count against it. What the name promises happens after the last
// assertion, when the static handle is destroyed at exit, so a failure there shows as a crash or a
// sanitizer report of the process.
TEST(runtimeAtExit, AnObjectHeldByAStaticHandleIsReleasedWholeAtExit) {
  LoadPlugin();
  gHeldToTheEnd = NewObject("TestFeature");
  EXPECT_STREQ(QEX_var<QEXITestLabel>(gHeldToTheEnd)->Label(), "counter");
}

#if defined(__SANITIZE_ADDRESS__)
// A handle kept past its object's end reads freed memory, which the sanitizer reports, rather than the
// next object of its size.
TEST(runtimeDeathTest, ReadingAnObjectAfterItsEndFailsUnderTheSanitizer) {
  // A raw pointer does not count as a hold, so it stays set after the object's last handle has
  // gone.
  const QEXObject* stale = nullptr;
  {
    const QEXBaseUnknown_var first = NewObject("TestStale");
    stale = first->GetImpl();
  }
  // A second object of the same type and size is made straight away. If it took over the first
  // one's memory, the stale pointer would read a live object and the mistake would go unnoticed.
  const QEXBaseUnknown_var next = NewObject("TestStale");
  // The statement runs in a child process, so its abort does not end the test program, and its
  // error output must match the given text. The volatile result keeps the compiler from dropping a
  // read whose value is not used.
  EXPECT_DEATH(
      {
        volatile bool removed = stale->IsRemoved();
        (void)removed;
      },
      "heap-use-after-free");
}
#endif
}  // namespace
