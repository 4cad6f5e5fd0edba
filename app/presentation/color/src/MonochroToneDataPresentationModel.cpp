/*
 * Creates an empty tone data model through the shared createInstance helper, with its base class
 * as second argument.
 */
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MonochroToneDataPresentationModel> MonochroToneDataPresentationModel::create() {
    return qmk::createInstance<MonochroToneDataPresentationModel,
                               MonochroToneDataPresentationModelBase>();
}

} // namespace qmk::view_model
