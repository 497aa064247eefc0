/*
 * Exercises how objects answer interface queries through extensions registered on their type.
 * Queries go from an object or one of its interfaces through the dictionary of registrations,
 * subject to conditions, delegation and removal, and the tests check that identity stays with the
 * extended object. Objects come from NewObject, which loads the plug-in first, and a process-wide
 * switch in that plug-in turns the counter's condition on and off. The later tests look at the
 * dictionary's listing, duplicate reports, library loading, interface lists and identifiers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QEXTestFixture.h"
#include "plugin/QEXITestCounter.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXInterfaceList.h"
#include "runtime/QEXLeakTracer.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXLog.h"
#include "runtime/QEX_var.h"

namespace {
// A minimal extension that the tests register by hand, on types of their choosing, instead of
// through the plug-in. Its label "probe" differs from the plug-in's "counter", so a test can tell
// which one answered.
class QEXETestProbe final : public QEXExtension<QEXITestLabel> {
 public:
  const char* Label() const override { return "probe"; }
};

using runtime = QEXTestFixture;

// The plug-in, loaded once; its condition switch is turned back on when a test ends.
QEXTestSetCounterEnabledFunction PluginSwitch() {
  // A static initialised by a lambda runs its body on the first call alone, so later calls just
  // return the stored pointer. EXPECT is used since the lambda returns a value, which rules out
  // ASSERT.
  static const auto function = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    return reinterpret_cast<QEXTestSetCounterEnabledFunction>(
        QEXLibrarySymbol("QEXTestPlugin", "QEXTestSetCounterEnabled"));
  }();
  return function;
}

// Scope guard for the plug-in's switch, which outlives a single test. The destructor restores it
// even when a failed ASSERT leaves the test early. Tests declare it before their handles, so it is
// destroyed after them.
struct CounterCondition {
  CounterCondition() { EXPECT_NE(PluginSwitch(), nullptr); }
  ~CounterCondition() { Set(true); }
  void Set(bool iOn) { PluginSwitch()(iOn ? 1 : 0); }
};

QEXBaseUnknown_var NewObject(const char* iType) {
  PluginSwitch();
  return QEXBaseUnknown_var::Adopt(QEXCreatePlainObject(iType));
}

TEST_F(runtime, PluginServesItsInterfaceUnderItsCondition) {
  CounterCondition condition;
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  QEX_var<QEXITestCounter> counter(feature);
  ASSERT_FALSE(counter.IsNull());
  EXPECT_EQ(counter->Increment(), S_OK);

  condition.Set(false);
  // A fresh handle is built for this check because the query happens at construction. The handle
  // taken before the switch went off is kept and compared below.
  EXPECT_TRUE(QEX_var<QEXITestCounter>(feature).IsNull()) << "conditions are evaluated on every query";
  EXPECT_FALSE(QEX_var<QEXITestLabel>(feature).IsNull()) << "the condition gates one registration only";
  condition.Set(true);
  QEX_var<QEXITestCounter> again(feature);
  ASSERT_FALSE(again.IsNull());
  EXPECT_EQ(again.Get(), counter.Get()) << "one instance per object and class";
  // The single increment made before the condition was switched off is still there, so the
  // instance was neither replaced nor reset.
  EXPECT_EQ(again->Count(), 1);
}

TEST_F(runtime, ExtensionStateLivesAsLongAsItsObject) {
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  // The temporary handle dies at the end of the statement. If the extension died with it, the next
  // line would start from zero and the count would end at 1 at most.
  QEX_var<QEXITestCounter>(feature)->Increment();
  QEX_var<QEXITestCounter>(feature)->Increment();
  EXPECT_EQ(QEX_var<QEXITestCounter>(feature)->Count(), 2) << "no handle on the extension was held meanwhile";
}

TEST_F(runtime, IdentityIsTheExtendedObjects) {
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  QEX_var<QEXITestCounter> counter(feature);
  // Built from the counter, not from the feature, so the query has to travel from one extension
  // back to the object and out to another interface.
  QEX_var<QEXITestLabel> label(counter);
  ASSERT_FALSE(label.IsNull()) << "every interface reaches every other";
  EXPECT_STREQ(label->Label(), "counter");
  EXPECT_TRUE(QEXComCmp(counter.Get(), label.Get()));
  EXPECT_TRUE(QEXComCmp(feature.Get(), label.Get()));
  EXPECT_EQ(QEXBaseUnknown_var(label).Get(), feature.Get());
  // The second object is a temporary that lives until the full expression ends, so its pointer
  // stays valid during the comparison. Being of the same type does not make two objects identical.
  EXPECT_FALSE(QEXComCmp(counter.Get(), NewObject("TestFeature").Get()));
  EXPECT_TRUE(label->IsAKindOf("TestFeature"));
  EXPECT_TRUE(QEX_var<QEXITestUnserved>(feature).IsNull());
}

TEST_F(runtime, PlainInterfacesAreServedLikeTheOthers) {
  CounterCondition condition;
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  QEX_var<QEXITestPlainCount> plain(feature);
  ASSERT_FALSE(plain.IsNull());
  QEX_var<QEXITestCounter> counter(plain);
  ASSERT_FALSE(counter.IsNull()) << "a plain interface reaches every other";
  // The increment goes through one interface and is read through the other, which works only if
  // both lead to the same instance.
  counter->Increment();
  EXPECT_EQ(plain->PlainCount(), 1) << "one instance serves both";
  EXPECT_EQ(QEXBaseUnknown_var(plain).Get(), feature.Get()) << "and the identity is the object's";
  EXPECT_TRUE(QEXComCmp(plain.Get(), counter.Get()));

  // References taken through the plain interface count on the object: the handles above are the only
  // ones left when the test ends, and the fixture sees every object gone.
  const ULONG references = plain->AddRef();
  EXPECT_EQ(plain->Release(), references - 1);

  condition.Set(false);
  EXPECT_TRUE(QEX_var<QEXITestPlainCount>(feature).IsNull()) << "its condition holds on every query";
  // The condition is restored before the object is marked removed, so the null handle that follows
  // can only be due to the removal.
  condition.Set(true);
  feature->GetImpl()->MarkRemoved();
  EXPECT_TRUE(QEX_var<QEXITestPlainCount>(feature).IsNull()) << "a removed object answers it no more";

  QEXBaseUnknown_var annotation = NewObject("TestFeature"), counterpart = NewObject("TestDelegate");
  // The annotation is the object queried, but the extension works on the counterpart. Hence the
  // type name below is the counterpart's while the identity is the annotation's.
  annotation->GetImpl()->AddDelegatedInterface(counterpart->GetImpl());
  QEX_var<QEXITestPlainTarget> delegated(annotation);
  ASSERT_FALSE(delegated.IsNull()) << "an extension of plain interfaces alone, served by delegation";
  EXPECT_STREQ(delegated->PlainTargetTypeName(), "TestDelegate");
  EXPECT_EQ(QEXBaseUnknown_var(delegated).Get(), annotation.Get());
}

TEST_F(runtime, ObjectsAnswerTheInterfacesOfTheirDelegateUnderTheirOwnIdentity) {
  QEXBaseUnknown_var annotation = NewObject("TestFeature");
  QEXBaseUnknown_var counterpart = NewObject("TestDelegate");
  QEXObject& object = *annotation->GetImpl();
  // Zero means success. Adding the same delegate twice, or removing one that is not there, returns
  // a nonzero value and is not silently accepted.
  EXPECT_EQ(object.AddDelegatedInterface(counterpart->GetImpl()), 0);
  EXPECT_NE(object.AddDelegatedInterface(counterpart->GetImpl()), 0) << "delegated to once";

  QEX_var<QEXITestDelegated> delegated(annotation);
  ASSERT_FALSE(delegated.IsNull());
  EXPECT_STREQ(delegated->TargetTypeName(), "TestDelegate") << "served for the delegate's data";
  EXPECT_EQ(QEXBaseUnknown_var(delegated).Get(), annotation.Get())
      << "querying back yields the delegating object";
  EXPECT_FALSE(QEX_var<QEXITestCounter>(delegated).IsNull());

  EXPECT_EQ(object.RemoveDelegatedInterface(counterpart->GetImpl()), 0);
  EXPECT_NE(object.RemoveDelegatedInterface(counterpart->GetImpl()), 0) << "no longer delegated to";
  EXPECT_TRUE(QEX_var<QEXITestDelegated>(annotation).IsNull()) << "a stopped delegation answers no more";
  // The handle obtained before the delegation stopped still reaches its instance; only new queries
  // are refused. The counterpart is still held by this test at that point.
  EXPECT_STREQ(delegated->TargetTypeName(), "TestDelegate") << "an instance already handed out stays whole";
}

// Whether an object may answer an interface: whenever a query finds it, and when only a condition
// stands in the way, told without making any extension (the raising one counts on the object's
// counter when it is made); and whether it answers it, as the query does, counting no reference.
TEST_F(runtime, MayAnswerCoversEveryQueryAndAnswersIsTheQuery) {
  CounterCondition condition;
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  QEXBaseUnknown_var counterpart = NewObject("TestDelegate");
  QEXObject& object = *feature->GetImpl();
  // The found handle releases its reference when the lambda returns, so a query leaves nothing
  // behind that would disturb the reference counts checked in the loop.
  const auto queried = [&](const QEXIID& iIID) {
    QEX_var<IUnknown> found;
    return SUCCEEDED(feature->QueryInterface(iIID, found.OutVoid()));
  };
  struct Case {
    const char* What;
    const QEXIID& IID;
    bool Delegating;
    bool CounterOn;
    // Queried is the outcome of a real query, MayAnswer the cheaper forecast. They differ in one
    // row, the failing condition, where the query finds nothing but the forecast must still say
    // yes. A forecast of no therefore has to mean that the query fails.
    bool Queried;
    bool MayAnswer;
  };
  const Case cases[] = {
      {"its identity", QEXBaseUnknown::kIID, false, true, true, true},
      {"an interface of its type", QEXITestLabel::kIID, false, true, true, true},
      {"a conditional interface, its condition holding", QEXITestCounter::kIID, false, true, true, true},
      {"a conditional interface, its condition failing", QEXITestCounter::kIID, false, false, false, true},
      {"an interface nobody serves", QEXITestUnserved::kIID, true, true, false, false},
      {"a delegate's interface, not delegated to", QEXITestDelegated::kIID, false, true, false, false},
      {"a delegate's interface, delegated to", QEXITestDelegated::kIID, true, true, true, true},
  };
  for (const Case& tested : cases) {
    condition.Set(tested.CounterOn);
    // Delegation carries over from row to row, so each row sets its own state. The first four rows
    // remove a delegate that was not added, the fifth adds it, the sixth removes it and the
    // seventh adds it again. The return values are ignored because a repeated removal reports
    // failure.
    if (tested.Delegating)
      object.AddDelegatedInterface(counterpart->GetImpl());
    else
      object.RemoveDelegatedInterface(counterpart->GetImpl());
    // Asked ahead of the query, so that the forecast cannot lean on an extension which the query
    // of the same row has just made.
    EXPECT_EQ(object.MayAnswer(tested.IID), tested.MayAnswer) << tested.What;
    EXPECT_EQ(queried(tested.IID), tested.Queried) << tested.What;
    // With a count of n after AddRef, Release must return n - 1. A reference left behind by
    // Answers would make it return n.
    const ULONG references = object.AddRef();
    EXPECT_EQ(object.Answers(tested.IID), tested.Queried) << tested.What;
    EXPECT_EQ(object.Release(), references - 1) << "answering counts no reference: " << tested.What;
  }
  condition.Set(true);
  EXPECT_TRUE(object.MayAnswer(QEXITestRaising::kIID)) << "registered, whatever its constructor does";
  // Must be read before the Answers call below, because that call does run the raising
  // constructor, which counts on this same counter.
  EXPECT_EQ(QEX_var<QEXITestCounter>(feature)->Count(), 0) << "and it was not made";
  EXPECT_FALSE(object.Answers(QEXITestRaising::kIID)) << "a constructor that raises serves nothing";
  // Removal comes last, since from here on the object answers nothing but its identity and the
  // earlier checks could not hold.
  object.MarkRemoved();
  EXPECT_FALSE(object.MayAnswer(QEXITestLabel::kIID)) << "a removed object answers nothing";
  EXPECT_FALSE(object.Answers(QEXITestLabel::kIID)) << "a removed object answers nothing";
  EXPECT_TRUE(object.MayAnswer(QEXBaseUnknown::kIID)) << "but its identity";
  EXPECT_TRUE(object.Answers(QEXBaseUnknown::kIID)) << "but its identity";
}

TEST_F(runtime, HandlesOfARemovedObjectHoldNothing) {
  QEXBaseUnknown_var feature = NewObject("TestFeature");
  QEX_var<QEXITestCounter> counter(feature);
  feature->GetImpl()->MarkRemoved();
  // The handle reports null although it was filled before the removal, so the object's state is
  // consulted at the time of asking. The arrow operator still reaches the instance, as the count
  // read below shows.
  EXPECT_TRUE(counter.IsNull());
  EXPECT_TRUE(QEX_var<QEXITestLabel>(feature).IsNull())
      << "a removed object answers nothing but its identity";
  EXPECT_EQ(counter->Count(), 0) << "the instance itself stays valid while handles on it live";
}

// A type learns how many extensions its objects come to hold, the most of any, so that the next makes
// room for them at once.
TEST_F(runtime, ATypeLearnsTheExtensionsItsObjectsHold) {
  // The type name is used by this test alone, so the figure starts at zero and the probe is the
  // extension its objects come to hold.
  const QEXLateType& type = QEXLateType::Declare("TestUsualExtensions");
  qex::detail::Register<QEXETestProbe, QEXITestLabel>(qex::detail::Types("TestUsualExtensions"),
                                                      QEXCreatorKind::Tie, nullptr,
                                                      &qex::detail::Serve<QEXETestProbe, QEXITestLabel>);
  const QEXBaseUnknown_var bare = NewObject("TestUsualExtensions");
  EXPECT_EQ(type.UsualExtensions(), 0u) << "an object holds none until asked";
  bare->GetImpl()->Prefetch();  // a hint, also for an object that has no table yet
  const QEXBaseUnknown_var asked = NewObject("TestUsualExtensions");
  EXPECT_STREQ(QEX_var<QEXITestLabel>(asked)->Label(), "probe");
  EXPECT_EQ(type.UsualExtensions(), 1u);
  const QEXBaseUnknown_var next = NewObject("TestUsualExtensions");
  EXPECT_STREQ(QEX_var<QEXITestLabel>(next)->Label(), "probe") << "made in the room kept for it";
  EXPECT_TRUE(QEX_var<QEXITestCounter>(next).IsNull());
  // Two objects hold one extension apiece, so a sum would give 2 while the maximum stays 1. The
  // failed counter query on the last object adds nothing either.
  EXPECT_EQ(type.UsualExtensions(), 1u) << "the most of any object, not a sum";
}

TEST_F(runtime, DuplicateRegistrationIsReported) {
  PluginSwitch();
  // Read after the plug-in is loaded, so its own registrations are already in place and the
  // difference comes from the one below. Comparing with a starting value keeps the test
  // independent of duplicates reported earlier in the process.
  const int before = QEXDictionary::ReportedDuplicates();
  qex::detail::Register<QEXETestProbe, QEXITestLabel>(qex::detail::Types("TestFeature"), QEXCreatorKind::Tie,
                                                      nullptr,
                                                      &qex::detail::Serve<QEXETestProbe, QEXITestLabel>);
  EXPECT_EQ(QEXDictionary::ReportedDuplicates(), before + 1);
}

// The dictionary lists what it holds: each entry under every type it was registered on, with its class,
// interface and condition, the types in the order of their names and each type's own in registration
// order.
TEST_F(runtime, RegistrationsListEachEntryUnderEveryTypeItServes) {
  PluginSwitch();
  const std::vector<QEXRegistration> all = QEXDictionary::Registrations();
  // Collects the entries for one type and interface in listing order. It keeps pointers to the
  // entries themselves, so equal pointers mean the same entry and not just equal contents.
  const auto listed = [&](std::string_view iType, const QEXIID& iIID) {
    std::vector<const QEXDictionaryEntry*> found;
    for (const QEXRegistration& registration : all)
      if (registration.Type->Name() == iType && registration.Entry->Interface == iIID)
        found.push_back(registration.Entry);
    return found;
  };
  const auto onFeature = listed("TestFeature", QEXITestCounter::kIID);
  const auto onType = listed("TestFeatureType", QEXITestCounter::kIID);
  ASSERT_EQ(onFeature.size(), 1u);
  ASSERT_EQ(onType.size(), 1u);
  // A pointer comparison: two entries with the same contents would fail here.
  EXPECT_EQ(onFeature.front(), onType.front()) << "one entry, made on two types";
  EXPECT_EQ(onFeature.front()->Class->Name(), "QEXETestCounter");
  EXPECT_NE(onFeature.front()->Condition, nullptr);
  const auto label = listed("TestFeature", QEXITestLabel::kIID);
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label.front()->Condition, nullptr);
  EXPECT_EQ(listed("TestFeatureType", QEXITestPlainCount::kIID).size(), 1u) << "a further line is listed too";
  // The comparison is strict, so neighbours of the same type count as sorted. This checks the
  // order of the types only; the order within a type is checked on TestChooser below.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                             [](const QEXRegistration& iFirst, const QEXRegistration& iSecond) {
                               return iFirst.Type->Name() < iSecond.Type->Name();
                             }));
  // Gathered without filtering by interface, because the order between different interfaces is
  // what is being tested.
  std::vector<const QEXDictionaryEntry*> chooser;
  for (const QEXRegistration& registration : all)
    if (registration.Type->Name() == "TestChooser") chooser.push_back(registration.Entry);
  ASSERT_EQ(chooser.size(), 2u);
  EXPECT_EQ(chooser[0]->Interface, QEXITestLabel::kIID) << "in registration order";
  EXPECT_EQ(chooser[1]->Interface, QEXITestCounter::kIID);
}

TEST_F(runtime, MissingLibraryGivesAClearError) {
  std::string error;
  EXPECT_EQ(QEXLoadLibrary("QEXNoSuchLibrary", &error), E_FAIL);
  // The message must name the file that was looked for, built from the library name with "lib" in
  // front and ".so" behind.
  EXPECT_NE(error.find("libQEXNoSuchLibrary.so"), std::string::npos) << error;
  EXPECT_EQ(QEXLoadLibrary("../etc/passwd", &error), E_FAIL) << "a library name never becomes a path";
}
}  // namespace

namespace {
TEST_F(runtime, InterfaceListsInsertAtAPositionAndSearchByIdentity) {
  QEXBaseUnknown_var first = NewObject("TestFeature"), second = NewObject("TestFeature");
  QEXInterfaceItems<QEXITestLabel> list;
  QEX_var<QEXITestLabel> firstLabel(first), secondLabel(second);
  EXPECT_TRUE(list.Insert(0, firstLabel.Get()));
  // The list is now second, first: inserting at 0 moved the earlier item to position 1, where
  // Locate finds it below.
  EXPECT_TRUE(list.Insert(0, secondLabel.Get())) << "adding at a position inserts";
  // With two items, position 3 lies past the end at 2, so it is refused. This and the refused null
  // leave the count at 2.
  EXPECT_FALSE(list.Insert(3, firstLabel.Get()));
  EXPECT_FALSE(list.Insert(0, nullptr));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0), secondLabel.Get());
  EXPECT_EQ(list.At(2), nullptr);
  EXPECT_EQ(list.Locate(QEX_var<QEXITestCounter>(first).Get()), 1) << "found through another interface";
  // Removal also goes by identity: the pointer passed is the object's own, not the label that was
  // inserted. The second attempt finds nothing and returns false, leaving one item.
  EXPECT_TRUE(list.Remove(first.Get()));
  EXPECT_FALSE(list.Remove(first.Get()));
  EXPECT_EQ(list.Count(), 1);
}
}  // namespace

namespace {
TEST_F(runtime, EveryInterfaceOfTheHostLibraryAndPlugInHasAnIdentifierOfItsOwn) {
  std::string error;
  // Both libraries are loaded before the check so that their interfaces are included. Two
  // interfaces sharing an identifier could not be told apart by a query.
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
  // offending entries.
  EXPECT_EQ(QEXDictionary::SharedIdentifiers(), std::vector<std::string>{});
}
}  // namespace
