// A plain point (x, y) for arithmetic without notification.
#pragma once

namespace qmk::common {

template <class T> struct PointValue {
    T x{};
    T y{};

    bool operator==(const PointValue&) const = default;
};

} // namespace qmk::common
