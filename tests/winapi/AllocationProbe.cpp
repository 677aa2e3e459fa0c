// Replaces the global operator new of the test program to watch allocation sizes.
#include "AllocationProbe.h"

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

// The array, nothrow and sized forms of the standard library forward to these two.
void* operator new(std::size_t size)
{
    if (Watching) {
        std::size_t seen = LargestSeen;
        while (size > seen && !LargestSeen.compare_exchange_weak(seen, size)) {
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
