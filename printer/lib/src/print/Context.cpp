// The band's raster, its creation and the extraction of its pixels.
#include "dp/print/Context.h"

#include "qmk/base/Compiler.h"
#include "vrl/ThreadCount.h"

#include <immintrin.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace dp::print {

namespace {

// A band's raster and its pixel block are hundreds of megabytes touched once:
// on huge pages the first touch costs one fault per 2 MiB instead of per 4 KiB.
void adviseHugePages(void* data, std::size_t size) {
    constexpr std::uintptr_t kHuge = 2u << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

// Runs work(first, end) over [0, count) in shares on `threads` threads, the
// first share on the caller's; a share with no thread to be had runs on the
// caller's too.
template <typename Work> void inShares(std::size_t count, unsigned int threads, const Work& work) {
    threads = static_cast<unsigned int>(
        std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    if (threads <= 1) {
        work(std::size_t{0}, count);
        return;
    }
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned int t = 1; t < threads; ++t) {
        const std::size_t first = std::min(count, t * share);
        const std::size_t end = std::min(count, first + share);
        if (first >= end) {
            continue;
        }
        try {
            workers.emplace_back(work, first, end);
        } catch (const std::system_error&) {
            work(first, end);
        }
    }
    work(std::size_t{0}, std::min(count, share));
    for (std::thread& worker : workers) {
        worker.join();
    }
}

// The pixel thread count for size bytes of memory work: one thread for each
// 4 MiB at most.
unsigned int threadsFor(std::size_t size, unsigned int threadCount = 0) {
    const unsigned int threads =
        threadCount != 0 ? threadCount : static_cast<unsigned int>(vrl::PixelThreadCount());
    constexpr std::size_t kBytesPerThread = 4u << 20;
    return static_cast<unsigned int>(std::clamp<std::size_t>(
        std::min<std::size_t>(threads, size / kBytesPerThread + 1), 1, threads == 0 ? 1 : threads));
}

// Sets size bytes to value on every core, in shares of whole 2 MiB pieces:
// a fresh raster's first touch (its page faults and the kernel's clearing of
// the pages) runs on all of them too.
void fillOnAllCores(std::uint8_t* data, std::size_t size, int value) {
    constexpr std::size_t kPiece = 2u << 20;
    const std::size_t pieces = (size + kPiece - 1) / kPiece;
    inShares(pieces, threadsFor(size), [&](std::size_t first, std::size_t end) {
        const std::size_t from = first * kPiece;
        const std::size_t to = std::min(size, end * kPiece);
        std::memset(data + from, value, to - from);
    });
}

// The memory of the last large raster freed, for the next band.
struct KeptRaster {
    std::mutex mutex;
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t capacity = 0;
};

KeptRaster& keptRaster() {
    static KeptRaster kept;
    return kept;
}

// Below this a raster is made afresh: faulting it in costs little.
constexpr std::size_t kKeptRasterMinimum = 16u << 20;

} // namespace

Context::Context(int width, int height, unsigned int bitsPerComponent, const Transform& transform)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , bitsPerComponent_(bitsPerComponent)
    , bytesPerRow_(static_cast<std::size_t>((bitsPerComponent + 7) / 8) * width_ * 4)
    , transform_(transform) {
    const std::size_t size = bytesPerRow_ * static_cast<std::size_t>(height_);
    if (size == 0) {
        return;
    }
    if (size >= kKeptRasterMinimum) {
        KeptRaster& kept = keptRaster();
        const std::lock_guard guard(kept.mutex);
        if (kept.pixels && kept.capacity >= size) {
            pixels_ = std::move(kept.pixels);
            capacity_ = kept.capacity;
            kept.capacity = 0;
        }
    }
    if (!pixels_) {
        pixels_.reset(new (std::nothrow) std::uint8_t[size]);
        if (!pixels_) {
            return;
        }
        capacity_ = size;
        adviseHugePages(pixels_.get(), size);
    }
    // White: every component at its largest value, at 8 and 16 bits alike.
    fillOnAllCores(pixels_.get(), size, 0xFF);
}

Context::~Context() {
    if (!pixels_ || capacity_ < kKeptRasterMinimum) {
        return;
    }
    KeptRaster& kept = keptRaster();
    const std::lock_guard guard(kept.mutex);
    // The larger of the two is kept: it serves every band of the print.
    if (!kept.pixels || kept.capacity < capacity_) {
        kept.pixels = std::move(pixels_);
        kept.capacity = capacity_;
    }
}

void ContextCreator::releaseKeptRasters() {
    KeptRaster& kept = keptRaster();
    std::unique_ptr<std::uint8_t[]> released;
    {
        const std::lock_guard guard(kept.mutex);
        released = std::move(kept.pixels);
        kept.capacity = 0;
    }
}

std::size_t ContextCreator::keptRasterBytes() {
    KeptRaster& kept = keptRaster();
    const std::lock_guard guard(kept.mutex);
    return kept.pixels ? kept.capacity : 0;
}

std::unique_ptr<Context> ContextCreator::createBitmapContext(
    const geometry::Rect<int>& bandRect_px, const geometry::Rect<double>& bandRect_gunit,
    const geometry::Size<int>& canvasSize_px, const geometry::Size<double>& canvasSize_gunit,
    unsigned int bitsPerComponent) {
    const double sx =
        canvasSize_gunit.width() > 0.0 ? canvasSize_px.width() / canvasSize_gunit.width() : 0.0;
    const double sy =
        canvasSize_gunit.height() > 0.0 ? canvasSize_px.height() / canvasSize_gunit.height() : 0.0;
    // Canvas points to band pixels with the band's top at row 0: the macOS
    // bitmap's upward flip is not needed for a raster whose rows go downwards.
    const Context::Transform transform{sx, 0.0, 0.0, sy, 0.0, -bandRect_gunit.y * sy};
    return std::make_unique<Context>(bandRect_px.width, bandRect_px.height, bitsPerComponent,
                                     transform);
}

namespace {

template <typename Sample>
void packRows(const std::uint8_t* source, std::size_t stride, std::uint8_t* target,
              std::size_t width, std::size_t firstRow, std::size_t endRow) {
    const std::size_t packedRow = width * 3 * sizeof(Sample);
    for (std::size_t row = firstRow; row < endRow; ++row) {
        const auto* in = reinterpret_cast<const Sample*>(source + row * stride);
        auto* out = reinterpret_cast<Sample*>(target + row * packedRow);
        // Red, green and blue of each pixel; the fourth component is dropped.
        for (std::size_t x = 0; x < width; ++x) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            in += 4;
            out += 3;
        }
    }
}

// The first whole 64-byte runs of width pixels of `from` packed to `to`,
// with AVX-512 (byte and word operations); returns the pixels done. Each
// 128-bit lane's pixels drop their fourth components into 12 bytes, then
// the lanes' 12 bytes are joined into 48. A run is loaded before its 48
// bytes are stored, which end before the next run's pixels when `to` is at
// or before `from`: in place too. (The masked forms spare gcc's intrinsics
// their undefined inputs.)
template <typename Sample>
__attribute__((target("avx512f,avx512bw"))) std::size_t
packRuns(const std::uint8_t* from, std::uint8_t* to, std::size_t width) {
    constexpr std::size_t kPixels = 64 / (4 * sizeof(Sample));
    const __m512i lanes =
        sizeof(Sample) == 1
            ? _mm512_maskz_broadcast_i32x4(
                  0xFFFF, _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1))
            : _mm512_maskz_broadcast_i32x4(
                  0xFFFF, _mm_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1));
    const __m512i joined =
        _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 15, 15, 15);
    std::size_t x = 0;
    for (; x + kPixels <= width; x += kPixels) {
        const __m512i run = _mm512_loadu_si512(from + x * 4 * sizeof(Sample));
        _mm512_mask_storeu_epi32(
            to + x * 3 * sizeof(Sample), 0x0FFF,
            _mm512_maskz_permutexvar_epi32(0x0FFF, joined, _mm512_shuffle_epi8(run, lanes)));
    }
    return x;
}

// Rows [firstRow, endRow) of the rectangle packed in place, each in order:
// a row's packed pixels start at or before its pixels in the raster, and
// each pixel (or run of them) is read before anything is written over it.
template <typename Sample>
void packRowsInPlace(std::uint8_t* raster, std::size_t origin, std::size_t stride,
                     std::size_t width, std::size_t firstRow, std::size_t endRow) {
    static const bool avx512 = qmk::base::cpu::avx512f() && qmk::base::cpu::avx512bw();
    const std::size_t packedRow = width * 3 * sizeof(Sample);
    for (std::size_t row = firstRow; row < endRow; ++row) {
        const std::uint8_t* from = raster + origin + row * stride;
        std::uint8_t* to = raster + row * packedRow;
        std::size_t x = avx512 ? packRuns<Sample>(from, to, width) : 0;
        for (; x < width; ++x) {
            Sample pixel[3];
            std::memcpy(pixel, from + x * 4 * sizeof(Sample), sizeof pixel);
            std::memcpy(to + x * 3 * sizeof(Sample), pixel, sizeof pixel);
        }
    }
}

// Checks the arguments of an extraction; the block's size, or 0 when they
// do not hold.
std::uint64_t extractionBytes(const Context& context, const geometry::Rect<int>& rect,
                              unsigned int bitsPerComponent) {
    if (context.data() == nullptr || rect.x < 0 || rect.y < 0 || rect.width <= 0 ||
        rect.height <= 0 || rect.x + rect.width > context.width() ||
        rect.y + rect.height > context.height() ||
        (bitsPerComponent != 8 && bitsPerComponent != 16) ||
        bitsPerComponent != context.bitsPerComponent()) {
        return 0;
    }
    return static_cast<std::uint64_t>(rect.width) * static_cast<std::uint64_t>(rect.height) * 4 *
           ((bitsPerComponent + 7) / 8);
}

} // namespace

Result ContextRasterizer::packInPlace(Context& context, const geometry::Rect<int>& rect,
                                      unsigned int bitsPerComponent, PrintBuffer* block,
                                      std::uint32_t* size, unsigned int threadCount) {
    const std::uint64_t total = extractionBytes(context, rect, bitsPerComponent);
    if (total == 0 || block == nullptr || size == nullptr) {
        return ResultOperationFailed;
    }
    if (total > UINT32_MAX) {
        return ResultNoMemory;
    }
    const std::size_t bytes = (bitsPerComponent + 7) / 8;
    const std::size_t width = static_cast<std::size_t>(rect.width);
    const std::size_t height = static_cast<std::size_t>(rect.height);
    const std::size_t stride = context.bytesPerRow();
    const std::size_t origin =
        static_cast<std::size_t>(rect.y) * stride + static_cast<std::size_t>(rect.x) * 4 * bytes;
    const std::size_t packedRow = width * 3 * bytes;
    std::uint8_t* raster = context.data();
    // Rows [first, end) are packed at once, in shares of rows, when the
    // packed bytes of row end - 1 end at or before the pixels of row first:
    // then no row writes where another still reads. The packed rows run
    // behind the raster's by a quarter, so the waves grow by a third each.
    for (std::size_t first = 0; first < height;) {
        const std::size_t end =
            std::clamp<std::size_t>((origin + first * stride) / packedRow, first + 1, height);
        inShares(end - first, threadsFor((end - first) * stride, threadCount),
                 [&](std::size_t from, std::size_t to) {
                     if (bytes == 1) {
                         packRowsInPlace<std::uint8_t>(raster, origin, stride, width, first + from,
                                                       first + to);
                     } else {
                         packRowsInPlace<std::uint16_t>(raster, origin, stride, width, first + from,
                                                        first + to);
                     }
                 });
        first = end;
    }
    const std::size_t packed = packedRow * height;
    fillOnAllCores(raster + packed, static_cast<std::size_t>(total) - packed, 0);
    *block =
        PrintBuffer{raster, static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(packed)};
    *size = block->size;
    return ResultSuccess;
}

Result ContextRasterizer::createBitmap(const Context& context, const geometry::Rect<int>& rect,
                                       unsigned int bitsPerComponent, PrintBuffer* block,
                                       std::uint32_t* size, unsigned int threadCount) {
    const std::uint64_t total = extractionBytes(context, rect, bitsPerComponent);
    if (total == 0 || block == nullptr || size == nullptr) {
        return ResultOperationFailed;
    }
    const std::size_t bytes = (bitsPerComponent + 7) / 8;
    const std::size_t width = static_cast<std::size_t>(rect.width);
    const std::size_t height = static_cast<std::size_t>(rect.height);
    if (total > UINT32_MAX) {
        return ResultNoMemory;
    }
    // A block of the band before with room enough is filled again: its
    // pages are already the process's, so the next band does not wait on
    // the kernel clearing fresh ones.
    PrintBuffer out = *block;
    if (out.data == nullptr || out.size < total) {
        if (DumpUtilAllocPrintBuffer(&out, static_cast<std::uint32_t>(total), false) != 0) {
            *block = out;
            return ResultNoMemory;
        }
        adviseHugePages(out.data, total);
    }
    out.size = static_cast<std::uint32_t>(total);
    // Only the part past the packed pixels is left over; it reads as zeros.
    const std::size_t packed = width * height * 3 * bytes;
    const std::size_t tail = total - packed;

    const std::uint8_t* origin = context.data() +
                                 static_cast<std::size_t>(rect.y) * context.bytesPerRow() +
                                 static_cast<std::size_t>(rect.x) * 4 * bytes;
    const std::size_t stride = context.bytesPerRow();
    // Rows are independent: small bands on the caller's thread, large ones
    // in shares of rows on every core; each share also clears its part of
    // the rest, so the fresh block is first touched on every core.
    auto pack = [&](std::size_t first, std::size_t end) {
        if (bytes == 1) {
            packRows<std::uint8_t>(origin, stride, out.data, width, first, end);
        } else {
            packRows<std::uint16_t>(origin, stride, out.data, width, first, end);
        }
        const std::size_t from = tail * first / height;
        const std::size_t to = tail * end / height;
        std::memset(out.data + packed + from, 0, to - from);
    };
    inShares(height, threadsFor(total, threadCount), pack);
    out.used = static_cast<std::uint32_t>(packed);
    *block = out;
    *size = out.size;
    return ResultSuccess;
}

} // namespace dp::print
