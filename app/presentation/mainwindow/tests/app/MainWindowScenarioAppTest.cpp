// A user's whole road through the presentation models alone, on the started
// application with the emulator's roll printer and the real print job
// manager: two photos opened, a two-slot preset chosen, each thumbnail
// dropped on its slot, the brightness raised, the print confirmed and read
// back from the emulator's rebuilt page, the history dialog listing it; then
// the same print with the brightness back at 0.
#include "JpegFixture.h"
#include "QtTestApplication.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Rect.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;
using view_model::DragEventDataPresentationModel;
using view_model::PointDoublePresentationModel;

// A sample's three channels, scaled to 0..255.
struct Colour {
    double r = 0, g = 0, b = 0;
};

class MainWindowScenarioApp : public PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        preview = window->getPreviewArea();
        ASSERT_NE(preview, nullptr);
        preview->getDisplayArea_gunit()->setWidth(1000);
        preview->getDisplayArea_gunit()->setHeight(800);
    }
    void TearDown() override {
        preview.reset();
        PrintingApplicationTest::TearDown();
    }

    std::string writePhoto(const std::string& name, const QColor& colour) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(colour);
        const std::string path = (std::filesystem::path(files.folder()) / name).string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 95));
        return path;
    }
    bool waitIdle() {
        platform::MainLoop::instance().runPending();
        return platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s);
    }
    std::vector<std::shared_ptr<model::ImageSlotInfo>> pageSlots() const {
        const auto info = model->getLayout()->getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }
    // The arrange category picked in the window's category pop-up.
    bool chooseArrangeCategory() {
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryArrange) {
                window->setFromViewModelCurrentType(type);
            }
        }
        return window->getCurrentType() &&
               window->getCurrentType()->getTypeID() == model::kCategoryArrange;
    }
    // The first preset whose page holds exactly two slots, chosen in the
    // layout settings area.
    bool chooseTwoSlotPreset() {
        const auto area =
            window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
        if (!area) {
            return false;
        }
        for (const auto& row : area->getRegisteredPresetLayoutTypes()) {
            area->setFromViewModelCurrentLayoutTypeInfo(row);
            area->selectLayout();
            if (pageSlots().size() == 2) {
                return true;
            }
        }
        return false;
    }
    // The thumbnail of the image dropped on the slot's centre.
    void dropThumbnail(size_t item, const model::ImageSlotInfo& slot) {
        const auto image = model->getImageRoot()->getMasterImages()[item];
        const auto& rect = *slot.getRect_100mm();
        const auto view =
            preview->PreviewAreaPresentationModelBase::getAffineTransform()->convertRect(
                model::Rect(rect.getLeft() + rect.getWidth() / 2,
                            rect.getTop() + rect.getHeight() / 2, 0, 0));
        auto drag = DragEventDataPresentationModel::create();
        drag->setSourceType(view_model::kDragSourceThumbnailItems);
        const auto index = static_cast<int32_t>(item);
        drag->setItemIndexes({index});
        drag->setValidItemIndexes({index});
        drag->setItemImageIds({image->getId()->getId()});
        drag->setPosition(PointDoublePresentationModel::create(view.getLeft(), view.getTop()));
        drag->setEffects(view_model::kDragDropEffectsMove);
        preview->acceptDrop(drag);
        EXPECT_EQ(drag->getEffects(), view_model::kDragDropEffectsCopy);
    }
    // Prints from the main window with the confirmation answered OK; the
    // rebuilt page of the job.
    printeremu::PageImage print(size_t jobs) {
        harness.onWindow("PrintConfirmWindowPresentationModel", [](WindowRun& run) {
            run.as<view_model::PrintConfirmWindowPresentationModel>()->ok();
        });
        harness.onWindow("PrintProgressWindowPresentationModel", [](WindowRun& run) {
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResult::Success);
        });
        window->startPrint();
        EXPECT_TRUE(waitForCompletedJobs(jobs));
        const auto record = emulator()->record();
        if (record.jobs.size() < jobs) {
            ADD_FAILURE() << "the printer has " << record.jobs.size() << " jobs, not " << jobs;
            return {};
        }
        const auto& job = record.jobs.back();
        EXPECT_TRUE(job.stream.ok) << job.stream.failure;
        EXPECT_EQ(job.stream.pages.size(), 1u);
        return job.stream.pages.empty() ? printeremu::PageImage{} : job.stream.pages.front();
    }
    // The page's pixels average around a paper point (1/100 mm). The
    // emulator rebuilds the page from the rows sent: it starts at the left
    // of the laid-out slots and at the top of the printable area.
    Colour sampleAt(const printeremu::PageImage& page, int x, int y) const {
        const auto printable = model->getLayoutAccessor()->getPrintableRect();
        const double dots = page.resolution / 2540.0;
        const auto px = static_cast<uint32_t>((x - slotsLeft()) * dots);
        const auto py = static_cast<uint32_t>((y - printable->getTop()) * dots);
        Colour c;
        const double scale = 255.0 / page.white();
        int n = 0;
        for (uint32_t dy = 0; dy < 5; ++dy) {
            for (uint32_t dx = 0; dx < 5; ++dx) {
                c.r += page.sample(px + dx - 2, py + dy - 2, 0) * scale;
                c.g += page.sample(px + dx - 2, py + dy - 2, 1) * scale;
                c.b += page.sample(px + dx - 2, py + dy - 2, 2) * scale;
                ++n;
            }
        }
        return {c.r / n, c.g / n, c.b / n};
    }
    int slotsLeft() const {
        int left = std::numeric_limits<int>::max();
        for (const auto& slot : pageSlots()) {
            left = std::min(left, slot->getRect_100mm()->getLeft());
        }
        return left;
    }
    Colour slotCentre(const printeremu::PageImage& page, const model::ImageSlotInfo& slot) const {
        const auto& rect = *slot.getRect_100mm();
        return sampleAt(page, rect.getLeft() + rect.getWidth() / 2,
                        rect.getTop() + rect.getHeight() / 2);
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    std::shared_ptr<view_model::PreviewAreaPresentationModel> preview;
};

TEST_F(MainWindowScenarioApp, TwoPhotosLaidOutBrightenedPrintedAndListedInTheHistory) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
    // 1. The open command with a red and a blue photo.
    harness.answerOpenFileDialog(true, {writePhoto("red.jpg", QColor(220, 40, 40)),
                                        writePhoto("blue.jpg", QColor(40, 60, 200))});
    window->openImageFile();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(model->getImageRoot()->getMasterImages().size(), 2u);
    EXPECT_EQ(window->getThumbnailArea()->getThumbnailItems().size(), 2u);

    // 2. A two-slot preset of the arrange category, each thumbnail on its
    // slot.
    ASSERT_TRUE(chooseArrangeCategory());
    ASSERT_TRUE(chooseTwoSlotPreset());
    const auto slots = pageSlots();
    dropThumbnail(0, *slots[0]);
    dropThumbnail(1, *slots[1]);
    ASSERT_TRUE(waitIdle());
    ASSERT_NE(slots[0]->getImageIDSet(), nullptr);
    ASSERT_NE(slots[1]->getImageIDSet(), nullptr);

    // 3. Brighter.
    const auto colours = window->getColorSettingsPanelUserControlViewModel();
    colours->setFromViewModelBrightness(30);
    ASSERT_EQ(model->getCorrectionSettings()->getBrightness(), 30);
    ASSERT_TRUE(waitIdle());

    // 4. Printed: no check asks, the confirmation is answered; the page
    // reaches over the slots at its resolution, red in the first slot, blue
    // in the second and white between them.
    ASSERT_TRUE(window->getIsPrintEnable());
    const printeremu::PageImage bright = print(1);
    EXPECT_TRUE(harness.messageBoxes().empty());
    ASSERT_GT(bright.resolution, 0u);
    const auto printable = model->getLayoutAccessor()->getPrintableRect();
    const double dots = bright.resolution / 2540.0;
    const model::Rect& first = *slots[0]->getRect_100mm();
    const model::Rect& second = *slots[1]->getRect_100mm();
    ASSERT_LT(first.getTop() + first.getHeight(), second.getTop());
    const int right =
        std::max(first.getLeft() + first.getWidth(), second.getLeft() + second.getWidth());
    // The rows are sent a few pixels wider than the slots (within 0.2 mm).
    EXPECT_NEAR(bright.width, (right - slotsLeft()) * dots, 4);
    EXPECT_NEAR(bright.height, (second.getTop() + second.getHeight() - printable->getTop()) * dots,
                1.5);
    const Colour red = slotCentre(bright, *slots[0]);
    const Colour blue = slotCentre(bright, *slots[1]);
    EXPECT_GT(red.r, red.b + 60) << red.r << " " << red.g << " " << red.b;
    EXPECT_GT(blue.b, blue.r + 60) << blue.r << " " << blue.g << " " << blue.b;
    const Colour between = sampleAt(bright, first.getLeft() + first.getWidth() / 2,
                                    (first.getTop() + first.getHeight() + second.getTop()) / 2);
    EXPECT_GT(between.r, 250);
    EXPECT_GT(between.g, 250);
    EXPECT_GT(between.b, 250);

    // The history dialog lists the print.
    int listed = 0;
    harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun& run) {
        const auto history = run.as<view_model::PrintHistoryWindowPresentationModel>();
        ASSERT_FALSE(history->getPrintHistories().empty());
        listed = 1;
        EXPECT_EQ(history->getPrintHistories().front()->getResult(), 0);
        history->cancel();
    });
    window->openPrintHistoryWindow();
    EXPECT_EQ(listed, 1);

    // 5. The same print without the brightness: darker in both slots.
    colours->setFromViewModelBrightness(0);
    ASSERT_TRUE(waitIdle());
    const printeremu::PageImage plain = print(2);
    const Colour plainRed = slotCentre(plain, *slots[0]);
    const Colour plainBlue = slotCentre(plain, *slots[1]);
    EXPECT_LT(plainRed.r + plainRed.g + plainRed.b, red.r + red.g + red.b);
    EXPECT_LT(plainBlue.r + plainBlue.g + plainBlue.b, blue.r + blue.g + blue.b);
}

// The footer and the print settings line chosen in the text settings area
// and the footer's text typed: they make the working state the custom
// favourite, and the next start shows them as they were left.
TEST_F(MainWindowScenarioApp, TheTextOptionsChosenAreKeptAcrossARestart) {
    const auto text = window->getBasicSettingsPanelUserControlViewModel()->getTextSettingsArea();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->getIsEnabledPrintFooterSettings());
    text->setFromViewModelIsPrintFooterSettings(true);
    text->setFromViewModelFooterText("Summer 2026");
    text->setFromViewModelIsPrintPrintSettings(true);
    const auto texts = model->getLayout()->getTextSetting();
    ASSERT_TRUE(texts->getIsPrintFooterSettings());
    const bool printSettings = texts->getIsPrintPrintSettings();
    EXPECT_FALSE(model->getFavorite()->isCurrentFavoritePrinterDefault())
        << "the text options left the printer's default favourite current";

    preview.reset();
    model.reset();
    window.reset();
    exitApplication();
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    model = window->getModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(waitIdle());
    const auto kept = model->getLayout()->getTextSetting();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->getIsPrintFooterSettings());
    EXPECT_EQ(kept->getFooterText(), "Summer 2026");
    EXPECT_EQ(kept->getIsPrintPrintSettings(), printSettings);
    const auto shown = window->getBasicSettingsPanelUserControlViewModel()->getTextSettingsArea();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getIsPrintFooterSettings());
    EXPECT_EQ(shown->getFooterText(), "Summer 2026");
}

} // namespace
} // namespace qmk::presentationtest
