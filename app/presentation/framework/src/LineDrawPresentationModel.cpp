#include "qmk/presentation/framework/LineDrawPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<LineDrawPresentationModel> LineDrawPresentationModel::create() {
    return qmk::createInstance<LineDrawPresentationModel, LineDrawPresentationModelBase>();
}

} // namespace qmk::view_model
