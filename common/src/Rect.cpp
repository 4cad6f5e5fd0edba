// The observable integer rectangle.
#include "qmk/common/Rect.h"

#include "NumberRounding.h"
#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/RectUtil.h"
#include "qmk/common/Size.h"

#include <algorithm>

namespace qmk::model {

Rect::~Rect() = default;

using common::detail::floorToInt;
using common::detail::roundToInt;
using common::detail::truncToInt;

namespace {

// Edge sums wrap like plain 32-bit arithmetic instead of being undefined.
int32_t wrapSum(int64_t a, int64_t b) {
    // The 64-bit sum of two 32-bit values cannot overflow; the cast then keeps the low 32 bits, so
    // 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(a + b);
}

} // namespace

Rect::Rect(const common::RectValue<int32_t>& value)
    : Rect(value.left, value.top, value.width, value.height) {}

Rect::Rect(int32_t left, int32_t top, int32_t width, int32_t height) {
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Height = height;
}

Rect::Rect(const Point& origin, const Size& size)
    : Rect(origin.getX(), origin.getY(), size.getWidth(), size.getHeight()) {}

// Takes over only the four values, each through its setter; whatever else the base class holds
// stays with the target.
Rect& Rect::operator=(const Rect& other) {
    if (this != &other) {
        setLeft(other.getLeft());
        setTop(other.getTop());
        setWidth(other.getWidth());
        setHeight(other.getHeight());
    }
    return *this;
}

std::shared_ptr<Rect> Rect::create() {
    return createInstance<Rect, RectBase>();
}

std::shared_ptr<Rect> Rect::create(const Rect& other) {
    return create(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
}

std::shared_ptr<Rect> Rect::create(const common::RectValue<int32_t>& value) {
    return createInstance<Rect, RectBase>(value);
}

std::shared_ptr<Rect> Rect::create(int32_t left, int32_t top, int32_t width, int32_t height) {
    auto rect = create();
    rect->setForSelfLeft(left);
    rect->setForSelfTop(top);
    rect->setForSelfWidth(width);
    rect->setForSelfHeight(height);
    return rect;
}

std::shared_ptr<Rect> Rect::create(double left, double top, double width, double height,
                                   bool rounding) {
    // The four numbers are converted one by one, so the right edge follows from the converted left
    // and width, not from converting left + width.
    const auto convert = rounding ? roundToInt : floorToInt;
    return create(convert(left), convert(top), convert(width), convert(height));
}

std::shared_ptr<Rect> Rect::create(const Point& origin, const Size& size) {
    auto rect = create();
    rect->setForSelfLeft(origin.getX());
    rect->setForSelfTop(origin.getY());
    rect->setForSelfWidth(size.getWidth());
    rect->setForSelfHeight(size.getHeight());
    return rect;
}

bool Rect::sortDescriptorWidthDesc(const std::shared_ptr<Rect>& a, const std::shared_ptr<Rect>& b) {
    if (!a || !b) {
        return false;
    }
    // Strictly greater, so two equal widths order neither way, as std::sort requires of a
    // comparison.
    return a->getWidth() > b->getWidth();
}

common::RectValue<int32_t> Rect::getValue() const {
    return {getLeft(), getTop(), getWidth(), getHeight()};
}

Point Rect::getOrigin() const {
    return Point(getLeft(), getTop());
}

Size Rect::getSize() const {
    return Size(getWidth(), getHeight());
}

int32_t Rect::getRight() const {
    return wrapSum(getLeft(), getWidth());
}

int32_t Rect::getBottom() const {
    return wrapSum(getTop(), getHeight());
}

// Edges that merely touch count as well: spans 0..10 and 10..20 intersect.
bool Rect::getIntersect(const Rect& r) const {
    return getRight() >= r.getLeft() && getBottom() >= r.getTop() && getLeft() <= r.getRight() &&
           getTop() <= r.getBottom();
}

bool Rect::getIntersectInRow(const Rect& r) const {
    return getBottom() > r.getTop();
}

// Works on edges, then turns them back into a width and height: (0,0,10,10) with (20,5,10,10)
// gives right 30 and bottom 15, so (0,0,30,15). An all-zero rectangle is not skipped and pulls the
// result out to the origin.
Rect Rect::getUnionRect(const Rect& r) const {
    const int32_t left = std::min(getLeft(), r.getLeft());
    const int32_t top = std::min(getTop(), r.getTop());
    const int32_t right = std::max(getRight(), r.getRight());
    const int32_t bottom = std::max(getBottom(), r.getBottom());
    // Widened before the minus sign, because negating the smallest int32_t does not fit in 32
    // bits.
    return Rect(left, top, wrapSum(right, -int64_t{left}), wrapSum(bottom, -int64_t{top}));
}

// True only for the all-zero rectangle; one at (5,5) without a size is not empty, and hasSize() is
// the test for that.
bool Rect::isEmpty() const {
    return getLeft() == 0 && getTop() == 0 && getWidth() == 0 && getHeight() == 0;
}

bool Rect::hasSize() const {
    return getWidth() != 0 && getHeight() != 0;
}

bool Rect::containsPoint(const Point& p) const {
    return getLeft() <= p.getX() && p.getX() <= getRight() && getTop() <= p.getY() &&
           p.getY() <= getBottom();
}

bool Rect::containsRect(const Rect& r) const {
    return getLeft() <= r.getLeft() && getTop() <= r.getTop() && getRight() >= r.getRight() &&
           getBottom() >= r.getBottom();
}

// Swaps width and height about a fixed centre: (0,0,100,40) becomes (30,-30,40,100), with centre
// (50,20) both times. The halves truncate just as in centerPoint(), so odd sizes keep their centre
// too.
Rect Rect::rotate90DegreeByCenter() const {
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    return Rect(getLeft() + w / 2 - h / 2, getTop() + h / 2 - w / 2, h, w);
}

Rect Rect::moveCenterToPoint(const Point& p) const {
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    return Rect(p.getX() - w / 2, p.getY() - h / 2, w, h);
}

Point Rect::centerPoint() const {
    return Point(getLeft() + getWidth() / 2, getTop() + getHeight() / 2);
}

// Halves the difference in size: 20 by 60 in (0,0,100,40) gives (40,-10,20,60), so a larger size
// sticks out on both sides.
Rect Rect::createWithCenterOfSize(const Size& s) const {
    return Rect(getLeft() + (getWidth() - s.getWidth()) / 2,
                getTop() + (getHeight() - s.getHeight()) / 2, s.getWidth(), s.getHeight());
}

// Origin and size are limited apart. The arguments serve as bounds for the four numbers, not as
// areas; the resulting right and bottom edges are not checked.
Rect Rect::limitRect(const Rect& min, const Rect& max) const {
    return Rect(getOrigin().normalizePoint(min.getOrigin(), max.getOrigin()),
                getSize().normalizeSize(min.getSize(), max.getSize()));
}

// Reads only the size of outer, so this rectangle's position must be relative to outer's corner.
// (10,20,50,30) in 100 by 100 leaves 40 on the right and 50 below; a side that sticks out comes
// out negative.
Margin Rect::getMargin(const Rect& outer) const {
    return Margin(getLeft(), getTop(), outer.getWidth() - getLeft() - getWidth(),
                  outer.getHeight() - getTop() - getHeight());
}

Rect Rect::getInscribed(const Rect& r) const {
    return common::RectUtil::calcInscribedRect(*this, r);
}

double Rect::getAspectRatio() const {
    // Avoids dividing by zero; 0.0 is also the ratio of a zero width.
    if (getHeight() == 0) {
        return 0.0;
    }
    return static_cast<double>(getWidth()) / static_cast<double>(getHeight());
}

bool Rect::operator==(const Rect& other) const {
    return getLeft() == other.getLeft() && getTop() == other.getTop() &&
           getWidth() == other.getWidth() && getHeight() == other.getHeight();
}

void Rect::setSize(const Size& s) {
    setWidth(s.getWidth());
    setHeight(s.getHeight());
}

void Rect::multiply(double sx, double sy) {
    // Position scales as well as size, about (0,0): doubling (10,10,20,20) gives (20,20,40,40).
    // All four are computed before the first setter, so what a setter sets off cannot change the
    // inputs.
    const int32_t left = truncToInt(getLeft() * sx);
    const int32_t top = truncToInt(getTop() * sy);
    const int32_t width = truncToInt(getWidth() * sx);
    const int32_t height = truncToInt(getHeight() * sy);
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

} // namespace qmk::model
