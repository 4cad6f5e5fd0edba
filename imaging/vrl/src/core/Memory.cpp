// The library's allocator: size ceiling, one global lock, block copies.
#include "vrl/core/Memory.h"

#include "vrl/core/Exception.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrl {

std::recursive_mutex g_mtx;

void EnsureDataSize(std::size_t size) {
    if (size > kMaxDataSize) {
        throw Exception(Exception::SIZE_ERROR, "Error in EnsureDataSize, data size is too large.");
    }
}

void* Alloc(std::size_t size) {
    EnsureDataSize(size);
    if (size == 0) {
        return nullptr;
    }
    void* p = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(g_mtx);
        p = std::malloc(size);
    }
    if (p == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in Alloc, malloc failed");
    }
    return p;
}

void Free(void* p) noexcept {
    std::lock_guard<std::recursive_mutex> lock(g_mtx);
    std::free(p);
}

namespace {

// Pixel buffers carry a header in front of the caller's bytes that says how
// the block was made. Large blocks are mapped from the system (with large
// pages where offered) and, when let go, kept for the next request of
// about their size: the buffers of one band are then reused by the next
// band instead of being faulted in again page by page.
struct BlockHeader {
    std::size_t capacity; // bytes after the header; 0 for a block from malloc
    std::size_t mapped;   // length of the mapping
    std::uint64_t keptAt; // large requests made before it was let go
    std::size_t asked;    // bytes its present user asked for
};
constexpr std::size_t kHeaderBytes = 64;
static_assert(sizeof(BlockHeader) <= kHeaderBytes);

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every block comes from malloc, so its checks see them.
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
constexpr std::size_t kKeepFrom = std::size_t{256} << 10;
constexpr std::size_t kPage = std::size_t{4} << 10;
// Blocks from this size on ask the system for large pages. They are mapped
// to their last small page all the same: the system backs the large pages
// that lie wholly inside the block, while a length rounded up to whole large
// pages would have its last one faulted in whole, up to 2 MiB of every
// block that nothing uses.
constexpr std::size_t kLargeFrom = std::size_t{4} << 20;
constexpr std::size_t kMaxKeptBytes = std::size_t{768} << 20;
constexpr std::size_t kMaxKeptBlocks = 48;
// A kept block that none of this many later large requests took is no
// longer part of the band's working set (an earlier band of another
// shape, the analysis before the bands): it goes back to the system, so
// the pool holds about what one band uses at once.
constexpr std::uint64_t kMaxIdleRequests = 256;

// Let-go large blocks, under g_mtx.
std::vector<BlockHeader*>& Kept() {
    static std::vector<BlockHeader*> blocks;
    return blocks;
}
std::size_t g_keptBytes = 0;
std::uint64_t g_largeRequests = 0;

void Unmap(BlockHeader* h) noexcept {
    munmap(h, h->mapped);
}

BlockHeader* MapBlock(std::size_t size) {
    const std::size_t length = (size + kHeaderBytes + kPage - 1) / kPage * kPage;
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        return nullptr;
    }
#ifdef MADV_HUGEPAGE
    if (size >= kLargeFrom) {
        madvise(p, length, MADV_HUGEPAGE);
    }
#endif
    auto* h = static_cast<BlockHeader*>(p);
    h->capacity = length - kHeaderBytes;
    h->mapped = length;
    return h;
}

// The smallest kept block that holds size bytes and is at most twice as
// large; null when there is none. A larger block taken for a small request
// leaves the next request of its own size to map a block afresh, which the
// bands' planes, worked on in the band's own buffer, would otherwise do
// band after band. Under g_mtx.
BlockHeader* TakeKept(std::size_t size) {
    std::vector<BlockHeader*>& kept = Kept();
    std::size_t best = kept.size();
    // Of equal fits the one let go last, so that spare blocks of a size
    // stay idle and go back instead of taking turns.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::size_t c = kept[i]->capacity;
        if (c >= size && c / 2 <= size && (best == kept.size() || c <= kept[best]->capacity)) {
            best = i;
        }
    }
    if (best == kept.size()) {
        return nullptr;
    }
    BlockHeader* h = kept[best];
    kept.erase(kept.begin() + std::ptrdiff_t(best));
    g_keptBytes -= h->mapped;
    return h;
}

// Gives back the kept blocks no request took for kMaxIdleRequests large
// requests (they are in the order they were let go). Under g_mtx.
void ReleaseIdleKept() noexcept {
    std::vector<BlockHeader*>& kept = Kept();
    std::size_t idle = 0;
    while (idle < kept.size() && g_largeRequests - kept[idle]->keptAt > kMaxIdleRequests) {
        g_keptBytes -= kept[idle]->mapped;
        Unmap(kept[idle]);
        ++idle;
    }
    kept.erase(kept.begin(), kept.begin() + std::ptrdiff_t(idle));
}

// Gives back the kept blocks too small for a request that none of them
// could serve: a band taller than the ones before them needs blocks of its
// own, and they would otherwise sit beside its working set until they went
// idle. Within bands of one shape every request finds a kept block, so
// none goes. Under g_mtx.
void ReleaseSmallerKept(std::size_t size) noexcept {
    std::vector<BlockHeader*>& kept = Kept();
    std::size_t left = 0;
    for (BlockHeader* h : kept) {
        if (h->capacity < size) {
            g_keptBytes -= h->mapped;
            Unmap(h);
        } else {
            kept[left++] = h;
        }
    }
    kept.resize(left);
}

} // namespace

void* AllocAligned(std::size_t size) {
    EnsureDataSize(size);
    if (size == 0) {
        return nullptr;
    }
    BlockHeader* h = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(g_mtx);
        if (kKeepBlocks && size >= kKeepFrom) {
            ++g_largeRequests;
            h = TakeKept(size);
            ReleaseIdleKept();
            if (h == nullptr) {
                ReleaseSmallerKept(size);
                h = MapBlock(size);
            }
        } else {
            h = static_cast<BlockHeader*>(std::malloc(size + kHeaderBytes));
            if (h != nullptr) {
                h->capacity = 0;
                h->mapped = 0;
                h->keptAt = 0;
            }
        }
    }
    if (h == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in Alloc, malloc failed");
    }
    h->asked = size;
    return reinterpret_cast<unsigned char*>(h) + kHeaderBytes;
}

void FreeAligned(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    auto* h = reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(p) - kHeaderBytes);
    std::lock_guard<std::recursive_mutex> lock(g_mtx);
    if (h->mapped == 0) {
        std::free(h);
        return;
    }
    // A block lent to a request of under three quarters of its size goes
    // back: kept, it would go on serving requests of that size with the
    // rest unused (a shorter first band's work image as a plane of every
    // later band), and the next such request maps a block of its own size.
    if (h->asked < h->capacity / 4 * 3) {
        Unmap(h);
        return;
    }
    std::vector<BlockHeader*>& kept = Kept();
    // Past the limits the oldest kept blocks go back to the system.
    while (!kept.empty() &&
           (g_keptBytes + h->mapped > kMaxKeptBytes || kept.size() >= kMaxKeptBlocks)) {
        g_keptBytes -= kept.front()->mapped;
        Unmap(kept.front());
        kept.erase(kept.begin());
    }
    if (h->mapped > kMaxKeptBytes) {
        Unmap(h);
        return;
    }
    h->keptAt = g_largeRequests;
    try {
        kept.push_back(h);
        g_keptBytes += h->mapped;
    } catch (...) {
        Unmap(h);
    }
}

void ReleaseKeptBlocks() noexcept {
    std::lock_guard<std::recursive_mutex> lock(g_mtx);
    for (BlockHeader* h : Kept()) {
        Unmap(h);
    }
    Kept().clear();
    g_keptBytes = 0;
}

void CopyBytes(const void* source, void* target, std::size_t bytes) {
    if (target == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in CopyTo, failed copy");
    }
    if (bytes != 0 && source != nullptr) {
        std::memcpy(target, source, bytes);
    }
}

namespace {

// Runs from this length on, in buffers from this size on, are streamed.
constexpr std::size_t kStreamFrom = std::size_t{16} << 10;
constexpr std::size_t kStreamBuffersFrom = std::size_t{8} << 20;

#if defined(__SSE2__)
// Bytes up to the target's next 16-byte boundary.
std::size_t HeadBytes(const void* target) noexcept {
    return (16 - (reinterpret_cast<std::uintptr_t>(target) & 15)) & 15;
}
#endif

} // namespace

void StreamBytes(const void* source, void* target, std::size_t bytes,
                 std::size_t bufferBytes) noexcept {
#if defined(__SSE2__)
    if (bytes >= kStreamFrom && bufferBytes >= kStreamBuffersFrom) {
        auto* to = static_cast<unsigned char*>(target);
        const auto* from = static_cast<const unsigned char*>(source);
        const std::size_t head = HeadBytes(to);
        std::memcpy(to, from, head);
        to += head;
        from += head;
        bytes -= head;
        for (; bytes >= 64; bytes -= 64, to += 64, from += 64) {
            const auto* in = reinterpret_cast<const __m128i*>(from);
            auto* out = reinterpret_cast<__m128i*>(to);
            const __m128i a = _mm_loadu_si128(in);
            const __m128i b = _mm_loadu_si128(in + 1);
            const __m128i c = _mm_loadu_si128(in + 2);
            const __m128i d = _mm_loadu_si128(in + 3);
            _mm_stream_si128(out, a);
            _mm_stream_si128(out + 1, b);
            _mm_stream_si128(out + 2, c);
            _mm_stream_si128(out + 3, d);
        }
        std::memcpy(to, from, bytes);
        // Streamed stores are ordered before whatever this thread writes
        // next, the end of its task included.
        _mm_sfence();
        return;
    }
#endif
    std::memcpy(target, source, bytes);
}

void StreamZeros(void* target, std::size_t bytes, std::size_t bufferBytes) noexcept {
#if defined(__SSE2__)
    if (bytes >= kStreamFrom && bufferBytes >= kStreamBuffersFrom) {
        auto* to = static_cast<unsigned char*>(target);
        const std::size_t head = HeadBytes(to);
        std::memset(to, 0, head);
        to += head;
        bytes -= head;
        const __m128i zero = _mm_setzero_si128();
        for (; bytes >= 64; bytes -= 64, to += 64) {
            auto* out = reinterpret_cast<__m128i*>(to);
            _mm_stream_si128(out, zero);
            _mm_stream_si128(out + 1, zero);
            _mm_stream_si128(out + 2, zero);
            _mm_stream_si128(out + 3, zero);
        }
        std::memset(to, 0, bytes);
        _mm_sfence();
        return;
    }
#endif
    std::memset(target, 0, bytes);
}

void CloneMemoryBytes(const void* source, std::size_t sourceCount, void* target,
                      std::size_t targetCount, std::size_t elementSize) {
    const std::size_t count = sourceCount < targetCount ? sourceCount : targetCount;
    if (source == nullptr || count == 0) {
        return;
    }
    if (target == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in CloneMemory, failed copy");
    }
    std::memcpy(target, source, count * elementSize);
}

} // namespace vrl
