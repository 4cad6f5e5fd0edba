#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MonochroToneDataPresentationModel)
QMK_PM_DEFINE_MODEL(MonochroToneDataPresentationModel, MonochroToneDataPresentationModel,
                    model::MonochroToneData)

std::shared_ptr<MonochroToneDataPresentationModel> MonochroToneDataPresentationModel::create() {
    return qmk::createInstance<MonochroToneDataPresentationModel>();
}

} // namespace qmk::view_model
