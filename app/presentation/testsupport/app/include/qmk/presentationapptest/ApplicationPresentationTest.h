// The started application for presentation tests: the harness, a home of the
// test's own (the harness's folder behind the platform folders and the XDG
// folders, the shipped resources copied into its resource folder), the
// printer emulator on loopback with its roll printer registered, a recording
// usage-analytics manager, and the application presentation model made as
// the shell makes it: the application's start (instance lock, preference
// stores, crash marker), then the presentation model with its self pointer,
// its view and initialize, startup and, on success, the main window.
// TearDown runs onExit and the shell's quit.
//
// The privacy policy window of a first start is answered with OK unless the
// test scripts "PrivacyPolicyWindowPresentationModel" itself; the first-steps
// guide question is turned off in the store unless the test turns it on.
#pragma once

#include "qmk/common/Preferences.h"
#include "qmk/mediator/ApplicationStartup.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentationapptest/RecordingGAManager.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace printeremu {
class PrinterEmulator;
}

namespace qmk::presentationtest {

class ApplicationPresentationTest : public PresentationTest {
protected:
    ApplicationPresentationTest();
    ~ApplicationPresentationTest() override;

    void SetUp() override;
    void TearDown() override;

    // The start of the application as the shell runs it; startup's answer.
    // Without a main model afterwards start-up failed and the shell would
    // quit (onExit still runs at TearDown).
    bool startApplication(model::LaunchAppType launchType = model::LaunchAppType::Files,
                          const std::string& folder = {}, void* hostConnection = nullptr,
                          const std::string& executablePath = "/");
    // Given to the next start as its work while the main model is made
    // (ApplicationPresentationModel::setWorkWhileMainModelIsMade), with the
    // application presentation model made.
    std::function<void()> workWhileMainModelIsMade;
    // openMainWindow, then loaded, first shown and content rendered; the
    // window, or null when it closed again.
    std::shared_ptr<view_model::MainWindowPresentationModel> openMainWindow();
    // onExit, the presentation model released, the application's quit, and
    // what a process keeps forgotten, so that a test may start again.
    void exitApplication();

    // Removes the user's stores and data from the home (not the printers),
    // so that the next start is a first start again.
    void clearHome();

    // The emulator's printer is registered by SetUp; these undo or redo it.
    void removeRegisteredPrinters();
    void registerEmulatorPrinter();
    void stopEmulator();
    // The running emulator (for its documents, answer delay and refusals);
    // null after stopEmulator.
    printeremu::PrinterEmulator* emulator() const { return emulator_.get(); }

    // Sets the environment variable for the test; TearDown gives it back
    // the value it had before the first setting (or unsets it).
    void setEnvironment(const char* name, const std::string& value);

    // The resource folder the application reads (shipped files copied in).
    std::string resourceFolder() const;
    // The file of the standard preference store.
    std::string standardStoreFile() const;
    // Forgets every store and reads the standard one afresh from its file.
    common::Preferences& readStandardStore(const common::Preferences::KeyValues& defaults);

    RecordingGAManager analytics;
    std::shared_ptr<view_model::ApplicationPresentationModel> app;
    std::unique_ptr<model::ApplicationStartup> startup;

private:
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
};

} // namespace qmk::presentationtest
