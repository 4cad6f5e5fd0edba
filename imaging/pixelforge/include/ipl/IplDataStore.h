// Growable byte buffers: the base of images, colour profiles and metadata.
#pragma once

#include "ipl/IplTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ipl {

class IPL_API IplDataStore {
public:
    IplDataStore() = default;
    // length zero bytes, then a copy of bytes when it is not null and length
    // is not 0.
    IplDataStore(const void* bytes, size_t length);
    virtual ~IplDataStore();
    IplDataStore(const IplDataStore&) = default;
    IplDataStore& operator=(const IplDataStore&) = default;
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

    // Drops the bytes (frees them).
    void clear();

protected:
    std::vector<uint8_t> data_;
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
    // Reads a whole file into bytes; false for an empty path, a null vector
    // or a file that cannot be opened or read. The bytes are not checked.
    static bool readICCProfile(const std::string& path, std::vector<uint8_t>* bytes);
};

} // namespace ipl
