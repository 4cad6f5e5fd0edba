// The library's allocator: size ceiling, one global lock, block copies.
#include "vrl/core/Memory.h"

#include "vrl/core/Exception.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VRL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VRL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VRL_POISON(p, n) ((void)(p), (void)(n))
#define VRL_UNPOISON(p, n) ((void)(p), (void)(n))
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
// Blocks from this size up to kKeepFrom are mapped and given back whole
// when let go; smaller ones come from malloc. A pool worker's block of a
// hundred kilobytes or more (a segment's weights for the band) would
// otherwise sit in the worker's own C-library heap, whose top the C
// library keeps.
constexpr std::size_t kMapFrom = std::size_t{64} << 10;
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
        } else if (kKeepBlocks && size >= kMapFrom) {
            h = MapBlock(size);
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
    if (h->asked < h->capacity / 4 * 3 || h->asked < kKeepFrom) {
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

namespace {

// Every piece of scratch has this in front of it.
struct ScratchHeader {
    ScratchHeader* below;    // the piece taken before it on its thread; null at the bottom
    std::size_t block;       // the block it sits in
    std::size_t offset;      // where this header starts in that block
    std::size_t bytes;       // header and piece, rounded up to kScratchAlign
    const void* owner;       // the thread's stack; null for a block of its own
    std::atomic<bool> freed; // let go, waiting for the pieces above it
};
constexpr std::size_t kScratchAlign = 64;
static_assert(sizeof(ScratchHeader) <= kScratchAlign);
// A thread's smallest block.
constexpr std::size_t kFirstScratchBlock = std::size_t{64} << 10;

// A block of scratch, mapped and given back whole (not carved from the
// thread's C-library heap nor kept for others: a thread holds it as long
// as it needs about that much). From malloc under AddressSanitizer, as
// every block is. Its capacity is written to `capacity`.
unsigned char* NewScratchBlock(std::size_t bytes, std::size_t& capacity) {
    if (!kKeepBlocks) {
        capacity = bytes;
        return static_cast<unsigned char*>(AllocAligned(bytes));
    }
    BlockHeader* h = MapBlock(bytes);
    if (h == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in Alloc, malloc failed");
    }
    h->asked = bytes;
    capacity = h->capacity;
    return reinterpret_cast<unsigned char*>(h) + kHeaderBytes;
}

void DeleteScratchBlock(unsigned char* base) noexcept {
    if (!kKeepBlocks) {
        FreeAligned(base);
        return;
    }
    Unmap(reinterpret_cast<BlockHeader*>(base - kHeaderBytes));
}

struct ThreadScratch;

// Every thread's scratch, so that ReleaseKeptBlocks can give back the
// blocks of threads that hold no piece. Never destroyed: pool workers end
// after the program's static objects.
std::mutex& ScratchThreadsMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<ThreadScratch*>& ScratchThreads() {
    static auto* threads = new std::vector<ThreadScratch*>;
    return *threads;
}

// A thread's scratch: blocks used from the first up; the pieces of each
// block are stacked from its start, those above `active` are empty.
struct ThreadScratch {
    struct Block {
        unsigned char* base;
        std::size_t capacity;
        std::size_t used;
    };
    std::vector<Block> blocks;
    std::size_t active = 0;
    ScratchHeader* top = nullptr;
    std::size_t held = 0; // bytes of the pieces not yet reclaimed
    std::size_t most = 0; // the most held at once since the stack was last empty

    // Held by the thread while it takes or reclaims a piece and by
    // ReleaseKeptBlocks while it gives back the blocks; only the latter can
    // make the thread wait.
    std::mutex mutex;

    ThreadScratch() {
        std::lock_guard<std::mutex> lock(ScratchThreadsMutex());
        ScratchThreads().push_back(this);
    }
    ThreadScratch(const ThreadScratch&) = delete;
    ThreadScratch& operator=(const ThreadScratch&) = delete;
    // At the thread's end the blocks go straight back to the system,
    // without the library's lock: the pool's workers end at the program's
    // exit, when the library's own objects may already be gone.
    ~ThreadScratch() {
        {
            std::lock_guard<std::mutex> lock(ScratchThreadsMutex());
            std::vector<ThreadScratch*>& threads = ScratchThreads();
            threads.erase(std::find(threads.begin(), threads.end(), this));
        }
        for (const Block& b : blocks) {
            VRL_UNPOISON(b.base, b.capacity);
            auto* h = reinterpret_cast<BlockHeader*>(b.base - kHeaderBytes);
            if (h->mapped == 0) {
                std::free(h);
            } else {
                Unmap(h);
            }
        }
    }

    static void DropBlock(const Block& b) noexcept {
        VRL_UNPOISON(b.base, b.capacity);
        DeleteScratchBlock(b.base);
    }

    // Adds an empty block of at least `bytes` above the active one (those
    // above it, empty and too small, go back first) and makes it active.
    void AddBlock(std::size_t bytes) {
        while (blocks.size() > active + 1) {
            DropBlock(blocks.back());
            blocks.pop_back();
        }
        std::size_t capacity = 0;
        unsigned char* base = NewScratchBlock(std::max(bytes, kFirstScratchBlock), capacity);
        try {
            blocks.push_back({base, capacity, 0});
        } catch (...) {
            DeleteScratchBlock(base);
            throw;
        }
        VRL_POISON(base, capacity);
        active = blocks.size() - 1;
    }

    void* Take(std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        const std::size_t bytes =
            kScratchAlign + (size + kScratchAlign - 1) / kScratchAlign * kScratchAlign;
        for (;;) {
            if (!blocks.empty() && blocks[active].used + bytes <= blocks[active].capacity) {
                break;
            }
            if (active + 1 < blocks.size() && blocks[active + 1].capacity >= bytes) {
                ++active;
                continue;
            }
            AddBlock(bytes);
        }
        Block& b = blocks[active];
        VRL_UNPOISON(b.base + b.used, kScratchAlign + size);
        auto* h = new (b.base + b.used) ScratchHeader{top, active, b.used, bytes, this, {false}};
        b.used += bytes;
        top = h;
        held += bytes;
        most = std::max(most, held);
        return reinterpret_cast<unsigned char*>(h) + kScratchAlign;
    }

    // Reclaims the let-go pieces on top. Once the stack is empty, scratch
    // that spilled into several blocks is gathered into one block of the
    // most held at once, so that the next pieces like these fit in one.
    void Reclaim() noexcept {
        std::lock_guard<std::mutex> lock(mutex);
        while (top != nullptr && top->freed.load(std::memory_order_acquire)) {
            ScratchHeader* h = top;
            top = h->below;
            held -= h->bytes;
            active = h->block;
            blocks[active].used = h->offset;
            const std::size_t bytes = h->bytes;
            h->~ScratchHeader();
            VRL_POISON(h, bytes);
        }
        if (top != nullptr) {
            return;
        }
        if (blocks.size() > 1) {
            for (const Block& b : blocks) {
                DropBlock(b);
            }
            blocks.clear();
            active = 0;
            try {
                AddBlock(most);
            } catch (...) {
                // No block now: the next piece makes one.
            }
        }
        most = 0;
    }

    // Gives back the blocks when the thread holds no piece.
    void ReleaseIdle() noexcept {
        std::lock_guard<std::mutex> lock(mutex);
        if (top != nullptr) {
            return;
        }
        for (const Block& b : blocks) {
            DropBlock(b);
        }
        blocks.clear();
        active = 0;
        most = 0;
    }
};

thread_local ThreadScratch t_scratch;

void ReleaseIdleScratch() noexcept {
    std::lock_guard<std::mutex> lock(ScratchThreadsMutex());
    for (ThreadScratch* s : ScratchThreads()) {
        s->ReleaseIdle();
    }
}

} // namespace

void* TakeScratch(std::size_t size) {
    EnsureDataSize(size);
    if (size == 0) {
        return nullptr;
    }
    if (size > kMaxThreadScratch) {
        void* block = AllocAligned(size + kScratchAlign);
        auto* h = new (block) ScratchHeader{nullptr, 0, 0, 0, nullptr, {false}};
        return reinterpret_cast<unsigned char*>(h) + kScratchAlign;
    }
    return t_scratch.Take(size);
}

void GiveScratch(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    auto* h = reinterpret_cast<ScratchHeader*>(static_cast<unsigned char*>(p) - kScratchAlign);
    // Read before the piece is marked let go: from then on its owner may
    // reclaim it (and reuse its bytes) at any moment.
    const void* owner = h->owner;
    if (owner == nullptr) {
        FreeAligned(h);
        return;
    }
    h->freed.store(true, std::memory_order_release);
    if (owner == &t_scratch) {
        t_scratch.Reclaim();
    }
}

void ReleaseKeptBlocks() noexcept {
    // The scratch of every thread that holds no piece goes back too: the
    // pool's workers would otherwise keep what the last loops needed (an
    // analysis' pieces beside the bands').
    ReleaseIdleScratch();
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
