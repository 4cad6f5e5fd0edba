// The print of an A4 page at 600 dpi and 16 bits (4961 by 7016 pixels, one
// band): the extraction and packing of the band's printable pixels from its
// raster, and the whole print through the print operation to the spool
// files (band raster, drawing by a copy of a prepared photograph, extraction,
// band dump into SLICV 12-bit compressed RAVO/SGRaster, 256 KiB chunk files,
// the job description); beside them, in the same run, a memcpy of the band.
// Rates in MB/s of the band's raster (4961 × 7016 × 8 bytes).
//
// The print runs on the emulator's roll printer profile with an in-memory
// media table; the bench itself holds the print job manager's instance lock
// and writes its readiness marker, so no manager is started.
#include "dp/NamedLock.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/PopHeaderInfo.h"
#include "dp/print/Context.h"
#include "dp/print/PrintOperation.h"
#include "dp/print/PrintOperationController.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryFilePrinterData.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrinterMediaReader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace dp;
using namespace dp::print;

constexpr int kWidth = 4961;
constexpr int kHeight = 7016;
constexpr double kRasterBytes = double(kWidth) * kHeight * 8;

// A photograph: smooth shading with noise in the low bits, in the raster's
// 4-component 16-bit layout.
const std::vector<std::uint8_t>& photograph() {
    static const std::vector<std::uint8_t> pixels = [] {
        std::vector<std::uint8_t> out(std::size_t(kWidth) * kHeight * 8);
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<std::uint16_t*>(out.data() + std::size_t(y) * kWidth * 8);
            for (int x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 4; ++c) {
                    line[4 * x + c] = static_cast<std::uint16_t>(
                        ((x * 11 + y * 5 + c * 9000) % 60000) + (random() & 0x3FF));
                }
            }
        }
        return out;
    }();
    return pixels;
}

void setRate(benchmark::State& state) {
    state.counters["MB/s"] =
        benchmark::Counter(kRasterBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemcpyBand(benchmark::State& state) {
    const std::vector<std::uint8_t>& band = photograph();
    std::vector<std::uint8_t> copy(band.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), band.data(), band.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setRate(state);
}

void BM_BandExtractionA4(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    const auto context = ContextCreator::createBitmapContext(
        {0, 0, kWidth, kHeight}, {0, 0, 595.3, 841.9}, geometry::Size<int>(kWidth, kHeight),
        geometry::Size<double>(595.3, 841.9), 16);
    std::memcpy(context->data(), photograph().data(), photograph().size());
    for (auto _ : state) {
        PrintBuffer block{};
        std::uint32_t size = 0;
        if (ContextRasterizer::createBitmap(*context, {118, 118, 4724, 6780}, 16, &block, &size,
                                            threads) != 0) {
            state.SkipWithError("extraction failed");
            break;
        }
        benchmark::DoNotOptimize(block.data);
        DumpUtilReleasePrintBuffer(&block);
    }
    setRate(state);
}

// Serves the one media table, "A", for every path.
class BenchMediaReader : public PrinterMediaReader {
public:
    Result readPopHeader(const std::string&, discovery::PopHeaderInfo* popHeader) override {
        popHeader->paperInfos = {discovery::PaperInfo("A", true, 0)};
        return 0;
    }
    Result readHmi(const std::string&, discovery::HMIInfo* hmi) override {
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
        quality.resolutionSet.defaultResolution = 600;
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
    Result readHmn(const std::string&, const std::string&, discovery::HMNInfo* hmn) override {
        hmn->mediaName = "Photo";
        return 0;
    }
    Result readMediaCategories(const std::string&,
                               std::vector<discovery::MediaCategoryInfo>*) override {
        return 1;
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bench's own folders, a registered roll printer and a held manager lock.
struct PrintBench {
    PrintBench() {
        const fs::path home = fs::path(MQT_BENCH_BINARY_DIR) / "print_operation_home";
        fs::remove_all(home);
        for (const char* folder : {"data", "cache", "run", "received"}) {
            fs::create_directories(home / folder);
            fs::permissions(home / folder, fs::perms::owner_all);
        }
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BENCH_RESOURCE_DIR, 1);
        ::setenv("MQT_PLUGIN_DIR", MQT_BENCH_PLUGIN_DIR, 1);

        const fs::path received = home / "received";
        std::ofstream(received / "PrintCapability.xml")
            << readAll(std::string(MQT_BENCH_PROFILES) + "/lx-q4/capability.xml");
        std::ofstream(received / "PrintStatus.xml")
            << readAll(std::string(MQT_BENCH_PROFILES) + "/lx-q4/status.xml");
        std::ofstream(received / "PopHeader.xml") << "<pop/>";
        std::ofstream(received / "MediaInfo.xml") << "<media/>";
        store = std::make_shared<printer_entry::EntryPrinterManager>();
        const discovery::PrinterInfo info("LX-Q4", "LX-Q4 Series", "SN0001", "192.0.2.9", "", 0, 0,
                                          1, discovery::PrinterPortType::IPv4, 0, 0, {});
        store->add(info, (received / "PopHeader.xml").string(), {},
                   (received / "PrintCapability.xml").string(),
                   (received / "PrintStatus.xml").string(), (received / "MediaInfo.xml").string());
        fs::create_directories(
            printer_entry::EntryFilePrinterData(0, info).mediaFileDirectory("A"));
        printers = std::make_unique<PrinterManager>(store, std::make_shared<BenchMediaReader>());
        printers->setCurrentPrinterIndex(0);

        // The manager "runs": its lock is held here and its marker is written.
        const std::string runtime = (home / "run" / "marquetta").string();
        fs::create_directories(runtime);
        managerLock = std::make_unique<dp::NamedLock>(runtime + "/" +
                                                      PrintJobManagerLauncher::kInstanceLockName);
        managerLock->lock(0);
        spool = home / "cache" / "marquetta" / "tmp" / PrintOperationController::kSpoolFolderName;
        fs::create_directories(spool);
        std::ofstream(spool / PrintOperationController::kReadyMarkerName);
    }

    void removeJobs() {
        for (const auto& entry : fs::directory_iterator(spool)) {
            if (entry.is_directory()) {
                fs::remove_all(entry.path());
            }
        }
    }

    std::shared_ptr<printer_entry::EntryPrinterManager> store;
    std::unique_ptr<PrinterManager> printers;
    fs::path spool;
    std::unique_ptr<dp::NamedLock> managerLock;
};

void BM_PrintA4ToSpoolFiles(benchmark::State& state) {
    static PrintBench bench;
    const std::vector<std::uint8_t>& band = photograph();
    PrintOperationParams params;
    params.totalPageCount = 1;
    params.requestCanvasRenderingCallback = [&](unsigned int, Context& context,
                                                const geometry::Rect<double>&) {
        if (context.width() != kWidth || context.height() != kHeight) {
            return Result{100005};
        }
        std::memcpy(context.data(), band.data(), band.size());
        return Result{0};
    };
    for (auto _ : state) {
        PrintOperation operation(*bench.printers);
        if (operation.initialize(params) != 0 || operation.startPrint() != 0) {
            state.SkipWithError("the print failed");
            break;
        }
        state.PauseTiming();
        bench.removeJobs();
        state.ResumeTiming();
    }
    setRate(state);
}

} // namespace

BENCHMARK(BM_MemcpyBand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandExtractionA4)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PrintA4ToSpoolFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
