#include "qmk/presentation/framework/Margin100mmPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(Margin100mmPresentationModel)
QMK_PM_DEFINE_MODEL(Margin100mmPresentationModel, Margin100mmPresentationModel, model::Margin100mm)

std::shared_ptr<Margin100mmPresentationModel> Margin100mmPresentationModel::create() {
    return qmk::createInstance<Margin100mmPresentationModel>();
}

} // namespace qmk::view_model
