#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>
ColorSettingsPanelUserControlPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ColorSettingsPanelUserControlPresentationModel,
                               ColorSettingsPanelUserControlPresentationModelBase>(parent);
}

} // namespace qmk::view_model
