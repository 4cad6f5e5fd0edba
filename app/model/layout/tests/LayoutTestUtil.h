// Printers and comparisons that make failures of the geometry tests readable.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"

#include <ostream>
#include <tuple>

namespace qmk::model {

// GoogleTest finds these overloads through the namespace of the argument, so they must stay in
// this one. The last two numbers are width and height, not right and bottom.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.getLeft() << ", " << r.getTop() << ", " << r.getWidth() << ", " << r.getHeight()
        << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.getWidth() << " x " << s.getHeight();
}
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.getX() << ", " << p.getY() << ")";
}

// Plain numbers let one check compare all four margins and print them together on failure.
struct MarginValues {
    int32_t left, top, right, bottom;
    bool operator==(const MarginValues&) const = default;
};
inline MarginValues values(const Margin& m) {
    return {m.getLeft(), m.getTop(), m.getRight(), m.getBottom()};
}
inline void PrintTo(const MarginValues& m, std::ostream* os) {
    *os << "(" << m.left << ", " << m.top << ", " << m.right << ", " << m.bottom << ")";
}

} // namespace qmk::model
