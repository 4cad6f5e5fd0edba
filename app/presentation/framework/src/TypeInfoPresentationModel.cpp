#include "qmk/presentation/framework/TypeInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<TypeInfoPresentationModel> TypeInfoPresentationModel::create() {
    return qmk::createInstance<TypeInfoPresentationModel, TypeInfoPresentationModelBase>();
}

} // namespace qmk::view_model
