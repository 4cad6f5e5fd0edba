// Compression type 1: the bytewise exclusive-or of a line with the previous
// line of its plane (or the line itself), cut into literal and repeat runs.
#include "qzwssgrc/Sgrc.h"

#include <bit>
#include <cstring>

namespace {

constexpr uint32_t kMaxPlanes = 7;
constexpr uint32_t kMaxLiteral = 128;  // control 0x00..0x7F: 1..128 bytes follow
constexpr uint32_t kMaxShortRun = 127; // control 0x80..0xFE: the next byte 1..127 times
constexpr uint8_t kLongRun = 0xFF;     // then a big-endian 16-bit count and the byte
constexpr uint32_t kMaxLongRun = 0xFFFF;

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

    // The first position from i on where three equal bytes start, or n.
    uint32_t nextRun(uint32_t i, uint32_t n) const {
        static_assert(std::endian::native == std::endian::little, "byte k of a word is byte i + k");
        constexpr uint64_t kLow = 0x0101010101010101ull;
        constexpr uint64_t kHigh = 0x8080808080808080ull;
        // Byte k of e is zero where bytes i+k, i+k+1 and i+k+2 are equal; the
        // lowest byte the zero-byte test flags is the first such place.
        while (i + 10 <= n) {
            const uint64_t a = word(i);
            const uint64_t e = (a ^ word(i + 1)) | (a ^ word(i + 2));
            const uint64_t zero = (e - kLow) & ~e & kHigh;
            if (zero != 0)
                return i + uint32_t(std::countr_zero(zero) / 8);
            i += 8;
        }
        for (; i + 2 < n; ++i)
            if (at(i) == at(i + 1) && at(i) == at(i + 2))
                return i;
        return n;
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

template <bool kDelta>
uint8_t* putLiteral(uint8_t* out, const Source<kDelta>& source, uint32_t begin, uint32_t end) {
    while (begin < end) {
        const uint32_t count = end - begin < kMaxLiteral ? end - begin : kMaxLiteral;
        *out++ = uint8_t(count - 1);
        if constexpr (kDelta) {
            for (uint32_t k = 0; k < count; ++k)
                out[k] = source.at(begin + k);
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

// Repeats shorter than three bytes stay inside literals. Every literal of L bytes costs L + ceil(L
// / 128) <= 2L and every repeat of r >= 1 bytes at most 2r, so the output stays within twice the
// line.
template <bool kDelta>
int32_t encode(uint8_t* destination, const Source<kDelta>& source, uint32_t n) {
    uint8_t* out = destination;
    uint32_t literalBegin = 0;
    uint32_t i = 0;
    while ((i = source.nextRun(i, n)) < n) {
        const uint32_t run = source.runLength(i, n);
        out = putLiteral(out, source, literalBegin, i);
        out = putRun(out, source.at(i), run);
        i += run;
        literalBegin = i;
    }
    out = putLiteral(out, source, literalBegin, n);
    return int32_t(out - destination);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t
SGRC_Compress(uint8_t* destination, const uint8_t* previous, const uint8_t* line, uint32_t width,
              uint32_t planeCount, uint32_t byteCount) {
    if (destination == nullptr || line == nullptr || byteCount == 0 || width == 0 ||
        planeCount == 0 || planeCount > kMaxPlanes || byteCount > 0x3FFFFFFFu)
        return SGRC_E_PARAMETER;
    if (previous != nullptr)
        return encode(destination, Source<true>{line, previous}, byteCount);
    return encode(destination, Source<false>{line, nullptr}, byteCount);
}

extern "C" __attribute__((visibility("default"))) int32_t
SGRC_Decompress(uint8_t* line, uint32_t byteCount, const uint8_t* previous, const uint8_t* data,
                uint32_t dataSize) {
    if (line == nullptr || data == nullptr || byteCount == 0 || byteCount > 0x3FFFFFFFu)
        return SGRC_E_PARAMETER;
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
