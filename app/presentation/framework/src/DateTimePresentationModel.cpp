#include "qmk/presentation/framework/DateTimePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<DateTimePresentationModel> DateTimePresentationModel::create() {
    return qmk::createInstance<DateTimePresentationModel, DateTimePresentationModelBase>();
}

} // namespace qmk::view_model
