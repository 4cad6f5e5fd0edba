#include "qmk/presentation/framework/MarginPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MarginPresentationModel> MarginPresentationModel::create() {
    return qmk::createInstance<MarginPresentationModel, MarginPresentationModelBase>();
}

} // namespace qmk::view_model
