// Byte buffers for band work whose every byte is written before it is
// read: their storage is not cleared, and large blocks come from the blocks
// the image buffers keep (so the band buffers of a new handle are not
// faulted in again either).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace ipl {

// Storage of bytes that are not cleared; released with freeZeroed.
void* allocateUncleared(size_t bytes);
// Gives every kept large block back to the system (the bands they were kept
// for have ended).
void releaseKeptBlocks() noexcept;

template <class T> struct UnclearedStorage {
    using value_type = T;
    UnclearedStorage() = default;
    template <class U> UnclearedStorage(const UnclearedStorage<U>&) noexcept {}
    T* allocate(size_t n);
    void deallocate(T* p, size_t n) noexcept;
    // Elements made without a value are left as the storage holds them.
    template <class U> void construct(U*) noexcept {}
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U> bool operator==(const UnclearedStorage<U>&) const noexcept { return true; }
};

using BandBuffer = std::vector<uint8_t, UnclearedStorage<uint8_t>>;

} // namespace ipl

#include "ipl/IplDataStore.h"

namespace ipl {

template <class T> T* UnclearedStorage<T>::allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    void* p = allocateUncleared(n * sizeof(T));
    if (p == nullptr)
        throw std::bad_alloc();
    return static_cast<T*>(p);
}

template <class T> void UnclearedStorage<T>::deallocate(T* p, size_t n) noexcept {
    freeZeroed(p, n * sizeof(T));
}

} // namespace ipl
