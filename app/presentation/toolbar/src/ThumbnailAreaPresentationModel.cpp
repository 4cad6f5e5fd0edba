#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ThumbnailAreaPresentationModel>
ThumbnailAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ThumbnailAreaPresentationModel, ThumbnailAreaPresentationModelBase>(
        parent);
}

} // namespace qmk::view_model
