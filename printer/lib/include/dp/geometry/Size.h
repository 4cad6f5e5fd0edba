// A width and a height; for paper, unsigned hundredths of a millimetre.
#pragma once

#include "dp/geometry/SizeRange.h"

#include <algorithm>
#include <concepts>

namespace dp::geometry {

template <typename T> class Size {
public:
    Size() = default;
    Size(const T& width, const T& height)
        : width_(width)
        , height_(height) {}
    Size(const Size&) = default;
    Size& operator=(const Size&) = default;

    bool operator==(const Size& other) const {
        return width_ == other.width_ && height_ == other.height_;
    }
    bool operator!=(const Size& other) const { return !(*this == other); }

    T width() const { return width_; }
    void setWidth(T width) { width_ = width; }
    T height() const { return height_; }
    void setHeight(T height) { height_ = height; }

    // Each dimension clamped into its range: first to the maximum, then up to
    // the minimum, so a range whose minimum lies above its maximum gives the
    // minimum.
    Size limitIntoRange(const SizeRange& range) const requires std::same_as<T, unsigned int> {
        auto clamp = [](unsigned int value, const Range<unsigned int>& r) {
            value = std::min(value, r.max);
            return value < r.min ? r.min : value;
        };
        return Size(clamp(width_, range.width), clamp(height_, range.height));
    }

    // Width over height; 0.0 when the height is 0.
    double aspectRatio() const {
        if (height_ == T{}) {
            return 0.0;
        }
        return static_cast<double>(width_) / static_cast<double>(height_);
    }
    bool isHorizontal() const { return width_ > height_; }
    bool isVertical() const { return width_ < height_; }
    bool isEquivalent() const { return width_ == height_; }
    void swap() { std::swap(width_, height_); }

private:
    T width_{};
    T height_{};
};

} // namespace dp::geometry
