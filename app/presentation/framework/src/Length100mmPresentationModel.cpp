#include "qmk/presentation/framework/Length100mmPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<Length100mmPresentationModel> Length100mmPresentationModel::create() {
    return qmk::createInstance<Length100mmPresentationModel, Length100mmPresentationModelBase>();
}

std::shared_ptr<Length100mmPresentationModel>
Length100mmPresentationModel::create(int32_t value100mm) {
    auto length = create();
    // Held by nobody else: it dies on return and leaves the length detached.
    length->setModel(model::Length100mm::create(value100mm, true));
    return length;
}

std::shared_ptr<Length100mmPresentationModel>
Length100mmPresentationModel::create(int32_t value100mm, model::UnitType unit) {
    auto length = create();
    length->setModel(model::Length100mm::create(value100mm, unit, true));
    return length;
}

void Length100mmPresentationModel::setUnitType(model::UnitType unit) {
    if (auto model = getModel()) {
        model->setUnitType(unit);
    }
}

} // namespace qmk::view_model
