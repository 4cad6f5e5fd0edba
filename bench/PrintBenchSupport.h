// The set-up the print benchmarks share: the bench's own folders, the
// emulator's roll printer on loopback (a print asks the printer for its
// state first), registered as the current printer with an in-memory media
// table (media "A" at 600 dpi; "B" at the emulator's "FIN"
// quality, 1200 dpi), and the print job manager's instance lock held here
// with its readiness marker written, so that a print is spooled and no
// manager is started. With a manager program named instead, the print starts
// that manager as the application does and it sends the job to the
// emulator: the application's instance lock is held here meanwhile, so the
// manager stays while the bench runs and quits when it ends.
//
// Needs MQT_BENCH_PROFILES (the emulator's printer profiles),
// MQT_BENCH_RESOURCE_DIR (the library's resources) and MQT_BENCH_PLUGIN_DIR
// (the XML component the capability reading goes through).
#pragma once

#include "EmulatorBenchSupport.h"
#include "dp/NamedLock.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/PopHeaderInfo.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationController.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryFilePrinterData.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/setting/PrinterMediaReader.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mqt_bench {

// Serves the media tables: "B" prints at 1200 dpi, any other at 600 dpi;
// one roll bin, colour and monochrome, the photo purpose in one quality.
class PrintBenchMediaReader : public dp::print::PrinterMediaReader {
public:
    explicit PrintBenchMediaReader(std::string fineMediaPath)
        : fineMediaPath_(std::move(fineMediaPath)) {}

    dp::Result readPopHeader(const std::string&, dp::discovery::PopHeaderInfo* popHeader) override {
        popHeader->paperInfos = {dp::discovery::PaperInfo("A", true, 0),
                                 dp::discovery::PaperInfo("B", true, 0)};
        return 0;
    }
    dp::Result readHmi(const std::string& path, dp::discovery::HMIInfo* hmi) override {
        using namespace dp;
        hmi->inputBinSet.inputBinIds = {"ROLL_01"};
        hmi->inputBinSet.defaultInputBinId = "ROLL_01";
        discovery::PrintColorModeInfo mode;
        mode.isAllType = true;
        mode.borderlessPrintSet.types = {BorderlessPrint::Off, BorderlessPrint::On};
        mode.borderlessPrintSet.defaultType = BorderlessPrint::Off;
        discovery::PrintQualityInfo quality;
        quality.type = PrintQuality::Level3;
        quality.iccProfileName = "LXQ4_Photo.icc";
        quality.bit = 12;
        quality.appFilterId = "F001";
        quality.resolutionSet.defaultResolution = path == fineMediaPath_ ? 1200 : 600;
        discovery::PrintPurposeInfo purpose;
        purpose.type = PrintPurpose::Photo;
        purpose.printQualitySet.types = {quality.type};
        purpose.printQualitySet.infos = {quality};
        purpose.printQualitySet.defaultType = quality.type;
        auto& borderless = mode.borderlessPrintSet.infos.emplace_back();
        borderless.isAllType = true;
        borderless.printPurposeSet.types = {PrintPurpose::Photo};
        borderless.printPurposeSet.infos = {purpose};
        hmi->printColorModeSet.types = {PrintColorMode::Color, PrintColorMode::Monochrome};
        hmi->printColorModeSet.defaultType = PrintColorMode::Color;
        hmi->printColorModeSet.infos = {mode};
        return 0;
    }
    dp::Result readHmn(const std::string&, const std::string&,
                       dp::discovery::HMNInfo* hmn) override {
        hmn->mediaName = "Photo";
        return 0;
    }
    dp::Result readMediaCategories(const std::string&,
                                   std::vector<dp::discovery::MediaCategoryInfo>*) override {
        return 1;
    }

private:
    std::string fineMediaPath_;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folders under home (made afresh, removed again with the bench), a
// registered roll printer as the current printer on media "A", and a held
// manager lock; or, with the manager program's path, the application's lock
// held and no manager running yet.
struct PrintBench {
    explicit PrintBench(std::filesystem::path folder, const std::string& managerProgram = {})
        : home(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::remove_all(home);
        for (const char* name : {"data", "cache", "run", "received"}) {
            qmk::base::makeFolders((home / name).string(), 0700);
        }
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BENCH_RESOURCE_DIR, 1);
        ::setenv("MQT_PLUGIN_DIR", MQT_BENCH_PLUGIN_DIR, 1);
        ::setenv("MQT_LOOPBACK_ONLY", "1", 1);

        // The printer the print asks for its state, as the tests start it.
        emulator = mqt_bench::startLoopbackPrinter();

        const fs::path received = home / "received";
        std::ofstream(received / "PrintCapability.xml")
            << readText(std::string(MQT_BENCH_PROFILES) + "/lx-q4/capability.xml");
        std::ofstream(received / "PrintStatus.xml")
            << readText(std::string(MQT_BENCH_PROFILES) + "/lx-q4/status.xml");
        std::ofstream(received / "PopHeader.xml") << "<pop/>";
        std::ofstream(received / "MediaInfo.xml") << "<media/>";
        store = std::make_shared<dp::printer_entry::EntryPrinterManager>();
        const dp::discovery::PrinterInfo info("LX-Q4", "LX-Q4 Series", "SN0001", "127.0.0.1", "", 0,
                                              0, 1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
        store->add(info, (received / "PopHeader.xml").string(), {},
                   (received / "PrintCapability.xml").string(),
                   (received / "PrintStatus.xml").string(), (received / "MediaInfo.xml").string());
        const dp::printer_entry::EntryFilePrinterData entry(0, info);
        for (const char* media : {"A", "B"}) {
            fs::create_directories(entry.mediaFileDirectory(media));
        }
        printers = std::make_unique<dp::print::PrinterManager>(
            store, std::make_shared<PrintBenchMediaReader>(entry.hmiFilePath("B")));
        // The manager makes the current printer's configuration when it is
        // first asked for; its setters change nothing before that.
        printers->setCurrentPrinterIndex(0);
        if (!printers->currentPrinter() || !printers->setMedia("A")) {
            throw std::runtime_error("the bench's printer cannot be set up");
        }

        const std::string runtime = qmk::base::privateRuntimeFolder();
        spool = home / "cache" / "marquetta" / "tmp" /
                dp::print::PrintOperationController::kSpoolFolderName;
        if (!managerProgram.empty()) {
            // The print starts the manager; it stays while the "application"
            // runs and sends with no display.
            ::setenv(dp::print::PrintJobManagerLauncher::kProgramVariable, managerProgram.c_str(),
                     1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
            if (application.take(runtime + "/" + qmk::base::kApplicationLockName) !=
                qmk::base::InstanceLock::Result::Taken) {
                throw std::runtime_error("the application's lock cannot be taken");
            }
            return;
        }
        standInForManager(true);
    }

    // The manager "runs": its lock is held here and its marker is written, so
    // that a print is spooled and left in the spool folder; false lets go of
    // the lock, removes the jobs and the marker, and the next print starts the
    // manager program, if one was named.
    void standInForManager(bool standIn) {
        namespace fs = std::filesystem;
        if (!standIn) {
            if (managerLock) {
                removeJobs();
                fs::remove(spool / dp::print::PrintOperationController::kReadyMarkerName);
                managerLock.reset();
            }
            return;
        }
        managerLock =
            std::make_unique<dp::NamedLock>(qmk::base::privateRuntimeFolder() + "/" +
                                            dp::print::PrintJobManagerLauncher::kInstanceLockName);
        managerLock->lock(0);
        fs::create_directories(spool);
        std::ofstream(spool / dp::print::PrintOperationController::kReadyMarkerName);
    }
    ~PrintBench() {
        printers.reset();
        managerLock.reset();
        if (application.isTaken()) {
            // The manager quits once the application is gone and its list is
            // empty; the folders go after it.
            application.release();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (dp::print::PrintJobManagerLauncher::isRunning() &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        emulator.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    PrintBench(const PrintBench&) = delete;
    PrintBench& operator=(const PrintBench&) = delete;

    // Prints at 1200 dpi (media "B") or at 600 dpi (media "A"); false when
    // the current quality does not print at that resolution then.
    bool useResolution(uint32_t dpi) {
        const auto printer = printers->currentPrinter();
        return printer && printers->setMedia(dpi == 1200 ? "B" : "A") &&
               printer->resolutionByPrintQuality() == dpi;
    }

    void removeJobs() {
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (entry.is_directory()) {
                std::filesystem::remove_all(entry.path());
            }
        }
    }

    std::filesystem::path home;
    std::unique_ptr<printeremu::PrinterEmulator> emulator;
    std::shared_ptr<dp::printer_entry::EntryPrinterManager> store;
    std::unique_ptr<dp::print::PrinterManager> printers;
    std::filesystem::path spool;
    std::unique_ptr<dp::NamedLock> managerLock;
    qmk::base::InstanceLock application;
};

} // namespace mqt_bench
