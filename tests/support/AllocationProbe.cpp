// Replaces the global operator new of the test program to watch allocation sizes.
#include "tests/support/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> Watching{false};
std::atomic<std::size_t> LargestSeen{0};

} // namespace

AllocationProbe::AllocationProbe()
{
    LargestSeen = 0;
    Watching = true;
}

AllocationProbe::~AllocationProbe()
{
    Watching = false;
}

std::size_t AllocationProbe::Largest() const
{
    return LargestSeen;
}

namespace {

void* Allocate(std::size_t size) noexcept
{
    if (Watching) {
        std::size_t seen = LargestSeen;
        while (size > seen && !LargestSeen.compare_exchange_weak(seen, size)) {
        }
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

} // namespace

// Every plain form is replaced, so that no allocation slips past and every block is freed the
// way it was made (sanitizer runtimes supply their own forms for any left out).
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
