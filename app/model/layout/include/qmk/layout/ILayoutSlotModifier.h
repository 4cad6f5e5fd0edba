// Edits of the slots of the current page: copy and paste, turning, stacking
// order, sorting, moving by position or margin and centring.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>

namespace qmk::model {

class ILayoutSlotSorter;
class Point;

class ILayoutSlotModifier {
public:
    virtual ~ILayoutSlotModifier() = default;

    virtual bool canCreateImageSlotOnCurrentPage() const = 0;
    // Copies the current slot, or every selected slot in multiple selection.
    virtual void copyCurrentImageSlot() = 0;
    // The flag is passed to the image root's maximum use count check.
    virtual bool canPasteImageSlotOnCurrentPage(bool includingCurrent) const = 0;
    virtual bool canPasteImageSlotsOnCurrentPage() const = 0;
    // One image per copy, in the order of the copies; an empty list pastes
    // them without images.
    virtual MQTResult pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                                     const ILayoutSlotSorter& sorter) = 0;
    // Turns the slots by a quarter turn on the page, and their images with them.
    virtual void rotateCurrentImageSlot(RotateOperation operation) = 0;
    // Turns the images of the current slot or the selection, not the slots.
    virtual void rotateCurrentImage(RotateOperation operation) = 0;
    virtual void setCurrentImageSlotInscribed(bool inscribed) = 0;
    virtual void changeCurrentImageSlotZOrder(ZOrderOperation operation) = 0;
    virtual bool sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) = 0;
    virtual void moveCurrentImageSlot(int32_t value, RectOriginType type) = 0;
    virtual void changeCurrentImageSlotMargin(int32_t margin, MarginType type) = 0;
    // A drag: the other selected slots follow by the displacement made.
    virtual void moveCurrentImageSlot(const Point& point) = 0;
    virtual void moveCurrentImageSlotByRightMargin(int32_t margin) = 0;
    virtual void moveCurrentImageSlotByBottomMargin(int32_t margin) = 0;
    virtual void alignCenter() = 0;
    virtual void alignVerticalCenter() = 0;
    virtual void alignHorizontalCenter() = 0;
};

} // namespace qmk::model
