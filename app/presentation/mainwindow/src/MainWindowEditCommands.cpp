/*
 * Carries out the main window's edit commands and works out which of them are enabled. A command
 * fetches a short-lived service through the window's mediator, or an accessor through its main
 * model, and does nothing when what it needs is missing. changeEditEnable recomputes the enable
 * flags together from the layout, the copy service and the layout category. Copying a slot and
 * deleting a thumbnail refresh only the paste flag. The commands here do not check the enable
 * flags themselves.
 */
#include "qmk/presentation/mainwindow/MainWindowEditCommands.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::view_model {

namespace {

// The copy service of the mediator's services, made for one use.
std::unique_ptr<service::LayoutSlotCopyService>
editSlotCopyService(const std::shared_ptr<model::MainMediator>& mediator) {
    return mediator ? door::layoutSlotCopyService(*mediator) : nullptr;
}

// The main menu's service, made for one use; null before start-up made the
// application's services.
std::unique_ptr<application_service::MainMenuService>
editMainMenuService(const std::shared_ptr<model::MainMediator>& mediator) {
    return mediator ? door::mainMenuService(*mediator) : nullptr;
}

std::unique_ptr<service::LayoutUpdateService>
editLayoutUpdateService(const std::shared_ptr<model::MainMediator>& mediator) {
    // Null without a mediator, in which case selecting or deselecting all slots does nothing.
    return mediator ? door::layoutUpdateService(*mediator) : nullptr;
}

const model::ILayoutAccessor* layoutAccessorOf(const MainWindowPresentationModel& window) {
    // Null when the window has no main model, so callers check the result before asking for the
    // slot or the paper.
    const auto mainModel = window.getModel();
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

} // namespace

void MainWindowEditCommands::changeEditEnable() {
    const auto mediator = window_.getMediator();
    // Without a mediator both the layout and the copy service are null, and the flags below all
    // become false.
    const auto layout = mediator ? window_.getLayout() : nullptr;
    const auto copy = editSlotCopyService(mediator);
    const auto categories = window_.getLayoutCategoryType();
    // A missing category object counts as the standard category: slot commands stay possible, but
    // select all and deselect all are off because they need arrange or nesting.
    const model::TypeID category =
        categories ? categories->getCurrentLayoutCategoryTypeID() : model::kCategoryStandard;
    const bool notGalleryWrap = category != model::kCategoryGalleryWrap;
    const bool arrangeOrNesting =
        category == model::kCategoryArrange || category == model::kCategoryNesting;
    // Also serves as the null check for the layout: the calls after "slots &&" run only when there
    // is one.
    const bool slots = layout && notGalleryWrap;

    auto& w = window_;
    w.setFromObserverCanCreateImageSlot(notGalleryWrap && copy && copy->canCreateImageSlot(), &w,
                                        true);
    w.setFromObserverCanSelectAllSlot(
        layout && arrangeOrNesting && layout->canSelectAllImageSlotInCurrentPage(), &w, true);
    w.setFromObserverCanDeselectAllSlot(
        layout && arrangeOrNesting && layout->canDeselectAllImageSlotInCurrentPage(), &w, true);
    w.setFromObserverCanPasteSlot(notGalleryWrap && copy && copy->canPasteImageSlot(), &w, true);
    w.setFromObserverCanDeleteSlot(slots && layout->canDeleteCurrentImageSlot(), &w, true);
    w.setFromObserverCanCopySlot(slots && layout->canCopyCurrentImageSlot(), &w, true);
    // One answer covers both directions, so the left and right flags change together.
    const bool rotate = slots && layout->canRotateCurrentImageSlot();
    w.setFromObserverCanRotateSlotLeft(rotate, &w, true);
    w.setFromObserverCanRotateSlotRight(rotate, &w, true);
    w.setFromObserverCanAlignSlotCenter(slots && layout->getIsAlignSlotCenterEnable(), &w, true);
    w.setFromObserverCanAlignSlotHorizontalCenter(
        slots && layout->getIsAlignSlotHorizontalCenterEnable(), &w, true);
    w.setFromObserverCanAlignSlotVerticalCenter(
        slots && layout->getIsAlignSlotVerticalCenterEnable(), &w, true);
    // Front and back likewise share a single answer.
    const bool stacking = slots && layout->canFrontBackCurrentImageSlot();
    w.setFromObserverCanBingToFront(stacking, &w, true);
    w.setFromObserverCanSendToBack(stacking, &w, true);
}

void MainWindowEditCommands::updateIsVisibleThumbnailContextMenu() {
    // A missing current type counts as not gallery wrap, so the launch type alone then decides
    // whether the menu shows.
    const auto type = window_.getCurrentType();
    const bool galleryWrap = type && type->getTypeID() == model::kCategoryGalleryWrap;
    window_.setIsVisibleThumbnailContextMenu(!galleryWrap && model::Environment::launchAppType() ==
                                                                 model::LaunchAppType::Files);
}

void MainWindowEditCommands::updateZoomPreset(int32_t preset) {
    // Remembered even when there is no tool bar yet to show it.
    requestedZoomPreset_ = preset;
    if (const auto bar = window_.getToolBarArea()) {
        bar->setFromObserverCurrentZoomPresetID(preset, &window_, true);
    }
}

void MainWindowEditCommands::copySlot() {
    const auto copy = editSlotCopyService(window_.getMediator());
    if (!copy) {
        return;
    }
    copy->copyCurrentImageSlot();
    // Read after the copy, since copying is what can make pasting possible.
    window_.setFromObserverCanPasteSlot(copy->canPasteImageSlot(), &window_, true);
}

void MainWindowEditCommands::pasteSlot() {
    const model::ILayoutAccessor* layout = layoutAccessorOf(window_);
    const auto menu = editMainMenuService(window_.getMediator());
    if (!layout || !menu) {
        return;
    }
    // Beside the current slot, a tenth of its size to the right and down;
    // at the paper's centre when no slot is current.
    model::Point point;
    // An empty rectangle means that no slot is current, which selects the paper's centre below.
    const model::Rect slot = layout->currentImageSlotRect_100mm();
    if (slot.isEmpty()) {
        const auto paper = layout->getPaperRect();
        if (!paper) {
            return;
        }
        // Left and top are added so that a paper not starting at zero still gives its own centre:
        // left 100 and width 2000 give x = 1100.
        point = model::Point(paper->getLeft() + paper->getWidth() / 2,
                             paper->getTop() + paper->getHeight() / 2);
    } else {
        // The slot's centre moved by a tenth of its size: left 1000 and width 500 give x = 1000 +
        // 250 + 50 = 1300, so the pasted slot does not cover the current one exactly.
        point = model::Point(slot.getLeft() + slot.getWidth() / 2 + slot.getWidth() / 10,
                             slot.getTop() + slot.getHeight() / 2 + slot.getHeight() / 10);
    }
    const MQTResult result = menu->pasteCurrentImageSlot(point);
    ResultMessageAction::showErrorMessageIfNecessary(&window_, result, {"100"}, nullptr);
}

void MainWindowEditCommands::deleteSlot() {
    if (const auto mediator = window_.getMediator()) {
        // Goes straight to the layout door with the mediator; no menu service is made for it.
        door::deleteCurrentImageSlot(*mediator);
    }
}

void MainWindowEditCommands::rotateSlotRight() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        // The argument carries the direction: 0 here, 1 in rotateSlotLeft.
        menu->rotateCurrentImageSlot(0);
    }
}

void MainWindowEditCommands::rotateSlotLeft() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->rotateCurrentImageSlot(1);
    }
}

void MainWindowEditCommands::bingToFront() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->changeCurrentImageSlotOrder(model::ZOrderBringToFront);
    }
}

void MainWindowEditCommands::sendToBack() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->changeCurrentImageSlotOrder(model::ZOrderSendToBack);
    }
}

void MainWindowEditCommands::createImageSlot() {
    const auto menu = editMainMenuService(window_.getMediator());
    if (!menu) {
        return;
    }
    const auto categories = window_.getLayoutCategoryType();
    // Nesting arranges the slots itself, so the new slot is added and sorted without a position
    // and no paper is needed.
    if (categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
        menu->addEmptyImageSlotAndSort();
        return;
    }
    const model::ILayoutAccessor* layout = layoutAccessorOf(window_);
    const auto paper = layout ? layout->getPaperRect() : nullptr;
    if (!paper) {
        return;
    }
    // Half the paper's width and height: a paper of 2000 by 3000 gives the point (1000, 1500).
    menu->addEmptyImageSlot(model::Point(paper->getWidth() / 2, paper->getHeight() / 2));
}

void MainWindowEditCommands::alignSlotCenter() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->alignCenter();
    }
}

void MainWindowEditCommands::alignSlotVerticalCenter() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->alignVerticalCenter();
    }
}

void MainWindowEditCommands::alignSlotHorizontalCenter() {
    if (const auto menu = editMainMenuService(window_.getMediator())) {
        menu->alignHorizontalCenter();
    }
}

void MainWindowEditCommands::selectAllSlot() {
    if (const auto update = editLayoutUpdateService(window_.getMediator())) {
        // Works on the current page only; slots on other pages keep their selection.
        update->selectAllImageSlotInCurrentPage();
    }
}

void MainWindowEditCommands::deselectAllSlot() {
    if (const auto update = editLayoutUpdateService(window_.getMediator())) {
        update->deselectAllImageSlotInCurrentPage();
    }
}

void MainWindowEditCommands::undoAction() {
    const auto menu = editMainMenuService(window_.getMediator());
    // Checked before the cursor is touched, so this early return does not leave it at Keep.
    if (!menu) {
        return;
    }
    // The shown cursor stays during the step; the arrow is set again after
    // it, also when it was the arrow before.
    window_.setMouseCursorType(MouseCursorTypeID::Keep);
    menu->undo();
    window_.setMouseCursorType(MouseCursorTypeID::None);
}

void MainWindowEditCommands::redoAction() {
    const auto menu = editMainMenuService(window_.getMediator());
    if (!menu) {
        return;
    }
    // The same cursor bracket as in undoAction: Keep during the step, None after it.
    window_.setMouseCursorType(MouseCursorTypeID::Keep);
    menu->redo();
    window_.setMouseCursorType(MouseCursorTypeID::None);
}

void MainWindowEditCommands::deleteThumbnail() {
    if (const auto strip = window_.getThumbnailArea()) {
        strip->deleteThumbnail();
    }
    const auto copy = editSlotCopyService(window_.getMediator());
    // Asked again after the deletion, which may have changed whether the copied slot can be
    // pasted. This also runs when there is no thumbnail area, and a missing copy service turns the
    // flag off.
    window_.setFromObserverCanPasteSlot(copy && copy->canPasteImageSlot(), &window_, true);
}

} // namespace qmk::view_model
