// A rectangle: the top-left corner, then the width and the height.
#pragma once

namespace dp::geometry {

template <typename T> struct Rect {
    T x{};
    T y{};
    T width{};
    T height{};

    // Whether the two meet, edges counting as meeting.
    bool getIntersect(const Rect& other) const {
        return x + width >= other.x && y + height >= other.y && x <= other.x + other.width &&
               y <= other.y + other.height;
    }
    // The common part; (0, 0, 0, 0) when they do not meet, a width or height
    // of 0 when they only share an edge.
    Rect getIntersectRect(const Rect& other) const {
        if (!getIntersect(other)) {
            return Rect{};
        }
        const T left = x > other.x ? x : other.x;
        const T top = y > other.y ? y : other.y;
        const T right = x + width < other.x + other.width ? x + width : other.x + other.width;
        const T bottom = y + height < other.y + other.height ? y + height : other.y + other.height;
        return Rect{left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace dp::geometry
