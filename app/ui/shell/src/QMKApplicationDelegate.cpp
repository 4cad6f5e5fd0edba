#include "qmk/ui/shell/QMKApplicationDelegate.h"

#include "InstanceChannel.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/PathUtil.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/mediator/TextMeasurementServices.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/QtDialogs.h"
#include "qmk/platform/qt/QtDisplay.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/platform/qt/TextSizeGetter.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/ui/shell/MQTShellActions.h"
#include "qmk/ui/shell/QMKConfirmWindowHandlerController.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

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

} // namespace

QMKApplicationDelegate::LaunchArguments
QMKApplicationDelegate::launchArguments(const std::vector<std::string>& arguments) {
    LaunchArguments launch;
    if (arguments.size() == 3 && arguments[1] == "/LR") {
        launch.type = model::LaunchAppType::LightroomFolder;
        launch.folder = arguments[2];
    }
    return launch;
}

QMKApplicationDelegate::QMKApplicationDelegate(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {}

QMKApplicationDelegate::~QMKApplicationDelegate() {
    applicationWillTerminate();
}

QMKApplicationDelegate::Launch QMKApplicationDelegate::applicationDidFinishLaunching() {
    // The texts first: a refused start tells its reason in them.
    platform::installResourceStrings();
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
    channel_ = std::make_unique<dp::InstanceChannel>();
    const std::filesystem::path socket =
        std::filesystem::path(startup_.lock().path()).parent_path() / kSocketName;
    if (channel_->listen(socket.string())) {
        channelNotifier_ = std::make_unique<QSocketNotifier>(channel_->fd(), QSocketNotifier::Read);
        connect(channelNotifier_.get(), &QSocketNotifier::activated, this, [this] {
            if (channel_->serveOne(std::chrono::milliseconds(1000))) {
                handleReopenAppEvent();
            }
        });
    }

    model::ImageProcessorBase::initialize();
    imageProcessorStarted_ = true;
    installPlatformHooks();

    // The confirmations' view models come with their presentation models
    // from here on; the handler's controller runs every question.
    QMKConfirmWindowViewModel::installCallbacks();
    QMKConfirmWindowHandlerViewModel::installCallbacks();

    const LaunchArguments launch = launchArguments(arguments_);
    application_ = std::make_shared<view_model::ApplicationPresentationModel>();
    application_->setSelfPointer(application_);
    view_model::ApplicationPresentationModelBase::setUpInstance(application_);
    confirmWindowHandlerController_ = std::make_shared<QMKConfirmWindowHandlerController>();
    confirmWindowHandlerController_->setModelObject(
        QMKViewModelUtils::viewModelFrom<QMKConfirmWindowHandlerViewModel>(
            application_->getConfirmWindowHandler()));
    const std::string executable = arguments_.empty() ? std::string("/") : arguments_.front();
    if (!application_->startup(executable, launch.type, model::PrintMode::Normal, nullptr,
                               launch.folder, startup_.crushReporter())) {
        return Launch::Failed;
    }
    application_->openMainWindow();
    if (!application_->getMainWindow()) {
        return Launch::Failed;
    }
    showMainWindow();
    return Launch::Running;
}

void QMKApplicationDelegate::installPlatformHooks() {
    platform::QtDisplay::install();
    platform::QtPrintRenderFactory::install();
    // The header, footer and photo-information texts measured as printed.
    model::TextMeasurementServices::install(std::make_shared<model::FontGetter>(),
                                            std::make_shared<model::TextSizeGetter>());
    common::PlatformServices services = common::platformServices();
    services.messageBox = std::make_shared<platform::QtMessageBox>();
    services.fileDialog = std::make_shared<platform::QtFileDialog>();
    common::installPlatformServices(services);
}

void QMKApplicationDelegate::showMainWindow() {
    // A plain window until the main window's own views exist: the
    // application's name as its title and the shell's menu items.
    const QImage icon = platform::ApplicationImages::image("AppIcon");
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(delegateText("IDS_MAIN_APPNAME"));
    window->setObjectName(QStringLiteral("MainWindow"));
    window->setCentralWidget(new QLabel(delegateText("IDS_MAIN_APPNAME"), window));
    window->resize(960, 640);
    actions_ = new MQTShellActions(window);
    actions_->setHandlers([this] { showAboutWindow(); }, [this] { launchPJM(); },
                          [this] { terminateApp(); });
    actions_->setMainWindow(window);
    QMenu* menu = window->menuBar()->addMenu(delegateText("IDS_MAIN_APPNAME"));
    menu->addAction(actions_->aboutAction());
    menu->addAction(actions_->jobManagerAction());
    menu->addSeparator();
    menu->addAction(actions_->quitAction());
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

void QMKApplicationDelegate::handleReopenAppEvent() {
    if (mainWindow_ && !isModal()) {
        mainWindow_->showNormal();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
}

void QMKApplicationDelegate::handleQuitAppEvent() {
    if (isModal()) {
        return;
    }
    terminateApp();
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
    if (!application_) {
        return;
    }
    application_->cancelImageTaskAll();
    // No time limit: the wait ends only when the core is idle.
    while (application_->isBusy()) {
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
    if (mainWindow_) {
        mainWindow_->removeEventFilter(this);
        mainWindow_->close();
        delete mainWindow_.data();
    }
    if (application_) {
        application_->closeMainWindow();
        application_->onExit();
        application_.reset();
    }
    confirmWindowHandlerController_.reset();
    if (imageProcessorStarted_) {
        model::ImageProcessorBase::terminate();
        imageProcessorStarted_ = false;
    }
    channelNotifier_.reset();
    channel_.reset();
    startup_.quit();
}

void QMKApplicationDelegate::handOff(const std::string& lockPath) {
    const std::filesystem::path socket =
        std::filesystem::path(lockPath).parent_path() / kSocketName;
    dp::InstanceChannel::ask(socket.string(), dp::InstanceChannel::kShowWindow,
                             std::chrono::seconds(5));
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
    if (dp::print::PrintJobManagerLauncher::isRunning()) {
        return;
    }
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
