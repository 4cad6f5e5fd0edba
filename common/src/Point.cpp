// The observable integer point.
#include "qmk/common/Point.h"

#include <algorithm>

namespace qmk::model {

Point::~Point() = default;

Point::Point(int32_t x, int32_t y) {
    m_X = x;
    m_Y = y;
}

Point& Point::operator=(const Point& other) {
    if (this != &other) {
        // Assignment goes through the setters, unlike the constructor, which writes the fields
        // directly.
        setX(other.getX());
        setY(other.getY());
    }
    return *this;
}

std::shared_ptr<Point> Point::create() {
    return createInstance<Point, PointBase>();
}

std::shared_ptr<Point> Point::create(const Point& other) {
    return create(other.getX(), other.getY());
}

std::shared_ptr<Point> Point::create(int32_t x, int32_t y) {
    auto point = create();
    point->setForSelfX(x);
    point->setForSelfY(y);
    return point;
}

bool Point::operator==(const Point& other) const {
    return getX() == other.getX() && getY() == other.getY();
}

common::PointValue<int32_t> Point::getValue() const {
    return {getX(), getY()};
}

common::PointValue<double> Point::getPointDoubleValue() const {
    return {static_cast<double>(getX()), static_cast<double>(getY())};
}

Point Point::normalizePoint(const Point& min, const Point& max) const {
    // Each coordinate is raised to min, then lowered to max: x = 15 within 0 to 10 stays 15, then
    // becomes 10. As max is applied last, it wins if min is the larger.
    return Point(std::min(std::max(getX(), min.getX()), max.getX()),
                 std::min(std::max(getY(), min.getY()), max.getY()));
}

std::shared_ptr<Point> Point::clone() const {
    return create(*this);
}

void Point::swap() {
    // Both values are read before either is set; otherwise setX(y) would lose the old x. (3, 5)
    // becomes (5, 3).
    const int32_t x = getX();
    const int32_t y = getY();
    setX(y);
    setY(x);
}

} // namespace qmk::model
