// A point of two coordinates, x then y.
#pragma once

namespace vrl {

template <typename T> struct Point2D {
    T x{};
    T y{};

    Point2D() = default;
    Point2D(T x_, T y_)
        : x(x_)
        , y(y_) {}

    friend bool operator==(const Point2D&, const Point2D&) = default;
};

} // namespace vrl
