// A 2-D affine transform between model, preview and drawing coordinates.
// A point (x, y) maps to (m11*x + m21*y + offsetX, m12*x + m22*y + offsetY).
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"

namespace qmk::model {
class Point;
class PointDouble;
class Rect;
class RectDouble;
} // namespace qmk::model

namespace qmk::common {

class IAffineTransform {
public:
    virtual ~IAffineTransform() = default;

    virtual double getM11() const = 0;
    virtual double getM12() const = 0;
    virtual double getM21() const = 0;
    virtual double getM22() const = 0;
    virtual double getOffsetX() const = 0;
    virtual double getOffsetY() const = 0;
    virtual AffineTransformRotateType getRotateType() const = 0;

    virtual model::PointDouble convertPoint(const model::Point& point) const = 0;
    virtual PointValue<double> convertPoint(const PointValue<int32_t>& point) const = 0;
    // Rectangles map to the rectangle whose origin is the corner that comes
    // out top-left after the turn; the size is never negative.
    virtual RectValue<double> convertRect(const RectValue<int32_t>& rect) const = 0;
    virtual model::RectDouble convertRect(const model::Rect& rect) const = 0;
    virtual model::RectDouble convertRect(const model::RectDouble& rect) const = 0;
    // Through the inverse matrix; integer results rounded half away from
    // zero. False (out unchanged) when the matrix cannot be inverted.
    virtual bool invertPoint(const model::PointDouble& point, model::Point& out) const = 0;
    virtual bool invertPoint(const model::PointDouble& point, model::PointDouble& out) const = 0;
    virtual bool invertRect(const model::RectDouble& rect, model::Rect& out) const = 0;
    virtual bool invertRect(const model::RectDouble& rect, model::RectDouble& out) const = 0;
    // Composed before the existing transform.
    virtual void rotate(double degrees) = 0;
    virtual void scale(double sx, double sy, bool scaleOffset) = 0;
    // The distance is given in the unturned axes and turned by the rotate type.
    virtual void translate(double dx, double dy) = 0;
};

} // namespace qmk::common
