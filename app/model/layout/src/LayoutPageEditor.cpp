/*
 * Adds, removes and steps through the pages of the context's page list, and refits the current
 * slot to the printable area when the layout follows the image size. An edit changes the list
 * first, then runs the fit, then tells the host where that is needed. The fit depends on its
 * order: the caller's completion, the print setting, and only then the paper's printable area.
 * Page list and setting are fetched from the shared context on each call and may be absent, in
 * which case the pages stay as they are. Layouts the host calls fixed take added pages from a
 * creator's prototype.
 */
#include "qmk/layout/LayoutPageEditor.h"

#include "LayoutEditorGeometry.h"
#include "qmk/layout/CenterAlignment.h"

#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

bool LayoutPageEditor::isBasedOnImageSize() const {
    // Needs both the standard category and roll fit; without a setting the answer is false and the
    // refits that depend on it are skipped.
    auto setting = context_.setting();
    return setting && setting->getLayoutCategoryType() == kCategoryStandard &&
           setting->getIsRollFit();
}

bool LayoutPageEditor::isApplyBorderlessPrint() const {
    auto setting = context_.setting();
    return setting && setting->getIsApplyBorderlessPrint();
}

void LayoutPageEditor::leaveMultiSelection() const {
    auto info = context_.pages();
    if (info && info->getIsMultiImageSlotSelectMode()) {
        info->setIsMultiImageSlotSelectMode(false);
    }
}

void LayoutPageEditor::fitCurrentSlotToPrintableRect() {
    auto setting = context_.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    // Uses the printable area as the setting has it now, with no completion and no
    // synchronisation, so a caller that needs fresh values synchronises first, as deletePage does.
    if (paper && paper->getPrintableRect()) {
        slots_.updateCurrentImageSlotRect(*paper->getPrintableRect(), true,
                                          setting->getApplyingMode());
    }
}

void LayoutPageEditor::updatePrintSettingAndFitCurrentSlotToPrintableRect(
    const Completion& completion) {
    auto setting = context_.setting();
    // An empty completion cancels the whole step, the fit included, not just the callback.
    if (!isBasedOnImageSize() || !completion || !setting) {
        return;
    }
    // The order matters: the completion and the synchronisation may both change the paper, so the
    // paper is read after them. Read earlier, the slot could be fitted to the previous printable
    // area.
    completion();
    setting->synchronizePrintSetting();
    auto paper = setting->getPaperSizeInfo();
    if (paper && paper->getPrintableRect()) {
        slots_.updateCurrentImageSlotRect(*paper->getPrintableRect(), true,
                                          setting->getApplyingMode());
    }
}

void LayoutPageEditor::updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(
    const Completion& completion) {
    // The fit is wanted only when borderless print is off and the default slot size comes from the
    // setting; without slot size settings it is skipped.
    if (!isApplyBorderlessPrint() && context_.slotSizeSettings &&
        context_.slotSizeSettings->getDefaultSlotSizeType() == DefaultSlotSizeFromSetting) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void LayoutPageEditor::changePage(bool next, const Completion& completion) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    leaveMultiSelection();
    // When the list reports that it did not move, the current slot is the same as before and needs
    // no fit.
    if (next ? info->gotoNextPage() : info->gotoPreviousPage()) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void LayoutPageEditor::addPageAtNext(const Completion& completion) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    leaveMultiSelection();
    // A layout that is not fixed gets a page of the paper's size and the host is told. A fixed one
    // needs the creator's prototype, and without it no page is added.
    if (!host_.pageEditorIsCurrentLayoutFixed()) {
        if (info->addPage(paperRect_100mm(context_))) {
            updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
            host_.pageEditorPagesChanged(nullptr);
        }
        return;
    }
    auto creator = host_.pageEditorCurrentCreator();
    auto prototype = creator ? creator->getPrototypeLayout() : nullptr;
    if (prototype && info->addPageWithPrototypeLayout(1, *prototype, {}, false, nullptr, false)) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void LayoutPageEditor::addLastPage(const Completion& completion) {
    auto info = context_.pages();
    if (info && info->addLastPage(paperRect_100mm(context_))) {
        updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    }
}

void LayoutPageEditor::deletePage() {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    leaveMultiSelection();
    info->deletePage();
    // There is no completion here, so the shared fit cannot be used. A layout that is not fixed is
    // left to the host; a fixed one synchronises the setting and then fits directly.
    if (!host_.pageEditorIsCurrentLayoutFixed()) {
        host_.pageEditorPagesChanged(nullptr);
        return;
    }
    if (auto setting = context_.setting()) {
        setting->synchronizePrintSetting();
    }
    if (isBasedOnImageSize()) {
        fitCurrentSlotToPrintableRect();
    }
}

MQTResult LayoutPageEditor::addPageLayout(const Completion& completion,
                                          const std::shared_ptr<LayoutTypeInfo>& type,
                                          unsigned rows, unsigned columns, bool flag) {
    auto info = context_.pages();
    auto setting = context_.setting();
    auto creator = host_.pageEditorCreatorFor(type, rows, columns, flag);
    if (!info || !setting || !creator) {
        return MQTResult::Nothing;
    }
    const LayoutInfo::Pages pages = creator->getPages();
    // Asked before the pages go in, because afterwards the answer would concern the room that is
    // left. With five pages and room for three, the result is PagesPartlyAdded.
    const MQTResult result =
        info->canAddPage(pages.size()) ? MQTResult::Success : MQTResult::PagesPartlyAdded;
    const bool standard = setting->getLayoutCategoryType() == kCategoryStandard;
    auto center = setting->getCurrentCenterAlignment();
    // The alignment counts in the standard category only; elsewhere, or when none is set, the id
    // is 0.
    const CenterAlignmentID centerId = standard && center ? center->getId() : 0;
    const bool photoInfo =
        standard && context_.textSetting && context_.textSetting->isDisplayPrintPhotoInfo();
    // Both values are taken before the insertion, which the loop below compares against.
    const auto current = info->getCurrentLayoutPageInfo();
    const size_t countBefore = info->getLayoutPages().size();
    if (!info->addLayoutPages(pages, standard, centerId, paperRectOf(context_), photoInfo,
                              host_.pageEditorSwitchAlignment(), setting->getSlotSizeMax_100mm())) {
        return MQTResult::Nothing;
    }
    // The first inserted page follows the page that was current; a full
    // layout took none and keeps its current page.
    const auto all = info->getLayoutPages();
    // Stops one short of the end so that all[i + 1] exists. With pages A, B, C and B current,
    // inserting X and Y gives A, B, X, Y, C; the match at i = 1 makes X current.
    for (size_t i = 0; all.size() > countBefore && i + 1 < all.size(); ++i) {
        if (all[i] == current) {
            info->setCurrentLayoutPageInfo(all[i + 1]);
            break;
        }
    }
    updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    // Cleared after the fit, which has read the applying mode by then.
    if (standard && setting->getIsApplyingAllPages()) {
        setting->setIsApplyingAllPages(false);
    }
    auto currentType = host_.pageEditorCurrentLayoutType();
    if (!currentType || !currentType->isCustomizingLayout()) {
        const PresetLayoutType none = PresetLayoutNone;
        // The pointer refers to a local and is good for the duration of this call only.
        host_.pageEditorPagesChanged(&none);
    } else {
        host_.pageEditorCustomPagesChanged();
    }
    return result;
}

bool LayoutPageEditor::needToCreateNewPageAndSlotToAssignImage() const {
    auto info = context_.pages();
    auto type = host_.pageEditorCurrentLayoutType();
    auto setting = context_.setting();
    const TypeID category = setting ? setting->getLayoutCategoryType() : kCategoryStandard;
    // True only for a fixed layout whose current page has no empty slot while the list can take
    // another page. The nesting category and borderless print are left out.
    return info && type && info->canAddPage(1) &&
           (category == kCategoryStandard || category == kCategoryArrange) &&
           type->isFixedLayout() && !info->isExistEmptySlotOnCurrentPage() &&
           !isApplyBorderlessPrint();
}

bool LayoutPageEditor::addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                                      const Completion& completion) {
    auto info = context_.pages();
    if (!info) {
        return true;
    }
    auto creator = host_.pageEditorCurrentCreator();
    auto prototype = creator ? creator->getPrototypeLayout() : nullptr;
    // The result tells whether the images still need a place: true when there is no prototype or
    // the list took no page, false once the page has been added and the fit has run.
    if (!prototype || !info->addPageWithPrototypeLayout(0, *prototype, imageIDSets, true,
                                                        context_.imageRoot, isBasedOnImageSize())) {
        return true;
    }
    updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    return false;
}

} // namespace qmk::model
