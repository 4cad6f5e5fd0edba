/*
 * Drives the print settings panel: values of the bound print setting become lists, enabled flags
 * and visibilities for the view, and the user's choices go to services obtained through the
 * mediator. Changed values arrive in the on...Changed handlers, which recompute the controls that
 * depend on them. The print quality list takes a longer way, because its rows do not match the
 * model's qualities one to one: a selection is first kept as a pending model index, and
 * onSelectedPrintQuality writes it. The layout category decides which controls are shown, so a
 * category change refreshes several groups at once.
 */
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include "qmk/color/CRPMediator.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/SizePresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayQualityType.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeItemType.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingBase.h"

#include <utility>

namespace qmk::view_model {

namespace {

constexpr const char* kCustomQualityText = "IDS_MAIN_MYSETTINGS_CUSTOM";
constexpr const char* kQualitySettingText = "IDS_MAIN_PRINTSETTINGS_SETTING";
constexpr const char* kFinestQualityText = "IDS_PRINT_STRING_FINESTQUALITY";
// Given to rows that stand for no quality of the model, so that searches by id pass them over.
constexpr auto kNoQuality = static_cast<dp::PrintQuality>(-1);

std::shared_ptr<DisplayPrintQualityInfoPresentationModel> makeQualityRow(const char* text,
                                                                         DisplayQualityType type) {
    return DisplayPrintQualityInfoPresentationModel::create(model::ResourceManager::getString(text),
                                                            type, kNoQuality);
}

// The visible states of one status value: (enabled, shown), or nothing for
// a value outside 0 to 2.
bool isKnownStatus(model::StateID status) {
    // Callers skip the enabled flag when this is false, so an unexpected status leaves the last
    // flag standing.
    const auto value = static_cast<int32_t>(status);
    return value >= 0 && value <= 2;
}

} // namespace

std::shared_ptr<PrintSettingsAreaPresentationModel>
PrintSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintSettingsAreaPresentationModel,
                               PrintSettingsAreaPresentationModelBase>(parent);
}

PrintSettingsAreaPresentationModel::~PrintSettingsAreaPresentationModel() {
    lastSelectedPaperSizeId_.clear();
    editSizeRow_.reset();
    separatorRow_.reset();
}

void PrintSettingsAreaPresentationModel::initialize() {
    // Both helper rows are made before the base class initializes, so they exist for whatever that
    // sets off.
    separatorRow_ = PaperSizeDataPresentationModel::create();
    separatorRow_->setIsSeparator(true);
    editSizeRow_ = PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::EditSize);
    lastSelectedPaperSizeId_.clear();
    PrintSettingsAreaPresentationModelBase::initialize();
}

// ---- services ----

std::shared_ptr<model::IPrintSettingAccessor>
PrintSettingsAreaPresentationModel::getPrintSettingAccessor() const {
    // The print setting itself serves as the accessor; the result is null while none is bound.
    return getPrintSetting();
}

std::shared_ptr<model::IGalleryWrapAccessor>
PrintSettingsAreaPresentationModel::getGalleryWrapAccessor() const {
    return getGalleryWrap();
}

std::unique_ptr<service::PrintSettingUpdateService>
PrintSettingsAreaPresentationModel::getPrintSettingUpdateService() const {
    // The caller owns the returned service and has to test it, since there is none without a
    // mediator. The two getters below follow the same rule.
    const auto mediator = getMediator();
    return mediator ? door::printSettingUpdateService(*mediator) : nullptr;
}

std::unique_ptr<service::SelectHistoryService>
PrintSettingsAreaPresentationModel::getSelectHistoryService() const {
    const auto mediator = getMediator();
    return mediator ? door::selectHistoryService(*mediator) : nullptr;
}

std::unique_ptr<application_service::PrintSettingOperationService>
PrintSettingsAreaPresentationModel::getPrintSettingOperationService() const {
    const auto mediator = getMediator();
    return mediator ? door::printSettingOperationService(*mediator) : nullptr;
}

// ---- binding ----

void PrintSettingsAreaPresentationModel::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& value) {
    if (value) {
        PrintSettingsAreaPresentationModelBase::setForSelfPrintSetting(value);
        // The quality rows are built once the flag says a print setting is bound.
        hasNoPrintSetting_ = false;
        rebuildPrintQualityItems();
    } else {
        // The flag is raised before the base class lets go of the setting, so quality handlers
        // that run meanwhile return early and do not rebuild rows.
        hasNoPrintSetting_ = true;
        PrintSettingsAreaPresentationModelBase::setForSelfPrintSetting(value);
    }
}

void PrintSettingsAreaPresentationModel::setForSelfLayoutCategoryType(model::TypeID value) {
    PrintSettingsAreaPresentationModelBase::setForSelfLayoutCategoryType(value);
    // The visibility of the CRP setting button depends on the category, so it is worked out again
    // here.
    onCrpStatusChanged();
}

// ---- media type ----

void PrintSettingsAreaPresentationModel::onMediaTypesChanged() {
    // Sorts the flat list of media types into named groups, one for each category that has a name
    // and at least one available type. Types that no such category lists do not appear.
    const auto accessor = getPrintSettingAccessor();
    if (!accessor) {
        return;
    }
    const auto categories = accessor->mediaCategories();
    const auto names = accessor->mediaCategoryNames();
    // Without categories or names no group can be formed, so the items and the current choice are
    // both cleared.
    if (categories.empty() || names.empty()) {
        setMediaTypeItems({});
        setCurrentMediaType(nullptr);
        return;
    }
    // A working copy from which each placed type is removed, so a type lands only in the first
    // category that claims it. With types a, b, c and categories {a, b} and {b, c}, the groups
    // become a, b and c alone.
    auto remaining = getMediaTypes();
    MediaTypeDataPresentationModels groups;
    for (const auto& [categoryId, mediaIds] : categories) {
        const auto name = names.find(categoryId);
        // A category without a name is skipped before it takes any types, which leaves them free
        // for a later one.
        if (name == names.end()) {
            continue;
        }
        MediaTypeDataPresentationModels children;
        for (const auto& mediaId : mediaIds) {
            for (auto it = remaining.begin(); it != remaining.end(); ++it) {
                if (*it && (*it)->getId() == mediaId) {
                    children.push_back(*it);
                    // Erasing invalidates the iterator, so the loop has to be left right away.
                    remaining.erase(it);
                    break;
                }
            }
        }
        // A category whose types are all unavailable or already placed would show as an empty
        // group.
        if (children.empty()) {
            continue;
        }
        auto group = MediaTypeDataPresentationModel::create();
        group->setName(name->second);
        group->setItems(children);
        groups.push_back(group);
    }
    setMediaTypeItems(groups);
}

void PrintSettingsAreaPresentationModel::setForObservableCurrentMediaType(
    std::shared_ptr<MediaTypeDataPresentationModel> value, model::Observer*) {
    // The choice goes to the service and is not stored here; a cleared choice is passed on as
    // null.
    if (const auto service = getPrintSettingOperationService()) {
        service->changeCurrentMediaType(value ? value->getModel() : nullptr);
    }
}

// ---- paper source ----

bool PrintSettingsAreaPresentationModel::isRollPaperBinAt(int32_t index) const {
    const auto& bins = m_InputBins;
    // An index past the end reads the last bin: index 5 with 3 bins reads bin 2. The list must not
    // be empty, because size() - 1 would wrap round, so both callers test for that first.
    const size_t at = std::min(static_cast<size_t>(index), bins.size() - 1);
    return bins[at] && bins[at]->getIsRollPaper();
}

void PrintSettingsAreaPresentationModel::setFromObserverCurrentInputBinIndex(
    int32_t value, model::Observer* originator, bool notifyView) {
    // The kind of the outgoing source has to be noted before the base class overwrites the index;
    // setForObservableCurrentInputBinIndex compares it with the new one.
    if (m_CurrentInputBinIndex >= 0 && !m_InputBins.empty()) {
        wasRollPaperInputBin_ = isRollPaperBinAt(m_CurrentInputBinIndex);
    }
    PrintSettingsAreaPresentationModelBase::setFromObserverCurrentInputBinIndex(value, originator,
                                                                                notifyView);
}

void PrintSettingsAreaPresentationModel::setForObservableCurrentInputBinIndex(int32_t value,
                                                                              model::Observer*) {
    if (const auto service = getPrintSettingOperationService()) {
        // In the nesting category the page follows the chosen source's roll.
        const auto mediator = getMediator();
        const auto rollPaper = mediator ? door::rollPaperUpdateService(*mediator) : nullptr;
        const auto slots = mediator ? door::layoutSlotModifyService(*mediator) : nullptr;
        // Both helpers are lent for this call only and may be null; they are destroyed at the end
        // of the block.
        service->changeCurrentInputBinIndex(value, rollPaper.get(), slots.get());
    }
    // From here on the stored index counts, not the requested value, so the messages follow the
    // source that is actually current after the service call.
    if (m_CurrentInputBinIndex < 0 || m_InputBins.empty()) {
        return;
    }
    const bool isRoll = isRollPaperBinAt(m_CurrentInputBinIndex);
    // The message appears only on the step from roll paper to another source, not on a change
    // between two other sources.
    if (wasRollPaperInputBin_ && !isRoll) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FunctionDisabled);
    }
    if (isRoll) {
        onShowRollPaperOption();
    }
}

void PrintSettingsAreaPresentationModel::onCurrentInputBinIndexChanged() {
    const int32_t index = getCurrentInputBinIndex();
    // Unlike isRollPaperBinAt, an index beyond the list is ignored here and not moved to the last
    // bin.
    if (index < 0 || static_cast<size_t>(index) >= m_InputBins.size()) {
        return;
    }
    const bool isRoll = m_InputBins[static_cast<size_t>(index)] &&
                        m_InputBins[static_cast<size_t>(index)]->getIsRollPaper();
    setIsRollPaperOptionEnabled(isRoll);
    setRollPaperSizeVisibility(isRoll);
    // Only the first valid index triggers this update; later ones come from changes of the layout
    // category or the fit-to-roll flag.
    if (!isPaperSizeEnableInitialized_) {
        updatePaperSizeEnable();
        isPaperSizeEnableInitialized_ = true;
    }
}

// ---- print quality ----

bool PrintSettingsAreaPresentationModel::convertIsPrintQualityEnabled(bool isFinestQuality) const {
    return !isFinestQuality;
}

// The flag the model gives this value through the same conversion.
bool PrintSettingsAreaPresentationModel::convertBackIsPrintQualityEnabled(bool value) const {
    // The conversion of true is false, so value false gives true (finest quality) and value true
    // gives false.
    return convertIsPrintQualityEnabled(true) == value;
}

// Translates an index into the model's qualities into an index into the displayed rows, which
// leave out some qualities. If the qualities are A, B and C and B has no row, model index 2 finds
// C by its id and gives row 1. Finest quality is tested first, because its list has a single row,
// and custom quality maps to the Custom row whatever the model index is.
int32_t
PrintSettingsAreaPresentationModel::convertCurrentPrintQualityIndex(int32_t modelIndex) const {
    const auto printSetting = getPrintSetting();
    if (hasNoPrintSetting_ || !printSetting) {
        return modelIndex;
    }
    if (printSetting->getIsFinestQuality()) {
        return 0;
    }
    if (printSetting->getUseCustomPrintQuality()) {
        return getCustomPrintQualityIndex();
    }
    const auto& qualities = m_PrintQualities;
    if (modelIndex < 0 || static_cast<size_t>(modelIndex) >= qualities.size()) {
        // An index that names no quality is passed through unchanged.
        return modelIndex;
    }
    const auto& quality = qualities[static_cast<size_t>(modelIndex)];
    const auto& rows = m_PrintQualityItems;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (quality && rows[i] && rows[i]->getId() == quality->getId()) {
            return static_cast<int32_t>(i);
        }
    }
    // One past the last row means that no row matches; printQualityRowAt answers such an index
    // with null.
    return static_cast<int32_t>(rows.size());
}

// Gives the number of rows, and so an index that names no row, while there is no Custom row.
int32_t PrintSettingsAreaPresentationModel::getCustomPrintQualityIndex() const {
    const auto& rows = m_PrintQualityItems;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] && rows[i]->getType() == DisplayQualityType::Custom) {
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(rows.size());
}

// Accepts any index, including -1 and the one-past-the-end value of the searches above, and
// answers null when it names no row.
std::shared_ptr<DisplayPrintQualityInfoPresentationModel>
PrintSettingsAreaPresentationModel::printQualityRowAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_PrintQualityItems.size()) {
        return nullptr;
    }
    return m_PrintQualityItems[static_cast<size_t>(index)];
}

void PrintSettingsAreaPresentationModel::updatePrintQualityItems(
    const std::vector<std::shared_ptr<DisplayPrintQualityInfoPresentationModel>>& rows) {
    // Replacing the rows can make the view report a selection of its own. While the flag is up,
    // setFromObserverCurrentPrintQualityIndex drops such reports, so they are not taken for a
    // choice by the user.
    isUpdatingPrintQualityItems_ = true;
    setPrintQualityItems(rows);
    isUpdatingPrintQualityItems_ = false;
}

// Picks between the single finest-quality row and the normal list, and does nothing until a print
// setting is bound.
void PrintSettingsAreaPresentationModel::rebuildPrintQualityItems() {
    const auto printSetting = getPrintSetting();
    if (hasNoPrintSetting_ || !printSetting) {
        return;
    }
    if (printSetting->getIsFinestQuality()) {
        createPrintHighqualityInfo();
    } else {
        createDisplayPrintQualityInfo();
    }
}

void PrintSettingsAreaPresentationModel::onPrintQualitiesChanged() {
    rebuildPrintQualityItems();
}

void PrintSettingsAreaPresentationModel::onIsPrintQualityEnabledChanged() {
    rebuildPrintQualityItems();
}

// Builds the rows from the enabled qualities. Existing ones get a row each; the others only show
// that custom quality is possible. Take Q0 existing, Q1 disabled, Q2 existing and Q3 not existing.
// Model index 2 without custom use gives Q0, Q2, Setting with row 1 current; model index 3 gives
// Q0, Q2, Custom, Setting with row 2 current.
void PrintSettingsAreaPresentationModel::createDisplayPrintQualityInfo() {
    const auto printSetting = getPrintSetting();
    if (!printSetting) {
        return;
    }
    const int32_t modelIndex = printSetting->getCurrentPrintQualityIndex();
    int32_t result = modelIndex;
    std::vector<std::shared_ptr<DisplayPrintQualityInfoPresentationModel>> rows;
    bool currentIsCustom = false;
    bool hasCustom = false;
    const auto qualities = getPrintQualities();
    for (size_t i = 0; i < qualities.size(); ++i) {
        const auto& quality = qualities[i];
        if (!quality || !quality->getIsEnabled()) {
            continue;
        }
        if (quality->getIsExisting()) {
            rows.push_back(DisplayPrintQualityInfoPresentationModel::create(
                quality->getName(), DisplayQualityType::Quality, quality->getId()));
            if (static_cast<int32_t>(i) == modelIndex) {
                // The row just added is the last one, which turns the model index into a row
                // index.
                result = static_cast<int32_t>(rows.size()) - 1;
            }
        } else {
            hasCustom = true;
            if (static_cast<int32_t>(i) == modelIndex) {
                currentIsCustom = true;
            }
        }
    }
    // Cleared before the test below, otherwise a flag left from earlier would add a Custom row
    // although no custom quality is available.
    if (!hasCustom) {
        setUseCustomPrintQuality(false);
    }
    if (currentIsCustom || getUseCustomPrintQuality()) {
        rows.push_back(makeQualityRow(kCustomQualityText, DisplayQualityType::Custom));
        setUseCustomPrintQuality(true);
        result = static_cast<int32_t>(rows.size()) - 1;
    }
    if (hasCustom) {
        // The Setting row has to stay last: onCloseCustomPrintQualityWindow inserts the Custom row
        // in front of the last one.
        rows.push_back(makeQualityRow(kQualitySettingText, DisplayQualityType::Setting));
    }
    // The rows go out before the index, because the index refers to the new list.
    updatePrintQualityItems(rows);
    setForSelfCurrentPrintQualityIndex(result);
    notifyForViewModelCurrentPrintQualityIndexChanged(true);
}

// Finest quality leaves no choice, so the list shrinks to one row and the current index can only
// be 0.
void PrintSettingsAreaPresentationModel::createPrintHighqualityInfo() {
    setPrintQualityItems({makeQualityRow(kFinestQualityText, DisplayQualityType::FinestQuality)});
    setForSelfCurrentPrintQualityIndex(0);
    notifyForViewModelCurrentPrintQualityIndexChanged(true);
}

// Takes a selection made in the list without writing it to the model. A Setting row opens the
// custom window, a Quality row becomes the pending choice, and the other kinds are ignored.
void PrintSettingsAreaPresentationModel::setFromObserverCurrentPrintQualityIndex(int32_t value,
                                                                                 model::Observer*,
                                                                                 bool) {
    if (isUpdatingPrintQualityItems_) {
        return;
    }
    const auto row = printQualityRowAt(value);
    if (!row) {
        return;
    }
    if (row->getType() == DisplayQualityType::Setting) {
        onOpenCustomPrintQualityWindow();
        return;
    }
    if (row->getType() != DisplayQualityType::Quality) {
        return;
    }
    // A current index that names no row counts as no custom row in use.
    const auto current = printQualityRowAt(getCurrentPrintQualityIndex());
    // Moving from custom to a normal quality removes the Custom row. It stands behind the quality
    // rows, so value still names the same row afterwards.
    if (current && current->getType() == DisplayQualityType::Custom) {
        auto rows = getPrintQualityItems();
        std::erase_if(rows, [](const auto& each) {
            return each && each->getType() == DisplayQualityType::Custom;
        });
        setPrintQualityItems(rows);
        setUseCustomPrintQuality(false);
    }
    setForSelfCurrentPrintQualityIndex(value);
    const auto qualities = getPrintQualities();
    // The list position differs from the model index, so the quality is looked up by id; the first
    // match counts.
    size_t position = qualities.size();
    for (size_t i = 0; i < qualities.size(); ++i) {
        if (qualities[i] && qualities[i]->getId() == row->getId()) {
            position = i;
            break;
        }
    }
    pendingPrintQualityIndex_ = static_cast<int32_t>(position);
    // Forces the write in onSelectedPrintQuality even if the model already holds this index, as
    // can happen when only the custom flag changed.
    isPrintQualitySelectionPending_ = true;
}

// Writes the pending choice to the model. It returns early when the index is already the model's
// and no selection is marked as pending.
void PrintSettingsAreaPresentationModel::onSelectedPrintQuality() {
    const auto printSetting = getPrintSetting();
    const int32_t modelIndex = printSetting ? printSetting->getCurrentPrintQualityIndex() : -1;
    if (modelIndex == pendingPrintQualityIndex_ && !isPrintQualitySelectionPending_) {
        return;
    }
    // No choice is waiting, for example after the custom window was cancelled, so the view is only
    // told the current index again and can return to its row.
    if (pendingPrintQualityIndex_ == -1) {
        notifyForViewModelCurrentPrintQualityIndexChanged(true);
        return;
    }
    isPrintQualitySelectionPending_ = false;
    if (const auto service = getPrintSettingOperationService()) {
        service->changeCustomPrintQualityIndex(pendingPrintQualityIndex_,
                                               getUseCustomPrintQuality());
    }
    // Back to "no choice", so that the same selection is not written twice.
    pendingPrintQualityIndex_ = -1;
}

void PrintSettingsAreaPresentationModel::onOpenCustomPrintQualityWindow() {
    const auto printSetting = getPrintSetting();
    auto window = CustomPrintQualityWindowPresentationModel::create(this);
    // The window receives the full quality list and the model's own index, not the displayed rows
    // and their index.
    window->setCustomPrintQualities(getPrintQualities());
    window->setCurrentCustomPrintQualityIndex(
        printSetting ? printSetting->getCurrentPrintQualityIndex() : -1);
    setCustomPrintQualityWindow(window);
}

// Takes over the result of the custom window. OK turns custom quality on, makes sure that a Custom
// row exists and leaves the chosen index pending; any other ending clears the pending index.
void PrintSettingsAreaPresentationModel::onCloseCustomPrintQualityWindow() {
    const auto window = getCustomPrintQualityWindow();
    if (window && window->getIsSuccess()) {
        auto rows = getPrintQualityItems();
        setUseCustomPrintQuality(true);
        // A current index that names no row counts as no custom row in use.
        const auto current = printQualityRowAt(getCurrentPrintQualityIndex());
        if (!current || current->getType() == DisplayQualityType::Quality) {
            const auto custom = makeQualityRow(kCustomQualityText, DisplayQualityType::Custom);
            // The new row goes in front of the closing Setting row: Q0, Q2, Setting becomes Q0,
            // Q2, Custom, Setting.
            rows.insert(rows.empty() ? rows.end() : rows.end() - 1, custom);
            updatePrintQualityItems(rows);
        }
        pendingPrintQualityIndex_ = window->getCurrentCustomPrintQualityIndex();
        const auto printSetting = getPrintSetting();
        // If the chosen index equals the model's, the index alone shows no change. The Custom row
        // is therefore made current here, and the pending mark keeps onSelectedPrintQuality from
        // returning early.
        if (printSetting &&
            pendingPrintQualityIndex_ == printSetting->getCurrentPrintQualityIndex()) {
            setForSelfCurrentPrintQualityIndex(getCustomPrintQualityIndex());
            isPrintQualitySelectionPending_ = true;
        }
    } else {
        pendingPrintQualityIndex_ = -1;
    }
    setCustomPrintQualityWindow(nullptr);
}

// ---- the smaller controls ----

void PrintSettingsAreaPresentationModel::setForObservableIsBorderlessPrint(bool value,
                                                                           model::Observer*) {
    if (const auto service = getPrintSettingOperationService()) {
        service->changeIsBorderlessPrint(value);
    }
    // Only the nesting layout arranges its slots again, and it does so after the borderless change
    // has been passed on.
    if (getLayoutCategoryType() != model::kCategoryNesting) {
        return;
    }
    const auto mediator = getMediator();
    if (const auto slots = mediator ? door::layoutSlotModifyService(*mediator) : nullptr) {
        slots->arrangeAllSlotsOnCurrentPage(true, true);
    }
}

void PrintSettingsAreaPresentationModel::onClearCoatStatusChanged() {
    switch (getClearCoatStatus()) {
    case model::StateID::Enabled:
        setIsClearCoatEnabled(true);
        setClearCoatVisibility(true);
        break;
    case model::StateID::Disabled:
        // The disabled state still leaves the control usable when there are clear coats to choose
        // from; only an empty list greys it out.
        setIsClearCoatEnabled(!getClearCoats().empty());
        setClearCoatVisibility(true);
        break;
    case model::StateID::Hidden:
        setIsClearCoatEnabled(false);
        setClearCoatVisibility(false);
        break;
    default:
        break;
    }
}

void PrintSettingsAreaPresentationModel::onClearCoatsChanged() {
    // The enabled flag can depend on whether the list is empty, so a new list repeats the status
    // evaluation.
    onClearCoatStatusChanged();
}

void PrintSettingsAreaPresentationModel::onCrpStatusChanged() {
    const model::StateID status = getCrpStatus();
    if (isKnownStatus(status)) {
        setIsCRPEnabled(status == model::StateID::Enabled);
        setCrpVisibility(status != model::StateID::Hidden);
    }
    // Runs after the CRP visibility has been set, because the setting button copies that value.
    updateIsCRPSettingEnabled();
}

void PrintSettingsAreaPresentationModel::onDrpStatusChanged() {
    const model::StateID status = getDrpStatus();
    if (isKnownStatus(status)) {
        setIsDRPEnabled(status == model::StateID::Enabled);
        setDrpVisibility(status != model::StateID::Hidden);
    }
    updateIsCRPSettingEnabled();
}

void PrintSettingsAreaPresentationModel::onUsingDRPStateChanged() {
    updateIsCRPSettingEnabled();
}

void PrintSettingsAreaPresentationModel::onCurrentGWPreviewTypeChanged() {
    // The preview type can hide the CRP setting button, so the CRP state is evaluated again.
    onCrpStatusChanged();
}

void PrintSettingsAreaPresentationModel::updateIsCRPSettingEnabled() {
    updateCRPSettingButtonVisibility();
    // Only the CRP status enables the button, even when a DRP change led here.
    setIsCRPSettingEnabled(getCrpStatus() == model::StateID::Enabled);
}

void PrintSettingsAreaPresentationModel::updateCRPSettingButtonVisibility() {
    // The button follows the CRP control, with one exception: the gallery wrap layout hides it
    // while the print preview is shown.
    setCrpSettingVisibility(getCrpVisibility());
    if (getLayoutCategoryType() == model::kCategoryGalleryWrap) {
        const auto galleryWrap = getGalleryWrapAccessor();
        if (galleryWrap && galleryWrap->gwPreviewType() == model::kGWPrintPreview) {
            setCrpSettingVisibility(false);
        }
    }
}

void PrintSettingsAreaPresentationModel::onRotate90AngleStatusChanged() {
    updateRotate90AngleVisibility();
}

void PrintSettingsAreaPresentationModel::onCanRotate90AngleChanged() {
    updateIsRotate90AngleEnabled();
}

void PrintSettingsAreaPresentationModel::onLayoutPaperRectSize_100mmChanged() {
    updateIsRotate90AngleEnabled();
}

void PrintSettingsAreaPresentationModel::onIsFitRollChanged() {
    // Both the paper size control and the rotation rule below depend on this flag.
    updatePaperSizeEnable();
    updateIsRotate90AngleEnabled();
}

void PrintSettingsAreaPresentationModel::updateIsRotate90AngleEnabled() {
    if (!getCanRotate90Angle()) {
        setIsRotate90AngleEnabled(false);
        return;
    }
    bool enabled = true;
    // Only the standard layout fitted to the roll looks at the paper's shape; elsewhere the
    // model's permission alone decides.
    if (getLayoutCategoryType() == model::kCategoryStandard && getIsFitRoll()) {
        const auto size = getLayoutPaperRectSize_100mm();
        if (size && size->getModel()) {
            const int32_t width = size->getWidth();
            const int32_t height = size->getHeight();
            // A square looks the same after a quarter turn, so 10000 by 10000 disables rotation,
            // while 21000 by 29700 allows it. A size of 0 by 0 is not treated as a square and
            // leaves rotation enabled.
            enabled = width != height || (width == 0 && height == 0);
        }
    }
    setIsRotate90AngleEnabled(enabled);
}

void PrintSettingsAreaPresentationModel::updateRotate90AngleVisibility() {
    const model::TypeID category = getLayoutCategoryType();
    // These three categories offer rotation unless its status is hidden; any other category hides
    // it whatever the status.
    if (category == model::kCategoryStandard || category == model::kCategoryArrange ||
        category == model::kCategoryGalleryWrap) {
        setRotate90AngleVisibility(getRotate90AngleStatus() != model::StateID::Hidden);
    } else {
        setRotate90AngleVisibility(false);
    }
}

void PrintSettingsAreaPresentationModel::onFitRollStatusChanged() {
    const model::StateID status = getFitRollStatus();
    if (isKnownStatus(status)) {
        setIsFitRollEnabled(status == model::StateID::Enabled);
    }
    // The visibility is refreshed even for an unknown status, because the category has a say in it
    // as well.
    updateFitRollVisibility(getLayoutCategoryType(), status);
}

void PrintSettingsAreaPresentationModel::updateFitRollVisibility(model::TypeID category,
                                                                 model::StateID status) {
    // Nesting and gallery wrap hide the control regardless of its status. A category that neither
    // branch names leaves the visibility as it was.
    if (category == model::kCategoryNesting || category == model::kCategoryGalleryWrap) {
        setFitRollVisibility(false);
    } else if (category == model::kCategoryStandard || category == model::kCategoryArrange) {
        setFitRollVisibility(status != model::StateID::Hidden);
    }
}

void PrintSettingsAreaPresentationModel::onPrintPurposeStatusChanged() {
    const model::StateID status = getPrintPurposeStatus();
    if (!isKnownStatus(status)) {
        return;
    }
    setPrintPurposeVisibility(status != model::StateID::Hidden);
    setIsPrintPurposeEnabled(status == model::StateID::Enabled);
}

void PrintSettingsAreaPresentationModel::onLayoutCategoryTypeChanged() {
    // Each of these results depends on the category, so all are worked out again when it changes.
    updatePaperSizeEnable();
    updateIsRotate90AngleEnabled();
    updateStateForLayoutType(getLayoutCategoryType());
    applyRollPaperWidth();
}

void PrintSettingsAreaPresentationModel::onIsBorderlessPrintEnabledChanged() {
    updateStateForLayoutType(getLayoutCategoryType());
}

void PrintSettingsAreaPresentationModel::onIsGWBorderlessPrintEnabledChanged() {
    updateStateForLayoutType(getLayoutCategoryType());
}

void PrintSettingsAreaPresentationModel::updateStateForLayoutType(model::TypeID category) {
    // Nesting shows the roll width in place of the paper size, and gallery wrap drops the
    // borderless option. An unlisted category keeps these three as they were but still passes
    // through the two updates at the end.
    switch (category) {
    case model::kCategoryStandard:
    case model::kCategoryArrange:
        setIsRollPaperWidthVisibility(false);
        setIsPaperSizeVisibility(true);
        setIsBorderlessPrintVisibility(true);
        break;
    case model::kCategoryNesting:
        setIsRollPaperWidthVisibility(true);
        setIsPaperSizeVisibility(false);
        setIsBorderlessPrintVisibility(true);
        break;
    case model::kCategoryGalleryWrap:
        setIsRollPaperWidthVisibility(false);
        setIsPaperSizeVisibility(true);
        setIsBorderlessPrintVisibility(false);
        break;
    default:
        break;
    }
    updateFitRollVisibility(category, getFitRollStatus());
    updateRotate90AngleVisibility();
}

// ---- the busy flag of the media worker ----

bool PrintSettingsAreaPresentationModel::isUsing(EasyPrintSettingsFlag& flag) {
    // The flag is read under its mutex, because the media worker shares it; setUsing takes the
    // same mutex for writing.
    const common::MutexLock hold(flag.mutex, true);
    return flag.isUsing;
}

void PrintSettingsAreaPresentationModel::setUsing(EasyPrintSettingsFlag& flag, bool value) {
    const common::MutexLock hold(flag.mutex, true);
    flag.isUsing = value;
}

bool PrintSettingsAreaPresentationModel::getIsUsingEasyPrintSettings() const {
    return isUsing(*easyPrintSettings_);
}

void PrintSettingsAreaPresentationModel::setIsUsingEasyPrintSettings(bool value) {
    setUsing(*easyPrintSettings_, value);
}

// ---- CRP and DRP, and the layout's paper-dependent answers ----

void PrintSettingsAreaPresentationModel::onUpdateCRPSettings(bool on) {
    // Without a CRP mediator the request is dropped; the DRP method below behaves the same way.
    if (const auto mediator = getCrpMediator()) {
        mediator->setCRPDatas(on);
    }
}

void PrintSettingsAreaPresentationModel::onUpdateDRPSettings(bool on) {
    if (const auto mediator = getCrpMediator()) {
        mediator->setDRPDatas(on);
    }
}

void PrintSettingsAreaPresentationModel::setForObservableCrpStatus(model::StateID value,
                                                                   model::Observer* originator) {
    // While no print setting is bound the new status is dropped.
    if (const auto printSetting = getPrintSetting()) {
        // The stored property's own setter; the print setting's override
        // derives the DRP state from it.
        model::PrintSettingBase& stored = *printSetting;
        stored.setFromObserverCrpStatus(value, originator);
    }
}

std::shared_ptr<model::ILayoutModifier>
PrintSettingsAreaPresentationModel::getLayoutModifier() const {
    // The layout itself serves as the modifier; the result is null while none is bound.
    return getLayout();
}

} // namespace qmk::view_model
