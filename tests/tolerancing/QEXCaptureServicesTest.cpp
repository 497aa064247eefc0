/*
 * Checks the capture service that lists the bodies of the part a set annotates. The list pointer
 * is passed by address and works both ways: null asks for a new list, and a pointer to an existing
 * list has the bodies appended to it. A set without a part leaves a null pointer null.
 */
#include <gtest/gtest.h>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXIMechanicalTool.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent34.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
using tolerancing = QEXTestFixture;

QEXTPSComponent34_var CaptureServices() {
  QEXTPSComponent34_var services;
  EXPECT_EQ(QEXInstantiate(QEXTPSComponentNumber::Captures, services.Out()), S_OK);
  return services;
}

// A part's set lists the part's one body after what the caller's list held; a set that annotates no
// part lists nothing.
TEST_F(tolerancing, CaptureServicesListThePartBodiesOfASet) {
  AnnotatedBlock part;
  QEXISpecObject_var partSet;
  ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSSet", "set", partSet.Out()), S_OK);
  const QEX_var<QEXITPSSet> set(partSet.Get());
  const QEXTPSComponent34_var services = CaptureServices();

  QEXIUnknownList* made = nullptr;
  ASSERT_EQ(services->ListPartInstancesAndBodies(set.Get(), &made), S_OK);
  // The call hands over the list it made, and Adopt puts it under a smart pointer, so no release
  // by hand follows.
  const auto list = QEX_var<QEXIUnknownList>::Adopt(made);
  ASSERT_EQ(list->GetCount(), 1U);
  QEXBaseUnknown_var body;
  list->GetItem(0, body.Out());
  EXPECT_TRUE(QEXComCmp(body.Get(), part.Document.PartFeature().Get()));
  EXPECT_FALSE(QEXIMechanicalTool_var(body.Get()).IsNull()) << "a body of solids";

  // This is the object that list holds, so the append shows there. A body already listed is added
  // again, taking the count from 1 to 2.
  QEXIUnknownList* given = list.Get();
  ASSERT_EQ(services->ListPartInstancesAndBodies(set.Get(), &given), S_OK);
  EXPECT_EQ(list->GetCount(), 2U) << "appended to the caller's list";

  QEX_var<QEXIUnknownList> none;
  EXPECT_EQ(services->ListPartInstancesAndBodies(QEX_var<QEXITPSSet>(part.Set().Get()).Get(), none.Out()),
            E_FAIL);
  EXPECT_FALSE(none);
  EXPECT_EQ(services->ListPartInstancesAndBodies(nullptr, none.Out()), E_INVALIDARG);
  EXPECT_EQ(services->ListPartInstancesAndBodies(set.Get(), nullptr), E_INVALIDARG);
}
}  // namespace
