// The pattern print window's transforms: the paper fitted into the preview
// area less a margin on each side, its aspect kept and centred in the whole
// area, from 1/100 mm or from points to view units; and the unit conversion
// from 1/100 mm to points that the pattern draw items apply.
#pragma once

#include "qmk/common/IAffineTransform.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

class PatternAffineTransformFactory {
public:
    using Conversion = std::function<double(double)>;

    // 1/100 mm to view units.
    static std::shared_ptr<AffineTransformPresentationModel>
    create100mmToGunit(const RectPresentationModel& paper, const RectDoublePresentationModel& area,
                       double marginX, double marginY);
    // Points to view units.
    static std::shared_ptr<AffineTransformPresentationModel>
    createModelToGunit(const RectPresentationModel& paper, const RectDoublePresentationModel& area,
                       double marginX, double marginY);
    // 1/100 mm to points: a uniform scale of 72/2540.
    static std::shared_ptr<common::IAffineTransform> create100mmToGunitConvertUnit();

    // The content conversion maps the paper's lengths, the scale conversion
    // the fitting scale; only the paper's and the area's sizes count.
    static std::shared_ptr<AffineTransformPresentationModel>
    createTransform(const RectPresentationModel& paper, const RectDoublePresentationModel& area,
                    double marginX, double marginY, const Conversion& content,
                    const Conversion& scale);
    // View units per point: the smaller of the two axes' fits.
    static double createScalePreview(const RectPresentationModel& paper,
                                     const common::RectValue<double>& inner);
    // The centring offsets in view units divided by the scale (undivided for
    // a scale of 0); an axis the paper fills or overflows takes its margin
    // truncated toward zero.
    static common::PointValue<double>
    createPreviewTranslate(const common::RectValue<double>& paper,
                           const RectDoublePresentationModel& area, double scale, double marginX,
                           double marginY);
    // Hundredths of a millimetre to points, in this order: to millimetres, to
    // inches, to points.
    static double toPoints(double hundredths);
};

} // namespace qmk::view_model
