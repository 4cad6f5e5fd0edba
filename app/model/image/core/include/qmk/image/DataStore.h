// A block of bytes held in memory, or the path of a file that stands for it.
// The common base of the pixel buffers, the EXIF block and the profile bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class DataStore {
public:
    enum Kind : std::int32_t { Memory = 0, File = 1 };

    // Takes the array over; the caller's pointer is left empty.
    DataStore(std::unique_ptr<std::uint8_t[]> bytes, std::uint64_t size);
    // Copies size bytes (bytes may be null only when size is 0).
    DataStore(const std::uint8_t* bytes, std::uint64_t size);
    // Stands for the file; dataSize() is the length of the path.
    explicit DataStore(const std::string& path);
    // A memory store gets its own copy of the bytes.
    DataStore(const DataStore& other);
    DataStore& operator=(const DataStore& other);
    virtual ~DataStore();

    bool isFile() const { return kind_ == File; }
    std::int32_t type() const { return kind_; }
    std::uint64_t dataSize() const { return size_; }
    // The buffer of a memory store; null for a file store.
    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    // The path of a file store; empty for a memory store.
    std::string filePath() const;

private:
    std::int32_t kind_;
    std::uint64_t size_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::string path_;
};

} // namespace qmk::model
