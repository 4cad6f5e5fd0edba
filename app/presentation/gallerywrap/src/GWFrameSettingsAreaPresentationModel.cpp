/*
 * Turns the user's frame setting input into calls on an operation service and keeps the list and
 * labels the view shows in step with the model. Most input setters pass the value to the service
 * instead of storing it; a chosen frame size is stored first and applied later by
 * onSelectedFrameSize. Typed lengths are parsed on a copy and clamped before they reach the
 * service. The custom sizes dialog is opened from the command row, and the size remembered before
 * it opens decides whether the current size has to be applied again afterwards. initialize must
 * run before the list is built, because it creates the command row and the separator.
 */
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/core/favorite/FavoriteUpdateService.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"

#include <algorithm>

namespace qmk::view_model {

namespace {

constexpr const char* CUSTOM_THICKNESS_LABEL_ID = "IDS_CUSTOM_FRAME_THICKNESS_SETTING";
constexpr const char* FOLDING_AMOUNT_LABEL_ID = "IDS_FRAME_FOLDING_AMOUNT_SETTING";

// The format with the range text of minimum to maximum in its first place.
std::string formatText(const std::string& format, const std::string& minimum,
                       const std::string& maximum) {
    return model::StringUtil::formatWithParams(
        format, StringResourceCreator::createInputtableRangeResource(minimum, maximum), {}, {}, {});
}

// Accepts an empty pointer, so it can be asked about an unset current size and used as a predicate
// over a list that may hold empty rows.
bool isBasedOnImageSizeEntry(const std::shared_ptr<GWFrameSizeInfoPresentationModel>& entry) {
    return entry && entry->getType() == model::GWFrameSizeTypeBasedOnImageSize;
}

} // namespace

std::shared_ptr<GWFrameSettingsAreaPresentationModel>
GWFrameSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<GWFrameSettingsAreaPresentationModel,
                               GWFrameSettingsAreaPresentationModelBase>(parent);
}

// Clears the dialog slot, so that this area no longer holds a dialog when its own members go.
GWFrameSettingsAreaPresentationModel::~GWFrameSettingsAreaPresentationModel() {
    setForSelfFrameSizeSettingWindow(nullptr);
}

// The base is initialised first, then the values that depend on the environment are set. The
// labels get fixed ranges here, which stay until both limits of a length are known.
void GWFrameSettingsAreaPresentationModel::initialize() {
    GWFrameSettingsAreaPresentationModelBase::initialize();
    // The step of the numeric inputs: 1.0 in a metric environment, 0.1 otherwise.
    const double increment = model::Environment::isMetric() ? 1.0 : 0.1;
    // Both operation rows are made once and reused whenever the list is rebuilt, so they keep
    // their identity across updates.
    separatorItem_ =
        GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::Separator);
    customFrameSizeItem_ =
        GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::CustomFrameSize);
    // With nothing remembered, needChangeCurrentFrameSize lets the first chosen size through.
    frameSizeBeforeDialog_.reset();
    setNumberOfDecimals(static_cast<uint32_t>(model::Environment::getNumberOfDecimals()));
    setIncrementConstant(increment);
    setCustomFrameThicknessLabel(
        formatText(model::ResourceManager::getString(CUSTOM_THICKNESS_LABEL_ID), "0.00", "76.20"));
    setFoldingAmountLabel(
        formatText(model::ResourceManager::getString(FOLDING_AMOUNT_LABEL_ID), "0.00", "25.40"));
    // The environment's unit is just the starting value; closing the dialog replaces it with the
    // unit last used there.
    frameSizeDialogUnitType_ = model::Environment::unitType();
}

// The pointer is borrowed from the gallery wrap and is null without one. Fetch it again after
// anything that may change the model, as onSelectedFrameSize does after the dialog.
const model::IGWFrameSettingAccessor*
GWFrameSettingsAreaPresentationModel::getGWFrameSettingAccessor() const {
    const auto galleryWrap = getGalleryWrap();
    return galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr;
}

// The caller owns the returned service, and a new one is requested for each operation. It is null
// without a mediator, which callers treat as nothing to do.
std::unique_ptr<application_service::GWFrameSettingOperationService>
GWFrameSettingsAreaPresentationModel::getGWFrameSettingOperationService() const {
    const auto mediator = getMediator();
    return mediator ? door::gwFrameSettingOperationService(*mediator) : nullptr;
}

// ---- the frame size list ----

void GWFrameSettingsAreaPresentationModel::onFrameSizesChanged() {
    updateFrameSizeItems();
}

// Puts the command row and the separator in front of the sizes: three sizes give five rows. An
// empty size list gives an empty display list, without the two operation rows.
void GWFrameSettingsAreaPresentationModel::updateFrameSizeItems() {
    const auto sizes = getFrameSizes();
    if (sizes.empty()) {
        setDisplayFrameSizes({});
        return;
    }
    GWFrameSizeInfoRows rows{customFrameSizeItem_, separatorItem_};
    rows.insert(rows.end(), sizes.begin(), sizes.end());
    setDisplayFrameSizes(rows);
}

void GWFrameSettingsAreaPresentationModel::setFromObserverDisplayFrameSizes(
    GWFrameSizeInfoRows value, model::Observer* originator, bool notifyView) {
    // Compares the current size with the incoming list before the base takes that list over. The
    // message appears when the current size is based on the image size and no incoming row is; an
    // empty list counts as having none.
    if (isBasedOnImageSizeEntry(getCurrentFrameSize()) &&
        std::none_of(value.begin(), value.end(), isBasedOnImageSizeEntry)) {
        confirmNotApplyBasedOnImageSize();
        // The favourite follows the changes again that the frame size's
        // fall-back makes.
        if (const auto mediator = getMediator()) {
            if (mediator) {
                if (const auto favorites = door::favoriteUpdateService(*mediator)) {
                    favorites->stopIgnoreUpdateNotifications();
                }
            }
        }
    }
    GWFrameSettingsAreaPresentationModelBase::setFromObserverDisplayFrameSizes(
        std::move(value), originator, notifyView);
}

void GWFrameSettingsAreaPresentationModel::confirmNotApplyBasedOnImageSize() {
    ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ImageSizeFrameNotAllowed);
}

// ---- the range labels ----

void GWFrameSettingsAreaPresentationModel::onMinFrameThickness_100mmChanged() {
    updateCustomFrameThicknessLabel();
}

void GWFrameSettingsAreaPresentationModel::onMaxFrameThickness_100mmChanged() {
    updateCustomFrameThicknessLabel();
}

void GWFrameSettingsAreaPresentationModel::onMinFoldingAmount_100mmChanged() {
    updateFoldingAmountLabel();
}

void GWFrameSettingsAreaPresentationModel::onMaxFoldingAmount_100mmChanged() {
    updateFoldingAmountLabel();
}

// Runs when either limit changes. While one of them is still unset the label keeps its previous
// text, so a half-known range is not shown.
void GWFrameSettingsAreaPresentationModel::updateCustomFrameThicknessLabel() {
    const auto minimum = getMinFrameThickness_100mm();
    const auto maximum = getMaxFrameThickness_100mm();
    if (!minimum || !maximum) {
        return;
    }
    setCustomFrameThicknessLabel(
        formatText(model::ResourceManager::getString(CUSTOM_THICKNESS_LABEL_ID), minimum->getText(),
                   maximum->getText()));
}

void GWFrameSettingsAreaPresentationModel::updateFoldingAmountLabel() {
    const auto minimum = getMinFoldingAmount_100mm();
    const auto maximum = getMaxFoldingAmount_100mm();
    if (!minimum || !maximum) {
        return;
    }
    setFoldingAmountLabel(formatText(model::ResourceManager::getString(FOLDING_AMOUNT_LABEL_ID),
                                     minimum->getText(), maximum->getText()));
}

// The custom thickness label is visible just for a custom thickness. Without a current thickness
// the visibility stays as it was.
void GWFrameSettingsAreaPresentationModel::onCurrentFrameThicknessChanged() {
    if (const auto current = getCurrentFrameThickness()) {
        setCustomFrameThicknessLabelVisibility(current->getIsCustom());
    }
}

// ---- user input ----

void GWFrameSettingsAreaPresentationModel::setForObservableCurrentImageSplit(
    std::shared_ptr<GWImageSplitInfoPresentationModel> value, model::Observer*) {
    const auto split = value ? value->getModel() : nullptr;
    if (const auto service = getGWFrameSettingOperationService(); service && split) {
        service->changeCurrentImageSplit(split);
    }
}

// Differs from the neighbouring setters: the row goes to the base setter and no service is called.
// An empty value is dropped as well.
void GWFrameSettingsAreaPresentationModel::setForObservableCurrentFrameSize(
    std::shared_ptr<GWFrameSizeInfoPresentationModel> value, model::Observer* originator) {
    // The command entry and the separator are no sizes; a size is applied
    // through the service by onSelectedFrameSize.
    if (!value || value->getItemType() != GWFrameSizeItemType::Data) {
        return;
    }
    GWFrameSettingsAreaPresentationModelBase::setForObservableCurrentFrameSize(std::move(value),
                                                                               originator);
}

void GWFrameSettingsAreaPresentationModel::setForObservableIsImageRotate90(bool value,
                                                                           model::Observer*) {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->changeIsImageRotate90(value);
    }
}

void GWFrameSettingsAreaPresentationModel::setForObservableCurrentFrameThickness(
    std::shared_ptr<GWFrameThicknessInfoPresentationModel> value, model::Observer*) {
    const auto thickness = value ? value->getModel() : nullptr;
    if (const auto service = getGWFrameSettingOperationService(); service && thickness) {
        service->changeCurrentFrameThickness(thickness);
    }
}

// Parses the text on a copy, so the bound length stays untouched whatever was typed. Invalid text
// returns false and leaves value as it was. A missing limit leaves that side open. With limits 0
// and 7620, a parsed 8000 becomes 7620 and a parsed 500 stays 500.
bool GWFrameSettingsAreaPresentationModel::readTypedLength(
    const model::Length100mm& length, const std::string& text,
    const std::shared_ptr<model::Length100mm>& minimum,
    const std::shared_ptr<model::Length100mm>& maximum, int32_t& value) {
    model::Length100mm copy(length);
    copy.setText(text);
    if (!copy.isValid()) {
        return false;
    }
    value = copy.getValue();
    if (minimum) {
        value = std::max(value, minimum->getValue());
    }
    // The maximum is applied last, so it wins should the limits ever cross.
    if (maximum) {
        value = std::min(value, maximum->getValue());
    }
    return true;
}

// Applies typed text as a clamped number through the service. Text that cannot be read changes
// nothing in the model, yet the comparison at the end still runs.
void GWFrameSettingsAreaPresentationModel::setForObservableFrameThickness_100mm(std::string value,
                                                                                model::Observer*) {
    const auto length = getFrameThickness_length100mm();
    const auto thickness = getFrameThickness();
    auto service = getGWFrameSettingOperationService();
    if (!length || !thickness || !service) {
        return;
    }
    int32_t thickness_100mm = 0;
    if (readTypedLength(*length, value, thickness->getMinFrameThickness_100mm(),
                        thickness->getMaxFrameThickness_100mm(), thickness_100mm)) {
        service->changeCurrentFrameThickness(thickness_100mm);
    }
    // The length is fetched again because the change may have replaced the object read above. The
    // property is refreshed when its text differs from the model's, or when there is no length any
    // more.
    const auto now = getFrameThickness_length100mm();
    if (!now || now->getText() != getFrameThickness_100mm()) {
        refreshFrameThicknessText();
    }
}

void GWFrameSettingsAreaPresentationModel::setForObservableIsUsingFoldingAmount(bool value,
                                                                                model::Observer*) {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->changeIsUsingFoldingAmount(value);
    }
}

// Works like the typed thickness, with the limits taken from the folding amount.
void GWFrameSettingsAreaPresentationModel::setForObservableFoldingAmount_100mm(std::string value,
                                                                               model::Observer*) {
    const auto length = getFoldingAmount_length100mm();
    const auto folding = getFoldingAmount();
    auto service = getGWFrameSettingOperationService();
    if (!length || !folding || !service) {
        return;
    }
    int32_t amount_100mm = 0;
    if (readTypedLength(*length, value, folding->getMinLength_100mm(),
                        folding->getMaxLength_100mm(), amount_100mm)) {
        service->changeFoldingAmount(amount_100mm);
    }
    const auto now = getFoldingAmount_length100mm();
    if (!now || now->getText() != getFoldingAmount_100mm()) {
        refreshFoldingAmountText();
    }
}

void GWFrameSettingsAreaPresentationModel::setForObservableCurrentFrameSideEffect(
    std::shared_ptr<GWFrameSideEffectInfoPresentationModel> value, model::Observer*) {
    const auto effect = value ? value->getModel() : nullptr;
    if (const auto service = getGWFrameSettingOperationService(); service && effect) {
        service->changeCurrentFrameSideEffect(effect);
    }
}

void GWFrameSettingsAreaPresentationModel::setForObservableHasFoldLine(bool value,
                                                                       model::Observer*) {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->changeHasFoldLine(value);
    }
}

// ---- the frame size choice and the custom frame sizes dialog ----

bool GWFrameSettingsAreaPresentationModel::needChangeCurrentFrameSize(
    const std::shared_ptr<model::GWFrameSizeInfo>& size) const {
    if (!frameSizeBeforeDialog_) {
        return true;
    }
    if (!size) {
        return false;
    }
    if (size->getId() != frameSizeBeforeDialog_->getId()) {
        return true;
    }
    // An edited size can keep its id, so the dimensions count too: the same id going from 2000 x
    // 3000 to 2000 x 4000 is a change.
    return size->width() != frameSizeBeforeDialog_->width() ||
           size->height() != frameSizeBeforeDialog_->height();
}

// Acts on the row now selected. A size is applied directly, the separator does nothing, and the
// command row opens the dialog and afterwards moves the selection back to a real size.
void GWFrameSettingsAreaPresentationModel::onSelectedFrameSize() {
    const auto entry = getCurrentFrameSize();
    if (!entry) {
        return;
    }
    auto service = getGWFrameSettingOperationService();
    if (!service) {
        return;
    }
    if (entry->getItemType() == GWFrameSizeItemType::Data) {
        const auto size = entry->getModel();
        if (size && needChangeCurrentFrameSize(size)) {
            service->changeCurrentFrameSize(size);
        }
        return;
    }
    if (entry->getItemType() != GWFrameSizeItemType::CustomFrameSize) {
        return;
    }
    if (!getGWFrameSettingAccessor()) {
        return;
    }
    // Remembered before the dialog opens, since the model's current size may be different once it
    // closes.
    frameSizeBeforeDialog_ = getGWFrameSettingAccessor()->currentFrameSize();
    // The steps below take the dialog as finished when this call returns.
    openFrameSizeSettingWindow();
    // Read anew, as the accessor from before the dialog may no longer be the right one.
    const auto* accessor = getGWFrameSettingAccessor();
    const auto after = accessor ? accessor->currentFrameSize() : nullptr;
    std::shared_ptr<GWFrameSizeInfoPresentationModel> chosen;
    if (after) {
        // Matches by id, not by pointer, because the rows may have been rebuilt meanwhile.
        // Operation rows are skipped.
        for (const auto& row : getDisplayFrameSizes()) {
            if (row && row->getItemType() == GWFrameSizeItemType::Data &&
                row->getId() == after->getId()) {
                chosen = row;
                break;
            }
        }
    }
    // If the current size has no row, for example after it was removed in the dialog, the first
    // size that is not custom is taken. If there is none either, chosen stays empty.
    if (!chosen) {
        for (const auto& row : getFrameSizes()) {
            if (row && row->getItemType() == GWFrameSizeItemType::Data && !row->getIsCustom()) {
                chosen = row;
                break;
            }
        }
    }
    // Replaces the command row as the selection; without this the list would go on showing the
    // command as the chosen size.
    setCurrentFrameSize(chosen);
    // The model is asked once more after the selection was set, and its current size is applied if
    // its id or dimensions differ from the remembered one.
    accessor = getGWFrameSettingAccessor();
    const auto current = accessor ? accessor->currentFrameSize() : nullptr;
    if (current && needChangeCurrentFrameSize(current)) {
        service->changeCurrentFrameSize(current);
    }
    // Must be cleared at the end, or later choices would still be compared with this old size and
    // picking it again would be skipped.
    frameSizeBeforeDialog_.reset();
}

// The dialog is filled before it is published as the open window. It keeps plain pointers to the
// gallery wrap, which serves as both accessor and modifier and therefore has to outlive it.
void GWFrameSettingsAreaPresentationModel::onOpenFrameSizeSettingWindow() {
    const auto galleryWrap = getGalleryWrap();
    if (!galleryWrap) {
        return;
    }
    auto dialog = GWFrameSizeSettingWindowPresentationModel::create(this, frameSizeDialogUnitType_);
    dialog->initFrameSizes(getMediator(), *galleryWrap, *galleryWrap);
    setFrameSizeSettingWindow(dialog);
}

// The unit is read before the dialog is released, so the next one opens in the unit the user last
// chose there.
void GWFrameSettingsAreaPresentationModel::onCloseFrameSizeSettingWindow() {
    if (const auto dialog = getFrameSizeSettingWindow()) {
        frameSizeDialogUnitType_ = dialog->getUnitType();
    }
    setFrameSizeSettingWindow(nullptr);
}

void GWFrameSettingsAreaPresentationModel::onSetDefaultSettings() {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->setDefaultSettings();
    }
}

// Start and end each obtain their own service object, so nothing that must last between the two
// calls can be kept in that object.
void GWFrameSettingsAreaPresentationModel::onStartChangeFrameSettingContinuous() {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->startChangeFrameSettingContinuous();
    }
}

void GWFrameSettingsAreaPresentationModel::onEndChangeFrameSettingContinuous() {
    if (const auto service = getGWFrameSettingOperationService()) {
        service->endChangeFrameSettingContinuous();
    }
}

// Copies the model's text into the property, or an empty text without a length. The view
// notification and the change hook are then called explicitly and do not depend on whether the
// text changed.
void GWFrameSettingsAreaPresentationModel::refreshFrameThicknessText() {
    const auto length = getFrameThickness_length100mm();
    setForSelfFrameThickness_100mm(length ? length->getText() : std::string());
    notifyForViewModelFrameThickness_100mmChanged(true);
    onFrameThickness_100mmChanged();
}

void GWFrameSettingsAreaPresentationModel::refreshFoldingAmountText() {
    const auto length = getFoldingAmount_length100mm();
    setForSelfFoldingAmount_100mm(length ? length->getText() : std::string());
    notifyForViewModelFoldingAmount_100mmChanged(true);
    onFoldingAmount_100mmChanged();
}

} // namespace qmk::view_model
