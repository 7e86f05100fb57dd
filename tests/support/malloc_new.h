// operator new over malloc, for a program that counts its allocations, or that must see a failed
// one as std::bad_alloc also under the sanitizer (whose own operator new ends the process).
// Include it in one source file of the program only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

namespace stickwise::test {

// Allocations made on this thread while `count_allocations` is set.
inline thread_local bool count_allocations = false;
inline thread_local uint64_t allocations = 0;

inline void* counted_malloc(std::size_t size) noexcept
{
    if (count_allocations) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

inline void* counted_malloc_or_throw(std::size_t size)
{
    if (void* p = counted_malloc(size)) return p;
    throw std::bad_alloc();
}

}  // namespace stickwise::test

// Every plain form, so that each allocation and its release meet in malloc and free.
void* operator new(std::size_t size) { return stickwise::test::counted_malloc_or_throw(size); }
void* operator new[](std::size_t size) { return stickwise::test::counted_malloc_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return stickwise::test::counted_malloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return stickwise::test::counted_malloc(size); }
// GCC cannot tell that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
