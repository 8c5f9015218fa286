/*
 * Replaces the program's global operators new and delete. The forms of new below go through one
 * counting malloc, and the forms of delete free the memory without touching the count, so the
 * total only grows. A benchmark reads it before and after its work and takes the difference.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by static constructors in other files are counted too.
std::atomic<uint64_t> s_allocations{0};

void* Allocate(std::size_t size) noexcept {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing forms would take as out of memory, so an empty
    // request asks for one byte.
    return std::malloc(size ? size : 1);
}
}  // namespace

uint64_t AllocationCounter::Count() { return s_allocations.load(std::memory_order_relaxed); }

// Every plain form of new and delete, so that each pair meets the same allocator.
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
