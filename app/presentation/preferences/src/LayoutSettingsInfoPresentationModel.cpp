/*
 * Drives the settings for the default slot size, the slot margin and how layouts are applied. The
 * owner window supplies the main model, whose printer's print setting supplies the paper rows,
 * while the slot size settings are reached through the owner's configuration page. Launch choices
 * and margin texts go to the bound copy and to the margin object as they are edited, but the slot
 * settings and the two registered layout flags are written only by updateLayoutSettings. Restoring
 * the defaults therefore changes what the page shows and leaves the stored slot settings as they
 * were until that call.
 */
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Margin100mm.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/DefaultSlotSettingsModifyService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/SlotPaperSize.h"

#include <string>

namespace qmk::view_model {

namespace {

// Both keys are read when the window is shown and when the defaults are restored, and written in
// updateLayoutSettings, so the reading and writing sides have to share them.
constexpr const char* kApplyAllPagesKey = "RegisteredLayoutApplyAllPages";
constexpr const char* kAddNewPagesKey = "RegisteredLayoutAddNewPages";
// The margin a negative stored default gives way to (12.70 mm).
constexpr int32_t kFallbackSlotMargin = 1270;

// Gives null until Preferences is initialized, so each caller tests the pointer and skips its
// store work.
common::Preferences* standardStore() {
    return common::Preferences::isInitialized() ? common::Preferences::getStandard() : nullptr;
}

} // namespace

std::shared_ptr<LayoutSettingsInfoPresentationModel>
LayoutSettingsInfoPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<LayoutSettingsInfoPresentationModel,
                               LayoutSettingsInfoPresentationModelBase>(parent);
}

// ---- bindings -----------------------------------------------------------------

void LayoutSettingsInfoPresentationModel::setOwner(OtherSettingsWindowPresentationModel* owner) {
    if (owner_ == owner) {
        return;
    }
    // The former owner is left before the new one is joined; otherwise its changes would still
    // arrive here and be read as if they came from the current owner.
    if (owner_) {
        owner_->removeObserver(this);
    }
    owner_ = owner;
    if (owner_) {
        owner_->addObserver(this);
    }
    // Comes after owner_ is replaced, because setModel compares the model with the one its owner
    // holds. A model taken from that same owner is equal and is not sent back up. A null owner
    // passes a null model.
    setModel(owner_ ? owner_->getModel() : nullptr);
}

void LayoutSettingsInfoPresentationModel::setModel(const std::shared_ptr<model::MainModel>& model) {
    if (model_.lock() == model) {
        return;
    }
    // The owner is given the model only if it still holds another one. Should its announcement
    // lead back here through readOwnersModel, model_ has already been replaced and the equality
    // test above ends the round trip.
    if (Observing::follow(model_, model, this) && owner_ && owner_->getModel() != model) {
        owner_->setModel(model);
    }
    // Needed for a null model as well, since the paper lists of the former print setting have to
    // be emptied.
    bindPrintSetting();
}

void LayoutSettingsInfoPresentationModel::bindPrintSetting() {
    // Stays null when the model, its printer or the print setting is missing, and the lists are
    // then cleared instead of showing the papers of a former printer.
    std::shared_ptr<model::PrintSetting> next;
    if (const auto model = model_.lock()) {
        if (const auto printer = model->getPrinter()) {
            next = printer->getPrintSetting();
        }
    }
    if (Observing::follow(printSetting_, next, this)) {
        // These rows are kept unfiltered. Whether a paper can be selected is asked of the print
        // setting each time initializePaperSizeItems builds the visible list.
        slotPaperSizes_ = PaperSizeDataPresentationModel::convert(next->getSlotPaperSizes());
        slotCustomPaperSizes_ =
            PaperSizeDataPresentationModel::convert(next->getSlotCustomPaperSizes());
    } else {
        slotPaperSizes_.clear();
        slotCustomPaperSizes_.clear();
    }
}

void LayoutSettingsInfoPresentationModel::setCopyOtherSettings(
    std::shared_ptr<model::OtherSettings> copy) {
    if (copy_ == copy) {
        return;
    }
    Observing::follow(copy_, copy, this);
    // Without a copy both flags become false and neither button is chosen. With one, the second
    // flag is converted from the first. The setForSelf setters are used because the
    // setFromObserver overrides below would write the values back into the copy.
    const bool useSlotSize = copy_ && copy_->getUseSlotSizeSettingsLaunchOtherApp();
    setForSelfUseSlotSizeSettingLaunchOtherApp(useSlotSize);
    setForSelfUseLastLaunchSettingLaunchOtherApp(
        copy_ && convertUseLastLaunchSettingLaunchOtherApp(useSlotSize));
    // The view is told of the pair bound now: preparing the page sets the
    // same values again, which the setters then leave unannounced.
    notifyForViewModelUseLastLaunchSettingLaunchOtherAppChanged(true);
    notifyForViewModelUseSlotSizeSettingLaunchOtherAppChanged(true);
}

void LayoutSettingsInfoPresentationModel::setMarginLength(
    std::shared_ptr<model::Length100mm> length) {
    // The margin object is exchanged, not changed, so observation has to move to the new one for
    // readMarginTexts to recognise it later.
    Observing::follow(margin_, length, this);
    // Stored with setForSelf so that the text is not parsed back into the length it was just taken
    // from; the announcement and the change hook then have to be called by hand. A null length
    // shows an empty text.
    setForSelfSlotMargin(margin_ ? margin_->getText() : std::string());
    notifyForViewModelSlotMarginChanged(true);
    onSlotMarginChanged();
}

std::shared_ptr<model::ISlotSizeSettingsAccessor>
LayoutSettingsInfoPresentationModel::getSlotSizeSettings() const {
    // Looked up anew on each call, so the result belongs to the configuration copy the page holds
    // at that moment. Any missing link in the chain gives null, and callers then leave the
    // properties that depend on it unchanged.
    const auto page = owner_ ? owner_->getConfigurationInfo() : nullptr;
    const auto configuration = page ? page->getCopyConfiguration() : nullptr;
    return configuration ? configuration->getSlotSizeSettings() : nullptr;
}

// ---- preparing, committing, restoring -----------------------------------------------

void LayoutSettingsInfoPresentationModel::initializeAtShowWindow(
    const std::shared_ptr<model::MainModel>& model, model::UnitType unitType) {
    // The order of the next steps matters: setModel fills the paper lists,
    // initializePaperSizeItems filters them and creates the operation rows, and only then can
    // updateSelectedPaperSize choose one of those rows.
    setModel(model);
    unitType_ = unitType;
    updateProperties();
    initializePaperSizeItems();
    updateSelectedPaperSize(nullptr);
    const bool inch = unitType_ == model::UnitType::Inch;
    // Decimals and step belong together: a step of 0.001 shown with two decimals would often leave
    // the text unchanged. Every unit other than inch takes two decimals and 0.01.
    setNumberOfDecimals(inch ? 3 : 2);
    setIncrementConstant(inch ? "0.001" : "0.01");
    setUnit(model::ResourceManager::getUnitString());
    if (const auto* store = standardStore()) {
        const bool applyAll = store->getBoolValue(kApplyAllPagesKey);
        const bool addNew = store->getBoolValue(kAddNewPagesKey);
        // The change hooks keep these two flags opposite, so the one set last decides. If both
        // were stored as true, the page ends with add-new-pages true and apply-all-pages false.
        setIsRegisteredLayoutApplyAllPages(applyAll);
        setIsRegisteredLayoutAddNewPages(addNew);
    }
}

void LayoutSettingsInfoPresentationModel::updateProperties() {
    // Without slot size settings the slot size pair, the fit pair and the margin keep their
    // present values, while the launch pair and the margin limits below are still set.
    if (const auto settings = getSlotSizeSettings()) {
        const bool last = settings->getDefaultSlotSizeType() == model::DefaultSlotSizeLast;
        setUseLastSlotSize(last);
        setUseSettingSlotSize(!last);
        setCanSetSlotSizeSetting(!last);
        setIsInscribe(settings->isInscribed());
        setIsCircumscribe(!settings->isInscribed());
        const model::Margin100mm margin = settings->getSlotMargin();
        // The page edits a single margin and takes it from the left side. With no left side it
        // starts from 0 with no sign allowed.
        const auto left = margin.getLeft();
        setMarginLength(left ? model::Length100mm::create(*left, left->getAllowSign())
                             : model::Length100mm::create(0, false));
    }
    // A missing copy reads as false, which chooses the last-launch button. With a copy, the
    // setters below may write to it, but only the value just read from it.
    const bool useSlotSize = copy_ && copy_->getUseSlotSizeSettingsLaunchOtherApp();
    setUseLastLaunchSettingLaunchOtherApp(!useSlotSize);
    setUseSlotSizeSettingLaunchOtherApp(useSlotSize);
    // The limits are kept as observed length objects and not only as texts, so that
    // readMarginTexts can refresh what is shown when one of them changes.
    Observing::follow(minMargin_, model::Length100mm::createForMin(kMinSlotMargin, false), this);
    Observing::follow(maxMargin_, model::Length100mm::createForMax(kMaxSlotMargin, false), this);
    setMinSlotMargin(minMargin_->getText());
    setMaxSlotMargin(maxMargin_->getText());
}

void LayoutSettingsInfoPresentationModel::updateLayoutSettings() {
    const auto row = getSelectedPaperSize();
    const auto model = model_.lock();
    const auto mediator = model ? model->getMediator() : nullptr;
    // All three are needed before anything is stored. If the margin, the selected row or the
    // mediator is missing, the registered layout flags at the end are not written either.
    if (!margin_ || !row || !mediator) {
        return;
    }
    service::DefaultSlotSettingsModifyService::DefaultSlotSettings settings;
    settings.defaultSlotSizeType =
        getUseLastSlotSize() ? model::DefaultSlotSizeLast : model::DefaultSlotSizeFromSetting;
    // The row is turned back into the number that updateSelectedPaperSize switches on, so the two
    // mappings have to agree for a saved choice to come back as the same row.
    settings.slotSizeItemType = findSlotSizeItemType(row);
    settings.isInscribed = getIsInscribe();
    // The paper fields are filled for the operation rows too, but updateSelectedPaperSize reads
    // the paper back only when the type is 0.
    settings.paperSizeId = row->getId();
    settings.paperSizeName = row->getName();
    settings.isCustomPaperSize = row->getIsCustom();
    settings.paperSize = row->fixedFormPaperSizeValue_100mm();
    // One value stands for the whole margin, in hundredths of a millimetre: 5.00 mm is passed as
    // 500.
    settings.slotMargin = model::Margin100mm(margin_->getValue());
    if (mediator) {
        if (const auto service = door::defaultSlotSettingsModifyService(*mediator)) {
            service->setAllDefaultSlotSettings(settings);
        }
    }
    if (auto* store = standardStore()) {
        store->setValue(kApplyAllPagesKey, getIsRegisteredLayoutApplyAllPages());
        store->setValue(kAddNewPagesKey, getIsRegisteredLayoutAddNewPages());
    }
}

void LayoutSettingsInfoPresentationModel::onSetDefaultLayoutSettings() {
    const auto* store = standardStore();
    if (!store) {
        return;
    }
    const bool inscribe = store->getBoolValue("SlotSizeSettingInscribe", true);
    const bool useLast = store->getBoolValue("SlotSizeSettingUseLastSlotSize", true);
    const model::SlotSizeItemType type = store->getInt32Value("SlotSizeSettingType", true);
    const bool launch = store->getBoolValue("SlotSizeSettingUseLaunchApp", true);
    setUseLastSlotSize(useLast);
    setUseSettingSlotSize(!useLast);
    setCanSetSlotSizeSetting(!useLast);
    setIsInscribe(inscribe);
    setIsCircumscribe(!inscribe);
    setUseLastLaunchSettingLaunchOtherApp(!launch);
    setUseSlotSizeSettingLaunchOtherApp(launch);
    // A stored -1 becomes 1270, which is 12.70 mm, while a stored 0 is a valid margin and is kept.
    int32_t margin = store->getIntValue("SlotArrangementMargin", true);
    if (margin < 0) {
        margin = kFallbackSlotMargin;
    }
    setMarginLength(model::Length100mm::create(margin, true));
    // The type is handed over because the settings still hold the old one until
    // updateLayoutSettings runs. For type 0 the paper itself is still the one named by those
    // settings.
    updateSelectedPaperSize(&type);
    setIsRegisteredLayoutApplyAllPages(store->getBoolValue(kApplyAllPagesKey, true));
    setIsRegisteredLayoutAddNewPages(store->getBoolValue(kAddNewPagesKey, true));
}

// ---- the radio pairs -------------------------------------------------------------

void LayoutSettingsInfoPresentationModel::onUseLastSlotSizeChanged() {
    // The test ends the exchange between the two hooks. If the last size is chosen while the other
    // button is still true, that button becomes false, and its hook sets this one to the true it
    // already has.
    if (getUseSettingSlotSize() != !getUseLastSlotSize()) {
        setFromObserverUseSettingSlotSize(!getUseLastSlotSize(), this, true);
    }
}

void LayoutSettingsInfoPresentationModel::onUseSettingSlotSizeChanged() {
    // No test is needed here: when the change came from the other button, this assigns the value
    // it already holds. The permission to set a slot size follows this button, so it is updated in
    // the same place.
    setUseLastSlotSize(!getUseSettingSlotSize());
    setCanSetSlotSizeSetting(getUseSettingSlotSize());
}

void LayoutSettingsInfoPresentationModel::onIsInscribeChanged() {
    // Once the two flags are opposite the hook does nothing, so a change crosses to the partner
    // once and does not bounce back.
    if (getIsCircumscribe() != !getIsInscribe()) {
        setFromObserverIsCircumscribe(!getIsInscribe(), this, true);
    }
}

void LayoutSettingsInfoPresentationModel::onIsCircumscribeChanged() {
    if (getIsInscribe() != !getIsCircumscribe()) {
        setFromObserverIsInscribe(!getIsCircumscribe(), this, true);
    }
}

void LayoutSettingsInfoPresentationModel::onIsRegisteredLayoutApplyAllPagesChanged() {
    // Apply-all and add-new exclude each other, and one of them has to hold: turning apply-all on
    // turns add-new off, and turning it off turns add-new on. Flags that are already opposite are
    // left alone.
    if (getIsRegisteredLayoutAddNewPages() != !getIsRegisteredLayoutApplyAllPages()) {
        setFromObserverIsRegisteredLayoutAddNewPages(!getIsRegisteredLayoutApplyAllPages(), this,
                                                     true);
    }
}

void LayoutSettingsInfoPresentationModel::onIsRegisteredLayoutAddNewPagesChanged() {
    if (getIsRegisteredLayoutApplyAllPages() != !getIsRegisteredLayoutAddNewPages()) {
        setFromObserverIsRegisteredLayoutApplyAllPages(!getIsRegisteredLayoutAddNewPages(), this,
                                                       true);
    }
}

void LayoutSettingsInfoPresentationModel::setFromObserverUseLastLaunchSettingLaunchOtherApp(
    bool value, model::Observer* originator, bool notifyView) {
    LayoutSettingsInfoPresentationModelBase::setFromObserverUseLastLaunchSettingLaunchOtherApp(
        value, originator, notifyView);
    // Three places have to agree after a change: this button, the flag in the copy and the other
    // button. The copy holds only the slot size sense of the choice, so the value is converted
    // back before it is written.
    const bool useSlotSize = convertBackUseLastLaunchSettingLaunchOtherApp(value);
    if (copy_) {
        copy_->setFromObserverUseSlotSizeSettingsLaunchOtherApp(useSlotSize, this);
    }
    // The partner is stored with setForSelf and not through its own setFromObserver override,
    // which would set this button again and go round without end. Its announcement and hook are
    // therefore called by hand.
    setForSelfUseSlotSizeSettingLaunchOtherApp(useSlotSize);
    notifyForViewModelUseSlotSizeSettingLaunchOtherAppChanged(true);
    onUseSlotSizeSettingLaunchOtherAppChanged();
}

void LayoutSettingsInfoPresentationModel::setFromObserverUseSlotSizeSettingLaunchOtherApp(
    bool value, model::Observer* originator, bool notifyView) {
    LayoutSettingsInfoPresentationModelBase::setFromObserverUseSlotSizeSettingLaunchOtherApp(
        value, originator, notifyView);
    // This button has the same sense as the flag in the copy, so the value goes over unconverted;
    // only the partner below needs converting.
    if (copy_) {
        copy_->setFromObserverUseSlotSizeSettingsLaunchOtherApp(value, this);
    }
    setForSelfUseLastLaunchSettingLaunchOtherApp(convertUseLastLaunchSettingLaunchOtherApp(value));
    notifyForViewModelUseLastLaunchSettingLaunchOtherAppChanged(true);
    onUseLastLaunchSettingLaunchOtherAppChanged();
}

void LayoutSettingsInfoPresentationModel::setFromObserverSlotMargin(std::string text,
                                                                    model::Observer* originator,
                                                                    bool notifyView) {
    // The property keeps the text as typed even when it does not parse, so the text shown and the
    // value in margin_ can differ for a while.
    LayoutSettingsInfoPresentationModelBase::setFromObserverSlotMargin(text, originator,
                                                                       notifyView);
    // A text that is no number leaves the margin as it was.
    int32_t parsed = 0;
    // The parse is only a test made with the sign rule and unit of the margin itself; the parsed
    // number is dropped and margin_ is given the text.
    if (margin_ &&
        model::Length100mm::parse(text, margin_->getAllowSign(), parsed, margin_->isMetric())) {
        margin_->setFromObserverText(text, this);
    }
}

void LayoutSettingsInfoPresentationModel::readLaunchFlag() {
    const bool useSlotSize = copy_ && copy_->getUseSlotSizeSettingsLaunchOtherApp();
    // Both buttons are cleared and announced before the new values are set, so that the view does
    // not have both chosen while the values arrive one after the other.
    setForSelfUseLastLaunchSettingLaunchOtherApp(false);
    setForSelfUseSlotSizeSettingLaunchOtherApp(false);
    notifyForViewModelUseLastLaunchSettingLaunchOtherAppChanged(true);
    notifyForViewModelUseSlotSizeSettingLaunchOtherAppChanged(true);
    setForSelfUseLastLaunchSettingLaunchOtherApp(
        copy_ && convertUseLastLaunchSettingLaunchOtherApp(useSlotSize));
    setForSelfUseSlotSizeSettingLaunchOtherApp(useSlotSize);
    notifyForViewModelUseLastLaunchSettingLaunchOtherAppChanged(true);
    notifyForViewModelUseSlotSizeSettingLaunchOtherAppChanged(true);
    // The setForSelf setters leave the hooks to the caller, so both are run here, after both flags
    // have their final values.
    onUseLastLaunchSettingLaunchOtherAppChanged();
    onUseSlotSizeSettingLaunchOtherAppChanged();
}

void LayoutSettingsInfoPresentationModel::readOwnersModel() {
    // Requires owner_ to be set. If the model was passed up from here, it equals the one already
    // bound and setModel returns at once.
    setModel(owner_->getModel());
}

void LayoutSettingsInfoPresentationModel::readMarginTexts(model::Observable* source) {
    // Member pointers for storing and announcing let one body serve the three lengths. The length
    // that changed is found by its address, and a null length is passed over.
    const auto re = [&](const std::shared_ptr<model::Length100mm>& length, auto store, auto tell) {
        if (length && source == length.get()) {
            (this->*store)(length->getText());
            (this->*tell)(true);
        }
    };
    re(margin_, &LayoutSettingsInfoPresentationModel::setForSelfSlotMargin,
       &LayoutSettingsInfoPresentationModel::notifyForViewModelSlotMarginChanged);
    re(minMargin_, &LayoutSettingsInfoPresentationModel::setForSelfMinSlotMargin,
       &LayoutSettingsInfoPresentationModel::notifyForViewModelMinSlotMarginChanged);
    re(maxMargin_, &LayoutSettingsInfoPresentationModel::setForSelfMaxSlotMargin,
       &LayoutSettingsInfoPresentationModel::notifyForViewModelMaxSlotMarginChanged);
}

// ---- the default slot size list ----------------------------------------------------

void LayoutSettingsInfoPresentationModel::initializePaperSizeItems() {
    // The operation rows are created ahead of the early returns below, because
    // updateSelectedPaperSize can choose one of them even when the list is left empty for want of
    // papers.
    separator_ = PaperSizeDataPresentationModel::create();
    separator_->setIsSeparator(true);
    editSize_ = PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::EditSize);
    imageSize_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::OriginalSize);
    fitPaper_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::FitPaperSize);
    fitRoll_ =
        PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType::FitRollPaperWidth);
    // Without a print setting the visible list is left untouched; with one that offers no papers
    // at all it is emptied.
    const auto printSetting = printSetting_.lock();
    if (!printSetting) {
        return;
    }
    if (slotCustomPaperSizes_.empty() && slotPaperSizes_.empty()) {
        setPaperSizeItems({});
        return;
    }
    PaperSizeRows rows;
    const auto appendSelectable = [&](const PaperSizeRows& source) {
        for (const auto& row : source) {
            // A row is shown only if it has a paper and the print setting accepts that paper as a
            // slot size, so the list can be shorter than the lists kept by bindPrintSetting.
            const auto paper = row ? row->getModel() : nullptr;
            if (paper && printSetting->canSelectSlotPaperSize(*paper)) {
                rows.push_back(row);
            }
        }
    };
    if (!slotCustomPaperSizes_.empty()) {
        appendSelectable(slotCustomPaperSizes_);
        rows.push_back(separator_);
    }
    appendSelectable(slotPaperSizes_);
    // The same separator object stands at several places. With custom papers and roll paper the
    // order is: custom papers, separator, standard papers, separator, image size, separator, fit
    // paper, separator, fit roll width.
    rows.insert(rows.end(), {separator_, imageSize_, separator_, fitPaper_});
    if (printSetting->hasRollPaper()) {
        rows.insert(rows.end(), {separator_, fitRoll_});
    }
    setPaperSizeItems(rows);
}

std::shared_ptr<PaperSizeDataPresentationModel>
LayoutSettingsInfoPresentationModel::rowOf(const std::string& paperId) const {
    // An unknown id and a missing print setting both give null, which the caller takes as a paper
    // that no longer exists.
    const auto printSetting = printSetting_.lock();
    const auto paper = printSetting ? printSetting->getSlotPaperSizeByID(paperId) : nullptr;
    return paper ? PaperSizeDataPresentationModel::convert(paper) : nullptr;
}

void LayoutSettingsInfoPresentationModel::updateSelectedPaperSize(
    const model::SlotSizeItemType* itemType) {
    const auto settings = getSlotSizeSettings();
    const auto printSetting = printSetting_.lock();
    if (!settings || !printSetting) {
        return;
    }
    // A null itemType means the type held by the settings; a caller that has another type, as when
    // restoring defaults, passes its address.
    const model::SlotSizeItemType type = itemType ? *itemType : settings->getSlotSizeItemType();
    switch (type) {
    case 0: {
        // The settings fill nothing unless every output is given.
        std::string id;
        std::string name;
        bool isCustom = false;
        model::Size100mm size;
        settings->getPaperSizeData(&id, &name, &isCustom, &size);
        const auto row = rowOf(id);
        // Two failures are told apart: an id the print setting does not know leads to the default
        // paper, while a known paper it cannot select as a slot size leads to the image size row.
        if (!row) {
            setSelectedPaperSizeToDefaultPaperSize(printSetting);
        } else if (row->getModel() && printSetting->canSelectSlotPaperSize(*row->getModel())) {
            setSelectedPaperSize(row);
        } else {
            setSelectedPaperSize(imageSize_);
        }
        break;
    }
    case 1:
        setSelectedPaperSize(imageSize_);
        break;
    case 2:
        setSelectedPaperSize(fitPaper_);
        break;
    case 3:
        // Tests the same condition that puts the roll width row into the list, so a row that is
        // not offered is not selected.
        if (printSetting->hasRollPaper()) {
            setSelectedPaperSize(fitRoll_);
        } else {
            setSelectedPaperSizeToDefaultPaperSize(printSetting);
        }
        break;
    default:
        setSelectedPaperSizeToDefaultPaperSize(printSetting);
        break;
    }
}

void LayoutSettingsInfoPresentationModel::setSelectedPaperSizeToDefaultPaperSize(
    const std::shared_ptr<model::PrintSetting>& printSetting) {
    // ISO A4 is the last resort. If the print setting does not know it either, no row is selected,
    // and updateLayoutSettings then stores nothing.
    const auto paper = printSetting
                           ? printSetting->getSlotPaperSizeByID(model::IDS_SLOT_PAPERSIZE_ISO_A4)
                           : nullptr;
    setSelectedPaperSize(paper ? PaperSizeDataPresentationModel::convert(paper) : nullptr);
}

model::SlotSizeItemType LayoutSettingsInfoPresentationModel::findSlotSizeItemType(
    const std::shared_ptr<PaperSizeDataPresentationModel>& row) {
    // Indexed by the numeric value of the row's item type, so the table depends on the order of
    // that enum. It has to invert the switch in updateSelectedPaperSize: row type 2 gives 1, which
    // that switch answers with the image size row, and 4 gives 3, the roll width.
    static constexpr model::SlotSizeItemType kByRowType[] = {0, 2, 1, 2, 3};
    const auto type = row ? static_cast<int32_t>(row->getItemType()) : 0;
    // A null row counts as type 0, a plain paper. Types 1 and 3 share the result 2, and a type
    // outside 0 to 4 gives 2 as well.
    return type >= 0 && type < 5 ? kByRowType[type] : 2;
}

} // namespace qmk::view_model
