#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<RgbaColorPresentationModel> RgbaColorPresentationModel::create() {
    return qmk::createInstance<RgbaColorPresentationModel, RgbaColorPresentationModelBase>();
}

std::shared_ptr<RgbaColorPresentationModel>
RgbaColorPresentationModel::create(const RgbaColorPresentationModel& other) {
    return create(other.getAlpha(), other.getRed(), other.getGreen(), other.getBlue());
}

std::shared_ptr<RgbaColorPresentationModel>
RgbaColorPresentationModel::create(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    auto color = create();
    color->setAlpha(alpha);
    color->setRed(red);
    color->setGreen(green);
    color->setBlue(blue);
    return color;
}

void RgbaColorPresentationModel::initialize() {
    RgbaColorPresentationModelBase::initialize();
}

} // namespace qmk::view_model
