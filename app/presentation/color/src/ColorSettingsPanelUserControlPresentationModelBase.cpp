#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelBase.h"

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/mediator/MediatorPropertyIds.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ColorSettingsPanelUserControlPresentationModelBase)

namespace {

// Moves the panel's observer from the object held so far to the new one.
template <class C>
void rebindPanelObject(std::weak_ptr<C>& held, const std::shared_ptr<C>& value,
                       model::Observer* panel) {
    if (auto old = held.lock()) {
        old->removeObserver(panel);
    }
    held = value;
    if (value) {
        value->addObserver(panel);
    }
}

// Puts the guard back when the take-over of a channel ends, also by an exception.
class ChannelTakeOverGuard {
public:
    explicit ChannelTakeOverGuard(bool& flag)
        : flag_(flag)
        , saved_(flag) {
        flag_ = true;
    }
    ~ChannelTakeOverGuard() { flag_ = saved_; }
    ChannelTakeOverGuard(const ChannelTakeOverGuard&) = delete;
    ChannelTakeOverGuard& operator=(const ChannelTakeOverGuard&) = delete;

private:
    bool& flag_;
    bool saved_;
};

} // namespace

// ---- the binding chain ----

void ColorSettingsPanelUserControlPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    setForSelfModel(model);
    notifyForViewModelColorVisibilityChanged(true);
    notifyForViewModelMonochromeVisibilityChanged(true);
    notifyViewOfCorrections();
    onMediatorChanged();
    onColorVisibilityChanged();
    onMonochromeVisibilityChanged();
    onColorModeChanged();
    onColorManagementChanged();
    notifyCorrectionsChanged();
    onCurrentImageSlotInfoChanged();
    onCurrentLayoutInfoChanged();
    onLayoutChanged();
    onModelChanged();
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    rebindPanelObject(m_Model, value, qmkOwnObserver());
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfColorManagement(value ? value->getColorManagement() : nullptr);
    setForSelfCorrectionSettings(value ? value->getCorrectionSettings() : nullptr);
    setForSelfLayout(value ? value->getLayout() : nullptr);
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    rebindPanelObject(m_Mediator, value, qmkOwnObserver());
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfColorManagement(
    const std::shared_ptr<model::ColorManagement>& value) {
    rebindPanelObject(m_ColorManagement, value, qmkOwnObserver());
    setForSelfColorMode(value ? value->getCurrentColorMode() : nullptr);
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfColorMode(
    const std::shared_ptr<model::ColorMode>& value) {
    rebindPanelObject(m_ColorMode, value, qmkOwnObserver());
    setForSelfColorVisibility(value && value->getIsColor());
    setForSelfMonochromeVisibility(value && value->getIsMonochrome());
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCorrectionSettings(
    const std::shared_ptr<model::CorrectionSettings>& value) {
    rebindPanelObject(m_CorrectionSettings, value, qmkOwnObserver());
    const model::CorrectionSettings* c = value.get();
    setForSelfColorBalanceC(c ? c->getColorBalanceC() : 0);
    setForSelfColorBalanceY(c ? c->getColorBalanceY() : 0);
    setForSelfColorBalanceM(c ? c->getColorBalanceM() : 0);
    setForSelfBrightness(c ? c->getBrightness() : 0);
    setForSelfContrast(c ? c->getContrast() : 0);
    setForSelfMonochromeContrasties(
        c ? MonochromeContrastyDataPresentationModel::convert(c->getMonochroContrastyList())
          : MonochromeContrastyDataPresentationModels{});
    setForSelfCurrentMonochromeContrasty(
        c ? MonochromeContrastyDataPresentationModel::convert(c->getCurrentMonochroContrasty())
          : nullptr);
    setForSelfModelMonochromeTones(
        c ? MonochroToneDataPresentationModel::convert(c->getMonochroToneList())
          : MonochroToneDataPresentationModels{});
    setForSelfCurrentModelMonochromeTone(
        c ? MonochroToneDataPresentationModel::convert(c->getCurrentMonochroTone()) : nullptr);
    setForSelfMonochromePoint(c ? c->getMonochromePoint() : nullptr);
    setForSelfHighlight(c ? c->getHighlight() : 0);
    setForSelfShadow(c ? c->getShadow() : 0);
    setForSelfApplyDarkerTone(c && c->getApplyDarkerTone());
    setForSelfDarkerToneValue(c ? c->getDarkerToneValue() : 0);
    setForSelfIsDarkerToneValueEnabled(c && c->getApplyDarkerTone());
    m_CurrentToneCurveChannelID =
        c ? c->getCurrentToneCurveChannelID() : model::ToneCurveChannelID::RGB;
    m_ToneCurveResetFlag = c && c->getToneCurveResetFlag();
    setForSelfCanMonochromeTone(c && c->getCanMonochromeTone());
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& value) {
    rebindPanelObject(m_Layout, value, qmkOwnObserver());
    setForSelfCurrentLayoutInfo(value ? value->getCurrentLayoutInfo() : nullptr);
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& value) {
    rebindPanelObject(m_CurrentLayoutInfo, value, qmkOwnObserver());
    setForSelfCurrentImageSlotInfo(value ? value->getCurrentImageSlotInfo() : nullptr);
}

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCurrentImageSlotInfo(
    const std::shared_ptr<model::ImageSlotInfo>& value) {
    rebindPanelObject(m_CurrentImageSlotInfo, value, qmkOwnObserver());
}

bool ColorSettingsPanelUserControlPresentationModelBase::getIsMultiImageSlotSelectMode() const {
    const auto info = getCurrentLayoutInfo();
    return info && info->getIsMultiImageSlotSelectMode();
}

model::ImageSlotList
ColorSettingsPanelUserControlPresentationModelBase::getCurrentImageSlotInfos() const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getCurrentImageSlotInfos() : model::ImageSlotList{};
}

void ColorSettingsPanelUserControlPresentationModelBase::notifyViewOfCorrections() {
    notifyForViewModelColorBalanceCChanged(true);
    notifyForViewModelColorBalanceYChanged(true);
    notifyForViewModelColorBalanceMChanged(true);
    notifyForViewModelBrightnessChanged(true);
    notifyForViewModelContrastChanged(true);
    notifyForViewModelMonochromeContrastiesChanged(true);
    notifyForViewModelCurrentMonochromeContrastyChanged(true);
    notifyForViewModelMonochromePointChanged(true);
    notifyForViewModelHighlightChanged(true);
    notifyForViewModelShadowChanged(true);
    notifyForViewModelApplyDarkerToneChanged(true);
    notifyForViewModelDarkerToneValueChanged(true);
    notifyForViewModelIsDarkerToneValueEnabledChanged(true);
    notifyForViewModelCanMonochromeToneChanged(true);
}

void ColorSettingsPanelUserControlPresentationModelBase::notifyCorrectionsChanged() {
    onColorBalanceCChanged();
    onColorBalanceYChanged();
    onColorBalanceMChanged();
    onBrightnessChanged();
    onContrastChanged();
    onMonochromeContrastiesChanged();
    onCurrentMonochromeContrastyChanged();
    onModelMonochromeTonesChanged();
    onCurrentModelMonochromeToneChanged();
    onMonochromePointChanged();
    onHighlightChanged();
    onShadowChanged();
    onApplyDarkerToneChanged();
    onDarkerToneValueChanged();
    onIsDarkerToneValueEnabledChanged();
    onCurrentToneCurveChannelIDChanged();
    onToneCurveResetFlagChanged();
    onCanMonochromeToneChanged();
    onCorrectionSettingsChanged();
}

// ---- the current channel ----

void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCurrentToneCurveChannel(
    std::shared_ptr<ToneCurveChannelPresentationModel> channel) {
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->removeObserver(qmkOwnObserver());
    }
    m_CurrentToneCurveChannel = std::move(channel);
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->addObserver(qmkOwnObserver());
    }
    setForSelfToneCurvePoints(m_CurrentToneCurveChannel ? m_CurrentToneCurveChannel->getAnchors()
                                                        : PointPresentationModels{});
    setForSelfSelectedToneCurvePointIndex(
        m_CurrentToneCurveChannel ? m_CurrentToneCurveChannel->getSelectedIndex() : 0);
}

void ColorSettingsPanelUserControlPresentationModelBase::setFromObserverCurrentToneCurveChannel(
    std::shared_ptr<ToneCurveChannelPresentationModel> channel, model::Observer*, bool notifyView) {
    const ChannelTakeOverGuard guard(updatingCurrentToneCurveChannel);
    setForSelfCurrentToneCurveChannel(std::move(channel));
    notifyForViewModelToneCurvePointsChanged(true);
    notifyForViewModelSelectedToneCurvePointIndexChanged(true);
    notifyForViewModelCurrentToneCurveChannelChanged(notifyView);
    onToneCurvePointsChanged();
    onSelectedToneCurvePointIndexChanged();
    onCurrentToneCurveChannelChanged();
}

// ---- write-backs ----

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableColorBalanceC(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverColorBalanceC(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableColorBalanceY(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverColorBalanceY(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableColorBalanceM(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverColorBalanceM(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableBrightness(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverBrightness(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableContrast(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverContrast(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableCurrentMonochromeContrasty(
    std::shared_ptr<MonochromeContrastyDataPresentationModel> value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverCurrentMonochroContrasty(
            MonochromeContrastyDataPresentationModel::convert(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableCurrentModelMonochromeTone(
    std::shared_ptr<MonochroToneDataPresentationModel> value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverCurrentMonochroTone(MonochroToneDataPresentationModel::convert(value),
                                              originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableMonochromePoint(
    std::shared_ptr<model::Point> value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochromePoint(std::move(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableHighlight(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverHighlight(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableShadow(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverShadow(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableApplyDarkerTone(
    bool value, model::Observer* originator) {
    const auto c = getCorrectionSettings();
    if (!c) {
        return;
    }
    c->setFromObserverApplyDarkerTone(value, originator);
    setForSelfIsDarkerToneValueEnabled(value);
    notifyForViewModelIsDarkerToneValueEnabledChanged(true);
    onIsDarkerToneValueEnabledChanged();
}

void ColorSettingsPanelUserControlPresentationModelBase::setForObservableDarkerToneValue(
    int value, model::Observer* originator) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverDarkerToneValue(static_cast<int16_t>(value), originator);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackMonochromeContrasties() {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroContrastyList(
            MonochromeContrastyDataPresentationModel::convert(m_MonochromeContrasties),
            qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackModelMonochromeTones() {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroToneList(
            MonochroToneDataPresentationModel::convert(m_ModelMonochromeTones), qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackIsDarkerToneValueEnabled() {
    const auto c = getCorrectionSettings();
    if (!c) {
        return;
    }
    c->setFromObserverApplyDarkerTone(m_IsDarkerToneValueEnabled, qmkOwnObserver());
    setForSelfApplyDarkerTone(m_IsDarkerToneValueEnabled);
    notifyForViewModelApplyDarkerToneChanged(true);
    onApplyDarkerToneChanged();
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackToneCurvePoints() {
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->setFromObserverAnchors(m_ToneCurvePoints, qmkOwnObserver(),
                                                          true);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackSelectedToneCurvePointIndex() {
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->setFromObserverSelectedIndex(m_SelectedToneCurvePointIndex,
                                                                qmkOwnObserver(), true);
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackColorVisibility() {
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsColor(m_ColorVisibility, qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackMonochromeVisibility() {
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsMonochrome(m_MonochromeVisibility, qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::writeBackCanMonochromeTone() {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverCanMonochromeTone(m_CanMonochromeTone, qmkOwnObserver());
    }
}

// ---- commands ----

void ColorSettingsPanelUserControlPresentationModelBase::onResetCorrection() {
    if (const auto c = getCorrectionSettings()) {
        c->resetCorrection();
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::onResetToneCurves() {
    if (const auto mediator = getMediator()) {
        mediator->resetToneCurves();
    }
}

// ---- change reception ----

void ColorSettingsPanelUserControlPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    namespace pid = model::pid;
    const auto corrections = getCorrectionSettings();
    // A correction value of the same name: stored, its callback, its hook.
#define QMK_CSP_RECEIVE_CORRECTION_(P)                                                             \
    if (id == pid::CorrectionSettings_##P) {                                                       \
        if (corrections) {                                                                         \
            setForSelf##P(corrections->get##P());                                                  \
            notifyForViewModel##P##Changed(true);                                                  \
            on##P##Changed();                                                                      \
        }                                                                                          \
        return;                                                                                    \
    }
    QMK_CSP_RECEIVE_CORRECTION_(Brightness)
    QMK_CSP_RECEIVE_CORRECTION_(CanMonochromeTone)
    QMK_CSP_RECEIVE_CORRECTION_(ColorBalanceC)
    QMK_CSP_RECEIVE_CORRECTION_(ColorBalanceM)
    QMK_CSP_RECEIVE_CORRECTION_(ColorBalanceY)
    QMK_CSP_RECEIVE_CORRECTION_(Contrast)
    QMK_CSP_RECEIVE_CORRECTION_(DarkerToneValue)
    QMK_CSP_RECEIVE_CORRECTION_(Highlight)
    QMK_CSP_RECEIVE_CORRECTION_(Shadow)
    QMK_CSP_RECEIVE_CORRECTION_(MonochromePoint)
#undef QMK_CSP_RECEIVE_CORRECTION_

    if (id == pid::CorrectionSettings_ApplyDarkerTone) {
        if (corrections) {
            setForSelfApplyDarkerTone(corrections->getApplyDarkerTone());
            setForSelfIsDarkerToneValueEnabled(corrections->getApplyDarkerTone());
            notifyForViewModelApplyDarkerToneChanged(true);
            notifyForViewModelIsDarkerToneValueEnabledChanged(true);
            onApplyDarkerToneChanged();
            onIsDarkerToneValueEnabledChanged();
        }
    } else if (id == pid::CorrectionSettings_CurrentMonochroContrasty) {
        if (corrections) {
            setForSelfCurrentMonochromeContrasty(MonochromeContrastyDataPresentationModel::convert(
                corrections->getCurrentMonochroContrasty()));
            notifyForViewModelCurrentMonochromeContrastyChanged(true);
            onCurrentMonochromeContrastyChanged();
        }
    } else if (id == pid::CorrectionSettings_CurrentMonochroTone) {
        if (corrections) {
            setForSelfCurrentModelMonochromeTone(
                MonochroToneDataPresentationModel::convert(corrections->getCurrentMonochroTone()));
            onCurrentModelMonochromeToneChanged();
        }
    } else if (id == pid::CorrectionSettings_CurrentToneCurveChannelID) {
        if (corrections) {
            m_CurrentToneCurveChannelID = corrections->getCurrentToneCurveChannelID();
            onCurrentToneCurveChannelIDChanged();
        }
    } else if (id == pid::CorrectionSettings_MonochroContrastyList) {
        if (corrections) {
            setForSelfMonochromeContrasties(MonochromeContrastyDataPresentationModel::convert(
                corrections->getMonochroContrastyList()));
            notifyForViewModelMonochromeContrastiesChanged(true);
            onMonochromeContrastiesChanged();
        }
    } else if (id == pid::CorrectionSettings_MonochroToneList) {
        if (corrections) {
            setForSelfModelMonochromeTones(
                MonochroToneDataPresentationModel::convert(corrections->getMonochroToneList()));
            onModelMonochromeTonesChanged();
        }
    } else if (id == pid::CorrectionSettings_ToneCurveResetFlag) {
        if (corrections) {
            m_ToneCurveResetFlag = corrections->getToneCurveResetFlag();
            onToneCurveResetFlagChanged();
        }
    } else if (id == pid::ColorManagement_CurrentColorMode) {
        if (const auto management = getColorManagement()) {
            setForSelfColorMode(management->getCurrentColorMode());
            notifyForViewModelColorVisibilityChanged(true);
            notifyForViewModelMonochromeVisibilityChanged(true);
            onColorVisibilityChanged();
            onMonochromeVisibilityChanged();
            onColorModeChanged();
        }
    } else if (id == pid::ColorMode_IsColor) {
        if (const auto mode = getColorMode()) {
            setForSelfColorVisibility(mode->getIsColor());
            notifyForViewModelColorVisibilityChanged(true);
            onColorVisibilityChanged();
        }
    } else if (id == pid::ColorMode_IsMonochrome) {
        if (const auto mode = getColorMode()) {
            setForSelfMonochromeVisibility(mode->getIsMonochrome());
            notifyForViewModelMonochromeVisibilityChanged(true);
            onMonochromeVisibilityChanged();
        }
    } else if (id == pid::LayoutInfo_CurrentImageSlotInfo) {
        if (const auto info = getCurrentLayoutInfo()) {
            setForSelfCurrentImageSlotInfo(info->getCurrentImageSlotInfo());
            onCurrentImageSlotInfoChanged();
        }
    } else if (id == pid::Layout_CurrentLayoutInfo) {
        if (const auto layout = getLayout()) {
            setForSelfCurrentLayoutInfo(layout->getCurrentLayoutInfo());
            onCurrentImageSlotInfoChanged();
            onCurrentLayoutInfoChanged();
        }
    } else if (id == pid::MainModel_ColorManagement) {
        if (const auto model = getModel()) {
            setForSelfColorManagement(model->getColorManagement());
            notifyForViewModelColorVisibilityChanged(true);
            notifyForViewModelMonochromeVisibilityChanged(true);
            onColorVisibilityChanged();
            onMonochromeVisibilityChanged();
            onColorModeChanged();
            onColorManagementChanged();
        }
    } else if (id == pid::MainModel_CorrectionSettings) {
        if (const auto model = getModel()) {
            setForSelfCorrectionSettings(model->getCorrectionSettings());
            notifyViewOfCorrections();
            notifyCorrectionsChanged();
        }
    } else if (id == pid::MainModel_Layout) {
        if (const auto model = getModel()) {
            setForSelfLayout(model->getLayout());
            onCurrentImageSlotInfoChanged();
            onCurrentLayoutInfoChanged();
            onLayoutChanged();
        }
    } else if (id == pid::MainModel_Mediator) {
        if (const auto model = getModel()) {
            setForSelfMediator(model->getMediator());
            onMediatorChanged();
        }
    } else if (id == pid::ToneCurveChannelPresentationModel_Anchors) {
        if (m_CurrentToneCurveChannel && source == m_CurrentToneCurveChannel.get()) {
            setForSelfToneCurvePoints(m_CurrentToneCurveChannel->getAnchors());
            notifyForViewModelToneCurvePointsChanged(true);
            onToneCurvePointsChanged();
        }
    } else if (id == pid::ToneCurveChannelPresentationModel_SelectedIndex) {
        if (m_CurrentToneCurveChannel && source == m_CurrentToneCurveChannel.get()) {
            setForSelfSelectedToneCurvePointIndex(m_CurrentToneCurveChannel->getSelectedIndex());
            notifyForViewModelSelectedToneCurvePointIndexChanged(true);
            onSelectedToneCurvePointIndexChanged();
        }
    }
}

} // namespace qmk::view_model
