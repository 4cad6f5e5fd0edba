#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ClipAreaInfoPresentationModel> ClipAreaInfoPresentationModel::create() {
    return qmk::createInstance<ClipAreaInfoPresentationModel, ClipAreaInfoPresentationModelBase>();
}

std::shared_ptr<ClipAreaInfoPresentationModel>
ClipAreaInfoPresentationModel::create(std::shared_ptr<RectDoublePresentationModel> rect) {
    auto area = create();
    area->setClipRect(std::move(rect));
    return area;
}

void ClipAreaInfoPresentationModel::initialize() {
    ClipAreaInfoPresentationModelBase::initialize();
}

} // namespace qmk::view_model
