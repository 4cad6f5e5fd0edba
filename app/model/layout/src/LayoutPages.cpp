// Moving between pages, adding and deleting pages and adding the pages of
// another layout type after the current page.
#include "qmk/layout/Layout.h"

#include "qmk/layout/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"

#include <optional>

namespace qmk::model {

namespace {

void leaveMultiSelection(Layout& layout) {
    if (layout.isSelectMultiCurrentImageSlot()) {
        layout.setIsMultiImageSlotSelectMode(false);
    }
}

} // namespace

void Layout::updatePrintSettingAndFitCurrentSlotToPrintableRect(const Completion& completion) {
    auto setting = getSetting();
    if (!isBasedOnImageSize() || !completion || !setting) {
        return;
    }
    completion();
    setting->synchronizePrintSetting();
    auto paper = setting->getPaperSizeInfo();
    if (paper && paper->getPrintableRect()) {
        updateCurrentImageSlotRect(*paper->getPrintableRect(), true, setting->getApplyingMode());
    }
}

void Layout::updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(
    const Completion& completion) {
    if (!isApplyBorderlessPrint() && context_.slotSizeSettings &&
        context_.slotSizeSettings->getDefaultSlotSizeType() == DefaultSlotSizeFromSetting) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void Layout::changePage(bool next, const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return;
    }
    leaveMultiSelection(*this);
    if (next ? info->gotoNextPage() : info->gotoPreviousPage()) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void Layout::addPageAtNext(const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return;
    }
    leaveMultiSelection(*this);
    if (!isCurrentLayoutFixed()) {
        if (info->addPage(paperRect_100mm())) {
            updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
            changeCurrentToCustom(nullptr);
        }
        return;
    }
    auto creator = createLayoutInfoCreator(nullptr);
    auto prototype = creator ? creator->getPrototypeLayout() : nullptr;
    if (prototype && info->addPageWithPrototypeLayout(1, *prototype, {}, false, nullptr, false)) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void Layout::addLastPage(const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (info && info->addLastPage(paperRect_100mm())) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void Layout::deletePage() {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return;
    }
    leaveMultiSelection(*this);
    info->deletePage();
    if (!isCurrentLayoutFixed()) {
        changeCurrentToCustom(nullptr);
        return;
    }
    if (auto setting = getSetting()) {
        setting->synchronizePrintSetting();
    }
    if (isBasedOnImageSize()) {
        fitCurrentSlotToPrintableRect();
    }
}

MQTResult Layout::addPageLayout(const Completion& completion,
                                const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                                unsigned columns, bool flag) {
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    auto creator = createLayoutInfoCreator(type, rows, columns, flag);
    if (!info || !setting || !creator) {
        return MQTResultNothing;
    }
    const LayoutInfo::Pages pages = creator->getPages();
    const MQTResult result =
        info->canAddPage(pages.size()) ? MQTResultSuccess : MQTResultPagesPartlyAdded;
    const bool standard = layoutCategoryType() == kCategoryStandard;
    auto center = setting->getCurrentCenterAlignment();
    const CenterAlignmentID centerId = standard && center ? center->getId() : 0;
    const bool photoInfo =
        standard && context_.textSetting && context_.textSetting->isDisplayPrintPhotoInfo();
    const auto current = info->getCurrentLayoutPageInfo();
    const size_t countBefore = info->getLayoutPages().size();
    if (!info->addLayoutPages(pages, standard, centerId, getPaperRect(), photoInfo,
                              getSwitchAlignment(), setting->getSlotSizeMax_100mm())) {
        return MQTResultNothing;
    }
    // The first inserted page follows the page that was current; a full
    // layout took none and keeps its current page.
    const auto all = info->getLayoutPages();
    for (size_t i = 0; all.size() > countBefore && i + 1 < all.size(); ++i) {
        if (all[i] == current) {
            info->setCurrentLayoutPageInfo(all[i + 1]);
            break;
        }
    }
    updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    if (standard && setting->getIsApplyingAllPages()) {
        setting->setIsApplyingAllPages(false);
    }
    auto currentType = getCurrentLayoutTypeInfo();
    if (!currentType || !currentType->isCustomizingLayout()) {
        const PresetLayoutType none = PresetLayoutNone;
        changeCurrentToCustom(&none);
    } else {
        notifyPropertyChanged(pid::Layout_CurrentLayoutTypeInfo, this,
                              static_cast<Observer*>(this));
    }
    return result;
}

bool Layout::needToCreateNewPageAndSlotToAssignImage() const {
    auto info = getCurrentLayoutInfo();
    auto type = getCurrentLayoutTypeInfo();
    const TypeID category = layoutCategoryType();
    return info && type && info->canAddPage(1) &&
           (category == kCategoryStandard || category == kCategoryArrange) &&
           type->isFixedLayout() && !info->isExistEmptySlotOnCurrentPage() &&
           !isApplyBorderlessPrint();
}

bool Layout::addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                            const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return true;
    }
    auto creator = createLayoutInfoCreator(nullptr);
    auto prototype = creator ? creator->getPrototypeLayout() : nullptr;
    if (!prototype || !info->addPageWithPrototypeLayout(0, *prototype, imageIDSets, true,
                                                        context_.imageRoot, isBasedOnImageSize())) {
        return true;
    }
    updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    return false;
}

bool Layout::canAddPageLayout(const std::shared_ptr<LayoutTypeInfo>& type) const {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    if ((setting && setting->getIsBorderlessLayout()) || !info || !info->canAddPage(1)) {
        return false;
    }
    return !type || isSamePaperOrient(type);
}

bool Layout::isSamePaperOrient(const std::shared_ptr<LayoutTypeInfo>& type) const {
    if (!type) {
        return true;
    }
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    LayoutOrientation orientation = LayoutOrientationNone;
    if (type->isFixedLayout()) {
        orientation = presetLayoutOrientation(type->getPresetLayoutType());
    } else if (type->isUserSettingLayout()) {
        auto registered = getRegisterLayoutInfo();
        auto setting =
            registered ? registered->getRegisteredLayoutSetting(type->getLayoutID()) : nullptr;
        if (!setting) {
            return false;
        }
        orientation = setting->getOrientation();
    }
    return info->getPaperOrient() == orientation;
}

bool Layout::changeCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& type, bool apply) {
    if (deserializing_ || customLayoutApplying_ || type == getCurrentLayoutTypeInfo()) {
        return true;
    }
    std::optional<common::ValueSaver<bool>> registeredGuard;
    if (type && type->isUserSettingLayout()) {
        if (!setupRegisteredLayout(type->getLayoutID())) {
            return false;
        }
        // The printer now has the layout's paper: the print-setting changes
        // that follow are the layout's own.
        registeredGuard.emplace(registeredLayoutApplying_, true);
    }
    if (!apply) {
        // Only recorded: the pages stay.
        recordCurrentLayoutType(type);
        if (type) {
            forgetCustomLayoutTypeUnless(type);
        }
    } else {
        setCurrentLayoutTypeInfo(type);
        if (isBasedOnImageSize()) {
            fitCurrentSlotToPrintableRect();
        }
    }
    return true;
}

bool Layout::setupRegisteredLayout(const std::string& layoutID) {
    std::string paperSizeID;
    bool rollFit = false;
    if (!context_.registeredPrinter || !validateLayout(layoutID, &paperSizeID, &rollFit)) {
        return false;
    }
    const std::string remembered = context_.registeredPrinter->getCurrentPaperSizeID();
    context_.registeredPrinter->setRegisteredPaperSize(paperSizeID);
    bool ok = true;
    if (!isApplyBorderlessPrint()) {
        if (context_.registeredPrinter->isRollFitSupported() &&
            context_.registeredPrinter->isCurrentInputBinRollPaper()) {
            ok = context_.registeredPrinter->setIsRollFit(rollFit);
        } else {
            ok = !rollFit;
        }
        if (!ok) {
            context_.registeredPrinter->setRegisteredPaperSize(remembered);
        }
    }
    if (auto setting = getSetting()) {
        setting->synchronizePrintSetting();
    }
    return ok;
}

} // namespace qmk::model
