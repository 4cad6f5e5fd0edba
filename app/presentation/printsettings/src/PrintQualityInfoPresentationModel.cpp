#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintQualityInfoPresentationModel)
QMK_PM_DEFINE_MODEL(PrintQualityInfoPresentationModel, PrintQualityInfoPresentationModel,
                    model::PrintQualityInfo)

std::shared_ptr<PrintQualityInfoPresentationModel> PrintQualityInfoPresentationModel::create() {
    return qmk::createInstance<PrintQualityInfoPresentationModel>();
}

} // namespace qmk::view_model
