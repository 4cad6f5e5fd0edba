/*
 * Backs the correction dialog from opening to OK or Cancel. create() attaches the setting, records
 * its opening state and stores what the previews need, and checkEdit() later compares the setting
 * with that record to decide whether OK has anything to apply. Between the two, change hooks keep
 * the LRP switch, the three level flags, the labels and the preview button in step. A preview
 * starts from the selected row and replaces the one before it, so at most one of hrpSetting_ and
 * lrpSetting_ is held at a time. Stopping, cancelling and the busy state work through those two
 * pointers.
 */
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Screen.h"
#include "qmk/presentation/framework/ResultMessageAction.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::view_model {

namespace {

// Takes the work area of the primary screen as the preview size. Negative extents are raised to 0
// before the cast, because -1 would turn into 4294967295 as a uint32_t.
model::ImageSize correctionPreviewSize() {
    try {
        const Screen screen = Screen::getPrimaryScreen();
        return {static_cast<uint32_t>(std::max(screen.getWorkAreaWidth(), 0)),
                static_cast<uint32_t>(std::max(screen.getWorkAreaHeight(), 0))};
    } catch (const std::logic_error&) {
        // No display installed: no size, and the previews ask for nothing.
        return {};
    }
}

} // namespace

// Image creation started for a preview is stopped here, so that it does not outlive the dialog
// that asked for it.
CorrectionSettingWindowPresentationModel::~CorrectionSettingWindowPresentationModel() {
    stopImageTaskAll();
}

std::shared_ptr<CorrectionSettingWindowPresentationModel>
CorrectionSettingWindowPresentationModel::create(
    VisualPresentationModel* parent, model::ImageCacheSystemID systemId,
    const std::shared_ptr<model::CorrectionImageSetting>& setting,
    const std::shared_ptr<model::ImageDataCreator>& creator) {
    auto window =
        qmk::createInstance<CorrectionSettingWindowPresentationModel,
                            CorrectionSettingWindowPresentationModelBase>(parent, systemId);
    window->setCorrectionSettingModel(setting);
    // The opening state has to be recorded before the user can edit anything, since checkEdit()
    // measures changes against it. A null setting leaves an empty record.
    window->setCopyData(setting);
    window->creator_ = creator;
    window->previewSize_ = correctionPreviewSize();
    return window;
}

// Records one HRP flag per row, the LRP switch and the level. The record is reset first, so
// calling this again replaces the old state instead of appending to it.
void CorrectionSettingWindowPresentationModel::setCopyData(
    const std::shared_ptr<model::CorrectionImageSetting>& setting) {
    openingFlags_.clear();
    openingIsLRP_ = false;
    openingLevel_ = model::LRPSettingID::None;
    if (!setting) {
        return;
    }
    for (const auto& row : setting->getCorrectionDataList()) {
        // A null row is stored as false rather than skipped, which keeps the flags at the same
        // indexes as the rows that checkEdit() walks.
        openingFlags_.push_back(row && row->getIsHRP());
    }
    openingIsLRP_ = setting->getIsLRP();
    openingLevel_ = setting->getCurrentLRPSettingID();
}

// Tells whether the setting differs from its opening state, and on the way switches LRP off if no
// row has HRP any more. It therefore can change the dialog, and callers should read getIsLRP()
// after it, not before. Example: opened with flags {true, false} and LRP on, then the first row is
// unticked. The first flag differs, so the result is true, and with no HRP row left LRP goes off
// too.
bool CorrectionSettingWindowPresentationModel::checkEdit() {
    const auto setting = getCorrectionSettingModel();
    if (!setting) {
        return false;
    }
    const auto rows = setting->getCorrectionDataList();
    bool changed = false;
    bool anyHrp = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool on = rows[i] && rows[i]->getIsHRP();
        anyHrp = anyHrp || on;
        // A row beyond the opening state counts as a change.
        if (i >= openingFlags_.size() || openingFlags_[i] != on) {
            changed = true;
        }
    }
    // LRP needs at least one HRP row. This comes before the return expression because that
    // expression reads the switch again.
    if (!anyHrp && getIsLRP()) {
        setIsLRP(false);
    }
    // A different level counts as a change only while LRP is on. With LRP off, going from Normal
    // to High does not make the dialog edited.
    return changed || openingIsLRP_ != setting->getIsLRP() ||
           (getIsLRP() && openingLevel_ != setting->getCurrentLRPSettingID());
}

// ---- the LRP switch and the level flags' radio group ----

namespace {

// Switching a flag off yields None, not one of the other levels, so the group may end with nothing
// selected.
model::LRPSettingID levelOrNone(bool on, model::LRPSettingID level) {
    return on ? level : model::LRPSettingID::None;
}

} // namespace

// The three forward conversions turn one level into one flag each. A level equals at most one of
// them, and None makes all three false.
bool CorrectionSettingWindowPresentationModel::convertIsNormalLrpSettingID(
    model::LRPSettingID level) const {
    return level == model::LRPSettingID::Normal;
}

bool CorrectionSettingWindowPresentationModel::convertIsMiddleLrpSettingID(
    model::LRPSettingID level) const {
    return level == model::LRPSettingID::Middle;
}

bool CorrectionSettingWindowPresentationModel::convertIsHighLrpSettingID(
    model::LRPSettingID level) const {
    return level == model::LRPSettingID::High;
}

// The way back from a flag to a level: true gives Normal, false gives None. The Middle and High
// versions below follow the same rule.
model::LRPSettingID
CorrectionSettingWindowPresentationModel::convertBackIsNormalLrpSettingID(bool on) const {
    return levelOrNone(on, model::LRPSettingID::Normal);
}

model::LRPSettingID
CorrectionSettingWindowPresentationModel::convertBackIsMiddleLrpSettingID(bool on) const {
    return levelOrNone(on, model::LRPSettingID::Middle);
}

model::LRPSettingID
CorrectionSettingWindowPresentationModel::convertBackIsHighLrpSettingID(bool on) const {
    return levelOrNone(on, model::LRPSettingID::High);
}

// Clears the flag for the dialog and its view without passing the change on to the setting. The
// setFromObserver route would write None there and wipe out the level that has just been chosen.
// Since this goes round the normal setter, the view notification and the change hook are called by
// hand.
void CorrectionSettingWindowPresentationModel::clearNormalLevel() {
    setForSelfIsNormalLrpSettingID(false);
    notifyForViewModelIsNormalLrpSettingIDChanged(true);
    onIsNormalLrpSettingIDChanged();
}

void CorrectionSettingWindowPresentationModel::clearMiddleLevel() {
    setForSelfIsMiddleLrpSettingID(false);
    notifyForViewModelIsMiddleLrpSettingIDChanged(true);
    onIsMiddleLrpSettingIDChanged();
}

void CorrectionSettingWindowPresentationModel::clearHighLevel() {
    setForSelfIsHighLrpSettingID(false);
    notifyForViewModelIsHighLrpSettingIDChanged(true);
    onIsHighLrpSettingIDChanged();
}

// The base class takes over the value first, then the two other flags are cleared. That happens
// for false as well, so switching Normal off leaves no level selected.
void CorrectionSettingWindowPresentationModel::setForObservableIsNormalLrpSettingID(
    bool value, model::Observer* originator) {
    CorrectionSettingWindowPresentationModelBase::setForObservableIsNormalLrpSettingID(value,
                                                                                       originator);
    clearMiddleLevel();
    clearHighLevel();
}

void CorrectionSettingWindowPresentationModel::setForObservableIsMiddleLrpSettingID(
    bool value, model::Observer* originator) {
    CorrectionSettingWindowPresentationModelBase::setForObservableIsMiddleLrpSettingID(value,
                                                                                       originator);
    clearNormalLevel();
    clearHighLevel();
}

void CorrectionSettingWindowPresentationModel::setForObservableIsHighLrpSettingID(
    bool value, model::Observer* originator) {
    CorrectionSettingWindowPresentationModelBase::setForObservableIsHighLrpSettingID(value,
                                                                                     originator);
    clearNormalLevel();
    clearMiddleLevel();
}

// The visibility flag has no source of its own here. It follows the switch, and is stored,
// notified and hooked after the base class has handled the new value.
void CorrectionSettingWindowPresentationModel::setForObservableIsLRP(bool value,
                                                                     model::Observer* originator) {
    CorrectionSettingWindowPresentationModelBase::setForObservableIsLRP(value, originator);
    setForSelfIsLRPVisibility(value);
    notifyForViewModelIsLRPVisibilityChanged(true);
    onIsLRPVisibilityChanged();
}

// ---- labels and the LRP preview button ----

void CorrectionSettingWindowPresentationModel::updateIsLrpPreviewEnabled() {
    // With LRP off the enabled flag keeps its last value. It is worked out again when
    // onIsLRPChanged() runs with the switch on.
    if (!getIsLRP()) {
        return;
    }
    const auto row = currentRow();
    // The button needs a selected row with HRP on, the same condition that
    // onOpenLrpPreviewWindow() checks. No valid selection gives a null row and disables it.
    setIsLRPPreviewEnabled(row && row->getIsHRP());
}

void CorrectionSettingWindowPresentationModel::onCurrentCorrectionDataIndexChanged() {
    updateIsLrpPreviewEnabled();
}

void CorrectionSettingWindowPresentationModel::onIsLRPChanged() {
    updateIsLrpPreviewEnabled();
    if (getIsLRP()) {
        setCorrectionLabel(model::ResourceManager::getString("IDS_HRP_LRP_DISPLAY_DESCRIPRION"));
        setCorrectionTypeLabel(model::ResourceManager::getString("IDS_HRP_LRP"));
    } else {
        setCorrectionLabel(model::ResourceManager::getString("IDS_HRP_HRP_DISPLAY_DESCRIPTION"));
        setCorrectionTypeLabel(model::ResourceManager::getString("IDS_MAIN_HRP"));
    }
}

// The label is written just by the flag that is on. The hooks also run for flags being cleared,
// and without this test those calls would overwrite the text of the chosen level. With no level
// on, the last text stays.
void CorrectionSettingWindowPresentationModel::onIsNormalLrpSettingIDChanged() {
    if (getIsNormalLrpSettingID()) {
        setDetailLRPLabel(model::ResourceManager::getString("IDS_HRP_LRP_NORMAL_DESCRIPTION"));
    }
}

void CorrectionSettingWindowPresentationModel::onIsMiddleLrpSettingIDChanged() {
    if (getIsMiddleLrpSettingID()) {
        setDetailLRPLabel(model::ResourceManager::getString("IDS_HRP_LRP_MIDDLE_DESCRIPTION"));
    }
}

void CorrectionSettingWindowPresentationModel::onIsHighLrpSettingIDChanged() {
    if (getIsHighLrpSettingID()) {
        setDetailLRPLabel(model::ResourceManager::getString("IDS_HRP_LRP_HIGH_DESCRIPTION"));
    }
}

// Catches a change of the selected row's HRP flag, which alters neither the index nor the switch
// and so reaches none of the hooks above.
void CorrectionSettingWindowPresentationModel::onUpdateCheck() {
    updateIsLrpPreviewEnabled();
}

// ---- OK and Cancel ----

void CorrectionSettingWindowPresentationModel::onSetCorrectionSetting() {
    // OK without a change ends like Cancel: no question is asked and success is reported as false.
    if (!checkEdit()) {
        onCancelCorrectionSetting();
        return;
    }
    // The switch is read after checkEdit(), which may just have turned it off, so the question
    // fits the state that will be applied.
    const auto answer = ResultMessageAction::showErrorMessageIfNecessary(
        this, getIsLRP() ? MQTResult::DropDevelopedImagesQuestion : MQTResult::FetchImagesQuestion);
    if (answer == ResultMessageAction::Result::Cancel) {
        // Refusing the question keeps the dialog open with the edits in place.
        return;
    }
    setIsSuccess(true);
    close();
}

void CorrectionSettingWindowPresentationModel::onCancelCorrectionSetting() {
    setIsSuccess(false);
    close();
}

// Closing the window itself counts as Cancel, so success is reset here too.
bool CorrectionSettingWindowPresentationModel::onWindowClose() {
    setIsSuccess(false);
    return false;
}

// ---- the previews ----

std::shared_ptr<CorrectionImageDataPresentationModel>
CorrectionSettingWindowPresentationModel::currentRow() const {
    // Looks up the selected row by index. With three rows, 0 to 2 give a row, while -1 and 3 give
    // null. The row itself may also be null, so callers test the result.
    const int32_t index = getCurrentCorrectionDataIndex();
    const auto rows = getCorrectionDataList();
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        return nullptr;
    }
    return rows[static_cast<size_t>(index)];
}

void CorrectionSettingWindowPresentationModel::onShowPreview() {
    if (getIsLRP()) {
        onOpenLrpPreviewWindow();
    } else {
        onOpenHrpPreviewWindow();
    }
}

void CorrectionSettingWindowPresentationModel::onOpenHrpPreviewWindow() {
    const auto row = currentRow();
    if (!row) {
        return;
    }
    // The dialog is marked busy at once. onCheckTaskState() later replaces this with what the held
    // setting reports.
    setTaskState(true);
    // The previous preview's setting must be stopped before its pointer is overwritten below, as
    // afterwards nothing here could reach it to stop it.
    stopImageTaskAll();
    const auto id = row->getImageID();
    hrpSetting_ =
        model::HRPImageSetting::create(id ? *id : model::ImageID(), creator_, previewSize_);
    // The window is null if the user does not agree to fetch images. Then no preview is set, while
    // hrpSetting_ stays held until the next stopImageTaskAll().
    if (auto window =
            HrpPreviewWindowPresentationModel::create(this, row->getIsHRP(), hrpSetting_)) {
        setHrpPreviewWindow(std::move(window));
    }
}

void CorrectionSettingWindowPresentationModel::onOpenLrpPreviewWindow() {
    const auto row = currentRow();
    // The row is tested again although the button follows the same rule, because onShowPreview()
    // gets here on the LRP switch alone.
    if (!row || !row->getIsHRP()) {
        return;
    }
    setTaskState(true);
    stopImageTaskAll();
    const auto id = row->getImageID();
    lrpSetting_ =
        model::LRPImageSetting::create(id ? *id : model::ImageID(), creator_, previewSize_);
    if (auto window = LrpPreviewWindowPresentationModel::create(this, lrpSetting_)) {
        // The screen is recorded once the window exists, so a refused fetch is not counted as a
        // visit.
        common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_LRP_COMPARE);
        setLrpPreviewWindow(std::move(window));
    }
}

// Ends the work and lets go of the settings, after which isBusy() is false. Running it twice is
// harmless because the pointers are then empty.
void CorrectionSettingWindowPresentationModel::stopImageTaskAll() {
    if (hrpSetting_) {
        hrpSetting_->stopCreateImage();
        hrpSetting_.reset();
    }
    if (lrpSetting_) {
        lrpSetting_->stopCreateImage();
        lrpSetting_.reset();
    }
}

// Unlike stopImageTaskAll(), this keeps the settings, so an open preview can still ask them for
// images.
void CorrectionSettingWindowPresentationModel::cancelImageTaskAll() {
    if (hrpSetting_) {
        hrpSetting_->cancelCreateImage();
    }
    if (lrpSetting_) {
        lrpSetting_->cancelCreateImage();
    }
}

bool CorrectionSettingWindowPresentationModel::isBusy() const {
    return (hrpSetting_ && hrpSetting_->isBusy()) || (lrpSetting_ && lrpSetting_->isBusy());
}

void CorrectionSettingWindowPresentationModel::onCheckTaskState() {
    setTaskState(isBusy());
}

void CorrectionSettingWindowPresentationModel::onCancelImageTask() {
    cancelImageTaskAll();
}

// The row images are loaded again for the new profile. The preview windows handle the same event
// on their own.
void CorrectionSettingWindowPresentationModel::onSystemDidChangeMonitorProfile() {
    const auto setting = getCorrectionSettingModel();
    if (setting && creator_) {
        setting->reloadImage(systemId_, creator_);
    }
}

} // namespace qmk::view_model
