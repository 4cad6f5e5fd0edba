// The shared buffer count: atomic, allocated through the library's allocator.
#include "vrl/core/RefCounter.h"

#include "vrl/core/Memory.h"

#include <new>

namespace vrl {

static_assert(sizeof(std::atomic<int32_t>) == 4, "the count is a 4-byte value");

namespace {

// Counts live in memory from Alloc, so each one made here has to end in FreeCount rather than in a
// plain delete.
std::atomic<int32_t>* NewCount(int n) {
    void* p = Alloc(sizeof(std::atomic<int32_t>));
    return new (p) std::atomic<int32_t>(n);
}

void FreeCount(std::atomic<int32_t>* count) noexcept {
    count->~atomic();
    Free(count);
}

} // namespace

RefCounter::RefCounter(int n)
    : count_(NewCount(n)) {}

RefCounter::RefCounter(const RefCounter& other) noexcept
    : count_(other.count_) {
    Increment();
}

RefCounter::~RefCounter() {
    Release();
}

void RefCounter::Increment() noexcept {
    if (count_ != nullptr) {
        count_->fetch_add(1, std::memory_order_relaxed);
    }
}

// Never takes the count below zero: from 1 it stores and returns 0, from 0 it stores nothing and
// returns 0, where a plain fetch_sub would leave -1.
int RefCounter::Decrement() noexcept {
    if (count_ == nullptr) {
        return 0;
    }
    int32_t current = count_->load(std::memory_order_relaxed);
    while (current > 0 &&
           !count_->compare_exchange_weak(current, current - 1, std::memory_order_acq_rel,
                                          std::memory_order_relaxed)) {
    }
    return current > 0 ? current - 1 : 0;
}

// Lowers nothing itself: it frees the count only if that already stands below 1, and otherwise
// just drops the pointer.
void RefCounter::Release() noexcept {
    if (count_ != nullptr && count_->load(std::memory_order_acquire) < 1) {
        FreeCount(count_);
    }
    count_ = nullptr;
}

bool RefCounter::LetGo() noexcept {
    if (count_ == nullptr) {
        return true;
    }
    const bool last = Decrement() <= 0;
    if (last) {
        FreeCount(count_);
    }
    count_ = nullptr;
    return last;
}

// Overwrites the old pointer without freeing it, as Reset does too, so LetGo or Release has to
// come first.
void RefCounter::Share(const RefCounter& other) noexcept {
    count_ = other.count_;
    Increment();
}

void RefCounter::Reset(int n) {
    count_ = NewCount(n);
}

int RefCounter::Count() const noexcept {
    return count_ != nullptr ? count_->load(std::memory_order_acquire) : 0;
}

} // namespace vrl
