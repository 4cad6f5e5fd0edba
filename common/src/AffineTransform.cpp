// Mapping points and rectangles forward and back, and composing rotation,
// scaling and translation.
#include "qmk/common/AffineTransform.h"

#include "qmk/common/AffineUtils.h"

#include "NumberRounding.h"
#include "qmk/common/Math.h"
#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"

#include <cmath>

namespace qmk::common {

using detail::roundToInt;

// Maps points and rectangles through a 2x3 matrix and can undo that mapping. Forward rectangles
// pass through mapRect; the invert methods go through unmapPoint or unmapRect and leave their
// output untouched when the matrix cannot be inverted. The rotate type is kept beside the matrix
// and decides which corner becomes a rectangle's origin and which way translate moves. rotate
// changes the matrix but not the type, so callers must keep the two in agreement.
AffineTransform::AffineTransform(double m11, double m12, double m21, double m22, double offsetX,
                                 double offsetY, AffineTransformRotateType rotateType)
    : m11_(m11)
    , m12_(m12)
    , m21_(m21)
    , m22_(m22)
    , offsetX_(offsetX)
    , offsetY_(offsetY)
    , rotateType_(rotateType) {}

// m11_ and m12_ weigh the source x, m21_ and m22_ the source y. With 0, 1, -1, 0 and no offset,
// the point 2, 3 maps to -3, 2.
PointValue<double> AffineTransform::convertPoint(int32_t x, int32_t y) const {
    const double dx = x;
    const double dy = y;
    return {m11_ * dx + m21_ * dy + offsetX_, m12_ * dx + m22_ * dy + offsetY_};
}

model::PointDouble AffineTransform::convertPoint(const model::Point& point) const {
    return model::PointDouble(convertPoint(point.getX(), point.getY()));
}

PointValue<double> AffineTransform::convertPoint(const PointValue<int32_t>& point) const {
    return convertPoint(point.x, point.y);
}

RectValue<double> AffineTransform::mapRect(double x, double y, double w, double h) const {
    return AffineUtils::convertRect(AffineMatrix{m11_, m12_, m21_, m22_, offsetX_, offsetY_}, x, y,
                                    w, h, getRotateType());
}

RectValue<double> AffineTransform::convertRect(const RectValue<int32_t>& rect) const {
    return mapRect(rect.left, rect.top, rect.width, rect.height);
}

model::RectDouble AffineTransform::convertRect(const model::Rect& rect) const {
    const RectValue<double> r =
        mapRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
    return model::RectDouble(r.left, r.top, r.width, r.height);
}

model::RectDouble AffineTransform::convertRect(const model::RectDouble& rect) const {
    const RectValue<double> r =
        mapRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
    return model::RectDouble(r.left, r.top, r.width, r.height);
}

bool AffineTransform::unmapPoint(double x, double y, PointValue<double>& out) const {
    const double det = m11_ * m22_ - m12_ * m21_;
    // A zero determinant has no inverse; isfinite also stops NaN and overflow, which the
    // comparison with 0 lets through.
    if (det == 0.0 || !std::isfinite(det)) {
        return false;
    }
    // The offset is added last going forward, so it comes off first here. Scale 2 with offset 10
    // takes x = 14 to u = 4, then 2 * 4 / 4 = 2.
    const double u = x - offsetX_;
    const double v = y - offsetY_;
    out = {(m22_ * u - m21_ * v) / det, (m11_ * v - m12_ * u) / det};
    return true;
}

bool AffineTransform::unmapRect(const model::RectDouble& rect, RectValue<double>& out) const {
    PointValue<double> q1;
    PointValue<double> q2;
    if (!unmapPoint(rect.getLeft(), rect.getTop(), q1) ||
        !unmapPoint(rect.getRight(), rect.getBottom(), q2)) {
        return false;
    }
    // The inverse turns the other way, so types 1 and 3 swap against the
    // forward rule.
    PointValue<double> origin = q1;
    // After a turn neither q1 nor q2 need be the top-left corner. With matrix 0, 1, -1, 0 and
    // Rotate90, the rectangle -3, 0, 3, 2 gives q1 = 0, 3 and q2 = 2, 0, so the origin is 0, 0 and
    // the size 2 by 3.
    switch (rotateType_) {
    case AffineTransformRotateType::Rotate90:
        origin = {q1.x, q2.y};
        break;
    case AffineTransformRotateType::Rotate180:
        origin = q2;
        break;
    case AffineTransformRotateType::Rotate270:
        origin = {q2.x, q1.y};
        break;
    case AffineTransformRotateType::Rotate0:
        break;
    }
    out = {origin.x, origin.y, std::fabs(q2.x - q1.x), std::fabs(q2.y - q1.y)};
    return true;
}

bool AffineTransform::invertPoint(const model::PointDouble& point, model::Point& out) const {
    PointValue<double> p;
    if (!unmapPoint(point.getX(), point.getY(), p)) {
        return false;
    }
    out = model::Point(roundToInt(p.x), roundToInt(p.y));
    return true;
}

bool AffineTransform::invertPoint(const model::PointDouble& point, model::PointDouble& out) const {
    PointValue<double> p;
    if (!unmapPoint(point.getX(), point.getY(), p)) {
        return false;
    }
    out.setX(p.x);
    out.setY(p.y);
    return true;
}

bool AffineTransform::invertRect(const model::RectDouble& rect, model::Rect& out) const {
    RectValue<double> r;
    if (!unmapRect(rect, r)) {
        return false;
    }
    out = model::Rect(roundToInt(r.left), roundToInt(r.top), roundToInt(r.width),
                      roundToInt(r.height));
    return true;
}

bool AffineTransform::invertRect(const model::RectDouble& rect, model::RectDouble& out) const {
    RectValue<double> r;
    if (!unmapRect(rect, r)) {
        return false;
    }
    out.setLeft(r.left);
    out.setTop(r.top);
    out.setWidth(r.width);
    out.setHeight(r.height);
    return true;
}

void AffineTransform::rotate(double degrees) {
    const double r = Math::radian(degrees);
    const double c = std::cos(r);
    const double s = std::sin(r);
    // The turn acts before the existing matrix, so the offsets stay as they are. All four results
    // are computed before any is stored, because each needs old entries of both rows.
    const double m11 = c * m11_ + s * m21_;
    const double m12 = c * m12_ + s * m22_;
    const double m21 = c * m21_ - s * m11_;
    const double m22 = c * m22_ - s * m12_;
    m11_ = m11;
    m12_ = m12;
    m21_ = m21;
    m22_ = m22;
}

// sx multiplies the source x row and sy the source y row, so points are scaled before the existing
// matrix applies. The offset is scaled only on request.
void AffineTransform::scale(double sx, double sy, bool scaleOffset) {
    m11_ *= sx;
    m12_ *= sx;
    m21_ *= sy;
    m22_ *= sy;
    if (scaleOffset) {
        offsetX_ *= sx;
        offsetY_ *= sy;
    }
}

void AffineTransform::translate(double dx, double dy) {
    // The distance turned by the rotate type; only the four quarter turns
    // have meaning, any other value does not move.
    double mx = 0.0;
    double my = 0.0;
    switch (rotateType_) {
    case AffineTransformRotateType::Rotate0:
        mx = dx;
        my = dy;
        break;
    case AffineTransformRotateType::Rotate90:
        mx = dy;
        my = -dx;
        break;
    case AffineTransformRotateType::Rotate180:
        mx = -dx;
        my = -dy;
        break;
    case AffineTransformRotateType::Rotate270:
        mx = -dy;
        my = dx;
        break;
    }
    // The turned distance still passes through the matrix, which cancels the quarter turn: with 0,
    // 1, -1, 0 and Rotate90, translate(5, 0) gives mx = 0 and my = -5, so offsetX_ grows by 5. Any
    // scale in the matrix applies to the distance too.
    offsetX_ += mx * m11_ + my * m21_;
    offsetY_ += mx * m12_ + my * m22_;
}

} // namespace qmk::common
