/*
 * Builds the environment presentation model as a shared instance through qmk::createInstance,
 * naming its base class alongside.
 */
#include "qmk/presentation/mainwindow/EnvironmentPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<EnvironmentPresentationModel> EnvironmentPresentationModel::create() {
    return qmk::createInstance<EnvironmentPresentationModel, EnvironmentPresentationModelBase>();
}

} // namespace qmk::view_model
