/*
 * Assembles the two context menus of the preview, one for a click on a slot and one for a click
 * outside the slots. Settings structs supply the enabled and visible flags, and nothing here
 * queries the layout itself. Leaves go through createMenuItem, while submenu parents are made
 * directly from a type and a list of children. The order of each returned list is the order of its
 * entries.
 */
#include "qmk/presentation/preview/MenuItemFactory.h"

namespace qmk::view_model {

std::shared_ptr<MenuItemPresentationModel> MenuItemFactory::createMenuItem(MenuItem type,
                                                                           bool enabled) {
    auto item = MenuItemPresentationModel::create(type);
    item->setIsEnabled(enabled);
    return item;
}

MenuItemFactory::ItemList MenuItemFactory::createSlotMenuItem(const slotMenuItemSettings& s) {
    // The visibility flag is separate from the enabled flag that createMenuItem sets, so these
    // entries are built before the list, where a second setter can still reach them.
    auto alignCenter = createMenuItem(MenuItem::AlignCenter, s.alignCenterEnabled);
    alignCenter->setIsVisibility(s.alignCenterVisible);
    auto alignHorizontal =
        createMenuItem(MenuItem::AlignHorizontalCenter, s.alignHorizontalCenterEnabled);
    auto alignVertical =
        createMenuItem(MenuItem::AlignVerticalCenter, s.alignVerticalCenterEnabled);
    alignVertical->setIsVisibility(s.alignVerticalCenterVisible);
    return {
        createMenuItem(MenuItem::Delete, s.canDelete),
        createMenuItem(MenuItem::Copy, s.canCopy),
        MenuItemPresentationModel::create(MenuItem::Rotate,
                                          {createMenuItem(MenuItem::RotateRight, s.canRotate),
                                           createMenuItem(MenuItem::RotateLeft, s.canRotate)}),
        MenuItemPresentationModel::create(MenuItem::Align,
                                          {alignCenter, alignHorizontal, alignVertical}),
        MenuItemPresentationModel::create(
            MenuItem::SlotOrder, {createMenuItem(MenuItem::BringToFront, s.canChangeStackingOrder),
                                  createMenuItem(MenuItem::SendToBack, s.canChangeStackingOrder)}),
    };
}

MenuItemFactory::ItemList
MenuItemFactory::createOutOfSlotMenuItem(const outOfSlotMenuItemSettings& s) {
    // The same pointer goes into the list below, so the visibility set here is what the menu
    // receives.
    auto arrange = createMenuItem(MenuItem::AutoArrange, s.autoArrangeEnabled);
    arrange->setIsVisibility(s.autoArrangeVisible);
    return {createMenuItem(MenuItem::CreateEmptyImageSlot, s.canCreateImageSlot),
            createMenuItem(MenuItem::Paste, s.canPaste), arrange};
}

} // namespace qmk::view_model
