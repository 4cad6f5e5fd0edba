// A gallery wrap on the started application: the frame's sides as the
// program makes them, mirrored or blurred, in the preview's side image and
// on the page the emulator's roll printer rebuilt from the real print job
// manager's stream, the manager's log in the program's log folder.
#include "JpegFixture.h"

#include "QtTestApplication.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImageData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;
using model::GWFrameSideEffectType;

// One row of a picture: red and blue per pixel.
struct Row {
    std::vector<int> red;
    std::vector<int> blue;
};

// The photo: red grows to the right (a mirrored side shows it falling again
// beyond the face's edge); blue steps sharply at x 110. The default 8 x 10 in
// face covers the photo's height and takes it from x 96 on, so the step lies
// just inside the face's left edge, where a mirrored side repeats it; with
// the photo running over the sides it lies on the frame's left side, which a
// blurred side softens.
std::string writePhoto(const std::string& folder) {
    QImage picture(480, 360, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixelColor(x, y, QColor(30 + x * 200 / 479, 120, x < 110 ? 230 : 30));
        }
    }
    const std::string path = (std::filesystem::path(folder) / "wrap.jpg").string();
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 97));
    return path;
}

// The middle row of a rebuilt page, in 8-bit values.
Row middleRow(const printeremu::PageImage& page) {
    Row row;
    const uint32_t y = page.height / 2;
    for (uint32_t x = 0; x < page.width; ++x) {
        row.red.push_back(page.sample(x, y, 0) * 255 / page.white());
        row.blue.push_back(page.sample(x, y, 2) * 255 / page.white());
    }
    return row;
}

// The middle row of an 8-bit RGB buffer.
Row middleRow(const model::ImageData& image) {
    Row row;
    const auto& spec = image.imageDataSpec();
    EXPECT_EQ(spec.colorFormat, model::ColorFormat::RGB);
    EXPECT_EQ(spec.bitDepth, model::BitDepth::Bits8);
    const uint8_t* line = image.data() + static_cast<size_t>(spec.height / 2) * image.rowBytes();
    for (uint32_t x = 0; x < spec.width; ++x) {
        row.red.push_back(line[x * 3]);
        row.blue.push_back(line[x * 3 + 2]);
    }
    return row;
}

// The printed span of a row: from the first to the last pixel that is not
// paper white.
std::pair<size_t, size_t> printedSpan(const Row& row) {
    size_t first = 0;
    while (first < row.red.size() && row.red[first] > 250 && row.blue[first] > 250) {
        ++first;
    }
    size_t last = row.red.size();
    while (last > first && row.red[last - 1] > 250 && row.blue[last - 1] > 250) {
        --last;
    }
    return {first, last};
}

// Red averaged over a few pixels around x.
int redNear(const Row& row, size_t x, size_t reach) {
    const size_t from = x > reach ? x - reach : 0;
    const size_t to = std::min(row.red.size(), x + reach + 1);
    int sum = 0;
    for (size_t i = from; i < to; ++i) {
        sum += row.red[i];
    }
    return sum / static_cast<int>(to - from);
}

// A mirrored left side: the photo's blue step, just inside the face's left
// edge, shows twice, mirrored about that edge (the plain photo continued
// shows it once), and red is the same at like distances on either side.
void expectMirroredLeftSide(const Row& row, size_t first, size_t last) {
    ASSERT_GT(last, first + 40);
    std::vector<size_t> steps;
    for (size_t x = first + 1; x < first + (last - first) / 2; ++x) {
        if ((row.blue[x - 1] >= 128) != (row.blue[x] >= 128)) {
            steps.push_back(x);
        }
    }
    ASSERT_EQ(steps.size(), 2u) << "the blue step shows " << steps.size() << " times";
    EXPECT_LT(row.blue[first], 128);
    EXPECT_GE(row.blue[(steps[0] + steps[1]) / 2], 128);
    const size_t edge = (steps[0] + steps[1]) / 2;
    const size_t distance = (steps[1] - steps[0]) / 4;
    const size_t reach = std::max<size_t>(1, distance / 4);
    EXPECT_NEAR(redNear(row, edge - distance, reach), redNear(row, edge + distance, reach), 6);
}

// How many pixels of the row's left third blue takes to step from high to
// low: a few for a sharp step, many for a blurred one.
size_t blueStepWidth(const Row& row, size_t first, size_t last) {
    size_t width = 0;
    for (size_t x = first; x < first + (last - first) / 3; ++x) {
        width += row.blue[x] > 50 && row.blue[x] < 215 ? 1 : 0;
    }
    return width;
}

class GalleryWrapSidesApp : public PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
        importPhotoToFirstSlot(writePhoto(files.folder()));
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryGalleryWrap) {
                // Into the gallery wrap, leaving the free layout's edits.
                harness.answerConfirmWindow({});
                window->setFromViewModelCurrentType(type);
            }
        }
        ASSERT_TRUE(window->getCurrentType());
        ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryGalleryWrap);
        ASSERT_TRUE(waitIdle());
    }

    bool waitIdle() {
        platform::MainLoop::instance().runPending();
        return platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s);
    }

    void chooseSides(GWFrameSideEffectType type) {
        const auto effects = model->getGalleryWrap()->getFrameSetting()->getFrameSideEffect();
        ASSERT_NE(effects, nullptr);
        std::shared_ptr<model::GWFrameSideEffectInfo> chosen;
        for (const auto& effect : effects->getFrameSideEffects()) {
            if (effect->getType() == type) {
                chosen = effect;
            }
        }
        ASSERT_NE(chosen, nullptr);
        const auto service = door::gwFrameSettingOperationService(*model->getMediator());
        ASSERT_EQ(service->changeCurrentFrameSideEffect(chosen), MQTResult::Success);
        ASSERT_TRUE(waitIdle());
    }

    // The page the emulator rebuilt from a print of the current layout.
    printeremu::PageImage printPage() {
        const size_t before = emulator()->record().jobs.size();
        harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResult::Success);
        });
        // The frame with its sides is larger than the roll's sheet: printed
        // as it is.
        harness.answerConfirmWindow({});
        harness.answerMessageBox(common::MessageBoxResult::OK);
        const size_t messages = harness.messageBoxes().size();
        window->startPrint();
        for (size_t i = messages; i < harness.messageBoxes().size(); ++i) {
            // The frame's right part lies beyond the roll's width: only the
            // portion on the paper prints, which the program says.
            EXPECT_EQ(harness.messageBoxes()[i].text, "IDS_MESSAGE_WARNING_PRINT_PORTIONS");
        }
        EXPECT_TRUE(waitForCompletedJobs(before + 1));
        const auto record = emulator()->record();
        if (record.jobs.size() != before + 1 || record.jobs.back().stream.pages.empty()) {
            ADD_FAILURE() << "no page printed";
            return {};
        }
        EXPECT_TRUE(record.jobs.back().stream.ok) << record.jobs.back().stream.failure;
        // The manager the print started writes its log into the program's
        // log folder under the test's cache folder.
        const std::string log = dp::print::PrintJobManagerLauncher::logFilePath();
        EXPECT_EQ(log.rfind(harness.folder(), 0), 0u) << log;
        EXPECT_TRUE(std::filesystem::is_regular_file(log)) << log;
        return record.jobs.back().stream.pages.front();
    }

    // The preview's image of the face with its sides, as the preview area
    // asks for it, at most width pixels wide.
    std::shared_ptr<model::ImageData> previewBackImage(uint32_t width) {
        const auto area = window->getPreviewArea();
        EXPECT_NE(area, nullptr);
        if (!area) {
            return nullptr;
        }
        // The print preview draws the face over its sides.
        area->setFromViewModelIsGWPrintPreview(true);
        area->setFromViewModelIsGWWholePreview(false);
        waitIdle();
        for (const auto& item : area->getImageDraws_100mm()) {
            const auto draw = item->getModel();
            if (!draw || !draw->gwImageDataParam() ||
                draw->gwImageDataParam()->imageType() != model::GWImageType::Back) {
                continue;
            }
            item->createImageAsync(model::ImageCacheSystemID::Main, width, width);
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return item->getRequestStatus() == model::ImageRequestStatus::Finished; },
                60s));
            return item->getImageData();
        }
        ADD_FAILURE() << "the preview draws no side image";
        return nullptr;
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
};

// The question before leaving the gallery wrap (its edits are dropped)
// offers Cancel beside OK; Cancel keeps the gallery wrap, OK leaves it.
TEST_F(GalleryWrapSidesApp, CancelOnTheQuestionBeforeLeavingTheWrapKeepsTheMode) {
    std::shared_ptr<view_model::TypeInfoPresentationModel> standard;
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryStandard) {
            standard = type;
        }
    }
    ASSERT_NE(standard, nullptr);
    const size_t asked = harness.confirmWindows().size();
    ConfirmAnswer cancel;
    cancel.press = ConfirmAnswer::Press::SecondButton;
    harness.answerConfirmWindow(cancel);
    window->setFromViewModelCurrentType(standard);
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(harness.confirmWindows().size(), asked + 1);
    EXPECT_EQ(harness.confirmWindows().back().text, "IDS_MESSAGE_WARNING_MODE_CHANGE_LOSE_EDITS");
    EXPECT_FALSE(harness.confirmWindows().back().secondButtonTitle.empty())
        << "the question offers only OK";
    ASSERT_TRUE(window->getCurrentType());
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryGalleryWrap);

    harness.answerConfirmWindow({});
    window->setFromViewModelCurrentType(standard);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryStandard);
}

TEST_F(GalleryWrapSidesApp, MirroredSidesReachThePreviewAndThePrintedPage) {
    chooseSides(GWFrameSideEffectType::MirrorImage);
    const auto preview = previewBackImage(400);
    ASSERT_NE(preview, nullptr);
    const Row previewRow = middleRow(*preview);
    {
        SCOPED_TRACE("preview");
        expectMirroredLeftSide(previewRow, 0, previewRow.red.size());
    }
    const Row row = middleRow(printPage());
    const auto [first, last] = printedSpan(row);
    SCOPED_TRACE("page");
    expectMirroredLeftSide(row, first, last);
}

// Blurring the sides of a print takes minutes under the sanitizers; the
// preview's side image shows the blur the print makes from the same maker.
TEST_F(GalleryWrapSidesApp, BlurredSidesSoftenWhatThePlainSidesShowSharp) {
    chooseSides(GWFrameSideEffectType::Image);
    const auto plain = previewBackImage(400);
    ASSERT_NE(plain, nullptr);
    const Row plainRow = middleRow(*plain);
    chooseSides(GWFrameSideEffectType::BlurImage);
    const auto blurred = previewBackImage(400);
    ASSERT_NE(blurred, nullptr);
    const Row blurredRow = middleRow(*blurred);
    const size_t sharp = blueStepWidth(plainRow, 0, plainRow.blue.size());
    const size_t soft = blueStepWidth(blurredRow, 0, blurredRow.blue.size());
    EXPECT_GE(sharp, 1u);
    EXPECT_GT(soft, 2 * sharp);
}

} // namespace
} // namespace qmk::presentationtest
