// Byte buffers, colour profiles and metadata.
#include "ipl/IplDataStore.h"

#include "BandBuffer.h"

#include "vrl/core/Memory.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ipl {

namespace {
constexpr const char* kReadError = "IplColorProfile: readICCProfile() error.";
// Blocks from this size on are mapped directly, aligned to large pages.
constexpr size_t kLargePage = size_t{2} << 20;
constexpr size_t kSmallPage = size_t{4} << 10;
constexpr size_t kMapFrom = size_t{4} << 20;
// Let-go mapped blocks kept for the next buffer of the same mapped length
// (the band buffers of the next band, the images of the next run): a kept
// block is cleared in place, far cheaper than faulting fresh pages in.
constexpr size_t kMaxKeptBlocks = 8;
constexpr size_t kMaxKeptBytes = size_t{320} << 20;
// A kept block that none of this many later large requests took belongs
// to no band that is still running (an earlier band of another height, an
// earlier run): it goes back to the system.
constexpr uint64_t kMaxIdleRequests = 8;

// Set while a buffer is made whose every byte its maker then writes: the
// zeroed storage hands out uncleared bytes meanwhile.
thread_local bool t_forOverwrite = false;

struct ForOverwrite {
    ForOverwrite() { t_forOverwrite = true; }
    ~ForOverwrite() { t_forOverwrite = false; }
    ForOverwrite(const ForOverwrite&) = delete;
    ForOverwrite& operator=(const ForOverwrite&) = delete;
};

// Gives empty storage length fresh bytes, cleared unless every byte is then
// written; false when they cannot be had.
bool resizeFresh(ByteBuffer& data, size_t length, bool cleared) {
    if (length == 0)
        return true;
    try {
        std::optional<ForOverwrite> overwrite;
        if (!cleared)
            overwrite.emplace();
        data.resize(length);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// Copies bytes on the pool in about four pieces a thread of whole 64 KB
// blocks, so that a band-sized copy (a few megabytes) takes every thread;
// copies below 1 MB stay on the calling thread.
void copyOnPool(uint8_t* to, const uint8_t* from, size_t bytes) {
    constexpr size_t kBlock = size_t{64} << 10;
    if (bytes == 0)
        return;
    if (bytes < (size_t{1} << 20)) {
        vrl::StreamBytes(from, to, bytes, bytes);
        return;
    }
    const int64_t blocks = int64_t((bytes + kBlock - 1) / kBlock);
    vrl::ParallelRange(0, blocks, int64_t(kBlock), [to, from, bytes](int64_t first, int64_t last) {
        const size_t begin = size_t(first) * kBlock;
        const size_t end = std::min(bytes, size_t(last) * kBlock);
        vrl::StreamBytes(from + begin, to + begin, end - begin, bytes);
    });
}

// A block starts on a large page and ends on its last small one: the
// system backs the large pages inside it, while a length rounded up to
// whole large pages would have its last one faulted in whole, up to 2 MiB
// of every block that nothing uses.
size_t mappedLength(size_t bytes) {
    return (bytes + kSmallPage - 1) / kSmallPage * kSmallPage;
}

struct KeptBlock {
    void* block;
    size_t length;   // mapped length
    uint64_t keptAt; // large requests made before it was let go
};

struct KeptBlocks {
    std::mutex mutex;
    std::vector<KeptBlock> blocks; // oldest first
    // Kept blocks handed out for a shorter request, with their mapped
    // length (their users know only the length they asked for).
    std::vector<KeptBlock> lent;
    size_t bytes = 0;
    uint64_t requests = 0;

    // A kept block of the length, the last let go first, else the shortest
    // one of at most twice the length (the last band of an image is lower
    // than the ones before it); null when none fits.
    void* take(size_t length) {
        std::lock_guard<std::mutex> lock(mutex);
        ++requests;
        size_t pick = blocks.size();
        for (size_t i = blocks.size(); i-- > 0;) {
            if (blocks[i].length == length) {
                pick = i;
                break;
            }
        }
        if (pick == blocks.size()) {
            for (size_t i = 0; i < blocks.size(); ++i) {
                const size_t l = blocks[i].length;
                if (l > length && l / 2 <= length &&
                    (pick == blocks.size() || l < blocks[pick].length))
                    pick = i;
            }
        }
        void* found = nullptr;
        if (pick < blocks.size()) {
            const KeptBlock b = blocks[pick];
            bool usable = true;
            if (b.length != length) {
                try {
                    lent.push_back(b);
                } catch (...) {
                    usable = false;
                }
            }
            if (usable) {
                found = b.block;
                blocks.erase(blocks.begin() + std::ptrdiff_t(pick));
                bytes -= b.length;
            }
        }
        // Blocks idle for kMaxIdleRequests go back; so do, when nothing
        // kept fits, the blocks shorter than the request: a band taller than
        // the ones before them needs blocks of its own, and within bands of
        // one shape every request finds its block.
        size_t left = 0;
        for (const KeptBlock& b : blocks) {
            if (requests - b.keptAt > kMaxIdleRequests || (found == nullptr && b.length < length)) {
                munmap(b.block, b.length);
                bytes -= b.length;
            } else {
                blocks[left++] = b;
            }
        }
        blocks.resize(left);
        return found;
    }
    // The mapped length of a block let go with the given length.
    size_t mappedLengthOf(void* block, size_t length) noexcept {
        std::lock_guard<std::mutex> lock(mutex);
        for (size_t i = 0; i < lent.size(); ++i) {
            if (lent[i].block == block) {
                length = lent[i].length;
                lent.erase(lent.begin() + std::ptrdiff_t(i));
                break;
            }
        }
        return length;
    }
    void releaseAll() noexcept {
        std::lock_guard<std::mutex> lock(mutex);
        for (const KeptBlock& b : blocks)
            munmap(b.block, b.length);
        blocks.clear();
        bytes = 0;
    }
    // False when the block is not kept (the caller unmaps it).
    bool keep(void* block, size_t length) noexcept {
        if (length > kMaxKeptBytes)
            return false;
        std::lock_guard<std::mutex> lock(mutex);
        while (!blocks.empty() &&
               (blocks.size() >= kMaxKeptBlocks || bytes + length > kMaxKeptBytes)) {
            munmap(blocks.front().block, blocks.front().length);
            bytes -= blocks.front().length;
            blocks.erase(blocks.begin());
        }
        try {
            blocks.push_back(KeptBlock{block, length, requests});
        } catch (...) {
            return false;
        }
        bytes += length;
        return true;
    }
};

// Made once and never destroyed: images held in statics are let go after
// the end of main. The system takes the kept blocks back with the process.
KeptBlocks& kept() {
    static KeptBlocks* blocks = new KeptBlocks;
    return *blocks;
}

// A mapped block of at least bytes (whole large pages), fresh (zero) or
// kept (as the last user left it).
void* mapBlock(size_t bytes, bool& fresh) {
    const size_t length = mappedLength(bytes);
    fresh = false;
    if (void* block = kept().take(length))
        return block;
    fresh = true;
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
} // namespace

void* allocateZeroed(size_t bytes) {
    if (t_forOverwrite)
        return allocateUncleared(bytes);
    if (bytes < kMapFrom)
        return std::calloc(bytes == 0 ? 1 : bytes, 1);
    bool fresh = false;
    void* block = mapBlock(bytes, fresh);
    if (block != nullptr && !fresh) {
        // A kept block is cleared on the pool.
        uint8_t* p = static_cast<uint8_t*>(block);
        vrl::ParallelChunks(int64_t(bytes), int64_t(kLargePage),
                            [p](int64_t, int64_t first, int64_t last) {
                                std::memset(p + first, 0, size_t(last - first));
                            });
    }
    return block;
}

void* allocateUncleared(size_t bytes) {
    if (bytes < kMapFrom)
        return std::malloc(bytes == 0 ? 1 : bytes);
    bool fresh = false;
    return mapBlock(bytes, fresh);
}

void releaseKeptBlocks() noexcept {
    kept().releaseAll();
}

void freeZeroed(void* block, size_t bytes) noexcept {
    if (block == nullptr)
        return;
    if (bytes < kMapFrom) {
        std::free(block);
        return;
    }
    const size_t length = kept().mappedLengthOf(block, mappedLength(bytes));
    if (!kept().keep(block, length))
        munmap(block, length);
}

IplDataStore::IplDataStore(const void* bytes, size_t length) {
    if (bytes == nullptr || length == 0) {
        data_.resize(length); // fresh storage: already zero
        return;
    }
    // Every byte is copied: the storage is not cleared first.
    {
        const ForOverwrite overwrite;
        data_.resize(length);
    }
    copyOnPool(data_.data(), static_cast<const uint8_t*>(bytes), length);
}

IplDataStore::~IplDataStore() = default;

IplDataStore::IplDataStore(const IplDataStore& other) {
    {
        const ForOverwrite overwrite;
        data_.resize(other.data_.size());
    }
    copyOnPool(data_.data(), other.data_.data(), data_.size());
}

IplDataStore& IplDataStore::operator=(const IplDataStore& other) {
    if (this != &other) {
        ByteBuffer copy;
        {
            const ForOverwrite overwrite;
            copy.resize(other.data_.size());
        }
        copyOnPool(copy.data(), other.data_.data(), copy.size());
        data_.swap(copy);
    }
    return *this;
}

bool IplDataStore::setData(const void* bytes, size_t length) {
    clear();
    if (!resizeFresh(data_, length, true)) {
        clear();
        return false;
    }
    if (bytes != nullptr && length != 0)
        std::memcpy(data_.data(), bytes, length);
    return true;
}

bool IplDataStore::setDataForOverwrite(size_t length) {
    clear();
    if (!resizeFresh(data_, length, false)) {
        clear();
        return false;
    }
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only a regular file has a length to read: a folder or a device opens
    // but reports no size that means anything (a folder seeks to ~8 EB).
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    const size_t length = ok ? static_cast<size_t>(st.st_size) : 0;
    if (ok) {
        try {
            bytes->resize(length);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    size_t done = 0;
    while (ok && done < length) {
        const ssize_t got = ::read(fd, bytes->data() + done, length - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = false; // an error, or the file shrank under us
            break;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return ok;
}

} // namespace ipl
