/*
 * Creates colour mode presentation models through the shared createInstance helper and returns
 * them under shared ownership.
 */
#include "qmk/presentation/color/ColorModePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ColorModePresentationModel> ColorModePresentationModel::create() {
    return qmk::createInstance<ColorModePresentationModel, ColorModePresentationModelBase>();
}

} // namespace qmk::view_model
