// A value read from an element's text with a value read from one of its
// attributes.
#pragma once

namespace dp::discovery {

template <typename E, typename A> struct ElementAttributePair {
    E element{};
    A attribute{};

    ElementAttributePair() = default;
    ElementAttributePair(const E& element, const A& attribute)
        : element(element)
        , attribute(attribute) {}

    bool operator==(const ElementAttributePair&) const = default;
};

} // namespace dp::discovery
