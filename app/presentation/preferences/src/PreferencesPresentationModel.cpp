/*
 * Creates the preferences model through the shared factory, without a parent or other arguments.
 */
#include "qmk/presentation/preferences/PreferencesPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PreferencesPresentationModel> PreferencesPresentationModel::create() {
    return qmk::createInstance<PreferencesPresentationModel>();
}

} // namespace qmk::view_model
