#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MonochromeContrastyDataPresentationModel)
QMK_PM_DEFINE_MODEL(MonochromeContrastyDataPresentationModel,
                    MonochromeContrastyDataPresentationModel, model::MonochromeContrastyData)

std::shared_ptr<MonochromeContrastyDataPresentationModel>
MonochromeContrastyDataPresentationModel::create() {
    return qmk::createInstance<MonochromeContrastyDataPresentationModel>();
}

} // namespace qmk::view_model
