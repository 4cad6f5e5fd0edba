// Inscribed rectangles, intersections, emptiness and validity.
#include "qmk/common/RectUtil.h"

#include "NumberRounding.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"

#include <algorithm>
#include <type_traits>

namespace qmk::common {

using detail::roundToInt;

// Fits the largest rectangle with the aspect ratio of shape into the container and centres it.
// Only the width and height of shape are read, and both heights are divisors, so they need to be
// non-zero for a meaningful ratio.
template <class R> R RectUtil::calcInscribedRect(const R& container, const R& shape) {
    const double a = static_cast<double>(shape.getWidth()) / static_cast<double>(shape.getHeight());
    const double c =
        static_cast<double>(container.getWidth()) / static_cast<double>(container.getHeight());
    if constexpr (std::is_same_v<R, model::Rect>) {
        // The container is relatively wider, so its height is the limit. 200 by 100 with a square
        // shape gives c = 2 and a = 1, so 100 by 100, moved right by 50.
        if (c >= a) {
            const int32_t height = container.getHeight();
            const int32_t width = roundToInt(a * height);
            // Centred from the already rounded width, so the position matches the side that is
            // really stored.
            const int32_t left =
                roundToInt(container.getLeft() + (container.getWidth() - width) * 0.5);
            return R(left, container.getTop(), width, height);
        }
        // Here the width is the limit: 100 by 200 with a 2:1 shape gives height 50, moved down by
        // 75.
        const int32_t width = container.getWidth();
        const int32_t height = roundToInt(width / a);
        const int32_t top = roundToInt(container.getTop() + (container.getHeight() - height) * 0.5);
        return R(container.getLeft(), top, width, height);
    } else {
        // The same two cases in doubles, where no side or position is rounded.
        if (c >= a) {
            const double height = container.getHeight();
            const double width = a * height;
            return R(container.getLeft() + (container.getWidth() - width) * 0.5, container.getTop(),
                     width, height);
        }
        const double width = container.getWidth();
        const double height = width / a;
        return R(container.getLeft(), container.getTop() + (container.getHeight() - height) * 0.5,
                 width, height);
    }
}

template <class R> R RectUtil::getIntersect(const R& a, const R& b) {
    const auto left = std::max(a.getLeft(), b.getLeft());
    const auto top = std::max(a.getTop(), b.getTop());
    const auto right = std::min(a.getRight(), b.getRight());
    const auto bottom = std::min(a.getBottom(), b.getBottom());
    // The >= lets touching rectangles through with a zero width or height, as
    // RectDouble::getIntersectionRect() does.
    if (right >= left && bottom >= top) {
        return R(left, top, right - left, bottom - top);
    }
    return R();
}

template <class R> bool RectUtil::isEmpty(const R& rect) {
    return rect.getLeft() == 0 && rect.getTop() == 0 && rect.getWidth() == 0 &&
           rect.getHeight() == 0;
}

bool RectUtil::isValid(const model::RectDouble& rect) {
    return rect.getWidth() >= 0.0 && rect.getHeight() >= 0.0;
}

// The template bodies live in this source file, so other files can link only the types
// instantiated here; a further rectangle type needs its own lines.
template model::Rect RectUtil::calcInscribedRect(const model::Rect&, const model::Rect&);
template model::RectDouble RectUtil::calcInscribedRect(const model::RectDouble&,
                                                       const model::RectDouble&);
template model::Rect RectUtil::getIntersect(const model::Rect&, const model::Rect&);
template model::RectDouble RectUtil::getIntersect(const model::RectDouble&,
                                                  const model::RectDouble&);
template bool RectUtil::isEmpty(const model::Rect&);
template bool RectUtil::isEmpty(const model::RectDouble&);

} // namespace qmk::common
