/*
 * Replaces the global new and delete so each allocation adds its usable block size to a running
 * total, and the highest total is kept. resetPeakHeap makes the current total both base and peak;
 * peakHeapSinceReset returns peak minus base. The counters are atomic, so threads may allocate
 * concurrently.
 */
#include "PeakHeap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> g_current{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_base{0};

void* allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // Counts the usable size, not the requested size, so release subtracts exactly what was added.
    std::size_t now = g_current += malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    // Raises the peak only when now exceeds it. A failed exchange reloads peak and retries.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void release(void* p)
{
    if (!p)
        return;
    g_current -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* p) noexcept
{
    release(p);
}

void operator delete[](void* p) noexcept
{
    release(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace bench {

void resetPeakHeap()
{
    g_base = g_current.load();
    g_peak = g_current.load();
}

std::size_t peakHeapSinceReset()
{
    return g_peak - g_base;
}

}  // namespace bench
