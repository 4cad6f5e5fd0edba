#include "qmk/presentation/framework/SizePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(SizePresentationModel)
QMK_PM_DEFINE_MODEL(SizePresentationModel, SizePresentationModel, model::Size)

std::shared_ptr<SizePresentationModel> SizePresentationModel::create() {
    return qmk::createInstance<SizePresentationModel>();
}

} // namespace qmk::view_model
