/*
 * Keeps the panel's stored correction, color mode and layout values in step with the model, in
 * both directions. Binding a model walks down from it through color management, correction
 * settings and layout to the current image slot, moving the panel's observer along; values are
 * stored first, view callbacks follow, then the on...Changed hooks. Later changes come in through
 * recievePropertyChanged, whose table refreshes the value or branch named by the identifier. The
 * setForObservable functions write the other way and pass an originator, by which
 * recievePropertyChanged drops the panel's own echoes. The current tone curve channel is bound
 * separately from this chain.
 */
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/color/ColorDoor.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ColorSettingsPanelUserControlPresentationModelBase)

namespace {

// Moves the panel's observer from the object held so far to the new one.
template <class C>
void rebindPanelObject(std::weak_ptr<C>& held, const std::shared_ptr<C>& value,
                       model::Observer* panel) {
    // The pointer is weak, so the old object may already be gone; there is then no observer left
    // to take off and this step is skipped.
    if (auto old = held.lock()) {
        Observing::observable(*old).removeObserver(panel);
    }
    // Stored even when value is null, which leaves the panel unbound at this level. When the same
    // object is bound again, the removal above comes before the new registration, so the panel
    // does not end up registered twice.
    held = value;
    if (value) {
        Observing::observable(*value).addObserver(panel);
    }
}

// Puts the guard back when the take-over of a channel ends, also by an exception.
class ChannelTakeOverGuard {
public:
    // Remembers the flag's earlier value instead of assuming false, so take-overs can nest. An
    // outer guard saves false and sets true, an inner one saves true and puts true back, and the
    // flag falls to false when the outer one ends.
    explicit ChannelTakeOverGuard(bool& flag)
        : flag_(flag)
        , saved_(flag) {
        flag_ = true;
    }
    ~ChannelTakeOverGuard() { flag_ = saved_; }
    // A copy would restore the flag a second time, and whichever object died first would lower it
    // while the take-over was still running.
    ChannelTakeOverGuard(const ChannelTakeOverGuard&) = delete;
    ChannelTakeOverGuard& operator=(const ChannelTakeOverGuard&) = delete;

private:
    // Held by reference, so the flag must outlive the guard, which writes to it in its destructor.
    bool& flag_;
    bool saved_;
};

} // namespace

// ---- the binding chain ----

void ColorSettingsPanelUserControlPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    // The whole chain is stored before the first callback runs, so a callback or hook that reads
    // another value already finds the one from the new model and not a mix of two models.
    setForSelfModel(model);
    // The view is told before the hooks below run. The tones, the channel identifier and the reset
    // flag have no view callback in this sequence and are announced by hooks alone.
    notifyForViewModelColorVisibilityChanged(true);
    notifyForViewModelMonochromeVisibilityChanged(true);
    notifyViewOfCorrections();
    // Apart from the mediator, the hooks go from the inner objects outwards: visibilities before
    // mode, mode before color management, image slot before layout info before layout, and the
    // model last. A hook for an outer object can therefore count on the hooks below it having run.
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

// Rebinds each branch below the model without announcing anything. A null model is passed down as
// null to each branch, so observers are taken off and stored values fall back to their defaults
// rather than keeping those of the earlier model.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& value) {
    rebindPanelObject(m_Model, value, qmkOwnObserver());
    setForSelfMediator(value ? value->getMediator() : nullptr);
    setForSelfColorManagement(value ? value->getColorManagement() : nullptr);
    setForSelfCorrectionSettings(value ? value->getCorrectionSettings() : nullptr);
    setForSelfLayout(value ? value->getLayout() : nullptr);
}

// The mediator has no further objects or values bound beneath it here; it is kept for commands
// such as onResetToneCurves.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& value) {
    rebindPanelObject(m_Mediator, value, qmkOwnObserver());
}

// The color mode belongs to the color management object, so a new one brings its own current mode.
// Without the second step the panel would go on observing the mode of the object it has just left.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfColorManagement(
    const std::shared_ptr<model::ColorManagement>& value) {
    rebindPanelObject(m_ColorManagement, value, qmkOwnObserver());
    setForSelfColorMode(value ? value->getCurrentColorMode() : nullptr);
}

// Both visibilities are read from the mode separately; neither is computed as the opposite of the
// other. With no mode both become false, so neither the color nor the monochrome part counts as
// visible.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfColorMode(
    const std::shared_ptr<model::ColorMode>& value) {
    rebindPanelObject(m_ColorMode, value, qmkOwnObserver());
    setForSelfColorVisibility(value && value->getIsColor());
    setForSelfMonochromeVisibility(value && value->getIsMonochrome());
}

// Copies the correction values into the panel's own fields without telling anyone. Callers follow
// it with notifyViewOfCorrections and notifyCorrectionsChanged, in that order. Null settings give
// zeros, empty lists, null selections, false flags and the RGB channel.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCorrectionSettings(
    const std::shared_ptr<model::CorrectionSettings>& value) {
    rebindPanelObject(m_CorrectionSettings, value, qmkOwnObserver());
    // A plain pointer is enough for the reads below because value keeps the object alive for the
    // whole call.
    const model::CorrectionSettings* c = value.get();
    setForSelfColorBalanceC(c ? c->getColorBalanceC() : 0);
    setForSelfColorBalanceY(c ? c->getColorBalanceY() : 0);
    setForSelfColorBalanceM(c ? c->getColorBalanceM() : 0);
    setForSelfBrightness(c ? c->getBrightness() : 0);
    setForSelfContrast(c ? c->getContrast() : 0);
    // The lists and current entries are converted from model data into presentation models here,
    // and the matching write-backs convert them again in the opposite direction.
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
    // This flag has no model value of its own; it mirrors ApplyDarkerTone. With that set to true
    // and a darker tone value of 5, the panel stores 5 and marks the value as enabled; with false
    // it still stores 5 but marks it as disabled.
    setForSelfIsDarkerToneValueEnabled(c && c->getApplyDarkerTone());
    // The channel identifier and the reset flag are assigned straight to their fields. Storing the
    // identifier does not switch m_CurrentToneCurveChannel, which changes through
    // setFromObserverCurrentToneCurveChannel.
    m_CurrentToneCurveChannelID =
        c ? c->getCurrentToneCurveChannelID() : model::ToneCurveChannelID::RGB;
    m_ToneCurveResetFlag = c && c->getToneCurveResetFlag();
    setForSelfCanMonochromeTone(c && c->getCanMonochromeTone());
}

// Rebinding the layout also rebinds the layout info and, through it, the image slot. A null layout
// therefore clears all three levels.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfLayout(
    const std::shared_ptr<model::Layout>& value) {
    rebindPanelObject(m_Layout, value, qmkOwnObserver());
    setForSelfCurrentLayoutInfo(value ? value->getCurrentLayoutInfo() : nullptr);
}

// Each layout info has its own current image slot, so the slot is fetched again from the new info,
// or cleared when there is none.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCurrentLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& value) {
    rebindPanelObject(m_CurrentLayoutInfo, value, qmkOwnObserver());
    setForSelfCurrentImageSlotInfo(value ? value->getCurrentImageSlotInfo() : nullptr);
}

// End of the layout branch: the slot is observed and held, but no value is copied out of it here.
void ColorSettingsPanelUserControlPresentationModelBase::setForSelfCurrentImageSlotInfo(
    const std::shared_ptr<model::ImageSlotInfo>& value) {
    rebindPanelObject(m_CurrentImageSlotInfo, value, qmkOwnObserver());
}

// Asks the held layout info at each call instead of keeping a copy, so there is nothing to refresh
// when the mode changes. Without a layout info the answer is false.
bool ColorSettingsPanelUserControlPresentationModelBase::getIsMultiImageSlotSelectMode() const {
    const auto info = getCurrentLayoutInfo();
    return info && info->getIsMultiImageSlotSelectMode();
}

// Also read at each call; without a layout info the caller gets an empty list and needs no null
// check.
model::ImageSlotList
ColorSettingsPanelUserControlPresentationModelBase::getCurrentImageSlotInfos() const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getCurrentImageSlotInfos() : model::ImageSlotList{};
}

// Covers the correction values that have a view callback. A new correction value shown by the view
// has to be added here as well as to the receiver table, or it stays stale when the whole settings
// object is replaced.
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

// Runs the hooks for the single values first and the one for the settings object last. It includes
// the tones, the channel identifier and the reset flag, which notifyViewOfCorrections leaves out.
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
    // Must happen before the pointer is overwritten below, as the old channel could not be reached
    // afterwards and would keep notifying the panel for as long as it lived.
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->removeObserver(qmkOwnObserver());
    }
    // Unlike the objects of the model chain, the channel is held by an owning pointer, so it stays
    // alive for as long as the panel uses it.
    m_CurrentToneCurveChannel = std::move(channel);
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->addObserver(qmkOwnObserver());
    }
    // Points and index are taken from the same channel, so they match each other. Without a
    // channel the list is empty and the index 0, so index 0 alone does not prove that a point
    // exists.
    setForSelfToneCurvePoints(m_CurrentToneCurveChannel ? m_CurrentToneCurveChannel->getAnchors()
                                                        : PointPresentationModels{});
    setForSelfSelectedToneCurvePointIndex(
        m_CurrentToneCurveChannel ? m_CurrentToneCurveChannel->getSelectedIndex() : 0);
}

// Switches the panel to another channel and announces the result. The notifyView argument is
// handed to the callback of the channel itself; those for the points and the selected index are
// called with true either way, since both values were just replaced.
void ColorSettingsPanelUserControlPresentationModelBase::setFromObserverCurrentToneCurveChannel(
    std::shared_ptr<ToneCurveChannelPresentationModel> channel, model::Observer*, bool notifyView) {
    // The flag stays raised through the store, the callbacks and the hooks, until the function is
    // left, so code reached from them can see that a channel is being taken over.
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
    // With no settings bound the write is dropped and nothing is reported; the other correction
    // write-backs behave the same way.
    if (const auto c = getCorrectionSettings()) {
        // The int is narrowed to int16_t without a range check, so callers must stay within -32768
        // to 32767. The originator goes along so that recievePropertyChanged can recognize the
        // panel's own change when it is announced back.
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

// Passes the chosen entry on as model data, converted by the counterpart of the conversion that
// setForSelfCorrectionSettings uses for reading.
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

// The point is a model object already, so it is handed on without conversion.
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

// Writes the switch and then brings the dependent enabled flag into line. When the panel itself is
// the originator, the announcement is dropped on its way back and the receiver entry that updates
// both fields does not run, so this has to happen here.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableApplyDarkerTone(
    bool value, model::Observer* originator) {
    const auto c = getCorrectionSettings();
    // Without settings the enabled flag is left alone too, so it does not move ahead of a switch
    // that was never written.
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

// Ignores both arguments and sends the stored list with the panel's own observer as originator.
// The new list must therefore be in m_MonochromeContrasties before this is called.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableMonochromeContrasties(
    MonochromeContrastyDataPresentationModels, model::Observer*) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroContrastyList(
            MonochromeContrastyDataPresentationModel::convert(m_MonochromeContrasties),
            qmkOwnObserver());
    }
}

// Follows the same rule as the contrast list: what gets written is the content of
// m_ModelMonochromeTones, not the argument.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableModelMonochromeTones(
    MonochroToneDataPresentationModels, model::Observer*) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroToneList(
            MonochroToneDataPresentationModel::convert(m_ModelMonochromeTones), qmkOwnObserver());
    }
}

// Mirror image of setForObservableApplyDarkerTone. The enabled flag has no place of its own in the
// settings, so it is written as ApplyDarkerTone, and the panel's copy of that switch is updated to
// match.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableIsDarkerToneValueEnabled(
    bool, model::Observer*) {
    const auto c = getCorrectionSettings();
    if (!c) {
        return;
    }
    // Sent under the panel's own observer, so the echo is ignored; the three steps below do what
    // the receiver entry would otherwise have done for the switch.
    c->setFromObserverApplyDarkerTone(m_IsDarkerToneValueEnabled, qmkOwnObserver());
    setForSelfApplyDarkerTone(m_IsDarkerToneValueEnabled);
    notifyForViewModelApplyDarkerToneChanged(true);
    onApplyDarkerToneChanged();
}

// Goes to the current channel instead of the correction settings, and sends the stored points.
// Without a channel nothing is written.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableToneCurvePoints(
    PointPresentationModels, model::Observer*) {
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->setFromObserverAnchors(m_ToneCurvePoints, qmkOwnObserver(),
                                                          true);
    }
}

// The index is likewise taken from the stored field, which must be up to date before the call.
void ColorSettingsPanelUserControlPresentationModelBase::
    setForObservableSelectedToneCurvePointIndex(int, model::Observer*) {
    if (m_CurrentToneCurveChannel) {
        m_CurrentToneCurveChannel->setFromObserverSelectedIndex(m_SelectedToneCurvePointIndex,
                                                                qmkOwnObserver(), true);
    }
}

// Writes to the color mode currently bound, so the change lands in that mode object and not in the
// correction settings. Without a mode it is dropped.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableColorVisibility(
    bool, model::Observer*) {
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsColor(m_ColorVisibility, qmkOwnObserver());
    }
}

// Sets just the monochrome flag of the mode; the color flag is not adjusted along with it.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableMonochromeVisibility(
    bool, model::Observer*) {
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsMonochrome(m_MonochromeVisibility, qmkOwnObserver());
    }
}

// Writes the stored flag, not the argument, to the settings, under the panel's own observer.
void ColorSettingsPanelUserControlPresentationModelBase::setForObservableCanMonochromeTone(
    bool, model::Observer*) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverCanMonochromeTone(m_CanMonochromeTone, qmkOwnObserver());
    }
}

// ---- commands ----

void ColorSettingsPanelUserControlPresentationModelBase::onResetCorrection() {
    // No stored copy is refreshed here; the panel picks up the reset values through the receiver
    // table as the settings announce them.
    if (const auto c = getCorrectionSettings()) {
        c->resetCorrection();
    }
}

void ColorSettingsPanelUserControlPresentationModelBase::onResetToneCurves() {
    // The tone curves are reset through the mediator rather than the correction settings, so this
    // command needs a bound mediator and does nothing without one.
    if (const auto mediator = getMediator()) {
        door::resetToneCurves(*mediator);
    }
}

// ---- change reception ----

// What each announced identifier does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ColorSettingsPanelUserControlPresentationModelBase) = {
    // The correction values of the same name: stored, their callbacks, their hooks.
    QMK_PM_ON_HELD(CorrectionSettings_Brightness, self.getCorrectionSettings(), {
        self.setForSelfBrightness(holder->getBrightness());
        self.notifyForViewModelBrightnessChanged(true);
        self.onBrightnessChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_CanMonochromeTone, self.getCorrectionSettings(), {
        self.setForSelfCanMonochromeTone(holder->getCanMonochromeTone());
        self.notifyForViewModelCanMonochromeToneChanged(true);
        self.onCanMonochromeToneChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_ColorBalanceC, self.getCorrectionSettings(), {
        self.setForSelfColorBalanceC(holder->getColorBalanceC());
        self.notifyForViewModelColorBalanceCChanged(true);
        self.onColorBalanceCChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_ColorBalanceM, self.getCorrectionSettings(), {
        self.setForSelfColorBalanceM(holder->getColorBalanceM());
        self.notifyForViewModelColorBalanceMChanged(true);
        self.onColorBalanceMChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_ColorBalanceY, self.getCorrectionSettings(), {
        self.setForSelfColorBalanceY(holder->getColorBalanceY());
        self.notifyForViewModelColorBalanceYChanged(true);
        self.onColorBalanceYChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_Contrast, self.getCorrectionSettings(), {
        self.setForSelfContrast(holder->getContrast());
        self.notifyForViewModelContrastChanged(true);
        self.onContrastChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_DarkerToneValue, self.getCorrectionSettings(), {
        self.setForSelfDarkerToneValue(holder->getDarkerToneValue());
        self.notifyForViewModelDarkerToneValueChanged(true);
        self.onDarkerToneValueChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_Highlight, self.getCorrectionSettings(), {
        self.setForSelfHighlight(holder->getHighlight());
        self.notifyForViewModelHighlightChanged(true);
        self.onHighlightChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_Shadow, self.getCorrectionSettings(), {
        self.setForSelfShadow(holder->getShadow());
        self.notifyForViewModelShadowChanged(true);
        self.onShadowChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_MonochromePoint, self.getCorrectionSettings(), {
        self.setForSelfMonochromePoint(holder->getMonochromePoint());
        self.notifyForViewModelMonochromePointChanged(true);
        self.onMonochromePointChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_ApplyDarkerTone, self.getCorrectionSettings(), {
        self.setForSelfApplyDarkerTone(holder->getApplyDarkerTone());
        self.setForSelfIsDarkerToneValueEnabled(holder->getApplyDarkerTone());
        self.notifyForViewModelApplyDarkerToneChanged(true);
        self.notifyForViewModelIsDarkerToneValueEnabledChanged(true);
        self.onApplyDarkerToneChanged();
        self.onIsDarkerToneValueEnabledChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_CurrentMonochroContrasty, self.getCorrectionSettings(), {
        self.setForSelfCurrentMonochromeContrasty(MonochromeContrastyDataPresentationModel::convert(
            holder->getCurrentMonochroContrasty()));
        self.notifyForViewModelCurrentMonochromeContrastyChanged(true);
        self.onCurrentMonochromeContrastyChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_CurrentMonochroTone, self.getCorrectionSettings(), {
        self.setForSelfCurrentModelMonochromeTone(
            MonochroToneDataPresentationModel::convert(holder->getCurrentMonochroTone()));
        self.onCurrentModelMonochromeToneChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_CurrentToneCurveChannelID, self.getCorrectionSettings(), {
        self.m_CurrentToneCurveChannelID = holder->getCurrentToneCurveChannelID();
        self.onCurrentToneCurveChannelIDChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_MonochroContrastyList, self.getCorrectionSettings(), {
        self.setForSelfMonochromeContrasties(MonochromeContrastyDataPresentationModel::convert(
            holder->getMonochroContrastyList()));
        self.notifyForViewModelMonochromeContrastiesChanged(true);
        self.onMonochromeContrastiesChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_MonochroToneList, self.getCorrectionSettings(), {
        self.setForSelfModelMonochromeTones(
            MonochroToneDataPresentationModel::convert(holder->getMonochroToneList()));
        self.onModelMonochromeTonesChanged();
    })
    QMK_PM_ON_HELD(CorrectionSettings_ToneCurveResetFlag, self.getCorrectionSettings(), {
        self.m_ToneCurveResetFlag = holder->getToneCurveResetFlag();
        self.onToneCurveResetFlagChanged();
    })
    QMK_PM_ON_HELD(ColorManagement_CurrentColorMode, self.getColorManagement(), {
        self.setForSelfColorMode(holder->getCurrentColorMode());
        self.notifyForViewModelColorVisibilityChanged(true);
        self.notifyForViewModelMonochromeVisibilityChanged(true);
        self.onColorVisibilityChanged();
        self.onMonochromeVisibilityChanged();
        self.onColorModeChanged();
    })
    QMK_PM_ON_HELD(ColorMode_IsColor, self.getColorMode(), {
        self.setForSelfColorVisibility(holder->getIsColor());
        self.notifyForViewModelColorVisibilityChanged(true);
        self.onColorVisibilityChanged();
    })
    QMK_PM_ON_HELD(ColorMode_IsMonochrome, self.getColorMode(), {
        self.setForSelfMonochromeVisibility(holder->getIsMonochrome());
        self.notifyForViewModelMonochromeVisibilityChanged(true);
        self.onMonochromeVisibilityChanged();
    })
    QMK_PM_ON_HELD(LayoutInfo_CurrentImageSlotInfo, self.getCurrentLayoutInfo(), {
        self.setForSelfCurrentImageSlotInfo(holder->getCurrentImageSlotInfo());
        self.onCurrentImageSlotInfoChanged();
    })
    QMK_PM_ON_HELD(Layout_CurrentLayoutInfo, self.getLayout(), {
        self.setForSelfCurrentLayoutInfo(holder->getCurrentLayoutInfo());
        self.onCurrentImageSlotInfoChanged();
        self.onCurrentLayoutInfoChanged();
    })
    QMK_PM_ON_HELD(MainModel_ColorManagement, self.getModel(), {
        self.setForSelfColorManagement(holder->getColorManagement());
        self.notifyForViewModelColorVisibilityChanged(true);
        self.notifyForViewModelMonochromeVisibilityChanged(true);
        self.onColorVisibilityChanged();
        self.onMonochromeVisibilityChanged();
        self.onColorModeChanged();
        self.onColorManagementChanged();
    })
    QMK_PM_ON_HELD(MainModel_CorrectionSettings, self.getModel(), {
        self.setForSelfCorrectionSettings(holder->getCorrectionSettings());
        self.notifyViewOfCorrections();
        self.notifyCorrectionsChanged();
    })
    QMK_PM_ON_HELD(MainModel_Layout, self.getModel(), {
        self.setForSelfLayout(holder->getLayout());
        self.onCurrentImageSlotInfoChanged();
        self.onCurrentLayoutInfoChanged();
        self.onLayoutChanged();
    })
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.setForSelfMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON(ToneCurveChannelPresentationModel_Anchors, {
        if (self.m_CurrentToneCurveChannel && source == self.m_CurrentToneCurveChannel.get()) {
            // Reached when the announcing channel is the current one. The identifier alone does
            // not tell which channel changed, and without the comparison a change in another
            // channel would replace the points on display.
            self.setForSelfToneCurvePoints(self.m_CurrentToneCurveChannel->getAnchors());
            self.notifyForViewModelToneCurvePointsChanged(true);
            self.onToneCurvePointsChanged();
        }
    })
    QMK_PM_ON(ToneCurveChannelPresentationModel_SelectedIndex, {
        if (self.m_CurrentToneCurveChannel && source == self.m_CurrentToneCurveChannel.get()) {
            // The same source check applies to the selection, so the index stays paired with the
            // points of the current channel.
            self.setForSelfSelectedToneCurvePointIndex(
                self.m_CurrentToneCurveChannel->getSelectedIndex());
            self.notifyForViewModelSelectedToneCurvePointIndexChanged(true);
            self.onSelectedToneCurvePointIndexChanged();
        }
    })
};
// clang-format on

void ColorSettingsPanelUserControlPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // The panel's own writes end here; handling them would store the value again and repeat the
    // callbacks. As a consequence, a write-back that affects a second field has to update that
    // field itself, as the two darker tone setters do.
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
