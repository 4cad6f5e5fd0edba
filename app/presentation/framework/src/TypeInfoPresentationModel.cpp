#include "qmk/presentation/framework/TypeInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(TypeInfoPresentationModel)
QMK_PM_DEFINE_MODEL(TypeInfoPresentationModel, TypeInfoPresentationModel, model::TypeInfo)

std::shared_ptr<TypeInfoPresentationModel> TypeInfoPresentationModel::create() {
    return qmk::createInstance<TypeInfoPresentationModel>();
}

} // namespace qmk::view_model
