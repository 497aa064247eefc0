/*
 * Exercises a feature as a publisher of parameters, and the model scale kept by a document's
 * container. Each test creates its features in a local document and reaches the other interfaces
 * through QEX_var conversions. The steps build on one another: a bloc must be added before a
 * parameter can be appended, and the removal of the feature comes late because the checks after it
 * look at what the surviving handles answer.
 */
#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXHostKnowledge.h"
#include "knowledge/QEXIParmPublisher.h"

namespace {
using knowledge = QEXTestFixture;

constexpr QEXItemDecl kAggregatedItems[] = {{QEXItemKind::Owned, "_FtrList", true}};

TEST_F(knowledge, APublisherCreatesThroughItsContainerAndOwnsWhatItAppends) {
  // A function-local static is initialised once per process, so repeating the test in one run does
  // not declare the bloc type again.
  [[maybe_unused]] static const bool declared = [] {
    QEXFeatureCatalog::DeclareBlocType({"TestAggregatedData", kAggregatedItems});
    return true;
  }();
  Document document;
  QEXISpecObject_var set = document.Create("TestFeatureType", "set");
  QEX_var<QEXIParmPublisher> publisher(set);
  ASSERT_FALSE(publisher.IsNull()) << "every feature publishes";
  QEXICkeParmFactory_var factory = publisher->GetFactory();
  ASSERT_FALSE(factory.IsNull());
  QEXICkeParm_var text = factory->CreateStringParameter("ISO1101TFCKEstring", "");
  ASSERT_FALSE(text.IsNull());
  EXPECT_EQ(publisher->AppendElement(text.Get()), E_FAIL) << "the feature aggregates nothing yet";

  // The same parameter was refused just before. The added bloc brings the owned list _FtrList, and
  // that alone turns E_FAIL into S_OK.
  QEX_var<QEXIEarlySpec>(set)->AddBloc("TestAggregatedData", "AgregatedBloc", 1024, 1, 1);
  ASSERT_EQ(publisher->AppendElement(text.Get()), S_OK);
  // S_FALSE is a success code too, so a caller must compare with S_OK to tell a new element from
  // one already appended.
  EXPECT_EQ(publisher->AppendElement(text.Get()), S_FALSE);
  EXPECT_EQ(publisher->AppendElement(set.Get()), E_INVALIDARG) << "no parameter";
  EXPECT_EQ(publisher->AppendElement(nullptr), E_INVALIDARG);
  QEXISpecObject_var father = QEXISpecObject_var::Adopt(QEXISpecObject_var(text)->GetFather());
  EXPECT_TRUE(father == set);

  QEX_var<LifeCycleObject>(set)->remove(0);
  // Nothing resets this handle: it reads as null because the removal of the set took the parameter
  // along.
  EXPECT_TRUE(text.IsNull()) << "a published parameter goes with its publisher";
  EXPECT_TRUE(publisher->GetFactory().IsNull());
}

TEST_F(knowledge, TheModelScaleBelongsToTheContainer) {
  Document document, other;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  QEXISpecObject_var stranger = other.Create("TestFeatureType");
  QEXICkeScalesServices* scales = QEXGlobalFunctions2::GetScalesServices();
  ASSERT_NE(scales, nullptr);

  int scale = 0;
  ASSERT_EQ(scales->GetScale(feature.Get(), scale), S_OK);
  EXPECT_EQ(scale, static_cast<int>(QEXCkeModelScale::Normal));
  QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer());
  // Set through the container and read back through the feature; the feature in the other document
  // must keep its own scale.
  ASSERT_EQ(scales->SetScale(container.Get(), 4), S_OK);
  ASSERT_EQ(scales->GetScale(feature.Get(), scale), S_OK);
  EXPECT_EQ(scale, 4) << "a feature answers its container's scale";
  ASSERT_EQ(scales->GetScale(stranger.Get(), scale), S_OK);
  EXPECT_EQ(scale, 1);
  EXPECT_EQ(scales->SetScale(feature.Get(), 6), E_INVALIDARG);
  EXPECT_EQ(scales->SetScale(feature.Get(), 0), E_INVALIDARG);

  // No earlier call answered 3, so finding it again at the end shows that both failing calls left
  // the output alone.
  scale = 3;
  EXPECT_EQ(scales->GetScale(nullptr, scale), E_FAIL);
  QEX_var<LifeCycleObject>(feature)->remove(0);
  EXPECT_EQ(scales->GetScale(feature.Get(), scale), E_FAIL);
  EXPECT_EQ(scale, 3);

  QEXHostKnowledge::SetScalesServicesAvailable(false);
  EXPECT_EQ(QEXGlobalFunctions2::GetScalesServices(), nullptr);
}
}  // namespace
