// Growable byte buffers: the base of images, colour profiles and metadata.
#pragma once

#include "ipl/IplTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace ipl {

// Storage for pixel buffers that come zeroed from the system (calloc, or fresh mapped pages): a
// new buffer of n bytes is zero without a pass over it, which for images of
// hundreds of megabytes saves touching every page twice. Elements made
// without a value are left as the storage holds them, so a buffer only ever
// grows into fresh storage (IplDataStore empties before it resizes).
// Zeroed storage of bytes, and its release (with the same byte count).
// Blocks of images are mapped from the system with large pages where it
// offers them, which spares most page faults of a fresh image buffer; a few
// let-go blocks are kept and cleared for the next buffer of their size.
IPL_API void* allocateZeroed(size_t bytes);
IPL_API void freeZeroed(void* block, size_t bytes) noexcept;

template <class T> struct ZeroedStorage {
    using value_type = T;
    ZeroedStorage() = default;
    template <class U> ZeroedStorage(const ZeroedStorage<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_alloc();
        void* p = allocateZeroed(n * sizeof(T));
        if (p == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) noexcept { freeZeroed(p, n * sizeof(T)); }
    template <class U> void construct(U*) noexcept {}
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U> bool operator==(const ZeroedStorage<U>&) const noexcept { return true; }
};

using ByteBuffer = std::vector<uint8_t, ZeroedStorage<uint8_t>>;

class IPL_API IplDataStore {
public:
    IplDataStore() = default;
    // length zero bytes, then a copy of bytes when it is not null and length
    // is not 0.
    IplDataStore(const void* bytes, size_t length);
    virtual ~IplDataStore();
    // Deep copies; large buffers are copied in pieces on the worker pool.
    IplDataStore(const IplDataStore& other);
    IplDataStore& operator=(const IplDataStore& other);
    IplDataStore(IplDataStore&&) noexcept = default;
    IplDataStore& operator=(IplDataStore&&) noexcept = default;

    size_t dataSize() const { return data_.size(); }
    // First byte; null when empty.
    const uint8_t* data() const { return data_.empty() ? nullptr : data_.data(); }
    uint8_t* writableData() { return data_.empty() ? nullptr : data_.data(); }

    // Empties the buffer; for length 0 returns true. Otherwise length zero
    // bytes and a copy of bytes when not null; false, leaving the buffer
    // empty, when memory runs out.
    virtual bool setData(const void* bytes, size_t length);
    // Empties the buffer, then gives it length bytes that are not cleared,
    // for a caller that writes every one of them; for length 0 returns
    // true. False, leaving the buffer empty, when memory runs out.
    bool setDataForOverwrite(size_t length);

    // Drops the bytes (frees them).
    void clear();

protected:
    ByteBuffer data_;
};

// The bytes of an ICC profile.
class IPL_API IplColorProfile : public IplDataStore {
public:
    IplColorProfile() = default;
    IplColorProfile(const void* bytes, size_t length)
        : IplDataStore(bytes, length) {}
    // Reads the whole file; throws std::runtime_error
    // "IplColorProfile: readICCProfile() error." when the path is empty or
    // the file cannot be opened or read.
    explicit IplColorProfile(const std::string& path);

    using IplDataStore::setData;
    // Reads the file; false, leaving the profile empty, on failure.
    bool setData(const std::string& path);
};

// Opaque metadata bytes.
class IPL_API IplMetaData : public IplDataStore {
public:
    using IplDataStore::IplDataStore;
};

class IPL_API IplUtility {
public:
    // Reads a whole file into bytes; false for an empty path, a null vector,
    // a path that is not a regular file (a folder, a device) or a file that
    // cannot be opened or read. The bytes are not checked.
    static bool readICCProfile(const std::string& path, std::vector<uint8_t>* bytes);
};

} // namespace ipl
