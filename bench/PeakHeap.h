#pragma once

#include <cstddef>

// Counts the bytes the program holds on the heap, so a benchmark can report the peak of one step.
namespace bench {

void resetPeakHeap();
std::size_t peakHeapSinceReset();  // bytes above what was held at the reset

}  // namespace bench
