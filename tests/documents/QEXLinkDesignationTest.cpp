#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXIPLOFactory.h"
#include "documents/QEXIPrdLinkableObjectMediator.h"
#include "documents/QEXPlacedBlock.h"
#include "features/QEXFmFeatureFacade.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXOmbObjectInContext.h"

namespace {
using documents = QEXTestFixture;

QEXBaseUnknown* ImplementationOf(QEXBaseUnknown* iObject) {
  return iObject ? iObject->GetImpl() : nullptr;
}

QEXFmAttributeValue ValueOf(std::initializer_list<QEXOmbObjectInContext*> iDesignations) {
  QEXFmAttributeValue value;
  for (QEXOmbObjectInContext* designation : iDesignations) {
    QEXFmAttributeValue item;
    item.SetExternalObject(designation);
    value.Append(item);
  }
  return value;
}
}  // namespace

// Features are designated as such, instances by the product-structure factory; an instance stands for
// itself and else for its part's reference product. A list of links takes both kinds whole, or nothing
// when an object has no document or the attribute holds no links; an instance that closes leaves a
// hole that holds no value.
TEST_F(documents, LinksDesignateFeaturesAndInstancesAndAreWrittenWhole) {
  Document loose;
  QEXPlacedBlock placed;
  QEXISpecObject_var holder;
  ASSERT_EQ(placed.Part.Container().CreateFeature("TestFeatureType", "holder", holder.Out()), S_OK);
  ASSERT_EQ(QEX_var<QEXIEarlySpec>(holder)->AddBloc("TestBlocData", "Data", 1, 0, 1), S_OK);
  const QEX_var<QEXISpecAttrAccess> access(holder);
  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  ASSERT_TRUE(members);

  QEXOmbObjectInContext_var block;
  ASSERT_EQ(QEXOmbObjectInContext::CreateObjectInContext(block.Out(), nullptr, placed.Block.Get()), S_OK);
  QEXOmbObjectInContext_var refused;
  EXPECT_EQ(QEXOmbObjectInContext::CreateObjectInContext(refused.Out(), nullptr, placed.Placed()), E_FAIL);
  EXPECT_EQ(QEXOmbObjectInContext::CreateObjectInContext(nullptr, nullptr, placed.Block.Get()), E_INVALIDARG);

  const QEXIPrdLinkableObjectMediator_var mediator(placed.Placed());
  ASSERT_TRUE(mediator);
  QEXBaseUnknown_var target;
  ASSERT_EQ(mediator->GetTarget(target.Out()), S_OK);
  EXPECT_EQ(ImplementationOf(target.Get()), ImplementationOf(placed.Placed()));
  QEXBaseUnknown_var alternate;
  ASSERT_EQ(mediator->GetAlternateTarget(alternate.Out()), S_OK);
  EXPECT_EQ(ImplementationOf(alternate.Get()),
            static_cast<QEXObject*>(placed.Part.Object().ReferenceProduct()));
  QEXILinkableObject_var linkable;
  ASSERT_EQ(mediator->GetLinkableObject(linkable.Out()), S_OK);
  EXPECT_EQ(ImplementationOf(linkable.Get()), ImplementationOf(placed.Placed()));

  QEX_var<QEXIPLOFactory> factory;
  ASSERT_EQ(QEXGetPLOFactory(factory.Out()), S_OK);
  QEXOmbObjectInContext_var instance;
  ASSERT_EQ(factory->CreateObjectInContext(QEXILinkableObject_var(placed.Placed()).Get(), instance.Out()),
            S_OK);
  EXPECT_EQ(factory->CreateObjectInContext(QEXILinkableObject_var(placed.Block).Get(), refused.Out()), E_FAIL)
      << "a feature is no object of a product structure";

  QEXFmFeatureFacade facade(QEXFmCredentials(), access.Get());
  ASSERT_EQ(facade.SetValue(QEXFmAttributeName("Members"), ValueOf({block.Get(), instance.Get()})), S_OK);
  const auto item = [&](int iPosition) {
    return ImplementationOf(
        QEXBaseUnknown_var::Adopt(access->GetListItem(members, QEXLinkResolution::Load, iPosition)).Get());
  };
  ASSERT_EQ(access->GetListSize(members), 2);
  EXPECT_EQ(item(1), ImplementationOf(placed.Block.Get()));
  EXPECT_EQ(item(2), ImplementationOf(placed.Placed()));

  QEXISpecObject_var unlinkable = loose.Create("TestFeatureType", "loose");
  QEXOmbObjectInContext_var nowhere;
  ASSERT_EQ(QEXOmbObjectInContext::CreateObjectInContext(nowhere.Out(), nullptr, unlinkable.Get()), S_OK);
  EXPECT_EQ(facade.SetValue(QEXFmAttributeName("Members"), ValueOf({nowhere.Get()})), E_FAIL)
      << "a link into no document";
  EXPECT_EQ(facade.SetValue(QEXFmAttributeName("Count"), ValueOf({block.Get()})), E_FAIL) << "no links";
  ASSERT_EQ(access->GetListSize(members), 2) << "the list stands as it was";
  EXPECT_EQ(item(2), ImplementationOf(placed.Placed()));

  ASSERT_EQ(facade.SetValue(QEXFmAttributeName("Members"), ValueOf({instance.Get()})), S_OK);
  ASSERT_TRUE(access->HasValue(members));
  placed.Product.Instance(placed.Instance)->Close();
  EXPECT_EQ(item(1), nullptr);
  EXPECT_FALSE(access->HasValue(members)) << "a closed instance is no value";
  EXPECT_EQ(mediator->GetTarget(target.Out()), E_FAIL);
  EXPECT_EQ(mediator->GetAlternateTarget(alternate.Out()), E_FAIL);
  EXPECT_EQ(mediator->GetLinkableObject(linkable.Out()), E_FAIL);
}
