#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(CenterAlignmentPresentationModel)
QMK_PM_DEFINE_MODEL(CenterAlignmentPresentationModel, CenterAlignmentPresentationModel,
                    model::CenterAlignment)

std::shared_ptr<CenterAlignmentPresentationModel> CenterAlignmentPresentationModel::create() {
    return qmk::createInstance<CenterAlignmentPresentationModel>();
}

} // namespace qmk::view_model
