// The on-disk store of unsent reports.
#include "QGAArchive.h"

#include "LogMacros.h"
#include "Platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymeter::detail {

namespace {

constexpr const char* kQueueFolder = "qgaQueueDat";
constexpr const char* kExtension = ".qdt";

// SHA-256 (FIPS 180-4) of a text, here rather than a cryptography library
// loaded for one digest a start: the digest names a folder, no secret.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

void compressBlock(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) {
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 =
            rotateRight(v[4], 6) ^ rotateRight(v[4], 11) ^ rotateRight(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + kRoundConstants[i] + w[i];
        const std::uint32_t s0 =
            rotateRight(v[0], 2) ^ rotateRight(v[0], 13) ^ rotateRight(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + majority;
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) {
        state[i] += v[i];
    }
}

std::array<unsigned char, 32> sha256(std::string_view text) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t whole = text.size() - text.size() % 64;
    for (std::size_t at = 0; at < whole; at += 64) {
        compressBlock(state, bytes + at);
    }
    // The rest, the 0x80 mark and the length in bits, in one block or two.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = text.size() - whole;
    std::copy(bytes + whole, bytes + text.size(), tail.begin());
    tail[rest] = 0x80;
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t(text.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    for (std::size_t at = 0; at < tailSize; at += 64) {
        compressBlock(state, tail.data() + at);
    }
    std::array<unsigned char, 32> digest{};
    for (int i = 0; i < 8; ++i) {
        for (int b = 0; b < 4; ++b) {
            digest[4 * i + b] = static_cast<unsigned char>(state[i] >> (24 - 8 * b));
        }
    }
    return digest;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

QGAArchive::QGAArchive(std::filesystem::path cachesDir)
    : cachesDir_(std::move(cachesDir)) {}

void QGAArchive::setCustomCachesDir(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    if (customDir_ || folder.empty())
        return;
    customDir_ = folder;
}

std::filesystem::path QGAArchive::getSaveDir() const {
    std::lock_guard lock(mutex_);
    return (customDir_ ? *customDir_ : cachesDir_) / kQueueFolder;
}

std::filesystem::path QGAArchive::tidDir(const std::string& tid) const {
    return getSaveDir() / convertSHA256(tid);
}

void QGAArchive::createSaveDir(const std::string& tid) const {
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::createSaveDir", "no tid");
        return;
    }
    const std::filesystem::path dir = tidDir(tid);
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return;
    QGA_VERBOSE("QGAArchive::createSaveDir", "create saved dir[%s]", dir.c_str());
    if (!platform::createPrivateDirectories(dir))
        QGA_ERROR("QGAArchive::createSaveDir", "Could not create directory dir[%s], error = %s",
                  dir.c_str(), std::strerror(errno));
}

bool QGAArchive::writeData(const QueueEntry& entry, const std::string& tid,
                           const std::string& key) const {
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::writeData", "no tid");
        return false;
    }
    createSaveDir(tid);
    nlohmann::json json = nlohmann::json::object();
    for (const char* name : {"key", "tid", "payload"}) {
        const auto it = entry.find(name);
        json[name] = it == entry.end() ? std::string() : it->second;
    }
    std::string text;
    try {
        text = json.dump();
    } catch (const nlohmann::json::exception& e) {
        // A payload that is not UTF-8 cannot be stored; it stays queued in memory.
        QGA_ERROR("QGAArchive::writeData", "exception[%s]", e.what());
        return false;
    }

    const std::filesystem::path dir = tidDir(tid);
    const std::filesystem::path file = dir / (key + kExtension);
    std::string temp = (dir / ("." + key + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        QGA_ERROR("QGAArchive::writeData", "error[%s]", std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        QGA_ERROR("QGAArchive::writeData", "error[%s]", std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    QGA_INFO("QGAArchive::writeData", "save queue data key[%s] file[%s]", key.c_str(),
             file.c_str());
    return true;
}

bool QGAArchive::readData(const std::filesystem::path& file, std::optional<QueueEntry>& out) {
    out.reset();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        QGA_ERROR("QGAArchive::readData", "not exist file[%s]", file.c_str());
        return false;
    }
    QGA_INFO("QGAArchive::readData", "file[%s]", file.c_str());
    std::ifstream in(file, std::ios::binary);
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        QueueEntry entry;
        for (const char* name : {"key", "tid", "payload"})
            entry[name] = json.at(name).get<std::string>();
        out = std::move(entry);
        return true;
    } catch (const nlohmann::json::exception& e) {
        QGA_ERROR("QGAArchive::readData", "exception[%s]", e.what());
        return false;
    }
}

bool QGAArchive::readAllData(std::optional<std::vector<QueueEntry>>& out,
                             const std::string& tid) const {
    out.reset();
    if (tid.empty()) {
        QGA_ERROR("QGAArchive::readAllData", "no tid");
        return false;
    }
    const std::filesystem::path dir = tidDir(tid);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        QGA_ERROR("QGAArchive::readAllData", "not exist dir[%s]", dir.c_str());
        return false;
    }
    std::vector<std::string> paths;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        paths.push_back(it->path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<QueueEntry> entries;
    for (const std::string& path : paths) {
        if (std::filesystem::path(path).extension() != kExtension)
            continue;
        std::optional<QueueEntry> entry;
        if (readData(path, entry) && entry)
            entries.push_back(std::move(*entry));
    }
    out = std::move(entries);
    return true;
}

bool QGAArchive::exists(const std::string& tid, const std::string& key) const {
    std::error_code ec;
    return std::filesystem::exists(tidDir(tid) / (key + kExtension), ec);
}

bool QGAArchive::deleteData(const std::string& tid, const std::string& key) const {
    const std::filesystem::path file = tidDir(tid) / (key + kExtension);
    if (::unlink(file.c_str()) != 0) {
        QGA_ERROR("QGAArchive::deleteData", "error[%s]", std::strerror(errno));
        return false;
    }
    QGA_VERBOSE("QGAArchive::deleteData", "delete file[%s]", key.c_str());
    return true;
}

void QGAArchive::deleteAllData() const {
    const std::filesystem::path saveDir = getSaveDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(saveDir, ec))
        return;
    for (const auto& item : std::filesystem::directory_iterator(saveDir, ec)) {
        std::error_code itemError;
        if (!item.is_directory(itemError))
            continue;
        for (const auto& child : std::filesystem::directory_iterator(item.path(), itemError)) {
            std::error_code childError;
            std::filesystem::remove_all(child.path(), childError);
        }
    }
}

std::string QGAArchive::getKey() {
    using namespace std::chrono;
    const double millis =
        duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
    char text[32];
    std::snprintf(text, sizeof text, "%13.f", millis);
    return text;
}

std::string QGAArchive::convertSHA256(std::string_view text) {
    const std::array<unsigned char, 32> digest = sha256(text);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const unsigned char byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex;
}

} // namespace tallymeter::detail
