#pragma once
// The bytes a benchmark program holds through operator new, and the most it held since the
// last reset: the peak memory of one step measured beside its time.
#include <cstddef>

namespace bench {

std::size_t HeapLiveBytes();
std::size_t HeapPeakBytes();
// The peak starts again from what is held now.
void ResetHeapPeak();

}  // namespace bench
