/*
 * Lets the user edit CRP and DRP choices per image and records success only if confirming finds
 * them changed. create() binds the given rows to a new setting and keeps a separate snapshot of
 * their values; confirming compares the two through isEdited(), while cancelling or closing the
 * window records no success. A monitor profile change reloads the images through the stored
 * creator.
 */
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<CRPSettingWindowPresentationModel>
CRPSettingWindowPresentationModel::create(VisualPresentationModel* owner,
                                          model::ImageCacheSystemID systemId,
                                          const model::CRPSettingDataList& datas,
                                          const std::shared_ptr<model::ImageDataCreator>& creator) {
    auto window = qmk::createInstance<CRPSettingWindowPresentationModel,
                                      CRPSettingWindowPresentationModelBase>(owner, systemId);
    window->initialSettings_.clear();
    for (const auto& data : datas) {
        if (!data) {
            // A null row keeps its place because isEdited() pairs rows by index; dropping it would
            // make the sizes differ and an untouched list count as edited.
            window->initialSettings_.push_back(nullptr);
            continue;
        }
        window->initialSettings_.push_back(model::CRPSettingData::create(
            data->getImageID(), data->getIsCRP(), data->getIsDRP(), data->getCanDRP(),
            data->canLUMEQ(), data->getThumbnail()));
    }
    auto setting = model::CRPSetting::create();
    setting->setCrpSrttingDatas(datas);
    window->setCrpSettingModel(setting);
    window->creator_ = creator;
    return window;
}

model::CRPSettingDataList CRPSettingWindowPresentationModel::getSettingDatas() const {
    const auto setting = getCrpSettingModel();
    return setting ? setting->getCrpSrttingDatas() : model::CRPSettingDataList();
}

// Compares end states by position: DRP switched on and off again is no edit, but swapping the rows
// of two images is. Thumbnails are not compared.
bool CRPSettingWindowPresentationModel::isEdited() const {
    const auto current = getSettingDatas();
    if (current.size() != initialSettings_.size()) {
        return true;
    }
    for (size_t i = 0; i < current.size(); ++i) {
        const auto& now = current[i];
        const auto& then = initialSettings_[i];
        if (!now || !then) {
            if (now != then) {
                return true;
            }
            continue;
        }
        // A row without an image counts as id -1, so two such rows match here.
        const int32_t nowId = now->getImageID() ? now->getImageID()->getId() : -1;
        const int32_t thenId = then->getImageID() ? then->getImageID()->getId() : -1;
        if (nowId != thenId || now->getIsCRP() != then->getIsCRP() ||
            now->getIsDRP() != then->getIsDRP() || now->getCanDRP() != then->getCanDRP() ||
            now->canLUMEQ() != then->canLUMEQ()) {
            return true;
        }
    }
    return false;
}

bool CRPSettingWindowPresentationModel::onWindowClose() {
    setIsSuccess(false);
    return false;
}

void CRPSettingWindowPresentationModel::onSetDRPSetting() {
    // Confirming an unchanged list stores false, the same result as cancelling.
    setIsSuccess(isEdited());
    close();
}

void CRPSettingWindowPresentationModel::onCancelDRPSetting() {
    setIsSuccess(false);
    close();
}

void CRPSettingWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    const auto setting = getCrpSettingModel();
    // Without a creator the images stay as they are.
    if (setting && creator_) {
        setting->reloadImage(systemId_, creator_);
    }
}

} // namespace qmk::view_model
