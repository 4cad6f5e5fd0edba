/*
 * Keeps a window's CRP rows in step with a bound setting, in both directions. Binding a setting,
 * or hearing it announce new rows, converts its data into rows and refreshes the view. Rows set on
 * the window are stored, converted back and written to the setting with this window as originator,
 * which lets it recognise and skip the echo of its own write.
 */
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(CRPSettingWindowPresentationModelBase)

void CRPSettingWindowPresentationModelBase::setFromObserverCrpSettingModel(
    const std::shared_ptr<model::CRPSetting>& setting, model::Observer*, bool) {
    // The old setting is left before the pointer is replaced, otherwise it would go on announcing
    // its changes to this window.
    if (setting_) {
        setting_->removeObserver(this);
    }
    setting_ = setting;
    if (setting_) {
        setting_->addObserver(this);
    }
    takeRowsFromSetting();
    onCrpSettingModelChanged();
}

void CRPSettingWindowPresentationModelBase::setFromObserverCrpSrttingDatas(CRPSettingRows rows,
                                                                           model::Observer*,
                                                                           bool notifyView) {
    setForSelfCrpSrttingDatas(std::move(rows));
    if (notifyView) {
        notifyForViewModelCrpSrttingDatasChanged(true);
    }
    if (setting_) {
        setting_->setFromObserverCrpSrttingDatas(
            CRPSettingDataPresentationModel::convert(m_CrpSrttingDatas), this);
    }
    onCrpSrttingDatasChanged();
}

void CRPSettingWindowPresentationModelBase::takeRowsFromSetting() {
    // Without a setting the list becomes empty, so unbinding clears the rows shown before.
    setForSelfCrpSrttingDatas(
        setting_ ? CRPSettingDataPresentationModel::convert(setting_->getCrpSrttingDatas())
                 : CRPSettingRows());
    notifyForViewModelCrpSrttingDatasChanged(true);
    onCrpSrttingDatasChanged();
}

// What the setting's announcements do; recievePropertyChanged runs them only
// while a setting is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(CRPSettingWindowPresentationModelBase) = {
    QMK_PM_ON(CRPSetting_CrpSrttingDatas, {
        self.takeRowsFromSetting();
    })
};
// clang-format on

void CRPSettingWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable* source,
                                                                   model::Observer* originator) {
    // A write made by setFromObserverCrpSrttingDatas carries this window as originator; reading
    // the rows back would replace the ones just stored.
    if (originator == this || !setting_) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
