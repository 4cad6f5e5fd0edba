// Reads byte ranges back from an image cache file.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace qmk::model {

class LocalCacheFileReader {
public:
    // Opens the file for binary reading and measures its length.
    explicit LocalCacheFileReader(const std::string& path);
    ~LocalCacheFileReader();
    LocalCacheFileReader(const LocalCacheFileReader&) = delete;
    LocalCacheFileReader& operator=(const LocalCacheFileReader&) = delete;

    // The file's length in bytes; 0 when it could not be opened.
    uint64_t dataSize() const { return dataSize_; }
    // count bytes from byte offset; empty when they cannot all be read
    // (callers read within dataSize()).
    std::shared_ptr<uint8_t[]> data8(uint64_t offset, uint64_t count);
    // count bytes from byte offset into out; false when they cannot all be
    // read. The band reads use it to fill their buffer without a copy.
    bool read(uint64_t offset, uint64_t count, uint8_t* out);
    // count 16-bit words from word offset: 2 × count bytes from byte 2 × offset.
    std::shared_ptr<uint8_t[]> data16(uint64_t offset, uint64_t count);

private:
    std::ifstream stream_;
    uint64_t dataSize_ = 0;
};

} // namespace qmk::model
