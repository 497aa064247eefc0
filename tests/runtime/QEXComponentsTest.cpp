/*
 * Checks that components can be registered under a name or under a string and number, then
 * instantiated through a requested interface. Loading the plug-in comes first in both tests, as
 * the interfaces and exported symbols they ask for are looked up after it.
 */
#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "plugin/QEXITestCounter.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"

namespace {
using runtime = QEXTestFixture;

// Returns void because a fatal ASSERT macro can only be used in a function that returns nothing.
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
  // Three ways to fail with one code: an unknown name, an unregistered number, and a known
  // component that lacks the interface. The shared handle must still be null after all three.
  EXPECT_EQ(QEXInstantiateComponent("QEXNoSuchService", QEXITestLabel::kIID, none.OutVoid()), E_FAIL);
  EXPECT_EQ(QEXInstantiateNumberedComponent("TEST", 29, QEXITestLabel::kIID, none.OutVoid()), E_FAIL);
  EXPECT_EQ(QEXInstantiateComponent("QEXETestService", QEXITestUnserved::kIID, none.OutVoid()), E_FAIL);
  EXPECT_TRUE(none.IsNull());
}

TEST_F(runtime, EachRegistrationLineExportsItsCreationFunction) {
  LoadPlugin();
  // The symbol is CreateTIE followed by the interface and then the class, so a pair that was not
  // registered has no symbol.
  EXPECT_NE(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestCounterQEXETestCounter"), nullptr);
  EXPECT_NE(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestCacheQEXETestCache"), nullptr);
  EXPECT_EQ(QEXLibrarySymbol("QEXTestPlugin", "CreateTIEQEXITestUnservedQEXETestCounter"), nullptr);
}

}  // namespace
