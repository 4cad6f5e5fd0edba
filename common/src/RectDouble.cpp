// The observable double rectangle.
#include "qmk/common/RectDouble.h"

#include "qmk/common/RectUtil.h"

#include <algorithm>

namespace qmk::model {

RectDouble::~RectDouble() = default;

RectDouble::RectDouble(double left, double top, double width, double height) {
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Height = height;
}

std::shared_ptr<RectDouble> RectDouble::create() {
    return createInstance<RectDouble, RectDoubleBase>();
}

std::shared_ptr<RectDouble> RectDouble::create(const RectDouble& other) {
    return create(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
}

std::shared_ptr<RectDouble> RectDouble::create(double left, double top, double width,
                                               double height) {
    auto rect = create();
    rect->setForSelfLeft(left);
    rect->setForSelfTop(top);
    rect->setForSelfWidth(width);
    rect->setForSelfHeight(height);
    return rect;
}

// Exact comparison without tolerance: 0.1 + 0.2 and 0.3 count as different, and a NaN makes a
// rectangle unequal even to itself.
bool RectDouble::operator==(const RectDouble& other) const {
    return getLeft() == other.getLeft() && getTop() == other.getTop() &&
           getWidth() == other.getWidth() && getHeight() == other.getHeight();
}

common::RectValue<double> RectDouble::getValue() const {
    return {getLeft(), getTop(), getWidth(), getHeight()};
}

// The overlap runs from the larger left to the smaller right, and likewise from top to bottom:
// (0,0,10,10) and (6,4,10,10) give (6,4,4,6).
RectDouble RectDouble::getIntersectionRect(const RectDouble& r) const {
    const double left = std::max(r.getLeft(), getLeft());
    const double right = std::min(r.getRight(), getRight());
    // A strict test, so rectangles that only touch still give one of zero width at the shared
    // edge; a default rectangle stands for no overlap.
    if (left > right) {
        return RectDouble();
    }
    const double top = std::max(r.getTop(), getTop());
    const double bottom = std::min(r.getBottom(), getBottom());
    if (top > bottom) {
        return RectDouble();
    }
    return RectDouble(left, top, right - left, bottom - top);
}

// This rectangle is the container; r lends only its aspect ratio, not its position.
RectDouble RectDouble::getInscribed(const RectDouble& r) const {
    return common::RectUtil::calcInscribedRect(*this, r);
}

bool RectDouble::isEmpty() const {
    return getLeft() == 0.0 && getTop() == 0.0 && getWidth() == 0.0 && getHeight() == 0.0;
}

// Zero sizes pass; negative ones and NaN fail, since >= is false for NaN.
bool RectDouble::isValid() const {
    return getWidth() >= 0.0 && getHeight() >= 0.0;
}

} // namespace qmk::model
