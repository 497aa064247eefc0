#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "QEXDraftingTesting.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"

namespace qex::test {
// A new drafting symbol or dimension of the kind in the block's front view, as the drafting factory
// makes one there.
inline QEXISpecObject_var Symbol(DraftedBlock& iPart, std::string_view iKind, QEXMathPoint2D iAt = {}) {
  QEXISpecObject_var element;
  EXPECT_EQ(QEXCreateDrwSymbol(iPart.View.Get(), iKind, "Symbol", iAt, element), S_OK);
  return element;
}
}  // namespace qex::test
