// A plain size (width, height) for arithmetic without notification.
#pragma once

namespace qmk::common {

template <class T> struct SizeValue {
    T width{};
    T height{};

    bool operator==(const SizeValue&) const = default;
};

} // namespace qmk::common
