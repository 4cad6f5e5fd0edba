#include "qmk/presentation/color/CorrectionSettingWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(CorrectionSettingWindowPresentationModelBase)

void CorrectionSettingWindowPresentationModelBase::setCorrectionSettingModel(
    const std::shared_ptr<model::CorrectionImageSetting>& setting) {
    if (const auto old = setting_.lock()) {
        old->removeObserver(this);
    }
    setting_ = setting;
    if (setting) {
        setting->addObserver(this);
        clearLevelFlags();
        setForSelfCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(setting->getCorrectionDataList()));
        setForSelfIsLRPVisibility(setting->getIsLRP());
        setForSelfIsLRP(setting->getIsLRP());
        const auto level = setting->getCurrentLRPSettingID();
        setForSelfIsNormalLrpSettingID(level == model::LRPSettingID::Normal);
        setForSelfIsMiddleLrpSettingID(level == model::LRPSettingID::Middle);
        setForSelfIsHighLrpSettingID(level == model::LRPSettingID::High);
    } else {
        setForSelfCorrectionDataList({});
        setForSelfIsLRPVisibility(false);
        setForSelfIsLRP(false);
        setForSelfIsNormalLrpSettingID(false);
        setForSelfIsMiddleLrpSettingID(false);
        setForSelfIsHighLrpSettingID(false);
    }
    notifyForViewModelCorrectionDataListChanged(true);
    notifyForViewModelIsLRPVisibilityChanged(true);
    notifyForViewModelIsLRPChanged(true);
    notifyForViewModelIsNormalLrpSettingIDChanged(true);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
    onCorrectionDataListChanged();
    onIsLRPVisibilityChanged();
    onIsLRPChanged();
    onIsNormalLrpSettingIDChanged();
    onIsMiddleLrpSettingIDChanged();
    onIsHighLrpSettingIDChanged();
    onCorrectionSettingModelChanged();
}

void CorrectionSettingWindowPresentationModelBase::clearLevelFlags() {
    setForSelfIsNormalLrpSettingID(false);
    setForSelfIsMiddleLrpSettingID(false);
    setForSelfIsHighLrpSettingID(false);
    notifyForViewModelIsNormalLrpSettingIDChanged(true);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
}

void CorrectionSettingWindowPresentationModelBase::setFromObserverCorrectionDataList(
    CorrectionImageDataPresentationModels rows, model::Observer*, bool notifyView) {
    setForSelfCorrectionDataList(std::move(rows));
    if (notifyView) {
        notifyForViewModelCorrectionDataListChanged(true);
    }
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(m_CorrectionDataList), this);
    }
    onCorrectionDataListChanged();
}

void CorrectionSettingWindowPresentationModelBase::setFromObserverIsLRP(bool value,
                                                                        model::Observer*,
                                                                        bool notifyView) {
    setForSelfIsLRP(value);
    if (notifyView) {
        notifyForViewModelIsLRPChanged(true);
    }
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverIsLRP(value, this);
    }
    setForSelfIsLRPVisibility(value);
    notifyForViewModelIsLRPVisibilityChanged(true);
    onIsLRPVisibilityChanged();
    onIsLRPChanged();
}

void CorrectionSettingWindowPresentationModelBase::writeLevel(model::LRPSettingID level,
                                                              model::Observer*) {
    if (const auto setting = setting_.lock()) {
        setting->setFromObserverCurrentLRPSettingID(level, this);
    }
}

// Each flag of the radio group: its level or none into the setting, the two
// others cleared.
void CorrectionSettingWindowPresentationModelBase::setFromObserverIsNormalLrpSettingID(
    bool value, model::Observer* originator, bool notifyView) {
    setForSelfIsNormalLrpSettingID(value);
    notifyForViewModelIsNormalLrpSettingIDChanged(notifyView);
    writeLevel(value ? model::LRPSettingID::Normal : model::LRPSettingID::None, originator);
    setForSelfIsMiddleLrpSettingID(false);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    onIsMiddleLrpSettingIDChanged();
    setForSelfIsHighLrpSettingID(false);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
    onIsHighLrpSettingIDChanged();
    onIsNormalLrpSettingIDChanged();
}

void CorrectionSettingWindowPresentationModelBase::setFromObserverIsMiddleLrpSettingID(
    bool value, model::Observer* originator, bool notifyView) {
    setForSelfIsMiddleLrpSettingID(value);
    notifyForViewModelIsMiddleLrpSettingIDChanged(notifyView);
    writeLevel(value ? model::LRPSettingID::Middle : model::LRPSettingID::None, originator);
    setForSelfIsNormalLrpSettingID(false);
    notifyForViewModelIsNormalLrpSettingIDChanged(true);
    onIsNormalLrpSettingIDChanged();
    setForSelfIsHighLrpSettingID(false);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
    onIsHighLrpSettingIDChanged();
    onIsMiddleLrpSettingIDChanged();
}

void CorrectionSettingWindowPresentationModelBase::setFromObserverIsHighLrpSettingID(
    bool value, model::Observer* originator, bool notifyView) {
    setForSelfIsHighLrpSettingID(value);
    notifyForViewModelIsHighLrpSettingIDChanged(notifyView);
    writeLevel(value ? model::LRPSettingID::High : model::LRPSettingID::None, originator);
    setForSelfIsNormalLrpSettingID(false);
    notifyForViewModelIsNormalLrpSettingIDChanged(true);
    onIsNormalLrpSettingIDChanged();
    setForSelfIsMiddleLrpSettingID(false);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    onIsMiddleLrpSettingIDChanged();
    onIsHighLrpSettingIDChanged();
}

void CorrectionSettingWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable*, model::Observer* originator) {
    const auto setting = setting_.lock();
    if (originator == this || !setting) {
        return;
    }
    if (id == model::pid::CorrectionImageSetting_CorrectionDataList) {
        setForSelfCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(setting->getCorrectionDataList()));
        notifyForViewModelCorrectionDataListChanged(true);
        onCorrectionDataListChanged();
    } else if (id == model::pid::CorrectionImageSetting_CurrentLRPSettingID) {
        clearLevelFlags();
        const auto level = setting->getCurrentLRPSettingID();
        setForSelfIsNormalLrpSettingID(level == model::LRPSettingID::Normal);
        setForSelfIsMiddleLrpSettingID(level == model::LRPSettingID::Middle);
        setForSelfIsHighLrpSettingID(level == model::LRPSettingID::High);
        notifyForViewModelIsNormalLrpSettingIDChanged(true);
        notifyForViewModelIsMiddleLrpSettingIDChanged(true);
        notifyForViewModelIsHighLrpSettingIDChanged(true);
        onIsNormalLrpSettingIDChanged();
        onIsMiddleLrpSettingIDChanged();
        onIsHighLrpSettingIDChanged();
    } else if (id == model::pid::CorrectionImageSetting_IsLRP) {
        setForSelfIsLRPVisibility(setting->getIsLRP());
        setForSelfIsLRP(setting->getIsLRP());
        notifyForViewModelIsLRPVisibilityChanged(true);
        notifyForViewModelIsLRPChanged(true);
        onIsLRPVisibilityChanged();
        onIsLRPChanged();
    }
}

} // namespace qmk::view_model
