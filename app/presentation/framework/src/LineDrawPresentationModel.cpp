#include "qmk/presentation/framework/LineDrawPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(LineDrawPresentationModel)
QMK_PM_DEFINE_MODEL(LineDrawPresentationModel, LineDrawPresentationModel, model::LineDraw)

std::shared_ptr<LineDrawPresentationModel> LineDrawPresentationModel::create() {
    return qmk::createInstance<LineDrawPresentationModel>();
}

} // namespace qmk::view_model
