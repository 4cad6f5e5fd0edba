#include "qmk/presentation/printsettings/InputBinPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(InputBinPresentationModel)
QMK_PM_DEFINE_MODEL(InputBinPresentationModel, InputBinPresentationModel, model::InputBin)

std::shared_ptr<InputBinPresentationModel> InputBinPresentationModel::create() {
    return qmk::createInstance<InputBinPresentationModel>();
}

} // namespace qmk::view_model
