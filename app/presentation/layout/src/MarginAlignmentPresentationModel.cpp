#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MarginAlignmentPresentationModel)
QMK_PM_DEFINE_MODEL(MarginAlignmentPresentationModel, MarginAlignmentPresentationModel,
                    model::MarginAlignment)

std::shared_ptr<MarginAlignmentPresentationModel> MarginAlignmentPresentationModel::create() {
    return qmk::createInstance<MarginAlignmentPresentationModel>();
}

} // namespace qmk::view_model
