#include "qmk/presentation/framework/RectDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<RectDrawPresentationModel> RectDrawPresentationModel::create() {
    return qmk::createInstance<RectDrawPresentationModel, RectDrawPresentationModelBase>();
}

} // namespace qmk::view_model
