// An observable point of 32-bit integers; the unit is the owner's.
#pragma once

#include "qmk/common/PointBase.h"
#include "qmk/common/PointValue.h"

#include <memory>

namespace qmk::model {

class Point : public PointBase {
public:
    Point() = default;
    Point(int32_t x, int32_t y);
    // Copies the numbers, not the observers.
    Point(const Point&) = default;
    // Through setX then setY, so the target's observers hear what changed.
    Point& operator=(const Point& other);
    ~Point() override;

    static std::shared_ptr<Point> create();
    static std::shared_ptr<Point> create(const Point& other);
    static std::shared_ptr<Point> create(int32_t x, int32_t y);

    bool operator==(const Point& other) const;
    bool operator!=(const Point& other) const { return !(*this == other); }
    bool isEqual(const Point& other) const { return *this == other; }

    common::PointValue<int32_t> getValue() const;
    common::PointValue<double> getPointDoubleValue() const;
    // Each coordinate clamped to [min, max]; when min exceeds max, max wins.
    Point normalizePoint(const Point& min, const Point& max) const;
    std::shared_ptr<Point> clone() const;
    // Exchanges X and Y through the setters; observers hear both.
    void swap();
};

} // namespace qmk::model
