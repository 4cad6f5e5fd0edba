// The observable double point.
#include "qmk/common/PointDouble.h"

namespace qmk::model {

PointDouble::~PointDouble() = default;

PointDouble::PointDouble(double x, double y) {
    m_X = x;
    m_Y = y;
}

// Unpacks the plain value and leaves the field writes to the two-number constructor.
PointDouble::PointDouble(const common::PointValue<double>& value)
    : PointDouble(value.x, value.y) {}

std::shared_ptr<PointDouble> PointDouble::create() {
    return createInstance<PointDouble, PointDoubleBase>();
}

std::shared_ptr<PointDouble> PointDouble::create(const PointDouble& other) {
    // Hands over the two coordinates only, so the new point is a separate object that shares
    // nothing else with the other one.
    return create(other.getX(), other.getY());
}

std::shared_ptr<PointDouble> PointDouble::create(double x, double y) {
    auto point = create();
    point->setForSelfX(x);
    point->setForSelfY(y);
    return point;
}

} // namespace qmk::model
