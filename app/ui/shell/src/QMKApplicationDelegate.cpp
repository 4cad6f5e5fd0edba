#include "qmk/ui/shell/QMKApplicationDelegate.h"

#include "DisplayImageCache.h"
#include "InstanceChannel.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/PreferencesSaving.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/TextMeasurementServices.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/FontConfigurationLoad.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/platform/qt/QtDialogs.h"
#include "qmk/platform/qt/QtDisplay.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/platform/qt/TextSizeGetter.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/ui/shell/MQTFieldUndoKeys.h"
#include "qmk/ui/shell/MQTReadingOrderFocus.h"
#include "qmk/ui/shell/MQTShellActions.h"
#include "qmk/ui/shell/MenuMnemonics.h"
#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKConfirmWindowHandlerController.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/ShellControllers.h"
#include "qmk/ui/shell/ThumbnailPictures.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace qmk::ui {

namespace {

// Whether anyone can see a window: the offscreen platform has no user to
// answer an alert.
bool delegateHasScreen() {
    return QGuiApplication::platformName() != QStringLiteral("offscreen");
}

QString delegateText(const char* key) {
    return QString::fromStdString(model::ResourceManager::getString(key));
}

// The saves the quit could not make (the model's files and the preference
// stores), each with its reason, in one message: true when the user, having
// made room, has them all made again. A quit by a stop signal is not held
// up by a question: the message goes to standard error alone.
bool askToSaveAgain(const std::vector<common::PreferencesSaveFailure>& failed, bool ask) {
    QString text = delegateText("IDS_QUIT_SAVE_FAILED");
    for (const auto& failure : failed) {
        text += QStringLiteral("\n") + QString::fromStdString(failure.name) + QStringLiteral(": ") +
                QString::fromStdString(failure.reason);
    }
    std::fprintf(stderr, "QZMQTAPP: %s\n", text.toStdString().c_str());
    if (!ask || !delegateHasScreen()) {
        return false;
    }
    QMessageBox alert(QMessageBox::Warning, delegateText("IDS_MAIN_APPNAME"), text);
    alert.setObjectName(QStringLiteral("quitSaveFailedAlert"));
    alert.setInformativeText(delegateText("IDS_QUIT_SAVE_FAILED_INFO"));
    QAbstractButton* retry =
        alert.addButton(delegateText("IDS_QUIT_SAVE_TRY_AGAIN"), QMessageBox::AcceptRole);
    alert.addButton(delegateText("IDS_QUIT_SAVE_QUIT_WITHOUT_SAVING"),
                    QMessageBox::DestructiveRole);
    alert.setDefaultButton(qobject_cast<QPushButton*>(retry));
    alert.exec();
    return alert.clickedButton() == retry;
}

// The application view model's delegate: its main window key reaches the
// application delegate.
class ApplicationKeyForwarder : public ViewModelDelegate {
public:
    explicit ApplicationKeyForwarder(QMKApplicationDelegate& delegate)
        : delegate_(delegate) {}
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        if (key == "mainWindow") {
            delegate_.mainWindowChanged(std::dynamic_pointer_cast<QMKMainWindowViewModel>(window));
        }
    }

private:
    QMKApplicationDelegate& delegate_;
};

// The core's images as the views draw them, in the display's colour space.
std::shared_ptr<view_model::OSImageData>
convertedImageOf(const std::shared_ptr<model::ImageData>& image) {
    QImage converted = platform::QMKImageDataConverter::imageWithImageData(image, false);
    if (converted.isNull()) {
        return nullptr;
    }
    return std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(std::move(converted)));
}

// Once per image while a view holds it: a slot dragged over the preview
// gives its image again at every step.
std::shared_ptr<view_model::OSImageData>
delegateImageOf(const std::shared_ptr<model::ImageData>& image) {
    static DisplayImageCache cache(&convertedImageOf);
    return cache.imageOf(image);
}

} // namespace

QMKApplicationDelegate::QMKApplicationDelegate(std::vector<std::string> arguments,
                                               AnalyticsFactory makeAnalytics)
    : arguments_(std::move(arguments))
    , makeAnalytics_(std::move(makeAnalytics)) {}

QMKApplicationDelegate::~QMKApplicationDelegate() {
    applicationWillTerminate();
}

QMKApplicationDelegate::Launch QMKApplicationDelegate::applicationDidFinishLaunching() {
    // The texts first: a refused start tells its reason in them.
    platform::installResourceStrings();
    MQTReadingOrderFocus::install();
    MQTFieldUndoKeys::install();
    const std::optional<std::string> text = LaunchHandoff::handoffText(arguments_);
    // One instance per user, decided on the lock before any store is read.
    try {
        startup_.start(model::LanguageSetting().defaultLanguageType());
    } catch (const std::runtime_error& error) {
        const std::string& lockPath = startup_.lock().path();
        if (!lockPath.empty() && base::InstanceLock::isHeld(lockPath)) {
            handOff(lockPath);
            return Launch::AlreadyRunning;
        }
        std::fprintf(stderr, "QZMQTAPP: %s\n", error.what());
        return Launch::Failed;
    }
    // The window's icon and the images its first picture's interfaces name
    // are read while the model's first text measurement waits for the font
    // configuration, if it does; else when the views are made.
    platform::whileFontConfigurationLoads([] {
        platform::ApplicationImages::readAhead({"AppIcon"});
        platform::ApplicationImages::readAhead(QMKMainWindowControllerBase::firstPictureImages());
    });
    // Settings whose file could not be read were reset: said once.
    const std::vector<common::UnreadablePreferences> unreadable =
        common::takeUnreadablePreferences();
    if (!unreadable.empty()) {
        QString text = delegateText("IDS_SETTINGS_UNREADABLE_RESET");
        for (const auto& store : unreadable) {
            text += QStringLiteral("\n") + QString::fromStdString(store.path);
        }
        const QString kept = delegateText("IDS_SETTINGS_UNREADABLE_KEPT");
        std::fprintf(stderr, "QZMQTAPP: %s\n%s\n", text.toStdString().c_str(),
                     kept.toStdString().c_str());
        if (delegateHasScreen()) {
            QMessageBox alert(QMessageBox::Warning, delegateText("IDS_MAIN_APPNAME"), text);
            alert.setInformativeText(kept);
            alert.addButton(delegateText("IDS_ANY_OK"), QMessageBox::AcceptRole);
            alert.exec();
        }
    }
    // A store the quit cannot save is told, with its reason, before the
    // program ends; the user may make room and have it saved again.
    startup_.setSaveFailureHandler(
        [this](const std::vector<common::PreferencesSaveFailure>& failed) {
            return askToSaveAgain(failed, !stopAsked());
        });
    if (makeAnalytics_) {
        analytics_ = makeAnalytics_();
        common::GAManager::setInstance(analytics_.get());
    }
    channel_ = std::make_unique<dp::InstanceChannel>();
    const std::filesystem::path socket =
        std::filesystem::path(startup_.lock().path()).parent_path() / kSocketName;
    if (channel_->listen(socket.string())) {
        channelNotifier_ = std::make_unique<QSocketNotifier>(channel_->fd(), QSocketNotifier::Read);
        connect(channelNotifier_.get(), &QSocketNotifier::activated, this, [this] {
            const std::optional<std::string> message =
                channel_->serveOne(std::chrono::milliseconds(1000));
            if (!message) {
                return;
            }
            const std::string prefix = kHandoffMessage;
            if (message->compare(0, prefix.size(), prefix) == 0) {
                handleReopenAppEvent(message->substr(prefix.size()));
            } else {
                handleReopenAppEvent();
            }
        });
    }

    model::ImageProcessorBase::initialize();
    imageProcessorStarted_ = true;
    // The value transformers the windows' fields name.
    MQTValueTransformerRegistry::shared().registerStandardTransformers();
    installPlatformHooks();
    QMKViewModelImages::installConversion(&delegateImageOf);
    thumbnailPictures_ = std::make_unique<ThumbnailPictures>();
    view_model::ThumbnailItemPresentationModel::setImageSource(thumbnailPictures_.get());

    // Every view-model class's callbacks, then the application presentation
    // model with its environment and confirm-window handler; the handler's
    // controller runs every question.
    viewModel_ = std::make_shared<QMKApplicationViewModel>();
    viewModel_->init();
    viewModelDelegate_ = std::make_shared<ApplicationKeyForwarder>(*this);
    viewModel_->setDelegate(viewModelDelegate_);
    confirmWindowHandlerController_ = std::make_shared<QMKConfirmWindowHandlerController>();
    confirmWindowHandlerController_->setModelObject(viewModel_->confirmWindowHandler());

    handleOpenAppEvent(text);
    handoff_.setLaunched();
    const std::string executable = arguments_.empty() ? std::string("/") : arguments_.front();
    if (handoff_.appType() == model::LaunchAppType::Files && handoff_.folder().empty() &&
        handoff_.connection() == nullptr) {
        // With no host's images to read, the main model is made on a thread
        // of its own while the window's interfaces up to its first picture
        // are loaded here: they read no model until they are bound.
        application()->setWorkWhileMainModelIsMade([] {
            // Their texts measured later: fontconfig's files read by then.
            platform::awaitFontConfiguration();
            for (const std::string_view name :
                 QMKMainWindowControllerBase::firstPictureInterfaces()) {
                UiFactory::shared().loadAhead(name);
            }
            // The fit button's glyph takes a fallback face: set up here,
            // beside the making, rather than in the window's first layout.
            QMKMainWindowControllerBase::measureGlyphsLoadedAhead();
        });
    }
    if (!application()->startup(executable, handoff_.appType(), model::PrintMode::Normal,
                                handoff_.connection(), handoff_.folder(),
                                startup_.crushReporter())) {
        return Launch::Failed;
    }
    // The main window key shows the main window (mainWindowChanged) with
    // the shell's area and dialog controllers.
    registerShellControllers();
    // The preview's floating menu is hidden in the window's first picture:
    // its rows are made from the model once that picture has been drawn, or
    // as soon as it is shown.
    view_model::PreviewFloatingMenuPresentationModel::holdOwnersModel();
    viewModel_->openMainWindow();
    if (!viewModel_->mainWindow() || !mainWindow_) {
        view_model::PreviewFloatingMenuPresentationModel::letGoOfOwnersModel();
        return Launch::Failed;
    }
    QTimer::singleShot(
        0, qApp, [] { view_model::PreviewFloatingMenuPresentationModel::letGoOfOwnersModel(); });
    launched_ = true;
    return Launch::Running;
}

std::shared_ptr<view_model::ApplicationPresentationModel>
QMKApplicationDelegate::application() const {
    return viewModel_ ? viewModel_->applicationPresentationModel() : nullptr;
}

void QMKApplicationDelegate::handleOpenAppEvent(const std::optional<std::string>& text) {
    handoff_.receive(text, arguments_);
}

void QMKApplicationDelegate::mainWindowChanged(
    const std::shared_ptr<QMKMainWindowViewModel>& window) {
    if (window) {
        if (!mainWindow_) {
            showMainWindow(window);
        }
        return;
    }
    if (mainWindow_ && !terminated_) {
        // The presentation model closed it: quitting follows as for the
        // close box.
        terminateApp();
    }
}

void QMKApplicationDelegate::installPlatformHooks() {
    platform::QtDisplay::install();
    platform::QtPrintRenderFactory::install();
    // The header, footer and photo-information texts measured as printed.
    model::TextMeasurementServices::install(std::make_shared<model::FontGetter>(),
                                            std::make_shared<model::TextSizeGetter>());
    common::PlatformServices services = common::platformServices();
    // Over a modal window, these stay in front of it.
    services.messageBox = std::make_shared<platform::QtMessageBox>(ModalRunner::runDialog);
    services.fileDialog = std::make_shared<platform::QtFileDialog>(ModalRunner::runDialog);
    common::installPlatformServices(services);
}

void QMKApplicationDelegate::showMainWindow(
    const std::shared_ptr<QMKMainWindowViewModel>& viewModel) {
    // The widgets measure their texts: fontconfig's files read by then.
    platform::awaitFontConfiguration();
    const QImage icon = platform::ApplicationImages::image("AppIcon");
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    mainWindowController_ = std::make_shared<QMKMainWindowController>();
    mainWindowController_->setModelObject(viewModel);
    auto* window = qobject_cast<QMainWindow*>(mainWindowController_->window());
    // What the window's first picture did not take.
    UiFactory::shared().dropLoadedAhead();
    if (window == nullptr) {
        std::fprintf(stderr, "QZMQTAPP: the main window's interface file did not load\n");
        mainWindowController_.reset();
        return;
    }
    // The shell's items in a menu of the application's name, before the
    // window's own menus.
    actions_ = new MQTShellActions(window);
    actions_->setHandlers([this] { showAboutWindow(); }, [this] { launchPJM(); },
                          [this] { terminateApp(); });
    actions_->setMainWindow(window);
    QMenuBar* bar = window->menuBar();
    auto* menu = new QMenu(delegateText("IDS_MAIN_APPNAME"), bar);
    menu->setObjectName(QStringLiteral("applicationMenu"));
    menu->addAction(actions_->aboutAction());
    menu->addAction(actions_->jobManagerAction());
    menu->addSeparator();
    menu->addAction(actions_->quitAction());
    const QList<QAction*> menus = bar->actions();
    bar->insertMenu(menus.isEmpty() ? nullptr : menus.front(), menu);
    // Alt and a letter open each menu; the application's menu has first pick.
    MenuMnemonics::give(bar);
    window->installEventFilter(this);
    mainWindow_ = window;
    window->show();
    window->activateWindow();
    actions_->update();
    std::printf("QZMQTAPP: main window shown\n");
    std::fflush(stdout);
}

bool QMKApplicationDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_.data() && event->type() == QEvent::Close && !terminating_) {
        // The close box quits, after the image tasks.
        event->ignore();
        terminateApp();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool QMKApplicationDelegate::isModal() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != mainWindow_.data();
}

void QMKApplicationDelegate::handleReopenAppEvent(const std::optional<std::string>& text) {
    if (mainWindow_ && !isModal()) {
        mainWindow_->showNormal();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    if (text) {
        handleOpenAppEvent(text);
    }
}

void QMKApplicationDelegate::handleQuitAppEvent() {
    if (isModal()) {
        std::fprintf(stderr, "QZMQTAPP: a window waits for an answer: not quitting\n");
        return;
    }
    terminateApp();
}

void QMKApplicationDelegate::handleStopSignal() {
    if (!stopQuit_) {
        // Until launching has finished no main loop runs that the quit
        // could end: the windows of the start are closed meanwhile.
        stopQuit_ = std::make_unique<StopSignalQuit>([this] { return mainWindow_.data(); },
                                                     [this] {
                                                         if (launched_) {
                                                             terminateApp();
                                                         }
                                                     });
    }
    if (stopQuit_->started()) {
        return;
    }
    std::fprintf(stderr, "QZMQTAPP: stop signal: closing the open windows and quitting\n");
    stopQuit_->start();
}

void QMKApplicationDelegate::terminateApp() {
    if (terminating_) {
        return;
    }
    terminating_ = true;
    waitUntilImageTaskCompleted();
    QCoreApplication::quit();
}

void QMKApplicationDelegate::waitUntilImageTaskCompleted() {
    const auto application = this->application();
    if (!application) {
        return;
    }
    application->cancelImageTaskAll();
    // No time limit: the wait ends only when the core is idle.
    while (application->isBusy()) {
        QEventLoop slice;
        QTimer::singleShot(100, &slice, &QEventLoop::quit);
        slice.exec();
    }
}

void QMKApplicationDelegate::applicationWillTerminate() {
    if (terminated_) {
        return;
    }
    terminated_ = true;
    // A start that ends before its first turn of the main loop.
    view_model::PreviewFloatingMenuPresentationModel::letGoOfOwnersModel();
    if (mainWindow_) {
        mainWindow_->removeEventFilter(this);
    }
    if (mainWindowController_) {
        // Keeps the window's frame and the settings area's width; the
        // window goes with its controllers, below.
        mainWindowController_->close();
        mainWindowController_.reset();
    }
    // Saves the user chose to quit without are not asked for again below.
    bool savesGivenUp = false;
    if (const auto application = this->application()) {
        application->closeMainWindow();
        savesGivenUp =
            !application
                 ->onExit([this](const std::vector<common::PreferencesSaveFailure>& failed) {
                     return askToSaveAgain(failed, !stopAsked());
                 })
                 .empty();
    }
    confirmWindowHandlerController_.reset();
    viewModel_.reset();
    viewModelDelegate_.reset();
    // The windows of the controllers the view models held, once no
    // controller watches their events any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The model has let go of the host's connection.
    handoff_.releaseConnection();
    QMKViewModelImages::installConversion({});
    if (thumbnailPictures_) {
        view_model::ThumbnailItemPresentationModel::setImageSource(nullptr);
        thumbnailPictures_.reset();
    }
    if (imageProcessorStarted_) {
        model::ImageProcessorBase::terminate();
        imageProcessorStarted_ = false;
    }
    channelNotifier_.reset();
    channel_.reset();
    if (analytics_) {
        common::GAManager::setInstance(nullptr);
        analytics_.reset();
    }
    if (savesGivenUp) {
        startup_.setSaveFailureHandler({});
    }
    startup_.quit();
}

void QMKApplicationDelegate::handOff(const std::string& lockPath) {
    const std::filesystem::path socket =
        std::filesystem::path(lockPath).parent_path() / kSocketName;
    // The hand-off goes to the running instance; one too long for the
    // channel only brings its window to the front.
    const std::optional<std::string> handoffText = LaunchHandoff::handoffText(arguments_);
    std::string message = dp::InstanceChannel::kShowWindow;
    if (handoffText && std::string(kHandoffMessage).size() + handoffText->size() <=
                           dp::InstanceChannel::kMaxMessage) {
        message = kHandoffMessage + *handoffText;
    }
    dp::InstanceChannel::ask(socket.string(), message, std::chrono::seconds(5));
    const QString text = delegateText("IDS_QMDLG_MESSAGE_ERR_ALREADY_LAUNCH");
    std::fprintf(stderr, "QZMQTAPP: %s\n", text.toStdString().c_str());
    if (delegateHasScreen()) {
        QMessageBox alert(QMessageBox::Warning, delegateText("IDS_MAIN_APPNAME"), text);
        alert.exec();
    }
}

std::unique_ptr<QMessageBox> QMKApplicationDelegate::makeAboutBox(QWidget* parent) {
    auto about = std::make_unique<QMessageBox>(parent);
    about->setWindowTitle(delegateText("IDS_MAIN_APPNAME"));
    const QImage icon = platform::ApplicationImages::image("AppIcon");
    if (!icon.isNull()) {
        about->setIconPixmap(
            QPixmap::fromImage(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    about->setText(delegateText("IDS_MAIN_APPNAME"));
    about->setInformativeText(QString::fromStdString(
        model::ResourceManager::getString("IDS_DLG_ABOUT_VERSION", {MQT_APP_VERSION})));
    about->addButton(delegateText("IDS_ANY_OK"), QMessageBox::AcceptRole);
    return about;
}

void QMKApplicationDelegate::showAboutWindow() {
    makeAboutBox(mainWindow_.data())->exec();
}

void QMKApplicationDelegate::launchPJM() {
    // Started while one runs, the manager hands the running one the request
    // to come forward and ends: the menu raises the window that is open.
    const std::string program = dp::print::PrintJobManagerLauncher::programPath();
    const std::string temporary = model::PathUtil::getTemporaryDirectory();
    if (program.empty() || temporary.empty()) {
        return;
    }
    dp::print::PrintJobManagerLauncher::launch(
        program, model::PathUtil::appendPathComponent(
                     temporary, dp::print::PrintOperationController::kSpoolFolderName));
}

} // namespace qmk::ui
