/*
 * Builds a part with one block and a product showing it once, entirely through member
 * initialisers, so the order of declaration is the order of construction and must be kept.
 */
#pragma once

#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "math/QEXMathTransformation.h"

// A 100 x 60 x 20 block part shown once in a product, 50 mm up.
struct QEXPlacedBlock {
  QEXPartDocument Part;
  QEXPartAuthoring Author{Part};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXProductDocument Product;
  // The number AddInstance returns is what Placed() later passes to Product.Instance().
  int Instance = Product.AddInstance("Block.1", Part, QEXMathTransformation(QEXMathVector{0, 0, 50}));

  QEXBaseUnknown* Root() const { return static_cast<QEXObject*>(&Product.Product()); }
  QEXBaseUnknown* Placed() const { return static_cast<QEXObject*>(Product.Instance(Instance)); }
};
