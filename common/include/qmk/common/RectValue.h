// A plain rectangle (left, top, width, height) for arithmetic without
// notification; the observable rectangles convert to and from it.
#pragma once

namespace qmk::common {

template <class T> struct RectValue {
    T left{};
    T top{};
    T width{};
    T height{};

    bool operator==(const RectValue&) const = default;
};

} // namespace qmk::common
