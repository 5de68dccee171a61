// Replaces the global operator new and delete of an executable with ones that count every
// allocation, for tests and benchmarks that show a path allocates nothing. Include it in exactly
// one source file of the executable.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace Tarnix::Testing {
inline std::atomic<long> s_allocations{0};

// The number of allocations since the program started.
inline long Allocations() { return s_allocations.load(std::memory_order_relaxed); }
} // namespace Tarnix::Testing

[[gnu::noinline]] void* operator new(std::size_t n) {
    Tarnix::Testing::s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
