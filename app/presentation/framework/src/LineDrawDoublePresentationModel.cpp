#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<LineDrawDoublePresentationModel> LineDrawDoublePresentationModel::create() {
    return qmk::createInstance<LineDrawDoublePresentationModel,
                               LineDrawDoublePresentationModelBase>();
}

std::shared_ptr<LineDrawDoublePresentationModel> LineDrawDoublePresentationModel::create(
    const common::PointValue<double>& start, const common::PointValue<double>& end,
    uint32_t strokeThickness, const RgbaColorPresentationModel& stroke, int32_t zIndex) {
    return create(start, end, strokeThickness, stroke, zIndex, 0.0, 0.0);
}

std::shared_ptr<LineDrawDoublePresentationModel> LineDrawDoublePresentationModel::create(
    const common::PointValue<double>& start, const common::PointValue<double>& end,
    uint32_t strokeThickness, const RgbaColorPresentationModel& stroke, int32_t zIndex,
    double dashLength, double dashSpace) {
    auto line = create();
    line->setStartPoint_gunit(PointDoublePresentationModel::create(start.x, start.y));
    line->setEndPoint_gunit(PointDoublePresentationModel::create(end.x, end.y));
    line->setStrokeThickness(strokeThickness);
    line->setStroke(RgbaColorPresentationModel::create(stroke));
    line->setZIndex(zIndex);
    line->setDashLength_gunit(dashLength);
    line->setDashSpace_gunit(dashSpace);
    return line;
}

} // namespace qmk::view_model
