/*
 * Hands out MediaTypeDataPresentationModel instances, used both for single media types and for
 * named groups of them.
 */
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MediaTypeDataPresentationModel> MediaTypeDataPresentationModel::create() {
    return qmk::createInstance<MediaTypeDataPresentationModel,
                               MediaTypeDataPresentationModelBase>();
}

} // namespace qmk::view_model
