/*
 * Creates an empty contrast data model through the shared createInstance helper, paired with its
 * own base class.
 */
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MonochromeContrastyDataPresentationModel>
MonochromeContrastyDataPresentationModel::create() {
    return qmk::createInstance<MonochromeContrastyDataPresentationModel,
                               MonochromeContrastyDataPresentationModelBase>();
}

} // namespace qmk::view_model
