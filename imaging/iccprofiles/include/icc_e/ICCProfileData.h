// The built-in ICC profiles: sRGB, BT.2020 RGB with gamma 2.2, and a profile
// whose device channels hold CIE XYZ, made in memory without reading a file.
#pragma once

#include <cstdint>

namespace icc_e {

class ICCProfileData {
public:
    // 0 sRGB, 1 BT.2020 RGB, any other value XYZ.
    enum TYPE : int32_t { sRGB = 0, BT2020RGB = 1, XYZ = 2 };

    ICCProfileData() = default;
    explicit ICCProfileData(TYPE type);
    // Frees the block; an error while freeing is swallowed.
    ~ICCProfileData();
    ICCProfileData(const ICCProfileData&) = delete;
    ICCProfileData& operator=(const ICCProfileData&) = delete;

    // Frees any block held, then allocates and fills the profile's block
    // (with vrl::Alloc, whose exception propagates, leaving the object
    // empty); returns the number of bytes written.
    uint64_t Create(TYPE type);
    void Release();

    // The profile's bytes, null when empty. The length is the header's size.
    const uint8_t* data() const { return block_; }

    static const int32_t datasRGB[3144];
    static const int32_t dataBT2020RGB[544];
    static const int32_t dataXYZ[7851];

private:
    uint8_t* block_ = nullptr;
};

} // namespace icc_e
