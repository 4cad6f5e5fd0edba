// PrintAffineTransformFactory.
#include "qmk/printjob/PrintAffineTransformFactory.h"

#include <algorithm>
#include <cmath>

namespace qmk::model {

namespace {

// Takes hundredths of a millimetre to points at 72 per inch: 2540 is 25.4 mm, so it gives 72.0.
double pointsOf100mm(int32_t value) {
    return static_cast<double>(value) / 100.0 / 25.4 * 72.0;
}

} // namespace

common::AffineTransform PrintAffineTransformFactory::createTransform(const Size& paperSize,
                                                                     const Size& printAreaSize,
                                                                     const SizeDouble& contextSize,
                                                                     bool borderless,
                                                                     const MarginDouble& margin) {
    common::AffineTransform transform(1.0, 0.0, 0.0, 1.0, 0.0, 0.0,
                                      common::AffineTransformRotateType::Rotate0);
    // Borderless output fits the print area into the context; otherwise the whole paper is fitted.
    const Size& reference = borderless ? printAreaSize : paperSize;
    const double scale = createPreviewScale(reference, contextSize);
    // Only borderless output is shifted. fabs makes the shift positive even for negative margins,
    // and it is set before the scale, so keep the order.
    if (borderless) {
        transform.translate(std::fabs(margin.getLeft()), std::fabs(margin.getTop()));
    }
    transform.scale(scale, scale, false);
    return transform;
}

double PrintAffineTransformFactory::createPreviewScale(const Size& size,
                                                       const SizeDouble& contextSize) {
    const double width = pointsOf100mm(size.getWidth());
    const double height = pointsOf100mm(size.getHeight());
    // An empty size would divide by zero below; createTransform passes the 0.0 on as its scale.
    if (width == 0.0 || height == 0.0) {
        return 0.0;
    }
    // The smaller ratio keeps the aspect ratio and fits both sides.
    const double ratio = std::min(contextSize.getWidth() / width, contextSize.getHeight() / height);
    // The factor applies to coordinates in 1/100 mm, hence the unit conversion: at ratio 0.5 it is
    // about 0.01417, so 21000 becomes about 297.6.
    return ratio / 100.0 / 25.4 * 72.0;
}

} // namespace qmk::model
