/*
 * These tests take and give back memory through the single heap that QEXInstanceHeap::The returns,
 * checking that slots are reused, aligned and kept apart by size. A caller passes the size again
 * when giving memory back, and it must lead to the same slot size as when it was taken. Since the
 * heap is shared by the process, each test returns what it took. Under the address sanitizer a
 * further test checks that a slot given back can no longer be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/QEXInstanceHeap.h"

namespace {
// Addresses are compared and subtracted as integers, because subtracting pointers into separate
// objects is not defined in C++.
std::uintptr_t Address(const void* iMemory) {
  return reinterpret_cast<std::uintptr_t>(iMemory);
}
}  // namespace

TEST(QEXInstanceHeap, AFreedSlotIsTakenAgainByTheNextInstanceOfItsSize) {
  QEXInstanceHeap& heap = QEXInstanceHeap::The();
  void* const first = heap.Take(40);
  void* const second = heap.Take(40);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  // The order of the two slots is not fixed, so the lower address is subtracted from the higher.
  // For slots of 40 bytes the distance must be at least 40.
  EXPECT_GE(std::max(Address(first), Address(second)) - std::min(Address(first), Address(second)), 40u)
      << "slots do not overlap";
  // Both slots are written to their full 40 bytes, so memory shorter than promised would be
  // overrun here, where the sanitizer can see it.
  std::memset(first, 0xAB, 40);
  std::memset(second, 0xCD, 40);
  heap.Give(first, 40);
  // Taken while the first slot is free: a request for 24 bytes must not be given the free 40-byte
  // slot, although it would fit.
  void* const smaller = heap.Take(24);
  EXPECT_NE(smaller, first) << "a slot serves instances of its size alone";
  // The 33 bytes asked for are rounded up to 40, the size of the slot just freed, so the same
  // address comes back.
  void* const again = heap.Take(33);
  EXPECT_EQ(again, first) << "a size rounded to the freed slot's takes it again";
  // The slot taken with 33 is given back with 40. This is allowed because both sizes round to the
  // same slot.
  for (void* taken : {second, again}) heap.Give(taken, 40);
  heap.Give(smaller, 24);
}

TEST(QEXInstanceHeap, SlotsOfAMultipleOfSixteenBytesAreAlignedForAnyInstance) {
  QEXInstanceHeap& heap = QEXInstanceHeap::The();
  // Every size is a multiple of 16, which the alignment rests on: slots laid one after another
  // from an aligned start then all begin on a 16-byte boundary. The 40-byte slots of the test
  // above carry no such promise.
  for (const std::size_t size : {16u, 48u, 160u, 512u}) {
    std::vector<void*> taken;
    // Enough to fill more than one block.
    for (int count = 0; count < 40; ++count) taken.push_back(heap.Take(size));
    for (void* slot : taken) EXPECT_EQ(Address(slot) % 16, 0u) << size;
    // The slots are given back only after all 40 have been checked. Returned one by one, the same
    // slot could be handed out again and a second block would not be reached.
    for (void* slot : taken) heap.Give(slot, size);
  }
}

TEST(QEXInstanceHeap, ALargerInstanceTakesABlockOfItsOwn) {
  QEXInstanceHeap& heap = QEXInstanceHeap::The();
  // One byte above the largest slot is the smallest size that no slot can serve.
  const std::size_t size = QEXInstanceHeap::kLargestSlot + 1;
  void* const large = heap.Take(size);
  ASSERT_NE(large, nullptr);
  std::memset(large, 0x5A, size);
  heap.Give(large, size);
  // Giving back a null pointer must be accepted, whatever size is passed with it.
  heap.Give(nullptr, 40);
}

#if defined(__SANITIZE_ADDRESS__)
// A freed slot stays in the heap's own memory instead of returning to the system allocator, so the
// sanitizer reports "use-after-poison" and not "heap-use-after-free". The read happens in the
// child process of the death test.
TEST(QEXInstanceHeapDeathTest, AFreedSlotMayNotBeReadUnderTheSanitizer) {
  QEXInstanceHeap& heap = QEXInstanceHeap::The();
  // The volatile element type keeps the later read, whose value is thrown away, from being
  // optimised out.
  auto* const slot = static_cast<volatile char*>(heap.Take(64));
  // Give takes a plain pointer, to which a pointer to volatile does not convert by itself, hence
  // the cast.
  heap.Give(const_cast<char*>(slot), 64);
  EXPECT_DEATH((void)slot[8], "use-after-poison");
}
#endif
