/*
 * Carries the application from launch to exit around one main window. startup picks the connection
 * provider, builds the environment, loads the preset lists and sends the start-up report, then has
 * the images counted and the main model made; each step uses what the one before left in the
 * members, and the first failing step ends the start with its result. The main window is opened by
 * a separate call, and this object is its observer, delegate and owner while it is held. On exit
 * the files are written through the main model and the preference stores, and the caller may ask
 * for another round.
 */
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/SingletonManager.h"
#include "qmk/core/print/PrintSettingPreferences.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageManager.h"
#include "qmk/imagemodel/ImageRootContext.h"
#include "qmk/imagesource/ConnectionProvider.h"
#include "qmk/imagesource/ConnectionProviderFactory.h"
#include "qmk/imagesource/PSConnectionProvider.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/imageedit/FloatingMenuEditWindowFactory.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"

#include "qmk/base/ThreadPlacement.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace qmk::view_model {

namespace {

// Runs make on a thread of its own while work runs on this one; both have
// ended when it returns, and what either threw is thrown here (make's
// first). Without work, or without a thread to spare, make runs here. make
// must wait for nothing of this thread's: it is joined, not served.
void makeBesideWork(const std::function<void()>& make, const std::function<void()>& work) {
    if (!work) {
        make();
        return;
    }
    std::exception_ptr makeFailed;
    // Joined on every path once it has started, because destroying a joinable std::thread ends the
    // process.
    std::thread thread;
    try {
        thread = base::startOffThisProcessor([&make, &makeFailed] {
            // An exception leaving a thread's function would call std::terminate, so it is kept
            // here and thrown again on the calling thread.
            try {
                make();
            } catch (...) {
                makeFailed = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // The thread could not be started, so both run here in turn. An exception from make leaves
        // at once, and work is then not run.
        make();
        work();
        return;
    }
    // The exception from work is held back too: make still writes to variables of the caller, so
    // nothing may unwind before the join.
    std::exception_ptr workFailed;
    try {
        work();
    } catch (...) {
        workFailed = std::current_exception();
    }
    thread.join();
    // Reading makeFailed needs no lock, since the join orders the thread's write before it. When
    // both failed, only make's exception reaches the caller and work's is dropped.
    if (makeFailed) {
        std::rethrow_exception(makeFailed);
    }
    if (workFailed) {
        std::rethrow_exception(workFailed);
    }
}

// The host's name in the start-up usage report.
std::string hostNameOf(model::PluginAppType type) {
    // Works on the numeric value; 2 and 5 share one name, and a value outside 1 to 5 gives an
    // empty one.
    switch (static_cast<int>(type)) {
    case 1:
        return "Rawlens 4";
    case 2:
    case 5:
        return "Photoshop CC";
    case 3:
        return "LightRoom";
    case 4:
        return "PhotoshopElements";
    default:
        return {};
    }
}

// The standard store, null when it has not been set up.
common::Preferences* standardPreferences() {
    if (!common::Preferences::isInitialized()) {
        return nullptr;
    }
    // An initialised preferences system may still have no standard store; the lookup then throws,
    // which is turned into the same null as above. Callers test for null.
    try {
        return common::Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

ApplicationPresentationModel::ApplicationPresentationModel() {
    common::SingletonManager::initialize();
}

// The singletons are finalised first, while the environment, image manager and provider are still
// held. The provider goes last because the image manager was given it as a plain pointer.
ApplicationPresentationModel::~ApplicationPresentationModel() {
    common::SingletonManager::finalize();
    environment_.reset();
    imageManager_.reset();
    connectionProvider_.reset();
}

// Must run before startup: onStartup and createMainModel pass the environment model on only if the
// presentation model made here exists.
void ApplicationPresentationModel::initialize() {
    setEnvironment(EnvironmentPresentationModel::create());
    setConfirmWindowHandler(ConfirmWindowHandlerPresentationModel::create());
}

// Swaps the window in a fixed order: the old one is unhooked, the new one stored and hooked up,
// and only then is the change announced, so listeners find a window that already has its delegate
// and owner. A null window only unhooks the old one, which is how closing works.
void ApplicationPresentationModel::setFromObserverMainWindow(
    std::shared_ptr<MainWindowPresentationModel> window, model::Observer* originator,
    bool notifyView) {
    if (const auto old = getMainWindow()) {
        old->removeObserver(this);
        old->setWindowPresentationModelDelegate(nullptr);
    }
    setForSelfMainWindow(std::move(window));
    if (const auto held = getMainWindow()) {
        held->setWindowPresentationModelDelegate(this);
        held->addObserver(this);
        held->setOwner(selfPointer_.lock());
    }
    notifyMainWindowChanged(originator);
    notifyForViewModelMainWindowChanged(notifyView);
}

// Unlike the main window, the preferences are not observed here and the view is not notified; the
// last parameter is ignored.
void ApplicationPresentationModel::setFromObserverPreferences(
    std::shared_ptr<PreferencesPresentationModel> preferences, model::Observer* originator, bool) {
    setForSelfPreferences(std::move(preferences));
    if (const auto held = getPreferences()) {
        held->setOwner(selfPointer_.lock());
    }
    notifyPreferencesChanged(originator);
}

void ApplicationPresentationModel::onCloseWindowModel(WindowPresentationModel* window) {
    // This shared pointer keeps the window alive while the member is cleared, as the call may come
    // from the window itself. A null pointer or another window is ignored.
    const auto held = getMainWindow();
    if (window != nullptr && held && window == held.get()) {
        onCloseMainWindow();
    }
}

// True only for Success. Every other result, including Nothing for an empty executable path, goes
// to the message action and gives false.
bool ApplicationPresentationModel::startup(const std::string& executablePath,
                                           model::LaunchAppType launchType,
                                           model::PrintMode printMode, void* hostConnection,
                                           const std::string& folderPath,
                                           model::CrushReporter* crushReporter) {
    const MQTResult result =
        onStartup(executablePath, launchType, printMode, hostConnection, folderPath, crushReporter);
    ResultMessageAction::showErrorMessageIfNecessary(nullptr, result, MQTResult::ExitApplication);
    return result == MQTResult::Success;
}

MQTResult ApplicationPresentationModel::onStartup(const std::string& executablePath,
                                                  model::LaunchAppType launchType,
                                                  model::PrintMode printMode, void* hostConnection,
                                                  const std::string& folderPath,
                                                  model::CrushReporter* crushReporter) {
    if (executablePath.empty()) {
        return MQTResult::Nothing;
    }
    // Kept because checkImageCount later judges the number of images by it.
    launchType_ = launchType;
    // The floating menu's trim and gallery-wrap image-edit windows.
    IFloatingMenuEditWindowFactory::install(std::make_shared<FloatingMenuEditWindowFactory>());
    connectionProvider_ = model::ConnectionProviderFactory::createConnectionProvider(
        launchType, hostConnection, folderPath);

    unsigned int major = 0;
    unsigned int minor = 0;
    auto pluginType = model::PluginAppType::Marquetta;
    if (connectionProvider_) {
        if (connectionProvider_->getAppVersion(&major, &minor, &pluginType) != 0) {
            // A failed query may have filled some of the outputs, so all three go back to their
            // defaults, the same values a start without a provider uses.
            major = 0;
            minor = 0;
            pluginType = model::PluginAppType::Marquetta;
        }
        startupApplicationInfo(*connectionProvider_, launchType);
    }
    model::Environment::initializeApplicationInfos(executablePath, launchType, pluginType,
                                                   static_cast<int32_t>(major),
                                                   static_cast<int32_t>(minor));

    environment_ = createEnvironment();
    if (auto environment = getEnvironment()) {
        environment->setModel(environment_);
    }

    // The preset lists come before the start-up report, so a start that fails on either of them
    // sends none.
    if (const MQTResult result = model::GWImageSplit::loadFromPresetImageSplitListFile();
        result != MQTResult::Success) {
        return result;
    }
    if (const MQTResult result = model::GWFrameSize::loadFromPresetFrameSizeListFile();
        result != MQTResult::Success) {
        return result;
    }

    sendGAInfoStartUp(major, minor, launchType, pluginType, crushReporter);
    // Tested after the report, so a start refused for this reason is still recorded, with its
    // gallery wrap event.
    if (pluginType == model::kPhotoshopWithLayoutDocument) {
        return MQTResult::LayoutPluginInUse;
    }

    // Has to precede the preparation below, where createMainModel reads the print mode back.
    setForSelfPrintMode(printMode);
    setShowWindowType(1);
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_SPLASH);

    // The image manager gets a plain pointer and this object keeps the ownership. Without a
    // provider the pointer is null.
    model::IImageLoader* loader = connectionProvider_.get();
    if (const MQTResult result = preapareForShowingMainWindow(loader);
        result != MQTResult::Success) {
        return result;
    }
    // Reached only when the main model has been made; the window itself is opened later by
    // onOpenMainWindow.
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_MAIN);
    return MQTResult::Success;
}

// Chooses the monitor profile path for one launch type only; the others return without touching
// it.
void ApplicationPresentationModel::startupApplicationInfo(const model::IAppSettings& settings,
                                                          model::LaunchAppType launchType) {
    if (launchType != model::LaunchAppType::RawDevelopmentHost) {
        return;
    }
    unsigned int type = 0;
    std::shared_ptr<model::ColorProfileData> profile;
    // A non-zero return means the host gave no usable answer, so type and profile are not looked
    // at and the system profile is used.
    if (settings.createMonitorProfile(&type, &profile) != 0) {
        model::OtherSettingData::initializeRWLMonitorProfilePath(
            model::ColorProfileUtils::systemProfilePath());
        return;
    }
    switch (type) {
    // Type 0 is the host's own profile file. An empty path, or a file that is not there, falls
    // back to sRGB; the error_code overload makes a failed lookup count as absent instead of
    // throwing.
    case 0: {
        const std::string path = profile ? profile->filePath() : std::string();
        std::error_code error;
        model::OtherSettingData::initializeRWLMonitorProfilePath(
            !path.empty() && std::filesystem::exists(path, error)
                ? path
                : model::ColorProfileUtils::sRGBProfilePath());
        break;
    }
    case 1:
        model::OtherSettingData::initializeRWLMonitorProfilePath(
            model::ColorProfileUtils::systemProfilePath());
        break;
    case 2:
        model::OtherSettingData::initializeRWLMonitorProfilePath(
            model::ColorProfileUtils::sRGBProfilePath());
        break;
    case 3:
        model::OtherSettingData::initializeRWLMonitorProfilePath(
            model::ColorProfileUtils::adobeRGBProfilePath());
        break;
    // A type above 3 leaves the path uninitialised by this method.
    default:
        break;
    }
}

std::shared_ptr<model::Environment> ApplicationPresentationModel::createEnvironment() {
    const model::LanguageSetting language;
    // The application's start takes the instance lock and sets the stores up
    // before anything reads them; a start without it sets them up here.
    common::Preferences* store = standardPreferences();
    // The store is fetched again after the set-up and may still be null. The environment is made
    // all the same, with unit type 0, and the language is then not stored.
    if (store == nullptr) {
        model::PreferencesSetup::setUp(language.defaultLanguageType());
        store = standardPreferences();
    }
    if (store != nullptr) {
        // Written on every start, so the stored language follows the current language setting and
        // not the other way round.
        store->setValue(common::preferences_keys::KEY_LANGUAGE,
                        static_cast<int>(language.languageType()));
    }
    auto environment = model::Environment::create();
    environment->setCurrentLanguageID(language.languageID());
    environment->setCurrentLanguageType(language.languageType());
    environment->setCurrentUnitType(static_cast<model::UnitType>(
        store != nullptr ? store->getIntValue(common::preferences_keys::KEY_UNIT_TYPE) : 0));
    return environment;
}

void ApplicationPresentationModel::sendGAInfoStartUp(unsigned int major, unsigned int minor,
                                                     model::LaunchAppType launchType,
                                                     model::PluginAppType pluginType,
                                                     model::CrushReporter* crushReporter) {
    common::GAManager& analytics = common::GAManager::instance();
    if (crushReporter != nullptr) {
        crushReporter->reportIfNeeds();
    }
    analytics.recordEventInfo(analytics.osName(), analytics.osVersion(),
                              common::EVENT_VALUE_DEFAULT);

    const std::string version = std::to_string(major) + "." + std::to_string(minor);
    // Major 24 and minor 1 give the label "24.1" for the default plug-in type, and the host's
    // name, a space and "24.1" for the others.
    const std::string label = pluginType == model::PluginAppType::Marquetta
                                  ? version
                                  : hostNameOf(pluginType) + " " + version;
    switch (launchType) {
    case model::LaunchAppType::RawDevelopmentHost:
    case model::LaunchAppType::LightroomFolder:
        analytics.recordEventInfo(common::EVENT_ACTION_PARENT, label, common::EVENT_VALUE_DEFAULT);
        break;
    case model::LaunchAppType::Photoshop:
        analytics.recordEventInfo(common::EVENT_ACTION_PARENT, label, common::EVENT_VALUE_DEFAULT);
        // This case sends two events with the same label: the parent one above and the gallery
        // wrap one.
        if (pluginType == model::kPhotoshopWithLayoutDocument) {
            analytics.recordEventInfo(common::EVENT_ACTION_GALLERYWRAP, label,
                                      common::EVENT_VALUE_DEFAULT);
        }
        break;
    // A start from files has no host, so a fixed label takes the place of the version.
    case model::LaunchAppType::Files:
        analytics.recordEventInfo(common::EVENT_ACTION_STANDALONE, common::EVENT_LABEL_STANDALONE,
                                  common::EVENT_VALUE_DEFAULT);
        break;
    default:
        break;
    }
    // Relies on createEnvironment having run, which sets the store up if nothing did before.
    // Without a store the event is left out.
    const common::Preferences* store = standardPreferences();
    if (store != nullptr &&
        store->getBoolValue(common::preferences_keys::KEY_USE_EASY_PRINT_SETTINGS)) {
        analytics.recordEventInfo(common::EVENT_ACTION_EASYSETTING, common::EVENT_LABEL_EASYSETTING,
                                  common::EVENT_VALUE_DEFAULT);
    }
}

// The loader must be registered before the images can be counted, and the main model is made only
// after the count is accepted, since it takes this image manager.
MQTResult ApplicationPresentationModel::preapareForShowingMainWindow(model::IImageLoader* loader) {
    imageManager_ = std::make_shared<model::ImageManager>();
    if (!imageManager_->registerImageLoader(loader)) {
        return MQTResult::Nothing;
    }
    if (const MQTResult result = checkImageCount(); result != MQTResult::Success) {
        return result;
    }
    createMainModel();
    return MQTResult::Success;
}

MQTResult ApplicationPresentationModel::checkImageCount() const {
    if (!imageManager_) {
        return MQTResult::Nothing;
    }
    // The count must be readable for every launch type, although its value does not matter for a
    // start from files, which may begin with no image at all.
    unsigned int count = 0;
    if (!imageManager_->getImageCount(&count)) {
        return MQTResult::Nothing;
    }
    if (launchType_ == model::LaunchAppType::Files) {
        return MQTResult::Success;
    }
    // A host start needs from 1 to kMaxImageCount images. Exactly the maximum passes; one more
    // gives TooManyImages.
    if (count == 0) {
        return MQTResult::Nothing;
    }
    // A host hands over no more images than the image root holds.
    return count <= model::ImageRootContext::kMaxImageCount ? MQTResult::Success
                                                            : MQTResult::TooManyImages;
}

// Takes effect only if set before startup reaches createMainModel. The work is used once, and a
// second call before then replaces the first.
void ApplicationPresentationModel::setWorkWhileMainModelIsMade(std::function<void()> work) {
    workWhileMainModelIsMade_ = std::move(work);
}

void ApplicationPresentationModel::createMainModel() {
    if (auto environment = getEnvironment()) {
        environment->setModel(environment_);
    }
    std::shared_ptr<model::MainModel> mainModel;
    // Optional because it can only be built from the finished main model, inside the function
    // below, yet is needed again after it.
    std::optional<model::ModelPreferences> preferences;
    // The first function may run on another thread, where it reads the print mode, image manager
    // and environment, so the work beside it must not change those. Both locals it fills are read
    // only after makeBesideWork has returned. The exchange empties the member first, so the work
    // cannot run a second time.
    makeBesideWork(
        [&] {
            mainModel = model::MainModel::create(model::ImageCacheSystemID::Main, nullptr, nullptr,
                                                 getPrintMode(), imageManager_, environment_);
            mainModel->initializeAtStartup();
            // The stored preferences made consistent with the printer, then
            // pushed into its print setting.
            preferences.emplace(*mainModel);
            model::PreferencesEntry::resolvePreferencesFrom(*preferences);
        },
        std::exchange(workWhileMainModelIsMade_, {}));
    // Made after the stored preferences were resolved above, because create reads the stored
    // values at once.
    setPreferences(PreferencesPresentationModel::create());
    model::PreferencesEntry::applyPreferencesTo(*preferences);
    // Set last, so whoever reacts to the new main model finds the preferences already applied to
    // it.
    setMainModel(mainModel);
    // The files of a folder hand-off that could not be read are named, each
    // with why, as File > Open names the files it leaves out.
    const model::IImageRootAccessor* images = mainModel->getImageRootAccessor();
    // Empty when the model has no image root, and then no message is shown.
    const std::vector<std::string> leftOut =
        images ? images->takeHandOffFilesLeftOut() : std::vector<std::string>();
    if (!leftOut.empty()) {
        std::string list;
        // Each file adds a newline and its own text, so two files give two lines in a single
        // message. The start goes on afterwards: this method returns nothing and its caller
        // reports Success.
        for (const auto& name : leftOut) {
            list +=
                "\n" +
                model::ResourceManager::getString(
                    "IDS_MESSAGE_IMPORT_LEFT_OUT_FILE",
                    {name, model::ResourceManager::getString("IDS_MESSAGE_IMPORT_CANNOT_BE_READ")});
        }
        ResultMessageAction::showErrorMessageIfNecessary(nullptr, MQTResult::FilesLeftOut, {list},
                                                         nullptr);
    }
}

void ApplicationPresentationModel::onOpenMainWindow() {
    // When no window could be made, the current one stays as it is.
    if (auto window = MainWindowPresentationModel::create(nullptr)) {
        setMainWindow(window);
    }
}

void ApplicationPresentationModel::onCloseMainWindow() {
    setMainWindow(nullptr);
}

void ApplicationPresentationModel::onCheckTaskState() {
    setTaskState(isBusy());
}

// Without a main model there is nothing to wait for, so the answer is false.
bool ApplicationPresentationModel::isBusy() const {
    const auto mainModel = getMainModel();
    return mainModel ? mainModel->isBusy() : false;
}

void ApplicationPresentationModel::onCancelImageTask() {
    cancelImageTaskAll();
}

void ApplicationPresentationModel::cancelImageTaskAll() {
    if (const auto mainModel = getMainModel()) {
        mainModel->cancelImageTaskAll();
    }
}

// Returns what could not be saved in the last round; an empty list means everything was written.
std::vector<common::PreferencesSaveFailure>
ApplicationPresentationModel::onExit(const SaveFailureHandler& askAgain) {
    const auto mainModel = getMainModel();
    if (mainModel) {
        // Released before the first round of saving, but only if a main model was made; otherwise
        // the destructor releases it.
        connectionProvider_.reset();
    }
    // Every file the quit writes, in one list of failures, so that one
    // answer has them all made again.
    const auto saveAll = [&mainModel] {
        std::vector<common::PreferencesSaveFailure> failed;
        if (mainModel) {
            // The model ends its processing before the stores are saved, so a preference changed
            // by that is still written in the same round.
            failed = mainModel->endProcessing();
            for (auto& failure : mainModel->selectHistoryWrite()) {
                failed.push_back(std::move(failure));
            }
        }
        for (auto& failure : common::saveAllPreferences()) {
            failed.push_back(std::move(failure));
        }
        return failed;
    };
    std::vector<common::PreferencesSaveFailure> failed = saveAll();
    // Each further round writes everything again, not just the files that failed, so the model's
    // calls above must stand being repeated. With two failures and a yes from the handler, a
    // second round without failures ends the loop and returns an empty list. A missing handler or
    // a no ends it with the failures still listed.
    while (!failed.empty() && askAgain && askAgain(failed)) {
        failed = saveAll();
    }
    return failed;
}

} // namespace qmk::view_model
