#include "qmk/presentation/mainwindow/EnvironmentPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(EnvironmentPresentationModelBase)
QMK_PM_DEFINE_MODEL(EnvironmentPresentationModelBase, EnvironmentPresentationModel,
                    model::Environment)

std::shared_ptr<EnvironmentPresentationModel> EnvironmentPresentationModel::create() {
    return qmk::createInstance<EnvironmentPresentationModel, EnvironmentPresentationModelBase>();
}

} // namespace qmk::view_model
