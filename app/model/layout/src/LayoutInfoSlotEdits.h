// Edits of the image slots of a page list's current page and selection: new
// slots, deleting, turning the images, stacking order, the aspect-ratio
// switch, image assignment and sorting. Each does nothing (or answers false or
// none) without a current page.
#pragma once

#include "LayoutInfoRotations.h"
#include "LayoutInfoSelection.h"
#include "LayoutInfoTextSlots.h"

#include "qmk/common/ImageSize.h"
#include "qmk/layout/LayoutInfo.h"

namespace qmk::model {

class LayoutInfoSlotEdits {
public:
    using SlotMaker = LayoutInfo::SlotMaker;

    // The page list and the other objects outlive this one.
    LayoutInfoSlotEdits(LayoutInfoBase& info, const LayoutInfoSelection& selection,
                        const LayoutInfoTextSlots& texts, const LayoutInfoRotations& rotations);

    // The slot the maker puts on the current page becomes selected, and
    // current with select.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const SlotMaker& maker, bool select);
    // Turned as the image's shape asks; made current.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const Rect& rect, const Size& imageSize,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                bool isInscribed);
    std::shared_ptr<ImageSlotInfo> addImageSlot(const Rect& rect, bool isAspectRatioFixed,
                                                ImageRotate rotate, RelativeImageRotate relative,
                                                bool isInscribed,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                bool select);
    // Every selected slot in multi-selection, which then ends.
    void deleteCurrentImageSlot();
    // On every page; the current slot is announced again.
    void removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images);
    void rotateCurrentImage(RotateOperation operation);
    // The selected slots keep their order among themselves.
    void changeCurrentImageSlotZOrder(ZOrderOperation operation);
    // True when any selected slot changed.
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed);
    // The slot given the image becomes the only selection.
    void assignFirstEmptyImageSlotOnCurrentPage(const std::shared_ptr<ImageSize>& imageSize,
                                                const std::shared_ptr<ImageIDSet>& imageIDSet);
    void assignSlotInfoAtPosition(const Point& point, const std::shared_ptr<ImageSize>& imageSize,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const std::function<bool(const Size&)>& useImageSize);
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet);
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                const Point& outOfRange);
    bool sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                          const Point& outOfRange);

private:
    LayoutInfoBase& info_;
    const LayoutInfoSelection& selection_;
    const LayoutInfoTextSlots& texts_;
    const LayoutInfoRotations& rotations_;
};

} // namespace qmk::model
