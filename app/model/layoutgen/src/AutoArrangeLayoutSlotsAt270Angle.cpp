/*
 * Arranges slots in a coordinate system turned by 90 degrees, reusing the ordinary sorter. New
 * slot objects are made and their rotation reset, the inner sorter places them using turned
 * margins, area and start point, and the results are rotated back. Only on success does the
 * caller's list receive the new objects, so pointers to the earlier slots then no longer refer to
 * its members.
 */
#include "AutoArrangeLayoutSlotsAt270Angle.h"

#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"

namespace qmk::model {

// The margin is fixed, so it is turned once here, whereas area and start are turned on each call.
AutoArrangeLayoutSlotsAt270Angle::AutoArrangeLayoutSlotsAt270Angle(
    const Margin& margin, bool reorder, const IRotate90AngleCalculator& rotate90,
    const ImageTextSlotRectCalculator& photoInfo)
    : rotate90_(rotate90)
    , photoInfo_(photoInfo)
    , inner_(rotate90.rotateMargin(false, margin), reorder) {}

// Rebuilds the text slot from the image slot's current rect, so it must run after the slot has
// been rotated or reset. Slots without photo information do not gain any.
void AutoArrangeLayoutSlotsAt270Angle::reattachPhotoInfo(ImageSlotInfo& slot, bool turned) const {
    if (!slot.hasPhotoInfoSlot()) {
        return;
    }
    // Read before the detach, so the new text slot gets the same image and item as the old one.
    const auto rect = slot.getRect_100mm();
    const auto id = slot.getImageID();
    const ImageID imageID = id ? *id : ImageID();
    const int item = slot.getImageItemID();
    slot.detachPhotoInfoSlot();
    slot.attachPhotoInfoSlotWithRotate90Angle(turned, rect ? *rect : Rect(0, 0, 0, 0), imageID,
                                              item, &photoInfo_);
}

// Null slots are skipped, so the result may be shorter than the input.
ILayoutSlotSorter::Slots AutoArrangeLayoutSlotsAt270Angle::preprocess(const Slots& slots) const {
    Slots copies;
    copies.reserve(slots.size());
    for (const auto& slot : slots) {
        if (!slot) {
            continue;
        }
        auto copy = ImageSlotInfo::create(*slot);
        rotate90_.resetRotateImageSlot(*copy);
        reattachPhotoInfo(*copy, false);
        copies.push_back(copy);
    }
    return copies;
}

void AutoArrangeLayoutSlotsAt270Angle::postprocess(Slots& copies) const {
    // No null check is needed: preprocess adds no null slots and the inner sorter's write-back
    // skips them.
    for (const auto& copy : copies) {
        rotate90_.rotateImageSlot(*copy);
        reattachPhotoInfo(*copy, true);
    }
}

bool AutoArrangeLayoutSlotsAt270Angle::sortSlots(Slots& slots, const Rect& area,
                                                 const Point& start) const {
    Slots copies = preprocess(slots);
    const bool arranged = inner_.sortSlots(copies, rotate90_.rotateRectOnCurrentPaper(false, area),
                                           rotate90_.rotatePoint(start));
    if (arranged) {
        postprocess(copies);
        slots = std::move(copies);
    }
    return arranged;
}

bool AutoArrangeLayoutSlotsAt270Angle::sortAdditionalSlots(const Slots& placed, Slots& additional,
                                                           const Rect& area,
                                                           const Point& start) const {
    // These copies only show the inner sorter which space is taken; they are discarded, so only
    // the additional slots are rotated back and returned.
    const Slots placedCopies = preprocess(placed);
    Slots copies = preprocess(additional);
    const bool arranged = inner_.sortAdditionalSlots(
        placedCopies, copies, rotate90_.rotateRectOnCurrentPaper(false, area),
        rotate90_.rotatePoint(start));
    if (arranged) {
        postprocess(copies);
        additional = std::move(copies);
    }
    return arranged;
}

} // namespace qmk::model
