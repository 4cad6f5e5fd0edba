// The root of the presentation layer, one per process, made by the user
// interface when the application launches. It runs start-up in its fixed
// order (host connection, application information, model environment,
// preset gallery-wrap lists, start-up usage report, images with their limit
// of 100, main model, preferences), opens and closes the main window, tells
// whether image work still runs, and does the model side of exit.
//
// The user interface makes it, sets its self pointer, attaches its view and
// calls initialize (setUpInstance does the last two), then startup; on true
// it opens the main window. Main thread only (the main model may be made
// on a thread of its own, see setWorkWhileMainModelIsMade).
#pragma once

#include "qmk/common/LanguageSetting.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/common/PreferencesSaving.h"
#include "qmk/mediator/CrushReporter.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModelBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class ConnectionProvider;
class IAppSettings;
class IImageLoader;
class ImageManager;
} // namespace qmk::model

namespace qmk::view_model {

class ApplicationPresentationModel : public ApplicationPresentationModelBase {
public:
    ApplicationPresentationModel();
    ~ApplicationPresentationModel() override;

    // The application itself, handed to the main window and the preferences
    // as their owner.
    std::weak_ptr<ApplicationPresentationModel> getSelfPointer() const { return selfPointer_; }
    void setSelfPointer(std::weak_ptr<ApplicationPresentationModel> self) {
        selfPointer_ = std::move(self);
    }
    // Makes the environment presentation model and the confirm-window handler.
    void initialize() override;

    // The main window: this class is its window delegate and observes it,
    // and it is the window's owner; then the announcement, its hook and
    // (when asked) the user interface.
    void setFromObserverMainWindow(std::shared_ptr<MainWindowPresentationModel> window,
                                   model::Observer* originator, bool notifyView) override;
    // The preferences, owned by this class before they are announced.
    void setFromObserverPreferences(std::shared_ptr<PreferencesPresentationModel> preferences,
                                    model::Observer* originator, bool notifyView) override;

    // True exactly when start-up succeeded; otherwise its result has been
    // shown (with the exit message) and the application quits.
    bool startup(const std::string& executablePath, model::LaunchAppType launchType,
                 model::PrintMode printMode, void* hostConnection, const std::string& folderPath,
                 model::CrushReporter* crushReporter);

    // Work for the starting thread while the main model is made on a thread
    // of its own, taken by the next start-up that makes the model: the model
    // is made at the same point of the start-up, by the same steps, and the
    // preferences and the main model are set (and their observers told, on
    // the starting thread) only once both have ended. The making waits for
    // nothing of the starting thread's and tells no observer outside the
    // model, so the work may be anything of the starting thread's that does
    // not read the model. Without work the model is made on the starting
    // thread.
    void setWorkWhileMainModelIsMade(std::function<void()> work);

    bool isBusy() const;
    void cancelImageTaskAll();
    // Asked with the saves the quit could not make (they are still in
    // memory): true to make them again (once the user made room), false to
    // end without them.
    using SaveFailureHandler =
        std::function<bool(const std::vector<common::PreferencesSaveFailure>&)>;
    // Ends the model's processing, writes its files and saves every
    // preference store; while any of them fails the handler is asked and may
    // have every one made again. The saves that failed in the end.
    std::vector<common::PreferencesSaveFailure> onExit(const SaveFailureHandler& askAgain = {});

    void showSplashWindow() { setShowWindowType(1); }
    void closeSplashWindow() {}
    void initializeLogger() {}

    const std::shared_ptr<model::ConnectionProvider>& connectionProvider() const {
        return connectionProvider_;
    }
    const std::shared_ptr<model::ImageManager>& imageManager() const { return imageManager_; }
    const std::shared_ptr<model::Environment>& modelEnvironment() const { return environment_; }

protected:
    MQTResult onStartup(const std::string& executablePath, model::LaunchAppType launchType,
                        model::PrintMode printMode, void* hostConnection,
                        const std::string& folderPath, model::CrushReporter* crushReporter);
    void onCheckTaskState() override;
    void onCancelImageTask() override;
    void onOpenMainWindow() override;
    void onCloseMainWindow() override;
    // The main window asks to close: it is closed.
    void onCloseWindowModel(WindowPresentationModel* window) override;

private:
    void startupApplicationInfo(const model::IAppSettings& settings,
                                model::LaunchAppType launchType);
    std::shared_ptr<model::Environment> createEnvironment();
    void sendGAInfoStartUp(unsigned int major, unsigned int minor, model::LaunchAppType launchType,
                           model::PluginAppType pluginType, model::CrushReporter* crushReporter);
    MQTResult preapareForShowingMainWindow(model::IImageLoader* loader);
    MQTResult checkImageCount() const;
    void createMainModel();

    model::LaunchAppType launchType_ = model::LaunchAppType::Files;
    std::shared_ptr<model::ConnectionProvider> connectionProvider_;
    std::shared_ptr<model::ImageManager> imageManager_;
    std::shared_ptr<model::Environment> environment_;
    std::weak_ptr<ApplicationPresentationModel> selfPointer_;
    std::function<void()> workWhileMainModelIsMade_;
};

} // namespace qmk::view_model
