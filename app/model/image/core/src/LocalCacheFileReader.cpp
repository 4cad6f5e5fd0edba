/*
 * Serves byte ranges of one file through a single stream that lives as long as the reader. The
 * constructor takes the size from the end position; data16 turns 16-bit units into bytes and calls
 * data8, which allocates a block and fills it through read. Reads share the stream's position, so
 * calls on one reader must not overlap.
 */
#include "qmk/image/LocalCacheFileReader.h"

#include <limits>

namespace qmk::model {

LocalCacheFileReader::LocalCacheFileReader(const std::string& path)
    : stream_(path, std::ios::binary | std::ios::ate) {
    if (stream_) {
        const auto end = stream_.tellg();
        if (end > 0) {
            dataSize_ = static_cast<uint64_t>(end);
        }
    }
}

LocalCacheFileReader::~LocalCacheFileReader() = default;

bool LocalCacheFileReader::read(uint64_t offset, uint64_t count, uint8_t* out) {
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<std::streamoff>::max());
    // Comparing count with what is left after offset avoids a sum that could wrap.
    if (!stream_.is_open() || offset > kMax || count > kMax - offset) {
        return false;
    }
    // A read past the end leaves failure flags that would make later reads fail too.
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset));
    stream_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return stream_ && static_cast<uint64_t>(stream_.gcount()) == count;
}

std::shared_ptr<uint8_t[]> LocalCacheFileReader::data8(uint64_t offset, uint64_t count) {
    if (count > static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        return {};
    }
    auto bytes = std::make_shared_for_overwrite<uint8_t[]>(static_cast<std::size_t>(count));
    return read(offset, count, bytes.get()) ? bytes : nullptr;
}

std::shared_ptr<uint8_t[]> LocalCacheFileReader::data16(uint64_t offset, uint64_t count) {
    if (offset > std::numeric_limits<uint64_t>::max() / 2 ||
        count > std::numeric_limits<uint64_t>::max() / 2) {
        return {};
    }
    return data8(offset * 2, count * 2);
}

} // namespace qmk::model
