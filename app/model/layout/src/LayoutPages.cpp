// Moving between pages, adding and deleting pages and adding the pages of
// another layout type after the current page.
#include "qmk/model/Layout.h"

#include "qmk/model/ISlotSizeSettingsAccessor.h"
#include "qmk/model/LayoutInfoCreator.h"
#include "qmk/model/LayoutPrototypeInfo.h"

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
    if (!isApplyBorderlessPrint() && slotSizeSettings_ &&
        slotSizeSettings_->getDefaultSlotSizeType() == DefaultSlotSizeFromSetting) {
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
    // Photo information follows the slots once the text settings are present.
    const bool photoInfo = false;
    const auto current = info->getCurrentLayoutPageInfo();
    if (!info->addLayoutPages(pages, standard, centerId, getPaperRect(), photoInfo,
                              getSwitchAlignment(), setting->getSlotSizeMax_100mm())) {
        return MQTResultNothing;
    }
    // The first inserted page follows the page that was current.
    const auto all = info->getLayoutPages();
    for (size_t i = 0; i + 1 < all.size(); ++i) {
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
        notifyPropertyChanged(PropertyId::Layout_CurrentLayoutTypeInfo, this,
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

} // namespace qmk::model
