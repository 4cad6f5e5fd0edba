#include "qmk/presentation/framework/ImageIDPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ImageIDPresentationModel)
QMK_PM_DEFINE_MODEL(ImageIDPresentationModel, ImageIDPresentationModel, model::ImageID)

std::shared_ptr<ImageIDPresentationModel> ImageIDPresentationModel::create() {
    return qmk::createInstance<ImageIDPresentationModel>();
}

} // namespace qmk::view_model
