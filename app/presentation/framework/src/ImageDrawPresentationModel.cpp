#include "qmk/presentation/framework/ImageDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ImageDrawPresentationModel> ImageDrawPresentationModel::create() {
    return qmk::createInstance<ImageDrawPresentationModel, ImageDrawPresentationModelBase>();
}

void ImageDrawPresentationModel::createImageAsync(model::ImageCacheSystemID system, uint32_t width,
                                                  uint32_t height) {
    if (width == 0 || height == 0) {
        return;
    }
    if (auto model = getModel()) {
        model->createImageAsync(system, width, height);
    }
}

void ImageDrawPresentationModel::reloadImage(model::ImageCacheSystemID system) {
    const auto model = getModel();
    const auto image = getImageData();
    if (!model || !image) {
        return;
    }
    const auto size = image->imageSize();
    model->createImageAsync(system, size.width, size.height);
}

} // namespace qmk::view_model
