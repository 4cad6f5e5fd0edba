/*
 * Replaces the program's global operator new and delete with malloc and free, and records the
 * largest size requested in one call while a probe is alive. Creating a probe clears the maximum
 * and arms the recording, and destroying it disarms it. This state is shared by the whole process,
 * so a second probe inside the first would wipe the first one's result.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed{false};
std::atomic<std::size_t> largestSeen{0};

void* allocate(std::size_t size) {
    if (armed.load(std::memory_order_relaxed)) {
        std::size_t seen = largestSeen.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop also ends when another thread has stored a
        // larger size.
        while (size > seen && !largestSeen.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace qmk::model::testing {

AllocationProbe::AllocationProbe() {
    largestSeen = 0;
    armed = true;
}

AllocationProbe::~AllocationProbe() {
    armed = false;
}

std::size_t AllocationProbe::largest() const {
    return largestSeen.load();
}

} // namespace qmk::model::testing
