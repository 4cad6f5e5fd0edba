// The "no value" of a setting's enumeration: -1 in its own type, which the
// settings answer while the printer offers none.
#pragma once

namespace dp::print {

template <typename T> constexpr T none() {
    return static_cast<T>(-1);
}

} // namespace dp::print
