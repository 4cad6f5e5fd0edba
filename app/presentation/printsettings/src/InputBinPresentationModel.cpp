/*
 * Hands out InputBinPresentationModel instances, the paper source entries, built by
 * qmk::createInstance from class and base.
 */
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<InputBinPresentationModel> InputBinPresentationModel::create() {
    return qmk::createInstance<InputBinPresentationModel, InputBinPresentationModelBase>();
}

} // namespace qmk::view_model
