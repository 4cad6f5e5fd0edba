#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ClearCoatInfoPresentationModel)
QMK_PM_DEFINE_MODEL(ClearCoatInfoPresentationModel, ClearCoatInfoPresentationModel,
                    model::ClearCoatInfo)

std::shared_ptr<ClearCoatInfoPresentationModel> ClearCoatInfoPresentationModel::create() {
    return qmk::createInstance<ClearCoatInfoPresentationModel>();
}

} // namespace qmk::view_model
