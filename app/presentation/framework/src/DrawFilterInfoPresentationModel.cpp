#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<DrawFilterInfoPresentationModel> DrawFilterInfoPresentationModel::create() {
    return qmk::createInstance<DrawFilterInfoPresentationModel,
                               DrawFilterInfoPresentationModelBase>();
}

std::shared_ptr<DrawFilterInfoPresentationModel>
DrawFilterInfoPresentationModel::create(std::shared_ptr<RectDoublePresentationModel> rect,
                                        int32_t outsideAlpha) {
    auto filter = create();
    filter->setDrawAreaRect(std::move(rect));
    filter->setOutsideAlpha(outsideAlpha);
    return filter;
}

void DrawFilterInfoPresentationModel::initialize() {
    DrawFilterInfoPresentationModelBase::initialize();
}

} // namespace qmk::view_model
