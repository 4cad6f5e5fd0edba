#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ColorManagementSettingsAreaPresentationModel>
ColorManagementSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ColorManagementSettingsAreaPresentationModel,
                               ColorManagementSettingsAreaPresentationModelBase>(parent);
}

} // namespace qmk::view_model
