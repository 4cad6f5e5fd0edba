/*
 * Creates the cursor model and initializes it before any caller can hold it.
 */
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MouseCursorPresentationModel> MouseCursorPresentationModel::create() {
    auto model = std::make_shared<MouseCursorPresentationModel>();
    model->initialize();
    return model;
}

} // namespace qmk::view_model
