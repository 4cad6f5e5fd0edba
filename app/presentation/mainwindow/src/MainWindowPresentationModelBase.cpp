/*
 * Connects the main window to its child areas and to the five collaborators that carry out many of
 * its commands. The constructor makes the collaborators, each with a reference back to the window,
 * and initialize() later creates the child areas. The read functions copy the state of an area
 * into the window's own values, so these are only as fresh as the last read. Commands either go to
 * the thumbnail strip or the tool bar, where a missing area makes them do nothing, or straight to
 * a collaborator. Callback slots carry changes of the print flag and the print mode to the user
 * interface.
 */
#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "MainWindowFavorites.h"
#include "MainWindowGuide.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MainWindowPresentationModelBase)

MainWindowPresentationModelBase::MainWindowPresentationModelBase(VisualPresentationModel* parent)
    : WindowPresentationModel(parent)
    , favorites_(std::make_shared<MainWindowFavorites>(*this))
    , printers_(std::make_shared<MainWindowPrinters>(*this))
    , printStart_(std::make_shared<MainWindowPrintStart>(*this))
    , imageDrop_(std::make_shared<MainWindowImageDrop>(*this))
    , guide_(std::make_shared<MainWindowGuide>(*this)) {}

// The constructor fills this pointer, so the collaborator can be reached before initialize() has
// run. The reference stays valid only while the window or another holder keeps the object, as with
// the four accessors below.
MainWindowPrinters& MainWindowPresentationModelBase::printers() {
    return *printers_;
}

MainWindowPrintStart& MainWindowPresentationModelBase::printStart() {
    return *printStart_;
}

MainWindowFavorites& MainWindowPresentationModelBase::favorites() {
    return *favorites_;
}

MainWindowImageDrop& MainWindowPresentationModelBase::imageDrop() {
    return *imageDrop_;
}

MainWindowGuide& MainWindowPresentationModelBase::guide() {
    return *guide_;
}

void MainWindowPresentationModelBase::initialize() {
    // The two settings panels, the tool bar and the thumbnail strip are created with the window
    // passed in.
    setBasicSettingsPanelUserControlViewModel(
        BasicSettingsPanelUserControlPresentationModel::create(this));
    setColorSettingsPanelUserControlViewModel(
        ColorSettingsPanelUserControlPresentationModel::create(this));
    setToolBarArea(ToolBarAreaPresentationModel::create(this));
    setThumbnailArea(ThumbnailAreaPresentationModel::create(this));
    // The footer context and the mouse cursor are created without the window. Their values reach
    // it through readFooter() and readMouseCursor().
    setFooterAreaContext(FooterAreaContextPresentationModel::create());
    setMouseCursor(MouseCursorPresentationModel::create());
}

void MainWindowPresentationModelBase::readMouseCursor() {
    // Without a cursor object the window reports None, so the value is defined even before
    // initialize().
    setForSelfMouseCursorType(m_MouseCursor ? m_MouseCursor->getMouseCursorType()
                                            : MouseCursorTypeID::None);
}

void MainWindowPresentationModelBase::readFooter() {
    // This only stores the flag and tells nobody. The caller has to send the notification
    // afterwards, as recievePropertyChanged() does.
    isPrintEnable_ = m_FooterAreaContext ? m_FooterAreaContext->getIsPrintEnable() : false;
}

void MainWindowPresentationModelBase::readToolBar() {
    // A reference to the member is enough here, as it is only used within this call.
    const auto& bar = m_ToolBarArea;
    // The test of bar comes first and stops the evaluation, so a null tool bar is never
    // dereferenced. With no tool bar all seven flags become false, which leaves no page, zoom or
    // arrange command enabled.
    setForSelfCanPageAdd(bar && bar->getIsPageAddEnable());
    setForSelfCanPageDelete(bar && bar->getIsPageDeleteEnable());
    setForSelfCanZoomOut(bar && bar->getIsZoomOutEnable());
    setForSelfCanZoomIn(bar && bar->getIsZoomInEnable());
    setForSelfCanGotoPreviousPage(bar && bar->getIsGotoPreviousPageEnable());
    setForSelfCanGotoNextPage(bar && bar->getIsGotoNextPageEnable());
    setForSelfCanAutoArrangeSlots(bar && bar->getIsAutoArrangeSlotEnable());
}

void MainWindowPresentationModelBase::readThumbnailArea() {
    // Same pattern as readToolBar(): without a strip all seven flags turn false, including the one
    // that says whether it is deployed.
    const auto& strip = m_ThumbnailArea;
    setForSelfCanSortByDefaults(strip && strip->getCanSortByDefaults());
    setForSelfCanSortByDate(strip && strip->getCanSortByDate());
    setForSelfCanSortByName(strip && strip->getCanSortByName());
    setForSelfCanSortByOrientation(strip && strip->getCanSortByOrientation());
    setForSelfCanSortByReversing(strip && strip->getCanSortByReversing());
    setForSelfIsThumbnailAreaDeployed(strip && strip->getIsDeployed());
    setForSelfCanDeleteThumbnail(strip && strip->getCanDeleteThumbnail());
    // The user interface shows the new strip's state at once (the View
    // menu's check mark, the Images menu's items).
    notifyForViewModelCanSortByDefaultsChanged(true);
    // All flags are set before the first of these calls, so a callback that looks at several of
    // them sees one consistent state. The fixed true means the calls go out even when a flag kept
    // its value.
    notifyForViewModelCanSortByDateChanged(true);
    notifyForViewModelCanSortByNameChanged(true);
    notifyForViewModelCanSortByOrientationChanged(true);
    notifyForViewModelCanSortByReversingChanged(true);
    notifyForViewModelIsThumbnailAreaDeployedChanged(true);
    notifyForViewModelCanDeleteThumbnailChanged(true);
}

// ---- the commands handed to the thumbnail strip and the tool bar ----

void MainWindowPresentationModelBase::onSortByDefaults() {
    // Only the presence of the strip is tested, not canSortByDefaults. Whether the sort may run
    // now is left to the strip, and the same holds for the other sort commands.
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByDefaults();
    }
}
void MainWindowPresentationModelBase::onSortByDate() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByDate();
    }
}
void MainWindowPresentationModelBase::onSortByName() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByName();
    }
}
void MainWindowPresentationModelBase::onSortByOrientation() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByOrientation();
    }
}
void MainWindowPresentationModelBase::onSortByReversing() {
    if (m_ThumbnailArea) {
        m_ThumbnailArea->sortByReversing();
    }
}
void MainWindowPresentationModelBase::onSwitchThumbnailAreaDeployed() {
    // The window does not flip its own deployed flag here. That flag is written in
    // readThumbnailArea() from what the strip reports.
    if (m_ThumbnailArea) {
        m_ThumbnailArea->switchDeployed();
    }
}
void MainWindowPresentationModelBase::onPageAdd() {
    // As with the strip, the tool bar commands test for the object and not for the matching enable
    // flag.
    if (m_ToolBarArea) {
        m_ToolBarArea->pageAdd();
    }
}
void MainWindowPresentationModelBase::onPageDelete() {
    if (m_ToolBarArea) {
        m_ToolBarArea->pageDelete();
    }
}
void MainWindowPresentationModelBase::onZoomOut() {
    if (m_ToolBarArea) {
        m_ToolBarArea->zoomOut();
    }
}
void MainWindowPresentationModelBase::onZoomIn() {
    if (m_ToolBarArea) {
        m_ToolBarArea->zoomIn();
    }
}
void MainWindowPresentationModelBase::onGotoPreviousPage() {
    if (m_ToolBarArea) {
        m_ToolBarArea->gotoPreviousPage();
    }
}
void MainWindowPresentationModelBase::onGotoNextPage() {
    if (m_ToolBarArea) {
        m_ToolBarArea->gotoNextPage();
    }
}
void MainWindowPresentationModelBase::onAutoArrangeSlots() {
    if (m_ToolBarArea) {
        m_ToolBarArea->autoArrangeSlots();
    }
}

// ---- the commands that run in the window's collaborators ----

void MainWindowPresentationModelBase::contentRendered() {
    // The functions from here on need no null test, since the accessors return collaborators made
    // in the constructor.
    guide().contentRendered();
}

void MainWindowPresentationModelBase::showInstructions() {
    guide().showInstructions();
}

void MainWindowPresentationModelBase::showPrivacyPolicy() {
    // Leads to the same call as openPrivacyPolicyWindow() below, so a change in the guide affects
    // both commands.
    guide().openPrivacyPolicyWindow();
}

void MainWindowPresentationModelBase::openPrivacyPolicyWindow() {
    guide().openPrivacyPolicyWindow();
}

void MainWindowPresentationModelBase::startPrint() {
    // Starting the print, the confirm window and the progress window share one collaborator, so
    // they work on the same print start object.
    printStart().startPrint();
}

void MainWindowPresentationModelBase::favoriteSelectChanged() {
    favorites().favoriteSelectChanged();
}

void MainWindowPresentationModelBase::printerSelectionChanged() {
    printers().printerSelectionChanged();
}

void MainWindowPresentationModelBase::openImageFile() {
    imageDrop().openImageFile();
}

void MainWindowPresentationModelBase::openPrinterSearchWindow() {
    printers().openPrinterSearchWindow();
}

void MainWindowPresentationModelBase::openPrinterStatusWindow() {
    printers().openPrinterStatusWindow();
}

void MainWindowPresentationModelBase::openPrinterRemoveWindow() {
    printers().openPrinterRemoveWindow();
}

void MainWindowPresentationModelBase::openFavoriteRegisterWindow() {
    favorites().openFavoriteRegisterWindow();
}

void MainWindowPresentationModelBase::openPrintConfirmWindow() {
    printStart().openPrintConfirmWindow();
}

void MainWindowPresentationModelBase::openPrintHistoryWindow() {
    // The history window is opened by the favourites collaborator, not by the one that starts
    // prints.
    favorites().openPrintHistoryWindow();
}

void MainWindowPresentationModelBase::openPrintProgressWindow() {
    printStart().openPrintProgressWindow();
}

void MainWindowPresentationModelBase::draggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    // The three drag and drop functions pass on the same shared event data object, so whatever the
    // collaborator writes into it is visible to the caller.
    imageDrop().draggingOver(data);
}

void MainWindowPresentationModelBase::acceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().acceptDrop(data);
}

void MainWindowPresentationModelBase::draggingOverImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().draggingOverImageFile(data);
}

void MainWindowPresentationModelBase::notifyForViewModelIsPrintEnableChanged(bool notify) {
    // The flag lets a caller pass its own notifyView along without testing it first. With false
    // nothing is sent.
    if (notify) {
        qmkSlot_IsPrintEnableChanged().call(getCallbackData());
    }
}

void MainWindowPresentationModelBase::installIsPrintEnableChangedCallback(UiCallback callback) {
    // This is the slot that notifyForViewModelIsPrintEnableChanged() calls.
    qmkSlot_IsPrintEnableChanged().install(callback);
}

void MainWindowPresentationModelBase::notifyForViewModelPrintModeChanged(bool notify) {
    // Only the callback is called here. The new mode must already be stored, as
    // setFromObserverModel() ensures by reading the model before it notifies.
    if (notify) {
        qmkSlot_PrintModeChanged().call(getCallbackData());
    }
}

void MainWindowPresentationModelBase::installPrintModeChangedCallback(UiCallback callback) {
    qmkSlot_PrintModeChanged().install(callback);
}

} // namespace qmk::view_model
