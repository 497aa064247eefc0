#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "plugin/QEXITestCounter.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"

namespace {
using runtime = QEXTestFixture;

void LoadPlugin() {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
}

TEST_F(runtime, ComponentsAreCreatedByNameAndByNumber) {
  LoadPlugin();
  QEXRegisterComponent("QEXETestService", [] { return QEXCreatePlainObject("TestFeature"); });
  QEXRegisterNumberedComponent("TEST", 28, [] { return QEXCreatePlainObject("TestFeature"); });
  QEX_var<QEXITestLabel> byName, byNumber;
  EXPECT_EQ(QEXInstantiateComponent("QEXETestService", QEXITestLabel::kIID, byName.OutVoid()), S_OK);
  EXPECT_EQ(QEXInstantiateNumberedComponent("TEST", 28, QEXITestLabel::kIID, byNumber.OutVoid()), S_OK);
  ASSERT_FALSE(byName.IsNull());
  ASSERT_FALSE(byNumber.IsNull());
  EXPECT_STREQ(byNumber->Label(), "counter");
  EXPECT_FALSE(QEXComCmp(byName.Get(), byNumber.Get())) << "each creation makes a new component";

  QEX_var<QEXITestLabel> none;
  EXPECT_EQ(QEXInstantiateComponent("QEXNoSuchService", QEXITestLabel::kIID, none.OutVoid()), E_FAIL);
  EXPECT_EQ(QEXInstantiateNumberedComponent("TEST", 29, QEXITestLabel::kIID, none.OutVoid()), E_FAIL);
  EXPECT_EQ(QEXInstantiateComponent("QEXETestService", QEXITestUnserved::kIID, none.OutVoid()), E_FAIL);
  EXPECT_TRUE(none.IsNull());
}

TEST_F(runtime, EachRegistrationLineExportsItsCreationFunction) {
  LoadPlugin();
  EXPECT_NE(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestCounterQEXETestCounter"), nullptr);
  EXPECT_NE(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestCacheQEXETestCache"), nullptr);
  EXPECT_EQ(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestUnservedQEXETestCounter"), nullptr);
}

TEST_F(runtime, AnExtensionIsBoundBeforeItsConstructorBodyAndItsCachesDieWithTheDocument) {
  LoadPlugin();
  Document document;
  QEXISpecObject_var first = document.Create("TestFeatureType", "first");
  QEXISpecObject_var second = document.Create("TestFeatureType", "second");
  QEX_var<QEXITestCache> firstCache(first), secondCache(second);
  ASSERT_FALSE(firstCache.IsNull());
  EXPECT_TRUE(firstCache->ConstructedBound())
      << "a query from the constructor reaches the instance being built";
  // A cycle of cached references: each feature's extension holds the other.
  firstCache->Hold(second.Get());
  secondCache->Hold(first.Get());
  EXPECT_TRUE(firstCache->Holds());
  // Closing the document at the end of the test breaks the cycle; the fixture checks that nothing is left.
}
TEST_F(runtime, AnExtensionsStateSurvivesReleasingEveryHandle) {
  LoadPlugin();
  Document document;
  document.Create("TestFeatureType", "counted");
  QEXListValQEXBaseUnknown_var found;
  ASSERT_EQ(document.Container().ListMembersOfType("QEXITestCounter", found), S_OK);
  ASSERT_EQ(found.Size(), 1);
  QEX_var<QEXITestCounter>(found[1])->Increment();
  found.RemoveAll();  // no handle on the feature or its extension is left: the container holds it

  document.Container().ListMembersOfType("QEXITestCounter", found);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(QEX_var<QEXITestCounter>(found[1])->Count(), 1);
}
}  // namespace
