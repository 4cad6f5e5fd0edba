// CityHash64, version 1.0: the hash behind client sampling. Reads the bytes
// as little-endian words.
#include <tallymeter/JsonGA4.h>

#include <cstring>
#include <utility>

namespace tallymeter {

namespace {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

// Maps a text's bytes to a 64-bit number that depends only on those bytes and their count, with no
// seed and no state kept between calls. hashWithString hands the bytes to cityHash64, which picks
// a routine by length: up to 16, 17 to 32, 33 to 64, or a loop over 64-byte blocks. The arithmetic
// relies on unsigned wraparound. Changing a constant, a shift or the order of steps changes the
// results, and with them which clients sampling keeps.
constexpr u64 k0 = 0xc3a5c85c97cb3127ULL;
constexpr u64 k1 = 0xb492b66fbe98f273ULL;
constexpr u64 k2 = 0x9ae16a3b2f90404fULL;
constexpr u64 k3 = 0xc949d7c7509e6557ULL;

// Goes from the highest byte down, so p[0] ends lowest whatever the host's byte order, and p needs
// no alignment: 01 02 and six zero bytes give 0x0201. Eight bytes must be readable.
u64 fetch64(const unsigned char* p) {
    u64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

u32 fetch32(const unsigned char* p) {
    u32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

u64 rotate(u64 v, int shift) {
    // Zero is split off because shifting a 64-bit value by 64 is undefined.
    return shift == 0 ? v : ((v >> shift) | (v << (64 - shift)));
}

// For shifts known to be 1 to 63.
u64 rotateByAtLeast1(u64 v, int shift) {
    return (v >> shift) | (v << (64 - shift));
}

u64 shiftMix(u64 v) {
    return v ^ (v >> 47);
}

u64 hashLen16(u64 u, u64 v) {
    constexpr u64 kMul = 0x9ddfea08eb382d69ULL;
    u64 a = (u ^ v) * kMul;
    a ^= (a >> 47);
    u64 b = (v ^ a) * kMul;
    b ^= (b >> 47);
    b *= kMul;
    return b;
}

u64 hashLen0to16(const unsigned char* s, std::size_t len) {
    if (len > 8) {
        // The two words overlap below 16 bytes: length 10 reads bytes 0-7 and 2-9, so none is
        // missed.
        const u64 a = fetch64(s);
        const u64 b = fetch64(s + len - 8);
        return hashLen16(a, rotateByAtLeast1(b + len, static_cast<int>(len))) ^ b;
    }
    if (len >= 4) {
        const u64 a = fetch32(s);
        return hashLen16(len + (a << 3), fetch32(s + len - 4));
    }
    if (len > 0) {
        // Length 1 reads the same byte three times, length 2 reads bytes 0, 1, 1, and length 3
        // reads 0, 1, 2.
        const u32 a = s[0];
        const u32 b = s[len >> 1];
        const u32 c = s[len - 1];
        const u32 y = a + (b << 8);
        const u32 z = static_cast<u32>(len) + (c << 2);
        return shiftMix(y * k2 ^ z * k3) * k2;
    }
    return k2;
}

u64 hashLen17to32(const unsigned char* s, std::size_t len) {
    // Reads the first and last 16 bytes, which overlap below length 32.
    const u64 a = fetch64(s) * k1;
    const u64 b = fetch64(s + 8);
    const u64 c = fetch64(s + len - 8) * k2;
    const u64 d = fetch64(s + len - 16) * k0;
    return hashLen16(rotate(a - b, 43) + rotate(c, 30) + d, a + rotate(b ^ k3, 20) - c + len);
}

std::pair<u64, u64> weakHashLen32WithSeeds(u64 w, u64 x, u64 y, u64 z, u64 a, u64 b) {
    a += w;
    b = rotate(b + a + z, 21);
    const u64 c = a;
    a += x;
    a += y;
    b += rotate(a, 44);
    return {a + z, b + c};
}

std::pair<u64, u64> weakHashLen32WithSeeds(const unsigned char* s, u64 a, u64 b) {
    return weakHashLen32WithSeeds(fetch64(s), fetch64(s + 8), fetch64(s + 16), fetch64(s + 24), a,
                                  b);
}

u64 hashLen33to64(const unsigned char* s, std::size_t len) {
    u64 z = fetch64(s + 24);
    u64 a = fetch64(s) + (len + fetch64(s + len - 16)) * k0;
    u64 b = rotate(a + z, 52);
    u64 c = rotate(a, 37);
    a += fetch64(s + 8);
    c += rotate(a, 7);
    a += fetch64(s + 16);
    const u64 vf = a + z;
    const u64 vs = b + rotate(a, 31) + c;
    a = fetch64(s + 16) + fetch64(s + len - 32);
    z = fetch64(s + len - 8);
    b = rotate(a + z, 52);
    c = rotate(a, 37);
    a += fetch64(s + len - 24);
    c += rotate(a, 7);
    a += fetch64(s + len - 16);
    const u64 wf = a + z;
    const u64 ws = b + rotate(a, 31) + c;
    const u64 r = shiftMix((vf + ws) * k2 + (wf + vs) * k0);
    return shiftMix(r * k0 + vs) * k2;
}

u64 cityHash64(const unsigned char* s, std::size_t len) {
    if (len <= 32)
        return len <= 16 ? hashLen0to16(s, len) : hashLen17to32(s, len);
    if (len <= 64)
        return hashLen33to64(s, len);

    // Longer texts: the end first, then 64-byte blocks with 56 bytes of state.
    u64 x = fetch64(s);
    u64 y = fetch64(s + len - 16) ^ k1;
    u64 z = fetch64(s + len - 56) ^ k0;
    // The tail must be read here, while s and len still describe the whole text.
    std::pair<u64, u64> v = weakHashLen32WithSeeds(s + len - 64, len, y);
    std::pair<u64, u64> w = weakHashLen32WithSeeds(s + len - 32, len * k1, k0);
    z += shiftMix(v.second) * k1;
    x = rotate(z + x, 39) * k1;
    y = rotate(y, 33) * k1;

    // Rounds down to whole blocks, leaving the last 1 to 64 bytes to the tail reads above: 65 and
    // 128 both give 64, 129 gives 128. The result is never 0 here, so the loop ends exactly at 0.
    len = (len - 1) & ~static_cast<std::size_t>(63);
    do {
        x = rotate(x + y + v.first + fetch64(s + 16), 37) * k1;
        y = rotate(y + v.second + fetch64(s + 48), 42) * k1;
        x ^= w.second;
        y ^= v.first;
        z = rotate(z ^ w.first, 33);
        // Needs w from the previous block, so it must run before w is replaced.
        v = weakHashLen32WithSeeds(s, v.second * k1, x + w.first);
        w = weakHashLen32WithSeeds(s + 32, z + w.second, y);
        std::swap(z, x);
        s += 64;
        len -= 64;
    } while (len != 0);
    return hashLen16(hashLen16(v.first, w.first) + shiftMix(y) * k1 + z,
                     hashLen16(v.second, w.second) + x);
}

} // namespace

std::uint64_t QGAUtil::hashWithString(std::string_view text) {
    // Unsigned bytes keep values from 0x80 up from being sign-extended when widened.
    return cityHash64(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

} // namespace tallymeter
