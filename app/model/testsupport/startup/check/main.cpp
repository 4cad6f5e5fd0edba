// The start-up check: runs the application's start-up as a process and
// prints each step on standard output, one line each. It starts as the
// program does, up to the main model and both preference bridges, prints
// "started" and the lock's path, then waits for SIGTERM or SIGINT and quits
// as the application does (exit code 0). A refused start prints the reason
// on standard error and ends with exit code 1.
//
//   mqt_startup_check [--layout <jpeg>]
//
// With --layout it also checks that the program finds its parts from its own
// place before it prints "started": the pattern print's layout records read
// from the resource folder, the emulator's roll printer registered through
// the printer library's plug-ins (the printer emulator answers on loopback,
// on the port in MQT_PRINTER_PORT) and made current, the JPEG imported and a
// preview of it made through the image pipeline; then every shared object
// mapped into the process ("mapped <path>", from /proc/self/maps). A failed
// check prints "failed: <what>" on standard error and ends with exit code 2.
#include "qmk/apptest/StartedApplication.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/common/ApplicationDataPath.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layoutgen/SamplePrintResourceManager.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include "dp/testsupport/EmulatorPrinter.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qmk;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A check that did not hold.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every file mapped as a shared object at any of the moments asked: the
// printer library's plug-ins are mapped only while it talks to a printer.
class MappedLibraries {
public:
    void note() {
        std::ifstream maps("/proc/self/maps");
        const std::lock_guard<std::mutex> guard(mutex_);
        std::string line;
        while (std::getline(maps, line)) {
            const auto slash = line.find('/');
            if (slash == std::string::npos) {
                continue;
            }
            const std::string path = line.substr(slash);
            if (path.substr(path.rfind('/') + 1).find(".so") != std::string::npos ||
                path.find("/marquetta/") != std::string::npos) {
                paths_.insert(path);
            }
        }
    }
    void print() {
        const std::lock_guard<std::mutex> guard(mutex_);
        for (const auto& path : paths_) {
            say("mapped " + path);
        }
    }

private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

void checkLayoutRecords() {
    const auto& resources = model::SamplePrintResourceManager::instance();
    const std::string folder = ApplicationDataPath::getXMLResourceDirPath();
    const auto* colors = resources.colorTable("ForALL");
    if (resources.layoutTable().empty() || resources.xyMinLayoutTable().empty() ||
        colors == nullptr || colors->empty()) {
        throw CheckFailed("no pattern print layout records in " + folder);
    }
    say("layout records " + std::to_string(resources.layoutTable().size()) + " papers from " +
        folder);
}

void registerEmulatorPrinter(model::MainModel& mainModel, MappedLibraries& mapped) {
    model::PrinterInfoManager registry;
    const auto p = emulatortest::emulatorRollPrinter();
    const auto info = registry.createAdditionalPrinterInfo(
        dp::discovery::PrinterInfo(p.printerName(), p.printerName(), p.serialNo(), p.portName(),
                                   p.friendlyName(), p.driverVersion(), p.isWlan(), p.isV4addr(),
                                   p.portType(), p.locationId(), p.nicIndex(), p.deviceIds()),
        [&mapped](bool*) { mapped.note(); },
        [&mapped](unsigned char, unsigned char) { mapped.note(); });
    if (!info || registry.addPrinter(info) != 0u) {
        throw CheckFailed("the emulator's printer could not be registered");
    }
    // The printer list read again and the new printer made current through
    // the model's services, as the printer window's addition does.
    const auto services = mainModel.getMediator()->serviceContainer();
    const auto printers = services->printerUpdateService();
    const auto rollPaper = services->rollPaperUpdateService();
    const auto slots = services->layoutSlotModifyService();
    printers->updatePrinters(false, {});
    const auto printer = mainModel.getPrinter();
    bool madeCurrent = false;
    for (uint32_t index = 0; index < printer->getNumOfRegisteredPrinters(); ++index) {
        const auto registered = printer->getRegisteredPrinter(static_cast<int32_t>(index));
        if (registered && registered->getSerialNo() == p.serialNo()) {
            madeCurrent = printers->changeCurrentPrinter(index, *rollPaper, slots.get());
        }
    }
    if (!madeCurrent) {
        throw CheckFailed("the emulator's printer could not be made current");
    }
    const auto current = printer->getCurrentPrinterInfo();
    if (!current || current->getSerialNo() != p.serialNo()) {
        throw CheckFailed("the emulator's printer is not the current printer (" +
                          std::to_string(printer->getNumOfRegisteredPrinters()) + " registered" +
                          (current ? ", current: " + current->getSerialNo() : std::string()) + ")");
    }
    say("printer " + current->getName() + " " + current->getSerialNo());
}

// The emulator's printer offers no colour profile: the preview is matched
// through the printer driver's colour mode instead.
void chooseDriverColorMatching(model::MainModel& mainModel) {
    for (const auto& mode : mainModel.getColorManagement()->getColorModes()) {
        if (mode && mode->getId() == model::ColorModeID::DriverMatching) {
            mainModel.getMediator()->changeCurrentColorMode(mode);
            say("colour mode " + mode->getName());
            return;
        }
    }
    throw CheckFailed("the printer offers no driver colour matching");
}

void previewImage(model::MainModel& mainModel, const std::string& path) {
    std::vector<model::ImageID> ids;
    const MQTResult imported = mainModel.getMediator()->operateModel([&] {
        return mainModel.getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 0,
                                                     &ids, nullptr);
    });
    if (imported != MQTResult::Success || ids.size() != 1) {
        throw CheckFailed("the image " + path + " could not be imported");
    }
    say("image " + path);
    const auto preview = mainModel.getImageDataCreator()->createPreview(
        model::ImageCacheSystemID::Main, ids.front(), 0, 320, 240);
    if (!preview || !preview->imageSize().isValid()) {
        throw CheckFailed("no preview of " + path);
    }
    say("preview " + std::to_string(preview->imageSize().width) + "x" +
        std::to_string(preview->imageSize().height));
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> layoutImage;
    if (argc == 3 && std::strcmp(argv[1], "--layout") == 0) {
        layoutImage = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--layout <jpeg>]\n", argv[0]);
        return 64;
    }

    // The stop signals are waited for below, not delivered.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::optional<apptest::StartedApplication> application;
    try {
        application.emplace(model::LanguageType::English, model::LaunchAppType::Files, say);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // The image pipeline's framework, started as the program starts it
    // before its main model.
    model::ImageProcessorBase::initialize();
    say("image processing");
    model::SingleConnectionProvider files;
    auto imageManager = std::make_shared<model::ImageManager>();
    imageManager->registerImageLoader(&files);
    int exitCode = 0;
    try {
        const auto mainModel = application->startMainModel(imageManager);
        if (layoutImage) {
            MappedLibraries mapped;
            checkLayoutRecords();
            registerEmulatorPrinter(*mainModel, mapped);
            chooseDriverColorMatching(*mainModel);
            previewImage(*mainModel, *layoutImage);
            mapped.note();
            mapped.print();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        exitCode = 2;
    }
    if (exitCode == 0) {
        say("started " + application->startup().lock().path());
        int signal = 0;
        sigwait(&stops, &signal);
    }
    application->quit();
    model::ImageProcessorBase::terminate();
    return exitCode;
}
