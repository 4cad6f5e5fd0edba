// Byte buffers, colour profiles and metadata.
#include "ipl/IplDataStore.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace ipl {

namespace {
constexpr const char* kReadError = "IplColorProfile: readICCProfile() error.";
}

IplDataStore::IplDataStore(const void* bytes, size_t length)
    : data_(length, 0) {
    if (bytes != nullptr && length != 0)
        std::memcpy(data_.data(), bytes, length);
}

IplDataStore::~IplDataStore() = default;

bool IplDataStore::setData(const void* bytes, size_t length) {
    clear();
    if (length == 0)
        return true;
    try {
        data_.assign(length, 0);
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
    std::vector<uint8_t>().swap(data_);
}

IplColorProfile::IplColorProfile(const std::string& path) {
    if (!IplUtility::readICCProfile(path, &data_))
        throw std::runtime_error(kReadError);
}

bool IplColorProfile::setData(const std::string& path) {
    clear();
    if (!IplUtility::readICCProfile(path, &data_)) {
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
