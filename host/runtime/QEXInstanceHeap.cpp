/*
 * Serves small requests from lists of freed slots and from blocks cut up in order, and passes
 * larger ones to the global heap. No slot records its size, so Give must be told the size that
 * Take was given: it picks both the branch and the list. One lock covers all sizes.
 */
#include "QEXInstanceHeap.h"

#include <sanitizer/asan_interface.h>

#include <new>

QEXInstanceHeap& QEXInstanceHeap::The() {
  // Never destroyed: instances of objects kept for the run are freed after static destructors ran.
  static QEXInstanceHeap* heap = new QEXInstanceHeap();
  return *heap;
}

void* QEXInstanceHeap::Take(std::size_t iSize) {
  if (iSize > kLargestSlot) return ::operator new(iSize);
  const std::size_t slot = Slot(iSize);
  const std::lock_guard guard(_lock);
  // A request of 20 bytes takes a slot of 24, at index 24 / 8 - 1 = 2.
  Size& size = _sizes[slot / kGrain - 1];
  void* taken = size.Free;
  if (taken) {
    // Must come before the next line, which reads the link kept inside the free slot.
    ASAN_UNPOISON_MEMORY_REGION(taken, slot);
    size.Free = *static_cast<void**>(taken);
    return taken;
  }
  if (static_cast<std::size_t>(size.End - size.Next) < slot) {
    // Makes room first, so that recording the block cannot throw and lose it.
    _blocks.reserve(_blocks.size() + 1);
    auto* block = static_cast<std::byte*>(::operator new(kBlockBytes));
    _blocks.push_back(block);
    ASAN_POISON_MEMORY_REGION(block, kBlockBytes);
    size.Next = block;
    size.End = block + kBlockBytes;
  }
  taken = size.Next;
  size.Next += slot;
  ASAN_UNPOISON_MEMORY_REGION(taken, slot);
  return taken;
}

void QEXInstanceHeap::Give(void* iInstance, std::size_t iSize) noexcept {
  if (!iInstance) return;
  if (iSize > kLargestSlot) {
    ::operator delete(iInstance);
    return;
  }
  const std::size_t slot = Slot(iSize);
  const std::lock_guard guard(_lock);
  Size& size = _sizes[slot / kGrain - 1];
  *static_cast<void**>(iInstance) = size.Free;
  size.Free = iInstance;
  ASAN_POISON_MEMORY_REGION(iInstance, slot);
}
