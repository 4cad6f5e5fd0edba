#include "qmk/presentation/color/ColorModePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ColorModePresentationModel)
QMK_PM_DEFINE_MODEL(ColorModePresentationModel, ColorModePresentationModel, model::ColorMode)

std::shared_ptr<ColorModePresentationModel> ColorModePresentationModel::create() {
    return qmk::createInstance<ColorModePresentationModel>();
}

} // namespace qmk::view_model
