#include "qmk/presentation/framework/RectDrawPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(RectDrawPresentationModel)
QMK_PM_DEFINE_MODEL(RectDrawPresentationModel, RectDrawPresentationModel, model::RectDraw)

std::shared_ptr<RectDrawPresentationModel> RectDrawPresentationModel::create() {
    return qmk::createInstance<RectDrawPresentationModel>();
}

} // namespace qmk::view_model
