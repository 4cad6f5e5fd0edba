/*
 * Maps each context menu entry to the string resource key of its title. The switch has no default,
 * so an entry without a case, like None, drops to the empty string at the end.
 */
#include "qmk/presentation/preview/MenuItem.h"

namespace qmk::view_model {

// The result points at a string literal, so callers neither free it nor worry about its lifetime.
// An unnamed entry yields "" and not null, which lets the result be used as a string without a
// null check.
const char* menuItemTitleKey(MenuItem item) {
    switch (item) {
    // Both ways of creating an image slot share one title, so the key cannot be mapped back to a
    // single MenuItem.
    case MenuItem::CreateImageSlot:
    case MenuItem::CreateEmptyImageSlot:
        return "IDS_MAIN_RCLICKMENU_CREATE_IMAGE_SLOT";
    case MenuItem::CreateTextSlot:
        return "IDS_MAIN_RCLICKMENU_CREATE_TEXT_SLOT";
    case MenuItem::Delete:
        return "IDS_MAIN_RCLICKMENU_DELETE";
    case MenuItem::Copy:
        return "IDS_MAIN_RCLICKMENU_COPY";
    case MenuItem::Paste:
        return "IDS_MAIN_RCLICKMENU_PASTE";
    case MenuItem::Rotate:
        return "IDS_MAIN_RCLICKMENU_ROTATE";
    case MenuItem::RotateRight:
        return "IDS_TOOLTIP_TOOLS_ROTATE_RIGHT";
    case MenuItem::RotateLeft:
        return "IDS_TOOLTIP_TOOLS_ROTATE_LEFT";
    case MenuItem::SlotOrder:
        return "IDS_MAIN_MENU_EDIT_SLOT_ORDER";
    case MenuItem::BringToFront:
        return "IDS_MAIN_RCLICKMENU_TO_FRONT";
    case MenuItem::SendToBack:
        return "IDS_MAIN_RCLICKMENU_TO_BACK";
    case MenuItem::AutoArrange:
        return "IDS_MAIN_MENU_AUTOMATIC_ARRAY";
    case MenuItem::Align:
        return "IDS_MAIN_MENU_ALIGN";
    case MenuItem::AlignCenter:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER";
    case MenuItem::AlignHorizontalCenter:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_HCENTER";
    case MenuItem::AlignVerticalCenter:
        return "IDS_MAIN_LAYOUT_ALIGNMENT_VCENTER";
    case MenuItem::None:
        break;
    }
    return "";
}

} // namespace qmk::view_model
