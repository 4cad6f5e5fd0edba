/*
 * Keeps the dialog's properties and the correction setting in step in both directions. Attaching a
 * setting copies its values in, the setFromObserver methods store a value and write it to the
 * setting, and the receiver table reloads a property when the setting announces a change. Writes
 * name this object as originator, and recievePropertyChanged() drops announcements that carry it,
 * which keeps the two sides from echoing each other. The setting is held weakly, so each use locks
 * it first and does without it once it is gone. The three level flags stand for one level in the
 * setting.
 */
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(CorrectionSettingWindowPresentationModelBase)

void CorrectionSettingWindowPresentationModelBase::setCorrectionSettingModel(
    const std::shared_ptr<model::CorrectionImageSetting>& setting) {
    // The old setting is left before the new one is taken. Otherwise its announcements would still
    // arrive and trigger reloads from the wrong source. If it no longer exists there is nothing to
    // unregister from.
    if (const auto old = setting_.lock()) {
        old->removeObserver(this);
    }
    setting_ = setting;
    if (setting) {
        setting->addObserver(this);
        // The view is told that all three flags are off before the new level is stored, so it does
        // not show the old and the new choice together.
        clearLevelFlags();
        setForSelfCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(setting->getCorrectionDataList()));
        setForSelfIsLRPVisibility(setting->getIsLRP());
        setForSelfIsLRP(setting->getIsLRP());
        const auto level = setting->getCurrentLRPSettingID();
        // At most one comparison holds, so for Middle the flags become false, true, false, and for
        // None all are false.
        setForSelfIsNormalLrpSettingID(level == model::LRPSettingID::Normal);
        setForSelfIsMiddleLrpSettingID(level == model::LRPSettingID::Middle);
        setForSelfIsHighLrpSettingID(level == model::LRPSettingID::High);
    } else {
        // Without a setting the dialog shows an empty list with LRP and all levels off, and goes
        // through the same notifications as below.
        setForSelfCorrectionDataList({});
        setForSelfIsLRPVisibility(false);
        setForSelfIsLRP(false);
        setForSelfIsNormalLrpSettingID(false);
        setForSelfIsMiddleLrpSettingID(false);
        setForSelfIsHighLrpSettingID(false);
    }
    // Notifications start once all values are stored, and the hooks follow after the view. A hook
    // such as onIsLRPChanged() reads other properties as well, and would otherwise mix old and new
    // state.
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

// Resets the flags and tells the view, but runs no change hooks and writes nothing to the setting.
// The callers store the real level right afterwards and run the hooks then.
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
        // The list is converted back from the member because rows has been moved from above.
        // Passing this as originator makes the setting's answer recognisable as our own.
        setting->setFromObserverCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(m_CorrectionDataList), this);
    }
    onCorrectionDataListChanged();
}

// Stores the switch, writes it to the setting and then lets the visibility follow. notifyView
// governs the switch alone; the visibility is announced in any case because it is derived here and
// the caller has not seen it. The hooks come last, when switch, setting and visibility agree.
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

// The setting is given this object as originator, not the one passed in, since
// recievePropertyChanged() compares against this object.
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
    // Example: Middle is on and Normal is switched on. The setting receives Normal, then the
    // Middle and High flags go to false. They are cleared with setForSelf because their own
    // setFromObserver methods would write None over the level just stored.
    setForSelfIsNormalLrpSettingID(value);
    notifyForViewModelIsNormalLrpSettingIDChanged(notifyView);
    writeLevel(value ? model::LRPSettingID::Normal : model::LRPSettingID::None, originator);
    setForSelfIsMiddleLrpSettingID(false);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    onIsMiddleLrpSettingIDChanged();
    setForSelfIsHighLrpSettingID(false);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
    onIsHighLrpSettingIDChanged();
    // The hook of the flag being set runs after those of the cleared ones, so its effect is the
    // one that remains.
    onIsNormalLrpSettingIDChanged();
}

// Same order as for Normal: store, write the level, clear the two others, then the own hook. A
// false value writes None and leaves the whole group off.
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

// The flags being cleared are announced with true regardless of notifyView, because the view that
// set High does not know that the others changed.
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

// What each announced identifier of the setting does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(CorrectionSettingWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(CorrectionImageSetting_CorrectionDataList, self.setting_.lock(), {
        self.setForSelfCorrectionDataList(
            CorrectionImageDataPresentationModel::convert(holder->getCorrectionDataList()));
        self.notifyForViewModelCorrectionDataListChanged(true);
        self.onCorrectionDataListChanged();
    })
    QMK_PM_ON_HELD(CorrectionImageSetting_CurrentLRPSettingID, self.setting_.lock(), {
        self.clearLevelFlags();
        const auto level = holder->getCurrentLRPSettingID();
        self.setForSelfIsNormalLrpSettingID(level == model::LRPSettingID::Normal);
        self.setForSelfIsMiddleLrpSettingID(level == model::LRPSettingID::Middle);
        self.setForSelfIsHighLrpSettingID(level == model::LRPSettingID::High);
        self.notifyForViewModelIsNormalLrpSettingIDChanged(true);
        self.notifyForViewModelIsMiddleLrpSettingIDChanged(true);
        self.notifyForViewModelIsHighLrpSettingIDChanged(true);
        self.onIsNormalLrpSettingIDChanged();
        self.onIsMiddleLrpSettingIDChanged();
        self.onIsHighLrpSettingIDChanged();
    })
    QMK_PM_ON_HELD(CorrectionImageSetting_IsLRP, self.setting_.lock(), {
        self.setForSelfIsLRPVisibility(holder->getIsLRP());
        self.setForSelfIsLRP(holder->getIsLRP());
        self.notifyForViewModelIsLRPVisibilityChanged(true);
        self.notifyForViewModelIsLRPChanged(true);
        self.onIsLRPVisibilityChanged();
        self.onIsLRPChanged();
    })
};
// clang-format on

void CorrectionSettingWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Our own write coming back. Handling it would clear and reload values that the
    // setFromObserver method is still working on.
    if (originator == this) {
        return;
    }
    // Finds the entry of the table above for this identifier; the entries read the new value from
    // the held setting.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
