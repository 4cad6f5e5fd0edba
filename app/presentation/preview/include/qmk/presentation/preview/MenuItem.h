// The commands of the preview's context menus. The user interface shows each
// under the title of its text key (MenuItemTitles), tags the native entry
// with the value and hands the value back when the entry is chosen.
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class MenuItem : int32_t {
    None = 0,
    CreateImageSlot = 1,
    CreateEmptyImageSlot = 2,
    CreateTextSlot = 3,
    Delete = 4,
    Copy = 5,
    Paste = 6,
    Rotate = 7,
    RotateRight = 8,
    RotateLeft = 9,
    SlotOrder = 10,
    BringToFront = 11,
    SendToBack = 12,
    AutoArrange = 13,
    Align = 14,
    AlignCenter = 15,
    AlignHorizontalCenter = 16,
    AlignVerticalCenter = 17,
};

// The text key of the entry's title; empty for a value outside 1 to 17.
const char* menuItemTitleKey(MenuItem item);

} // namespace qmk::view_model
