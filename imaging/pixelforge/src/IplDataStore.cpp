// Byte buffers, colour profiles and metadata.
#include "ipl/IplDataStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace ipl {

namespace {
constexpr const char* kReadError = "IplColorProfile: readICCProfile() error.";
// Blocks from this size on are mapped directly, aligned to large pages.
constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kMapFrom = size_t{4} << 20;

size_t mappedLength(size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}
} // namespace

void* allocateZeroed(size_t bytes) {
    if (bytes < kMapFrom)
        return std::calloc(bytes == 0 ? 1 : bytes, 1);
    const size_t length = mappedLength(bytes);
    // Reserve one large page more, then trim to an aligned range.
    void* raw = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    const uintptr_t end = start + length + kLargePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);
#endif
    return block;
}

void freeZeroed(void* block, size_t bytes) noexcept {
    if (block == nullptr)
        return;
    if (bytes < kMapFrom)
        std::free(block);
    else
        munmap(block, mappedLength(bytes));
}

IplDataStore::IplDataStore(const void* bytes, size_t length)
    : data_(length, 0) {
    if (bytes != nullptr && length != 0)
        std::memcpy(data_.data(), bytes, length);
}

IplDataStore::~IplDataStore() = default;

IplDataStore::IplDataStore(const IplDataStore& other)
    : data_(other.data_.size()) {
    if (!data_.empty())
        std::memcpy(data_.data(), other.data_.data(), data_.size());
}

IplDataStore& IplDataStore::operator=(const IplDataStore& other) {
    if (this != &other) {
        ByteBuffer copy(other.data_.size());
        if (!copy.empty())
            std::memcpy(copy.data(), other.data_.data(), copy.size());
        data_.swap(copy);
    }
    return *this;
}

bool IplDataStore::setData(const void* bytes, size_t length) {
    clear();
    if (length == 0)
        return true;
    try {
        data_.resize(length); // fresh storage: already zero
    } catch (const std::bad_alloc&) {
        clear();
        return false;
    } catch (const std::length_error&) {
        clear();
        return false;
    }
    if (bytes != nullptr)
        std::memcpy(data_.data(), bytes, length);
    return true;
}

void IplDataStore::clear() {
    ByteBuffer().swap(data_);
}

IplColorProfile::IplColorProfile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!IplUtility::readICCProfile(path, &bytes))
        throw std::runtime_error(kReadError);
    data_.assign(bytes.begin(), bytes.end());
}

bool IplColorProfile::setData(const std::string& path) {
    clear();
    std::vector<uint8_t> bytes;
    if (!IplUtility::readICCProfile(path, &bytes))
        return false;
    try {
        data_.assign(bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        clear();
        return false;
    }
    return true;
}

bool IplUtility::readICCProfile(const std::string& path, std::vector<uint8_t>* bytes) {
    if (path.empty() || bytes == nullptr)
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(f) : -1;
    ok = ok && length >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        try {
            bytes->resize(static_cast<size_t>(length));
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (ok && length > 0)
        ok = std::fread(bytes->data(), 1, static_cast<size_t>(length), f) ==
             static_cast<size_t>(length);
    std::fclose(f);
    return ok;
}

} // namespace ipl
