// The memory form of the profile descriptor, byte by byte.
#include "vrl/image_processing/ICCDescriptor2.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The bytes are copied out with memcpy, so the offset needs no alignment and no struct member is
// named. The value comes back in host byte order.
uint32_t wordAt(const void* record, size_t offset) {
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, sizeof v);
    return v;
}

// Reads as many bytes as a pointer has, eight on a 64-bit build, so the pointer at offset 16 ends
// where byte 24 begins.
const void* pointerAt(const void* record, size_t offset) {
    const void* p;
    std::memcpy(&p, static_cast<const uint8_t*>(record) + offset, sizeof p);
    return p;
}

} // namespace

TEST(ICCDescriptor2, WritesTheMemoryFormOfTheDescriptor) {
    const uint8_t profile[128] = {};
    const vrl::ICCDescriptor2 d(profile);
    const void* r = d.descriptor();
    EXPECT_EQ(sizeof(hcsProfileDescriptor), 352u);
    EXPECT_EQ(wordAt(r, 0), 0x02000000u);
    EXPECT_EQ(wordAt(r, 4), 4u);
    EXPECT_EQ(wordAt(r, 8), 0u);
    EXPECT_EQ(wordAt(r, 12), 1u);
    EXPECT_EQ(pointerAt(r, 16), profile);
    EXPECT_EQ(wordAt(r, 272), 0x03020000u);
}

TEST(ICCDescriptor2, IsByteIdenticalForTheSameProfile) {
    const uint8_t profile[128] = {};
    const vrl::ICCDescriptor2 a(profile);
    const vrl::ICCDescriptor2 b(profile);
    // The first 24 bytes are four words and the profile pointer. Bytes 24 to 271 are skipped here,
    // and the last written word is compared separately at 272.
    EXPECT_EQ(std::memcmp(a.descriptor(), b.descriptor(), 24), 0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(a.descriptor()) + 272,
                          reinterpret_cast<const uint8_t*>(b.descriptor()) + 272, 4),
              0);
}

TEST(ICCDescriptor2, InitializeReplacesOnlyTheFieldsItWrites) {
    const uint8_t first[128] = {};
    // Equal contents but a distinct object, so only the address can show that the pointer was
    // replaced.
    const uint8_t second[128] = {};
    vrl::ICCDescriptor2 d(first);
    auto* bytes = reinterpret_cast<uint8_t*>(d.descriptor());
    // Patterns fill the two ranges that must survive: 24 to 271 (248 bytes) and 276 to 351 (76
    // bytes).
    std::memset(bytes + 24, 0xAA, 272 - 24);
    std::memset(bytes + 276, 0x55, 352 - 276);
    bytes[4] = 9; // a leading word the module changed

    d.Initialize(second);
    EXPECT_EQ(wordAt(bytes, 4), 4u);
    EXPECT_EQ(pointerAt(bytes, 16), second);
    EXPECT_EQ(wordAt(bytes, 272), 0x03020000u);
    for (size_t i = 24; i < 272; ++i)
        ASSERT_EQ(bytes[i], 0xAA) << "byte " << i;
    for (size_t i = 276; i < 352; ++i)
        ASSERT_EQ(bytes[i], 0x55) << "byte " << i;
}
