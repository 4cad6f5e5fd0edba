#include "qmk/presentation/framework/DateTimePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(DateTimePresentationModel)
QMK_PM_DEFINE_MODEL(DateTimePresentationModel, DateTimePresentationModel, model::DateTime)

std::shared_ptr<DateTimePresentationModel> DateTimePresentationModel::create() {
    return qmk::createInstance<DateTimePresentationModel>();
}

} // namespace qmk::view_model
