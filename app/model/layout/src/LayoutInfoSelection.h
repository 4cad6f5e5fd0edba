// The slot selection of a page list by position on the current page: the
// current slot's index, the selected slots' indexes, selecting and deselecting
// by index, and keeping the current slot on the current page.
//
// Indexes are positions in the current page's slot list (drawing order).
#pragma once

#include "qmk/layout/LayoutInfoBase.h"

#include <vector>

namespace qmk::model {

class LayoutInfoSelection {
public:
    // The page list outlives this object.
    explicit LayoutInfoSelection(LayoutInfoBase& info);

    // 0 without a current page or slot; the slot count for a slot not on the page.
    size_t getCurrentSlotIndex() const;
    // The selected slots' indexes in selection order (the current one in
    // single selection); empty without a current page.
    std::vector<size_t> getCurrentSlotIndexes() const;
    // -1 without a current page or for a slot not on it.
    int getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const;
    // Nothing for an index beyond the current page's slots, or for the
    // current slot in single selection.
    void setCurrentImageSlotAtIndex(size_t index, bool makeCurrent);
    void removeImageSlotInfoAtIndex(size_t index);
    void removeImageSlotInfoAll();
    // A current slot that left the current page gives way to the page's
    // first slot; without a current page nothing is selected.
    void validateCurrentImageSlot();

private:
    LayoutInfoBase& info_;
};

} // namespace qmk::model
