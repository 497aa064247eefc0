#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLibrary.h"

namespace {
using features = QEXTestFixture;

TEST_F(features, ItemsWrittenByIndexReadByNameAndTheReverse) {
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  QEXISpecObject_var member = document.Create("TestFeatureType", "member");
  QEX_var<QEXIEarlySpec> blocs(feature);
  QEX_var<QEXISpecAttrAccess> access(feature);
  ASSERT_EQ(blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1), S_OK);
  EXPECT_EQ(blocs->AddBloc("NoSuchType", "Other", 1, 0, 1), E_FAIL);

  EXPECT_FALSE(access->HasValue(access->GetAttrKey("Count")));
  EXPECT_TRUE(access->IsValuated(access->GetAttrKey("Count"))) << "declared before a first value";
  ASSERT_EQ(blocs->SelectBloc("TestBloc"), S_OK);
  blocs->SetInteger(7, 1);     // the scalar
  blocs->SetInteger(11, 2);    // the list starts after the scalars
  blocs->SetInteger(13, 4);    // growing the list leaves a hole at 3
  blocs->SetBoolean(true, 0);  // index 0 is the first scalar
  blocs->SetString("A-B", 1);
  blocs->SetDouble(0.0001, 1);
  blocs->SetSpecItem(member.Get(), 2, 0, 0);
  EXPECT_EQ(blocs->GetItemCount(), 1) << "the item count covers the list only";

  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Count")), 7);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("Codes")), 3);
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("Codes"), 1), 11);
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
  access->SetInteger(access->GetAttrKey("Codes"), 5);  // position 0 appends
  access->SetBoolean(access->GetAttrKey("Hidden"), true);
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->GetInteger(1), 21);
  EXPECT_EQ(blocs->GetInteger(5), 5);
  EXPECT_TRUE(access->GetBoolean(access->GetAttrKey("Hidden"))) << "by name only";
  EXPECT_FALSE(blocs->GetBoolean(2)) << "a by-name-only item takes no index";
  access->SetInteger(access->GetAttrKey("Collected"), 9);
  blocs->SelectBloc("TestBloc");
  EXPECT_EQ(blocs->GetInteger(6), 0) << "a by-name-only list leaves the indexed list alone";
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("Codes")), 4);
  EXPECT_EQ(access->SetInteger(access->GetAttrKey("Text"), 3), E_FAIL) << "an item of another kind";
  EXPECT_EQ(access->GetAttrKey("Nothing"), nullptr);
}

TEST_F(features, RemovalCascadesToOwnedItemsAndEmptiesLinks) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXISpecObject_var parameter = document.Create("TestFeatureType", "parameter");
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  ASSERT_EQ(blocs->SetAggregatedItem(parameter.Get(), 1, 0, 0), S_OK);
  QEXISpecObject_var father = QEXISpecObject_var::Adopt(parameter->GetFather());
  EXPECT_TRUE(father == owner);

  QEXISpecObject_var pointer = document.Create("TestFeatureType", "pointer");
  QEX_var<QEXIEarlySpec>(pointer)->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  QEX_var<QEXIEarlySpec>(pointer)->SetSpecItem(owner.Get(), 2, 0, 0);
  auto pointing = QEX_var<QEXISpecAttrAccess>(owner)->ListPointingObjects(QEXISpecObject::kIID);
  ASSERT_NE(pointing, nullptr);
  ASSERT_EQ(pointing->Size(), 1);
  EXPECT_TRUE(QEXComCmp((*pointing)[1].Get(), pointer.Get()));
  EXPECT_EQ(QEX_var<QEXISpecAttrAccess>(pointer)->ListPointingObjects(QEXISpecObject::kIID), nullptr);

  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_TRUE(owner.IsNull()) << "a handle outlives its feature's removal";
  EXPECT_TRUE(parameter.IsNull()) << "removal cascades to what the feature owns";
  QEX_var<QEXISpecAttrAccess> pointerAccess(pointer);
  EXPECT_EQ(pointerAccess->GetListSize(pointerAccess->GetAttrKey("Members")), 1)
      << "a removed target leaves a hole";
  EXPECT_EQ(pointerAccess->GetSpecObject(pointerAccess->GetAttrKey("Members"), 1), nullptr);
  EXPECT_TRUE(QEX_var<QEXISpecAttrAccess>(parameter).IsNull());
}

TEST_F(features, UpdateBuildsADiamondOnceInputsFirstAndEndsOnCycles) {
  Document document;
  auto link = [](const QEXISpecObject_var& iFrom, const QEXISpecObject_var& iTo) {
    QEX_var<QEXISpecAttrAccess> access(iFrom);
    EXPECT_EQ(access->SetListItem(access->GetAttrKey("Inputs"), iTo.Get()), S_OK);
  };
  const auto before = Built().size();
  QEXISpecObject_var a = document.Create("TestBuilt", "a"), b = document.Create("TestBuilt", "b"),
                     c = document.Create("TestBuilt", "c"), d = document.Create("TestBuilt", "d");
  link(d, b);
  link(d, c);
  link(b, a);
  link(c, a);
  EXPECT_FALSE(d->IsUpToDate());
  EXPECT_EQ(d->Update(), S_OK);
  const std::vector<std::string> order(Built().begin() + static_cast<long>(before), Built().end());
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(d->IsUpToDate()) << "a build's own writes leave its feature up to date";
  QEX_var<QEXISpecAttrAccess> dAccess(d);
  EXPECT_EQ(dAccess->GetInteger(dAccess->GetAttrKey("Builds")), 1);
  EXPECT_EQ(d->Update(), S_OK);
  EXPECT_EQ(Built().size(), before + 4) << "nothing is out of date";

  a->SetUpToDateState(false);
  d->Update();
  EXPECT_EQ(Built().size(), before + 8) << "a rebuild that writes puts what depends on it out of date";

  link(a, d);  // closes a cycle
  EXPECT_EQ(d->Update(), S_OK);
  EXPECT_EQ(Built().size(), before + 12) << "the walk ends where the cycle closes: each feature builds once";
  EXPECT_EQ(Built().back(), "d");
}
}  // namespace

namespace {
// Records what the removal hook of its type could still see.
struct RemovalWitness : QEXOsmEarlyEmulator {
  void AfterCreation(QEXISpecObject* iFeature, QEXBaseUnknown*) override { ++Created; }
  bool OnRemove(QEXISpecObject* iFeature, bool iClosing) override {
    FatherReachable = QEXISpecObject_var::Adopt(iFeature->GetFather()).Get() != nullptr;
    ++Removed;
    return true;
  }
  int Created = 0;
  int Removed = 0;
  bool FatherReachable = false;
};

TEST_F(features, HooksRunInsideCreationAndBeforeTheFatherLetsGo) {
  static RemovalWitness witness;
  QEXOsmEarlyEmulator::Register("TestBuilt", &witness);
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXISpecObject_var child = document.Create("TestBuilt", "child");
  EXPECT_EQ(witness.Created, 1) << "the creation hook ran before the creator got the feature";
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  blocs->SetAggregatedItem(child.Get(), 1, 0, 0);
  EXPECT_EQ(owner->RemoveComponent(child.Get(), 0), S_OK);
  EXPECT_EQ(witness.Removed, 1);
  EXPECT_TRUE(witness.FatherReachable);
  EXPECT_EQ(owner->RemoveComponent(child.Get(), 0), E_FAIL) << "no longer a child";
  QEXOsmEarlyEmulator::Register("TestBuilt", nullptr);
}

TEST_F(features, AChildHeldTwiceByItsOwnerGoesOnce) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXISpecObject_var child = document.Create("TestFeatureType", "child");
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  blocs->SetAggregatedItem(child.Get(), 1, 0, 0);
  blocs->SetAggregatedItem(child.Get(), 2, 0, 0);
  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_TRUE(child.IsNull());
}

TEST_F(features, MovingOwnedItemsOrphansNothing) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXISpecObject_var first = document.Create("TestFeatureType", "first");
  QEXISpecObject_var second = document.Create("TestFeatureType", "second");
  QEX_var<QEXIEarlySpec> blocs(owner);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  blocs->SetAggregatedItem(first.Get(), 1, 0, 0);
  blocs->SetAggregatedItem(second.Get(), 2, 0, 0);
  // Swap them through the items, as a reorder does.
  blocs->SetAggregatedItem(second.Get(), 1, 0, 0);
  blocs->SetAggregatedItem(first.Get(), 2, 0, 0);
  EXPECT_FALSE(first.IsNull());
  EXPECT_FALSE(second.IsNull());
  EXPECT_TRUE(QEXISpecObject_var::Adopt(first->GetFather()) == owner);
  EXPECT_TRUE(QEXISpecObject_var::Adopt(blocs->GetAggregatedItem(1)) == second);
  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_TRUE(first.IsNull() && second.IsNull()) << "both still went with their owner";
}

TEST_F(features, StampsMoveOnRealEditsOnlyAndABuildsOwnWritesLeaveItUpToDate) {
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  QEX_var<QEXIEarlySpec> blocs(feature);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  QEX_var<QEXISpecAttrAccess> access(feature);
  access->SetInteger(access->GetAttrKey("Count"), 4);
  const auto stamp = feature->GetChangeStamp();
  access->SetInteger(access->GetAttrKey("Count"), 4);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "writing the value it holds is no edit";
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  EXPECT_EQ(feature->GetChangeStamp(), stamp) << "selecting an existing bloc is no edit";
  access->SetInteger(access->GetAttrKey("Count"), 5);
  EXPECT_GT(feature->GetChangeStamp(), stamp);
  EXPECT_EQ(feature->Update(), S_OK);
  EXPECT_TRUE(feature->IsUpToDate());
  access->SetInteger(access->GetAttrKey("Count"), 6);
  EXPECT_FALSE(feature->IsUpToDate()) << "an edit puts the feature out of date";
}

TEST_F(features, StartUpsAcceptAddedAttributesAndEnumerateThemWithTheirKinds) {
  static constexpr QEXItemDecl kStartUpItems[] = {{QEXItemKind::String, "Name"},
                                                  {QEXItemKind::Integer, "Status"}};
  QEXFeatureCatalog::DeclareStartUp({"TestStartUp", {}, kStartUpItems});
  QEXFeatureContainer* container = QEXCreateFeatureContainer("TestCont");
  QEXISpecObject_var feature;
  EXPECT_EQ(container->CreateFeature("TestStartUp", "s", feature.Out()), E_FAIL)
      << "a start-up is instantiated";
  ASSERT_EQ(container->InstantiateStartUp("TestStartUp", "s", feature.Out()), S_OK);
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::List, QEXAttrKind::Link), S_OK);
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::List, QEXAttrKind::Link), S_FALSE);
  EXPECT_EQ(feature->AddAttribute("BasicDim", QEXAttrKind::Integer), E_FAIL) << "declared with another kind";

  QEX_var<QEXISpecAttrAccess> access(feature);
  const auto keys = access->ListAttributes();
  ASSERT_EQ(keys.Size(), 3);
  EXPECT_EQ(keys[1]->GetName(), "Name");
  EXPECT_EQ(keys[2]->GetType(), QEXAttrKind::Integer);
  EXPECT_EQ(keys[3]->GetType(), QEXAttrKind::List);
  EXPECT_EQ(keys[3]->GetListType(), QEXAttrKind::Link);
  EXPECT_EQ(access->SetListItem(access->GetAttrKey("BasicDim"), feature.Get(), 0), S_OK);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("BasicDim")), 1);

  QEX_var<QEXIProperty> properties(feature);
  int assembly = 7;
  EXPECT_EQ(properties->GetProperty("AssemblySet", assembly), E_FAIL);
  EXPECT_EQ(assembly, 7);
  properties->SetProperty("AssemblySet", 1);
  EXPECT_EQ(properties->GetProperty("AssemblySet", assembly), S_OK);
  EXPECT_EQ(assembly, 1);
  double wrongKind = 0;
  EXPECT_EQ(properties->GetProperty("AssemblySet", wrongKind), E_FAIL);
  container->Close();
  container->Release();
}

TEST_F(features, RemovedAndClosedFeaturesFailCleanly) {
  QEXISpecObject_var survivor;
  {
    Document document;
    QEXISpecObject_var feature = document.Create("TestFeatureType");
    survivor = feature;
    QEX_var<LifeCycleObject>(feature)->remove(0);
    EXPECT_TRUE(feature.IsNull());
    QEXISpecObject* raw = feature.Get();
    EXPECT_EQ(raw->Update(), E_FAIL);
    EXPECT_EQ(raw->GetOwningContainer(), nullptr);
    EXPECT_EQ(raw->SetName("x"), E_FAIL);
    EXPECT_THROW(raw->RunUpdate(QEXBaseUnknown_var()), QEXError) << "the raising form raises";
  }
  EXPECT_TRUE(survivor.IsNull()) << "the handle outlived the container";
}
}  // namespace

namespace {
TEST_F(features, MembersAreListedByTheNameOfAnyInterface) {
  Document document;
  document.Create("TestFeatureType", "a");
  document.Create("TestFeatureType", "b");
  QEXListValQEXBaseUnknown_var members;
  EXPECT_EQ(document.Container().ListMembersOfType("QEXISpecObject", members), S_OK) << "a native interface";
  EXPECT_EQ(members.Size(), 2);
  EXPECT_EQ(document.Container().ListMembersOfType("QEXINoSuchInterface", members), E_FAIL);
}
}  // namespace
