// Stored properties of a layout's page list: the pages, the current page, the
// current image slot and the multi-slot selection, the paper orientation, page
// counters and the enablement of the page commands.
//
// The setters pass the object's own observer part as originator (the page
// direction passes none). The current page and slot, and every selected slot,
// are watched by this object.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutInfoBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(LayoutInfoBase)

public:
    using ImageSlots = std::vector<std::shared_ptr<ImageSlotInfo>>;
    using Pages = std::vector<std::shared_ptr<LayoutPageInfo>>;

    QMK_CHILD(ImageSlotInfo, CurrentImageSlotInfo, LayoutInfo_CurrentImageSlotInfo)

public:
    // With makeCurrent the slot also becomes the current slot; the selection
    // always takes it (see setFromObserverCurrentImageSlotInfos).
    void setCurrentImageSlotInfo(const std::shared_ptr<ImageSlotInfo>& slot, bool makeCurrent);

    // The selected slots in selection order; never announced.
    ImageSlots getCurrentImageSlotInfos() const { return currentImageSlotInfos_; }
    // Selects one slot: in single selection the selection becomes that slot;
    // in multi-selection the slot is added, or removed when already selected
    // (unless the skip flag is set).
    virtual void setFromObserverCurrentImageSlotInfos(const std::shared_ptr<ImageSlotInfo>& slot,
                                                      Observer* originator);
    void setForSelfCurrentImageSlotInfos(ImageSlots slots);
    // Multi-selection only: deselects the slot; the last remaining slot
    // becomes current.
    void removeImageSlotInfo(const std::shared_ptr<ImageSlotInfo>& slot);

    bool getIsMultiImageSlotSelectMode() const { return isMultiImageSlotSelectMode_; }
    // Switching off keeps the last selected slot as the only selection.
    void setIsMultiImageSlotSelectMode(bool on);
    bool getIsSkipRemoveSameSlotProcInMultiSelectedSlot() const { return isSkipRemoveSameSlot_; }
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) { isSkipRemoveSameSlot_ = skip; }
    void setForSelfIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
        isSkipRemoveSameSlot_ = skip;
    }

    QMK_PROPERTY(LayoutOrientation, PaperOrient, LayoutInfo_PaperOrient, LayoutOrientationPortrait)
    QMK_PROPERTY(bool, IsPageAddEnable, LayoutInfo_IsPageAddEnable, false)
    QMK_PROPERTY(bool, IsPageDeleteEnable, LayoutInfo_IsPageDeleteEnable, false)
    QMK_PROPERTY(bool, IsGotoPreviousPageEnable, LayoutInfo_IsGotoPreviousPageEnable, false)
    QMK_PROPERTY(bool, IsGotoNextPageEnable, LayoutInfo_IsGotoNextPageEnable, false)

public:
    Pages getLayoutPages() const { return m_LayoutPages; }
    // Ignores the same page objects in the same order.
    void setLayoutPages(Pages pages);
    virtual void setFromObserverLayoutPages(Pages pages, Observer* originator);
    // Moves the child observers from the old pages to the new ones.
    void setForSelfLayoutPages(Pages pages);
    void notifyLayoutPagesChanged(Observer* originator);

    QMK_CHILD(LayoutPageInfo, CurrentLayoutPageInfo, LayoutInfo_CurrentLayoutPageInfo)
    // A copy of the current page's image slots.
    QMK_MIRROR(CurrentLayoutPageInfo, ImageSlots, CurrentImageSlots, ImageSlots,
               LayoutPageInfo_ImageSlots, LayoutInfo_ObservingCurrentImageSlots)
    QMK_PROPERTY(uint32_t, TotalPageCount, LayoutInfo_TotalPageCount, 0)
    QMK_PROPERTY(uint32_t, CurrentPageNum, LayoutInfo_CurrentPageNum, 0)
    QMK_PROPERTY(bool, IsExistEffectivePage, LayoutInfo_IsExistEffectivePage, false)

public:
    PreviewOrientID getCurrentPageDirection() const { return m_CurrentPageDirection; }
    // Announced without an originator.
    void setCurrentPageDirection(PreviewOrientID direction);
    virtual void setFromObserverCurrentPageDirection(PreviewOrientID direction,
                                                     Observer* originator);
    void setForSelfCurrentPageDirection(PreviewOrientID direction) {
        m_CurrentPageDirection = direction;
    }
    void notifyCurrentPageDirectionChanged(Observer* originator);

    // Watches every page and slot on behalf of another observer; not owned.
    void addObserverForChildrenRecursive(Observer* observer);
    void removeObserverForChildrenRecursive(Observer* observer);

protected:
    virtual void onLayoutPagesChanged() {}
    virtual void onCurrentPageDirectionChanged() {}

    Pages m_LayoutPages;
    PreviewOrientID m_CurrentPageDirection = 0;

private:
    ImageSlots currentImageSlotInfos_;
    bool isMultiImageSlotSelectMode_ = false;
    bool isSkipRemoveSameSlot_ = false;
    std::vector<Observer*> childObservers_;
};

} // namespace qmk::model
