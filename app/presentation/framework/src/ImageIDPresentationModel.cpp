#include "qmk/presentation/framework/ImageIDPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ImageIDPresentationModel> ImageIDPresentationModel::create() {
    return qmk::createInstance<ImageIDPresentationModel, ImageIDPresentationModelBase>();
}

} // namespace qmk::view_model
