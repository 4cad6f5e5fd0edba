#include "qmk/presentation/framework/Size100mmPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<Size100mmPresentationModel> Size100mmPresentationModel::create() {
    return qmk::createInstance<Size100mmPresentationModel, Size100mmPresentationModelBase>();
}

std::shared_ptr<Size100mmPresentationModel>
Size100mmPresentationModel::create(int32_t width100mm, int32_t height100mm) {
    auto size = create();
    // Held by nobody else: the model size and its lengths die on return and
    // leave the size and its parts detached.
    size->setModel(model::Size100mm::create(width100mm, height100mm));
    return size;
}

std::shared_ptr<Size100mmPresentationModel>
Size100mmPresentationModel::create(int32_t width100mm, int32_t height100mm, model::UnitType unit) {
    auto size = create();
    size->setModel(model::Size100mm::create(width100mm, height100mm, unit));
    return size;
}

int32_t Size100mmPresentationModel::widthValue_100mm() const {
    const auto width = getWidth();
    return width ? width->getValue() : 0;
}

int32_t Size100mmPresentationModel::heightValue_100mm() const {
    const auto height = getHeight();
    return height ? height->getValue() : 0;
}

void Size100mmPresentationModel::setUnitType(model::UnitType unit) {
    if (const auto width = getWidth()) {
        width->setUnitType(unit);
    }
    if (const auto height = getHeight()) {
        height->setUnitType(unit);
    }
}

} // namespace qmk::view_model
