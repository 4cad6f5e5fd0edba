// The rectangle rule shared by every forward rectangle mapping: the corner
// that comes out top-left after the turn becomes the origin, and the size is
// never negative.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"

namespace qmk::common {

// The six numbers of an affine matrix acting on row vectors: (x, y) maps to
// (m11·x + m21·y + offsetX, m12·x + m22·y + offsetY).
struct AffineMatrix {
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    PointValue<double> mapPoint(double x, double y) const {
        return {m11 * x + m21 * y + offsetX, m12 * x + m22 * y + offsetY};
    }
    // A size maps without the offset.
    PointValue<double> mapSize(double w, double h) const {
        return {m11 * w + m21 * h, m12 * w + m22 * h};
    }
};

namespace AffineUtils {

RectValue<double> convertRect(const AffineMatrix& matrix, const RectValue<double>& rect,
                              AffineTransformRotateType rotateType);
RectValue<double> convertRect(const AffineMatrix& matrix, const PointValue<double>& origin,
                              const PointValue<double>& size, AffineTransformRotateType rotateType);
RectValue<double> convertRect(const AffineMatrix& matrix, double x, double y, double width,
                              double height, AffineTransformRotateType rotateType);

} // namespace AffineUtils

} // namespace qmk::common
