// The print job and the print mediator over a scripted printer library: the
// pages the job asks for, the job settings it writes, cancels and failures,
// the usage events; the mediator's margin level, progress and print history.
#include "PrintJobImages.h"
#include "PrintRenderRecorder.h"
#include "UserDataTree.h"
#include "qmk/printjob/ImageDraw.h"

#include "dp/geometry/Margin.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/print/Context.h"
#include "dp/print/PrintOperationParams.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printjob/Print.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintOperationAsync.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPath.h"

#include "mqt_test/PrinterProfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;
using testing::InstalledPrintRenders;
using testing::PrintJobImages;
using testing::PrintRenderRecorder;

// Fixed answers about a five-page document. The page numbers in `pages` count from 1 while
// `current` counts from 0, so page number 3 and index 2 mean the same page.
struct JobPrintable : IPrintable {
    uint32_t current = 0;
    bool onlyCurrent = false;
    std::vector<uint32_t> pages{1};

    uint32_t currentPageIndex() const override { return current; }
    uint32_t printablePageCount() const override { return 5; }
    bool isPrintOnlyCurrentPageSetting() const override { return onlyCurrent; }
    bool isValidPage(int index) const override { return index >= 0 && index < 5; }
    std::vector<uint32_t> printablePageNumbers() const override { return pages; }
    bool isPrintable() const override { return !pages.empty(); }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isBlackBlankArea() const override { return false; }
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override { return nullptr; }
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor&) const override { return false; }
    const ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override {
        return nullptr;
    }
    bool hasUseCRPImage(const IImageRootAccessor&) const override { return false; }
};

// Records the pages it is moved to (worker thread) and hands out its lists.
struct JobDraws : IDrawContentsCreator {
    // Guards only `pagesSet`, which the worker appends to. The draw lists are filled before the
    // print starts, and the tests read `pagesSet` after the finish has arrived.
    std::mutex mutex;
    std::vector<unsigned long> pagesSet;
    ImageDrawList images;
    RectDrawList rects;

    bool setCurrentPage(unsigned long index) override {
        std::lock_guard lock(mutex);
        pagesSet.push_back(index);
        return true;
    }
    // Returns the same slots for every page and ignores the list passed in, so a count summed over
    // pages is the slots per page times the pages.
    ImageDrawList createImageDrawContents(const ImageDrawList&) const override { return images; }
    RectDrawList createRectDrawContents() const override { return rects; }
    LineDrawList createLineDrawContents() const override { return {}; }
    TextDrawList createTextDrawContents() const override { return {}; }
};

// A gallery wrap source with nothing in it: no image IDs, and a null size for whichever image is
// asked about.
struct JobNoGalleryWrap : IGWImageRootAccessor {
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return nullptr;
    }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    ImageRotate gwRotate() const override { return 0; }
};

// The current printer's job settings as written, in order.
struct JobPrinter : IPrintJobPrinter {
    // When false, the size queries also answer false although they still fill in their outputs.
    // This is how a test plays the case without a current printer.
    bool present = true;
    std::string commonProfile = "QZ_IJPrinter_Profile2015.icc";
    std::vector<std::string> calls;
    // The three optionals stay empty until their setter is called. That tells "never written"
    // apart from a written value, including -1.
    std::optional<int32_t> intent;
    std::optional<int32_t> through;
    std::optional<int32_t> executionMode;

    bool hasCurrentPrinter() const override { return present; }
    bool isCommonICCProfile(const std::string& name) const override {
        return name == commonProfile;
    }
    // The value goes into `intent` and only the bare word into `calls`, so a test can check the
    // order and the number separately.
    bool setPrintColorModeIntent(dp::PrintColorModeIntent value) override {
        intent = static_cast<int32_t>(value);
        return note("intent");
    }
    bool setGrayscaleThroughMode(dp::GrayscaleThroughMode value) override {
        through = static_cast<int32_t>(value);
        return note("through");
    }
    bool setJobCopies(uint16_t value) override { return note("copies " + std::to_string(value)); }
    bool setJobExecutionMode(dp::JobExecutionMode value) override {
        executionMode = static_cast<int32_t>(value);
        return note("mode");
    }
    bool setJobExecutionTiming(dp::JobExecutionTiming value) override {
        return note("timing " + std::to_string(static_cast<int>(value)));
    }
    bool setJobCollatePrintMode(bool value) override {
        return note("collate " + std::to_string(value));
    }
    bool setJobCreatePerPage(bool value) override {
        return note("perPage " + std::to_string(value));
    }
    bool setBoxNumber(uint16_t value) override { return note("box " + std::to_string(value)); }
    bool setJobName(const std::string& value) override { return note("name " + value); }
    uint32_t resolutionByPrintQuality() const override { return 600; }
    // The paper is 10000 units each way and the library's canvas is 1000, so ten paper units make
    // one canvas unit.
    bool paperSize(int32_t& w, int32_t& h) const override {
        w = 10000;
        h = 10000;
        return present;
    }
    bool printAreaSize(int32_t& w, int32_t& h) const override {
        w = 10000;
        h = 10000;
        return present;
    }
    bool isBorderlessPrint() const override { return false; }

    // Every setter ends here and answers false. A print that still finishes with success therefore
    // shows that the answer does not stop the job.
    bool note(std::string call) {
        calls.push_back(std::move(call));
        return false; // refusals are ignored
    }
};

// Usage events flattened to strings in order of arrival. Adding takes the lock because the events
// need not come from one thread; the tests read the vector without it, after the print has ended.
struct JobEvents : IPrintEventRecorder {
    std::mutex mutex;
    std::vector<std::string> events;

    void add(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }
    void sendInfoEventPrint() override { add("info"); }
    void sendCreateJobEvent(uint64_t ms) override { add("job " + std::to_string(ms)); }
    // The inscribed count comes first: two inscribed and four circumscribed slots read "end 2 4".
    void sendEndPrintEvent(uint32_t in, uint32_t circ) override {
        add("end " + std::to_string(in) + " " + std::to_string(circ));
    }
    void setJobCopiesCount(int32_t copies) override { add("copies " + std::to_string(copies)); }
    void sendFillMethod(uint32_t, uint32_t) override { add("fill"); }
};

// Colour management with a settable mode, profile and matching method. `mode` and `profile` start
// as null, which is itself a tested case: a colour management object that has no current mode.
struct JobColor : IColorManagementAccessor {
    std::shared_ptr<ColorMode> mode;
    std::shared_ptr<ProfileData> profile;
    RenderingIntent matching = RenderingIntent::Perceptual;

    bool isColor() const override { return true; }
    bool isMonochrome() const override { return false; }
    bool isNecessaryToAcquireImages(ColorModeID) const override { return false; }
    std::shared_ptr<ColorMode> currentColorMode() const override { return mode; }
    std::shared_ptr<ProfileData> currentProfileData() const override { return profile; }
    RenderingIntent currentMatchingMethod() const override { return matching; }
    std::string currentMatchingMethodName() const override { return {}; }
    bool isMatchingMethodEnable() const override { return true; }
    bool useBlackCompensation() const override { return false; }
    LRPSettingID currentLRPSettingID() const override { return static_cast<LRPSettingID>(0); }
    bool isLRP() const override { return false; }
    StateID hRPStateID() const override { return StateID::Hidden; }
};

// The printer library as a script: every page in bands of 500 of a
// 1000 x 1000 canvas, then one job; the first non-zero answer ends it.
struct LibraryScript {
    // How many pages the library asks for. It is independent of the job's own page count, so a
    // test can make the two differ.
    uint32_t pages = 1;
    // Called on the worker before the first band and before the job is
    // reported.
    std::function<void()> beforeFirstBand;
    std::function<void()> beforeJob;
    // A result the library ends with before any callback (0: none).
    dp::Result failAtStart = 0;
    // Called on the worker when the print begins.
    std::function<void()> atStart;
    // Guards the results below, which are written on the worker. `jobResult` stays empty if the
    // run ends at the start or at a band.
    std::mutex mutex;
    std::vector<dp::Result> bandResults;
    std::optional<dp::Result> jobResult;

    // Plays one library run on the worker: start, then for each page a page start, two bands, a
    // page end and progress, then the job creation. It returns the first non-zero answer, and
    // callbacks that would have followed are not made.
    dp::Result run(const dp::print::PrintOperationParams& params) {
        // Runs before the `failAtStart` check, so a test can observe or count the start of a run
        // that then fails.
        if (atStart) {
            atStart();
        }
        if (failAtStart != 0) {
            return failAtStart;
        }
        params.startPrintCallback(dp::geometry::Size<double>(1000, 1000),
                                  dp::geometry::Margin<double>(0, 0, 0, 0));
        dp::print::Context context{100, 100, 8, dp::print::Context::Transform{1, 0, 0, 1, 0, 0}};
        // Stays true only until the first band of the first page, so the hook runs once per run
        // however many pages follow.
        bool first = true;
        for (uint32_t page = 1; page <= pages; ++page) {
            // This is the library's own running number, not the document's page number. For
            // printable pages 1, 3 and 4 it passes 1, 2 and 3, and the job has to map them.
            params.startPagePrintCallback(static_cast<int>(page));
            // Two bands cover the canvas: 0 to 500 and 500 to 1000. A page that prints fully
            // therefore adds two entries to `bandResults`.
            for (double top : {0.0, 500.0}) {
                if (first && beforeFirstBand) {
                    beforeFirstBand();
                }
                first = false;
                const dp::Result result = params.requestCanvasRenderingCallback(
                    page, context, dp::geometry::Rect<double>{0, top, 1000, 500});
                {
                    // The lock is taken only after the callback has returned, so rendering never
                    // runs while it is held.
                    std::lock_guard lock(mutex);
                    bandResults.push_back(result);
                }
                // Leaves before the page end, the progress report and the job creation, so a
                // failed or cancelled band is the last callback of the run.
                if (result != 0) {
                    return result;
                }
            }
            params.endPagePrintCallback();
            // Multiplies before dividing to keep the integer steps: two pages report 50 and 100,
            // three report 33, 66 and 100.
            params.progressCallback(static_cast<unsigned char>(100 * page / pages));
        }
        if (beforeJob) {
            beforeJob();
        }
        // The 5 reaches the usage events as "job 5". The answer matters as well: a non-zero one,
        // as after a late cancel, becomes the result of the run.
        const dp::Result job = params.notifyJobCreateCallback(5);
        std::lock_guard lock(mutex);
        jobResult = job;
        return job;
    }
};

// Holds the worker at a point until the main thread has cancelled.
struct CancelGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool released = false;

    // Called on the worker. It marks the point as reached, then sleeps until `release`. The
    // predicate covers a release that came before the wait began, and the time limit lets the
    // worker go on if no release comes.
    void hold() {
        std::unique_lock lock(mutex);
        reached = true;
        changed.notify_all();
        changed.wait_for(lock, 120s, [&] { return released; });
    }
    // Serves the main loop meanwhile: the worker's reports go through it.
    bool waitReached() {
        // Polls the flag from the main loop and answers false if the worker has not reached the
        // gate within the limit. Blocking on the condition variable here would leave the worker's
        // reports unserved.
        return platform::MainLoop::instance().runUntil(
            [&] {
                std::lock_guard lock(mutex);
                return reached;
            },
            120s);
    }
    void release() {
        {
            // The flag changes under the lock, so the worker cannot check it, miss the change and
            // then fall asleep. Notifying after the block lets the woken thread take the mutex at
            // once.
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
};

// Everything one print job needs, with parts the test can adjust. The operation built in `create`
// captures this object's address, so the fixture must stay in place and outlive the prints made
// from it.
struct JobFixture {
    std::shared_ptr<JobPrintable> printable = std::make_shared<JobPrintable>();
    std::shared_ptr<PrintJobImages> images = std::make_shared<PrintJobImages>();
    std::shared_ptr<JobNoGalleryWrap> gw = std::make_shared<JobNoGalleryWrap>();
    std::shared_ptr<fakes::FakePrintSetting> settings = std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<JobDraws> draws = std::make_shared<JobDraws>();
    std::shared_ptr<JobEvents> events = std::make_shared<JobEvents>();
    std::shared_ptr<JobPrinter> printer = std::make_shared<JobPrinter>();
    std::shared_ptr<PrintRenderRecorder> recorder = std::make_shared<PrintRenderRecorder>();
    // Must be declared after `recorder`, since it is initialised from it. The saved services come
    // back when the fixture is destroyed, so two fixtures in one test must nest.
    InstalledPrintRenders installed{recorder};
    LibraryScript library;
    TypeID category = kCategoryStandard;
    // Not owned; whatever it points to has to outlive the print.
    IPrintDelegate* delegate = nullptr;

    // Reads the members at the time of the call: `category`, `delegate` or a replaced `printable`
    // must be set first. The contents of shared parts and of `library` can still change up to the
    // print.
    std::shared_ptr<Print> create() {
        return Print::create(ImageCacheSystemID::Main, printable, nullptr, images, gw, nullptr,
                             category, settings, draws, delegate, events, printer, [this] {
                                 // Makes a new operation each time the print asks for one, but
                                 // they all run the same `library`, so its results add up over the
                                 // prints of one fixture.
                                 return std::make_unique<PrintOperationAsync>(
                                     [this](const dp::print::PrintOperationParams& params) {
                                         return library.run(params);
                                     });
                             });
    }

    // Prints to the end and answers the finished result.
    std::optional<MQTResult> print(Print& print, const JobOutputSetting& options = {},
                                   std::shared_ptr<IColorManagementAccessor> color = nullptr) {
        // Stays empty if the time limit passes. An empty optional equals no result, so a print
        // that hangs fails the caller's comparison.
        std::optional<MQTResult> finished;
        print.startPrint(options, std::move(color), nullptr, nullptr,
                         [&](MQTResult result) { finished = result; });
        // The finish arrives through the main loop, so this thread has to serve the loop; merely
        // waiting would never let the callback run.
        platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s);
        return finished;
    }
};

// A slot at the given top on paper of 10000 x 10000 (1/100 mm) drawn into a
// 1000 x 1000 canvas: 20000 lies below every band.
std::shared_ptr<ImageDraw> jobImageDraw(int32_t id, bool inscribed, int32_t top = 0) {
    // The slot is 1000 paper units high, 100 on the canvas. With `top` at 0 it spans 0 to 100 and
    // falls in the first band; with 20000 it starts at 2000, past the canvas end at 1000.
    return ImageDraw::create(nullptr, Rect(), Rect(), Rect(0, top, 1000, 1000), inscribed, 255, 0,
                             10, std::make_shared<ImageID>(id, 0), nullptr, 0);
}

// The pages have a gap on purpose: numbers 1, 3 and 4 must become indexes 0, 2 and 3. Using the
// library's running number directly would give 0, 1 and 2.
TEST(Print, LibraryPagesPrintThePrintablePagesInOrder) {
    JobFixture f;
    f.printable->pages = {1, 3, 4};
    f.library.pages = 3;
    const auto print = f.create();
    EXPECT_EQ(print->getTotalPageCount(), 3u);
    EXPECT_EQ(f.print(*print), MQTResult::Success);
    EXPECT_EQ(f.draws->pagesSet, (std::vector<unsigned long>{0, 2, 3}));
    // The page number within the document, 4, and not the position among the printed pages, which
    // would be 3.
    EXPECT_EQ(print->getCurrentPageNumber(), 4);
    // 600 dpi in thousandths.
    ASSERT_TRUE(print->getOutputResolution());
    // The printer double answers 600, and 600 times 1000 is 600000.
    EXPECT_EQ(print->getOutputResolution()->horizontal, 600000u);
    EXPECT_EQ(print->getOutputResolution()->vertical, 600000u);
    EXPECT_EQ(f.settings->bitInfoUpdates, 1);
}

// The library starts two pages although the job counts only one. Both starts must go to index 2,
// the current page, instead of advancing.
TEST(Print, WithOnlyTheCurrentPageEveryPageStartBuildsTheCurrentPage) {
    JobFixture f;
    f.printable->onlyCurrent = true;
    f.printable->current = 2;
    f.printable->pages = {3};
    f.library.pages = 2;
    const auto print = f.create();
    EXPECT_TRUE(print->isPrintOnlyCurrentPage());
    EXPECT_EQ(print->getTotalPageCount(), 1u);
    EXPECT_EQ(f.print(*print), MQTResult::Success);
    EXPECT_EQ(f.draws->pagesSet, (std::vector<unsigned long>{2, 2}));
}

// One row of the table. An empty `mode` leaves the colour mode null, and a null `profile` sets no
// profile at all.
struct ColorCase {
    std::optional<ColorModeID> mode;
    RenderingIntent matching;
    const char* profile;
    int32_t intent;
    int32_t through;
};

TEST(Print, WritesTheColourModeIntentAndGrayscaleThroughModeOfTheColourMode) {
    // Grayscale writes intent 3 and is the only row with through mode 0. An ICC profile writes 1
    // if its name is the printer's common profile, otherwise 0. Driver matching follows the
    // matching method: 2 for saturation, 1 for perceptual. No colour mode gives 0 even with
    // saturation, and a null mode gives -1.
    const std::vector<ColorCase> cases = {
        {ColorModeID::Grayscale, RenderingIntent::Perceptual, nullptr, 3, 0},
        {ColorModeID::ICCProfile, RenderingIntent::Perceptual, "QZ_IJPrinter_Profile2015.icc", 1,
         1},
        {ColorModeID::ICCProfile, RenderingIntent::Perceptual, "AdobeRGB1998.icc", 0, 1},
        {ColorModeID::ICCProfile, RenderingIntent::Perceptual, nullptr, 0, 1},
        {ColorModeID::DriverMatching, RenderingIntent::Saturation, nullptr, 2, 1},
        {ColorModeID::DriverMatching, RenderingIntent::Perceptual, nullptr, 1, 1},
        {ColorModeID::NoColorMode, RenderingIntent::Saturation, nullptr, 0, 1},
        {std::nullopt, RenderingIntent::Perceptual, nullptr, -1, 1},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "intent " << c.intent);
        JobFixture f;
        auto color = std::make_shared<JobColor>();
        if (c.mode) {
            color->mode = ColorMode::create();
            color->mode->setId(*c.mode);
        }
        color->matching = c.matching;
        if (c.profile) {
            // Only the name takes part in the expected intent; the same path serves for the common
            // profile and for the other one.
            color->profile = ProfileData::create(c.profile, "/profiles/x.icc", "", false);
        }
        const auto print = f.create();
        // Calls the settings step by itself, so no library run and no main loop are needed.
        print->updateDPPrintSettingAtPrePrint(JobOutputSetting{}, color.get());
        // Comparing an empty optional with a number is false, so the -1 row also proves that the
        // setter was called.
        EXPECT_EQ(f.printer->intent, c.intent);
        EXPECT_EQ(f.printer->through, c.through);
    }
}

// Two jobs with the same options, one with a current printer and one without. The second shows
// that a missing printer silences the setters without failing the print.
TEST(Print, WritesTheJobOptionsInOrderAndNothingWithoutACurrentPrinter) {
    JobFixture f;
    JobOutputSetting options;
    options.copies = 3;
    options.saveInJobBox = true;
    options.printAfterCompleteReception = true;
    options.isPrintUnits = true;
    options.boxNumber = 7;
    options.jobName = "album";
    auto print = f.create();
    EXPECT_EQ(f.print(*print, options), MQTResult::Success);
    // No colour management: the intent is left alone.
    EXPECT_EQ(f.printer->calls,
              (std::vector<std::string>{"copies 3", "mode", "timing 1", "collate 1", "perPage 0",
                                        "box 7", "name album"}));
    // The call list holds just "mode" for this setter, so its value is checked here.
    EXPECT_EQ(f.printer->executionMode, 2);
    // The order is part of the check: the copies and the info event come before the library
    // reports the job, and the fill counts close the list. They are 0 0 because no slots were
    // drawn.
    EXPECT_EQ(f.events->events, (std::vector<std::string>{"copies 3", "info", "job 5", "end 0 0"}));

    JobFixture none;
    none.printer->present = false;
    print = none.create();
    // Colour management is supplied this time, so an empty `intent` comes from the missing
    // printer. In the first job it was the colour management that was missing.
    auto color = std::make_shared<JobColor>();
    color->mode = ColorMode::create();
    EXPECT_EQ(none.print(*print, options, color), MQTResult::Success);
    EXPECT_TRUE(none.printer->calls.empty());
    EXPECT_FALSE(none.printer->intent.has_value());
    // No resolution is known without a printer, yet the bands were still answered with 0, as the
    // successful result shows.
    EXPECT_FALSE(print->getOutputResolution());
    // Without the page transform no page is built.
    EXPECT_TRUE(none.draws->pagesSet.empty());
}

// Cancels from the main thread while the worker waits at the gate.
std::optional<MQTResult> printCancelledAt(JobFixture& f, Print& print, CancelGate& gate) {
    // The order matters: start, wait until the worker stands at the gate, cancel, then release.
    // Releasing before the cancel would let the worker pass the next callback without seeing it.
    std::optional<MQTResult> finished;
    print.startPrint(JobOutputSetting{}, nullptr, nullptr, nullptr,
                     [&](MQTResult result) { finished = result; });
    if (!gate.waitReached()) {
        // Releases the gate even though it was not reached, so that a worker arriving late is not
        // held. The empty result then fails the caller's comparison.
        gate.release();
        return std::nullopt;
    }
    print.cancel();
    // Checked while the worker is still held, so the state comes from `cancel` itself and not from
    // the end of the print.
    EXPECT_TRUE(print.isCanceling());
    gate.release();
    platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s);
    (void)f;
    return finished;
}

// A cancel does not interrupt the library; it is the answer to the next callback that stops it.
// The two blocks cover the two callbacks that can give this answer.
TEST(Print, ACancelIsAnsweredAtTheNextBandOrAtTheJobCreationAndEndsCancelled) {
    {
        SCOPED_TRACE("before the first band");
        JobFixture f;
        // With two pages there would be four bands. The single band result below shows that the
        // answer ended the whole run and not just one band or page.
        f.library.pages = 2;
        CancelGate gate;
        f.library.beforeFirstBand = [&] { gate.hold(); };
        const auto print = f.create();
        EXPECT_EQ(printCancelledAt(f, *print, gate), MQTResult::Cancel);
        // The answer 100006 ends the library run, and the finish reports it as a cancel.
        EXPECT_EQ(f.library.bandResults, std::vector<dp::Result>{100006});
        EXPECT_TRUE(f.recorder->drawn->empty());
    }
    {
        SCOPED_TRACE("after the last band");
        JobFixture f;
        CancelGate gate;
        f.library.beforeJob = [&] { gate.hold(); };
        const auto print = f.create();
        EXPECT_EQ(printCancelledAt(f, *print, gate), MQTResult::Cancel);
        // Both bands had already succeeded when the cancel came, so only the job creation is left
        // to answer with the cancel code.
        EXPECT_EQ(f.library.bandResults, (std::vector<dp::Result>{0, 0}));
        EXPECT_EQ(f.library.jobResult, 100006);
        // The job's time is still reported.
        ASSERT_GE(f.events->events.size(), 3u);
        // Indexes 0 and 1 are the copies and info events sent before the library's callbacks. The
        // size check above keeps this access within the vector.
        EXPECT_EQ(f.events->events[2], "job 5");
    }
}

// The band answers 100005, a code distinct from the 100006 of a cancel, which lets the finish tell
// a failure from a cancel.
TEST(Print, AFailingBandEndsThePrintWithAFailure) {
    JobFixture f;
    f.images->add(1, 400, 300);
    // No image data creator: the image cannot be made for the band.
    f.draws->images = {jobImageDraw(1, false)};
    const auto print = f.create();
    EXPECT_EQ(f.print(*print), MQTResult::PrintFailed);
    // A single entry: the slot lies in the band from 0 to 500, so the second band is never
    // requested.
    EXPECT_EQ(f.library.bandResults, std::vector<dp::Result>{100005});
}

// Counts slots, not distinct images: each page has one inscribed and two circumscribed slots, the
// latter two sharing image 2. Over two pages that makes 2 and 4.
TEST(Print, FillMethodCountersSumOverThePagesAndAreReportedOnceAtTheEnd) {
    JobFixture f;
    f.images->add(1, 400, 300);
    f.images->add(2, 400, 300);
    f.printable->pages = {1, 2};
    f.library.pages = 2;
    // The slots lie below every band: counted, never drawn.
    f.draws->images = {jobImageDraw(1, true, 20000), jobImageDraw(2, false, 20000),
                       jobImageDraw(2, false, 20000)};
    const auto print = f.create();
    std::optional<MQTResult> finished;
    print->startPrint(JobOutputSetting{}, nullptr, nullptr, nullptr,
                      [&](MQTResult result) { finished = result; });
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s));
    // The totals have already gone out with the end event when the finish arrives, and the
    // counters are back at zero, so a later print would not add to them.
    EXPECT_EQ(print->inscribedFillCount(), 0u);
    EXPECT_EQ(print->circumscribedFillCount(), 0u);
    ASSERT_FALSE(f.events->events.empty());
    EXPECT_EQ(f.events->events.back(), "end 2 4");
}

// The special result depends on the category and on failing before a page was made. A standard
// print whose library fails at the start ends as a plain failure, as the margin level cases show.
TEST(Print, AGalleryWrapPrintFailingBeforeItsFirstPageEndsWithTooLittleDiskSpace) {
    JobFixture f;
    // Has to be set before `create`, which hands the category to the print.
    f.category = kCategoryGalleryWrap;
    f.library.failAtStart = 35;
    const auto print = f.create();
    EXPECT_EQ(print->imageCacheLifeTimeType(), 1);
    EXPECT_EQ(f.print(*print), MQTResult::DiskFull);
    // No page was started, which is the condition this result stands on. The end event is sent all
    // the same, with zero counts.
    EXPECT_TRUE(f.draws->pagesSet.empty());
    EXPECT_EQ(f.events->events.back(), "end 0 0");
}

// ---- the printer profile -------------------------------------------------------

// A private folder for the printer profile files of one test.
struct ProfileFolder {
    std::filesystem::path folder;

    ProfileFolder() {
        // Uses the current folder as the base if the variable is not set. Suite, test name and
        // process ID together keep tests running in parallel out of each other's folders.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(cache ? cache : ".") / "marquetta-tests" /
                 (std::string(info->test_suite_name()) + "." + info->name() + "." +
                  std::to_string(::getpid()) + ".profiles");
        // A test that loops over cases makes this same path again and again, and a process ID can
        // come round again, so leftovers are cleared first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Replaces the default mode, leaving access to the owner only.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    ~ProfileFolder() {
        // The overload with an error code does not throw, so a failed clean-up cannot end the
        // process from inside the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A whole RGB printer profile of that name.
    std::string write(const std::string& name) const {
        const std::vector<uint8_t> bytes = mqt_test::printerProfile();
        const std::filesystem::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the path is returned and a test can cut or remove the file straight
        // away.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
};

// The colour management of a colour mode with the profile at the path.
std::shared_ptr<JobColor> colourWithProfile(ColorModeID mode, const std::string& path) {
    auto color = std::make_shared<JobColor>();
    color->mode = ColorMode::create();
    color->mode->setId(mode);
    // The profile's name is the file name part of the path, so it is "Glossy.icc" in these tests
    // and differs from the printer double's common profile.
    color->profile =
        ProfileData::create(std::filesystem::path(path).filename().string(), path, "Glossy", false);
    return color;
}

// What becomes of the chosen profile's file before the print.
enum class ProfileFile { Kept, Removed, Truncated, Emptied, Folder };

// `name` only labels the trace. `result` is the one expectation given; whether anything was sent
// is derived from it.
struct ProfileCase {
    const char* name;
    ColorModeID mode;
    ProfileFile file;
    MQTResult result;
};

// A printer profile that cannot be read sends nothing: no job option is
// written, the library never runs, and the finish names the cause (after
// startPrint has returned, as a printed job's does).
TEST(Print, APrinterProfileThatCannotBeReadSendsNothingAndSaysSo) {
    // The removed file appears under four colour modes: only ICC profile mode refuses the print,
    // which shows that the check depends on the mode and not merely on a missing file.
    const ProfileCase cases[] = {
        {"kept", ColorModeID::ICCProfile, ProfileFile::Kept, MQTResult::Success},
        {"removed", ColorModeID::ICCProfile, ProfileFile::Removed,
         MQTResult::PrinterProfileUnreadable},
        {"truncated", ColorModeID::ICCProfile, ProfileFile::Truncated,
         MQTResult::PrinterProfileUnreadable},
        {"emptied", ColorModeID::ICCProfile, ProfileFile::Emptied,
         MQTResult::PrinterProfileUnreadable},
        {"a folder in its place", ColorModeID::ICCProfile, ProfileFile::Folder,
         MQTResult::PrinterProfileUnreadable},
        // The colour modes that do not convert with it print without it.
        {"removed in driver matching", ColorModeID::DriverMatching, ProfileFile::Removed,
         MQTResult::Success},
        {"removed in grayscale", ColorModeID::Grayscale, ProfileFile::Removed, MQTResult::Success},
        {"removed without colour management", ColorModeID::NoColorMode, ProfileFile::Removed,
         MQTResult::Success},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so that each case starts with a whole profile, whatever the case
        // before did to its file.
        ProfileFolder profiles;
        const std::string path = profiles.write("Glossy.icc");
        switch (c.file) {
        case ProfileFile::Kept:
            break;
        case ProfileFile::Removed:
            std::filesystem::remove(path);
            break;
        case ProfileFile::Truncated:
            // An ICC header alone takes 128 bytes, so the remaining 100 cannot hold even that,
            // although the file still exists and opens.
            std::filesystem::resize_file(path, 100);
            break;
        case ProfileFile::Emptied:
            std::filesystem::resize_file(path, 0);
            break;
        case ProfileFile::Folder:
            // The file has to go first, since a directory cannot be created over it. The path then
            // exists but is not a regular file.
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
            break;
        }
        JobFixture f;
        // Atomic because the hook increments it on the worker while this thread reads it.
        std::atomic<int> runs{0};
        f.library.atStart = [&] { ++runs; };
        const auto print = f.create();
        std::optional<MQTResult> finished;
        // Started by hand instead of through the fixture's `print`, because the state right after
        // `startPrint` returns is part of the test.
        print->startPrint(JobOutputSetting{}, colourWithProfile(c.mode, path), nullptr, nullptr,
                          [&](MQTResult result) { finished = result; });
        // This cannot race with a quick worker: the finish comes through the main loop, which is
        // not served until the next statement.
        EXPECT_FALSE(finished.has_value()) << "finished inside startPrint";
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s));
        EXPECT_EQ(finished, c.result);
        // A successful case must have sent everything and a refused one nothing, so the library
        // runs, printer calls and built pages all follow from this one flag.
        const bool sent = c.result == MQTResult::Success;
        EXPECT_EQ(runs.load(), sent ? 1 : 0);
        EXPECT_EQ(f.printer->calls.empty(), !sent);
        EXPECT_EQ(f.draws->pagesSet.empty(), !sent);
        // The path is kept only for a refusal. Otherwise the string is empty, even where the file
        // was removed but the colour mode did not need it.
        EXPECT_EQ(print->unreadablePrinterProfile(),
                  c.result == MQTResult::PrinterProfileUnreadable ? path : std::string());
    }
}

// The profile going while the pages are made: the band that cannot be
// converted fails the print, which then says why; a band failing with the
// profile in place stays a plain failure.
TEST(Print, AProfileGoneWhileThePageIsMadeEndsThePrintNamingIt) {
    // Both rounds fail at the same band for the same reason, the image that cannot be made. Only
    // the state of the profile file differs, so it alone decides the final result.
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed before the first band" : "kept");
        ProfileFolder profiles;
        const std::string path = profiles.write("Glossy.icc");
        JobFixture f;
        f.images->add(1, 400, 300);
        // No image data creator: the band's image cannot be made.
        f.draws->images = {jobImageDraw(1, false)};
        if (removed) {
            // The file is still whole when `startPrint` looks at it, so the print gets past the
            // early refusal. The hook then removes it on the worker, just before the first band is
            // requested.
            f.library.beforeFirstBand = [&] { std::filesystem::remove(path); };
        }
        const auto print = f.create();
        EXPECT_EQ(f.print(*print, {}, colourWithProfile(ColorModeID::ICCProfile, path)),
                  removed ? MQTResult::PrinterProfileUnreadable : MQTResult::PrintFailed);
        // The band code is the same in both rounds, so the cause cannot be read from it; it shows
        // only in the finish and in the path below.
        EXPECT_EQ(f.library.bandResults, std::vector<dp::Result>{100005});
        EXPECT_EQ(print->unreadablePrinterProfile(), removed ? path : std::string());
    }
}

// ---- the print mediator -------------------------------------------------------

struct MediatorMarginLevel : IPrintMarginLevel {
    // Atomic because the library's start hook reads it on the worker. The tests expect to find the
    // starting level of 2 again after a print.
    std::atomic<int32_t> level{2};
    std::vector<std::string> calls;

    MarginBorderlessLevel getMarginBorderlessLevel() const override {
        return static_cast<MarginBorderlessLevel>(level.load());
    }
    // Stores the level first and then notes it, so the list shows both the change for the print
    // and the one that restores it.
    bool changeMarginBorderlessLevel(MarginBorderlessLevel value) override {
        level = static_cast<int32_t>(value);
        calls.push_back("change " + std::to_string(level.load()));
        return true;
    }
};

// Counts how often the current favorite is collected. The tests expect one collection for a print
// that goes into the history and none for one kept out.
struct MediatorFavorite : IFavoriteSerializer {
    int serialized = 0;
    favorite::FavoriteInfoData serializeCurrentFavorite() override {
        ++serialized;
        return qmk::testing::validFavorite();
    }
};

// Keeps only the results of prints and drops the image errors. Despite the method's name, a
// successful print is reported here too, so the tests expect one entry per print.
struct MediatorErrors : IImageErrorHandler {
    std::vector<MQTResult> printResults;
    void createThumbnailErrorOccurred(const ImageID&) override {}
    void createPreviewImageErrorOccurred(const ImageID&) override {}
    void createHRPPreviewImageErrorOccurred(const ImageID&) override {}
    void createCacheImageErrorOccurred(const ImageID&) override {}
    void createPrintImageErrorOccurred(const ImageID&) override {}
    void printErrorOccurred(MQTResult result) override { printResults.push_back(result); }
};

// The pattern-print mode: keeps its prints out of the history.
struct MediatorPatternMode : IPrintMediatorDelegate {
    int asked = 0;
    // The answer goes back through the reference parameter; setting it to false is what keeps the
    // entry out. `asked` shows that the mediator consults its delegate once per print.
    void printMediatorShouldRegistorPrintHistory(const PrintMediator&, bool& registor) override {
        ++asked;
        registor = false;
    }
    // Supplies no print delegate, so the pattern test differs from a normal print only in its
    // history.
    IPrintDelegate* printMediatorGetPrintDelegate(const PrintMediator&) override { return nullptr; }
};

// Counts notifications by property. Looking up a property that was never notified inserts it with
// 0, so a missing notification shows as a failed comparison.
struct MediatorCounter : Observer {
    std::map<PropertyId, int> seen;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override { ++seen[id]; }
};

// Runs the mediator on a user data tree that belongs to the test. The history lives in files
// there, so entries from an earlier `Parts` in the same test are visible to a later one.
class PrintMediatorPrints : public qmk::testing::UserDataTree {
protected:
    struct Parts {
        // The printer, library script, draws and events come from this fixture, but its own
        // `create` and `print` are not used: here the mediator makes the print.
        JobFixture job;
        std::shared_ptr<MediatorMarginLevel> margin = std::make_shared<MediatorMarginLevel>();
        std::shared_ptr<MediatorFavorite> favorite = std::make_shared<MediatorFavorite>();
        std::shared_ptr<MediatorErrors> errors = std::make_shared<MediatorErrors>();
        std::shared_ptr<PrintHistory> history = PrintHistory::create();
        std::shared_ptr<Render> render = Render::create();
        // Not owned, and handed over in `create`, so it must be set before that call and outlive
        // the mediator.
        IPrintMediatorDelegate* delegate = nullptr;

        // Builds a mediator on the current parts, with no colour management. The backend captures
        // this object's address, so the `Parts` must outlive the mediator's prints. Repeated calls
        // give separate mediators that share one history and one error list.
        std::shared_ptr<PrintMediator> create() {
            PrintMediator::PrintBackend backend{
                job.printer, [this] {
                    return std::make_unique<PrintOperationAsync>(
                        [this](const dp::print::PrintOperationParams& params) {
                            return job.library.run(params);
                        });
                }};
            return PrintMediator::create(job.settings, margin, job.printable, job.images, job.gw,
                                         nullptr, nullptr, favorite, history, render, nullptr,
                                         errors, kCategoryStandard, job.draws, delegate, job.events,
                                         backend);
        }
        std::optional<MQTResult> print(PrintMediator& mediator) {
            // As with the job fixture, an empty answer means that no finish came within the time
            // limit.
            std::optional<MQTResult> finished;
            mediator.print(ImageCacheSystemID::Main, JobOutputSetting{},
                           [&](MQTResult result) { finished = result; });
            platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s);
            return finished;
        }
    };
};

// `recorded` is the number kept in the history entry: 0 for success, 1 for a cancel and 2 for a
// failure.
struct MarginCase {
    bool borderless;
    dp::Result library;
    MQTResult result;
    int32_t recorded;
};

TEST_F(PrintMediatorPrints, SetsMarginLevelFourForThePrintAndRestoresItAfterwards) {
    // The first three rows end the library in different ways, to show that the level is restored
    // after a cancel and a failure too. The last row covers borderless printing, which leaves the
    // level alone.
    const MarginCase cases[] = {
        {false, 0, MQTResult::Success, 0},
        {false, 100006, MQTResult::Cancel, 1},
        {false, 1, MQTResult::PrintFailed, 2},
        {true, 0, MQTResult::Success, 0},
    };
    size_t printed = 0;
    for (const MarginCase& c : cases) {
        ++printed;
        SCOPED_TRACE(::testing::Message()
                     << "borderless " << c.borderless << " result " << static_cast<int>(c.result));
        Parts p;
        struct BorderlessPrintable : JobPrintable {
            bool borderless = false;
            bool isApplyBorderlessPrint() const override { return borderless; }
        };
        auto printable = std::make_shared<BorderlessPrintable>();
        printable->borderless = c.borderless;
        // Replaced before `create`, because the mediator is given the pointer held at that moment.
        p.job.printable = printable;
        // A zero lets the script run through; any other value ends it before its first callback,
        // so the cancel row needs no gate and no actual cancel.
        p.job.library.failAtStart = c.library;
        // Starts at a value that no row expects, so a hook that never ran fails the check below.
        std::atomic<int32_t> levelDuringPrint{-1};
        // Reads the level on the worker at the moment the library begins, which shows that the
        // change is made before the printing and not just at some time during it.
        p.job.library.atStart = [&] { levelDuringPrint = p.margin->level.load(); };
        const auto mediator = p.create();
        EXPECT_EQ(p.print(*mediator), c.result);
        EXPECT_EQ(p.margin->level.load(), 2);
        if (c.borderless) {
            // No calls at all, which is stricter than finding the level unchanged: setting it to 2
            // again would also fail.
            EXPECT_TRUE(p.margin->calls.empty());
            EXPECT_EQ(levelDuringPrint.load(), 2);
        } else {
            EXPECT_EQ(p.margin->calls, (std::vector<std::string>{"change 4", "change 2"}));
            EXPECT_EQ(levelDuringPrint.load(), 4);
        }
        // Every result is recorded (newest first in the one history folder)
        // and reported.
        const auto entries = p.history->clonePrintHistories();
        // The history folder is shared by the rounds of this loop, so the number of entries grows
        // by one each time. The ASSERT also guards the access to entry 0.
        ASSERT_EQ(entries.size(), printed);
        EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, c.recorded);
        // No image on the pages: an empty image name.
        EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.imageFileName, "");
        // The `Parts` are new in each round, so these counts start from zero, unlike the history
        // on disk.
        EXPECT_EQ(p.favorite->serialized, 1);
        EXPECT_EQ(p.errors->printResults, std::vector<MQTResult>{c.result});
    }
}

// A print whose history entry cannot be written (a file where the history's
// folder belongs) still ends with its own result, and says the entry is
// missing; with the folder back the next print's entry is written.
TEST_F(PrintMediatorPrints, AHistoryEntryThatCannotBeWrittenIsSaidAfterThePrint) {
    const std::filesystem::path folder = UserDataPath::getPrintHistoryDirPath();
    // Whatever stands at the path is cleared and the parent folder is made, so that the next
    // statement can put a plain file exactly where the folder belongs.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder.string()) << "in the way";
    Parts p;
    const auto blocked = p.create();
    // The result of the print is not changed by the failed entry; that is reported separately
    // through the mediator.
    EXPECT_EQ(p.print(*blocked), MQTResult::Success);
    EXPECT_TRUE(blocked->isPrintHistoryNotSaved());
    // The folder the file took (or a file in it) is named as refused, and why.
    EXPECT_EQ(blocked->printHistoryRefusedFile().rfind(folder.string(), 0), 0u)
        << blocked->printHistoryRefusedFile();
    // The system's error for a path that goes through something that is not a directory, here the
    // plain file.
    EXPECT_EQ(blocked->printHistoryRefusedError(), ENOTDIR);
    EXPECT_EQ(p.errors->printResults, std::vector<MQTResult>{MQTResult::Success});

    // Only the obstacle is removed; the folder itself is left for the next history write to make.
    std::filesystem::remove(folder);
    // A new mediator starts without the flag, while the history object is the one that failed
    // before. The test thus also shows that the history recovers without being made again.
    const auto kept = p.create();
    EXPECT_FALSE(kept->isPrintHistoryNotSaved()) << "said before any print";
    EXPECT_EQ(p.print(*kept), MQTResult::Success);
    EXPECT_FALSE(kept->isPrintHistoryNotSaved());
    EXPECT_EQ(kept->printHistoryRefusedFile(), "");
    // One entry for two prints: the blocked one is not added later.
    EXPECT_EQ(p.history->clonePrintHistories().size(), 1u);
}

TEST_F(PrintMediatorPrints, APatternPrintAddsNoHistoryEntryButStillReports) {
    Parts p;
    MediatorPatternMode pattern;
    // Must come before `create`. The mediator is declared after `pattern` and so is destroyed
    // before it, which keeps the raw pointer valid.
    p.delegate = &pattern;
    const auto mediator = p.create();
    EXPECT_EQ(p.print(*mediator), MQTResult::Success);
    EXPECT_EQ(pattern.asked, 1);
    EXPECT_TRUE(p.history->clonePrintHistories().empty());
    // With the entry turned down, the favorite that would go into it is not collected either.
    EXPECT_EQ(p.favorite->serialized, 0);
    EXPECT_EQ(p.errors->printResults, std::vector<MQTResult>{MQTResult::Success});
}

// First the mediator follows a real two-page print, then its callbacks are called directly to see
// which of them notify.
TEST_F(PrintMediatorPrints, MirrorsPagesAndProgressAndNotifiesOnlyChanges) {
    Parts p;
    p.job.printable->pages = {1, 2};
    p.job.library.pages = 2;
    const auto mediator = p.create();
    MediatorCounter counter;
    mediator->addObserver(&counter);
    EXPECT_EQ(p.print(*mediator), MQTResult::Success);
    EXPECT_EQ(mediator->getTotalPageCount(), 2u);
    EXPECT_EQ(mediator->getCurrentPageNumber(), 2);
    EXPECT_EQ(mediator->getCurrentPrintProgressValue(), 100);
    // Drops the notifications of the print itself, so that the counts below belong to the loop
    // alone.
    counter.seen.clear();
    // The print ended at page 2 and progress 100, so the first round changes both values, to 3 and
    // 40. The other two rounds repeat them and must stay silent.
    for (int i = 0; i < 3; ++i) {
        mediator->currentPagePrintCallback(3);
        mediator->printProgressCallback(40);
    }
    EXPECT_EQ(counter.seen[pid::PrintMediator_CurrentPageNumber], 1);
    EXPECT_EQ(counter.seen[pid::PrintMediator_CurrentPrintProgressValue], 1);
    // Needed before the scope ends: `counter` is declared after the mediator and is destroyed
    // first, which would leave the mediator with a dangling observer.
    mediator->removeObserver(&counter);
    // A cancel before any print does nothing.
    const auto idle = p.create();
    // There is no print to pass the cancel to, and the call must not create one.
    idle->cancel();
    EXPECT_FALSE(idle->currentPrint());
}

// A refused print ends as every print does: kept in the history as failed
// with its result, and reported to the image error handler.
TEST_F(PrintMediatorPrints, APrintRefusedForItsProfileIsRecordedAndReported) {
    ProfileFolder profiles;
    const std::string path = profiles.write("Glossy.icc");
    // Cut before the mediator is made, so the profile is unreadable from the start and the print
    // is refused before the library runs.
    std::filesystem::resize_file(path, 100);
    Parts p;
    std::atomic<int> runs{0};
    p.job.library.atStart = [&] { ++runs; };
    // Assembled here because `Parts::create` passes no colour management and this test needs one
    // with the damaged profile. Otherwise it matches the backend built there.
    PrintMediator::PrintBackend backend{
        p.job.printer, [&p] {
            return std::make_unique<PrintOperationAsync>(
                [&p](const dp::print::PrintOperationParams& params) {
                    return p.job.library.run(params);
                });
        }};
    const auto mediator = PrintMediator::create(
        p.job.settings, p.margin, p.job.printable, p.job.images, p.job.gw, nullptr, nullptr,
        p.favorite, p.history, p.render, colourWithProfile(ColorModeID::ICCProfile, path), p.errors,
        kCategoryStandard, p.job.draws, nullptr, p.job.events, backend);
    EXPECT_EQ(p.print(*mediator), MQTResult::PrinterProfileUnreadable);
    EXPECT_EQ(runs.load(), 0);
    // The early refusal must leave the level as an ordinary finish does, even though the library
    // never ran.
    EXPECT_EQ(p.margin->level.load(), 2) << "the margin level is not restored";
    const auto entries = p.history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    // Kept as failed, as the other failures are.
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 2);
    EXPECT_EQ(p.errors->printResults, std::vector<MQTResult>{MQTResult::PrinterProfileUnreadable});
    // The mediator still holds its print after the finish, which is how a caller learns which
    // profile was refused. The check stops the test before a null pointer is dereferenced.
    ASSERT_TRUE(mediator->currentPrint());
    EXPECT_EQ(mediator->currentPrint()->unreadablePrinterProfile(), path);
}

} // namespace
} // namespace qmk::model
