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
#define QMK_CSW_LEVEL_SETTER_(P, LEVEL, OTHER1, OTHER2)                                            \
    void CorrectionSettingWindowPresentationModelBase::setFromObserver##P(                         \
        bool value, model::Observer* originator, bool notifyView) {                                \
        setForSelf##P(value);                                                                      \
        if (notifyView) {                                                                          \
            notifyForViewModel##P##Changed(true);                                                  \
        }                                                                                          \
        writeLevel(value ? LEVEL : model::LRPSettingID::None, originator);                         \
        setForSelf##OTHER1(false);                                                                 \
        notifyForViewModel##OTHER1##Changed(true);                                                 \
        on##OTHER1##Changed();                                                                     \
        setForSelf##OTHER2(false);                                                                 \
        notifyForViewModel##OTHER2##Changed(true);                                                 \
        on##OTHER2##Changed();                                                                     \
        on##P##Changed();                                                                          \
    }

QMK_CSW_LEVEL_SETTER_(IsNormalLrpSettingID, model::LRPSettingID::Normal, IsMiddleLrpSettingID,
                      IsHighLrpSettingID)
QMK_CSW_LEVEL_SETTER_(IsMiddleLrpSettingID, model::LRPSettingID::Middle, IsNormalLrpSettingID,
                      IsHighLrpSettingID)
QMK_CSW_LEVEL_SETTER_(IsHighLrpSettingID, model::LRPSettingID::High, IsNormalLrpSettingID,
                      IsMiddleLrpSettingID)

#undef QMK_CSW_LEVEL_SETTER_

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
