// Image slots made on the current page: where a new slot lies and how big it
// may be, room made for it by appending a page, the arranger of the nesting
// category, the stacking order of the current slot and the copy of the
// registration marks handed out.
#include "qmk/layout/LayoutNewSlotEditor.h"

#include "LayoutEditorGeometry.h"

#include "qmk/common/ImageSize.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/printjob/RegistrationMarks.h"

namespace qmk::model {

// ---- what the slot commands read of the context

TypeID LayoutNewSlotEditor::layoutCategory() const {
    auto setting = context_.setting();
    // Without a setting the category counts as standard, so a new slot goes to the paper's centre
    // and the stacking order cannot be changed.
    return setting ? setting->getLayoutCategoryType() : kCategoryStandard;
}

bool LayoutNewSlotEditor::isAvailableSlotOperation() const {
    auto setting = context_.setting();
    return setting && setting->isAvailableSlotOperation();
}

bool LayoutNewSlotEditor::isSelectMulti() const {
    auto info = context_.pages();
    return info && info->getIsMultiImageSlotSelectMode();
}

void LayoutNewSlotEditor::leaveMultiSelection() const {
    if (isSelectMulti()) {
        // isSelectMulti is true only when there is a page list, which is why the pointer is not
        // tested again here.
        context_.pages()->setIsMultiImageSlotSelectMode(false);
    }
}

bool LayoutNewSlotEditor::isTypeLayout() const {
    // The free categories. They differ from the others twice below: a full page is not followed by
    // a new one on its own, and a new slot starts in the corner.
    const TypeID c = layoutCategory();
    return c == kCategoryArrange || c == kCategoryNesting;
}

// ---- new slots

MQTResult LayoutNewSlotEditor::prepareForAssignImageToNewSlot() {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    if (!page) {
        return MQTResult::Nothing;
    }
    // Room on the current page is asked for first, so a list at its page limit still takes slots
    // while that page has space.
    if (page->canAddImageSlot(1)) {
        return MQTResult::Success;
    }
    // Tested before the category, so a free layout that can take no more pages answers PageFull,
    // not NoPageAdded.
    if (!info->canAddPage(1)) {
        return MQTResult::PageFull;
    }
    // A page could be added, but in a free layout that is left to the caller, who can tell this
    // case by the result.
    if (isTypeLayout()) {
        return MQTResult::NoPageAdded;
    }
    info->addLastEmptyPage();
    return MQTResult::Success;
}

MQTResult LayoutNewSlotEditor::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                    const std::shared_ptr<ImageSize>& imageSize,
                                                    const Size& slotSize, bool inscribed,
                                                    const ILayoutSlotSorter& sorter,
                                                    const Completion& completion) {
    // Has to come before the slot is made, since it may append the page the slot needs. Its
    // failure is passed on with no slot added and the host not told.
    const MQTResult prepared = prepareForAssignImageToNewSlot();
    if (prepared != MQTResult::Success) {
        return prepared;
    }
    std::shared_ptr<ImageSlotInfo> slot;
    if (isTypeLayout()) {
        // Free layouts start a slot at the paper's top-left corner, as the
        // unturned paper sees it.
        const Size onSheet = slotSizeOnSheet(slotSize, imageSize.get());
        Rect rect(0, 0, onSheet.getWidth(), onSheet.getHeight());
        if (context_.rotate90 && context_.rotate90->isActualRotate90Angle()) {
            rect = context_.rotate90->rotateRectOnCurrentPaper(true, rect);
        }
        // No larger than the sheet's printable area; the corner stays.
        const Rect fitted = keptOnSheet(rect);
        // The size comes from the fitted rectangle but the position from the turned one, so
        // fitting cannot pull the slot out of its corner.
        rect = Rect(rect.getLeft(), rect.getTop(), fitted.getWidth(), fitted.getHeight());
        // Recentring is off: a slot cut down to the largest size would otherwise move inwards,
        // away from the corner.
        slot = addImageSlot(imageIDSet, rect, imageSize, inscribed, false);
    } else {
        slot = addImageSlotAtPaperCenter(imageIDSet, imageSize, slotSize, inscribed, completion);
    }
    if (slot) {
        host_.pageEditorSortAddedSlots(sorter);
    }
    // Told even when no slot came back, since the preparation may already have appended a page.
    host_.pageEditorPagesChanged(nullptr);
    return MQTResult::Success;
}

MQTResult LayoutNewSlotEditor::assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                    const std::shared_ptr<ImageSize>& imageSize,
                                                    const Point& center, const Size& slotSize,
                                                    bool inscribed, const ILayoutSlotSorter& sorter,
                                                    const Completion& completion) {
    const MQTResult prepared = prepareForAssignImageToNewSlot();
    if (prepared != MQTResult::Success) {
        return prepared;
    }
    if (addImageSlot(imageIDSet, center, imageSize, slotSize, inscribed)) {
        // The fit works on the page list's current slot and can change its rectangle, so it runs
        // before the sorter sees the slots.
        pages_.updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(completion);
        host_.pageEditorSortAddedSlots(sorter);
    }
    host_.pageEditorPagesChanged(nullptr);
    return MQTResult::Success;
}

std::shared_ptr<ImageSlotInfo> LayoutNewSlotEditor::addImageSlotAtPaperCenter(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const Size& slotSize, bool inscribed, const Completion& completion) {
    const Rect paper = paperRect_100mm(context_);
    // Measured from the paper's own corner, as only width and height are used: a paper of 2100 by
    // 2970 has its centre at (1050, 1485).
    const Point center(paper.getWidth() / 2, paper.getHeight() / 2);
    // A photograph larger than the sheet (its own size at a low resolution)
    // is made to fit the sheet, and the slot lies on the printable area.
    auto slot = addImageSlot(imageIDSet, keptOnSheet(rectAround(center, imageSize, slotSize)),
                             imageSize, inscribed, false);
    if (slot) {
        pages_.updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(completion);
    }
    return slot;
}

std::shared_ptr<ImageSlotInfo>
LayoutNewSlotEditor::addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const Point& center, const std::shared_ptr<ImageSize>& imageSize,
                                  const Size& slotSize, bool inscribed) {
    // Recentring is on, so a slot that is cut down still lies around the requested centre as far
    // as the paper allows.
    return addImageSlot(imageIDSet, rectAround(center, imageSize, slotSize), imageSize, inscribed,
                        true);
}

Rect LayoutNewSlotEditor::rectAround(const Point& center,
                                     const std::shared_ptr<ImageSize>& imageSize,
                                     const Size& slotSize) const {
    // The size may be turned by the calculator first and by slotSizeOnSheet after it. The latter
    // leaves the size alone while the calculator reports an actual 90 degree angle, which keeps it
    // from undoing the first turn. imageSize may be null, as it is for an empty slot.
    const Size size = context_.rotate90
                          ? context_.rotate90->rotateSizeIfNeeds(slotSize, imageSize.get())
                          : Size(slotSize.getWidth(), slotSize.getHeight());
    return Rect(Point(0, 0), slotSizeOnSheet(size, imageSize.get())).moveCenterToPoint(center);
}

Rect LayoutNewSlotEditor::keptOnSheet(const Rect& rect) const {
    return fitOnto(rect, sheetAreaOf(context_));
}

std::shared_ptr<ImageSlotInfo>
LayoutNewSlotEditor::addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Rect& rect,
                                  const std::shared_ptr<ImageSize>& imageSize, bool inscribed,
                                  bool recenter) {
    auto info = context_.pages();
    if (!info) {
        return nullptr;
    }
    const Rect paper = paperRect_100mm(context_);
    const Size maxSize = newSlotMaxSize_100mm();
    Rect limited = LayoutCalc::limitRect(rect, paper, maxSize);
    // Limiting can shrink the rectangle away from its centre. A 300 by 200 request at (0, 0) cut
    // to 200 by 100 is moved to (50, 50), around the old centre (150, 100). The second limiting is
    // needed because that move may carry it past the paper's edge.
    if (recenter) {
        limited =
            LayoutCalc::limitRect(limited.moveCenterToPoint(rect.centerPoint()), paper, maxSize);
    }
    // An unknown image size is handed on as 0 by 0.
    const Size image = imageSize ? Size(imageSize->width, imageSize->height) : Size(0, 0);
    return info->addImageSlot(limited, image, imageIDSet, inscribed);
}

Size LayoutNewSlotEditor::slotSizeOnSheet(const Size& slotSize, const ImageSize* imageSize) const {
    const Size same(slotSize.getWidth(), slotSize.getHeight());
    auto info = context_.pages();
    // A turn is considered only for a landscape page whose paper is not already turned by the
    // calculator. An image that is missing, empty or square has no long side to go by, so the slot
    // keeps its size.
    if (!info || info->getPaperOrient() != LayoutOrientationLandscape || !imageSize ||
        imageSize->width == 0 || imageSize->height == 0 || imageSize->width == imageSize->height ||
        (context_.rotate90 && context_.rotate90->isActualRotate90Angle())) {
        return same;
    }
    const Rect paper = paperRect_100mm(context_);
    if (paper.getWidth() >= paper.getHeight()) {
        // A sheet lying across carries the landscape page as it lies.
        return same;
    }
    // Here a landscape page lies on an upright sheet. An image of 6000 by 4000 with a slot of 150
    // by 100 are both wide, so the slot becomes 100 by 150. A slot of 100 by 150 already differs
    // from the image and stays, as does a square one.
    const bool imageWide = imageSize->width > imageSize->height;
    const bool slotWide = slotSize.getWidth() > slotSize.getHeight();
    if (slotSize.getWidth() == slotSize.getHeight() || imageWide != slotWide) {
        return same;
    }
    return Size(slotSize.getHeight(), slotSize.getWidth());
}

Size LayoutNewSlotEditor::newSlotMaxSize_100mm() const {
    auto setting = context_.setting();
    const Size settingMax =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    // The largest size is turned along with the paper, so that its width is compared with the
    // slot's width as it lies on the sheet.
    return context_.rotate90 ? context_.rotate90->rotateSizeIfNeeds(settingMax) : settingMax;
}

bool LayoutNewSlotEditor::addEmptyImageSlot(const Point& center, const Size& size, bool inscribed) {
    auto info = context_.pages();
    // Looks at the current page alone and appends none, unlike prepareForAssignImageToNewSlot.
    // Multi-selection is left after this test, so a refusal does not disturb it.
    if (!info || !info->canAddImageSlotOnCurrentPage(1)) {
        return false;
    }
    leaveMultiSelection();
    // A slot put at a chosen place lies on the printable area; one at the
    // origin is the arranger's to place.
    const bool atOrigin = center.getX() == 0 && center.getY() == 0;
    auto slot = atOrigin ? addImageSlot(nullptr, center, nullptr, size, inscribed)
                         : addImageSlot(nullptr, keptOnSheet(rectAround(center, nullptr, size)),
                                        nullptr, inscribed, false);
    // A slot put at a chosen place stays there when the arranger runs.
    if (slot && !atOrigin) {
        slot->setIsOrdered();
    }
    // Centring may move slots, so it is done before the host hears of the change.
    slots_.repositionImageOnCenteringMode(host_.pageEditorSwitchAlignment());
    host_.pageEditorPagesChanged(nullptr);
    return slot != nullptr;
}

// ---- stacking order

bool LayoutNewSlotEditor::canFrontBackCurrentImageSlot() const {
    auto info = context_.pages();
    // The standard category is refused even when slot operations are available, and so is a
    // missing setting.
    return info && info->getCurrentImageSlotInfo() && isAvailableSlotOperation() &&
           layoutCategory() != kCategoryStandard;
}

void LayoutNewSlotEditor::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    if (auto info = context_.pages()) {
        // The current slot is left to the page list to find; canFrontBackCurrentImageSlot is not
        // consulted here.
        info->changeCurrentImageSlotZOrder(operation);
        host_.pageEditorPagesChanged(nullptr);
    }
}

// ---- registration marks

std::shared_ptr<RegistrationMarks> LayoutNewSlotEditor::cloneRegistrationMarks() const {
    auto setting = context_.setting();
    auto marks = setting ? setting->getRegistrationMarks() : nullptr;
    // The setting's own marks are not handed out, so a caller that replaces or edits its object
    // does not work on the setting's one.
    return marks ? RegistrationMarks::create(*marks) : nullptr;
}

} // namespace qmk::model
