// The layout document's selection of slots on the current page, deleting the
// current slot and sorting the page's slots, made on the page list of its
// LayoutContext.
#pragma once

#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutSlotModifier.h"

#include <vector>

namespace qmk::model {

class ILayoutCommandHost;
class ILayoutSlotSorter;
class LayoutQueries;
struct LayoutContext;

class LayoutSelectionCommands : public virtual ILayoutModifier, public virtual ILayoutSlotModifier {
public:
    // All outlive the commands; the queries are the document's own.
    LayoutSelectionCommands(ILayoutCommandHost& host, const LayoutContext& context,
                            const LayoutQueries& queries)
        : host_(host)
        , context_(context)
        , queries_(queries) {}

    void setCurrentImageSlotInfoAtIndex(size_t index) override;
    void setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    void setIsApplyAllSelectedImageSlot(bool all) override;
    bool getIsApplyAllSelectedImageSlot() const;
    void removeImageSlotInfoAtIndex(size_t index) override;
    void removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) override;
    void removeImageSlotInfoAll() override;
    // Neither does anything in area-selection mode.
    void selectAllImageSlotInCurrentPage() override;
    bool canSelectAllImageSlotInCurrentPage() const;
    void deselectAllImageSlotInCurrentPage() override;
    bool canDeselectAllImageSlotInCurrentPage() const;
    // Turns the layout custom.
    void deleteCurrentImageSlot();
    bool canDeleteCurrentImageSlot() const;
    // Sorting an arranged page turns the layout custom.
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) override;
    // Only in nesting.
    bool sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) override;

private:
    ILayoutCommandHost& host_;
    const LayoutContext& context_;
    const LayoutQueries& queries_;
    bool applyAllSelected_ = false;
};

} // namespace qmk::model
