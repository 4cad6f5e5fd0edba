/*
 * Keeps a colour profile's display name in step with its two sources: a change of either the auto
 * flag or the description recomputes it.
 */
#include "qmk/presentation/color/ProfileDataPresentationModel.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::view_model {

std::shared_ptr<ProfileDataPresentationModel> ProfileDataPresentationModel::create() {
    return qmk::createInstance<ProfileDataPresentationModel, ProfileDataPresentationModelBase>();
}

void ProfileDataPresentationModel::updateDisplayName() {
    // The auto flag wins: while it is set, the localised text is shown and the description is
    // ignored.
    setDisplayName(getIsAuto() ? model::ResourceManager::getString("IDS_MAIN_COLORMANAGEMENT_AUTO")
                               : getDescription());
}

void ProfileDataPresentationModel::onIsAutoChanged() {
    updateDisplayName();
}

void ProfileDataPresentationModel::onDescriptionChanged() {
    updateDisplayName();
}

} // namespace qmk::view_model
