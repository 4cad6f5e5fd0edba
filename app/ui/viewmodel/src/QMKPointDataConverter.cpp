/*
 * Converts between model points and plain double points, in both integer and double forms. A null
 * model point becomes a default point. Only the way back to an integer model point loses
 * precision, and it goes through truncatedCoordinate.
 */
#include "qmk/ui/viewmodel/QMKPointDataConverter.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qmk::ui {

namespace {

// Drops the fraction toward zero and clamps to the int32_t range: -3.7 gives -3, and 3e9 gives
// 2147483647. NaN has no integer value, so it becomes 0.
int32_t truncatedCoordinate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    // Both limits are tested before the cast, because casting an out-of-range double to int32_t is
    // undefined behaviour.
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(truncated);
}

} // namespace

common::PointValue<double>
QMKPointDataConverter::nsPointWithPoint(const std::shared_ptr<model::Point>& point) {
    if (!point) {
        return {};
    }
    return {static_cast<double>(point->getX()), static_cast<double>(point->getY())};
}

common::PointValue<double>
QMKPointDataConverter::nsPointWithPointDouble(const std::shared_ptr<model::PointDouble>& point) {
    if (!point) {
        return {};
    }
    return {point->getX(), point->getY()};
}

std::shared_ptr<model::Point>
QMKPointDataConverter::pointWithNSPoint(const common::PointValue<double>& point) {
    return model::Point::create(truncatedCoordinate(point.x), truncatedCoordinate(point.y));
}

std::shared_ptr<model::PointDouble>
QMKPointDataConverter::pointDoubleWithNSPoint(const common::PointValue<double>& point) {
    return model::PointDouble::create(point.x, point.y);
}

} // namespace qmk::ui
