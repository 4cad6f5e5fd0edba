// Four photographs printed on one A4 page, from the print's start to the
// printer's "done", beside the anchors in the same run. The page: four
// 24-megapixel JPEGs (6000 x 4000, cjpeg -quality 90, sRGB embedded) in the
// four slots of a 2 x 2 grid filling the printable area, colour-matched in
// ICC mode into colord's AdobeRGB1998, 600 dpi and 16 bits (one band). The
// road is the application's: Print::startPrint, the print images, the Qt band
// renderer, the printer library's spool files, and the print job manager
// program, started by the first print as the application starts it, sending
// through the network plug-in to the emulator's roll printer on loopback.
// Timed: from startPrint to the printer's completed job; the first print,
// which starts the manager, is timed apart (with_start_s).
//  - the page's making on all cores (page_anchor): the four photos decoded
//    by libjpeg-turbo at once on four threads and colour-matched by one lcms2
//    transform shared out over every core, plus the printer library's road
//    of the same page with its band filled by a memcpy;
//  - the link (link_anchor): the bytes of the job the printer received,
//    written in frames of 1 MiB straight to a fresh emulator's data channel.
// The figure: the print's time over the sum of both (over_anchors); and when
// the printer saw the job's first and last data and its end, in seconds
// from the start, with the moment the print's finished callback came
// (spooled_s).
#include "DecodeAnchorSupport.h"
#include "IccModelsSupport.h"
#include "ImageBenchSupport.h"
#include "LinkBenchSupport.h"
#include "PrintBenchSupport.h"
#include "PrintJobLayout.h"
#include "PrintRoadBenchSupport.h"

#include "dp/print/Context.h"
#include "dp/print/PrintOperation.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/Print.h"
#include "qmk/printjob/PrinterManagerJobPrinter.h"
#include "qmk/printsettings/PrintOperationAsync.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qmk::model;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kPhotoWidth = 6000;
constexpr uint32_t kPhotoHeight = 4000;
constexpr int kPhotos = 4;
const std::string kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
const std::string& kAdobeRGB = mqt_bench::kColordAdobeRGB;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The photos in a private folder of the user's cache folder, gone with the
// program: one JPEG and three copies of it, four files.
class DoneBenchFiles {
public:
    DoneBenchFiles()
        : folder_(mqt_bench::cacheFolder("marquetta-print-done-bench")) {
        mqt_bench::makePrivateFolder(folder_);
        photos_.push_back(
            mqt_bench::writeJpeg(folder_, "photo0", kPhotoWidth, kPhotoHeight, kSRGB));
        for (int i = 1; i < kPhotos; ++i) {
            const fs::path copy = folder_ / ("photo" + std::to_string(i) + ".jpg");
            fs::copy_file(photos_.front(), copy);
            photos_.push_back(copy.string());
        }
    }
    ~DoneBenchFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::vector<std::string>& photos() const { return photos_; }

private:
    fs::path folder_;
    std::vector<std::string> photos_;
};

const DoneBenchFiles& doneBenchFiles() {
    static const DoneBenchFiles files;
    return files;
}

// What the printer heard when, in seconds from a start: its record watched
// on a thread of its own while a print runs.
class PrinterMoments {
public:
    // Counts the events after the first eventsBefore and the jobs after the
    // first jobsBefore.
    PrinterMoments(const printeremu::PrinterEmulator& printer, size_t eventsBefore,
                   size_t jobsBefore, Clock::time_point start)
        : thread_([this, &printer, jobsBefore, start, events = eventsBefore]() mutable {
            while (!stop_) {
                printer.waitFor(
                    [&](const printeremu::Record& r) {
                        for (; events < r.events.size(); ++events) {
                            const printeremu::Event& e = r.events[events];
                            if (e.kind != printeremu::EventKind::Command) {
                                continue;
                            }
                            const std::string& op = r.commands[e.index].command.operation;
                            const double at = secondsSince(start);
                            std::lock_guard guard(mutex_);
                            if (op == "SendData") {
                                if (firstData_ < 0) {
                                    firstData_ = at;
                                }
                                lastData_ = at;
                            } else if (op == "EndJob") {
                                endJob_ = at;
                            }
                        }
                        if (r.jobs.size() > jobsBefore &&
                            r.jobs.back().state == printeremu::JobState::Completed) {
                            std::lock_guard guard(mutex_);
                            if (done_ < 0) {
                                done_ = secondsSince(start);
                            }
                        }
                        return stop_.load();
                    },
                    std::chrono::milliseconds(50));
            }
        }) {}
    ~PrinterMoments() {
        stop_ = true;
        thread_.join();
    }
    PrinterMoments(const PrinterMoments&) = delete;
    PrinterMoments& operator=(const PrinterMoments&) = delete;

    double firstData() const { return read(firstData_); }
    double lastData() const { return read(lastData_); }
    double endJob() const { return read(endJob_); }
    double done() const { return read(done_); }

private:
    double read(const double& value) const {
        std::lock_guard guard(mutex_);
        return value;
    }
    mutable std::mutex mutex_;
    double firstData_ = -1, lastData_ = -1, endJob_ = -1, done_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The sender keeps four seconds between two jobs to one printer, from one
// job's end to the next one's start; a print is timed as one after a pause
// of the user's, so the pause is waited out first.
void waitOutPacing(Clock::time_point lastDone) {
    std::this_thread::sleep_until(lastDone + std::chrono::milliseconds(4100));
}

// The road: the printer set-up with the real manager, the four photos
// imported into a real image root, one slot each in a 2 x 2 grid.
struct DoneRoad {
    explicit DoneRoad(const std::vector<std::string>& photos)
        : bench(fs::path(MQT_BENCH_BINARY_DIR) / ("print_done_home-" + std::to_string(::getpid())),
                MQT_BENCH_JOB_MANAGER) {
        mqt_bench::setUpIccIntoAdobeRgb(*colorManagement, *otherSettings);
        auto services = qmk::common::platformServices();
        services.printRenders = std::make_shared<qmk::platform::QtPrintRenderFactory>();
        qmk::common::installPlatformServices(services);

        manager->registerImageLoader(&source);
        root->initializeAtStartup(nullptr, manager, nullptr);
        if (root->importFiles(ImportFileData(photos, nullptr), 0, nullptr, nullptr) !=
            qmk::MQTResult::Success) {
            throw std::runtime_error("the photos cannot be imported");
        }
        creator = std::make_shared<ImageDataCreator>(
            manager.get(),
            std::make_shared<ImageAdjustSetting>(colorManagement, otherSettings, corrections), root,
            nullptr, nullptr);
        const auto images = root->getMasterImages();
        if (images.size() != photos.size()) {
            throw std::runtime_error("not every photo was imported");
        }
        const auto area = layout.printable->getValue();
        const int32_t gap = 200;
        const int32_t width = (area.width - gap) / 2;
        const int32_t height = (area.height - gap) / 2;
        ImageSlotList slots;
        for (size_t i = 0; i < images.size(); ++i) {
            const int32_t left = area.left + int32_t(i % 2) * (width + gap);
            const int32_t top = area.top + int32_t(i / 2) * (height + gap);
            const int32_t item = images[i]->addImageItem()->getImageItemID();
            slots.push_back(ImageSlotInfo::create(
                Rect::create(left, top, width, height), true, int(i), false,
                std::make_shared<ImageIDSet>(*images[i]->getId(), item), nullptr));
        }
        layout.pages = {slots};
        contents = std::make_shared<DrawContentsCreator>(layout, creator, *root, true, true);
        printer = std::make_shared<PrinterManagerJobPrinter>(*bench.printers);
    }
    ~DoneRoad() {
        creator.reset();
        qmk::platform::MainLoop::instance().runPending();
        manager->registerImageLoader(nullptr);
    }

    struct Moments {
        double spooled = 0, firstData = 0, lastData = 0, endJob = 0, done = 0;
    };

    // One print to the printer's completed job; throws when it fails.
    Moments printOnce() {
        waitOutPacing(lastDone);
        // The record holds every job's bytes: it is read before the clock starts.
        size_t jobsBefore = 0, eventsBefore = 0;
        {
            const printeremu::Record before = bench.emulator->record();
            jobsBefore = before.jobs.size();
            eventsBefore = before.events.size();
        }
        const auto print =
            Print::create(ImageCacheSystemID::Main, printable, creator, root, gw, nullptr,
                          kCategoryStandard, settings, contents, nullptr, nullptr, printer, [this] {
                              return std::make_unique<PrintOperationAsync>(*bench.printers);
                          });
        Moments moments;
        const auto start = Clock::now();
        const PrinterMoments heard(*bench.emulator, eventsBefore, jobsBefore, start);
        std::optional<qmk::MQTResult> finished;
        print->startPrint(JobOutputSetting{}, colorManagement, nullptr, nullptr,
                          [&](qmk::MQTResult result) {
                              finished = result;
                              moments.spooled = secondsSince(start);
                          });
        qmk::platform::MainLoop::instance().runUntil([&] { return finished.has_value(); },
                                                     std::chrono::minutes(10));
        if (finished != qmk::MQTResult::Success) {
            throw std::runtime_error("the print failed");
        }
        if (!bench.emulator->waitFor(
                [&](const printeremu::Record& r) {
                    return r.jobs.size() > jobsBefore &&
                           r.jobs.back().state == printeremu::JobState::Completed;
                },
                std::chrono::minutes(2))) {
            throw std::runtime_error("the printer did not complete the job");
        }
        // The watch notes the completion on its own pass; it is waited for.
        while (heard.done() < 0) {
            std::this_thread::yield();
        }
        moments.firstData = heard.firstData();
        moments.lastData = heard.lastData();
        moments.endJob = heard.endJob();
        moments.done = heard.done();
        lastDone = start + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(moments.done));
        return moments;
    }

    mqt_bench::PrintBench bench;
    std::shared_ptr<ColorManagement> colorManagement = ColorManagement::create();
    std::shared_ptr<OtherSettingData> otherSettings = OtherSettingData::create();
    std::shared_ptr<CorrectionSettings> corrections = CorrectionSettings::create();
    SingleConnectionProvider source;
    std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
    std::shared_ptr<ImageRoot> root = ImageRoot::create();
    std::shared_ptr<ImageDataCreator> creator;
    qmk::model::testing::PrintJobLayout layout;
    std::shared_ptr<DrawContentsCreator> contents;
    std::shared_ptr<mqt_bench::OnePagePrintable> printable =
        std::make_shared<mqt_bench::OnePagePrintable>();
    std::shared_ptr<mqt_bench::NoGalleryWrap> gw = std::make_shared<mqt_bench::NoGalleryWrap>();
    std::shared_ptr<fakes::FakePrintSetting> settings = std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<PrinterManagerJobPrinter> printer;
    Clock::time_point lastDone{};
};

DoneRoad& road() {
    static DoneRoad r(doneBenchFiles().photos());
    return r;
}

// The first print (it starts the manager) and the job's bytes as the printer
// received them, one piece per command document with its data, for the
// link's anchor.
struct FirstPrint {
    double seconds = 0;
    size_t jobBytes = 0;
    std::vector<std::vector<uint8_t>> pieces;
};

FirstPrint& firstPrint() {
    static FirstPrint first = [] {
        FirstPrint made;
        made.seconds = road().printOnce().done;
        const printeremu::Record record = road().bench.emulator->record();
        const printeremu::JobRecord& job = record.jobs.back();
        made.jobBytes = job.bytes.size();
        for (const auto& entry : record.commands) {
            if (entry.connection == job.connection) {
                std::vector<uint8_t> piece(entry.command.document.begin(),
                                           entry.command.document.end());
                piece.insert(piece.end(), entry.command.appData.begin(),
                             entry.command.appData.end());
                made.pieces.push_back(std::move(piece));
            }
        }
        return made;
    }();
    return first;
}

std::map<std::string, double>& anchorSeconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

// The four photos decoded at once, one thread each, then colour-matched by
// one shared lcms2 transform, its rows shared out over every core.
void decodeAndMatchOnAllCores(const std::vector<std::string>& photos) {
    std::vector<std::vector<uint8_t>> decoded(photos.size());
    uint32_t width = 0, height = 0;
    {
        std::vector<std::thread> decoders;
        for (size_t i = 0; i < photos.size(); ++i) {
            decoders.emplace_back([&, i] {
                uint32_t w = 0, h = 0;
                decoded[i] = mqt_bench::decodeJpeg(photos[i], &w, &h);
                if (i == 0) {
                    width = w;
                    height = h;
                }
            });
        }
        for (auto& decoder : decoders) {
            decoder.join();
        }
    }
    cmsHPROFILE in = cmsOpenProfileFromFile(kSRGB.c_str(), "r");
    cmsHPROFILE out = cmsOpenProfileFromFile(kAdobeRGB.c_str(), "r");
    cmsHTRANSFORM transform =
        cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_16, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    const size_t pixels = size_t{width} * height;
    std::vector<std::vector<uint16_t>> matched(photos.size());
    for (auto& photo : matched) {
        photo.resize(pixels * 3);
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const size_t rows = size_t{height} * photos.size();
    std::atomic<size_t> next{0};
    constexpr size_t kRows = 64;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (size_t row = next.fetch_add(kRows); row < rows; row = next.fetch_add(kRows)) {
                const size_t count = std::min(kRows, rows - row);
                const size_t photo = row / height;
                const size_t first = row % height;
                const size_t n = std::min<size_t>(count, height - first);
                cmsDoTransform(transform, decoded[photo].data() + first * width * 3,
                               matched[photo].data() + first * width * 3,
                               static_cast<cmsUInt32Number>(n * width));
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    benchmark::DoNotOptimize(matched.data());
}

// The printer library's road alone: the same page, its band filled by a
// memcpy, to the spool files, before the manager first runs: a stand-in holds
// its lock, so the jobs stay in the spool folder and are removed unsent.
double libraryRoadSeconds() {
    DoneRoad& r = road();
    dp::print::PrintOperationParams params;
    params.totalPageCount = 1;
    params.requestCanvasRenderingCallback = [&](unsigned int, dp::print::Context& context,
                                                const dp::geometry::Rect<double>&) {
        const size_t bytes = size_t(context.bytesPerRow()) * size_t(context.height());
        std::memcpy(context.data(), mqt_bench::bandPattern(bytes).data(), bytes);
        return dp::Result{0};
    };
    const auto start = Clock::now();
    dp::print::PrintOperation operation(*r.bench.printers);
    if (operation.initialize(params) != 0 || operation.startPrint() != 0) {
        throw std::runtime_error("the library's road failed");
    }
    const double seconds = secondsSince(start);
    r.bench.removeJobs();
    return seconds;
}

// Runs first, before the manager: the first print comes after it.
void BM_PageMakingAnchor(benchmark::State& state) {
    DoneRoad& r = road();
    r.bench.standInForManager(true);
    double total = 0;
    try {
        libraryRoadSeconds(); // the pattern is made outside the timing
        for (auto _ : state) {
            const auto start = Clock::now();
            decodeAndMatchOnAllCores(doneBenchFiles().photos());
            const double pixels = secondsSince(start);
            total += pixels + libraryRoadSeconds();
            state.counters["pixels_s"] = pixels;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    r.bench.standInForManager(false);
    if (state.iterations() > 0) {
        anchorSeconds()["page"] = total / double(state.iterations());
    }
}

void BM_LinkAnchor(benchmark::State& state) {
    // In frames of 256 KiB, as the plug-in sends; a command's frames do not
    // run into the next command.
    const FirstPrint& first = firstPrint();
    std::vector<std::vector<uint8_t>> frames;
    size_t bytes = 0;
    constexpr size_t kFrame = 256 * 1024;
    for (const auto& piece : first.pieces) {
        for (size_t at = 0; at < piece.size(); at += kFrame) {
            frames.emplace_back(piece.begin() + at,
                                piece.begin() + std::min(piece.size(), at + kFrame));
        }
        bytes += piece.size();
    }
    if (bytes != first.jobBytes) {
        state.SkipWithError("the job's commands do not add up to its bytes");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto profile = printeremu::Profile::load("lx-q4", nullptr);
        if (!profile) {
            state.SkipWithError("no emulator profile");
            return;
        }
        // The emulators of one process share a port: this one listens at an
        // address of its own.
        printeremu::PrinterEmulator direct(std::move(*profile), "127.0.0.2");
        if (!direct.start()) {
            state.SkipWithError("no emulator");
            return;
        }
        sockaddr_in at{};
        const int fd = mqt_bench::linkSocket(direct, &at, "127.0.0.2");
        state.ResumeTiming();
        const auto start = Clock::now();
        const bool ok = mqt_bench::overTheLink(direct, fd, at, frames, bytes);
        total += secondsSince(start);
        ::close(fd);
        if (!ok) {
            state.SkipWithError("the link broke");
            return;
        }
    }
    state.counters["job_MB"] = double(bytes) / 1e6;
    anchorSeconds()["link"] = total / double(state.iterations());
}

void BM_FourPhotoPrintToDone(benchmark::State& state) {
    const double withStart = firstPrint().seconds;
    DoneRoad::Moments sum;
    for (auto _ : state) {
        DoneRoad::Moments m;
        try {
            m = road().printOnce();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(m.done);
        sum.spooled += m.spooled;
        sum.firstData += m.firstData;
        sum.lastData += m.lastData;
        sum.endJob += m.endJob;
        sum.done += m.done;
    }
    const double n = double(state.iterations());
    state.counters["with_start_s"] = withStart;
    state.counters["spooled_s"] = sum.spooled / n;
    state.counters["first_data_s"] = sum.firstData / n;
    state.counters["last_data_s"] = sum.lastData / n;
    state.counters["end_job_s"] = sum.endJob / n;
    state.counters["done_s"] = sum.done / n;
    const auto& anchors = anchorSeconds();
    const auto page = anchors.find("page");
    const auto link = anchors.find("link");
    if (page != anchors.end() && link != anchors.end()) {
        state.counters["over_anchors"] = sum.done / n / (page->second + link->second);
    }
}

} // namespace

BENCHMARK(BM_PageMakingAnchor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LinkAnchor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FourPhotoPrintToDone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The engines silence the standard output stream when they start; the
// report is written to it, so it is given back once they have started.
int main(int argc, char** argv) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("MQT_CMM_DIR", (build / "lib" / "marquetta").c_str(), 0);
    qmk::platform::installLinuxPlatformServices();
    std::streambuf* console = std::cout.rdbuf();
    ImageProcessorBase::initialize();
    road();
    std::cout.rdbuf(console);
    std::cout.clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ImageProcessorBase::terminate();
    return 0;
}
