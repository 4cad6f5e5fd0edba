// The built-in ICC profiles.
#include "icc_e/ICCProfileData.h"

#include "vrl/core/Memory.h"

#include <cstddef>

namespace icc_e {

ICCProfileData::ICCProfileData(TYPE type) {
    Create(type);
}

ICCProfileData::~ICCProfileData() {
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        Release();
    } catch (...) {
    }
}

uint64_t ICCProfileData::Create(TYPE type) {
    Release();
    const int32_t* table = dataXYZ;
    // The XYZ table holds 7851 entries for a block of 7852 bytes, so the second loop below clears
    // one byte. For the other two types stored equals size and that loop does nothing.
    size_t stored = sizeof dataXYZ / sizeof dataXYZ[0];
    size_t size = 7852; // the last byte is padding the table does not store
    if (type == sRGB) {
        table = datasRGB, stored = size = sizeof datasRGB / sizeof datasRGB[0];
    } else if (type == BT2020RGB) {
        table = dataBT2020RGB, stored = size = sizeof dataBT2020RGB / sizeof dataBT2020RGB[0];
    }
    auto* block = static_cast<uint8_t*>(vrl::Alloc(size));
    for (size_t i = 0; i < stored; ++i)
        block[i] = static_cast<uint8_t>(table[i] & 0xFF);
    for (size_t i = stored; i < size; ++i)
        block[i] = 0;
    block_ = block;
    return size;
}

void ICCProfileData::Release() {
    if (block_ != nullptr) {
        uint8_t* block = block_;
        // Cleared before the call, so if Free throws, a later Release does not free the same block
        // twice.
        block_ = nullptr;
        vrl::Free(block);
    }
}

} // namespace icc_e
