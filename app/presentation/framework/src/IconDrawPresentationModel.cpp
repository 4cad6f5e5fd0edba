#include "qmk/presentation/framework/IconDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<IconDrawPresentationModel> IconDrawPresentationModel::create() {
    return qmk::createInstance<IconDrawPresentationModel, IconDrawPresentationModelBase>();
}

std::shared_ptr<IconDrawPresentationModel>
IconDrawPresentationModel::create(std::shared_ptr<OSImageData> image,
                                  std::shared_ptr<RectDoublePresentationModel> rect, int32_t alpha,
                                  int32_t zIndex) {
    auto item = create();
    item->setImageData(std::move(image));
    item->setDstRect_gunit(std::move(rect));
    item->setAlpha(alpha);
    item->setZIndex(zIndex);
    return item;
}

} // namespace qmk::view_model
