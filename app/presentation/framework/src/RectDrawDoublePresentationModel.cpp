#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"

namespace qmk::view_model {

namespace {

using RectDrawDouble = std::shared_ptr<RectDrawDoublePresentationModel>;

RectDrawDouble outlinedRectDraw(RectDrawDouble item,
                                std::shared_ptr<RectDoublePresentationModel> rect,
                                uint32_t strokeThickness, const RgbaColorPresentationModel& stroke,
                                const RgbaColorPresentationModel* fill, int32_t zIndex) {
    item->setDstRect_gunit(std::move(rect));
    item->setStrokeThickness(strokeThickness);
    item->setStroke(RgbaColorPresentationModel::create(stroke));
    if (fill) {
        item->setFill(RgbaColorPresentationModel::create(*fill));
    }
    item->setZIndex(zIndex);
    return item;
}

} // namespace

RectDrawDouble RectDrawDoublePresentationModel::create() {
    return qmk::createInstance<RectDrawDoublePresentationModel,
                               RectDrawDoublePresentationModelBase>();
}

RectDrawDouble RectDrawDoublePresentationModel::create(const RectDoublePresentationModel& rect,
                                                       uint32_t strokeThickness,
                                                       const RgbaColorPresentationModel& stroke,
                                                       int32_t zIndex) {
    auto item = create();
    return outlinedRectDraw(item, RectDoublePresentationModel::create(rect), strokeThickness,
                            stroke, nullptr, zIndex);
}

RectDrawDouble RectDrawDoublePresentationModel::create(const RectDoublePresentationModel& rect,
                                                       uint32_t strokeThickness,
                                                       const RgbaColorPresentationModel& stroke,
                                                       const RgbaColorPresentationModel& fill,
                                                       int32_t zIndex) {
    auto item = create();
    return outlinedRectDraw(item, RectDoublePresentationModel::create(rect), strokeThickness,
                            stroke, &fill, zIndex);
}

RectDrawDouble RectDrawDoublePresentationModel::create(const common::RectValue<double>& rect,
                                                       uint32_t strokeThickness,
                                                       const RgbaColorPresentationModel& stroke,
                                                       int32_t zIndex) {
    auto item = create();
    return outlinedRectDraw(item, RectDoublePresentationModel::create(rect), strokeThickness,
                            stroke, nullptr, zIndex);
}

RectDrawDouble RectDrawDoublePresentationModel::create(const common::RectValue<double>& rect,
                                                       uint32_t strokeThickness,
                                                       const RgbaColorPresentationModel& stroke,
                                                       const RgbaColorPresentationModel& fill,
                                                       int32_t zIndex) {
    auto item = create();
    return outlinedRectDraw(item, RectDoublePresentationModel::create(rect), strokeThickness,
                            stroke, &fill, zIndex);
}

RectDrawDouble RectDrawDoublePresentationModel::create(const common::RectValue<double>& rect,
                                                       const RgbaColorPresentationModel& fill,
                                                       int32_t zIndex) {
    auto item = create();
    item->setDstRect_gunit(RectDoublePresentationModel::create(rect));
    item->setFill(RgbaColorPresentationModel::create(fill));
    item->setZIndex(zIndex);
    return item;
}

void RectDrawDoublePresentationModel::initialize() {
    RectDrawDoublePresentationModelBase::initialize();
}

} // namespace qmk::view_model
