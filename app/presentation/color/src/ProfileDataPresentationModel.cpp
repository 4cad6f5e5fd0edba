#include "qmk/presentation/color/ProfileDataPresentationModel.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ProfileDataPresentationModelBase)
QMK_PM_DEFINE_MODEL(ProfileDataPresentationModelBase, ProfileDataPresentationModel,
                    model::ProfileData)

std::shared_ptr<ProfileDataPresentationModel> ProfileDataPresentationModel::create() {
    return qmk::createInstance<ProfileDataPresentationModel, ProfileDataPresentationModelBase>();
}

void ProfileDataPresentationModel::updateDisplayName() {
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
