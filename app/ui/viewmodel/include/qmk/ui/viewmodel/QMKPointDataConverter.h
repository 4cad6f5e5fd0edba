// Points between the model (observable integer and double points behind
// shared pointers) and the user interface (a plain point of two doubles).
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/PointValue.h"

#include <memory>

namespace qmk::ui {

class QMKPointDataConverter {
public:
    // The zero point for an empty pointer.
    static common::PointValue<double> nsPointWithPoint(const std::shared_ptr<model::Point>& point);
    static common::PointValue<double>
    nsPointWithPointDouble(const std::shared_ptr<model::PointDouble>& point);
    // A new point; each coordinate truncated towards zero, held to the range of
    // a 32-bit integer, NaN as 0.
    static std::shared_ptr<model::Point> pointWithNSPoint(const common::PointValue<double>& point);
    static std::shared_ptr<model::PointDouble>
    pointDoubleWithNSPoint(const common::PointValue<double>& point);
};

} // namespace qmk::ui
