#pragma once

#include <cstdlib>
#include <memory>

// Takes over a block that an operation allocated with malloc for its caller; freed when it goes.
struct QEXFreeBlock {
  void operator()(void* iBlock) const { std::free(iBlock); }
};
template <class Value>
using QEXTakenBlock = std::unique_ptr<Value, QEXFreeBlock>;
