// The shared count by which matrices and vectors share one buffer.
#pragma once

#include <atomic>
#include <cstdint>

namespace vrl {

// One count shared by every holder of a buffer. The count itself is atomic,
// so holders of one buffer may take it over and let it go from different
// threads (previews and print bands do). A counter without a count belongs to
// a holder with no counted buffer; every operation on it does nothing.
class RefCounter {
public:
    RefCounter() noexcept = default;
    // A new count set to n (4 bytes from vrl::Alloc).
    explicit RefCounter(int n);
    // Shares the other counter's count and raises it.
    RefCounter(const RefCounter& other) noexcept;
    RefCounter& operator=(const RefCounter&) = delete;
    ~RefCounter();

    void Increment() noexcept;
    // Lowers the count by one, never below 0; returns the count after the step
    // (0 when there is no count).
    int Decrement() noexcept;
    // Frees the count when it is below 1, then forgets it in every case. Only
    // safe when no other holder can still be letting go (single holder).
    void Release() noexcept;

    // The holder protocol in one race-free step: lowers the count and, when
    // this holder was the last one (or there was no count), frees the count
    // and returns true, so the caller frees the buffer; otherwise forgets the
    // count and returns false.
    bool LetGo() noexcept;
    // Takes over the other counter's count (forgetting its own pointer
    // without touching it) and raises it.
    void Share(const RefCounter& other) noexcept;
    // Replaces the pointer by a new count set to n (the old one is forgotten).
    void Reset(int n);

    bool HasCount() const noexcept { return count_ != nullptr; }
    // The current count, 0 when there is none.
    int Count() const noexcept;

private:
    std::atomic<int32_t>* count_ = nullptr;
};

} // namespace vrl
