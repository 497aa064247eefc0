#include <gtest/gtest.h>

#include "QEXPlacedBlock.h"
#include "QEXTestFixture.h"
#include "documents/QEXAnswers.h"
#include "documents/QEXIKEBSpecializationRequired.h"
#include "documents/QEXIMmiUsePrtPart.h"
#include "documents/QEXIPLMComponent.h"
#include "documents/QEXIPLMLinkable.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdRepInstance.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPsiRepresentationReference.h"
#include "documents/QEXIUIActivate.h"
#include "documents/QEXPLMApplicativeContainerServices.h"
#include "documents/QEXPathElement.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXComponents.h"

namespace {
using documents = QEXTestFixture;

// The placed block, and the component that gives the PLM side of its objects.
struct PlacedBlock : QEXPlacedBlock {
  QEXIPLMLinkable_var Linkable = Make();

  static QEXIPLMLinkable_var Make() {
    QEXIPLMLinkable_var linkable;
    EXPECT_EQ(QEXInstantiateComponent("QEXPLMLinkable", IID_QEXIPLMLinkable, linkable.OutVoid()), S_OK);
    return linkable;
  }
  QEXBaseUnknown_var PLMObjectOf(QEXBaseUnknown* iObject) {
    QEXBaseUnknown_var plmObject;
    EXPECT_EQ(Linkable->GetLinkableObject(QEXILinkableObject_var(iObject).Get(), plmObject.Out()), S_OK);
    return plmObject;
  }
  QEXBaseUnknown_var ComponentOf(QEXBaseUnknown* iObject) {
    QEXBaseUnknown_var component;
    EXPECT_EQ(Linkable->GetComponent(iObject, component.Out()), S_OK);
    return component;
  }
  QEXObject* ReferenceProduct() const { return Part.Object().ReferenceProduct(); }
  QEXObject* PartDocument() const { return &Part.Object(); }
  QEXObject* ProductDocument() const { return &Product.Object(); }
};

TEST_F(documents, PLMObjectsAndComponentsOfPartsAndProducts) {
  PlacedBlock placed;
  QEXBaseUnknown* const partDocument = placed.PartDocument();
  QEXBaseUnknown* const rootProduct = placed.Root();
  struct Case {
    const char* Object;
    QEXBaseUnknown* Asked;
    QEXBaseUnknown* PLMObject;
    QEXBaseUnknown* Component;
  };
  const Case cases[] = {
      {"a shape feature", placed.Block.Get(), partDocument, partDocument},
      {"the part feature", placed.Part.PartFeature().Get(), partDocument, partDocument},
      {"the part document", partDocument, partDocument, partDocument},
      {"the part's reference product", placed.ReferenceProduct(), placed.ReferenceProduct(),
       placed.ReferenceProduct()},
      {"an instance", placed.Placed(), placed.Placed(), rootProduct},
      {"the product document", placed.ProductDocument(), rootProduct, rootProduct},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Object);
    EXPECT_TRUE(QEXComCmp(placed.PLMObjectOf(each.Asked).Get(), each.PLMObject));
    const QEXBaseUnknown_var component = placed.ComponentOf(each.Asked);
    EXPECT_TRUE(QEXComCmp(component.Get(), each.Component));
    EXPECT_TRUE(QEXAnswers(component.Get(), IID_QEXIPLMComponent));
  }
  EXPECT_FALSE(QEXAnswers(placed.Placed(), IID_QEXIPLMComponent));
}

// The road from a feature of a part to the product that shows it: its PLM object is a representation
// reference, whose representation instance leads to the part's reference product, which shows the part.
TEST_F(documents, RepresentationReferenceLeadsToTheProductThatShowsIt) {
  PlacedBlock placed;
  QEXIPsiRepresentationReference_var reference(placed.PLMObjectOf(placed.Block.Get()));
  ASSERT_TRUE(reference);
  QEXListValQEXBaseUnknown_var instances;
  ASSERT_EQ(reference->ListRepInstances(instances), S_OK);
  ASSERT_EQ(instances.Size(), 1);
  QEXIPrdObject_var instance(instances[1]);
  ASSERT_TRUE(instance);
  EXPECT_TRUE(QEXAnswers(instance.Get(), IID_QEXIPrdRepInstance));
  QEXIPrdObject_var product;
  ASSERT_EQ(instance->GetReferenceProduct(IID_QEXIPrdObject, product.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(product.Get(), placed.ReferenceProduct()));
  QEXBaseUnknown_var shown;
  ASSERT_EQ(product->GetRelatedObject(IID_QEXBaseUnknown, shown.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), reference.Get()));
  ASSERT_EQ(instance->GetRelatedObject(IID_QEXBaseUnknown, shown.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), reference.Get()));
  // A product document is no representation.
  EXPECT_FALSE(QEXAnswers(placed.ProductDocument(), IID_QEXIPsiRepresentationReference));

  // The part's container, through its PLM component.
  QEXIPrtContainer_var container;
  ASSERT_EQ(
      QEXPLMApplicativeContainerServices::Retrieve(QEXIPLMComponent_var(reference).Get(),
                                                   IID_QEXIPrtContainer, "QEXPrtCont", container.OutVoid()),
      S_OK);
  EXPECT_TRUE(QEXComCmp(container.Get(), QEXIContainer_var(&placed.Part.Container()).Get()));
  EXPECT_EQ(
      QEXPLMApplicativeContainerServices::Retrieve(QEXIPLMComponent_var(placed.Root()).Get(),
                                                   IID_QEXIPrtContainer, "QEXPrtCont", container.OutVoid()),
      E_FAIL);
  EXPECT_FALSE(container);
}

TEST_F(documents, PLMMarkers) {
  PlacedBlock placed;
  QEXDocument& part = placed.Part.Object();
  EXPECT_FALSE(QEXAnswers(placed.PartDocument(), IID_QEXIKEBSpecializationRequired));
  part.SetSpecializationRequired(true);
  EXPECT_TRUE(QEXAnswers(placed.PartDocument(), IID_QEXIKEBSpecializationRequired));
  part.SetSpecializationRequired(false);
  EXPECT_FALSE(QEXAnswers(placed.PartDocument(), IID_QEXIKEBSpecializationRequired));

  EXPECT_TRUE(QEXAnswers(placed.Part.PartFeature().Get(), IID_QEXIMmiUsePrtPart));
  EXPECT_FALSE(QEXAnswers(placed.Block.Get(), IID_QEXIMmiUsePrtPart));

  EXPECT_TRUE(QEXAnswers(placed.Placed(), IID_QEXIUIActivate));
  // In the path of a face seen through the instance, the part is usable and the instance UI-activable.
  const QEXPathElement_var path = placed.Product.Path(placed.Instance, placed.Author.FaceAt({50, 30, 20}));
  const auto activable = QEXBaseUnknown_var::Adopt(path->FindElement(IID_QEXIUIActivate));
  EXPECT_TRUE(QEXComCmp(activable.Get(), placed.Placed()));
  const auto usable = QEXBaseUnknown_var::Adopt(path->FindElement(IID_QEXIMmiUsePrtPart));
  EXPECT_TRUE(QEXComCmp(usable.Get(), placed.Part.PartFeature().Get()));
  EXPECT_FALSE(QEXAnswers(placed.Root(), IID_QEXIUIActivate));
  EXPECT_FALSE(QEXAnswers(placed.Part.PartFeature().Get(), IID_QEXIUIActivate));
}

TEST_F(documents, PLMObjectsRefuseNullAndClosedObjects) {
  PlacedBlock placed;
  QEXBaseUnknown_var answer;
  EXPECT_EQ(placed.Linkable->GetLinkableObject(nullptr, answer.Out()), E_INVALIDARG);
  EXPECT_EQ(placed.Linkable->GetLinkableObject(QEXILinkableObject_var(placed.Block).Get(), nullptr),
            E_INVALIDARG);
  EXPECT_EQ(placed.Linkable->GetComponent(nullptr, answer.Out()), E_INVALIDARG);
  QEXILinkableObject_var block(placed.Block);
  QEXIPsiRepresentationReference_var reference(placed.PLMObjectOf(block.Get()));
  placed.Part.Close();
  QEXListValQEXBaseUnknown_var instances;
  EXPECT_EQ(reference->ListRepInstances(instances), E_FAIL);
  EXPECT_EQ(instances.Size(), 0);
  EXPECT_EQ(placed.Linkable->GetLinkableObject(block.Get(), answer.Out()), E_FAIL);
  EXPECT_FALSE(answer);
  EXPECT_EQ(placed.Linkable->GetComponent(block.Get(), answer.Out()), E_FAIL);
  EXPECT_FALSE(answer);
}
}  // namespace
