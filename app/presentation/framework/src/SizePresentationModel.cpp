#include "qmk/presentation/framework/SizePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<SizePresentationModel> SizePresentationModel::create() {
    return qmk::createInstance<SizePresentationModel, SizePresentationModelBase>();
}

} // namespace qmk::view_model
