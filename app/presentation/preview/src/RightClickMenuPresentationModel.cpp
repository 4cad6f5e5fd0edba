/*
 * Fills and shows the preview's right-click menu and carries out the chosen entry. show asks the
 * current layout and the copy service which entries apply, then publishes the list, the position
 * and the visible flag. onSelectMenu later sends the choice to a slot service; creating and
 * pasting a slot reuse the position stored by show, converted back to page coordinates. Model and
 * mediator come from the base class and may be missing at any time.
 */
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/layout/Layout.h"

#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MenuItemFactory.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"

namespace qmk::view_model {

namespace {

// The preview operation service of the mediator's application services,
// made for one call; none before start-up made them.
std::unique_ptr<application_service::PreviewOperationService>
rightClickOperations(const model::MainMediator& mediator) {
    return door::previewOperationService(mediator);
}

RightClickMenuPresentationModel::PasteAvailabilityHandler& pasteAvailabilityHandler() {
    // One handler is shared by all instances and created on first use, which avoids depending on
    // the initialisation order of static objects.
    static RightClickMenuPresentationModel::PasteAvailabilityHandler handler;
    return handler;
}

} // namespace

std::shared_ptr<RightClickMenuPresentationModel>
RightClickMenuPresentationModel::create(VisualPresentationModel* parent) {
    return createInstance<RightClickMenuPresentationModel, RightClickMenuPresentationModelBase>(
        parent);
}

// Replaces the shared handler for every menu. An empty handler turns the paste notification in
// copySlot off.
void RightClickMenuPresentationModel::setPasteAvailabilityHandler(
    PasteAvailabilityHandler handler) {
    pasteAvailabilityHandler() = std::move(handler);
}

void RightClickMenuPresentationModel::show(const model::PointDouble& point, bool isSlotArea,
                                           SlotType) {
    auto position = PointDoublePresentationModel::create(point.getX(), point.getY());
    const auto model = getModel();
    // Without a model there is no layout, and the settings below then keep their defaults.
    const auto layout = model ? model->getLayout() : nullptr;
    if (isSlotArea) {
        // A click on a slot offers actions on the current slot, so that slot must have been made
        // current before show is called.
        MenuItemFactory::slotMenuItemSettings settings;
        if (layout) {
            settings.canDelete = layout->canDeleteCurrentImageSlot();
            settings.canCopy = layout->canCopyCurrentImageSlot();
            settings.canRotate = layout->canRotateCurrentImageSlot();
            settings.canChangeStackingOrder = layout->canFrontBackCurrentImageSlot();
            settings.alignCenterEnabled = layout->getIsAlignSlotCenterEnable();
            settings.alignCenterVisible = layout->getIsAlignSlotCenterVisibility();
            settings.alignHorizontalCenterEnabled = layout->getIsAlignSlotHorizontalCenterEnable();
            settings.alignVerticalCenterEnabled = layout->getIsAlignSlotVerticalCenterEnable();
            settings.alignVerticalCenterVisible = layout->getIsAlignSlotVerticalCenterVisibility();
        }
        setMenuList(MenuItemFactory::createSlotMenuItem(settings));
    } else {
        MenuItemFactory::outOfSlotMenuItemSettings settings;
        const auto mediator = getMediator();
        // Outside a slot the entries for creating and pasting depend on the copy service rather
        // than the layout, so they can be set even when there is no layout.
        if (const auto copy = mediator ? door::layoutSlotCopyService(*mediator) : nullptr) {
            settings.canCreateImageSlot = copy->canCreateImageSlot();
            settings.canPaste = copy->canPasteImageSlot();
        }
        if (layout) {
            settings.autoArrangeEnabled = layout->getIsAutoArrangeSlotEnable();
            settings.autoArrangeVisible = layout->getIsAutoArrangeSlotVisibility();
        }
        setMenuList(MenuItemFactory::createOutOfSlotMenuItem(settings));
    }
    // List and position are set before the visible flag, so whoever reacts to the flag finds both
    // up to date.
    setShowPosition_gunit(std::move(position));
    setIsShow(true);
}

// Converts the stored menu position from preview to page coordinates. It returns false when there
// is no transform or position, or when the transform cannot be inverted, and point must not be
// used then.
bool RightClickMenuPresentationModel::showPositionOnPage(model::Point& point) const {
    const auto position = getShowPosition_gunit();
    if (!transform_ || !position) {
        return false;
    }
    return transform_->invertPoint(model::PointDouble(position->getX(), position->getY()), point);
}

void RightClickMenuPresentationModel::onSelectMenu(MenuItem item) {
    // The base class sees the selection first, even if no mediator is available to act on it.
    RightClickMenuPresentationModelBase::onSelectMenu(item);
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    // The first switch finishes the entries that need no preview operation service and drops
    // unknown ones. The entries that break out share the service lookup below, so a new entry of
    // that kind has to be added to both switches.
    switch (item) {
    case MenuItem::Copy:
        copySlot(*mediator);
        return;
    case MenuItem::Paste:
        pasteSlot(*mediator);
        return;
    case MenuItem::Delete:
        door::deleteCurrentImageSlot(*mediator);
        return;
    case MenuItem::CreateEmptyImageSlot:
    case MenuItem::RotateRight:
    case MenuItem::RotateLeft:
    case MenuItem::BringToFront:
    case MenuItem::SendToBack:
    case MenuItem::AutoArrange:
    case MenuItem::AlignCenter:
    case MenuItem::AlignHorizontalCenter:
    case MenuItem::AlignVerticalCenter:
        break;
    default:
        return;
    }
    model::Point point;
    // Just the creation of an empty slot needs a page position; for the other entries point stays
    // unset and unread. If the position cannot be converted, no slot is created.
    if (item == MenuItem::CreateEmptyImageSlot && !showPositionOnPage(point)) {
        return;
    }
    const auto service = rightClickOperations(*mediator);
    if (!service) {
        return;
    }
    switch (item) {
    case MenuItem::CreateEmptyImageSlot:
        service->addEmptyImageSlot(point);
        break;
    case MenuItem::RotateRight:
        // The argument selects the direction: 0 turns right and 1 turns left.
        service->rotateCurrentImageSlot(0);
        break;
    case MenuItem::RotateLeft:
        service->rotateCurrentImageSlot(1);
        break;
    case MenuItem::BringToFront:
        service->changeCurrentImageSlotZOrder(model::ZOrderBringToFront);
        break;
    case MenuItem::SendToBack:
        service->changeCurrentImageSlotZOrder(model::ZOrderSendToBack);
        break;
    case MenuItem::AutoArrange:
        service->arrangeAllSlotsOnCurrentPage(true, true);
        break;
    case MenuItem::AlignCenter:
        service->alignCenter();
        break;
    case MenuItem::AlignHorizontalCenter:
        service->alignHorizontalCenter();
        break;
    case MenuItem::AlignVerticalCenter:
        service->alignVerticalCenter();
        break;
    default:
        break;
    }
}

void RightClickMenuPresentationModel::copySlot(model::MainMediator& mediator) {
    const auto copy = door::layoutSlotCopyService(mediator);
    if (!copy) {
        return;
    }
    // The copy comes before the paste query below, so that the answer takes the slot just copied
    // into account.
    copy->copyCurrentImageSlot();
    // The window is reached through the menu controller and the preview area, and any of these
    // owners may be missing. The copy has been made by then; just the notification is skipped.
    const auto controller = getOwner();
    const auto area = controller ? controller->getOwner() : nullptr;
    const auto window = area ? area->getOwner() : nullptr;
    if (window && pasteAvailabilityHandler()) {
        pasteAvailabilityHandler()(*window, copy->canPasteImageSlot());
    }
}

void RightClickMenuPresentationModel::pasteSlot(model::MainMediator& mediator) {
    model::Point point;
    // The slot is pasted where the menu was opened, so without a page position nothing is pasted.
    if (!showPositionOnPage(point)) {
        return;
    }
    const auto service = rightClickOperations(mediator);
    if (!service) {
        return;
    }
    // Pasting is the one action here whose result is checked, and a failure is reported to the
    // user through the message action.
    const MQTResult result = service->pasteCurrentImageSlot(point);
    ResultMessageAction::showErrorMessageIfNecessary(this, result, {"100"}, nullptr);
}

} // namespace qmk::view_model
