/*
 * Builds the transforms that fit a sheet of paper into a preview area and centre it there. Both
 * public variants share createTransform() and differ in where the conversion to points happens: in
 * the scale, or in the paper's measures. The fit is worked out first, because the offset depends
 * on the scale.
 */
#include "qmk/presentation/color/PatternAffineTransformFactory.h"

#include "qmk/common/AffineTransformFactory.h"

#include <cstdint>

namespace qmk::view_model {

// Turns hundredths of a millimetre into points: 2540 / 100 is 25.4 mm, which is 1 inch or 72
// points.
double PatternAffineTransformFactory::toPoints(double hundredths) {
    return hundredths / 100.0 / 25.4 * 72.0;
}

std::shared_ptr<AffineTransformPresentationModel>
PatternAffineTransformFactory::create100mmToGunit(const RectPresentationModel& paper,
                                                  const RectDoublePresentationModel& area,
                                                  double marginX, double marginY) {
    // Content stays in hundredths of a millimetre, so the scale must carry the conversion to
    // points.
    return createTransform(
        paper, area, marginX, marginY, [](double v) { return v; }, toPoints);
}

std::shared_ptr<AffineTransformPresentationModel>
PatternAffineTransformFactory::createModelToGunit(const RectPresentationModel& paper,
                                                  const RectDoublePresentationModel& area,
                                                  double marginX, double marginY) {
    // Content is already in points here, so the scale is used as it is and the paper size is
    // converted instead.
    return createTransform(paper, area, marginX, marginY, toPoints, [](double v) { return v; });
}

std::shared_ptr<common::IAffineTransform>
PatternAffineTransformFactory::create100mmToGunitConvertUnit() {
    return model::AffineTransformFactory::create100mmToGunitConvertUnit();
}

std::shared_ptr<AffineTransformPresentationModel> PatternAffineTransformFactory::createTransform(
    const RectPresentationModel& paper, const RectDoublePresentationModel& area, double marginX,
    double marginY, const Conversion& content, const Conversion& scale) {
    auto transform = AffineTransformPresentationModel::create();
    transform->rotate(0.0);
    transform->setRotate(common::AffineTransformRotateType::Rotate0);
    const common::RectValue<double> inner{marginX, marginY, area.getWidth() - 2.0 * marginX,
                                          area.getHeight() - 2.0 * marginY};
    // Both variants give the same size on screen. For paper 2540 wide and a fit of 0.5, the first
    // scales 2540 by 0.01417, the second 72 by 0.5, and both come to 36.
    const double s = scale(createScalePreview(paper, inner));
    transform->scale(s, s);
    const common::RectValue<double> converted{content(static_cast<double>(paper.getLeft())),
                                              content(static_cast<double>(paper.getTop())),
                                              content(static_cast<double>(paper.getWidth())),
                                              content(static_cast<double>(paper.getHeight()))};
    const auto place = createPreviewTranslate(converted, area, s, marginX, marginY);
    transform->translate(place.x, place.y);
    return transform;
}

double PatternAffineTransformFactory::createScalePreview(const RectPresentationModel& paper,
                                                         const common::RectValue<double>& inner) {
    const double pw = toPoints(static_cast<double>(paper.getWidth()));
    const double ph = toPoints(static_cast<double>(paper.getHeight()));
    const double sx = inner.width / pw;
    const double sy = inner.height / ph;
    // The smaller ratio lets the whole sheet fit. For 595 x 842 points in 300 x 400 the ratios are
    // 0.504 and 0.475, so 0.475 is used.
    return sx < sy ? sx : sy;
}

common::PointValue<double> PatternAffineTransformFactory::createPreviewTranslate(
    const common::RectValue<double>& paper, const RectDoublePresentationModel& area, double scale,
    double marginX, double marginY) {
    const double cw = paper.width * scale;
    const double ch = paper.height * scale;
    const double w = area.getWidth();
    const double h = area.getHeight();
    // Paper narrower than the area is centred; otherwise it starts at the margin, cut to a whole
    // number.
    double x = cw < w ? w * 0.5 - cw * 0.5 : static_cast<double>(static_cast<int32_t>(marginX));
    double y = ch < h ? h * 0.5 - 0.5 * ch : static_cast<double>(static_cast<int32_t>(marginY));
    // The offset is expressed in unscaled content units: 50 at scale 0.5 becomes 100. A zero scale
    // skips the division.
    if (scale != 0.0) {
        x /= scale;
        y /= scale;
    }
    return {x, y};
}

} // namespace qmk::view_model
