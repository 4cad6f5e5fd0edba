// Plane distribution, bit-depth conversion and line compression.
#include "dp/rasterprint/RasterWorkers.h"

#include "qmk/base/Compiler.h"
#include "qzwssgrc/Sgrc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Loops built twice, for AVX2 and for the base instruction set, the form
// the processor runs read once, as the library loads; the bytes are the same
// either way. A loop on a depth D is defined as nameIn<D>, and name<D>
// runs it in the chosen form.
#define DP_AVX2_OR_BASE(...) MQT_FOR_PROCESSOR(avx2, __VA_ARGS__)
#if defined(__x86_64__)
namespace {
const bool rasterRunsAvx2 = qmk::base::cpu::avx2();
} // namespace
#endif
// clang-format off
#if defined(__x86_64__)
#define DP_AVX2_OR_BASE_OF_DEPTH(name, params, args)                                   \
    template <unsigned D> [[gnu::target("avx2")]] void name##Avx2 params {             \
        name##In<D> args;                                                              \
    }                                                                                  \
    template <unsigned D> void name params {                                           \
        if (rasterRunsAvx2) {                                                          \
            name##Avx2<D> args;                                                        \
        } else {                                                                       \
            name##In<D> args;                                                          \
        }                                                                              \
    }
#else
#define DP_AVX2_OR_BASE_OF_DEPTH(name, params, args)                                   \
    template <unsigned D> void name params { name##In<D> args; }
#endif
// clang-format on

namespace dp::print {

namespace {

// The sample is taken in the processor's own byte order and, through memcpy, at any alignment. The
// index is widened before the multiplication, so 2 * i does not wrap at 32 bits where std::size_t
// is wider.
inline std::uint16_t sample16(const std::uint8_t* p, std::uint32_t i) {
    std::uint16_t s;
    std::memcpy(&s, p + 2 * std::size_t{i}, sizeof s);
    return s;
}

inline void store16(std::uint8_t* p, std::uint32_t i, std::uint16_t s) {
    std::memcpy(p + 2 * std::size_t{i}, &s, sizeof s);
}

// Packs groups of samples most significant bit first; `get` gives sample i
// as a 16-bit value (the fill beyond n). The whole group is read before it
// is written, so a narrowing conversion may run in place.
template <class Get> void pack12(std::uint8_t* out, std::uint32_t n, std::uint16_t fill, Get get) {
    // Only the top 12 bits of each sample go out; the low 4 are cut, not rounded. With s0 = 0x1234
    // and s1 = 0x5678 the bytes are 0x12, 0x35, 0x67: the middle one joins the last digit of 0x123
    // to the first of 0x567.
    auto put = [&out](std::uint16_t s0, std::uint16_t s1) {
        out[0] = static_cast<std::uint8_t>(s0 >> 8);
        out[1] = static_cast<std::uint8_t>((s0 & 0xF0) | (s1 >> 12));
        out[2] = static_cast<std::uint8_t>(s1 >> 4);
        out += 3;
    };
    std::uint32_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const std::uint16_t s0 = get(i);
        const std::uint16_t s1 = get(i + 1);
        put(s0, s1);
    }
    // An odd n leaves one sample, which shares its 3-byte group with the fill, so the output ends
    // on a whole group: n = 5 gives 9 bytes.
    if (i < n)
        put(get(i), fill);
}

template <class Get> void pack10(std::uint8_t* out, std::uint32_t n, std::uint16_t fill, Get get) {
    // The top 10 bits of four samples fill 5 bytes, split 8, 2 + 6, 4 + 4, 6 + 2 and 8. Samples
    // 0xFFC0, 0, 0xFFC0, 0 give 0xFF, 0xC0, 0x0F, 0xFC, 0x00. The masks keep the cut low 6 bits of
    // a sample out of its neighbour's place.
    auto put = [&out](std::uint16_t s0, std::uint16_t s1, std::uint16_t s2, std::uint16_t s3) {
        out[0] = static_cast<std::uint8_t>(s0 >> 8);
        out[1] = static_cast<std::uint8_t>((s0 & 0xC0) | (s1 >> 10));
        out[2] = static_cast<std::uint8_t>(((s1 >> 2) & 0xF0) | (s2 >> 12));
        out[3] = static_cast<std::uint8_t>(((s2 >> 4) & 0xFC) | (s3 >> 14));
        out[4] = static_cast<std::uint8_t>(s3 >> 6);
        out += 5;
    };
    std::uint32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const std::uint16_t s0 = get(i), s1 = get(i + 1), s2 = get(i + 2), s3 = get(i + 3);
        put(s0, s1, s2, s3);
    }
    // One to three samples are left, so get is asked only for indexes below n and the fourth place
    // takes the fill. Reading i + 3 here would run past the source line.
    if (i < n) {
        const std::uint16_t s0 = get(i);
        const std::uint16_t s1 = i + 1 < n ? get(i + 1) : fill;
        const std::uint16_t s2 = i + 2 < n ? get(i + 2) : fill;
        put(s0, s1, s2, fill);
    }
}

// An 8-bit sample widened to 16 bits by repeating it (v × 257), so its top
// bits give the 10- and 12-bit values (v << 2 | v >> 6, v << 4 | v >> 4).
inline std::uint16_t widen(std::uint8_t v) {
    // For example 0xAB * 257 = 0xABAB, whose top 10 bits are 0x2AE and top 12 bits 0xABA. 0xFF
    // becomes 0xFFFF, so full scale stays full scale at either depth.
    return static_cast<std::uint16_t>(v * 257u);
}

// Whether two byte ranges share a byte.
inline bool overlaps(const std::uint8_t* a, std::size_t aSize, const std::uint8_t* b,
                     std::size_t bSize) {
    // Compared as integers, since < on pointers into different buffers has no specified result.
    // The ends are exclusive: 10-byte ranges at 100 and 110 only touch, 110 < 100 + 10 fails, and
    // they count as apart.
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x < y + bSize && y < x + aSize;
}

inline bool overlaps(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    return overlaps(a, n, b, n);
}

// The whole-line loops of the SLICV path, over buffers that do not overlap
// (or, for the in-place one, the same buffer read and written at one
// index), so that the compiler vectorises them; built for AVX2 as well and
// chosen when the processor has it. They give the same bytes as the
// sample-by-sample loops they replace.

// Plane 2k gets the high byte and plane 2k + 1 the low byte of sample k.
template <typename Plane>
inline void putSix(Plane p0, Plane p1, Plane p2, Plane p3, Plane p4, Plane p5, std::uint32_t i,
                   std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    p0[i] = static_cast<std::uint8_t>(r >> 8);
    p1[i] = static_cast<std::uint8_t>(r);
    p2[i] = static_cast<std::uint8_t>(g >> 8);
    p3[i] = static_cast<std::uint8_t>(g);
    p4[i] = static_cast<std::uint8_t>(b >> 8);
    p5[i] = static_cast<std::uint8_t>(b);
}

// Inlining is required: the loop is then compiled inside its caller and takes that caller's
// instruction set, which is how one body yields both an AVX2 and a base form. As an ordinary call
// it would run the base code in both.
[[gnu::always_inline]] inline void
splitSixIn(const std::uint8_t* __restrict source, std::uint8_t* __restrict p0,
           std::uint8_t* __restrict p1, std::uint8_t* __restrict p2, std::uint8_t* __restrict p3,
           std::uint8_t* __restrict p4, std::uint8_t* __restrict p5, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint16_t r, g, b;
        std::memcpy(&r, source + 6 * std::size_t{i}, 2);
        std::memcpy(&g, source + 6 * std::size_t{i} + 2, 2);
        std::memcpy(&b, source + 6 * std::size_t{i} + 4, 2);
        putSix(p0, p1, p2, p3, p4, p5, i, r, g, b);
    }
}

DP_AVX2_OR_BASE(void, splitSix,
                (const std::uint8_t* __restrict source, std::uint8_t* __restrict p0,
                 std::uint8_t* __restrict p1, std::uint8_t* __restrict p2,
                 std::uint8_t* __restrict p3, std::uint8_t* __restrict p4,
                 std::uint8_t* __restrict p5, std::uint32_t n),
                (source, p0, p1, p2, p3, p4, p5, n), splitSixIn(source, p0, p1, p2, p3, p4, p5, n);)

// The high-byte plane: its top 8 - D bits, under the fill's low D bits.
template <unsigned D>
[[gnu::always_inline]] inline void slicvHighIn(std::uint8_t* __restrict destination,
                                               const std::uint8_t* __restrict high,
                                               std::uint8_t fill, std::uint32_t n) {
    // With D = 4, fill 0xFF and a high byte 0xAB, mask is 0x0F, top is 0xF0 and the output 0xFA.
    // With D = 6 the same input gives top 0xFC and output 0xFE.
    constexpr std::uint8_t mask = (1u << D) - 1;
    const auto top = static_cast<std::uint8_t>((fill & mask) << (8 - D));
    for (std::uint32_t i = 0; i < n; ++i)
        destination[i] = static_cast<std::uint8_t>(top | (high[i] >> D));
}

DP_AVX2_OR_BASE_OF_DEPTH(slicvHigh,
                         (std::uint8_t* __restrict destination, const std::uint8_t* __restrict high,
                          std::uint8_t fill, std::uint32_t n),
                         (destination, high, fill, n))

// The same, keeping the high bytes in kept.
template <unsigned D>
[[gnu::always_inline]] inline void
slicvHighKeptIn(std::uint8_t* __restrict destination, std::uint8_t* __restrict kept,
                const std::uint8_t* __restrict high, std::uint8_t fill, std::uint32_t n) {
    constexpr std::uint8_t mask = (1u << D) - 1;
    const auto top = static_cast<std::uint8_t>((fill & mask) << (8 - D));
    for (std::uint32_t i = 0; i < n; ++i) {
        kept[i] = high[i];
        destination[i] = static_cast<std::uint8_t>(top | (high[i] >> D));
    }
}

DP_AVX2_OR_BASE_OF_DEPTH(slicvHighKept,
                         (std::uint8_t* __restrict destination, std::uint8_t* __restrict kept,
                          const std::uint8_t* __restrict high, std::uint8_t fill, std::uint32_t n),
                         (destination, kept, high, fill, n))

// The low-byte plane: the high byte's low D bits over the low byte's top
// 8 - D bits.
template <unsigned D>
[[gnu::always_inline]] inline void slicvLowIn(std::uint8_t* __restrict destination,
                                              const std::uint8_t* __restrict high,
                                              const std::uint8_t* __restrict low, std::uint32_t n) {
    // Continues the example of slicvHighIn: sample 0xABCD with D = 4 gives (0xB << 4) | 0xC =
    // 0xBC, so the two planes together read 0xFABC, the sample shifted right by 4 with fill above
    // it. With D = 6 the pair is 0xFE, 0xAF.
    constexpr std::uint8_t mask = (1u << D) - 1;
    for (std::uint32_t i = 0; i < n; ++i)
        destination[i] = static_cast<std::uint8_t>(((high[i] & mask) << (8 - D)) | (low[i] >> D));
}

DP_AVX2_OR_BASE_OF_DEPTH(slicvLow,
                         (std::uint8_t* __restrict destination, const std::uint8_t* __restrict high,
                          const std::uint8_t* __restrict low, std::uint32_t n),
                         (destination, high, low, n))

template <unsigned D>
[[gnu::always_inline]] inline void
slicvLowInPlaceIn(std::uint8_t* line, const std::uint8_t* __restrict high, std::uint32_t n) {
    // Byte i is read before it is overwritten and no other byte of line is needed for it, so the
    // low bytes may be their own destination. The high bytes have to come from a separate copy.
    constexpr std::uint8_t mask = (1u << D) - 1;
    for (std::uint32_t i = 0; i < n; ++i)
        line[i] = static_cast<std::uint8_t>(((high[i] & mask) << (8 - D)) | (line[i] >> D));
}

DP_AVX2_OR_BASE_OF_DEPTH(slicvLowInPlace,
                         (std::uint8_t * line, const std::uint8_t* __restrict high,
                          std::uint32_t n),
                         (line, high, n))

} // namespace

bool ConvertBit::acceptable(const std::uint8_t* destination, std::uint32_t destinationSize,
                            const std::uint8_t* source, std::uint32_t n) const {
    // An empty line is refused like a null pointer or a short destination, so a Convert result of
    // 0 means that nothing was written. The size test asks the converter's own
    // GetOutputBufferNeedByteSize and so follows its depth.
    return destination != nullptr && source != nullptr && n != 0 &&
           GetOutputBufferNeedByteSize(n) <= destinationSize;
}

// ---------------------------------------------------------------- 8 to ...

std::uint32_t ConvertBit8to8::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return n;
}
std::uint32_t ConvertBit8to8::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                      const std::uint8_t* source, std::uint32_t n, std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n))
        return 0;
    if (destination != source)
        std::memmove(destination, source, n);
    return n;
}

std::uint32_t ConvertBit8to16::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return 2 * n;
}
std::uint32_t ConvertBit8to16::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                       const std::uint8_t* source, std::uint32_t n, std::uint32_t) {
    // Equal pointers are refused because the output outgrows the input: the first step writes
    // bytes 0 and 1, which would destroy source[1] before it is read.
    if (!acceptable(destination, destinationSize, source, n) || destination == source)
        return 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        destination[2 * i] = source[i];
        destination[2 * i + 1] = source[i];
    }
    return 2 * n;
}

std::uint32_t ConvertBit8to12::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return (n + 1) / 2 * 3;
}
std::uint32_t ConvertBit8to12::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                       const std::uint8_t* source, std::uint32_t n, std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n) || destination == source)
        return 0;
    // Only the low byte of fill_ counts here, widened like a sample. Samples 0xAB, 0xCD become
    // 0xABAB, 0xCDCD and leave as 0xAB, 0xAC, 0xDC.
    pack12(destination, n, widen(static_cast<std::uint8_t>(fill_)),
           [source](std::uint32_t i) { return widen(source[i]); });
    return GetOutputBufferNeedByteSize(n);
}

std::uint32_t ConvertBit8to10::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    // Rounds up to whole groups of four samples in 5 bytes: n = 4 needs 5, n = 5 needs 10.
    return (n + 3) / 4 * 5;
}
std::uint32_t ConvertBit8to10::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                       const std::uint8_t* source, std::uint32_t n, std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n) || destination == source)
        return 0;
    pack10(destination, n, widen(static_cast<std::uint8_t>(fill_)),
           [source](std::uint32_t i) { return widen(source[i]); });
    return GetOutputBufferNeedByteSize(n);
}

// --------------------------------------------------------------- 16 to ...

std::uint32_t ConvertBit16to8::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return n;
}
std::uint32_t ConvertBit16to8::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                       const std::uint8_t* source, std::uint32_t n, std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n))
        return 0;
    // Keeps the high byte, so 0x12FF gives 0x12 with no rounding. Converting in place works:
    // output byte i is written after sample i, at bytes 2i and 2i + 1, has been read.
    for (std::uint32_t i = 0; i < n; ++i)
        destination[i] = static_cast<std::uint8_t>(sample16(source, i) >> 8);
    return n;
}

std::uint32_t ConvertBit16to16::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return 2 * n;
}
std::uint32_t ConvertBit16to16::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                        const std::uint8_t* source, std::uint32_t n,
                                        std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n))
        return 0;
    // Samples come in the processor's byte order and go out high byte first, so on a little-endian
    // processor the bytes 0x34, 0x12 become 0x12, 0x34. The whole sample is in s before either
    // byte is written, which lets destination equal source.
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint16_t s = sample16(source, i);
        destination[2 * i] = static_cast<std::uint8_t>(s >> 8);
        destination[2 * i + 1] = static_cast<std::uint8_t>(s);
    }
    return 2 * n;
}

std::uint32_t ConvertBit16to12::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return (n + 1) / 2 * 3;
}
std::uint32_t ConvertBit16to12::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                        const std::uint8_t* source, std::uint32_t n,
                                        std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n))
        return 0;
    // Here fill_ is used as a full 16-bit sample, unlike in the converters from 8 bits.
    // destination may equal source, since the 3 bytes written for a pair never catch up with the 4
    // read.
    pack12(destination, n, fill_, [source](std::uint32_t i) { return sample16(source, i); });
    return GetOutputBufferNeedByteSize(n);
}

std::uint32_t ConvertBit16to10::GetOutputBufferNeedByteSize(std::uint32_t n) const {
    return (n + 3) / 4 * 5;
}
std::uint32_t ConvertBit16to10::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                        const std::uint8_t* source, std::uint32_t n,
                                        std::uint32_t) {
    if (!acceptable(destination, destinationSize, source, n))
        return 0;
    pack10(destination, n, fill_, [source](std::uint32_t i) { return sample16(source, i); });
    return GetOutputBufferNeedByteSize(n);
}

// ------------------------------------------------------------------- SLICV

ConvertBitSlicv::ConvertBitSlicv(std::uint16_t fill, unsigned droppedBits)
    : ConvertBit(fill)
    , dropped_(droppedBits) {}

ConvertBitSlicv::~ConvertBitSlicv() {
    FreePrevPlaneBuffer();
}

Result ConvertBitSlicv::AllocPrevPlaneBuffer(std::uint32_t size) {
    if (size == 0)
        return ResultOperationFailed;
    FreePrevPlaneBuffer();
    // Zeroed, so a low-byte plane that comes before any high-byte plane takes zero bits from
    // above. If the allocation fails, previous_ is null and previousSize_ is 0, and Convert
    // returns 0 until a later call succeeds.
    previous_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
    if (previous_ == nullptr)
        return ResultOutOfMemory;
    previousSize_ = size;
    return ResultSuccess;
}

void ConvertBitSlicv::FreePrevPlaneBuffer() {
    // free accepts null, and clearing both fields lets this run again from AllocPrevPlaneBuffer or
    // the destructor without a second free of the same buffer.
    std::free(previous_);
    previous_ = nullptr;
    previousSize_ = 0;
}

std::uint32_t ConvertBitSlicv::Convert(std::uint8_t* destination, std::uint32_t destinationSize,
                                       const std::uint8_t* source, std::uint32_t n,
                                       std::uint32_t plane) {
    if (!acceptable(destination, destinationSize, source, n) || previous_ == nullptr ||
        n > previousSize_)
        return 0;
    // Dropping 4 of 16 bits leaves 12-bit samples; any other value of dropped_ runs as 6, which
    // leaves 10.
    if (dropped_ == 4)
        return convertSlicv<4>(destination, source, n, plane);
    return convertSlicv<6>(destination, source, n, plane);
}

// One call converts one byte plane. An even plane must be converted before the odd plane that
// follows it, since the odd one takes the top D bits of each output byte from the high bytes kept
// in previous_. There is a single kept line, so the planes run in the order 0, 1, 2, 3 and on:
// converting plane 2 before plane 1 would give plane 1 another sample's high bytes.
template <unsigned D>
std::uint32_t ConvertBitSlicv::convertSlicv(std::uint8_t* destination, const std::uint8_t* source,
                                            std::uint32_t n, std::uint32_t plane) {
    if (plane % 2 == 0) {
        // The high bytes stay for the low-byte plane that follows.
        if (!overlaps(destination, source, n)) {
            slicvHighKept<D>(destination, previous_, source, static_cast<std::uint8_t>(fill_), n);
        } else {
            // The copy comes first and the conversion reads from it, because writing destination
            // could overwrite source bytes not yet read.
            std::memmove(previous_, source, n);
            slicvHigh<D>(destination, previous_, static_cast<std::uint8_t>(fill_), n);
        }
    } else if (destination == source) {
        slicvLowInPlace<D>(destination, previous_, n);
    } else if (!overlaps(destination, source, n)) {
        slicvLow<D>(destination, previous_, source, n);
    } else {
        // A destination that overlaps the source at another place: byte by
        // byte, in the order the source is read.
        constexpr std::uint8_t mask = (1u << D) - 1;
        for (std::uint32_t i = 0; i < n; ++i)
            destination[i] =
                static_cast<std::uint8_t>(((previous_[i] & mask) << (8 - D)) | (source[i] >> D));
    }
    return n;
}

// --------------------------------------------------------------- planes

std::uint32_t DistributePlane3_8bit::ConvertPlane(const DistributePlaneOutBufs& out,
                                                  const std::uint8_t* source, std::uint32_t n) {
    if (source == nullptr || n == 0 || out.planes[0] == nullptr || out.planes[1] == nullptr ||
        out.planes[2] == nullptr || out.capacity < n)
        return 0;
    std::uint8_t* r = out.planes[0];
    std::uint8_t* g = out.planes[1];
    std::uint8_t* b = out.planes[2];
    for (std::uint32_t i = 0; i < n; ++i) {
        r[i] = source[3 * i];
        g[i] = source[3 * i + 1];
        b[i] = source[3 * i + 2];
    }
    return n;
}

std::uint32_t DistributePlane3_16bit::ConvertPlane(const DistributePlaneOutBufs& out,
                                                   const std::uint8_t* source, std::uint32_t n) {
    if (source == nullptr || n == 0 || out.planes[0] == nullptr || out.planes[1] == nullptr ||
        out.planes[2] == nullptr || out.capacity < 2 * n)
        return 0;
    std::uint8_t* const r = out.planes[0];
    std::uint8_t* const g = out.planes[1];
    std::uint8_t* const b = out.planes[2];
    // The byte order of the samples stays as it was, so the planes can be read with sample16
    // again, as the converters from 16 bits do.
    for (std::uint32_t i = 0; i < n; ++i) {
        store16(r, i, sample16(source, 3 * i));
        store16(g, i, sample16(source, 3 * i + 1));
        store16(b, i, sample16(source, 3 * i + 2));
    }
    return 2 * n;
}

std::uint32_t DistributePlane6_8bitx2::ConvertPlane(const DistributePlaneOutBufs& out,
                                                    const std::uint8_t* source, std::uint32_t n) {
    // capacity is compared with n, not 2 * n, because the two bytes of a sample go to different
    // planes. The even plane of each pair has the high bytes and the odd one the low bytes, the
    // order ConvertBitSlicv::convertSlicv works by.
    if (source == nullptr || n == 0 || out.capacity < n)
        return 0;
    for (int k = 0; k < 6; ++k)
        if (out.planes[k] == nullptr)
            return 0;
    std::uint8_t* const p0 = out.planes[0];
    std::uint8_t* const p1 = out.planes[1];
    std::uint8_t* const p2 = out.planes[2];
    std::uint8_t* const p3 = out.planes[3];
    std::uint8_t* const p4 = out.planes[4];
    std::uint8_t* const p5 = out.planes[5];
    // Six planes apart from the line and from one another: the whole line
    // in one loop the compiler vectorises.
    bool apart = true;
    // Tests each plane against the 6 * n source bytes and against the planes after it, 21 tests
    // when nothing overlaps, and stops at the first overlap. splitSix may run only when all pass,
    // because its pointers are declared __restrict.
    for (int k = 0; k < 6 && apart; ++k) {
        apart = !overlaps(out.planes[k], n, source, 6 * std::size_t{n});
        for (int m = k + 1; m < 6 && apart; ++m)
            apart = !overlaps(out.planes[k], out.planes[m], n);
    }
    if (apart) {
        splitSix(source, p0, p1, p2, p3, p4, p5, n);
        return n;
    }
    // Some buffers share bytes, so the pixels go strictly in order, with all three samples read
    // before their six bytes are written.
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint16_t r = sample16(source, 3 * i);
        const std::uint16_t g = sample16(source, 3 * i + 1);
        const std::uint16_t b = sample16(source, 3 * i + 2);
        putSix(p0, p1, p2, p3, p4, p5, i, r, g, b);
    }
    return n;
}

// ------------------------------------------------------------ compressors

Result CompressNone::Initialize(std::uint32_t planeLineSize, std::uint32_t) {
    maxSize_ = planeLineSize;
    return ResultSuccess;
}

std::int32_t CompressNone::CompressLine(std::uint8_t* destination, const std::uint8_t* source,
                                        std::uint32_t, std::uint32_t planeCount,
                                        std::uint32_t byteCount, std::uint32_t width) {
    return CompressLineWith(destination, nullptr, source, planeCount, byteCount, width);
}

std::int32_t CompressNone::CompressLineWith(std::uint8_t* destination, const std::uint8_t*,
                                            const std::uint8_t* source, std::uint32_t,
                                            std::uint32_t byteCount, std::uint32_t) const {
    // Failure is -1, since 0 is the result for an empty line.
    if (destination == nullptr || source == nullptr)
        return -1;
    std::memcpy(destination, source, byteCount);
    return static_cast<std::int32_t>(byteCount);
}

CompressSlicv::~CompressSlicv() {
    Terminate();
}

Result CompressSlicv::Initialize(std::uint32_t planeLineSize, std::uint32_t planeCount) {
    // Tested before Terminate, so a refused call leaves the earlier set-up as it was.
    if (planeCount > kMaxPlanes)
        return ResultInvalidArgument;
    Terminate();
    // One block holds the previous line of every plane, planeLineSize bytes each: with lines of
    // 100 bytes plane 2 starts at byte 200. At least 1 byte is asked for, because calloc may
    // return null for a size of 0 and that would pass for a failed allocation.
    block_ = static_cast<std::uint8_t*>(std::calloc(
        std::size_t{planeCount} * planeLineSize == 0 ? 1 : std::size_t{planeCount} * planeLineSize,
        1));
    if (block_ == nullptr)
        return ResultOperationFailed;
    planeLineSize_ = planeLineSize;
    for (std::uint32_t i = 0; i < planeCount; ++i) {
        previous_[i] = block_ + std::size_t{i} * planeLineSize;
        previousSize_[i] = 0;
    }
    completedLines_ = 0;
    maxSize_ = 2 * planeLineSize;
    return ResultSuccess;
}

std::int32_t CompressSlicv::CompressLine(std::uint8_t* destination, const std::uint8_t* source,
                                         std::uint32_t plane, std::uint32_t planeCount,
                                         std::uint32_t byteCount, std::uint32_t width) {
    // A null previous_[plane] covers both a plane beyond the planeCount given to Initialize and a
    // compressor after Terminate.
    if (plane >= kMaxPlanes || previous_[plane] == nullptr || byteCount > planeLineSize_)
        return -1;
    const std::int32_t result =
        CompressLineWith(destination, completedLines_ == 0 ? nullptr : previous_[plane], source,
                         planeCount, byteCount, width);
    // Counts a line when its last plane arrives, so that plane has to come last. With 3 planes,
    // the first line's calls for planes 0, 1 and 2 all see a count of 0 and pass null; the second
    // line's calls see 1 and pass the kept line.
    if (plane + 1 == planeCount)
        ++completedLines_;
    // Has to follow the compression, which is given the line before from this same buffer. The
    // copy is made whatever the result was.
    std::memcpy(previous_[plane], source, byteCount);
    previousSize_[plane] = byteCount;
    return result;
}

std::int32_t CompressSlicv::CompressLineWith(std::uint8_t* destination,
                                             const std::uint8_t* previous,
                                             const std::uint8_t* source, std::uint32_t planeCount,
                                             std::uint32_t byteCount, std::uint32_t width) const {
    // Uses no member: the caller brings the previous line, or null for none, so this works apart
    // from the kept lines and the line count of CompressLine.
    return SGRC_Compress(destination, previous, source, width, planeCount, byteCount);
}

Result CompressSlicv::Terminate() {
    // previous_ points into this block, so one free releases all planes and the pointers must be
    // cleared with it; CompressLine and SetBaseData then refuse every plane. Initialize and the
    // destructor also come through here, with block_ possibly null, which free accepts.
    std::free(block_);
    block_ = nullptr;
    for (auto& p : previous_)
        p = nullptr;
    for (auto& s : previousSize_)
        s = 0;
    planeLineSize_ = 0;
    return ResultSuccess;
}

void CompressSlicv::SetBaseData(std::uint32_t plane, const std::uint8_t* data,
                                std::uint32_t length) {
    if (plane >= kMaxPlanes || previous_[plane] == nullptr || data == nullptr ||
        length > planeLineSize_)
        return;
    // Replaces the plane's kept line, which CompressLine passes on once a line is complete. Bytes
    // past length keep what they held.
    std::memcpy(previous_[plane], data, length);
    previousSize_[plane] = length;
}

} // namespace dp::print
