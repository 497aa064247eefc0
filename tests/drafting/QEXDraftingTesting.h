#pragma once

#include <gtest/gtest.h>

#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"

namespace qex::test {
// A 25 x 20 x 10 block and its document's drafting container with one view, the front view: its
// plane is the model's XZ plane, so that view coordinates (u, v) are the model's (x, z) and the block's
// right face (x = 25) is seen edge on, as the line u = 25.
struct DraftedBlock {
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(25, 20, 10);
  QEXFeatureContainer& Container = Document.Applicative(kQEXDrwContainerClass);
  QEXISpecObject_var View = MakeView(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));

  // A new view of the container in that plane.
  QEXISpecObject_var MakeView(const QEXMathPlane& iPlane) {
    QEXIDrwFactory_var factory(&Container);
    QEXISpecObject_var view;
    EXPECT_FALSE(factory.IsNull());
    if (factory.IsNull()) return view;
    EXPECT_EQ(factory->CreateDrwView(QEXISpecObject::kIID, reinterpret_cast<void**>(view.Out())), S_OK);
    EXPECT_EQ(QEXSetDrwViewPlane(view.Get(), iPlane), S_OK);
    return view;
  }
  // The selection of one of the block's faces ("Right", "Top" ...).
  QEXIBRepAccess_var Face(const char* iRole) const {
    return Author.Select(std::vector<QEXCellName>{QEXCellName{QEXPartAuthoring::NameOf(Block, iRole)}});
  }
};
}  // namespace qex::test
