/*
 * Runs the main window around its view model: it wires buttons, menus and the thumbnail strip to
 * named actions, arranges the areas, and keeps the window's frame and the right area's width
 * between runs. Commands go out through performAction, and changes come back through
 * valueDidChange, which moves the strip, deploys the right area and refreshes the menus.
 * windowDidLoad has to come before windowDidShowFirstTime, because it finds the split view and
 * closer to which the stored width is applied. Resizing, collapsing and closing all share that one
 * remembered width.
 */
#include "qmk/ui/shell/QMKMainWindowController.h"

#include "qmk/ui/shell/QMKPreviewAreaViewController.h"

#include "AreaControls.h"
#include "DialogWidgets.h"

#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/qt/MQTPreferences.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKViewController.h"
#include "qmk/ui/shell/ThumbnailAreaControllerInterface.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTColorStackView.h"
#include "qmk/ui/views/MQTEditCommit.h"
#include "qmk/ui/views/MQTNotificationCenter.h"
#include "qmk/ui/views/MQTSelectButton.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QDataStream>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <any>
#include <string>

namespace qmk::ui {

namespace {

// Whether the bytes are a frame saveGeometry wrote whose frame meets one of
// the screens: its leading mark and version, then the frame's rectangle.
bool isFrameOnAScreen(const QByteArray& saved) {
    // An empty preference holds no frame, so the caller keeps the window as it was built.
    if (saved.isEmpty()) {
        return false;
    }
    QDataStream stream(saved);
    // The stream version is fixed so that the rectangle is read in the form saveGeometry writes
    // it, whatever version the running Qt would use by default.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 mark = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    stream >> mark >> major >> minor >> frame;
    constexpr quint32 kSavedFrameMark = 0x1D9D0CB;
    // Bytes that end too early put the stream in an error state, so a cut-off value fails here
    // just as a wrong mark does.
    if (stream.status() != QDataStream::Ok || mark != kSavedFrameMark || major < 1 ||
        !frame.isValid()) {
        return false;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen) {
        // Any overlap is enough. With an available area from x 0 to 1919, a frame starting at x
        // 1900 passes and one starting at 2000 does not, unless another screen lies there. Space
        // reserved by the system, such as a task bar, does not count.
        return screen->availableGeometry().intersects(frame);
    });
}

// The notification posted as the main window closes.
constexpr const char* kMainWindowWillClose = "MQTMainWindowWillClose";

// False also when there is no view model or the value is of a type other than bool: any_cast on a
// pointer then gives null instead of throwing.
bool mainWindowFlag(const std::shared_ptr<QMKMainWindowViewModel>& viewModel,
                    std::string_view key) {
    if (!viewModel) {
        return false;
    }
    const std::any value = viewModel->valueForKey(key);
    const bool* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

// Outlets of the views' classes, which carry no meta-object of their own.
template <class T> T* mainWindowOutlet(QWidget* root, const char* name) {
    return dynamic_cast<T*>(UiFactory::outlet<QWidget>(root, name));
}

// Builds four image names from one prefix: "f_grp_l_" gives "f_grp_l_N" for the enabled image, and
// R, C and H in place of N for highlighted, clicked and selected.
void giveLayoutButtonImages(MQTSelectButton* button, const QString& prefix) {
    if (!button) {
        return;
    }
    button->setEnableImage(MQTNamedImage(prefix + "N"));
    button->setHighlightImage(MQTNamedImage(prefix + "R"));
    button->setClickImage(MQTNamedImage(prefix + "C"));
    button->setSelectedImage(MQTNamedImage(prefix + "H"));
}

} // namespace

// The binding gets no root yet. windowDidLoad supplies it, since painting needs the window's
// outlets.
QMKMainWindowController::QMKMainWindowController()
    : previewBackground_("previewArea.backgroundColor",
                         [this](const std::any& color) { paintPreviewInfoArea(color); }) {}

QMKMainWindowController::~QMKMainWindowController() {
    // The notification centre, the model and the strip can all outlive this controller and hold
    // callbacks or references to it, so each is released here. A token of 0 means that nothing was
    // registered.
    if (deleteKeyToken_ != 0) {
        MQTNotificationCenter::defaultCenter().removeObserver(deleteKeyToken_);
    }
    observeModel(nullptr);
    if (ThumbnailAreaControllerInterface* strip = thumbnailArea()) {
        strip->setMenuDelegate({});
        strip->setFirstResponderChangeDelegate({});
    }
}

QWidget* QMKMainWindowController::outletWidget(const char* name) const {
    return UiFactory::outlet<QWidget>(const_cast<QMKMainWindowController*>(this)->window(), name);
}

ThumbnailAreaControllerInterface* QMKMainWindowController::thumbnailArea() const {
    // Null when the area has no controller or its controller does not implement the interface;
    // callers test for it.
    return dynamic_cast<ThumbnailAreaControllerInterface*>(areaController(ThumbnailArea).get());
}

// ---- set-up ----

void QMKMainWindowController::windowDidLoad() {
    QMKMainWindowControllerBase::windowDidLoad();
    QWidget* root = window();
    splitView_ = UiFactory::outlet<QSplitter>(root, "splitView");
    rightAreaViewCloser_ = mainWindowOutlet<MQTCloseBarButton>(root, "rightAreaViewCloser");
    bottomButton_ = mainWindowOutlet<MQTSelectButton>(root, "bottomButton");
    leftButton_ = mainWindowOutlet<MQTSelectButton>(root, "leftButton");
    rightButton_ = mainWindowOutlet<MQTSelectButton>(root, "rightButton");

    // The printer and favourite pop-ups send their commands as they are
    // chosen, and the Print… button above the preview its own.
    for (const char* line : {"favoriteAreaView", "previewInfoAreaView"}) {
        if (QWidget* controls = outletWidget(line)) {
            AreaControls::connectActions(controls, this,
                                         [this](const std::string& name) { performAction(name); });
        }
    }
    if (rightAreaViewCloser_) {
        rightAreaViewCloser_->setDeployedObserver(
            [this](bool deployed) { rightAreaDeployedChanged(deployed); });
    }
    // Pane 1 is the right-hand area and pane 0 the preview's side throughout this class, hence the
    // test for at least two panes.
    if (splitView_ && splitView_->count() > 1) {
        // Remembers the width while the area is expanded.
        splitView_->widget(1)->installEventFilter(this);
    }
    deleteKeyToken_ = MQTNotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(DELETE_KEY_EVENT_NOTIFICATION),
        [this](QObject*) { deleteKeyPush(QString::fromLatin1(DELETE_KEY_EVENT_NOTIFICATION)); });

    // The frame of the last run; one that is no saved frame, or lies off
    // every screen, leaves the interface file's.
    const QByteArray frame = QByteArray::fromBase64(
        MQTPreferencesGetStringValue(
            QString::fromLatin1(common::preferences_keys::KEY_MAIN_WINDOW_FRAME))
            .toLatin1());
    if (isFrameOnAScreen(frame)) {
        const QRect asBuilt = root->geometry();
        // The test above reads only the beginning of the bytes, so restoreGeometry can still
        // refuse them; the geometry from before the attempt is then put back.
        if (!root->restoreGeometry(frame)) {
            root->setGeometry(asBuilt);
        }
    }

    if (ThumbnailAreaControllerInterface* strip = thumbnailArea()) {
        strip->setMenuDelegate([this](int index, const QMouseEvent& event) {
            return menuForThumbnailIndex(index, event);
        });
        strip->setFirstResponderChangeDelegate([this] { viewControllerChangeFristResponder(); });
    }
    // The floating menu's add-image-slot button creates the slot here.
    if (auto* preview =
            dynamic_cast<QMKPreviewAreaViewController*>(areaController(PreviewArea).get())) {
        preview->setNextResponder(
            [this](std::string_view action) { return performAction(action); });
    }

    giveLayoutButtonImages(bottomButton_, QStringLiteral("f_grp_default_"));
    giveLayoutButtonImages(leftButton_, QStringLiteral("f_grp_l_"));
    giveLayoutButtonImages(rightButton_, QStringLiteral("f_grp_r_"));
    for (MQTSelectButton* button :
         {leftButton_.data(), bottomButton_.data(), rightButton_.data()}) {
        if (button) {
            // The tag is sent as the layout number. A button without that property would send 0,
            // the left-hand layout.
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { changeWindowLayout(button->property("tag").toInt()); });
        }
    }

    // Every menu item sends its action.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(root)) {
        for (QAction* action : mainWindow->menuBar()->findChildren<QAction*>()) {
            const QString name = DialogWidgets::markOf(action, DialogWidgets::kActionProperty);
            if (name.isEmpty()) {
                continue;
            }
            // Tests whether the item has a state at all, not whether that state is true: a
            // collapsed area gives an optional holding false, and its item still becomes
            // checkable.
            if (menuItemState(name.toStdString())) {
                action->setCheckable(true);
            }
            connect(action, &QAction::triggered, this, [this, name = name.toStdString()] {
                performAction(name);
                if (name == "showPrintSettings") {
                    revealPrintSettings();
                }
            });
        }
    }
    if (auto* mqtWindow = dynamic_cast<MQTWindow*>(root)) {
        mqtWindow->setCancelOperation([this] { performAction("deselectAllSlot"); });
    }
    if (QWindow* handle = root->windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, [this] { windowDidChangeScreenProfile(); });
    }

    // The model's present state is applied directly here; once observeModel has run,
    // valueDidChange takes care of later changes.
    if (const auto viewModel = mainWindowViewModel()) {
        setRightAreaDeployed(viewModel->isSettingsAreaDeployed());
    }
    currentLayoutChanged();

    // The privacy-policy item, once.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(root)) {
        const QString help = DialogWidgets::text("IDS_MAIN_MENU_HELP");
        const QString privacy = DialogWidgets::text("IDS_MAIN_MENU_PRIVACYPOLICY");
        for (QAction* menuAction : mainWindow->menuBar()->actions()) {
            // The menu and its item are recognised by their displayed text, so the interface has
            // to use the same strings as these identifiers.
            if (menuAction->text() != help || !menuAction->menu()) {
                continue;
            }
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->text() == privacy) {
                    item->setVisible(!mainWindowFlag(mainWindowViewModel(),
                                                     "isVisiblePrivacyPolicyMenuItemHidden"));
                }
            }
        }
    }
    previewBackground_.setRoot(modelObject());
    observeModel(modelObject());
    updateMenuItems();
}

void QMKMainWindowController::windowDidShowFirstTime() {
    QMKMainWindowControllerBase::windowDidShowFirstTime();
    // Read before the split view is set up, which uses it at once. A width of 0 makes the set-up
    // fall back on the area's size hint.
    rightViewDeployedWidth_ = MQTPreferencesGetDoubleValue(
        QString::fromLatin1(common::preferences_keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH));
    setUpSplitViewIfNeeds();
    // The areas the first picture does not show, once it is drawn.
    QTimer::singleShot(0, this, [] { QMKViewController::installDeferredViews(); });
    // After the window has been drawn, and outside any window's run: the
    // start-up's questions and windows (the privacy policy, the first steps,
    // adding a printer) come after a window opened before them has closed.
    QTimer::singleShot(0, this, [weak = weak_from_this()] {
        // The timer's context object guards only the timer. This callback may wait for a modal
        // window to close, by which time the controller can be gone, so it carries a weak pointer
        // and locks it for the length of the call.
        ModalRunner::whenNoneRuns([weak] {
            if (const auto self = std::dynamic_pointer_cast<QMKMainWindowController>(weak.lock())) {
                self->runAction([&self] {
                    if (const auto viewModel = self->mainWindowViewModel()) {
                        viewModel->contentRendered();
                    }
                });
            }
        });
    });
}

void QMKMainWindowController::modelObjectDidChange() {
    QMKMainWindowControllerBase::modelObjectDidChange();
    // Before the window is loaded there are no outlets to update; windowDidLoad then takes these
    // steps itself.
    if (isWindowLoaded()) {
        previewBackground_.setRoot(modelObject());
        observeModel(modelObject());
        currentLayoutChanged();
        updateMenuItems();
    }
}

void QMKMainWindowController::observeModel(const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    // The model already observed needs no change. Null is let through, which is how the destructor
    // has the observers removed.
    if (viewModel.get() == observedAddress_ && viewModel) {
        return;
    }
    // Only a model that still exists has to be told. The stored keys are the ones registered, so
    // each addObserver is matched by a removal even though the new model may have other keys.
    if (const auto old = observed_.lock()) {
        for (const std::string& key : observedKeys_) {
            old->removeObserver(*this, key);
        }
    }
    observedKeys_.clear();
    observed_ = viewModel;
    observedAddress_ = viewModel.get();
    if (!viewModel) {
        return;
    }
    // The layout, the deployed areas and every flag the menus read.
    for (const ViewModelKey& key : viewModel->keys().keys) {
        // currentLayout is a number and no flag, so the tests by kind would miss it and it is
        // asked for by name.
        if (key.kind == KeyKind::Flag || key.kind == KeyKind::HiddenFlag ||
            key.name == "currentLayout") {
            observedKeys_.emplace_back(key.name);
            viewModel->addObserver(*this, key.name);
        }
    }
}

void QMKMainWindowController::valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) {
    // observedAddress_ keeps its value after the model is gone, so the address alone does not show
    // that the model is alive. The expired test drops notices sent while the model is being
    // destroyed.
    if (&viewModel != observedAddress_ || observed_.expired()) {
        return;
    }
    if (key == "currentLayout") {
        currentLayoutChanged();
    } else if (key == "isSettingsAreaDeployed") {
        setRightAreaDeployed(mainWindowFlag(mainWindowViewModel(), "isSettingsAreaDeployed"));
    }
    // Done for every observed key, since no table says which menu items depend on which flag.
    updateMenuItems();
}

void QMKMainWindowController::paintPreviewInfoArea(const std::any& color) {
    auto* info = mainWindowOutlet<MQTColorStackView>(window(), "previewInfoAreaView");
    const auto* colour = std::any_cast<std::shared_ptr<QMKRgbaColorViewModel>>(&color);
    // The value may be of another type or may hold a null pointer, hence the two tests on it; the
    // background then stays as it is.
    if (!info || !colour || !*colour) {
        return;
    }
    const ColorComponents c = (*colour)->NSColorValue();
    info->setBackgroundColor(
        QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                         static_cast<float>(c.blue), static_cast<float>(c.alpha)));
}

// ---- actions ----

bool QMKMainWindowController::performAction(std::string_view name) {
    if (name == "startPrint") {
        // A number being typed counts first.
        MQTCommitEditingWithWindow(window());
        return QMKMainWindowControllerBase::performAction(name);
    }
    // The first three names are passed to the base class under the view model's own, as
    // copyImageSlot becomes copySlot. Unlike the last branch, these return true for a name handled
    // here and do not pass on the base call's result.
    if (name == "copyImageSlot") {
        copyImageSlot();
    } else if (name == "pasteImageSlot") {
        pasteImageSlot();
    } else if (name == "deleteImageSlot") {
        deleteImageSlot();
    } else if (name == "thumbnailMenuDidSelect") {
        thumbnailMenuDidSelect(0);
    } else {
        return QMKMainWindowControllerBase::performAction(name);
    }
    updateMenuItems();
    return true;
}

void QMKMainWindowController::copyImageSlot() {
    QMKMainWindowControllerBase::performAction("copySlot");
}
void QMKMainWindowController::pasteImageSlot() {
    QMKMainWindowControllerBase::performAction("pasteSlot");
}
void QMKMainWindowController::deleteImageSlot() {
    QMKMainWindowControllerBase::performAction("deleteSlot");
}

void QMKMainWindowController::changeWindowLayout(int tag) {
    runAction([this, tag] {
        if (const auto viewModel = mainWindowViewModel()) {
            // Only the model is changed here. The buttons and the strip follow when it reports
            // currentLayout, so a click and a change from elsewhere take the same path.
            viewModel->setCurrentLayout(tag);
        }
    });
}

void QMKMainWindowController::thumbnailMenuDidSelect(int tag) {
    // Tag 0 is the delete item, the only one menuForThumbnailIndex creates; any other tag does
    // nothing.
    if (tag == 0 && mainWindowViewModel()) {
        QMKMainWindowControllerBase::performAction("deleteThumbnail");
    }
}

void QMKMainWindowController::deleteKeyPush(const QString& notificationName) {
    if (notificationName == QLatin1String(DELETE_KEY_EVENT_NOTIFICATION)) {
        QMKMainWindowControllerBase::performAction("deleteSlot");
    }
}

void QMKMainWindowController::windowDidChangeScreenProfile() {
    QMKMainWindowControllerBase::performAction("systemDidChangeMonitorProfile");
}

// ---- menus ----

bool QMKMainWindowController::validateAction(std::string_view name) const {
    QWidget* root = const_cast<QMKMainWindowController*>(this)->window();
    // While the window is minimized every action counts as unavailable, which also stops the menu
    // shortcuts. eventFilter refreshes the menus when the window's state changes, so the items
    // come back on restoring.
    if (root && root->isMinimized()) {
        return false;
    }
    const auto viewModel = mainWindowViewModel();
    // These names differ from the model's flags, so each is matched to its flag here; without a
    // view model the answer is false.
    if (name == "startPrint") {
        return mainWindowFlag(viewModel, "isPrintEnable");
    }
    if (name == "pasteImageSlot") {
        return mainWindowFlag(viewModel, "canPasteSlot");
    }
    if (name == "deleteImageSlot") {
        return mainWindowFlag(viewModel, "canDeleteSlot");
    }
    if (name == "copyImageSlot") {
        return mainWindowFlag(viewModel, "canCopySlot");
    }
    if (name == "thumbnailMenuDidSelect") {
        return mainWindowFlag(viewModel, "canDeleteThumbnail");
    }
    return QMKMainWindowControllerBase::validateAction(name);
}

std::optional<bool> QMKMainWindowController::menuItemState(std::string_view action) const {
    if (action == "switchSettingsAreaDeployed") {
        return mainWindowFlag(mainWindowViewModel(), "isSettingsAreaDeployed");
    }
    if (action == "switchThumbnailAreaDeployed") {
        return mainWindowFlag(mainWindowViewModel(), "isThumbnailAreaDeployed");
    }
    return std::nullopt;
}

void QMKMainWindowController::updateMenuItems() {
    auto* mainWindow = qobject_cast<QMainWindow*>(isWindowLoaded() ? window() : nullptr);
    if (!mainWindow) {
        return;
    }
    // Qt fires a shortcut only for an enabled item.
    for (QAction* action : mainWindow->menuBar()->findChildren<QAction*>()) {
        const std::string name =
            DialogWidgets::markOf(action, DialogWidgets::kActionProperty).toStdString();
        if (name.empty()) {
            continue;
        }
        action->setEnabled(validateAction(name));
        // setChecked emits toggled but not triggered, so bringing the tick in line with the model
        // does not send the item's action again.
        if (const std::optional<bool> state = menuItemState(name)) {
            action->setChecked(*state);
        }
    }
}

std::unique_ptr<QMenu> QMKMainWindowController::menuForThumbnailIndex(int index,
                                                                      const QMouseEvent& event) {
    static_cast<void>(index);
    const auto viewModel = mainWindowViewModel();
    // Only the press of the right button brings a menu; null tells the caller that there is none
    // to show.
    if (event.type() != QEvent::MouseButtonPress || event.button() != Qt::RightButton ||
        !viewModel || viewModel->isVisibleThumbnailContextMenuHidden()) {
        return nullptr;
    }
    // The caller owns the menu and the menu owns its item, so the item captured below exists for
    // as long as it can be triggered.
    auto menu = std::make_unique<QMenu>();
    QAction* remove = menu->addAction(DialogWidgets::text("IDS_MAIN_RCLICKMENU_DELETE"));
    remove->setObjectName(QStringLiteral("thumbnailMenuDidSelect"));
    remove->setData(0);
    remove->setEnabled(validateAction("thumbnailMenuDidSelect"));
    connect(remove, &QAction::triggered, this,
            [this, remove] { thumbnailMenuDidSelect(remove->data().toInt()); });
    return menu;
}

void QMKMainWindowController::viewControllerChangeFristResponder() {
    if (const auto& preview = areaController(PreviewArea)) {
        if (QWidget* view = preview->view()) {
            view->setFocus(Qt::OtherFocusReason);
        }
    }
}

// ---- layout ----

int QMKMainWindowController::currentLayout() const {
    const auto viewModel = mainWindowViewModel();
    const int64_t layout = viewModel ? viewModel->currentLayout() : 1;
    // Anything but 0 and 2 counts as 1, the bottom layout: 1 itself, 5, -1 or a missing view
    // model. The comparison comes before the narrowing to int, so a large 64-bit value cannot be
    // cut down to a valid layout.
    return layout == 0 || layout == 2 ? static_cast<int>(layout) : 1;
}

void QMKMainWindowController::currentLayoutChanged() {
    const int layout = currentLayout();
    if (leftButton_) {
        // currentLayout returns only 0, 1 or 2, so one choice is selected and the other two are
        // cleared.
        leftButton_->setIsSelected(layout == 0);
    }
    if (bottomButton_) {
        bottomButton_->setIsSelected(layout == 1);
    }
    if (rightButton_) {
        rightButton_->setIsSelected(layout == 2);
    }
    for (QWidget* button : {leftButton_.data(), bottomButton_.data(), rightButton_.data()}) {
        if (button) {
            button->update();
        }
    }
    if (ThumbnailAreaControllerInterface* strip = thumbnailArea()) {
        // The strip learns its direction before updateWindowLayout moves it into the other
        // container.
        strip->setThumbnailAreaViewLayoutType(layout);
    }
    updateWindowLayout();
}

void QMKMainWindowController::updateWindowLayout() {
    QWidget* thumbnails = outletWidget("thumbnailAreaView");
    QWidget* side = outletWidget("sideThumbnailAreaContainer");
    QWidget* bottom = outletWidget("bottomThumbnailAreaContainer");
    QWidget* toolBar = outletWidget("toolBarAreaView");
    // Checked before anything is moved, so a missing part leaves the present arrangement whole.
    if (!thumbnails || !side || !bottom || !toolBar) {
        return;
    }
    auto* sideLayout = qobject_cast<QBoxLayout*>(side->layout());
    auto* bottomLayout = qobject_cast<QBoxLayout*>(bottom->layout());
    if (!sideLayout || !bottomLayout) {
        return;
    }
    // A collapsed strip is expanded while it moves, then collapsed again.
    ThumbnailAreaControllerInterface* strip = thumbnailArea();
    const bool wasCollapsed = strip && !strip->isDeployed();
    if (wasCollapsed) {
        strip->setIsDeployed(true);
    }
    const int layout = currentLayout();
    // Taken out of its old layout before it gets a new parent, so that the old container stops
    // managing it.
    thumbnails->parentWidget()->layout()->removeWidget(thumbnails);
    if (layout == 0 || layout == 2) {
        thumbnails->setParent(side);
        // Layout 0 puts the strip at index 0, the left end. Layout 2 puts it after the last item:
        // with one item left in the row, that is index 1.
        sideLayout->insertWidget(layout == 0 ? 0 : sideLayout->count(), thumbnails);
        // As wide as the strip, the preview taking the rest.
        thumbnails->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        // Removed and added again to fix the order as side container, tool bar, strip, whatever it
        // was before. removeWidget takes a widget only out of the layout; it stays a child of its
        // parent.
        bottomLayout->removeWidget(side);
        bottomLayout->removeWidget(toolBar);
        bottomLayout->addWidget(side);
        bottomLayout->addWidget(toolBar);
        thumbnails->setParent(bottom);
        bottomLayout->addWidget(thumbnails);
        thumbnails->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // setParent hides a widget, even one that was visible, so the strip has to be shown again
    // after the move.
    thumbnails->show();
    if (wasCollapsed) {
        strip->setIsDeployed(false);
    }
}

// ---- the right-hand area ----

int QMKMainWindowController::rightAreaWidth() const {
    if (!splitView_ || splitView_->count() < 2) {
        // 0 stands for a missing second pane; setUpSplitViewIfNeeds and saveWindowState do not
        // take it over as a width.
        return 0;
    }
    return splitView_->widget(1)->width();
}

bool QMKMainWindowController::isRightAreaDeployed() const {
    return rightAreaViewCloser_ && rightAreaViewCloser_->isDeployed();
}

void QMKMainWindowController::setRightAreaDeployed(bool deployed) {
    if (rightAreaViewCloser_) {
        rightAreaViewCloser_->setIsDeployed(deployed);
    }
}

void QMKMainWindowController::rightAreaDeployedChanged(bool deployed) {
    if (!splitView_ || splitView_->count() < 2) {
        return;
    }
    // Handle 1 lies between panes 0 and 1; the splitter's handle 0 is never visible.
    QSplitterHandle* handle = splitView_->handle(1);
    if (handle) {
        // Hidden and fixed while collapsed.
        handle->setEnabled(deployed);
        handle->setVisible(deployed);
    }
    QWidget* right = splitView_->widget(1);
    if (!deployed) {
        // Limiting the pane as well as sizing it keeps the splitter from giving it more room when
        // the window grows.
        right->setMaximumWidth(MainWindowInterfaces::kRightAreaBarWidth);
        const int total = splitView_->width();
        splitView_->setSizes({total - MainWindowInterfaces::kRightAreaBarWidth,
                              MainWindowInterfaces::kRightAreaBarWidth});
    } else {
        // The limit has to be lifted before setSizes, or the pane could not grow beyond the bar.
        right->setMaximumWidth(QWIDGETSIZE_MAX);
        if (isRightViewDeployedOnce_) {
            // The width it had before it collapsed.
            const int total = splitView_->width();
            const int width = static_cast<int>(rightViewDeployedWidth_);
            // With a total of 1200, a remembered width of 300 and a handle of 5, the panes get 895
            // and 300.
            splitView_->setSizes({total - width - splitView_->handleWidth(), width});
        }
        // Has an effect only at the first expansion, when the branch above was skipped; afterwards
        // it returns at once.
        setUpSplitViewIfNeeds();
    }
    // A click on the bar is the command; the model's own change is not sent back.
    const auto viewModel = mainWindowViewModel();
    // If the model changed first, its flag already equals deployed and nothing is sent; after a
    // click they differ, and the command brings the model along. Without the comparison the switch
    // would turn the model back again. While closing, nothing is sent at all.
    if (viewModel && mainWindowFlag(viewModel, "isSettingsAreaDeployed") != deployed && !closing_) {
        QMKMainWindowControllerBase::performAction("switchSettingsAreaDeployed");
    }
}

void QMKMainWindowController::saveRightViewDeployedWidthIfNeeds() {
    // Before the first set-up the pane has no width worth keeping, and while collapsed it has only
    // the bar's; neither may replace the remembered one.
    if (isRightViewDeployedOnce_ && isRightAreaDeployed()) {
        rightViewDeployedWidth_ = rightAreaWidth();
    }
}

void QMKMainWindowController::setUpSplitViewIfNeeds() {
    // Takes effect once, and only with the area expanded. If the window starts with it collapsed,
    // the first expansion comes here through rightAreaDeployedChanged.
    if (isRightViewDeployedOnce_ || !isRightAreaDeployed() || !splitView_ ||
        splitView_->count() < 2) {
        return;
    }
    const int total = splitView_->width();
    const int position =
        total - static_cast<int>(rightViewDeployedWidth_) - splitView_->handleWidth();
    // Holds the position the remembered width asks for, before the size hint or the preview's
    // minimum alters it.
    requestedDivider_ = position;
    // At a first start (no width stored) the area opens at the width that
    // shows its widest settings whole.
    const int first =
        rightViewDeployedWidth_ > 0
            ? position
            : total - splitView_->widget(1)->sizeHint().width() - splitView_->handleWidth();
    // The preview keeps its minimum width whatever width was stored.
    const int left = std::max(first, splitView_->widget(0)->minimumSizeHint().width());
    // With a total of 1200, a stored width of 300 and a handle of 5, the divider would stand at
    // 895. If the preview needs 950, the left pane gets 950 and the right one 245. The lower bound
    // of 0 covers a window narrower than the preview's minimum.
    splitView_->setSizes({left, std::max(0, total - left - splitView_->handleWidth())});
    isRightViewDeployedOnce_ = true;
    // The width it shows is the one kept: a stored width too narrow for the
    // panel's controls comes back widened to their least.
    if (rightAreaWidth() > 0) {
        rightViewDeployedWidth_ = rightAreaWidth();
    }
}

bool QMKMainWindowController::eventFilter(QObject* watched, QEvent* event) {
    // The event's type first: while the window is destroyed its children
    // still send events, and the split view is no split view any more.
    if (event->type() == QEvent::Resize && splitView_ && splitView_->count() > 1 &&
        watched == splitView_->widget(1) && isRightViewDeployedOnce_ && isRightAreaDeployed()) {
        // The width before a collapse is the one it had while expanded.
        rightViewDeployedWidth_ = rightAreaWidth();
    }
    // validateAction answers differently for a minimized window, so the items are checked again
    // whenever the state changes.
    if (isWindowLoaded() && watched == window() && event->type() == QEvent::WindowStateChange) {
        updateMenuItems();
    }
    // A key that comes before the areas below the first picture are in place
    // finds them in place: Tab goes on into them as into the others.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        isWindowLoaded() && watched == window()->windowHandle()) {
        QMKViewController::installDeferredViews();
    }
    // The branches above only look at the event; whether it is stopped is left to the base class.
    return QMKMainWindowControllerBase::eventFilter(watched, event);
}

// ---- closing ----

void QMKMainWindowController::close() {
    // A second call, for instance from an observer of the notification below, goes straight to the
    // base class. closing_ is set before the post for that reason, so the notice is sent and the
    // state saved only once.
    if (isCloseDone() || closing_) {
        QMKWindowController::close();
        return;
    }
    closing_ = true;
    MQTNotificationCenter::defaultCenter().post(QString::fromLatin1(kMainWindowWillClose), this);
    // Saved before the base class closes the window, while its geometry and panes can still be
    // read.
    saveWindowState();
    QMKWindowController::close();
}

void QMKMainWindowController::saveWindowState() {
    if (isWindowLoaded()) {
        // The geometry is binary and the preference is a string, so it is stored as base64, which
        // windowDidLoad decodes again.
        MQTPreferencesSetStringValue(
            QString::fromLatin1(common::preferences_keys::KEY_MAIN_WINDOW_FRAME),
            QString::fromLatin1(window()->saveGeometry().toBase64()));
    }
    // For a collapsed area the last expanded width is stored, so the next run does not open it at
    // the width of the bar.
    if (isRightAreaDeployed() && rightAreaWidth() > 0) {
        rightViewDeployedWidth_ = rightAreaWidth();
    }
    MQTPreferencesSetDoubleValue(
        QString::fromLatin1(common::preferences_keys::KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH),
        rightViewDeployedWidth_);
    MQTPreferencesSave();
}

void QMKMainWindowController::revealPrintSettings() {
    if (!isWindowLoaded()) {
        return;
    }
    if (!isRightAreaDeployed()) {
        // Expanded before scrolling, because the collapsed area is only as wide as its bar and
        // leaves the control no room.
        setRightAreaDeployed(true);
    }
    QWidget* root = window();
    auto* scroll = root->findChild<QScrollArea*>(QStringLiteral("rightAreaScrollView"));
    auto* first = root->findChild<QWidget*>(QStringLiteral("mediaTypePopUpButton"));
    // Scrolling and focus need both widgets, found by their object names; if either is missing,
    // the area is still expanded.
    if (scroll && first) {
        scroll->ensureWidgetVisible(first);
        first->setFocus(Qt::ShortcutFocusReason);
    }
}

} // namespace qmk::ui
