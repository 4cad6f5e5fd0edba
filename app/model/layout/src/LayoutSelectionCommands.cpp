// The selection, deleting and sorting of the current page's slots.
#include "qmk/layout/LayoutSelectionCommands.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Point.h"
#include "qmk/layout/LayoutCommandHost.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutQueries.h"
#include "qmk/layout/LayoutSetting.h"

namespace qmk::model {

// Sets a plain flag; no slot is touched here.
void LayoutSelectionCommands::setIsApplyAllSelectedImageSlot(bool all) {
    applyAllSelected_ = all;
}

bool LayoutSelectionCommands::getIsApplyAllSelectedImageSlot() const {
    return applyAllSelected_;
}

void LayoutSelectionCommands::setCurrentImageSlotInfoAtIndex(size_t index) {
    if (auto info = context_.pages()) {
        info->setCurrentImageSlotAtIndex(index, true);
    }
}

void LayoutSelectionCommands::setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) {
    auto info = context_.pages();
    if (!info || indexes.empty()) {
        return;
    }
    // The second argument is true for the last index alone: {4, 7, 9} passes false, false, true.
    // The single-index setter above passes true on its one call.
    for (size_t i = 0; i < indexes.size(); ++i) {
        info->setCurrentImageSlotAtIndex(indexes[i], i + 1 == indexes.size());
    }
}

void LayoutSelectionCommands::setIsMultiImageSlotSelectMode(bool on) {
    if (auto info = context_.pages()) {
        info->setIsMultiImageSlotSelectMode(on);
    }
}

void LayoutSelectionCommands::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    if (auto info = context_.pages()) {
        info->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    }
}

void LayoutSelectionCommands::removeImageSlotInfoAtIndex(size_t index) {
    if (auto info = context_.pages()) {
        info->removeImageSlotInfoAtIndex(index);
    }
}

void LayoutSelectionCommands::removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    // Multi-select mode is checked after each removal and switched back on if it is off, so a
    // non-empty list ends with a request for that mode. An empty list leaves the mode as it was.
    for (size_t index : indexes) {
        info->removeImageSlotInfoAtIndex(index);
        if (!info->getIsMultiImageSlotSelectMode()) {
            info->setIsMultiImageSlotSelectMode(true);
        }
    }
}

void LayoutSelectionCommands::removeImageSlotInfoAll() {
    if (auto info = context_.pages()) {
        info->removeImageSlotInfoAll();
    }
}

void LayoutSelectionCommands::selectAllImageSlotInCurrentPage() {
    auto info = context_.pages();
    // Area selection has priority: while it is active, neither the mode nor the selection changes.
    if (host_.layoutIsAreaSelectMode() || !info) {
        return;
    }
    auto page = info->getCurrentLayoutPageInfo();
    // A missing page counts as a page without slots, so the old selection is still cleared below.
    const size_t n = page ? page->numOfImageSlots() : 0;
    // With 0 or 1 slot the mode stays as it is. From 2 slots on it is switched on before the
    // indexes are selected one after another.
    if (n != 0 && n != 1) {
        setIsMultiImageSlotSelectMode(true);
    }
    // The old selection goes first, so the result is just 0 to n - 1; for n = 3 that is {0, 1, 2}.
    removeImageSlotInfoAll();
    if (n > 0) {
        std::vector<size_t> indexes(n);
        for (size_t i = 0; i < n; ++i) {
            indexes[i] = i;
        }
        setCurrentImageSlotInfoAtIndexes(indexes);
    }
}

bool LayoutSelectionCommands::canSelectAllImageSlotInCurrentPage() const {
    auto info = context_.pages();
    // A current slot is required, so a page without one offers neither select all nor deselect
    // all.
    return !host_.layoutIsAreaSelectMode() && info && info->getCurrentImageSlotInfo();
}

void LayoutSelectionCommands::deselectAllImageSlotInCurrentPage() {
    if (host_.layoutIsAreaSelectMode() || !context_.pages()) {
        return;
    }
    // Must be read before removeImageSlotInfoAll(), because the last index is selected again
    // afterwards. With {0, 2, 5}, slot 5 stays selected and multi-select mode is off.
    const std::vector<size_t> indexes = queries_.currentLayoutImageSlotIndexes();
    removeImageSlotInfoAll();
    setIsMultiImageSlotSelectMode(false);
    if (!indexes.empty()) {
        setCurrentImageSlotInfoAtIndex(indexes.back());
    }
}

bool LayoutSelectionCommands::canDeselectAllImageSlotInCurrentPage() const {
    return canSelectAllImageSlotInCurrentPage();
}

void LayoutSelectionCommands::deleteCurrentImageSlot() {
    // This check also covers the pointer used below, as it fails when there are no pages.
    if (!canDeleteCurrentImageSlot()) {
        return;
    }
    context_.pages()->deleteCurrentImageSlot();
    host_.layoutEditTurnsCustom();
}

bool LayoutSelectionCommands::canDeleteCurrentImageSlot() const {
    return context_.pages() && queries_.getCurrentImageSlot() &&
           queries_.isAvailableSlotOperation();
}

bool LayoutSelectionCommands::sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) {
    auto info = context_.pages();
    auto setting = context_.setting();
    if (!info) {
        return false;
    }
    if (setting) {
        // Refreshes paper size and the related values before the layout rectangle and the
        // out-of-range point are requested. Without a setting the sort still runs, but the
        // category steps below are skipped.
        setting->synchronizePrintSetting();
    }
    const bool sorted = info->sortSlotsOnCurrentPage(sorter, queries_.slotLayoutRect_100mm(),
                                                     queries_.getSortOutRangePoint());
    // A failed sort records nothing. After a successful one, nesting and arrange each record their
    // own value, and arrange alone also reports the edit through layoutEditTurnsCustom(). Other
    // categories do neither.
    if (sorted && setting) {
        const TypeID c = setting->getLayoutCategoryType();
        if (c == kCategoryNesting) {
            common::GAManager::instance().setParamString("PrintSetting", "Nesting", "FreeLayout");
        } else if (c == kCategoryArrange) {
            common::GAManager::instance().setParamString("PrintSetting", "Nesting", "PageLayout");
            host_.layoutEditTurnsCustom();
        }
    }
    return sorted;
}

bool LayoutSelectionCommands::sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) {
    auto info = context_.pages();
    // Added slots can be sorted in the nesting category alone; elsewhere the result is false.
    // Unlike the full sort, this one neither synchronises the print settings nor records a value.
    if (queries_.layoutCategoryType() != kCategoryNesting || !info) {
        return false;
    }
    return info->sortAdditionalSlotsOnCurrentPage(sorter, queries_.slotLayoutRect_100mm(),
                                                  queries_.getSortOutRangePoint());
}

} // namespace qmk::model
