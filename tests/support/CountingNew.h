// Replaces the global operator new and delete of an executable with ones that count every
// allocation and the bytes in use, for tests and benchmarks that show a path allocates nothing or
// how much memory it needs at most. Include it in exactly one source file of the executable.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace Tarnix::Testing {
inline std::atomic<long> s_allocations{0};
inline std::atomic<std::size_t> s_liveBytes{0};
inline std::atomic<std::size_t> s_peakBytes{0};

// The number of allocations since the program started.
inline long Allocations() { return s_allocations.load(std::memory_order_relaxed); }

// The bytes held through operator new now, and the most held at once since the last ResetPeak.
// Blocks count with the size the allocator gave them, which may exceed the size asked for.
inline std::size_t LiveBytes() { return s_liveBytes.load(std::memory_order_relaxed); }
inline std::size_t PeakBytes() { return s_peakBytes.load(std::memory_order_relaxed); }
inline void ResetPeak() { s_peakBytes.store(LiveBytes(), std::memory_order_relaxed); }

inline void Taken(void* p) {
    const std::size_t n = malloc_usable_size(p);
    const std::size_t live = s_liveBytes.fetch_add(n, std::memory_order_relaxed) + n;
    std::size_t peak = s_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !s_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}
inline void Released(void* p) {
    if (p != nullptr) s_liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
} // namespace Tarnix::Testing

[[gnu::noinline]] void* operator new(std::size_t n) {
    Tarnix::Testing::s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        Tarnix::Testing::Taken(p);
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { Tarnix::Testing::Released(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { Tarnix::Testing::Released(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { Tarnix::Testing::Released(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { Tarnix::Testing::Released(p); }
