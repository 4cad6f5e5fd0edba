// Compression type 1: the bytewise exclusive-or of a line with the previous
// line of its plane (or the line itself), cut into literal and repeat runs.
#include "qzwssgrc/Sgrc.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t kMaxPlanes = 7;
constexpr uint32_t kMaxLiteral = 128;  // control 0x00..0x7F: 1..128 bytes follow
constexpr uint32_t kMaxShortRun = 127; // control 0x80..0xFE: the next byte 1..127 times
constexpr uint8_t kLongRun = 0xFF;     // then a big-endian 16-bit count and the byte
constexpr uint32_t kMaxLongRun = 0xFFFF;
// A raw line: a long repeat of no bytes, then the line's own bytes.
constexpr uint8_t kRawLine[3] = {kLongRun, 0, 0};
// A line is tried on its first kTrialBytes: when they do not shrink to
// 15/16 of their size, it goes raw. Shorter lines are always compressed.
constexpr uint32_t kTrialBytes = 512;

// The bytes to encode: the line, or its difference from the previous line.
template <bool kDelta> struct Source {
    const uint8_t* line;
    const uint8_t* previous;

    uint8_t at(uint32_t i) const { return kDelta ? uint8_t(line[i] ^ previous[i]) : line[i]; }

    uint64_t word(uint32_t i) const {
        uint64_t a;
        std::memcpy(&a, line + i, sizeof a);
        if constexpr (kDelta) {
            uint64_t b;
            std::memcpy(&b, previous + i, sizeof b);
            a ^= b;
        }
        return a;
    }

    // The number of bytes from i on that equal the byte at i.
    uint32_t runLength(uint32_t i, uint32_t n) const {
        const uint8_t value = at(i);
        uint32_t j = i + 1;
        if (j < n && at(j) != value)
            return 1;
        // Eight bytes at a time through long runs (unchanged stretches of a
        // line are the common case against a previous line).
        const uint64_t pattern = 0x0101010101010101ull * value;
        while (j + 8 <= n && word(j) == pattern)
            j += 8;
        while (j < n && at(j) == value)
            ++j;
        return j - i;
    }
};

// out[k] = a[k] ^ b[k]: the literal bytes of a line against its previous
// line, in a loop the compiler vectorises.
void putDifference(uint8_t* __restrict out, const uint8_t* __restrict a,
                   const uint8_t* __restrict b, uint32_t count) {
    for (uint32_t k = 0; k < count; ++k)
        out[k] = uint8_t(a[k] ^ b[k]);
}

template <bool kDelta>
uint8_t* putLiteral(uint8_t* out, const Source<kDelta>& source, uint32_t begin, uint32_t end) {
    while (begin < end) {
        const uint32_t count = end - begin < kMaxLiteral ? end - begin : kMaxLiteral;
        *out++ = uint8_t(count - 1);
        if constexpr (kDelta) {
            putDifference(out, source.line + begin, source.previous + begin, count);
        } else {
            std::memcpy(out, source.line + begin, count);
        }
        out += count;
        begin += count;
    }
    return out;
}

uint8_t* putRun(uint8_t* out, uint8_t value, uint32_t count) {
    while (count > 0) {
        if (count <= kMaxShortRun) {
            *out++ = uint8_t(0x7F + count);
            *out++ = value;
            return out;
        }
        const uint32_t piece = count < kMaxLongRun ? count : kMaxLongRun;
        *out++ = kLongRun;
        *out++ = uint8_t(piece >> 8);
        *out++ = uint8_t(piece);
        *out++ = value;
        count -= piece;
    }
    return out;
}

// Positions are searched for runs a block at a time through bit masks: bit
// k of eq1 says that the bytes at from + k and from + k + 1 are equal (and
// both in the line), so three equal bytes start where two neighbouring bits
// are set and a run lasts as long as its bits stay set.
constexpr uint32_t kBlock = 1024;
constexpr uint32_t kBlockWords = kBlock / 64 + 1; // one more for the bit past the block

template <bool kDelta>
void equalNeighbours(const Source<kDelta>& source, uint32_t from, uint32_t count, uint32_t n,
                     uint64_t* eq1) {
    std::memset(eq1, 0, kBlockWords * sizeof(uint64_t));
    uint32_t k = 0;
#if defined(__SSE2__)
    // Sixteen positions at a time while the byte after them is in the line.
    for (; k + 16 <= count && from + k + 17 <= n; k += 16) {
        const uint8_t* line = source.line + from + k;
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 1));
        if constexpr (kDelta) {
            const uint8_t* previous = source.previous + from + k;
            a = _mm_xor_si128(a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous)));
            b = _mm_xor_si128(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous + 1)));
        }
        const auto m = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
        eq1[k / 64] |= uint64_t(m) << (k % 64);
    }
#endif
    for (; k < count; ++k)
        if (from + k + 1 < n && source.at(from + k) == source.at(from + k + 1))
            eq1[k / 64] |= uint64_t{1} << (k % 64);
}

// Repeats shorter than three bytes stay inside literals. Every literal of L bytes costs L + ceil(L
// / 128) <= 2L and every repeat of r >= 1 bytes at most 2r, so the output stays within twice the
// line.
template <bool kDelta>
int32_t encode(uint8_t* destination, const Source<kDelta>& source, uint32_t n) {
    uint8_t* out = destination;
    uint32_t literalBegin = 0;
    uint32_t i = 0; // the first position not yet searched for a run
    uint64_t eq1[kBlockWords];
    while (i + 2 < n) {
        // Runs may start in [from, from + size); the masks hold one bit more.
        const uint32_t from = i;
        const uint32_t size = n - from < kBlock ? n - from : kBlock;
        const uint32_t bits = size < n - from ? size + 1 : size;
        equalNeighbours(source, from, bits, n, eq1);
        uint32_t w = 0;
        while (w * 64 < size) {
            const uint64_t starts = eq1[w] & ((eq1[w] >> 1) | (eq1[w + 1] << 63));
            const uint32_t skip = i - from > w * 64 ? i - from - w * 64 : 0;
            const uint64_t found = skip >= 64 ? 0 : starts & (~uint64_t{0} << skip);
            if (found == 0) {
                ++w;
                continue;
            }
            const uint32_t start = from + w * 64 + uint32_t(std::countr_zero(found));
            // The run's bits from its start; where they reach the end of the
            // masks, the rest of the run is counted in the line.
            uint32_t k = start - from;
            while (k < bits) {
                const auto ones = uint32_t(std::countr_zero(~(eq1[k / 64] >> (k % 64))));
                const uint32_t left = 64 - k % 64;
                k += ones < left ? ones : left;
                if (ones < left)
                    break;
            }
            if (k > bits)
                k = bits;
            const uint32_t last = from + k; // the last byte known to be in the run
            const uint32_t run =
                k < bits ? last - start + 1 : last - start + source.runLength(last, n);
            out = putLiteral(out, source, literalBegin, start);
            out = putRun(out, source.at(start), run);
            i = start + run;
            literalBegin = i;
            if (i >= from + size)
                break;
            w = (i - from) / 64;
        }
        if (i < from + size)
            i = from + size;
    }
    out = putLiteral(out, source, literalBegin, n);
    return int32_t(out - destination);
}

// A line whose first bytes do not pay for their compression goes raw (the
// trial is written into destination and then overwritten); any other line
// is encoded whole, as it always was.
template <bool kDelta>
int32_t encodeOrRaw(uint8_t* destination, const Source<kDelta>& source, uint32_t n) {
    if (n >= kTrialBytes &&
        uint32_t(encode(destination, source, kTrialBytes)) > kTrialBytes - kTrialBytes / 16) {
        std::memcpy(destination, kRawLine, sizeof kRawLine);
        std::memcpy(destination + sizeof kRawLine, source.line, n);
        return int32_t(n + sizeof kRawLine);
    }
    return encode(destination, source, n);
}

bool isRawLine(const uint8_t* data, uint32_t dataSize) {
    return dataSize >= sizeof kRawLine && std::memcmp(data, kRawLine, sizeof kRawLine) == 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t
SGRC_Compress(uint8_t* destination, const uint8_t* previous, const uint8_t* line, uint32_t width,
              uint32_t planeCount, uint32_t byteCount) {
    if (destination == nullptr || line == nullptr || byteCount == 0 || width == 0 ||
        planeCount == 0 || planeCount > kMaxPlanes || byteCount > 0x3FFFFFFFu)
        return SGRC_E_PARAMETER;
    if (previous != nullptr)
        return encodeOrRaw(destination, Source<true>{line, previous}, byteCount);
    return encodeOrRaw(destination, Source<false>{line, nullptr}, byteCount);
}

extern "C" __attribute__((visibility("default"))) int32_t SGRC_LineSize(const uint8_t* data,
                                                                        uint32_t dataSize) {
    if (data == nullptr)
        return SGRC_E_PARAMETER;
    if (isRawLine(data, dataSize))
        return dataSize - sizeof kRawLine <= 0x3FFFFFFFu ? int32_t(dataSize - sizeof kRawLine)
                                                         : SGRC_E_DATA;
    uint64_t length = 0;
    uint32_t in = 0;
    while (in < dataSize) {
        const uint8_t control = data[in++];
        uint32_t count = 0;
        if (control < 0x80) {
            count = control + 1u;
            if (count > dataSize - in)
                return SGRC_E_DATA;
            in += count;
        } else if (control != kLongRun) {
            if (in >= dataSize)
                return SGRC_E_DATA;
            count = control - 0x7Fu;
            ++in;
        } else {
            if (dataSize - in < 3)
                return SGRC_E_DATA;
            count = (uint32_t(data[in]) << 8) | data[in + 1];
            if (count == 0)
                return SGRC_E_DATA;
            in += 3;
        }
        length += count;
        if (length > 0x3FFFFFFFu)
            return SGRC_E_DATA;
    }
    return int32_t(length);
}

extern "C" __attribute__((visibility("default"))) int32_t
SGRC_Decompress(uint8_t* line, uint32_t byteCount, const uint8_t* previous, const uint8_t* data,
                uint32_t dataSize) {
    if (line == nullptr || data == nullptr || byteCount == 0 || byteCount > 0x3FFFFFFFu)
        return SGRC_E_PARAMETER;
    // A raw line is the line itself, whatever the previous line.
    if (isRawLine(data, dataSize)) {
        if (dataSize - sizeof kRawLine != byteCount)
            return SGRC_E_DATA;
        std::memcpy(line, data + sizeof kRawLine, byteCount);
        return int32_t(byteCount);
    }
    uint32_t in = 0;
    uint32_t out = 0;
    while (in < dataSize) {
        const uint8_t control = data[in++];
        if (control < 0x80) {
            const uint32_t count = control + 1u;
            if (count > dataSize - in || count > byteCount - out)
                return SGRC_E_DATA;
            std::memcpy(line + out, data + in, count);
            in += count;
            out += count;
            continue;
        }
        uint32_t count = control - 0x7Fu;
        if (control == kLongRun) {
            if (dataSize - in < 2)
                return SGRC_E_DATA;
            count = (uint32_t(data[in]) << 8) | data[in + 1];
            in += 2;
        }
        if (in >= dataSize || count == 0 || count > byteCount - out)
            return SGRC_E_DATA;
        std::memset(line + out, data[in++], count);
        out += count;
    }
    if (out != byteCount)
        return SGRC_E_DATA;
    if (previous != nullptr)
        for (uint32_t i = 0; i < byteCount; ++i)
            line[i] ^= previous[i];
    return int32_t(byteCount);
}
