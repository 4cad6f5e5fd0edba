/*
 * Holds either a block of bytes in memory or the path of a file, with kind_ telling which; copies
 * of a memory store own their own bytes.
 */
#include "qmk/image/DataStore.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace qmk::model {

namespace {

const std::string& emptyPath() {
    static const std::string empty;
    return empty;
}

std::unique_ptr<std::uint8_t[]> copyOf(const std::uint8_t* bytes, std::uint64_t size) {
    assert((bytes || size == 0) && "bytes to copy");
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    // The new bytes start uninitialised, since the copy overwrites them all; size 0 skips memcpy,
    // which must not get a null pointer.
    if (size) {
        std::memcpy(copy.get(), bytes, size);
    }
    return copy;
}

} // namespace

DataStore::DataStore(std::unique_ptr<std::uint8_t[]> bytes, std::uint64_t size)
    : kind_(Memory)
    , size_(size)
    , bytes_(std::move(bytes)) {}

DataStore::DataStore(const std::uint8_t* bytes, std::uint64_t size)
    : kind_(Memory)
    , size_(size)
    , bytes_(copyOf(bytes, size)) {}

// Here size_ is the length of the path text; the file itself is not opened.
DataStore::DataStore(const std::string& path)
    : kind_(File)
    , size_(path.size())
    , path_(path) {}

DataStore::DataStore(const DataStore& other)
    : kind_(other.kind_)
    , size_(other.size_)
    , bytes_(other.kind_ == Memory ? copyOf(other.bytes_.get(), other.size_) : nullptr)
    , path_(other.path_) {}

// The copy is made first, so a failed allocation leaves this store unchanged.
DataStore& DataStore::operator=(const DataStore& other) {
    if (this != &other) {
        DataStore copy(other);
        kind_ = copy.kind_;
        size_ = copy.size_;
        bytes_ = std::move(copy.bytes_);
        path_ = std::move(copy.path_);
    }
    return *this;
}

DataStore::~DataStore() = default;

std::string DataStore::filePath() const {
    return kind_ == File ? path_ : emptyPath();
}

} // namespace qmk::model
