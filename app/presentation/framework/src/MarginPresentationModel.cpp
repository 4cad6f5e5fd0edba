#include "qmk/presentation/framework/MarginPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MarginPresentationModel)
QMK_PM_DEFINE_MODEL(MarginPresentationModel, MarginPresentationModel, model::Margin)

std::shared_ptr<MarginPresentationModel> MarginPresentationModel::create() {
    return qmk::createInstance<MarginPresentationModel>();
}

} // namespace qmk::view_model
