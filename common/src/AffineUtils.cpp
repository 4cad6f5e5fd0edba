// The forward rectangle rule over an affine matrix and a rotate type.
#include "qmk/common/AffineUtils.h"

#include <cmath>

namespace qmk::common::AffineUtils {

// Maps a rectangle by sending its origin and the opposite corner through the matrix, then lets the
// rotate type pick which mapped coordinates form the new origin. The other overloads only repack
// their arguments and end here. The type is not checked against the matrix, so callers must pass a
// pair that agrees.
RectValue<double> convertRect(const AffineMatrix& matrix, const PointValue<double>& origin,
                              const PointValue<double>& size,
                              AffineTransformRotateType rotateType) {
    const PointValue<double> p1 = matrix.mapPoint(origin.x, origin.y);
    const PointValue<double> p2 = matrix.mapPoint(origin.x + size.x, origin.y + size.y);
    const PointValue<double> s = matrix.mapSize(size.x, size.y);
    const double w = std::fabs(s.x);
    const double h = std::fabs(s.y);
    // For a matrix taking x, y to -y, x with Rotate90, the rectangle 0, 0, 2, 3 has p1 = 0, 0 and
    // p2 = -3, 2, so the origin is -3, 0.
    switch (rotateType) {
    case AffineTransformRotateType::Rotate90:
        return {p2.x, p1.y, w, h};
    case AffineTransformRotateType::Rotate180:
        return {p2.x, p2.y, w, h};
    case AffineTransformRotateType::Rotate270:
        return {p1.x, p2.y, w, h};
    case AffineTransformRotateType::Rotate0:
        break;
    }
    // Any other value keeps the mapped origin.
    return {p1.x, p1.y, w, h};
}

RectValue<double> convertRect(const AffineMatrix& matrix, const RectValue<double>& rect,
                              AffineTransformRotateType rotateType) {
    return convertRect(matrix, PointValue<double>{rect.left, rect.top},
                       PointValue<double>{rect.width, rect.height}, rotateType);
}

RectValue<double> convertRect(const AffineMatrix& matrix, double x, double y, double width,
                              double height, AffineTransformRotateType rotateType) {
    return convertRect(matrix, PointValue<double>{x, y}, PointValue<double>{width, height},
                       rotateType);
}

} // namespace qmk::common::AffineUtils
