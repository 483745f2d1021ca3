/*
 * Replaces the global operator new and delete so that a benchmark can read how many heap bytes it
 * holds. The new forms go through Take, which adds to live and raises peak; the deletes go through
 * Give, which subtracts. A caller notes the live bytes and resets the peak before a step, then
 * takes the difference after it.
 */
#include "bench/heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Counted by the block's usable size, the same on the way in and out, so sized and unsized
// deletes agree.
void* Take(std::size_t size) {
  // malloc(0) may return null, which the next line would take for a lack of memory.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // fetch_add returns the total before the addition, so the block is added again: 100 held and a
  // block of 24 give 124.
  const std::size_t now = live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return p;
}

void Give(void* p) {
  if (!p) return;
  // The size must be read before free, while the block still exists.
  live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

namespace bench {

std::size_t HeapLiveBytes() { return live.load(std::memory_order_relaxed); }
std::size_t HeapPeakBytes() { return peak.load(std::memory_order_relaxed); }
void ResetHeapPeak() { peak.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace bench
