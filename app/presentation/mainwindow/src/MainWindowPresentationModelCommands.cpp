// The main window's collaborators, its child areas and its commands.

#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"

#include "MainWindowFavorites.h"
#include "MainWindowGuide.h"
#include "MainWindowPreview.h"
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

// Each collaborator is handed the window by reference while the window's own constructor is still
// running, so a collaborator's constructor must not call back through accessors such as printers()
// or guide(), whose members may not be filled yet. The child areas are left to initialize()
// because the preview area needs a shared pointer to the finished window.
MainWindowPresentationModel::MainWindowPresentationModel(VisualPresentationModel* parent)
    : MainWindowPresentationModelBase(parent)
    , favorites_(std::make_shared<MainWindowFavorites>(*this))
    , printers_(std::make_shared<MainWindowPrinters>(*this))
    , printStart_(std::make_shared<MainWindowPrintStart>(*this))
    , imageDrop_(std::make_shared<MainWindowImageDrop>(*this))
    , guide_(std::make_shared<MainWindowGuide>(*this)) {}

// MainWindowPrintStart reaches the window through window_ for everything it does, so it must not
// be used once the window is gone, even by a holder of its shared pointer.
MainWindowPresentationModel::~MainWindowPresentationModel() = default;

// This accessor and the four below dereference without a test: the constructor fills the pointers,
// and they have to stay filled for the window's whole life.
MainWindowPrinters& MainWindowPresentationModel::printers() {
    return *printers_;
}

MainWindowPrintStart& MainWindowPresentationModel::printStart() {
    return *printStart_;
}

MainWindowFavorites& MainWindowPresentationModel::favorites() {
    return *favorites_;
}

MainWindowImageDrop& MainWindowPresentationModel::imageDrop() {
    return *imageDrop_;
}

MainWindowGuide& MainWindowPresentationModel::guide() {
    return *guide_;
}

// Must run after construction, once a shared pointer owns the window: createPreviewArea locks the
// window's self pointer to name it as the preview's owner.
void MainWindowPresentationModel::initialize() {
    setBasicSettingsPanelUserControlViewModel(
        BasicSettingsPanelUserControlPresentationModel::create(this));
    setColorSettingsPanelUserControlViewModel(
        ColorSettingsPanelUserControlPresentationModel::create(this));
    setToolBarArea(ToolBarAreaPresentationModel::create(this));
    setThumbnailArea(ThumbnailAreaPresentationModel::create(this));
    // The footer context and the mouse cursor are created without a parent, unlike the panels and
    // areas above, which receive the window.
    setFooterAreaContext(FooterAreaContextPresentationModel::create());
    setMouseCursor(MouseCursorPresentationModel::create());
    // No setter is needed here, since createPreviewArea stores the area in the window itself. The
    // main model is not attached at this point; bindPreviewArea does that.
    createPreviewArea(*this);
    // The favourite data is created first, because the update after it works on the items.
    favorites().createFavoriteItemData();
    favorites().updateFavoriteItems();
    guide().updatePrivacyPolicyFlags();
}

// The strip is read before any notification goes out, so a listener that queries a property as
// soon as it is told gets the new state rather than the old one.
void MainWindowPresentationModel::readThumbnailArea() {
    qmkReadFromThumbnailArea();
    // The user interface shows the new strip's state at once (the View
    // menu's check mark, the Images menu's items).
    notifyForViewModelCanSortByDefaultsChanged(true);
    notifyForViewModelCanSortByDateChanged(true);
    notifyForViewModelCanSortByNameChanged(true);
    notifyForViewModelCanSortByOrientationChanged(true);
    notifyForViewModelCanSortByReversingChanged(true);
    notifyForViewModelIsThumbnailAreaDeployedChanged(true);
    notifyForViewModelCanDeleteThumbnailChanged(true);
}

// ---- the commands that run in the window's collaborators ----

void MainWindowPresentationModel::onContentRendered() {
    guide().contentRendered();
}

void MainWindowPresentationModel::onShowInstructions() {
    guide().showInstructions();
}

// Does the same as onOpenPrivacyPolicyWindow: a change to the guide's openPrivacyPolicyWindow()
// reaches both commands.
void MainWindowPresentationModel::onShowPrivacyPolicy() {
    guide().openPrivacyPolicyWindow();
}

void MainWindowPresentationModel::onOpenPrivacyPolicyWindow() {
    guide().openPrivacyPolicyWindow();
}

// Runs the whole sequence, with checks, confirmation and progress window. The two commands further
// down that open those windows enter it partway.
void MainWindowPresentationModel::onStartPrint() {
    printStart().startPrint();
}

void MainWindowPresentationModel::onFavoriteSelectChanged() {
    favorites().favoriteSelectChanged();
}

void MainWindowPresentationModel::onPrinterSelectionChanged() {
    printers().printerSelectionChanged();
}

void MainWindowPresentationModel::onOpenImageFile() {
    imageDrop().openImageFile();
}

void MainWindowPresentationModel::onOpenPrinterSearchWindow() {
    printers().openPrinterSearchWindow();
}

void MainWindowPresentationModel::onOpenPrinterStatusWindow() {
    printers().openPrinterStatusWindow();
}

void MainWindowPresentationModel::onOpenPrinterRemoveWindow() {
    printers().openPrinterRemoveWindow();
}

void MainWindowPresentationModel::onOpenFavoriteRegisterWindow() {
    favorites().openFavoriteRegisterWindow();
}

// Only asks the question: the answer is kept in the print collaborator, and no print follows from
// here as it does in startPrint().
void MainWindowPresentationModel::onOpenPrintConfirmWindow() {
    printStart().openPrintConfirmWindow();
}

// Print history belongs to the favourites collaborator, not to the one that prints.
void MainWindowPresentationModel::onOpenPrintHistoryWindow() {
    favorites().openPrintHistoryWindow();
}

// Starts a job straight away, because openPrintProgressWindow() calls print() before it shows the
// window. The preparation checks, the confirmation, the profile test and the nesting roll length
// are steps of startPrint() and do not run on this path.
void MainWindowPresentationModel::onOpenPrintProgressWindow() {
    printStart().openPrintProgressWindow();
}

void MainWindowPresentationModel::onDraggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().draggingOver(data);
}

void MainWindowPresentationModel::onAcceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().acceptDrop(data);
}

void MainWindowPresentationModel::onDraggingOverImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    imageDrop().draggingOverImageFile(data);
}

} // namespace qmk::view_model
