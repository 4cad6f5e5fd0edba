// Element types of matrices: depth and channel count packed in one value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vrl {

// depth = type & 7, channels = ((type >> 3) & 511) + 1,
// element size = 1 << ((type >> 1) & 3). -1 marks an empty matrix.
enum MAT_TYPE : int32_t {
    EMPTY_TYPE = -1,
    // depth codes (also the one-channel types)
    D8U = 0,
    D8S = 1,
    D16U = 2,
    D16S = 3,
    D32S = 4,
    D32F = 5,
    D64F = 6,
    DEPTH_INVALID = 7,

    D8UC1 = 0,
    D8SC1 = 1,
    D16UC1 = 2,
    D16SC1 = 3,
    D32SC1 = 4,
    D32FC1 = 5,
    D64FC1 = 6,
    D8UC2 = 8,
    D8SC2 = 9,
    D16UC2 = 10,
    D16SC2 = 11,
    D32SC2 = 12,
    D32FC2 = 13,
    D64FC2 = 14,
    D8UC3 = 16,
    D8SC3 = 17,
    D16UC3 = 18,
    D16SC3 = 19,
    D32SC3 = 20,
    D32FC3 = 21,
    D64FC3 = 22,
    D8UC4 = 24,
    D8SC4 = 25,
    D16UC4 = 26,
    D16SC4 = 27,
    D32SC4 = 28,
    D32FC4 = 29,
    D64FC4 = 30,
};

constexpr int32_t TypeDepth(int32_t type) {
    return type & 7;
}
constexpr int32_t TypeChannels(int32_t type) {
    return ((type >> 3) & 511) + 1;
}
constexpr std::size_t TypeElemSize(int32_t type) {
    return std::size_t(1) << ((type >> 1) & 3);
}
constexpr MAT_TYPE MakeType(int32_t depth, int32_t channels) {
    return static_cast<MAT_TYPE>(depth + ((channels - 1) << 3));
}

// The depth code of an element type.
template <typename T> struct DepthOf;
template <> struct DepthOf<unsigned char> { static constexpr int32_t value = D8U; };
template <> struct DepthOf<signed char> { static constexpr int32_t value = D8S; };
template <> struct DepthOf<unsigned short> { static constexpr int32_t value = D16U; };
template <> struct DepthOf<short> { static constexpr int32_t value = D16S; };
template <> struct DepthOf<int> { static constexpr int32_t value = D32S; };
template <> struct DepthOf<float> { static constexpr int32_t value = D32F; };
template <> struct DepthOf<double> { static constexpr int32_t value = D64F; };

} // namespace vrl
