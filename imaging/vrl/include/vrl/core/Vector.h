// Reference-counted one-dimensional arrays sharing one buffer between copies.
#pragma once

#include "vrl/core/Memory.h"
#include "vrl/core/RefCounter.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <type_traits>

namespace vrl {

// A length and a buffer shared by every copy through a count. Buffers are
// made and destroyed through two virtual operations under g_mtx, so element
// types with constructors (records, matrices, nested vectors) work. Elements
// of arithmetic types start uninitialised unless a fill value is given.
template <typename T> class VectorC {
public:
    VectorC() noexcept = default;
    // n elements, each set to value.
    VectorC(uint64_t n, const T& value) {
        Create(n);
        for (uint64_t i = 0; i < n; ++i) {
            data_[i] = value;
        }
    }
    VectorC(const VectorC& other) noexcept
        : data_(other.data_)
        , counter_(other.counter_)
        , size_(other.size_) {}
    VectorC& operator=(const VectorC& other) noexcept {
        if (this != &other) {
            Release();
            data_ = other.data_;
            counter_.Share(other.counter_);
            size_ = other.size_;
        }
        return *this;
    }
    virtual ~VectorC() { Release(); }

    // n new elements (null for 0, without locking).
    virtual T* CreateObject(uint64_t n) {
        if (n == 0) {
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(g_mtx);
        return new T[n];
    }
    // Destroys the elements and frees the buffer; data becomes null.
    virtual void DestroyObject() {
        if (data_ == nullptr) {
            return;
        }
        std::lock_guard<std::recursive_mutex> lock(g_mtx);
        delete[] data_;
        data_ = nullptr;
    }

    // A new buffer of n elements held by this vector alone (count 1).
    void Create(uint64_t n) {
        Release();
        size_ = n;
        counter_.Reset(1);
        data_ = CreateObject(n);
    }
    // A new buffer of n elements keeping the first min(size, n) values; the
    // old buffer is let go (freed when this vector was its only holder).
    void Resize(uint64_t n) {
        T* fresh = CreateObject(n);
        const uint64_t keep = n < size_ ? n : size_;
        if constexpr (std::is_trivially_copyable_v<T>) {
            CloneMemory(data_, keep, fresh, keep);
        } else {
            // Counted elements are copied by value so both buffers stay valid.
            try {
                for (uint64_t i = 0; i < keep; ++i) {
                    fresh[i] = data_[i];
                }
            } catch (...) {
                DestroyArray(fresh);
                throw;
            }
        }
        Release();
        if (fresh != nullptr) {
            try {
                counter_.Reset(1);
            } catch (...) {
                DestroyArray(fresh);
                throw;
            }
        }
        size_ = n;
        data_ = fresh;
    }
    // Lets go of the buffer: the last holder destroys the elements.
    void Release() noexcept {
        if (counter_.LetGo()) {
            DestroyObject();
        }
        data_ = nullptr;
        size_ = 0;
    }

    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    uint64_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }
    const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    T* begin() noexcept { return data_; }
    T* end() noexcept { return data_ + size_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    // Holders of this vector's buffer (0 when it has none).
    int useCount() const noexcept { return counter_.Count(); }

private:
    static void DestroyArray(T* p) noexcept {
        if (p != nullptr) {
            std::lock_guard<std::recursive_mutex> lock(g_mtx);
            delete[] p;
        }
    }

    T* data_ = nullptr;
    RefCounter counter_;
    uint64_t size_ = 0;
};

// The vector type the library's interfaces take and return.
template <typename T> class Vector : public VectorC<T> {
public:
    Vector() noexcept = default;
    Vector(uint64_t n, const T& value)
        : VectorC<T>(n, value) {}
    Vector(const Vector&) noexcept = default;
    Vector& operator=(const Vector&) noexcept = default;
    ~Vector() override = default;
};

} // namespace vrl
