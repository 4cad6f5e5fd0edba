// The road of a drawn page: an image, a rectangle and a text drawn band by
// band by the print render, spooled by the printer library's print
// operation, sent by the real print job manager to the emulator's roll
// printer and rebuilt there, compared with the same drawing on one raster of
// the whole canvas.
#include "../QtTestApplication.h"
#include "EmulatorPrintFixture.h"

#include "dp/print/ContextSizeCalculator.h"
#include "dp/print/JobDataCreator.h"
#include "dp/print/PrintOperation.h"
#include "dp/rasterprint/test/PrintJobSupport.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataWrapper.h"
#include "qmk/platform/qt/PrintRender.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace dp;
using namespace dp::print;
using qmk::common::RectValue;
using qmk::common::RgbaColorValue;

// A 40 × 20 RGB picture whose samples follow from their position.
std::shared_ptr<qmk::model::ImageData> roadPicture(qmk::model::BitDepth depth) {
    constexpr uint32_t width = 40;
    constexpr uint32_t height = 20;
    const uint32_t sampleBytes = depth == qmk::model::BitDepth::Bits16 ? 2 : 1;
    // Rows are packed without padding: 40 * 3 samples make 120 bytes at 8 bits and 240 at 16.
    const uint32_t rowBytes = width * 3 * sampleBytes;
    auto pixels = std::make_unique<uint8_t[]>(uint64_t{rowBytes} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                // Channels start 70 apart and the steps per column and row differ, so swapped
                // channels or a shifted picture change the values. The last pixel's third sample
                // is (234 + 209 + 140) % 256 = 71.
                const uint32_t v = (x * 6 + y * 11 + c * 70) % 256;
                uint8_t* at = pixels.get() + y * rowBytes + (x * 3 + c) * sampleBytes;
                if (sampleBytes == 2) {
                    // Times 257 repeats the 8-bit value in both bytes, and adding x makes the low
                    // byte differ: v = 6 at x = 1 gives 1543, or 0x0607. The cast wraps on
                    // overflow: v = 255 at x = 15 gives 65550, stored as 14.
                    const auto s = static_cast<uint16_t>(v * 257 + x);
                    std::memcpy(at, &s, 2);
                } else {
                    *at = static_cast<uint8_t>(v);
                }
            }
        }
    }
    qmk::model::ImageDataSpec spec;
    spec.colorFormat = qmk::model::ColorFormat::RGB;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = depth;
    return std::make_shared<qmk::model::ImageData>(
        spec, rowBytes, std::move(pixels), uint64_t{rowBytes} * height,
        qmk::model::ImageSize{width, height}, qmk::model::ImageRect{});
}

// The page, in canvas points.
void drawRoadPage(Context& context, const qmk::model::IImageData& picture) {
    qmk::model::PrintRender render(context);
    render.drawImage(RectValue<double>{40, 60, 300, 150}, RectValue<int32_t>{}, 0.0, picture);
    // This frame is the first one's 300 by 150 turned to 150 by 300, with an angle of 90, so the
    // turned drawing is covered as well.
    render.drawImage(RectValue<double>{360, 60, 150, 300}, RectValue<int32_t>{}, 90.0, picture);
    render.drawRect(RectValue<double>{60, 400, 200, 250}, RgbaColorValue(255, 200, 20, 40), 6,
                    RgbaColorValue(255, 30, 160, 90));
    render.drawText(RectValue<double>{300, 420, 240, 200}, "Marquetta prints bands", 3,
                    "DejaVu Sans", 28.0, true, true, false, qmk::model::TextAlignment::Center,
                    RgbaColorValue(255, 10, 20, 200), 0.0);
}

class PrintRenderRoad : public printop::PrintToEmulator {
protected:
    // Lives as long as the test object, because drawing the text needs Qt's fonts.
    qmk::platform::QtTestApplication application_;
};

TEST_F(PrintRenderRoad, ADrawnPageComesBackAsDrawnOnOneRaster) {
    // Counts the jobs started over both passes, since the emulator's record keeps the first pass's
    // job when the second one runs.
    std::size_t jobs = 0;
    for (const unsigned int bits : {16u, 8u}) {
        SCOPED_TRACE(bits);
        if (bits == 8) {
            ASSERT_TRUE(printers->setMedia("B"));
        }
        const auto data =
            roadPicture(bits == 16 ? qmk::model::BitDepth::Bits16 : qmk::model::BitDepth::Bits8);
        const qmk::model::ImageDataWrapper picture(*data);
        // The canvas as the bands show it: its scale, width and height.
        Context::Transform scale{};
        // Each band overwrites the width but adds its height, so after the last band these hold
        // the size of the whole canvas.
        int canvasWidth = 0;
        int canvasHeight = 0;
        int bands = 0;
        PrintOperationParams params;
        params.totalPageCount = 1;
        // Called once per band, and each time the whole page is drawn; the band's own transform
        // decides which part lands in it. The captures are references, so these locals must stay
        // alive until the job has finished.
        params.requestCanvasRenderingCallback = [&](unsigned int, Context& context,
                                                    const geometry::Rect<double>&) {
            scale = context.transform();
            canvasWidth = context.width();
            canvasHeight += context.height();
            ++bands;
            drawRoadPage(context, picture);
            return Result{0};
        };
        PrintOperation operation(*printers);
        ASSERT_EQ(operation.initialize(params), 0u);
        ASSERT_EQ(operation.startPrint(), 0u);
        ++jobs;
        // A started print has not yet arrived, so wait until the emulator has completed the job
        // and checked its stream. The size is compared first, which keeps back() from being called
        // on an empty list.
        ASSERT_TRUE(emulator->waitFor(
            [&](const printeremu::Record& record) {
                return record.jobs.size() == jobs && record.jobs.back().stream.checked &&
                       record.jobs.back().state == printeremu::JobState::Completed;
            },
            std::chrono::seconds(60)));
        const printeremu::JobRecord job = emulator->record().jobs.back();
        ASSERT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        EXPECT_GE(bands, 1);

        // Only the scale is taken from the band; the offsets are zero, so this raster starts at
        // the canvas origin and holds all bands in one piece.
        Context whole(canvasWidth, canvasHeight, bits,
                      Context::Transform{scale.m11, 0.0, 0.0, scale.m22, 0.0, 0.0});
        ASSERT_NE(whole.data(), nullptr);
        drawRoadPage(whole, picture);

        // The canvas can be larger than what is sent to the printer. The current printer's
        // document settings give the target rectangle, the part of the canvas that the received
        // page is compared with.
        const JobDataCreator creator(printers->currentPrinter());
        const ComdmpInfoDoc& doc = creator.comdmpInfoDoc;
        const ContextSizeCalculator canvas(doc.paperSizeMm100, doc.printAreaMm100, doc.marginMm100,
                                           doc.resolution, doc.borderless != 0, 3, bits);
        const geometry::Rect<int> target = canvas.getRasterizeTargetRect_px();
        const printeremu::PageImage& image = job.stream.pages[0];
        std::size_t wrong = 0;
        std::size_t inked = 0;
        for (int y = 0; y < target.height; ++y) {
            // Rows are counted from the target's top edge, not the canvas's. The cast comes before
            // the multiplication so that the byte offset is computed in size_t.
            const std::uint8_t* row =
                whole.data() + static_cast<std::size_t>(target.y + y) * whole.bytesPerRow();
            for (int x = 0; x < target.width; ++x) {
                for (unsigned int c = 0; c < 3; ++c) {
                    // The raster has four samples per pixel, of which the first three are
                    // compared. The index counts samples, not bytes: canvas column 10 with c = 2
                    // gives 42, which is byte 84 at 16 bits.
                    const std::size_t at = static_cast<std::size_t>(target.x + x) * 4 + c;
                    std::uint16_t drawn = 0;
                    if (bits == 16) {
                        std::memcpy(&drawn, row + at * 2, 2);
                    } else {
                        drawn = row[at];
                    }
                    // Counts the samples that differ from full white at this depth.
                    inked += drawn != (bits == 16 ? 0xFFFF : 0xFF) ? 1 : 0;
                    // The received page starts at the target's corner, so x and y are used without
                    // the offset. The drawn sample is first brought to the depth of the received
                    // image, which may differ from the drawing's.
                    if (image.sample(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                     c) != test::atDepth(drawn, bits, image.bits)) {
                        ++wrong;
                    }
                }
            }
        }
        // Two blank pages would match as well, so a minimum of ink is required before the exact
        // match below means anything.
        EXPECT_GT(inked, 1000u);
        EXPECT_EQ(wrong, 0u);
    }
}

} // namespace
