// Builds the two item trees of the preview's context menu: the one of an
// image slot and the one beside the slots, with their enable and visibility
// rules taken from the settings records.
#pragma once

#include "qmk/presentation/preview/MenuItemPresentationModel.h"

namespace qmk::view_model {

class MenuItemFactory {
public:
    struct slotMenuItemSettings {
        bool canDelete = false;
        bool canCopy = false;
        bool canRotate = false;
        bool canChangeStackingOrder = false;
        bool alignCenterEnabled = false;
        bool alignCenterVisible = false;
        bool alignHorizontalCenterEnabled = false;
        bool alignVerticalCenterEnabled = false;
        bool alignVerticalCenterVisible = false;
    };
    struct outOfSlotMenuItemSettings {
        bool canCreateImageSlot = false;
        bool canPaste = false;
        bool autoArrangeEnabled = false;
        bool autoArrangeVisible = false;
    };
    using ItemList = MenuItemPresentationModel::ItemList;

    static std::shared_ptr<MenuItemPresentationModel> createMenuItem(MenuItem type, bool enabled);
    // Delete, copy, rotate (right, left), align (centre, horizontal centre,
    // vertical centre) and the stacking order (to front, to back).
    static ItemList createSlotMenuItem(const slotMenuItemSettings& settings);
    // A new image slot, paste and the automatic arrangement.
    static ItemList createOutOfSlotMenuItem(const outOfSlotMenuItemSettings& settings);
};

} // namespace qmk::view_model
