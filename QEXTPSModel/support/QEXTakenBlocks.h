#pragma once

#include <cstdlib>

#include "runtime/QEXList.h"

// Takes over the blocks that an operation appended to a raw list for its caller (each allocated with
// malloc): they are freed, and the list emptied, when it goes.
class QEXTakenBlocks {
 public:
  QEXTakenBlocks() = default;
  QEXTakenBlocks(const QEXTakenBlocks&) = delete;
  QEXTakenBlocks& operator=(const QEXTakenBlocks&) = delete;
  ~QEXTakenBlocks() {
    for (int position = 1; position <= _blocks.Size(); ++position) std::free(_blocks[position]);
    _blocks.RemoveAll();
  }

  // The list to hand to the operation.
  QEXRawCollPV* List() { return &_blocks; }
  int Size() const { return _blocks.Size(); }
  // The block at a position from 1, read as values of that type; null outside the list.
  template <class Value>
  const Value* At(int iPosition) const {
    if (iPosition < 1 || iPosition > _blocks.Size()) return nullptr;
    return static_cast<const Value*>(_blocks[iPosition]);
  }

 private:
  QEXRawCollPV _blocks;
};
