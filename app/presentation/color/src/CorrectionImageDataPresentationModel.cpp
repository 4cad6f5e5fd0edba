/*
 * Creates instances through the createInstance helper and reads the image ID from the held model
 * at each call, giving null when no model is there.
 */
#include "qmk/presentation/color/CorrectionImageDataPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<CorrectionImageDataPresentationModel>
CorrectionImageDataPresentationModel::create() {
    return qmk::createInstance<CorrectionImageDataPresentationModel,
                               CorrectionImageDataPresentationModelBase>();
}

std::shared_ptr<model::ImageID> CorrectionImageDataPresentationModel::getImageID() const {
    const auto row = getModel();
    return row ? row->getImageID() : nullptr;
}

} // namespace qmk::view_model
