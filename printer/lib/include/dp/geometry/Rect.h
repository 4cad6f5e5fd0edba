// A rectangle: the top-left corner, then the width and the height.
#pragma once

namespace dp::geometry {

template <typename T> struct Rect {
    T x{};
    T y{};
    T width{};
    T height{};

    bool operator==(const Rect&) const = default;
};

} // namespace dp::geometry
