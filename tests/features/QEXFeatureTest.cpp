/*
 * Exercises the feature model: attributes reached by name or by index in a bloc, lists and links
 * between features, ownership, removal, change stamps and updates. Most tests make a Document,
 * create features in it by type name, link them with Link or the bloc interface, and check the
 * state from the other side, through Names for what a list holds and Pointing for what leads to a
 * feature. Build order is read from the log behind Built(), which runs on across tests, so a test
 * notes its size first and looks only at the tail. Emulators registered for a type are
 * process-wide too, and the tests that register one take it off again at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/FindStartUp.h"
#include "features/LifeCycleObject.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIBuild.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "plugin/QEXITestCounter.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLeakTracer.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using features = QEXTestFixture;

// A feature with the test bloc added, as a factory would make it.
QEXISpecObject_var CreateWithBloc(Document& iDocument, const char* iName) {
  QEXISpecObject_var feature = iDocument.Create("TestFeatureType", iName);
  // Adding a bloc also leaves it selected on the feature, even for interface handles taken later.
  // Callers rely on this when they write items by index without calling SelectBloc first.
  EXPECT_EQ(QEX_var<QEXIEarlySpec>(feature)->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1), S_OK);
  return feature;
}

// The names of the features a list holds, "" for a hole.
std::vector<std::string> Names(const QEX_var<QEXISpecAttrAccess>& iAccess, const char* iList) {
  const QEXISpecAttrKey* key = iAccess->GetAttrKey(iList);
  std::vector<std::string> names;
  // List positions run from 1 to the size, both included.
  for (int position = 1; position <= iAccess->GetListSize(key); ++position) {
    // GetSpecObject returns a pointer the caller owns a count on. Adopt takes that count over; an
    // ordinary handle would add a second one that nobody releases.
    QEXISpecObject_var item = QEXISpecObject_var::Adopt(iAccess->GetSpecObject(key, position));
    names.push_back(item ? item->GetName().ConvertToChar() : "");
  }
  return names;
}

// The names of the features that point to one and answer the interface; none for a null list.
std::vector<std::string> Pointing(const QEXISpecObject_var& iTarget, const QEXIID& iIID) {
  std::vector<std::string> names;
  const auto pointing = QEX_var<QEXISpecAttrAccess>(iTarget)->ListPointingObjects(iIID);
  if (!pointing) return names;
  // Holds the call to a single way of saying "none": a null pointer, never a list with no items.
  EXPECT_FALSE(pointing->IsEmpty()) << "a null list when nothing points";
  for (const QEXBaseUnknown_var& source : *pointing)
    names.push_back(QEXISpecObject_var(source)->GetName().ConvertToChar());
  return names;
}

void Link(const QEXISpecObject_var& iFrom, const QEXISpecObject_var& iTo) {
  // Appends to "Inputs", so the source's type has to declare that list, and linking the same pair
  // twice makes two entries. Input lists are followed by updates: the source then builds after the
  // target and goes out of date with it.
  QEX_var<QEXISpecAttrAccess> access(iFrom);
  EXPECT_EQ(access->SetListItem(access->GetAttrKey("Inputs"), iTo.Get()), S_OK);
}

// Four built features: d builds from b and c, which both build from a.
struct Diamond {
  // The handles are returned with the features, so tests can bind all four by name in one
  // declaration.
  QEXISpecObject_var a, b, c, d;
};
Diamond MakeDiamond(Document& iDocument) {
  Diamond diamond{iDocument.Create("TestBuilt", "a"), iDocument.Create("TestBuilt", "b"),
                  iDocument.Create("TestBuilt", "c"), iDocument.Create("TestBuilt", "d")};
  // d lists b before c, and updates follow the list, so the walk goes down to a by way of b.
  Link(diamond.d, diamond.b);
  Link(diamond.d, diamond.c);
  Link(diamond.b, diamond.a);
  Link(diamond.c, diamond.a);
  return diamond;
}

// The log is never cleared here, so iBefore has to be a size taken earlier in the same test. A
// later size can only be equal or greater, which keeps the start of the range valid.
std::vector<std::string> BuiltSince(std::size_t iBefore) {
  return {Built().begin() + static_cast<long>(iBefore), Built().end()};
}

TEST_F(features, ItemsWrittenByIndexReadByNameAndTheReverse) {
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  QEXISpecObject_var member = document.Create("TestFeatureType", "member");
  QEX_var<QEXIEarlySpec> blocs(feature);
  QEX_var<QEXISpecAttrAccess> access(feature);
  ASSERT_EQ(blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1), S_OK);
  // An unknown bloc type is refused and leaves the bloc added before it usable.
  EXPECT_EQ(blocs->AddBloc("NoSuchType", "Other", 1, 0, 1), E_FAIL);

  EXPECT_FALSE(access->HasValue(access->GetAttrKey("Count")));
  EXPECT_TRUE(access->IsValuated(access->GetAttrKey("Count"))) << "declared before a first value";
  ASSERT_EQ(blocs->SelectBloc("TestBloc"), S_OK);
  // Integers of this bloc are numbered through: index 1 is Count, and index 2 onwards is the list
  // Codes, shifted by one. So 11 at index 2 is Codes 1, and 13 at index 4 is Codes 3.
  blocs->SetInteger(7, 1);     // the scalar
  blocs->SetInteger(11, 2);    // the list starts after the scalars
  blocs->SetInteger(13, 4);    // growing the list leaves a hole at 3
  blocs->SetBoolean(true, 0);  // index 0 is the first scalar
  blocs->SetString("A-B", 1);
  blocs->SetDouble(0.0001, 1);
  // Feature items follow the same pattern: index 1 is the single Active, so index 2 is the first
  // of Members.
  blocs->SetSpecItem(member.Get(), 2, 0, 0);
  // Three places of Codes are in use as well and the answer is still 1: only the list of features
  // is counted.
  EXPECT_EQ(blocs->GetItemCount(), 1) << "the item count covers the list only";

  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Count")), 7);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("Codes")), 3);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Codes"), 1), 11);
  // The hole at position 2 was never written; it counts in the size and reads as 0.
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Codes"), 2), 0);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Codes"), 3), 13);
  EXPECT_TRUE(access->GetBoolean(access->GetAttrKey("Flag")));
  EXPECT_EQ(access->GetString(access->GetAttrKey("Text")).ConvertToChar(), "A-B");
  EXPECT_EQ(access->GetDouble(access->GetAttrKey("Length")), 0.0001);
  QEXISpecObject_var read =
      QEXISpecObject_var::Adopt(access->GetSpecObject(access->GetAttrKey("Members"), 1));
  EXPECT_TRUE(read == member);

  // The reverse: by name, read back by index.
  access->SetInteger(access->GetAttrKey("Count"), 21);
  // Codes held three items, so the appended one is the fourth, which is index 5 once the single
  // value in front is counted.
  access->SetInteger(access->GetAttrKey("Codes"), 5);  // position 0 appends
  access->SetBoolean(access->GetAttrKey("Hidden"), true);
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->GetInteger(1), 21);
  EXPECT_EQ(blocs->GetInteger(5), 5);
  EXPECT_TRUE(access->GetBoolean(access->GetAttrKey("Hidden"))) << "by name only";
  EXPECT_FALSE(blocs->GetBoolean(2)) << "a by-name-only item takes no index";
  // Collected is a list of integers too but takes no index. If it did, the 9 would show up at
  // index 6, right after the fourth code.
  access->SetInteger(access->GetAttrKey("Collected"), 9);
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->GetInteger(6), 0) << "a by-name-only list leaves the indexed list alone";
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("Codes")), 4);
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Text"), 3), E_FAIL) << "an item of another kind";
  // An unknown name gives a null key, not a key that fails later.
  EXPECT_EQ(access->GetAttrKey("Nothing"), nullptr);
}

TEST_F(features, IntegersAndBooleansReadAndWriteAsEachOtherAndNoOtherKinds) {
  Document document;
  // The feature's own handle is a temporary; the document's container keeps the feature for the
  // rest of the test.
  QEX_var<QEXISpecAttrAccess> access(CreateWithBloc(document, "f"));
  const QEXISpecAttrKey* integer = access->GetAttrKey("Count");
  const QEXISpecAttrKey* flag = access->GetAttrKey("Flag");
  struct Case {
    int Stored;
    bool ReadsAs;
  };
  // Any integer other than 0 reads as true, negative ones included, and the stored number is not
  // changed by reading it so.
  for (const Case& test : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
    ASSERT_EQ(access->SetInteger(integer, test.Stored), S_OK);
    EXPECT_EQ(access->GetBoolean(integer), test.ReadsAs) << test.Stored;
  }
  for (const bool value : {true, false, true}) {
    EXPECT_EQ(access->SetBoolean(integer, value), S_OK) << "an integer item takes a boolean";
    EXPECT_EQ(access->GetInteger(integer), value ? 1 : 0);
    ASSERT_EQ(access->SetBoolean(flag, value), S_OK);
    EXPECT_EQ(access->GetInteger(flag), value ? 1 : 0) << "a boolean reads as 1 or 0";
  }
  EXPECT_EQ(access->SetDouble(integer, 1.0), E_FAIL);
  // The loop ended on true, so the integer item holds 1 and the flag is set. The 0.0 and the empty
  // string therefore show that no conversion is tried, not that the items are empty.
  EXPECT_EQ(access->GetDouble(integer), 0.0);
  EXPECT_EQ(access->GetString(flag).ConvertToChar(), "");
  EXPECT_EQ(access->SetBoolean(access->GetAttrKey("Length"), true), E_FAIL);
}

TEST_F(features, ListsInsertLocateMoveAndRemoveTheirFeatures) {
  Document document;
  QEXISpecObject_var set = CreateWithBloc(document, "set");
  QEXISpecObject_var a = document.Create("TestFeatureType", "a"), b = document.Create("TestFeatureType", "b"),
                     c = document.Create("TestFeatureType", "c"), d = document.Create("TestFeatureType", "d"),
                     stranger = document.Create("TestFeatureType", "stranger");
  QEX_var<QEXISpecAttrAccess> access(set);
  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  using Order = std::vector<std::string>;
  access->SetListItem(members, a.Get());
  access->SetListItem(members, b.Get());
  // From a, b this insertion at 1 gives c, a, b. The list then has three items, so the next one at
  // 4 lands at the end.
  EXPECT_EQ(access->InsertListItem(members, c.Get(), 1), S_OK);
  EXPECT_EQ(access->InsertListItem(members, d.Get(), 4), S_OK) << "Size + 1 appends";
  EXPECT_EQ(Names(access, "Members"), (Order{"c", "a", "b", "d"}));
  // The list has four items, so 5 would append and 6 would leave a gap; insertion makes no holes,
  // unlike a write past the end of a list of integers.
  EXPECT_EQ(access->InsertListItem(members, a.Get(), 6), E_INVALIDARG);
  EXPECT_EQ(access->InsertListItem(access->GetAttrKey("Active"), a.Get(), 1), E_FAIL) << "no list";

  EXPECT_EQ(access->LocateListItem(members, b.Get()), 3);
  // 0 means "not in the list", which is free because positions start at 1.
  EXPECT_EQ(access->LocateListItem(members, stranger.Get()), 0);
  EXPECT_EQ(access->SetListItemPosition(members, d.Get(), 1), S_OK);
  EXPECT_EQ(Names(access, "Members"), (Order{"d", "c", "a", "b"}));
  // The position is the one the item has after the move: d leaves place 1, c and a close up, and d
  // stands third.
  EXPECT_EQ(access->SetListItemPosition(members, d.Get(), 3), S_OK);
  EXPECT_EQ(Names(access, "Members"), (Order{"c", "a", "d", "b"}));
  // With four items the last place to move to is 4; unlike insertion, a move cannot use size + 1.
  EXPECT_EQ(access->SetListItemPosition(members, d.Get(), 5), E_INVALIDARG);
  EXPECT_EQ(access->SetListItemPosition(members, stranger.Get(), 1), E_FAIL);

  for (const QEXLinkResolution mode : {QEXLinkResolution::Load, QEXLinkResolution::LoadedOnly}) {
    QEXBaseUnknown_var item = QEXBaseUnknown_var::Adopt(access->GetListItem(members, mode, 3));
    EXPECT_TRUE(item == d) << "the same object, whatever the resolution";
    EXPECT_EQ(access->GetListItem(members, mode, 5), nullptr);
  }

  EXPECT_EQ(access->RemoveListItem(members, 1), S_OK);
  // Taking c out left a, d, b, so 4 no longer names an item.
  EXPECT_EQ(access->RemoveListItem(members, 4), E_INVALIDARG);
  access->SetListItem(members, d.Get());  // held twice now
  // The list is a, d, b, d at this point, and both entries of d go in one call.
  EXPECT_EQ(access->RemoveListValue(members, d.Get()), S_OK);
  EXPECT_EQ(Names(access, "Members"), (Order{"a", "b"})) << "every item that held it goes";
  EXPECT_EQ(access->RemoveListValue(members, d.Get()), S_FALSE);
  // Leaving the list also has to undo the link seen from the target, or c would still count the
  // set among those that point to it.
  EXPECT_TRUE(Pointing(c, QEXISpecObject::kIID).empty()) << "what the list no longer holds is not pointed";
  EXPECT_TRUE(Pointing(d, QEXISpecObject::kIID).empty());

  // Unsetting drops the items a and b with their links; the declaration of the attribute belongs
  // to the bloc and stays.
  EXPECT_EQ(access->UnsetAttribute(members), S_OK);
  EXPECT_EQ(access->GetListSize(members), 0);
  EXPECT_TRUE(access->IsValuated(members)) << "an emptied attribute stays declared";
  EXPECT_FALSE(access->HasValue(members));
  EXPECT_TRUE(Pointing(a, QEXISpecObject::kIID).empty());
}

TEST_F(features, PointingObjectsComeInTheOrderTheyFirstPointedEachOnceAndFiltered) {
  Document document;
  QEXISpecObject_var target = document.Create("TestFeatureType", "target");
  QEXISpecObject_var built = document.Create("TestBuilt", "built");
  QEXISpecObject_var twice = CreateWithBloc(document, "twice");
  QEXISpecObject_var last = CreateWithBloc(document, "last");
  EXPECT_TRUE(Pointing(target, QEXISpecObject::kIID).empty());
  // The order of these writes is the order expected from the target: built, twice, last.
  Link(built, target);
  QEX_var<QEXIEarlySpec> twiceBlocs(twice);
  twiceBlocs->SetSpecItem(target.Get(), 1, 0, 0);
  twiceBlocs->SetSpecItem(target.Get(), 2, 0, 0);
  QEX_var<QEXIEarlySpec>(last)->SetSpecItem(target.Get(), 1, 0, 0);
  twiceBlocs->SelectBloc("TestBloc");
  // A link entry points to the target like an item does. With Active and the first of Members,
  // twice now holds three links and must still be listed once.
  twiceBlocs->SetLinkItem(target.Get(), 1, 0);

  using Names = std::vector<std::string>;
  // Names is here the local alias for a vector of strings; inside this test it hides the function
  // of that name.
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"built", "twice", "last"}));
  // The filter goes by the interface a source answers: QEXIBuild is answered by the TestBuilt
  // feature alone, QEXITestCache by the two of TestFeatureType.
  EXPECT_EQ(Pointing(target, QEXIBuild::kIID), (Names{"built"}));
  EXPECT_EQ(Pointing(target, QEXITestCache::kIID), (Names{"twice", "last"}));
  EXPECT_TRUE(Pointing(target, QEXITestUnserved::kIID).empty());

  QEX_var<LifeCycleObject>(twice)->remove(0);
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"built", "last"}))
      << "a removed source is left out";
  // Active was the only link from last, so writing null over it takes last off the target's list.
  QEX_var<QEXIEarlySpec>(last)->SetSpecItem(nullptr, 1, 0, 0);
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"built"}));
}

TEST_F(features, PointingObjectsKeepTheirOrderAndTheirLinksAsTheyComeAndGoOneByOne) {
  Document document;
  QEXISpecObject_var target = document.Create("TestFeatureType", "target");
  QEXISpecObject_var a = CreateWithBloc(document, "a"), b = CreateWithBloc(document, "b"),
                     c = CreateWithBloc(document, "c");
  // Index 1 writes Active and index 2 the first of Members, which gives one source two separate
  // links to the same target.
  const auto write = [&](const QEXISpecObject_var& iSource, int iIndex, QEXBaseUnknown* iTarget) {
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(iSource)->SetSpecItem(iTarget, iIndex, 0, 0), S_OK);
  };
  using Names = std::vector<std::string>;
  write(a, 1, target.Get());
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"a"}));
  write(b, 1, target.Get());
  write(b, 2, target.Get());
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"a", "b"}));
  write(a, 1, nullptr);
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"b"}));
  write(c, 1, target.Get());
  write(b, 1, nullptr);
  // Clearing b's first link leaves its second one, so b keeps its place ahead of c.
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"b", "c"})) << "b links it once more";
  write(b, 2, nullptr);
  write(a, 1, target.Get());
  // b is gone with its last link. a left earlier and comes back now, so it is placed after c; a
  // former place is not remembered.
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), (Names{"c", "a"}));
  write(c, 1, nullptr);
  write(a, 1, nullptr);
  EXPECT_TRUE(Pointing(target, QEXISpecObject::kIID).empty());
}

TEST_F(features, AFeatureLinksAnotherUpToTheBoundAndAWritePastItFailsChangingNothing) {
  Document document;
  QEXISpecObject_var source = CreateWithBloc(document, "source");
  QEXISpecObject_var target = document.Create("TestFeatureType", "target"),
                     other = document.Create("TestFeatureType", "other");
  QEX_var<QEXISpecAttrAccess> access(source);
  QEX_var<QEXIEarlySpec> blocs(source);
  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  // Fills the links from source to target up to the bound.
  for (std::size_t link = 0; link < QEXFeature::kMostLinks; ++link)
    ASSERT_EQ(access->SetListItem(members, target.Get()), S_OK);
  // Linking another feature still works with the target's links used up: the bound is for each
  // pair of features, not for all links of the source. The list now ends with other, one item past
  // the bound.
  ASSERT_EQ(access->SetListItem(members, other.Get()), S_OK);
  const int full = access->GetListSize(members);
  const std::int64_t stamp = source->GetChangeStamp();

  EXPECT_EQ(access->SetListItem(members, target.Get()), E_FAIL) << "appended";
  EXPECT_EQ(access->InsertListItem(members, target.Get(), 1), E_FAIL) << "inserted";
  EXPECT_EQ(access->AppendLinkedItem(members, target.Get(), 0, 0), E_FAIL) << "appended as linked";
  // The last item holds other, so writing the target there would need one more link to it, and the
  // item must keep other when that fails.
  EXPECT_EQ(access->SetListItem(members, target.Get(), full), E_FAIL) << "written over another feature";
  // Items of the bloc and link entries draw on the same number of links as the list does, so they
  // fail with it.
  EXPECT_EQ(blocs->SetSpecItem(target.Get(), 1, 0, 0), E_FAIL) << "an item of the bloc";
  EXPECT_EQ(blocs->SetLinkItem(target.Get(), 1, 0), E_FAIL) << "a link entry";
  EXPECT_EQ(access->GetListSize(members), full);
  QEXISpecObject_var last = QEXISpecObject_var::Adopt(access->GetSpecObject(members, full));
  EXPECT_TRUE(last == other) << "the item written over keeps its feature";
  EXPECT_EQ(blocs->GetSpecItem(1), nullptr);
  EXPECT_EQ(blocs->GetLinkItem(1), nullptr);
  EXPECT_EQ(source->GetChangeStamp(), stamp) << "no failed write is an edit";
  // Position 1 already holds the target. Writing it again takes no further link and so succeeds at
  // the bound.
  EXPECT_EQ(access->SetListItem(members, target.Get(), 1), S_OK) << "an item rewritten with its own feature";

  EXPECT_EQ(access->RemoveListItem(members, 1), S_OK);
  EXPECT_EQ(blocs->SetLinkItem(target.Get(), 1, 0), S_OK) << "one link freed, one more taken";
  // The link freed by the removal went to the link entry, which puts the pair at its bound again.
  EXPECT_EQ(access->SetListItem(members, target.Get()), E_FAIL);
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), std::vector<std::string>{"source"});
  QEX_var<LifeCycleObject>(target)->remove(0);
  // One item was removed, so other moved from full to full - 1. The holes in front of it keep
  // their places and are still counted.
  EXPECT_EQ(access->LocateListItem(members, other.Get()), full - 1) << "the removed target leaves holes";
  EXPECT_EQ(blocs->GetLinkItem(1), nullptr);
}

TEST_F(features, AFeatureWritesUpToTheMostSlotsAndAWritePastThemFailsKeepingEveryValue) {
  // Blocs of as many integers as there are blocs: more slots than a feature writes.
  constexpr int kSide = 256;
  // 256 blocs of 256 integers make 65536 items. If the limit were raised to that or beyond, no
  // write would fail and the test would prove nothing, so this stops the build.
  static_assert(kSide * kSide > QEXSlotTable::kMostWritten);
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (int index = 0; index < kSide; ++index) made.push_back("Integer" + std::to_string(index));
    return made;
  }();
  std::vector<QEXItemDecl> items;
  // The 256 items are single integers, so each of them takes a slot of its own once it is written.
  for (const std::string& name : names) items.push_back({QEXItemKind::Integer, name});
  QEXFeatureCatalog::DeclareBlocType({"TestWideBloc", items});
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "feature");
  QEXISpecObject_var other = document.Create("TestFeatureType", "other");
  QEX_var<QEXIEarlySpec> blocs(feature);
  int written = 0;
  for (int bloc = 0; bloc < kSide; ++bloc) {
    // A bloc can be added whatever the number of slots written, as its items take slots only when
    // they get values; the additions are asserted right up to the last bloc.
    ASSERT_EQ(blocs->AddBloc("TestWideBloc", ("Wide" + std::to_string(bloc)).c_str(), 0, 0, 0), S_OK);
    // Stores in each slot the running count of slots written, so a slot's value tells when it was
    // filled. A refused write leaves the count as it is.
    for (int index = 1; index <= kSide; ++index)
      if (blocs->SetInteger(written + 1, index) == S_OK) ++written;
  }
  EXPECT_EQ(written, static_cast<int>(QEXSlotTable::kMostWritten));
  // The value at index 255 of the last bloc equals the total: 255 full blocs hold 65280 values and
  // 255 more make 65535, so one item of the last bloc is left unwritten.
  EXPECT_EQ(blocs->GetInteger(kSide - 1), written) << "the last slot written";
  EXPECT_EQ(blocs->GetInteger(kSide), 0) << "the slot past them";
  ASSERT_EQ(blocs->SelectBloc("Wide0"), S_OK);
  EXPECT_EQ(blocs->GetInteger(1), 1);
  // Rewriting takes no new slot, so the limit does not stop it.
  EXPECT_EQ(blocs->SetInteger(-5, 1), S_OK) << "a slot written takes a new value";
  EXPECT_EQ(blocs->GetInteger(1), -5);

  QEX_var<QEXISpecAttrAccess> access(feature);
  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  // Members has no slot yet and cannot get one, so even its first item is refused.
  EXPECT_EQ(access->SetListItem(members, other.Get()), E_FAIL);
  EXPECT_EQ(access->InsertListItem(members, other.Get(), 1), E_FAIL);
  EXPECT_EQ(access->RemoveListItem(members, 1), E_INVALIDARG) << "a slot never written holds no item";
  EXPECT_EQ(access->GetListSize(members), 0);
  // The refused writes must not leave half a link behind, visible from the target while the list
  // is empty.
  EXPECT_TRUE(Pointing(other, QEXISpecObject::kIID).empty());
}

TEST_F(features, RemovalCascadesToOwnedItemsAndEmptiesLinks) {
  Document document;
  QEXISpecObject_var owner = CreateWithBloc(document, "owner");
  QEXISpecObject_var parameter = document.Create("TestFeatureType", "parameter");
  QEX_var<QEXIEarlySpec> blocs(owner);
  // Writing an owned item also makes the owner the father of the child, which is what the next
  // lines read back.
  ASSERT_EQ(blocs->SetAggregatedItem(parameter.Get(), 1, 0, 0), S_OK);
  QEXISpecObject_var father = QEXISpecObject_var::Adopt(parameter->GetFather());
  EXPECT_TRUE(father == owner);

  QEXISpecObject_var pointer = CreateWithBloc(document, "pointer");
  // An ordinary link from outside, to be compared with ownership: the owned child goes with the
  // owner, the pointer stays.
  QEX_var<QEXIEarlySpec>(pointer)->SetSpecItem(owner.Get(), 2, 0, 0);
  EXPECT_EQ(Pointing(owner, QEXISpecObject::kIID), std::vector<std::string>{"pointer"});

  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_TRUE(owner.IsNull()) << "a handle outlives its feature's removal";
  EXPECT_TRUE(parameter.IsNull()) << "removal cascades to what the feature owns";
  QEX_var<QEXISpecAttrAccess> pointerAccess(pointer);
  // The list keeps its size so that later items do not change position; the place reads as a null
  // feature.
  EXPECT_EQ(pointerAccess->GetListSize(pointerAccess->GetAttrKey("Members")), 1)
      << "a removed target leaves a hole";
  EXPECT_EQ(pointerAccess->GetSpecObject(pointerAccess->GetAttrKey("Members"), 1), nullptr);
  // The handle still holds the object, but a removed feature gives out no further interfaces.
  EXPECT_TRUE(QEX_var<QEXISpecAttrAccess>(parameter).IsNull());
}

TEST_F(features, RemovedFeaturesAndClosedContainersLeaveNoCycleThroughTheirCaches) {
  {
    // The inner block ends the document and all handles before the live objects are counted; a
    // handle still in scope would count as a leak.
    Document document;
    QEXISpecObject_var self = document.Create("TestFeatureType", "self");
    QEXISpecObject_var first = document.Create("TestFeatureType", "first");
    QEXISpecObject_var second = document.Create("TestFeatureType", "second");
    QEXISpecObject_var live = document.Create("TestFeatureType", "live");
    // A feature holding itself, and two holding each other, are cycles of counts that releasing
    // handles can never end. Removal has to empty the caches to break them.
    QEX_var<QEXITestCache>(self)->Hold(self.Get());
    QEX_var<QEXITestCache>(first)->Hold(second.Get());
    QEX_var<QEXITestCache>(second)->Hold(first.Get());
    for (const QEXISpecObject_var& removed : {self, first, second})
      QEX_var<LifeCycleObject>(removed)->remove(0);
    // The container's own extension holds the container and one of its features.
    QEX_var<QEXITestCache> containerCache(&document.Container());
    ASSERT_FALSE(containerCache.IsNull());
    containerCache->Hold(containerCache.Get());
    // live is not removed: it holds the container's extension, while the container holds the
    // feature. Only closing the container can end this cycle.
    QEX_var<QEXITestCache>(live)->Hold(containerCache.Get());
  }
  EXPECT_EQ(QEXLeakTracer::LiveCount(), 0u);
}

// Features linked both ways across two containers: a container that closes alone cuts the links of
// the other's features, which stay whole; containers that close together let their features go only
// once both are closed, and leave nothing alive.
TEST_F(features, ContainersClosedAloneOrTogetherLeaveNoLinkBehind) {
  {
    Document first;
    Document second;
    QEXISpecObject_var closed = first.Create("TestBuilt", "closed");
    const QEXISpecObject_var open = second.Create("TestBuilt", "open");
    const QEXISpecObject_var other = second.Create("TestBuilt", "other");
    // closed and open point to each other across the two documents, and open also points to other
    // within its own; only the first pair may be cut.
    Link(closed, open);
    Link(open, closed);
    Link(open, other);
    closed = QEXISpecObject_var();  // the container holds it alone: closing lets it go
    first.Container().Close();
    const QEX_var<QEXISpecAttrAccess> access(open);
    // The first input is cut and keeps its place as a hole; the link inside the open container is
    // whole.
    EXPECT_EQ(Names(access, "Inputs"), (std::vector<std::string>{"", "other"}))
        << "a closed feature is a hole";
    // Closing also has to withdraw closed from those that point to open, or open would name a
    // source that is gone.
    EXPECT_TRUE(Pointing(open, QEXISpecObject::kIID).empty());
    EXPECT_EQ(Pointing(other, QEXISpecObject::kIID), (std::vector<std::string>{"open"}));
    // After the cut, open still takes new links, and they go behind the hole.
    Link(open, other);
    EXPECT_EQ(Names(access, "Inputs"), (std::vector<std::string>{"", "other", "other"}));
  }
  {
    Document first;
    Document second;
    QEXISpecObject_var one = first.Create("TestBuilt", "one");
    QEXISpecObject_var two = second.Create("TestBuilt", "two");
    Link(one, two);
    Link(two, one);
    // Adds a feature that links itself to the pair that links across both documents, so closing
    // meets both kinds of cycle.
    Link(two, two);
    std::vector<QEXRef<QEXFeature>> closed;
    // All containers are marked before the first one closes, so that each close already knows
    // which others are going too. Joining the two loops would close the first while the second
    // still counts as staying open.
    for (Document* document : {&first, &second}) document->Container().MarkClosing(&closed);
    for (Document* document : {&first, &second}) document->Container().Close(&closed);
    // Each container hands its feature to the vector, so neither is destroyed while the other
    // container still has a link to it.
    EXPECT_EQ(closed.size(), 2u) << "held by the caller until both are closed";
    EXPECT_TRUE(QEX_var<QEXISpecAttrAccess>(one).IsNull()) << "closed, it answers nothing but its identity";
    // The last counts go here, the caller's vector first and then the two handles; the count of
    // live objects after the block relies on it.
    closed.clear();
    one = QEXISpecObject_var();
    two = QEXISpecObject_var();
  }
  EXPECT_EQ(QEXLeakTracer::LiveCount(), 0u);
}

TEST_F(features, UpdateBuildsADiamondOnceInputsFirstAndEndsOnCycles) {
  Document document;
  const auto before = Built().size();
  const auto [a, b, c, d] = MakeDiamond(document);
  EXPECT_FALSE(d->IsUpToDate());
  EXPECT_EQ(d->Update(), S_OK);
  // The update starts at d, goes to b and from there to a, which builds first. When c is reached,
  // a is up to date and is not built again.
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(d->IsUpToDate()) << "a build's own writes leave its feature up to date";
  QEX_var<QEXISpecAttrAccess> dAccess(d);
  // A TestBuilt feature counts its builds in this attribute, so each build also writes to its own
  // feature.
  EXPECT_EQ(dAccess->GetInteger(dAccess->GetAttrKey("Builds")), 1);
  EXPECT_EQ(d->Update(), S_OK);
  EXPECT_EQ(Built().size(), before + 4) << "nothing is out of date";

  // Only a is marked. Building it changes its count, which puts b and c out of date and through
  // them d, so all four are built: 4 + 4 = 8.
  a->SetUpToDateState(false);
  d->Update();
  EXPECT_EQ(Built().size(), before + 8) << "a rebuild that writes puts what depends on it out of date";

  // a now builds from d, which builds from b and c, which build from a. The new link is an edit of
  // a, so the four features are built once more.
  Link(a, d);  // closes a cycle
  EXPECT_EQ(d->Update(), S_OK);
  EXPECT_EQ(Built().size(), before + 12) << "the walk ends where the cycle closes: each feature builds once";
  EXPECT_EQ(Built().back(), "d");
}

TEST_F(features, AFeatureIsOutOfDateWhenAnythingItDependsOnIs) {
  Document document;
  QEXISpecObject_var a = document.Create("TestBuilt", "a"), b = document.Create("TestBuilt", "b"),
                     c = document.Create("TestBuilt", "c");
  Link(a, b);
  Link(b, c);
  ASSERT_EQ(a->Update(), S_OK);
  ASSERT_TRUE(a->IsUpToDate());
  QEX_var<QEXISpecAttrAccess> cAccess(c);
  // A direct write to an attribute is enough; c is not built or marked here. The state of a has to
  // be found through b, which itself was not edited.
  cAccess->SetInteger(cAccess->GetAttrKey("Builds"), 7);
  EXPECT_FALSE(b->IsUpToDate());
  EXPECT_FALSE(a->IsUpToDate()) << "c, two links away, changed after a was built";

  // Around a cycle the test ends too, and answers for every feature on it.
  Link(c, a);
  // The new link put the features out of date; they are marked up to date by hand, so that the
  // next edit is the only cause for a change.
  for (const QEXISpecObject_var& feature : {c, b, a}) feature->SetUpToDateState(true);
  EXPECT_TRUE(a->IsUpToDate());
  // The value differs from the 7 already there, since writing the same value would be no edit.
  cAccess->SetInteger(cAccess->GetAttrKey("Builds"), 8);
  EXPECT_FALSE(a->IsUpToDate());
  EXPECT_FALSE(b->IsUpToDate());
}

TEST_F(features, AListKeptOutOfUpdatesIsNeitherBuiltFirstNorFollowed) {
  Document document;
  const auto before = Built().size();
  QEXISpecObject_var a = document.Create("TestBuilt", "a"), b = document.Create("TestBuilt", "b");
  Link(a, b);
  QEX_var<QEXISpecAttrAccess> access(a);
  const QEXISpecAttrKey* inputs = access->GetAttrKey("Inputs");
  EXPECT_EQ(access->GetUpdateState(inputs), 1);
  // The switch belongs to the list of this one feature: its links stay and are still listed, but
  // updates and the up-to-date test no longer follow them.
  ASSERT_EQ(access->SetUpdateState(inputs, false), S_OK);
  EXPECT_EQ(access->GetUpdateState(inputs), 0);
  ASSERT_EQ(a->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before), std::vector<std::string>{"a"}) << "b is not built first";
  QEX_var<QEXISpecAttrAccess> bAccess(b);
  bAccess->SetInteger(bAccess->GetAttrKey("Builds"), 7);
  EXPECT_TRUE(a->IsUpToDate());
  ASSERT_EQ(a->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before), std::vector<std::string>{"a"}) << "an edit of b is no change of a";

  ASSERT_EQ(access->SetUpdateState(inputs, true), S_OK);
  // Followed again, the list leads to b, which was never built, so a is out of date at once
  // without an edit of its own.
  EXPECT_FALSE(a->IsUpToDate());
  ASSERT_EQ(a->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"a", "b", "a"}));
  // Far from the value b's own build counted up to, so that the write is a real edit.
  bAccess->SetInteger(bAccess->GetAttrKey("Builds"), 100);
  ASSERT_EQ(a->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"a", "b", "a", "b", "a"})) << "followed again";

  // Only lists of features have an update state; a missing attribute has none.
  EXPECT_EQ(access->SetUpdateState(access->GetAttrKey("Builds"), false), E_FAIL);
  // A null key is answered with 0 and is no reason to fail.
  EXPECT_EQ(access->GetUpdateState(nullptr), 0);
}

TEST_F(features, AListsFeaturesAreSelectedByTheInterfaceTheyAnswer) {
  Document document;
  QEXISpecObject_var a = document.Create("TestBuilt", "a"), built = document.Create("TestBuilt", "built");
  QEXISpecObject_var plain = document.Create("TestFeatureType", "plain");
  QEXISpecObject_var removed = document.Create("TestBuilt", "removed");
  // The inputs are chosen so that each is treated differently: built answers QEXIBuild, plain does
  // not, and removed would but is gone.
  for (const QEXISpecObject_var& input : {built, plain, removed}) Link(a, input);
  QEX_var<LifeCycleObject>(removed)->remove(0);
  QEX_var<QEXISpecAttrAccess> access(a);
  const QEXISpecAttrKey* inputs = access->GetAttrKey("Inputs");
  QEXListValQEXBaseUnknown_var found;
  // The list starts with one item, so 2 after the call means one was appended and the old one was
  // kept.
  found.Append(QEXBaseUnknown_var(a.Get()));
  ASSERT_EQ(access->ListObjectsOfType(inputs, "QEXIBuild", found), S_OK);
  ASSERT_EQ(found.Size(), 2) << "appended; the removed feature is left out";
  EXPECT_TRUE(QEXComCmp(found[2].Get(), built.Get()));
  QEXListValQEXBaseUnknown_var every;
  // Without an interface name every standing feature of the list is taken, here built and plain.
  ASSERT_EQ(access->ListObjectsOfType(inputs, nullptr, every), S_OK);
  EXPECT_EQ(every.Size(), 2);
  QEXListValQEXBaseUnknown_var none;
  EXPECT_EQ(access->ListObjectsOfType(inputs, "NoSuchInterface", none), E_FAIL);
  // Builds holds an integer and not a list of features, so there is nothing to select from; the
  // failure adds nothing to the output.
  EXPECT_EQ(access->ListObjectsOfType(access->GetAttrKey("Builds"), nullptr, none), E_FAIL);
  EXPECT_TRUE(none.IsEmpty());
}
TEST_F(features, ABuildMayUpdateOtherFeaturesAndReenterItsOwnUpdate) {
  Document document;
  const auto before = Built().size();
  QEXISpecObject_var other = document.Create("TestBuilt", "other");
  QEXISpecObject_var nests = document.Create("TestBuilt", "nests");
  EXPECT_EQ(nests->Update(), S_OK);
  // No link joins the two features. nests enters the log first and other while the build of nests
  // runs, so the nested update really happens inside it.
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"nests", "other"})) << "other built inside";
  EXPECT_TRUE(other->IsUpToDate());
  EXPECT_TRUE(nests->IsUpToDate());

  // The build of this one asks for its own update. The inner call must return without building, or
  // the builds would never end.
  QEXISpecObject_var reenters = document.Create("TestBuilt", "reenters");
  EXPECT_EQ(reenters->Update(), S_OK);
  EXPECT_EQ(Built().back(), "reenters");
  QEX_var<QEXISpecAttrAccess> access(reenters);
  // The count is the proof that the inner update did not build again; the log's last name alone
  // could not show it.
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Builds")), 1) << "built once";
  EXPECT_TRUE(reenters->IsUpToDate());
}

TEST_F(features, WhatABuildEditsIsBuiltAgainWhenTheSameUpdateReachesItAgain) {
  Document document;
  const auto before = Built().size();
  QEXISpecObject_var top = document.Create("TestBuilt", "top"), a = document.Create("TestBuilt", "a"),
                     edits = document.Create("TestBuilt", "edits"),
                     middle = document.Create("TestBuilt", "middle");
  // The order matters: a is built for top, then edits changes it, and only then does middle reach
  // a again.
  Link(top, a);
  Link(top, edits);
  Link(top, middle);
  Link(middle, a);
  // What the editing build edits is no input of it.
  Link(edits, a);
  QEX_var<QEXISpecAttrAccess> editsAccess(edits);
  // With the list followed, changing a would put edits itself out of date. Taken out of updates,
  // it only tells the build which feature to write to.
  ASSERT_EQ(editsAccess->SetUpdateState(editsAccess->GetAttrKey("Inputs"), false), S_OK);

  ASSERT_EQ(top->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"a", "edits", "a", "middle", "top"}))
      << "a, edited after it was built, is built again when middle reaches it";
  EXPECT_TRUE(top->IsUpToDate());
  ASSERT_EQ(top->Update(), S_OK);
  EXPECT_EQ(Built().size(), before + 5) << "nothing is out of date";

  // An edit deep down after the update: the next one rebuilds the way up to it, and only that.
  QEX_var<QEXISpecAttrAccess> aAccess(a);
  aAccess->SetInteger(aAccess->GetAttrKey("Builds"), 7);
  // The edit of a puts middle and top out of date. edits also links a, but through the list taken
  // out of updates, so it is left alone.
  ASSERT_EQ(top->Update(), S_OK);
  EXPECT_EQ(BuiltSince(before + 5), (std::vector<std::string>{"a", "middle", "top"}));
}

// A build that writes into one of its inputs, as an annotation placing its drawing does, leaves the
// input to build again within the same update.
TEST_F(features, AnInputThatABuildEditsIsBuiltAgainBeforeTheUpdateEnds) {
  Document document;
  const auto before = Built().size();
  QEXISpecObject_var a = document.Create("TestBuilt", "a"), edits = document.Create("TestBuilt", "edits");
  // Here the list stays in updates, unlike in the test before: a is a true input of edits and is
  // also changed by it.
  Link(edits, a);
  ASSERT_EQ(edits->Update(), S_OK);
  // a is built as an input, edits then builds and writes into a, and a is built a second time
  // before Update returns.
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"a", "edits", "a"}));
  EXPECT_TRUE(a->IsUpToDate());
  EXPECT_TRUE(edits->IsUpToDate()) << "a's second build writes only a itself";
}

// Of many inputs, an update builds those edited since, however few or many, and the feature after them.
TEST_F(features, AnUpdateAmongManyInputsBuildsTheEditedOnesAndNoOther) {
  Document document;
  QEXISpecObject_var top = document.Create("TestBuilt", "top");
  std::vector<QEXISpecObject_var> inputs;
  std::vector<std::string> names;
  for (int index = 0; index < 40; ++index) {
    names.push_back("i" + std::to_string(index));
    inputs.push_back(document.Create("TestBuilt", names.back().c_str()));
    // Inputs are linked in the order of their index, so the expected builds can be listed by
    // ascending index.
    Link(top, inputs.back());
  }
  ASSERT_EQ(top->Update(), S_OK);
  std::vector<int> every(inputs.size());
  std::iota(every.begin(), every.end(), 0);
  // Each value apart from any a build counts up to.
  int value = 100;
  // Covers one edit in the middle, two far apart, all forty, none, the last, and the first three.
  // With none edited not even top may build.
  for (const std::vector<int>& edited : {std::vector<int>{17}, {3, 30}, every, {}, {39}, {0, 1, 2}}) {
    std::vector<std::string> expected;
    for (const int index : edited) {
      QEX_var<QEXISpecAttrAccess> access(inputs[static_cast<std::size_t>(index)]);
      // The value only grows, and its steps of ten keep it ahead of the counts the builds write,
      // so each write is a real edit.
      access->SetInteger(access->GetAttrKey("Builds"), value += 10);
      expected.push_back(names[static_cast<std::size_t>(index)]);
    }
    if (!edited.empty()) expected.push_back("top");
    const auto before = Built().size();
    // Each edited input is built once, in the order top lists them, and top follows when they are
    // done.
    ASSERT_EQ(top->Update(), S_OK);
    EXPECT_EQ(BuiltSince(before), expected) << edited.size() << " edited";
    EXPECT_TRUE(top->IsUpToDate());
  }

  // An input edited, then removed: the update builds what stands.
  QEX_var<QEXISpecAttrAccess> access(inputs[5]);
  access->SetInteger(access->GetAttrKey("Builds"), value += 10);
  // The edit is still waiting when its feature goes. Removal empties the place in top's list, so
  // top has to build, and the update must not try to build the removed input.
  QEX_var<LifeCycleObject>(inputs[5])->remove(0);
  const auto before = Built().size();
  ASSERT_EQ(top->Update(), S_OK);
  // The other 39 inputs were not edited, so top is the only build.
  EXPECT_EQ(BuiltSince(before), std::vector<std::string>{"top"});
}

TEST_F(features, AFailingBuildRaisesThroughRunUpdateAndFailsUpdate) {
  Document document;
  QEXISpecObject_var fails = document.Create("TestBuilt", "fails");
  QEXISpecObject_var dependant = document.Create("TestBuilt", "dependant");
  Link(dependant, fails);
  const auto before = Built().size();
  // Update turns the failure into a result code, while RunUpdate lets it through as an exception;
  // callers of the second have to catch it.
  EXPECT_EQ(dependant->Update(), E_FAIL);
  EXPECT_THROW(dependant->RunUpdate(QEXBaseUnknown_var()), QEXError);
  // Two updates, two tries: a failed build leaves the feature out of date and is tried again, and
  // the dependant's own build is never started.
  EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"fails", "fails"})) << "what depends on it waits";
  EXPECT_FALSE(fails->IsUpToDate());
  EXPECT_FALSE(dependant->IsUpToDate());
  EXPECT_EQ(fails->Update(), E_FAIL);
}
}  // namespace

namespace {
// Records what the hooks of its type saw.
struct RemovalWitness : QEXOsmEarlyEmulator {
  // Counts creations, so the test can tell that the hook ran before Create returned.
  void AfterCreation(QEXISpecObject* iFeature, QEXBaseUnknown*) override { ++Created; }
  // Runs while the feature is still whole: its father can be reached and the links to it still
  // stand. Both are noted here because they can no longer be seen once the removal is done.
  bool OnRemove(QEXISpecObject* iFeature, bool iClosing) override {
    FatherReachable = QEXISpecObject_var::Adopt(iFeature->GetFather()).Get() != nullptr;
    const bool pointed =
        QEX_var<QEXISpecAttrAccess>(iFeature)->ListPointingObjects(QEXISpecObject::kIID) != nullptr;
    // Goes to the same log as the entry of the type's own LifeCycleObject, so the order of the two
    // can be compared.
    Removals().push_back(pointed ? "OnRemove: pointed" : "OnRemove: not pointed");
    return true;
  }
  int Created = 0;
  bool FatherReachable = false;
};

TEST_F(features, RemovalRunsTheTypesLifeCycleThenItsHookThenEmptiesTheLinks) {
  // Static, because the registry is given its address and keeps it beyond this statement. Being
  // static, it would also keep its counts if the test ran twice in one process.
  static RemovalWitness witness;
  // Registered before the child is created, or its creation hook would not be counted.
  QEXOsmEarlyEmulator::Register("TestRemoved", &witness);
  Removals().clear();
  Document document;
  QEXISpecObject_var owner = CreateWithBloc(document, "owner");
  QEXISpecObject_var pointer = CreateWithBloc(document, "pointer");
  QEXISpecObject_var child = document.Create("TestRemoved", "child");
  EXPECT_EQ(witness.Created, 1) << "the creation hook ran before the creator got the feature";
  QEX_var<QEXIEarlySpec>(owner)->SetAggregatedItem(child.Get(), 1, 0, 0);
  QEX_var<QEXIEarlySpec>(pointer)->SetSpecItem(child.Get(), 1, 0, 0);

  EXPECT_EQ(owner->RemoveComponent(child.Get(), 0), S_OK);
  // The pointer's link is still there at both steps, so code that runs at removal can find what
  // refers to the feature.
  EXPECT_EQ(Removals(), (std::vector<std::string>{"LifeCycleObject: pointed", "OnRemove: pointed"}));
  EXPECT_TRUE(witness.FatherReachable);
  QEX_var<QEXISpecAttrAccess> pointerAccess(pointer);
  // The link was written at index 1, which is the single Active. It reads as without value once
  // the target is gone.
  EXPECT_FALSE(pointerAccess->HasValue(pointerAccess->GetAttrKey("Active")))
      << "then the links to it are emptied";
  EXPECT_EQ(owner->RemoveComponent(child.Get(), 0), E_FAIL) << "no longer a child";
  // The registration is process-wide, so it is withdrawn; later features of this type must not
  // reach the witness.
  QEXOsmEarlyEmulator::Register("TestRemoved", nullptr);
}

TEST_F(features, AChildHeldTwiceByItsOwnerGoesOnce) {
  Document document;
  QEXISpecObject_var owner = CreateWithBloc(document, "owner");
  QEXISpecObject_var child = document.Create("TestFeatureType", "child");
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->SetAggregatedItem(child.Get(), 1, 0, 0);
  // The same child at two places of the owned list. The cascade meets it twice and must cope with
  // finding it already removed.
  blocs->SetAggregatedItem(child.Get(), 2, 0, 0);
  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_TRUE(child.IsNull());
}

TEST_F(features, MovingOwnedItemsOrphansNothing) {
  Document document;
  QEXISpecObject_var owner = CreateWithBloc(document, "owner");
  QEXISpecObject_var first = document.Create("TestFeatureType", "first");
  QEXISpecObject_var second = document.Create("TestFeatureType", "second");
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->SetAggregatedItem(first.Get(), 1, 0, 0);
  blocs->SetAggregatedItem(second.Get(), 2, 0, 0);
  // Swap them through the items, as a reorder does, then back through the list.
  blocs->SetAggregatedItem(second.Get(), 1, 0, 0);
  // After the line above, second stands at both places and first at none. first must survive that
  // moment, since this write puts it back; treating an item that is written over as orphaned would
  // remove it.
  blocs->SetAggregatedItem(first.Get(), 2, 0, 0);
  EXPECT_FALSE(first.IsNull());
  EXPECT_FALSE(second.IsNull());
  EXPECT_TRUE(QEXISpecObject_var::Adopt(first->GetFather()) == owner);
  EXPECT_TRUE(QEXISpecObject_var::Adopt(blocs->GetAggregatedItem(1)) == second);
  QEX_var<QEXISpecAttrAccess> access(owner);
  // The same swap in one step: moving first to place 1 pushes second to place 2, and no child
  // loses its father.
  EXPECT_EQ(access->SetListItemPosition(access->GetAttrKey("Parameters"), first.Get(), 1), S_OK);
  EXPECT_EQ(Names(access, "Parameters"), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(QEXISpecObject_var::Adopt(second->GetFather()) == owner);
  QEX_var<LifeCycleObject>(owner)->remove(0);
  // The cascade reaches both, so the moves lost neither child from the owner's list.
  EXPECT_TRUE(first.IsNull() && second.IsNull()) << "both still went with their owner";
}

TEST_F(features, StampsMoveOnRealEditsOnlyAndABuildsOwnWritesLeaveItUpToDate) {
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "f");
  QEX_var<QEXIEarlySpec> blocs(feature);
  QEX_var<QEXISpecAttrAccess> access(feature);
  access->SetInteger(access->GetAttrKey("Count"), 4);
  const auto stamp = feature->GetChangeStamp();
  // Edits are recognised by comparing values, so writing 4 over 4 leaves the stamp alone.
  access->SetInteger(access->GetAttrKey("Count"), 4);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "writing the value it holds is no edit";
  // Asking for a bloc the feature already has does not add a second one; it selects the first.
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "selecting an existing bloc is no edit";
  access->SetInteger(access->GetAttrKey("Count"), 5);
  EXPECT_GT(feature->GetChangeStamp(), stamp);
  EXPECT_EQ(feature->Update(), S_OK);
  // The stamp taken before was passed by the edit to 5; Update settles that, and the next write of
  // another value opens it again.
  EXPECT_TRUE(feature->IsUpToDate());
  access->SetInteger(access->GetAttrKey("Count"), 6);
  EXPECT_FALSE(feature->IsUpToDate()) << "an edit puts the feature out of date";
}

TEST_F(features, BookkeepingMovesNoStampAndLinkEntriesDoOnChange) {
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "f");
  QEX_var<QEXIEarlySpec> blocs(feature);
  QEX_var<QEXISpecAttrAccess> access(feature);
  // The type and the name of this bloc differ, and its items are bookkeeping: writes to them, and
  // even the loss of the linked requirement, leave the stamp alone.
  ASSERT_EQ(blocs->AddBloc("TestBookkeeping", "BookkeepingBloc", 1, 0, 1), S_OK);
  QEXISpecObject_var requirement = document.Create("TestFeatureType", "requirement");
  QEXISpecObject_var member = document.Create("TestFeatureType", "member");
  auto stamp = feature->GetChangeStamp();
  // Position 3 of an empty list also makes two holes, and even that growth counts as no edit.
  EXPECT_EQ(access->SetString(access->GetAttrKey("SchemaData"), "schema", 3), S_OK);
  EXPECT_EQ(access->SetListItem(access->GetAttrKey("Requirement"), requirement.Get()), S_OK);
  QEX_var<LifeCycleObject>(requirement)->remove(0);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "neither the schema nor the requirement link is an edit";

  access->SetListItem(access->GetAttrKey("Members"), member.Get());
  // Taken again after the link to the member, so that the removal alone has to move it.
  stamp = feature->GetChangeStamp();
  QEX_var<LifeCycleObject>(member)->remove(0);
  EXPECT_GT(feature->GetChangeStamp(), stamp) << "losing a member is an edit";

  QEXISpecObject_var container = document.Create("TestFeatureType", "container");
  // The bookkeeping bloc was added last and may still be the selected one; link entries go to
  // whichever bloc is selected.
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->SetLinkItem(container.Get(), 1, 0), S_OK);
  stamp = feature->GetChangeStamp();
  EXPECT_EQ(blocs->SetLinkItem(container.Get(), 1, 0), S_OK);
  // Entry 2 was never set, so writing null there changes nothing and moves no stamp.
  EXPECT_EQ(blocs->SetLinkItem(nullptr, 2, 0), S_OK);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "rewriting what the entries hold is no edit";
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(1)).Get(), container.Get()));
  EXPECT_EQ(blocs->GetLinkItem(2), nullptr);
  // An entry holds a container of features too, as it stands, and nothing else that is no feature.
  QEXFeatureContainer& holder = document.Container();
  // The cast picks the object base of the container, the same pointer that the identity is
  // compared with below.
  EXPECT_EQ(blocs->SetLinkItem(static_cast<QEXObject*>(&holder), 2, 0), S_OK);
  EXPECT_TRUE(
      QEXComCmp(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(2)).Get(), static_cast<QEXObject*>(&holder)));
  // This object is neither a feature nor a container of features, so the entry refuses it.
  EXPECT_EQ(blocs->SetLinkItem(QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList()).Get(), 2, 0), E_FAIL);
  EXPECT_EQ(blocs->SetLinkItem(container.Get(), 0, 0), E_FAIL) << "entries start at 1";
  QEX_var<LifeCycleObject>(container)->remove(0);
  EXPECT_GT(feature->GetChangeStamp(), stamp);
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->GetLinkItem(1), nullptr) << "a removed target leaves the entry empty";
}

TEST_F(features, StartUpsAreFoundInTheContainerAndInstantiateFeaturesThatAcceptAddedAttributes) {
  static constexpr QEXItemDecl kStartUpItems[] = {{QEXItemKind::String, "Name"},
                                                  {QEXItemKind::Integer, "Status"}};
  QEXFeatureCatalog::DeclareStartUp({"TestStartUp", {}, kStartUpItems});
  Document document;
  QEXISpecObject_var refused;
  // Direct creation is refused for a start-up type; its features come from Instanciate on the
  // start-up found in the container.
  EXPECT_EQ(document.Container().CreateFeature("TestStartUp", "s", refused.Out()), E_FAIL)
      << "a start-up is instantiated";
  QEXISpecObject_var startUp, again;
  ASSERT_EQ(
      FindStartUp("QEXISpecObject", "TestStartUp", "TestStartUp", &document.Container(), startUp.OutVoid()),
      S_OK);
  FindStartUp("QEXISpecObject", "TestStartUp", "TestStartUp", &document.Container(), again.OutVoid());
  // The second search finds the object of the first and does not make another, so what is held by
  // one caller is seen by the next.
  EXPECT_TRUE(startUp == again) << "one start-up a type and container";
  // TestFeatureType exists but is no start-up, and the other name is unknown; both fail alike.
  for (const char* missing : {"TestFeatureType", "NoSuchStartUp"})
    EXPECT_EQ(FindStartUp("QEXISpecObject", missing, missing, &document.Container(), again.OutVoid()),
              E_FAIL);
  // The type is right here and the other name is not, so both have to match.
  EXPECT_EQ(FindStartUp("QEXISpecObject", "TestStartUp", "Other", &document.Container(), again.OutVoid()),
            E_FAIL);
  EXPECT_EQ(FindStartUp("QEXISpecObject", "TestStartUp", "TestStartUp", nullptr, again.OutVoid()), E_FAIL);

  // Instanciate returns a pointer with a count for the caller, which Adopt takes over.
  QEXISpecObject_var feature = QEXISpecObject_var::Adopt(startUp->Instanciate("s", &document.Container(), 0));
  ASSERT_FALSE(feature.IsNull());
  EXPECT_FALSE(feature == startUp);
  EXPECT_EQ(feature->GetName().ConvertToChar(), "s");
  EXPECT_EQ(feature->GetType(), "TestStartUp");
  QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(feature->GetContainer());
  EXPECT_TRUE(container == QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer()));
  QEXListValQEXBaseUnknown_var members;
  container->ListMembersOfType("QEXISpecObject", members);
  // Members can be listed without filtering start-ups out, although the start-up was found through
  // this same container.
  EXPECT_EQ(members.Size(), 1) << "the new feature is a member, its start-up is not";
  EXPECT_EQ(feature->Instanciate("t", container.Get(), 0), nullptr) << "a feature that is no start-up";

  // The three results tell the cases apart: added, already there with the same kinds, and there
  // with another kind. Only the last is a failure, so adding an attribute twice does no harm.
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::List, QEXAttrKind::Link), S_OK);
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::List, QEXAttrKind::Link), S_FALSE);
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::Integer), E_FAIL) << "declared with another kind";
  QEX_var<QEXISpecAttrAccess> access(feature);
  const auto keys = access->ListAttributes();
  // The two declared items come first and the added one last, and the list is indexed from 1.
  ASSERT_EQ(keys.Size(), 3);
  EXPECT_EQ(keys[1]->GetName(), "Name");
  EXPECT_EQ(keys[2]->GetType(), QEXAttrKind::Integer);
  EXPECT_EQ(keys[3]->GetType(), QEXAttrKind::List);
  EXPECT_EQ(keys[3]->GetListType(), QEXAttrKind::Link);
  EXPECT_EQ(access->SetListItem(access->GetAttrKey("BasicDim"), feature.Get(), 0), S_OK);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("BasicDim")), 1);
  // Added attributes belong to the one instance, so features made from the start-up later do not
  // get them.
  EXPECT_EQ(QEX_var<QEXISpecAttrAccess>(startUp)->GetAttrKey("BasicDim"), nullptr)
      << "the start-up keeps its own attributes";

  QEX_var<QEXIProperty> properties(feature);
  int assembly = 7;
  EXPECT_EQ(properties->GetProperty("AssemblySet", assembly), E_FAIL);
  // The failed read leaves the variable at 7, so a caller may preset a default.
  EXPECT_EQ(assembly, 7);
  properties->SetProperty("AssemblySet", 1);
  EXPECT_EQ(properties->GetProperty("AssemblySet", assembly), S_OK);
  EXPECT_EQ(assembly, 1);
  double wrongKind = 0;
  // A property is read with the kind it was written with; the integer is not converted to a
  // double.
  EXPECT_EQ(properties->GetProperty("AssemblySet", wrongKind), E_FAIL);
}

TEST_F(features, RemovedAndClosedFeaturesFailCleanly) {
  QEXISpecObject_var survivor;
  {
    Document document;
    QEXISpecObject_var feature = document.Create("TestFeatureType");
    // A second handle on the same feature, declared outside the block so that it is still held
    // when the document is gone.
    survivor = feature;
    QEX_var<LifeCycleObject>(feature)->remove(0);
    EXPECT_TRUE(feature.IsNull());
    // IsNull answers true for a removed feature, but Get still gives the pointer, and the object
    // lives as long as a handle holds it. That makes these calls possible; they have to fail by
    // result and not crash.
    QEXISpecObject* raw = feature.Get();
    EXPECT_EQ(raw->Update(), E_FAIL);
    EXPECT_EQ(raw->GetOwningContainer(), nullptr);
    EXPECT_EQ(raw->GetContainer(), nullptr);
    EXPECT_EQ(raw->SetName("x"), E_FAIL);
    // RunUpdate has no result code to fail with, so it throws for a removed feature where Update
    // answers E_FAIL.
    EXPECT_THROW(raw->RunUpdate(QEXBaseUnknown_var()), QEXError) << "the raising form raises";
  }
  EXPECT_TRUE(survivor.IsNull()) << "the handle outlived the container";
}
}  // namespace

namespace {
TEST_F(features, MembersAreListedByTheNameOfAnyInterface) {
  Document document;
  // The returned handles are dropped at once; the container keeps both features, which is why they
  // are listed below.
  document.Create("TestFeatureType", "a");
  document.Create("TestFeatureType", "b");
  QEXListValQEXBaseUnknown_var members;
  EXPECT_EQ(document.Container().ListMembersOfType("QEXISpecObject", members), S_OK) << "a native interface";
  EXPECT_EQ(members.Size(), 2);
  // An unknown interface name is a failure and not an empty answer, so a misspelt name cannot pass
  // for "no members".
  EXPECT_EQ(document.Container().ListMembersOfType("QEXINoSuchInterface", members), E_FAIL);
}
}  // namespace

namespace {
TEST_F(features, ATypeIsDeclaredOnce) {
  static constexpr QEXItemDecl kFirst[] = {{QEXItemKind::Integer, "First"}};
  static constexpr QEXItemDecl kSecond[] = {{QEXItemKind::Integer, "Second"}};
  QEXFeatureCatalog::DeclareBlocType({"TestDeclaredOnce", kFirst});
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  // The feature takes the bloc before the second declaration, so its layout is in use when that
  // declaration comes.
  QEX_var<QEXIEarlySpec>(feature)->AddBloc("TestDeclaredOnce", "Once", 1, 0, 1);
  QEXFeatureCatalog::DeclareBlocType({"TestDeclaredOnce", kSecond});
  QEX_var<QEXISpecAttrAccess> access(feature);
  EXPECT_NE(access->GetAttrKey("First"), nullptr) << "the feature's layout is still whole";
  // The first declaration wins. Replacing it would change the items under a feature that already
  // has the bloc.
  EXPECT_EQ(access->GetAttrKey("Second"), nullptr) << "the second declaration changed nothing";
  // The ignored declaration is not silent: it leaves a record in the log.
  EXPECT_FALSE(QEXLog::Records().empty());
}
}  // namespace

namespace {
// Records, in order, the impact and up-to-date hooks its type received.
struct StateWitness : QEXOsmEarlyEmulator {
  // The name is read at the time of the call, so a rename is reported under the new name.
  void AfterNotifyImpact(QEXISpecObject* iFeature) override {
    Seen.push_back("impact " + iFeature->GetName().ConvertToChar());
  }
  void AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) override {
    Seen.push_back((iUpToDate ? "up to date " : "out of date ") + iFeature->GetName().ConvertToChar());
  }
  // Called when an update starts to walk a feature, which is before its inputs and not the same as
  // the moment it builds.
  void BeforeUpdate(QEXISpecObject* iFeature) override {
    Seen.push_back("update " + iFeature->GetName().ConvertToChar());
  }
  // The three hooks share one list, so their order relative to each other can be checked.
  std::vector<std::string> Seen;
};

TEST_F(features, AnEditImpactsWhatDependsOnTheFeatureAndBuildsRecordItUpToDate) {
  static StateWitness witness;
  // TestBuilt is used by many tests, so the registration has to be withdrawn at the end of this
  // one.
  QEXOsmEarlyEmulator::Register("TestBuilt", &witness);
  Document document;
  QEXISpecObject_var input = document.Create("TestBuilt", "input");
  QEXISpecObject_var dependant = document.Create("TestBuilt", "dependant");
  Link(dependant, input);
  EXPECT_EQ(dependant->Update(), S_OK);
  // Drops what creation, linking and the first update reported.
  witness.Seen.clear();

  input->SetName("renamed");
  // Renaming is an edit like any other. The impact is told to the feature first and then to what
  // depends on it.
  EXPECT_EQ(witness.Seen, (std::vector<std::string>{"impact renamed", "impact dependant"}));
  witness.Seen.clear();
  EXPECT_EQ(dependant->Update(), S_OK);
  // The update starts on the dependant and walks to its input first. Each build writes its count of
  // builds: an edit of its own, which impacts what depends on it.
  EXPECT_EQ(witness.Seen, (std::vector<std::string>{"update dependant", "update renamed", "impact renamed",
                                                    "impact dependant", "up to date renamed",
                                                    "impact dependant", "up to date dependant"}));
  witness.Seen.clear();
  dependant->SetUpToDateState(false);
  // Marking a feature by hand reports the new state only; nothing is impacted by it.
  EXPECT_EQ(witness.Seen, std::vector<std::string>{"out of date dependant"});
  QEXOsmEarlyEmulator::Register("TestBuilt", nullptr);
}

// What links an owner stands on the owner's own data and on the children built into it. A child of a
// type that does not build into its owner hangs in the owner's tree only: an edit under it reaches it
// and stops there, and the owner's update leaves it out.
TEST_F(features, AnEditUnderAChildNotBuiltIntoItsOwnerStopsThereAndTheOwnersUpdateLeavesItOut) {
  static constexpr QEXItemDecl kOwnerItems[] = {{QEXItemKind::Owned, "Children", true}};
  // The lambda runs once in the process, so the types are declared a single time even when the
  // test is repeated.
  [[maybe_unused]] static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({"TestOwner", {}, kOwnerItems});
    QEXFeatureCatalog::DeclareFeatureType({"TestBuiltChild", {}, qex::test::kInputItems});
    // The last argument is the only difference between the two child types: false means the child
    // does not build into its owner.
    QEXFeatureCatalog::DeclareFeatureType({"TestHeldChild", {}, qex::test::kInputItems, false});
    return true;
  }();
  static StateWitness witness;
  QEXOsmEarlyEmulator::Register("TestBuilt", &witness);
  for (const char* childType : {"TestBuiltChild", "TestHeldChild"}) {
    // Adds the type of the child to the messages of failures in this round of the loop.
    SCOPED_TRACE(childType);
    const bool held = std::string_view(childType) == "TestHeldChild";
    Document document;
    // The linker stands on the owner, whose child builds from the member.
    QEXISpecObject_var owner = document.Create("TestOwner", "owner"),
                       child = document.Create(childType, "child");
    QEXISpecObject_var member = document.Create("TestBuilt", "member"),
                       linker = document.Create("TestBuilt", "linker");
    QEX_var<QEXISpecAttrAccess> ownerAccess(owner);
    // Children is an owned list, so this makes owner the father of child; it is not a plain link
    // like the two that follow.
    ASSERT_EQ(ownerAccess->SetListItem(ownerAccess->GetAttrKey("Children"), child.Get()), S_OK);
    Link(child, member);
    Link(linker, owner);
    const auto before = Built().size();
    ASSERT_EQ(linker->Update(), S_OK);
    // The linker reaches the member only by way of the owner and its child. When the child is held
    // only, that way is closed and the linker builds alone. The owner and the child are not in the
    // log in either case.
    const std::vector<std::string> built =
        held ? std::vector<std::string>{"linker"} : std::vector<std::string>{"member", "linker"};
    EXPECT_EQ(BuiltSince(before), built);
    // Brings the child up to date in both cases, since the linker's update left the held one out.
    // What follows then depends on the edit alone.
    ASSERT_EQ(child->Update(), S_OK);
    ASSERT_TRUE(linker->IsUpToDate());

    witness.Seen.clear();
    QEX_var<QEXISpecAttrAccess> memberAccess(member);
    memberAccess->SetInteger(memberAccess->GetAttrKey("Builds"), 7);
    // The impact runs from the member through the child to the owner and on to the linker, unless
    // the child is one that stops it. The witness is registered for TestBuilt, so the child and
    // the owner are not seen here.
    const std::vector<std::string> impacted =
        held ? std::vector<std::string>{"impact member"}
             : std::vector<std::string>{"impact member", "impact linker"};
    EXPECT_EQ(witness.Seen, impacted);
    // The edit reaches the child in both cases; only the linker's state depends on the type of the
    // child.
    EXPECT_FALSE(child->IsUpToDate());
    EXPECT_EQ(linker->IsUpToDate(), held);
  }
  QEXOsmEarlyEmulator::Register("TestBuilt", nullptr);
}

// A link declared a reference leads to its feature without standing on it: the holder's update does
// not build the feature first, the feature's edits leave the holder up to date, and the feature still
// counts the holder among those that point to it.
TEST_F(features, AReferenceNeitherBuildsItsFeatureFirstNorFollowsItsEdits) {
  static constexpr QEXItemDecl kReferringItems[] = {
      {.Kind = QEXItemKind::Object, .Name = "Refers", .IsList = true, .Reference = true}};
  [[maybe_unused]] static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({"TestReferring", {}, kReferringItems});
    return true;
  }();
  Document document;
  QEXISpecObject_var holder = document.Create("TestReferring", "holder");
  QEXISpecObject_var target = document.Create("TestBuilt", "target");
  QEX_var<QEXISpecAttrAccess> access(holder);
  ASSERT_EQ(access->SetListItem(access->GetAttrKey("Refers"), target.Get()), S_OK);
  const auto before = Built().size();
  ASSERT_EQ(holder->Update(), S_OK);
  // The target was never built and so is out of date, yet neither the holder's update nor its
  // up-to-date test asks for it.
  EXPECT_EQ(Built().size(), before) << "the target is not built first";
  EXPECT_TRUE(holder->IsUpToDate());
  QEX_var<QEXISpecAttrAccess> targetAccess(target);
  targetAccess->SetInteger(targetAccess->GetAttrKey("Builds"), 7);
  EXPECT_TRUE(holder->IsUpToDate());
  // Seen from the target, a reference is a link like the others.
  EXPECT_EQ(Pointing(target, QEXISpecObject::kIID), std::vector<std::string>{"holder"});
  // Once the target is gone, the holder's reference is a hole.
  QEX_var<LifeCycleObject>(target)->remove(0);
  // Removal empties the reference as it does other links, so the list keeps one place with no
  // feature in it.
  EXPECT_EQ(Names(access, "Refers"), std::vector<std::string>{""});
}

TEST_F(features, AnUpdateWalksASharedInputOnceAndWhatIsSettledNotAgain) {
  static StateWitness witness;
  QEXOsmEarlyEmulator::Register("TestBuilt", &witness);
  // Picks the walks out of all that was seen and clears the record, so each call answers for what
  // happened since the one before.
  const auto walked = [] {
    std::vector<std::string> updates;
    std::copy_if(witness.Seen.begin(), witness.Seen.end(), std::back_inserter(updates),
                 [](const std::string& iSeen) { return iSeen.starts_with("update "); });
    witness.Seen.clear();
    return updates;
  };
  {
    Document document;
    const auto [a, b, c, d] = MakeDiamond(document);
    witness.Seen.clear();
    ASSERT_EQ(d->Update(), S_OK);
    // d, b and a are walked going down. c then finds a settled in this update and does not walk it
    // again, so each name comes once.
    EXPECT_EQ(walked(), (std::vector<std::string>{"update d", "update b", "update a", "update c"}));
    ASSERT_EQ(d->Update(), S_OK);
    EXPECT_EQ(walked(), std::vector<std::string>{}) << "built after all it builds from: not walked again";
    ASSERT_EQ(c->Update(), S_OK);
    // c was settled by the update of d, so updating it alone walks nothing.
    EXPECT_EQ(walked(), std::vector<std::string>{});

    a->SetName("renamed");
    EXPECT_FALSE(d->IsUpToDate());
    ASSERT_EQ(d->Update(), S_OK);
    // The edited feature lies under both b and c, so both are walked again, and a itself once,
    // under its new name.
    EXPECT_EQ(walked(), (std::vector<std::string>{"update d", "update b", "update renamed", "update c"}));

    // Recorded up to date rather than built, and found so: the update walks none of them either.
    for (const QEXISpecObject_var& feature : {a, b, c, d}) feature->SetUpToDateState(false);
    // First all out of date and then all up to date by hand: the states are set without a build,
    // so the update cannot rely on having built the features itself.
    for (const QEXISpecObject_var& feature : {a, b, c, d}) feature->SetUpToDateState(true);
    witness.Seen.clear();
    const auto before = Built().size();
    // Asked before the update on purpose, since it is the case where the state was already found
    // that is tested here.
    EXPECT_TRUE(d->IsUpToDate());
    ASSERT_EQ(d->Update(), S_OK);
    EXPECT_EQ(walked(), std::vector<std::string>{});
    b->SetUpToDateState(false);
    ASSERT_EQ(d->Update(), S_OK);
    // Only b was marked, so the walk goes from d to b and needs neither a nor c.
    EXPECT_EQ(walked(), (std::vector<std::string>{"update d", "update b"})) << "a and c did not change";
    EXPECT_EQ(BuiltSince(before), (std::vector<std::string>{"b", "d"}));
    // Cleared inside the block, so that what the closing document might report is all that could
    // be seen after it.
    witness.Seen.clear();
  }
  EXPECT_EQ(witness.Seen, std::vector<std::string>{}) << "features closing together tell no one";
  QEXOsmEarlyEmulator::Register("TestBuilt", nullptr);
}
}  // namespace

TEST_F(features, AListKeepsItsOrderFromOneItemToManyAndBackToNone) {
  Document document;
  QEXISpecObject_var set = CreateWithBloc(document, "set");
  QEXISpecObject_var a = document.Create("TestFeatureType", "a"), b = document.Create("TestFeatureType", "b"),
                     c = document.Create("TestFeatureType", "c");
  QEX_var<QEXISpecAttrAccess> access(set);
  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  using Order = std::vector<std::string>;
  EXPECT_EQ(access->InsertListItem(members, a.Get(), 1), S_OK);
  // Goes from one item to two by way of the front, so the only item has to move back.
  EXPECT_EQ(access->InsertListItem(members, b.Get(), 1), S_OK) << "before the only item";
  EXPECT_EQ(Names(access, "Members"), (Order{"b", "a"}));
  EXPECT_EQ(access->RemoveListItem(members, 1), S_OK);
  EXPECT_EQ(Names(access, "Members"), (Order{"a"}));
  EXPECT_EQ(access->RemoveListItem(members, 1), S_OK);
  // Emptied item by item and not by unsetting; the list must then take a first item again.
  EXPECT_EQ(access->GetListSize(members), 0);
  EXPECT_EQ(access->InsertListItem(members, c.Get(), 1), S_OK);
  EXPECT_EQ(access->SetListItem(members, a.Get(), 0), S_OK) << "position 0 appends";
  // The list is c, a before this; b goes in at 2 and pushes a to 3.
  EXPECT_EQ(access->InsertListItem(members, b.Get(), 2), S_OK);
  EXPECT_EQ(Names(access, "Members"), (Order{"c", "b", "a"}));
  EXPECT_EQ(Pointing(b, QEXISpecObject::kIID), Order{"set"});

  // A list of integers written past its end grows with holes, which read as nothing.
  const QEXISpecAttrKey* codes = access->GetAttrKey("Codes");
  // The list was empty, so the write at 3 makes places 1 and 2 as holes and the size 3.
  EXPECT_EQ(access->SetInteger(codes, 7, 3), S_OK);
  EXPECT_EQ(access->GetListSize(codes), 3);
  EXPECT_EQ(access->GetInteger(codes, 1), 0);
  EXPECT_EQ(access->GetInteger(codes, 3), 7);
  EXPECT_TRUE(access->HasValue(codes));
}

TEST_F(features, UnsettingIsAnEditWhenTheAttributeHeldAValueOrAHole) {
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "f");
  QEXISpecObject_var target = document.Create("TestFeatureType", "target");
  QEX_var<QEXISpecAttrAccess> access(feature);
  const QEXISpecAttrKey* active = access->GetAttrKey("Active");
  auto stamp = feature->GetChangeStamp();
  // Unsetting something that is not set still succeeds; it only makes no edit.
  EXPECT_EQ(access->UnsetAttribute(active), S_OK);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "nothing was held";

  // Active holds a single feature, and the call for list items serves it as well.
  EXPECT_EQ(access->SetListItem(active, target.Get()), S_OK);
  QEX_var<LifeCycleObject>(target)->remove(0);
  EXPECT_FALSE(access->HasValue(active)) << "a removed target leaves a hole";
  // Taken after the removal, because losing the target may move the stamp by itself.
  stamp = feature->GetChangeStamp();
  EXPECT_EQ(access->UnsetAttribute(active), S_OK);
  // A hole reads as no value and is still something held, so clearing it changes the feature; the
  // second unset finds nothing and is no edit.
  EXPECT_GT(feature->GetChangeStamp(), stamp) << "the hole was held";
  stamp = feature->GetChangeStamp();
  EXPECT_EQ(access->UnsetAttribute(active), S_OK);
  EXPECT_EQ(feature->GetChangeStamp(), stamp);
}

TEST_F(features, TextsAndNamesReadBackWhateverTheirLength) {
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "f");
  QEX_var<QEXISpecAttrAccess> access(feature);
  const QEXISpecAttrKey* text = access->GetAttrKey("Text");
  const QEXUnicodeString longText(L"a text of more than a few characters, with \u00e9 and \u2300");
  // Short, long, then empty, written over each other, so a shorter text must not keep the end of
  // the longer one.
  for (const QEXUnicodeString& value : {QEXUnicodeString(L"A"), longText, QEXUnicodeString()}) {
    EXPECT_EQ(access->SetString(text, value), S_OK);
    EXPECT_EQ(access->GetString(text), value);
  }
  EXPECT_TRUE(access->HasValue(text)) << "an empty text is a value";

  const auto stamp = feature->GetChangeStamp();
  EXPECT_EQ(feature->SetName(longText), S_OK);
  EXPECT_EQ(feature->GetName(), longText);
  EXPECT_EQ(feature->SetName(L"B"), S_OK);
  EXPECT_EQ(feature->GetName(), QEXUnicodeString(L"B"));
  EXPECT_GT(feature->GetChangeStamp(), stamp);
  // Taken after the second rename, so the same name written once more is compared with the stamp
  // it left.
  const auto renamed = feature->GetChangeStamp();
  EXPECT_EQ(feature->SetName(L"B"), S_OK);
  EXPECT_EQ(feature->GetChangeStamp(), renamed) << "the same name again is no edit";
}

TEST_F(features, AttributesAddedAfterOthersWereWrittenKeepEveryValue) {
  // The start-up has no items of its own, so all the attributes come from AddAttribute.
  QEXFeatureCatalog::DeclareStartUp({"TestStartUpOfAddedAttributes", {}, {}});
  Document document;
  QEXISpecObject_var startUp;
  ASSERT_EQ(FindStartUp("QEXISpecObject", "TestStartUpOfAddedAttributes", "TestStartUpOfAddedAttributes",
                        &document.Container(), startUp.OutVoid()),
            S_OK);
  QEXISpecObject_var feature =
      QEXISpecObject_var::Adopt(startUp->Instanciate("added", &document.Container(), 0));
  ASSERT_FALSE(feature.IsNull());
  QEX_var<QEXISpecAttrAccess> access(feature);
  ASSERT_EQ(feature->AddAttribute("First", QEXAttrKind::Integer), S_OK);
  ASSERT_EQ(access->SetInteger(access->GetAttrKey("First"), 11), S_OK);
  // Added after First has its value: the layout grows under values already stored, which must stay
  // with their attributes.
  ASSERT_EQ(feature->AddAttribute("Second", QEXAttrKind::String), S_OK);
  ASSERT_EQ(access->SetString(access->GetAttrKey("Second"), L"second"), S_OK);
  ASSERT_EQ(feature->AddAttribute("Third", QEXAttrKind::Integer), S_OK);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("First")), 11);
  EXPECT_EQ(access->GetString(access->GetAttrKey("Second")), QEXUnicodeString(L"second"));
  // The new attribute comes after values of two kinds and must not pick up either of them.
  EXPECT_FALSE(access->HasValue(access->GetAttrKey("Third")));
}

TEST_F(features, PropertiesAreEachFeaturesOwnThoughOtherFeaturesHoldTheSame) {
  Document document;
  QEXISpecObject_var first = document.Create("TestFeatureType", "first");
  QEXISpecObject_var second = document.Create("TestFeatureType", "second");
  // Both features get equal properties first, so any storage they share for equal values must
  // separate when one of them changes.
  for (const QEXISpecObject_var& feature : {first, second}) {
    QEX_var<QEXIProperty> properties(feature);
    properties->SetProperty("Level", 3);
    properties->SetProperty("Scale", -0.0);
    properties->SetProperty("Note", QEXUnicodeString(L"held by both"));
  }
  QEX_var<QEXIProperty>(second)->SetProperty("Level", 4);
  QEX_var<QEXIProperty>(first)->SetProperty("Scale", std::nan(""));
  // NaN is not equal to itself, so a search for an equal value by == would never find the one
  // stored before. The second write must work all the same.
  QEX_var<QEXIProperty>(first)->SetProperty("Scale", std::nan(""));

  const auto level = [](const QEXISpecObject_var& iFeature) {
    int value = 0;
    EXPECT_EQ(QEX_var<QEXIProperty>(iFeature)->GetProperty("Level", value), S_OK);
    return value;
  };
  const auto scale = [](const QEXISpecObject_var& iFeature) {
    double value = 1.0;
    EXPECT_EQ(QEX_var<QEXIProperty>(iFeature)->GetProperty("Scale", value), S_OK);
    return value;
  };
  EXPECT_EQ(level(first), 3);
  EXPECT_EQ(level(second), 4);
  EXPECT_TRUE(std::isnan(scale(first)));
  // 0.0 equals -0.0, so this check cannot see the sign; the signbit check is needed beside it.
  EXPECT_EQ(scale(second), 0.0);
  EXPECT_TRUE(std::signbit(scale(second))) << "a negative zero stays negative";

  QEX_var<LifeCycleObject>(second)->remove(0);
  QEXUnicodeString note;
  // second held the same note and is removed, so the text must not have gone with it.
  EXPECT_EQ(QEX_var<QEXIProperty>(first)->GetProperty("Note", note), S_OK);
  EXPECT_EQ(note, QEXUnicodeString(L"held by both"));
  EXPECT_FALSE(QEX_var<QEXIProperty>(first)->HasProperty("Other"));
}

TEST_F(features, EveryCharacterOfATextOrNameReadsBackAsWritten) {
  Document document;
  QEXISpecObject_var feature = CreateWithBloc(document, "f");
  QEX_var<QEXISpecAttrAccess> access(feature);
  const QEXISpecAttrKey* text = access->GetAttrKey("Text");
  // Around the lengths and code points where a text is stored otherwise, and values that are no
  // characters at all.
  const std::wstring texts[] = {
      L"a",
      L"Leader7",
      L"Leader.8",
      std::wstring(L"a\0b", 3),
      std::wstring(1, L'\0'),
      L"\u00ff\u00fe\u0080",
      L"\u00ff\u0100",
      L"\u00e9t\u00e9 \u2300\uffff\ufffe",
      L"\U0001F600\U0010FFFF",
      std::wstring{static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), static_cast<wchar_t>(-1)},
      std::wstring(70000, L'\u00e0'),
  };
  // The texts holding a null character are built with a length, since a plain literal would end at
  // it. The code points from 0x110000 up lie beyond the Unicode range and need a wchar_t wider
  // than 16 bits.
  for (const std::wstring& written : texts) {
    EXPECT_EQ(access->SetString(text, QEXUnicodeString(written)), S_OK);
    // Compared as wide strings with their lengths, so a text cut at a null character would fail.
    EXPECT_EQ(access->GetString(text).Wide(), written) << written.size() << " characters";
    auto stamp = feature->GetChangeStamp();
    EXPECT_EQ(access->SetString(text, QEXUnicodeString(written)), S_OK);
    EXPECT_EQ(feature->GetChangeStamp(), stamp) << "the same text again is no edit";

    EXPECT_EQ(feature->SetName(QEXUnicodeString(written)), S_OK);
    EXPECT_EQ(feature->GetName().Wide(), written);
    stamp = feature->GetChangeStamp();
    std::wstring other = written;
    // back() needs at least one character, so the table must not hold an empty text. The text that
    // ends in -1 gets 0 here; in the text of 70000 characters only the very last one differs.
    other.back() = static_cast<wchar_t>(other.back() + 1);
    EXPECT_EQ(feature->SetName(QEXUnicodeString(other)), S_OK);
    EXPECT_GT(feature->GetChangeStamp(), stamp) << "a name that differs in its last character";
    EXPECT_EQ(feature->GetName().Wide(), other);
  }
}

TEST_F(features, ValuesOfEveryBlocKeepWhateverTheOrderTheyAreWrittenIn) {
  Document document;
  QEXISpecObject_var feature = document.Create("TestBuilt", "f");
  QEXISpecObject_var input = document.Create("TestBuilt", "input");
  QEX_var<QEXIEarlySpec> blocs(feature);
  QEX_var<QEXISpecAttrAccess> access(feature);
  // Two blocs of one type under two names: their items have the same names, so an index depends on
  // the selected bloc.
  ASSERT_EQ(blocs->AddBloc("TestBlocData", "First", 1, 1, 1), S_OK);
  ASSERT_EQ(blocs->AddBloc("TestBlocData", "Second", 1, 1, 1), S_OK);
  // The last bloc first, its last items first, a list growing while other items are written, then the
  // first bloc and the type's own attributes.
  for (const char* bloc : {"Second", "First"}) {
    // Values of Second lie around 100 and those of First around 200, so a value found in the wrong
    // bloc is recognised.
    const int base = bloc[0] == 'S' ? 100 : 200;
    ASSERT_EQ(blocs->SelectBloc(bloc), S_OK);
    // Writes from the fifth code down to the first, so the list has its full length at the first
    // write and its holes are filled afterwards.
    for (int item = 6; item >= 2; --item) {
      EXPECT_EQ(blocs->SetInteger(base + item, item), S_OK);
      // Written in each round between the integers. The last round is item 2, so base + 0.2 stays.
      EXPECT_EQ(blocs->SetDouble(base + item / 10.0, 1), S_OK);
    }
    EXPECT_EQ(blocs->SetString(QEXUnicodeString(bloc), 1), S_OK);
    EXPECT_EQ(blocs->SetInteger(base + 1, 1), S_OK);
  }
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Builds"), 7), S_OK);
  EXPECT_EQ(access->SetListItem(access->GetAttrKey("Inputs"), input.Get()), S_OK);

  for (const char* bloc : {"First", "Second"}) {
    const int base = bloc[0] == 'S' ? 100 : 200;
    ASSERT_EQ(blocs->SelectBloc(bloc), S_OK);
    EXPECT_EQ(blocs->GetInteger(1), base + 1) << bloc;
    // The five codes do not count here; no feature stands in the list of this bloc.
    EXPECT_EQ(blocs->GetItemCount(), 0);
    for (int item = 2; item <= 6; ++item) EXPECT_EQ(blocs->GetInteger(item), base + item) << bloc;
    EXPECT_EQ(blocs->GetDouble(1), base + 0.2) << bloc;
    EXPECT_EQ(blocs->GetString(1), QEXUnicodeString(bloc));
    EXPECT_FALSE(blocs->GetBoolean(1));
  }
  // Both blocs declare Count. First was added first, so its 200 + 1 is read, although Second was
  // written before it.
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Count")), 201)
      << "a name reads the first bloc that declares it";
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Builds")), 7);
  EXPECT_EQ(Names(access, "Inputs"), std::vector<std::string>{"input"});
  // The link was written last, after the values of both blocs, and has to be seen from its target
  // too.
  EXPECT_EQ(Pointing(input, QEXISpecObject::kIID), std::vector<std::string>{"f"});
}
