/*
 * Runs the colour correction panel: tone curve channels, monochrome tones, the pattern print
 * window and the tone curve files. Most edits go through a correction service obtained from the
 * mediator, while some are written straight into the correction settings, the colour mode or the
 * current channel. When the correction settings change, the channels and tones are rebuilt and the
 * previous channel is selected again by its identifier. Without a mediator or the object
 * concerned, commands and write-backs mostly end without effect.
 */
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/color/ColorDoor.h"
#include "qmk/core/color/CorrectionSettingOperationService.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/image/ImageManager.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>
#include <utility>

namespace qmk::view_model {

// Shared by the load and save dialogs, so a change here affects both.
const std::string ColorSettingsPanelUserControlPresentationModel::FILTER_TYPES = "pcv";

std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>
ColorSettingsPanelUserControlPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ColorSettingsPanelUserControlPresentationModel,
                               ColorSettingsPanelUserControlPresentationModelBase>(parent);
}

bool ColorSettingsPanelUserControlPresentationModel::getIsMultiImageSlotSelectMode() const {
    // Without a current layout info the panel counts as not being in multi-selection, and the slot
    // list below is empty.
    const auto info = getCurrentLayoutInfo();
    return info && info->getIsMultiImageSlotSelectMode();
}

model::ImageSlotList
ColorSettingsPanelUserControlPresentationModel::getCurrentImageSlotInfos() const {
    const auto info = getCurrentLayoutInfo();
    return info ? info->getCurrentImageSlotInfos() : model::ImageSlotList{};
}

// The caller owns the returned service, which ends with the caller's scope. The result is null
// without a mediator, so callers must test it before use.
std::unique_ptr<application_service::CorrectionSettingOperationService>
ColorSettingsPanelUserControlPresentationModel::getCorrectionSettingOperationService() const {
    const auto mediator = getMediator();
    return mediator ? door::correctionSettingOperationService(*mediator) : nullptr;
}

// ---- channels ----

void ColorSettingsPanelUserControlPresentationModel::onCorrectionSettingsChanged() {
    // Both lists start empty and stay so when there are no correction settings or no tone curves,
    // which clears the channels of the previous settings.
    ToneCurveChannelPresentationModels colour;
    ToneCurveChannelPresentationModels monochrome;
    const auto corrections = getCorrectionSettings();
    if (const auto set = corrections ? corrections->getToneCurves() : nullptr) {
        // The order matters because the first entry is the default selection: RGB for colour, and
        // gray, as the only entry, for monochrome.
        colour = {ToneCurveChannelPresentationModel::convert(set->getRgb()),
                  ToneCurveChannelPresentationModel::convert(set->getRed()),
                  ToneCurveChannelPresentationModel::convert(set->getGreen()),
                  ToneCurveChannelPresentationModel::convert(set->getBlue())};
        monochrome = {ToneCurveChannelPresentationModel::convert(set->getGray())};
    }
    setColorToneCurveChannels(std::move(colour));
    setMonochromeToneCurveChannels(std::move(monochrome));
    // Read before the offered list is replaced, since that may move the selection. If green was
    // current, its identifier finds the green channel in the new list at the end of this method.
    const auto id = getCurrentToneCurveChannelID();
    updateToneCurveChannels();
    updateMonochromeTones();
    setCurrentToneCurveChannelByID(id);
}

void ColorSettingsPanelUserControlPresentationModel::updateToneCurveChannels() {
    const auto mode = getColorMode();
    // Offers four channels in a colour mode, the single gray one in any other mode, and none
    // without a mode.
    setToneCurveChannels(!mode                ? ToneCurveChannelPresentationModels{}
                         : mode->getIsColor() ? getColorToneCurveChannels()
                                              : getMonochromeToneCurveChannels());
}

// Makes the selection fit the offered list: a current channel that is still offered stays, a
// missing one is looked up by identifier, and otherwise the first is taken.
void ColorSettingsPanelUserControlPresentationModel::updateCurrentToneCurveChannel() {
    const auto channels = getToneCurveChannels();
    const auto current = getCurrentToneCurveChannel();
    // Compares objects, not identifiers. If red is current and the list now holds only gray, red
    // is not found and the selection falls through to gray.
    if (current && std::find(channels.begin(), channels.end(), current) != channels.end()) {
        return;
    }
    if (!current) {
        const auto id = getCurrentToneCurveChannelID();
        // Checked beforehand because setCurrentToneCurveChannelByID does nothing for an unknown
        // identifier, and returning after that would leave no channel selected.
        const bool offered = std::any_of(channels.begin(), channels.end(),
                                         [&](const auto& c) { return c && c->getId() == id; });
        if (offered) {
            setCurrentToneCurveChannelByID(id);
            return;
        }
    }
    // An empty list clears the selection, and front() is not reached, as it must not be called on
    // an empty list.
    setCurrentToneCurveChannel(channels.empty() ? nullptr : channels.front());
}

void ColorSettingsPanelUserControlPresentationModel::setCurrentToneCurveChannelByID(
    model::ToneCurveChannelID id) {
    const auto channels = getToneCurveChannels();
    const auto it = std::find_if(channels.begin(), channels.end(),
                                 [&](const auto& c) { return c && c->getId() == id; });
    // An unknown identifier keeps the present selection, and a channel that is already current is
    // not set again.
    if (it == channels.end() || *it == getCurrentToneCurveChannel()) {
        return;
    }
    setCurrentToneCurveChannel(*it);
}

void ColorSettingsPanelUserControlPresentationModel::setFromObserverCurrentToneCurveChannel(
    std::shared_ptr<ToneCurveChannelPresentationModel> channel, model::Observer* originator,
    bool notifyView) {
    // The base class stores the channel first, and only then is the mediator told. The pointer is
    // passed as a copy because its identifier is needed below.
    ColorSettingsPanelUserControlPresentationModelBase::setFromObserverCurrentToneCurveChannel(
        channel, originator, notifyView);
    // A cleared selection has no identifier to pass on, so the mediator is not told about it.
    if (!channel) {
        return;
    }
    if (const auto mediator = getMediator()) {
        door::changeCurrentToneCurveChannelID(*mediator, channel->getId());
    }
}

// Covers the colour and the monochrome lists whatever the mode, so channels that are not on offer
// at the moment also return to anchor 0.
void ColorSettingsPanelUserControlPresentationModel::selectFirstAnchorOfEveryChannel() {
    for (const auto& channel : getColorToneCurveChannels()) {
        if (channel) {
            channel->setSelectedIndex(0);
        }
    }
    for (const auto& channel : getMonochromeToneCurveChannels()) {
        if (channel) {
            channel->setSelectedIndex(0);
        }
    }
}

void ColorSettingsPanelUserControlPresentationModel::onToneCurveResetFlagChanged() {
    // Only a raised flag counts; when it drops back to false the selected anchors stay where they
    // are.
    if (getToneCurveResetFlag()) {
        selectFirstAnchorOfEveryChannel();
    }
}

// ---- monochrome tones ----

MonochroToneDataPresentationModels
ColorSettingsPanelUserControlPresentationModel::getDislpayMonochroTones(
    const std::shared_ptr<MonochroToneDataPresentationModel>& current) const {
    // A copy of the list, so erasing the custom tone below leaves the model's list complete.
    auto tones = getModelMonochromeTones();
    // The custom tone is offered only while it is the current one. With tones A, B and Custom, a
    // current A gives A and B, while a current Custom gives all three.
    if (current && current->getId() == model::monochrome_tone::Custom) {
        return tones;
    }
    const auto custom = std::find_if(tones.begin(), tones.end(), [](const auto& tone) {
        return tone && tone->getId() == model::monochrome_tone::Custom;
    });
    // Passing end() to erase is undefined, so a list without a custom tone is returned as it is.
    if (custom != tones.end()) {
        tones.erase(custom);
    }
    return tones;
}

void ColorSettingsPanelUserControlPresentationModel::updateMonochromeTones() {
    const auto current = getCurrentModelMonochromeTone();
    const auto tones = getModelMonochromeTones();
    // The tone and the list can disagree, for instance while one has been replaced and the other
    // has not. The displayed list and selection are then left alone.
    if (!current || std::find(tones.begin(), tones.end(), current) == tones.end()) {
        return;
    }
    // The list is set before the selection, so the tone being selected is already among those
    // offered.
    setMonochromeTones(getDislpayMonochroTones(current));
    setCurrentMonochromeTone(current);
}

void ColorSettingsPanelUserControlPresentationModel::onReactionCurrentMonochromeToneChanged() {
    const auto chosen = getCurrentMonochromeTone();
    const auto tones = getModelMonochromeTones();
    // The opposite direction of updateMonochromeTones: a tone picked in the display becomes the
    // model's tone. Null, or a tone from an outdated list, is ignored and cannot overwrite the
    // model's choice.
    if (chosen && std::find(tones.begin(), tones.end(), chosen) != tones.end()) {
        setCurrentModelMonochromeTone(chosen);
    }
}

// ---- the pattern print button ----

void ColorSettingsPanelUserControlPresentationModel::changePatternPrintButtonStatus() {
    // The button needs one slot with an image. Multi-selection with at least one selected slot
    // turns it off, but in that mode with an empty selection the current slot's image still
    // decides.
    const auto slot = getCurrentImageSlotInfo();
    if (!slot) {
        setPatternPrintEnabled(false);
    } else if (getIsMultiImageSlotSelectMode() && !getCurrentImageSlotInfos().empty()) {
        setPatternPrintEnabled(false);
    } else {
        setPatternPrintEnabled(slot->hasImage());
    }
}

// ---- the pattern print window ----

void ColorSettingsPanelUserControlPresentationModel::onOpenPatternPrintWindow() {
    // Builds a separate pattern print model, shows its window, and releases both before clearing
    // the preview cache they used.
    const auto model = getModel();
    const auto mediator = getMediator();
    auto service = mediator ? door::patternPrintService(*mediator) : nullptr;
    if (!model || !service) {
        return;
    }
    MQTResult result = MQTResult::Success;
    // A null model means failure, and the reason comes back through result, which is what the
    // error message is chosen from.
    auto patternModel = service::PatternPrintService::createPatternPrintModel(model, &result);
    if (!patternModel) {
        ResultMessageAction::showErrorMessageIfNecessary(this, result);
        return;
    }
    auto window = PatternPrintWindowPresentationModel::create(this, patternModel);
    // Recorded before the window is set, because that call does not return until the window is
    // closed.
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PATTERN_PRINT);
    // Returns once the window has closed.
    setPatternPrintWindow(window);
    // Both are fetched while the pattern print model still exists, as they are needed after it has
    // been released below.
    const auto imageManager = patternModel->getImageManager();
    const auto cacheSystem = patternModel->getImageCacheSystemID();
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_MAIN);
    // The last strong hold of the pattern print model.
    window.reset();
    patternModel.reset();
    service.reset();
    // The cache is cleared only after the window and the model have been let go, so neither is
    // still drawing on it from here.
    if (imageManager) {
        imageManager->clearPreviewCache(cacheSystem);
    }
}

void ColorSettingsPanelUserControlPresentationModel::onClosePatternPrintWindow() {
    // This local hold keeps the window alive while its result is read and after the property is
    // set to null.
    const auto window = getPatternPrintWindow();
    // The settings are carried over to the main model only if the window reports success;
    // otherwise the main model keeps its own.
    if (window && window->getIsSuccess()) {
        if (const auto service = getCorrectionSettingOperationService()) {
            service->applyPatternPrintModelToMainModel(window->getModel(), getModel());
        }
    }
    setPatternPrintWindow(nullptr);
    // The printer library takes the main model's print settings again.
    const auto mediator = getMediator();
    // Runs whether or not the window succeeded, and after any settings have been applied, so the
    // library receives the final ones.
    if (getModel() && mediator) {
        service::PatternPrintService::syncVuriraZovovLib(*mediator);
    }
}

// ---- commands ----

void ColorSettingsPanelUserControlPresentationModel::onResetCorrection() {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->resetCorrection();
    }
}

void ColorSettingsPanelUserControlPresentationModel::onResetToneCurves() {
    // The selection returns to the first offered channel and its first anchor before the curves
    // are reset. This happens even without a mediator, when the reset itself is skipped.
    const auto channels = getToneCurveChannels();
    setCurrentToneCurveChannel(channels.empty() ? nullptr : channels.front());
    selectFirstAnchorOfEveryChannel();
    if (const auto mediator = getMediator()) {
        door::resetToneCurves(*mediator);
    }
}

void ColorSettingsPanelUserControlPresentationModel::onLoadToneCurves() {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    std::string path;
    // A false return ends the command without a message, and the tone curves stay unchanged.
    if (!FileDialog::showOpenFileDialog(this, path, FILTER_TYPES, 1, std::string())) {
        return;
    }
    const MQTResult result = door::loadFromToneCurveFile(*mediator, path);
    ResultMessageAction::showErrorMessageIfNecessary(this, result);
}

void ColorSettingsPanelUserControlPresentationModel::onSaveToneCurves() {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    const std::string filter = model::ResourceManager::getString("IDS_TONECURVE_FILE_FILTER");
    std::string path;
    if (!FileDialog::showSaveFileDialog(this, path, filter, 1, std::string(), FILTER_TYPES)) {
        return;
    }
    // Whatever code the failed save returns, the user is shown the disk write message, whereas
    // loading hands on its own result.
    if (door::saveToToneCurveFile(*mediator, path) != MQTResult::Success) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::DiskWrite);
    }
}

// Start and end each obtain a service object of their own, so whatever has to be remembered
// between the two calls must live outside that object.
void ColorSettingsPanelUserControlPresentationModel::onStartChangeColorParameterContinuous() {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->startChangeColorParameterContinuous();
    }
}

void ColorSettingsPanelUserControlPresentationModel::onEndChangeColorParameterContinuous() {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->endChangeColorParameterContinuous();
    }
}

// ---- write-backs through the service ----

void ColorSettingsPanelUserControlPresentationModel::setForObservableColorBalanceC(
    int value, model::Observer*) {
    // These write-backs hand the new value to the service instead of setting it on the correction
    // settings. The originator is not used, and without a service the value goes no further.
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updataColorBalanceC(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableColorBalanceY(
    int value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updataColorBalanceY(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableColorBalanceM(
    int value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updataColorBalanceM(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableBrightness(int value,
                                                                                model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateBrightness(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableContrast(int value,
                                                                              model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateContrast(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableCurrentMonochromeContrasty(
    std::shared_ptr<MonochromeContrastyDataPresentationModel> value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        // The service works with model objects, so the presentation wrapper is converted back
        // first; the monochrome tone below is treated the same way.
        service->updateCurrentMonochroContrasty(
            MonochromeContrastyDataPresentationModel::convert(value));
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableCurrentModelMonochromeTone(
    std::shared_ptr<MonochroToneDataPresentationModel> value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateCurrentMonochroTone(MonochroToneDataPresentationModel::convert(value));
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableMonochromePoint(
    std::shared_ptr<model::Point> value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        // The pointer is handed over to the service and must not be read after this call.
        service->updateMonochromePoint(std::move(value));
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableHighlight(int value,
                                                                               model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateHighlight(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableShadow(int value,
                                                                            model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updatetShadow(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableApplyDarkerTone(
    bool value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateApplyDarkerTone(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableDarkerToneValue(
    int value, model::Observer*) {
    if (const auto service = getCorrectionSettingOperationService()) {
        service->updateDarkerToneValue(value);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableIsDarkerToneValueEnabled(
    bool value, model::Observer*) {
    const auto service = getCorrectionSettingOperationService();
    // Leaving here keeps ApplyDarkerTone as it was, so the panel does not show a change that was
    // never passed on.
    if (!service) {
        return;
    }
    // Enabling the value and applying the darker tone are one setting in the service. With true,
    // the service is updated, ApplyDarkerTone becomes true here as well, and then its view
    // callback and hook run.
    service->updateApplyDarkerTone(value);
    setForSelfApplyDarkerTone(value);
    notifyForViewModelApplyDarkerToneChanged(true);
    onApplyDarkerToneChanged();
}

// ---- write-backs into the model objects ----

void ColorSettingsPanelUserControlPresentationModel::setForObservableMonochromeContrasties(
    MonochromeContrastyDataPresentationModels value, model::Observer*) {
    // Written directly into the correction settings, with the panel's own observer as originator,
    // so the resulting announcement is marked as the panel's own.
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroContrastyList(
            MonochromeContrastyDataPresentationModel::convert(value), qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableModelMonochromeTones(
    MonochroToneDataPresentationModels value, model::Observer*) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverMonochroToneList(MonochroToneDataPresentationModel::convert(value),
                                           qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableCanMonochromeTone(
    bool value, model::Observer*) {
    if (const auto c = getCorrectionSettings()) {
        c->setFromObserverCanMonochromeTone(value, qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableToneCurvePoints(
    PointPresentationModels value, model::Observer*) {
    // The points belong to the selected channel, so an edit goes to that channel alone and is
    // dropped when none is selected. The selected index below works the same way.
    if (const auto channel = getCurrentToneCurveChannel()) {
        channel->setFromObserverAnchors(std::move(value), qmkOwnObserver(), true);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableSelectedToneCurvePointIndex(
    int value, model::Observer*) {
    if (const auto channel = getCurrentToneCurveChannel()) {
        channel->setFromObserverSelectedIndex(value, qmkOwnObserver(), true);
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableColorVisibility(
    bool value, model::Observer*) {
    // Colour and monochrome visibility are two separate flags of the colour mode, and setting one
    // here does not set the other. updateToneCurveChannels looks only at the colour flag.
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsColor(value, qmkOwnObserver());
    }
}

void ColorSettingsPanelUserControlPresentationModel::setForObservableMonochromeVisibility(
    bool value, model::Observer*) {
    if (const auto mode = getColorMode()) {
        mode->setFromObserverIsMonochrome(value, qmkOwnObserver());
    }
}

} // namespace qmk::view_model
