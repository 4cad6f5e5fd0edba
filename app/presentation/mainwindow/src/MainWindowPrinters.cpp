/*
 * Turns a choice in the main window's printer or category list into a change of the current
 * printer or layout category. The printer list mixes real printers with two commands:
 * setFromObserverCurrentPrinter opens a window for a command and passes a printer on to the base
 * class, and printerSelectionChanged then applies it through the mediator's services. These two
 * share previousPrinter_ and isRevertingPrinterSelection_, which the setter fills before the
 * handler reads them. A category change is put to the user before it is stored. Adding goes from
 * the search window to the status window by way of targetPrinters_, while a removal is carried out
 * when its window closes.
 */
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"

#include "MainWindowPreview.h"
#include "MainWindowServices.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowEditCommands.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/printsettings/PrinterInfoFile.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace qmk::view_model {

namespace {

// Builds one menu item that is not a registered printer. A null nameKey makes a separator, and
// otherwise the key is looked up for the shown text, so a command must come with a key.
std::shared_ptr<PrinterInfoPresentationModel> printerMenuEntry(PrinterInfoType type,
                                                               const char* nameKey) {
    auto entry = PrinterInfoPresentationModel::create();
    entry->setPrinterInfoType(type);
    if (nameKey) {
        entry->setDisplayName(model::ResourceManager::getString(nameKey));
    } else {
        entry->setIsSeparator(true);
    }
    return entry;
}

} // namespace

void MainWindowPrinters::registeredPrintersChanged() {
    // A local copy, so the extra items go to the menu only. With 2 registered printers the menu
    // gets 5 items: the printers at 0 and 1, the separator at 2 and the commands at 3 and 4.
    auto items = window_.getRegisteredPrinters();
    items.push_back(printerMenuEntry(PrinterInfoType::Printer, nullptr));
    items.push_back(
        printerMenuEntry(PrinterInfoType::AddPrinter, "IDS_MAIN_MYSETTINGS_ADD_PRINTER"));
    items.push_back(
        printerMenuEntry(PrinterInfoType::RemovePrinter, "IDS_MAIN_MYSETTINGS_DELETE_PRINTER"));
    window_.setRegisteredPrinterItems(std::move(items));
}

void MainWindowPrinters::setFromObserverCurrentPrinter(
    std::shared_ptr<PrinterInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    // Remembered before the null check on purpose of order: printerSelectionChanged goes back to
    // this printer when it finds no current one, and compares names with it after a change.
    previousPrinter_ = window_.getCurrentPrinter();
    if (!value) {
        return;
    }
    if (value->getPrinterInfoType() == PrinterInfoType::AddPrinter ||
        value->getPrinterInfoType() == PrinterInfoType::RemovePrinter) {
        // Set before the window opens, and read by printerSelectionChanged to tell a chosen
        // command from a chosen printer.
        isRevertingPrinterSelection_ = true;
        if (value->getPrinterInfoType() == PrinterInfoType::AddPrinter) {
            openPrinterSearchWindow();
        } else {
            openPrinterRemoveWindow();
        }
        // The base setter is not reached for a command, so "add" or "remove" never becomes the
        // current printer by this path.
        return;
    }
    isRevertingPrinterSelection_ = false;
    // Undo steps recorded under the old printer are dropped before the new one is stored, so that
    // undo cannot lead back across a printer change.
    clearUndoHistory(window_.getMediator());
    // The qualified name calls the base class's setter directly, without virtual dispatch, so an
    // override in the window is not entered again from here.
    window_.MainWindowPresentationModelBase::setFromObserverCurrentPrinter(std::move(value),
                                                                           originator, notifyView);
}

void MainWindowPrinters::printerSelectionChanged() {
    if (isRevertingPrinterSelection_) {
        // The pop-up shows the unchanged printer again.
        window_.notifyForViewModelCurrentPrinterChanged(true);
        // Cleared once used, so one chosen command holds back one selection change and the next
        // real printer is applied.
        isRevertingPrinterSelection_ = false;
        return;
    }
    const auto mainModel = window_.getModel();
    const auto favorite = window_.getFavorite();
    const model::IColorManagementAccessor* colors =
        mainModel ? mainModel->getColorManagementAccessor() : nullptr;
    // While a favourite is being changed, a printer change is part of that operation and is not
    // applied a second time from here. The colour accessor is required because the comparison
    // below reads it before and after.
    if (!mainModel || (favorite && favorite->isChangingCurrentFavorite()) || !colors) {
        return;
    }
    // Has to be read before the printer changes, since checkColorMode compares it with the mode
    // found afterwards.
    const auto colorBefore = colors->currentColorMode();
    const auto current = window_.getCurrentPrinter();
    // No current printer: the one remembered by the setter is put back and the colour mode
    // compared. Without a remembered one, nothing changes.
    if (!current) {
        if (previousPrinter_) {
            window_.setCurrentPrinter(previousPrinter_);
            checkColorMode(colorBefore, colors->currentColorMode());
        }
        return;
    }
    const auto mediator = window_.getMediator();
    if (current->getPrinterInfoType() != PrinterInfoType::Printer || !mediator) {
        return;
    }
    const auto typeBefore = window_.getCurrentType();
    const auto printers = window_.getRegisteredPrinters();
    // Compares shared pointers, so the entry must be the very object in the registered list;
    // another object with the same display name is not found and the method ends without a change.
    const auto found = std::find(printers.begin(), printers.end(), current);
    if (found == printers.end()) {
        return;
    }
    // The service takes a position in the registered list, not an object: the third printer is
    // passed as 2. The position holds only for the list as read just above.
    const auto index = static_cast<uint32_t>(found - printers.begin());
    // A steady clock does not jump when the system time is set. The timing covers fetching the
    // services and the change itself, and ends before a message can wait for the user.
    const auto started = std::chrono::steady_clock::now();
    if (mediator) {
        const auto printerUpdate = door::printerUpdateService(*mediator);
        const auto rollPaper = door::rollPaperUpdateService(*mediator);
        const auto slots = door::layoutSlotModifyService(*mediator);
        // The printer and roll-paper services are both needed for the change. The slot service is
        // optional and goes in as a null pointer when there is none.
        if (printerUpdate && rollPaper) {
            printerUpdate->changeCurrentPrinter(index, *rollPaper, slots.get());
        }
    }
    // Whole milliseconds, the rest cut off by the integer division: 2999 microseconds are recorded
    // as 2.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count() /
                         1000;
    checkColorMode(colorBefore, colors->currentColorMode());
    // Read again because a new printer can bring another layout category with it. The answer to
    // the message is not used here, as the change has already been made;
    // setFromObserverCurrentType asks beforehand instead.
    const auto typeAfter = window_.getCurrentType();
    showChangeLayoutModeMessage(typeBefore.get(), typeAfter.get());
    if (typeBefore && typeAfter) {
        setDefaultPresetID(typeBefore->getTypeID(), typeAfter->getTypeID());
    }
    common::GAManager::instance().recordTimingInfo(common::TIMING_CATEROGY_DPL,
                                                   common::TIMING_NAME_CHANGEPRINTER, elapsed);
    const auto now = window_.getCurrentPrinter();
    // The print settings run only when the shown name differs from that of the remembered printer,
    // so choosing the same printer again, or one with an equal name, does not start them.
    if (previousPrinter_ && now && previousPrinter_->getDisplayName() != now->getDisplayName()) {
        window_.printStart().runEasyPrintSettings();
    }
}

// Compares identifiers rather than pointers, so two objects for the same mode count as no change.
// Nothing is said when either side is null.
void MainWindowPrinters::checkColorMode(const std::shared_ptr<model::ColorMode>& before,
                                        const std::shared_ptr<model::ColorMode>& after) {
    if (before && after && before->getId() != after->getId()) {
        ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::ColorModeChanged);
    }
}

// Picks at most one message for a change from one category to another and returns the user's
// answer, or None when there is nothing to tell. Gallery wrap is tested first, so nesting to
// gallery wrap gives GalleryWrapChanged and not NestingEnded. A change between two categories that
// are neither of these is silent.
common::MessageBoxResult
MainWindowPrinters::showChangeLayoutModeMessage(const TypeInfoPresentationModel* before,
                                                const TypeInfoPresentationModel* after) {
    if (!before || !after) {
        return common::MessageBoxResult::None;
    }
    const model::TypeID b = before->getTypeID();
    const model::TypeID a = after->getTypeID();
    const std::vector<std::string> nesting{
        model::ResourceManager::getString("IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_FREE")};
    // True when exactly one side is gallery wrap; entering and leaving it share one message, while
    // nesting has one for each direction.
    if ((b != model::kCategoryGalleryWrap && a == model::kCategoryGalleryWrap) ||
        (b == model::kCategoryGalleryWrap && a != model::kCategoryGalleryWrap)) {
        return ResultMessageAction::showErrorMessageIfNecessary(&window_,
                                                                MQTResult::GalleryWrapChanged);
    }
    if (b != model::kCategoryNesting && a == model::kCategoryNesting) {
        return ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::NestingStarted,
                                                                nesting, nullptr);
    }
    if (b == model::kCategoryNesting && a != model::kCategoryNesting) {
        return ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::NestingEnded,
                                                                nesting, nullptr);
    }
    return common::MessageBoxResult::None;
}

// Keeps the zoom when the category is the same, so a printer change within one category does not
// disturb it. Otherwise nesting gets the fit-to-width preset and the other categories show all:
// standard to nesting gives kZoomFitWidth, nesting to gallery wrap gives kZoomShowAll.
void MainWindowPrinters::setDefaultPresetID(model::TypeID before, model::TypeID after) {
    if (before != after) {
        window_.editCommands().updateZoomPreset(after == model::kCategoryNesting
                                                    ? MainWindowEditCommands::kZoomFitWidth
                                                    : MainWindowEditCommands::kZoomShowAll);
    }
}

void MainWindowPrinters::setFromObserverCurrentType(
    std::shared_ptr<TypeInfoPresentationModel> value, model::Observer* originator,
    bool notifyView) {
    // A null category goes straight to the base setter, with no question and no change of zoom.
    if (value) {
        const auto before = window_.getCurrentType();
        // Cancel on the question before gallery wrap's edits are dropped:
        // the category stays, and its pop-up shows it again.
        if (showChangeLayoutModeMessage(before.get(), value.get()) ==
            common::MessageBoxResult::Cancel) {
            window_.notifyForViewModelCurrentTypeChanged(true);
            return;
        }
        // Without an earlier category, typeIdOf counts it as standard: a first category of nesting
        // still sets the fit-to-width zoom, though no message was shown for it. The zoom is set
        // before the new category is stored, and value is still needed here, so it is moved only
        // afterwards.
        setDefaultPresetID(typeIdOf(before), value->getTypeID());
    }
    window_.MainWindowPresentationModelBase::setFromObserverCurrentType(std::move(value),
                                                                        originator, notifyView);
}

// Carries the chosen category from the window to the application. Without a model behind the
// entry, or without a mediator, the application's category stays as it is.
void MainWindowPrinters::setForObservableCurrentType(
    const std::shared_ptr<TypeInfoPresentationModel>& value) {
    const auto mediator = window_.getMediator();
    const auto typeInfo = value ? value->getModel() : nullptr;
    if (!typeInfo || !mediator) {
        return;
    }
    const auto operations = favoriteAreaOperations(mediator);
    if (!operations || !mediator) {
        return;
    }
    const auto render = door::renderUpdateService(*mediator);
    const auto galleryWrap = door::galleryWrapStartStopService(*mediator);
    const auto galleryWrapImages = door::gwImageRootImageUpdateService(*mediator);
    // The category change needs the three services together; if one is null the change is not
    // started at all, rather than made in part.
    if (render && galleryWrap && galleryWrapImages) {
        operations->changeCurrentLayoutCategory(typeInfo->getTypeID(), *render, *galleryWrap,
                                                *galleryWrapImages);
    }
}

void MainWindowPrinters::openPrinterSearchWindow() {
    auto window = PrinterSearchWindowPresentationModel::create(&window_);
    // Has to be filled in before the window is handed to the setter below, which returns only
    // after it has closed.
    window->setRegisteredPrinters(window_.getRegisteredPrinters());
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PRINTERADD);
    // Modal: the window has closed when the setter returns.
    window_.setPrinterSearchWindow(window);
    const bool cancelled = window->getIsRegisterCancel();
    // Kept in a member because openPrinterStatusWindow reads it from there. It is replaced on a
    // cancel too, but then the method returns before it is used.
    targetPrinters_ = window->getTargetPrinters();
    if (cancelled) {
        // The main window does not go on without a printer: cancelling the very first registration
        // tells the user and closes it, while cancelling with printers present just returns.
        if (window_.getRegisteredPrinters().empty()) {
            ResultMessageAction::showErrorMessageIfNecessary(&window_,
                                                             MQTResult::PrinterNotRegistered);
            window_.close();
        }
        return;
    }
    openPrinterStatusWindow();
    // Runs after the status window whatever came of it, a cancel included, since that method
    // reports nothing back.
    model::PrinterInfoFile::update();
}

void MainWindowPrinters::openPrinterStatusWindow() {
    // Taken before the window opens, because the list may grow meanwhile; the end of the method
    // needs to know whether these are the first printers.
    const bool wasEmpty = window_.getRegisteredPrinters().empty();
    const auto mediator = window_.getMediator();
    if (!mediator) {
        if (wasEmpty) {
            ResultMessageAction::showErrorMessageIfNecessary(&window_,
                                                             MQTResult::PrinterNotRegistered);
            window_.close();
        }
        return;
    }
    auto window = PrinterStatusWindowPresentationModel::create(&window_);
    window->setTargetPrinters(targetPrinters_);
    window->setIAddPrinter(std::make_shared<model::PrinterInfoManager>());
    // The targets and the object that adds printers are set first, and isCanceled is read straight
    // after, so this setter too must not return before the window is done.
    window_.setPrinterStatusWindow(window);
    if (!window->isCanceled()) {
        if (const auto operations = favoriteAreaOperations(mediator)) {
            operations->updatePrinters(false, {});
        }
    }
    // Read again rather than trusting the window's answer: even an uncancelled window may leave no
    // printer registered, and then the main window closes.
    if (window_.getRegisteredPrinters().empty()) {
        ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::PrinterNotRegistered);
        window_.close();
        return;
    }
    // Going from 1 printer to 2 ends here; going from 0 to 1 continues with the one-time
    // preparation below.
    if (!wasEmpty) {
        return;
    }
    // The first printers of this run.
    door::maintainFavoriteAtFirstTime(*mediator);
    // A first printer fed from a roll shows the roll-paper preview.
    if (door::isRollPaperSupported(*mediator) && door::isCurrentInputBinRollPaper(*mediator)) {
        if (const auto preview = window_.getPreviewArea()) {
            showRollPaperPreview(*preview);
        }
    }
    if (mediator) {
        if (const auto categories = door::layoutCategoryUpdateService(*mediator)) {
            categories->updateLayoutCategoryTypes();
        }
    }
}

void MainWindowPrinters::openPrinterRemoveWindow() {
    if (auto window = PrinterRemoveWindowPresentationModel::create(
            &window_, window_.getRegisteredPrinters())) {
        // No result is read here: closePrinterRemoveWindow fetches this window again through the
        // getter and acts on its answer.
        window_.setPrinterRemoveWindow(window);
    }
}

void MainWindowPrinters::closePrinterRemoveWindow() {
    const auto window = window_.getPrinterRemoveWindow();
    if (window && window->getIsSuccess()) {
        if (const auto operations = favoriteAreaOperations(window_.getMediator())) {
            std::vector<uint32_t> indexes;
            for (const int index : window->getTargetPrinterIdList()) {
                // Negative entries are left out before the cast, which would turn -1 into
                // 4294967295. The list {2, -1, 0} becomes {2, 0}, in the same order.
                if (index >= 0) {
                    indexes.push_back(static_cast<uint32_t>(index));
                }
            }
            // The callback holds the window weakly, so it neither keeps it alive nor touches it
            // once it is gone, and it does not capture this object.
            const std::weak_ptr<MainWindowPresentationModel> self = window_.getSelfPointer();
            // Runs only when the current printer went: the one current now
            // is applied.
            operations->removePrinters(indexes, [self] {
                if (const auto window = self.lock()) {
                    window->printerSelectionChanged();
                }
            });
        }
        model::PrinterInfoFile::update();
    }
    // Reset last and in each case, success or not, after the indexes and the result have been read
    // from the window.
    window_.setPrinterRemoveWindow(nullptr);
}

} // namespace qmk::view_model
