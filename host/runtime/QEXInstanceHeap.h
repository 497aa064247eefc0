#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "runtime/QEXExport.h"

// Where objects, their tables of extensions and their extension instances lie: they are many, small
// and kept as long as their object, so that a heap block each, with its header and its rounding,
// would take a fifth of their room again. They lie in blocks of slots of one size, and an instance
// lies among the instances of its size made before and after it: the instances serving one interface
// of a set's members, made as the members were, lie side by side, and a walk over the members reads
// them in turn. A freed slot is taken again by the next request of its size; the blocks are kept for
// the run. Under the address sanitizer a free slot may not be read or written.
class QEX_HOST_API QEXInstanceHeap {
 public:
  // Requests of this size at most take slots; larger ones take a heap block of their own.
  static constexpr std::size_t kLargestSlot = 512;

  static QEXInstanceHeap& The();

  void* Take(std::size_t iSize);
  void Give(void* iInstance, std::size_t iSize) noexcept;

 private:
  static constexpr std::size_t kGrain = 8;
  static constexpr std::size_t kBlockBytes = 4096;
  struct Size {
    void* Free = nullptr;  // the last slot freed, which holds the one freed before it
    std::byte* Next = nullptr;
    std::byte* End = nullptr;
  };
  static std::size_t Slot(std::size_t iSize) { return (iSize + kGrain - 1) / kGrain * kGrain; }

  std::mutex _lock;
  std::array<Size, kLargestSlot / kGrain> _sizes;
  std::vector<void*> _blocks;
};
