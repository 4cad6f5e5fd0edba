// Four margins, left, top, right and bottom.
#pragma once

#include "dp/geometry/NumberText.h"

#include <string>

namespace dp::geometry {

template <typename T> struct Margin {
    T left{};
    T top{};
    T right{};
    T bottom{};

    Margin() = default;
    Margin(T left, T top, T right, T bottom)
        : left(left)
        , top(top)
        , right(right)
        , bottom(bottom) {}
    // Each text is read in turn (numberFromText); the first that fails throws
    // and stops the reading.
    Margin(const std::string& leftText, const std::string& topText, const std::string& rightText,
           const std::string& bottomText) {
        assign(leftText, topText, rightText, bottomText);
    }

    // The texts read into the fields in the order left, top, right, bottom.
    // A failing text throws; the fields read before it keep their new values.
    void assign(const std::string& leftText, const std::string& topText,
                const std::string& rightText, const std::string& bottomText) {
        if constexpr (isNarrowInteger<T>) {
            left = top = right = bottom = T{};
        }
        left = numberFromText<T>(leftText, "left");
        top = numberFromText<T>(topText, "top");
        right = numberFromText<T>(rightText, "right");
        bottom = numberFromText<T>(bottomText, "bottom");
    }

    bool operator==(const Margin&) const = default;
};

} // namespace dp::geometry
