#include "qmk/presentation/framework/Margin100mmPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<Margin100mmPresentationModel> Margin100mmPresentationModel::create() {
    return qmk::createInstance<Margin100mmPresentationModel, Margin100mmPresentationModelBase>();
}

} // namespace qmk::view_model
