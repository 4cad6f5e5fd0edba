#include "qmk/presentation/layout/PositionTypePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PositionTypePresentationModel)
QMK_PM_DEFINE_MODEL(PositionTypePresentationModel, PositionTypePresentationModel,
                    model::PositionType)

std::shared_ptr<PositionTypePresentationModel> PositionTypePresentationModel::create() {
    return qmk::createInstance<PositionTypePresentationModel>();
}

} // namespace qmk::view_model
