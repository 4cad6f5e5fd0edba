// The road of one print: pages drawn band by band into the library's band
// rasters, spooled, sent by the real print job manager to the emulator's
// roll printer, and rebuilt there from the printer's stream.
#include "EmulatorPrintFixture.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/print/JobDataCreator.h"
#include "dp/print/PrintOperation.h"
#include "dp/rasterprint/test/PrintJobSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

using namespace dp;
using namespace dp::print;
using RoadStatus = PrintJobInfo::SendStatus;

// The drawing of one page: every canvas pixel's colour follows from the
// page and its position, so each band draws its part of the same page.
std::uint16_t roadSample(unsigned int page, int x, int y, unsigned int c, unsigned int bits) {
    const unsigned int value =
        (page * 53 + static_cast<unsigned>(x) * (7 + c) + static_cast<unsigned>(y) * (3 + 2 * c)) %
        65536;
    // A white stripe every 16 lines gives the page several blocks.
    if (y % 16 < 2) {
        return bits == 8 ? 0xFF : 0xFFFF;
    }
    return static_cast<std::uint16_t>(bits == 8 ? value % 251 : value * 13 % 65521);
}

class RoadOfOnePrint : public printop::PrintToEmulator {
protected:
    // Draws the page into the band as the application would through a
    // QImage over the raster: canvas pixels from the band's transform.
    PrintOperationParams drawingParams(std::uint32_t pages) {
        PrintOperationParams params;
        params.totalPageCount = pages;
        params.requestCanvasRenderingCallback = [this](unsigned int page, Context& context,
                                                       const geometry::Rect<double>& band) {
            ++bandsDrawn;
            if (onBand) {
                onBand(page);
            }
            const unsigned int bits = context.bitsPerComponent();
            const Context::Transform& t = context.transform();
            const int top = static_cast<int>(std::lround(band.y * t.m22));
            for (int y = 0; y < context.height(); ++y) {
                for (int x = 0; x < context.width(); ++x) {
                    for (unsigned int c = 0; c < 3; ++c) {
                        const std::uint16_t value = roadSample(page, x, top + y, c, bits);
                        std::uint8_t* at =
                            context.data() + y * context.bytesPerRow() + (x * 4 + c) * (bits / 8);
                        if (bits == 8) {
                            *at = static_cast<std::uint8_t>(value);
                        } else {
                            std::memcpy(at, &value, 2);
                        }
                    }
                }
            }
            return Result{0};
        };
        params.endPagePrintCallback = [this] {
            if (onPageEnd) {
                onPageEnd();
            }
        };
        return params;
    }

    // The job folder being written (the only one in the spool folder).
    std::string jobFolder() const {
        for (const auto& entry : std::filesystem::directory_iterator(spool)) {
            if (entry.is_directory()) {
                return entry.path().string();
            }
        }
        return {};
    }

    void managerCancels() {
        const std::string folder = jobFolder();
        ASSERT_FALSE(folder.empty());
        PrintJobFileManager files(folder);
        ASSERT_EQ(files.changeSendStatus(RoadStatus::CANCEL, nullptr),
                  PrintJobFileManager::StatusChange::CHANGED);
    }

    bool spoolIsEmpty() const { return jobFolder().empty(); }

    // The job stays cancelled; the manager has seen it (its first change in
    // the folder takes the marker away) and sends nothing of it.
    void expectNothingSent() {
        const std::string folder = jobFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(dptest::waitForChange([&] { return !markerExists(); }, {spool},
                                          std::chrono::seconds(20)));
        EXPECT_FALSE(
            emulator->waitFor([](const printeremu::Record& record) { return !record.jobs.empty(); },
                              std::chrono::seconds(3)));
        PrintJobFileManager files(folder);
        PrintJobInfo info;
        if (files.readPrintJobInfo() && files.getPrintJobInfo(info)) {
            EXPECT_EQ(info.sendStatus(), RoadStatus::CANCEL);
        }
    }

    int bandsDrawn = 0;
    std::function<void(unsigned int)> onBand;
    std::function<void()> onPageEnd;
};

TEST_F(RoadOfOnePrint, TwoPagesReachThePrinterAsDrawn) {
    std::size_t jobs = 0;
    for (const unsigned int bits : {16u, 8u}) {
        SCOPED_TRACE(bits);
        if (bits == 8) {
            ASSERT_TRUE(printers->setMedia("B"));
        }
        ASSERT_EQ(printers->currentPrinter()->printSettingBitDepth().currentValue(),
                  bits == 8 ? BitDepthPrinting::Bit8 : BitDepthPrinting::Bit16);
        PrintOperation operation(*printers);
        ASSERT_EQ(operation.initialize(drawingParams(2)), 0u);
        ASSERT_EQ(operation.startPrint(), 0u);
        ++jobs;

        // Sent, recorded and its folder gone.
        ASSERT_TRUE(emulator->waitFor(
            [&](const printeremu::Record& record) {
                return record.jobs.size() == jobs && record.jobs.back().stream.checked &&
                       record.jobs.back().state == printeremu::JobState::Completed;
            },
            std::chrono::seconds(60)));
        EXPECT_TRUE(dptest::waitForChange([&] { return spoolIsEmpty(); }, {spool},
                                          std::chrono::seconds(20)));
        const printeremu::JobRecord job = emulator->record().jobs.back();
        ASSERT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
        EXPECT_EQ(job.impressions, 2u);
        ASSERT_EQ(job.stream.pages.size(), 2u);

        // The printable area of the canvas: A4 inside margins of 3 mm at 60 dpi.
        const JobDataCreator creator(printers->currentPrinter());
        const ComdmpInfoDoc& doc = creator.comdmpInfoDoc;
        const ContextSizeCalculator canvas(doc.paperSizeMm100, doc.printAreaMm100, doc.marginMm100,
                                           doc.resolution, doc.borderless != 0, 3, bits);
        const geometry::Rect<int> target = canvas.getRasterizeTargetRect_px();
        for (unsigned int p = 0; p < 2; ++p) {
            const printeremu::PageImage& image = job.stream.pages[p];
            EXPECT_EQ(image.resolution, 60u);
            std::size_t wrong = 0;
            for (int y = 0; y < target.height; ++y) {
                for (int x = 0; x < target.width; ++x) {
                    for (unsigned int c = 0; c < 3; ++c) {
                        const std::uint16_t drawn =
                            roadSample(p + 1, target.x + x, target.y + y, c, bits);
                        if (image.sample(static_cast<std::uint32_t>(x),
                                         static_cast<std::uint32_t>(y),
                                         c) != test::atDepth(drawn, bits, image.bits)) {
                            ++wrong;
                        }
                    }
                }
            }
            EXPECT_EQ(wrong, 0u) << "page " << p + 1;
        }
    }
}

TEST_F(RoadOfOnePrint, ACancelDuringThePrintStopsItAtTheNextBand) {
    onBand = [this](unsigned int page) {
        if (page == 1) {
            managerCancels();
        }
    };
    PrintOperation operation(*printers);
    ASSERT_EQ(operation.initialize(drawingParams(2)), 0u);
    EXPECT_EQ(operation.startPrint(), 100006u);
    // Page 1 had one band; the check before page 2's band found the cancel.
    EXPECT_EQ(bandsDrawn, 1);
    expectNothingSent();
}

TEST_F(RoadOfOnePrint, ACancelAfterTheLastBandStaysAndNothingIsSent) {
    int pagesEnded = 0;
    onPageEnd = [&] {
        if (++pagesEnded == 2) {
            managerCancels();
        }
    };
    PrintOperation operation(*printers);
    ASSERT_EQ(operation.initialize(drawingParams(2)), 0u);
    EXPECT_EQ(operation.startPrint(), 100006u);
    EXPECT_EQ(bandsDrawn, 2);
    // The job was never marked ready.
    expectNothingSent();
}

} // namespace
