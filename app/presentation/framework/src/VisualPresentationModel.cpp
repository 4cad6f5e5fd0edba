#include "qmk/presentation/framework/VisualPresentationModel.h"

namespace qmk::view_model {

WindowPresentationModel* VisualPresentationModel::getWindowModel() {
    return parent_ ? parent_->getWindowModel() : nullptr;
}

} // namespace qmk::view_model
