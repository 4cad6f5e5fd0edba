// Stored properties of a layout page: its image slots in stacking order (index
// 0 at the back) and its text input slots.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/TextSlotInfo.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutPageInfoBase : public Observable {
    QMK_MODEL_BASE(LayoutPageInfoBase)

public:
    using ImageSlots = std::vector<std::shared_ptr<ImageSlotInfo>>;
    using TextSlots = std::vector<std::shared_ptr<TextSlotInfo>>;

    ImageSlots getImageSlots() const { return m_ImageSlots; }
    // Ignores a list of the same slot objects in the same order.
    void setImageSlots(ImageSlots slots);
    virtual void setFromObserverImageSlots(ImageSlots slots, Observer* originator);
    // Moves the child observers from the old slots to the new ones.
    void setForSelfImageSlots(ImageSlots slots);
    void notifyImageSlotsChanged(Observer* originator);

    QMK_PROPERTY(TextSlots, TextSlots, LayoutPageInfo_TextSlots)

public:
    // Watches every image slot (and its rectangle) on behalf of a parent's
    // observer; duplicates allowed, not owned.
    void addObserverForChildrenRecursive(Observer* observer);
    void removeObserverForChildrenRecursive(Observer* observer);

protected:
    virtual void onImageSlotsChanged() {}
    ImageSlots m_ImageSlots;
    std::vector<Observer*> childObservers_;
};

} // namespace qmk::model
