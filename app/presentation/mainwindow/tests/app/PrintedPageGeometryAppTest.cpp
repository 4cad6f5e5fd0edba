// The printed page as laid out, on every paper and input bin of the
// emulator's roll printer, through the started application: the paper
// source, the roll and the paper are chosen in the print settings area (its
// dialogs and messages answered as a user would), a photograph is placed,
// the print is confirmed, and the page the printer rebuilt is measured at
// its own resolution from the corner of the sheet, where the printer puts
// the print area the job names. For each case the photograph's box on the
// sheet lies within one printer dot of the box the layout and the preview
// give it, nothing else is printed, and the job names the paper and the
// input bin chosen; a sheet wider than the roll in use is not printed
// without the warning, and declining it prints nothing. A page with the
// photograph's information and a footer prints each text inside the box the
// preview draws it in, and the information leaves out what the file does
// not hold; nested photographs follow the roll of another paper source
// and print whole.
#include "JpegFixture.h"
#include "QtTestApplication.h"
#include "printeremu/PageFiles.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/document/TextMeasurementServices.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/TextSizeGetter.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/ImageRequestCalc.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/TextDraw.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

struct PageCase {
    const char* name;
    const char* bin;   // the paper source chosen
    const char* paper; // the paper size chosen; kOwnSize for the user's size below
    int32_t roll;      // the roll chosen in its options (1/100 mm); 0 keeps the loaded one
    bool borderless;
    bool twoSlots;        // the arrange category's two-slot preset, a photo in each
    bool reachesFoot;     // the photo reaches the printable area's foot
    const char* jobPaper; // what the job names
    const char* jobBin;   // the printer's name of the bin
    int32_t paperWidth;   // the laid-out sheet's width (1/100 mm), 0 for any
    bool warnsRollTooNarrow;
    // The photograph's information (its file holds a camera's EXIF but no
    // aperture) and a footer printed.
    bool texts = false;
    // Laid out in the page layout category (one photo on its first page).
    bool pageLayout = false;
};

// A size of the user's (1/100 mm) within the cut sheet's custom range, added in
// the custom paper sizes.
constexpr const char* kOwnSize = "own size";
constexpr int32_t kOwnWidth = 25000;
constexpr int32_t kOwnHeight = 30000;

void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name;
}

class PrintedPageGeometryApp : public PrintingApplicationTest,
                               public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
        preview = window->getPreviewArea();
        ASSERT_NE(preview, nullptr);
        preview->getDisplayArea_gunit()->setWidth(1000);
        preview->getDisplayArea_gunit()->setHeight(800);
        area = window->getBasicSettingsPanelUserControlViewModel()->getPrintSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
    }
    void TearDown() override {
        area.reset();
        preview.reset();
        PrintingApplicationTest::TearDown();
        model::TextMeasurementServices::install(nullptr, nullptr);
    }
    // The texts measured as the program measures them.
    void beforeApplicationStarts() override {
        model::TextMeasurementServices::install(std::make_shared<model::FontGetter>(),
                                                std::make_shared<model::TextSizeGetter>());
    }

    bool waitIdle() {
        platform::MainLoop::instance().runPending();
        return platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s);
    }

    // A photograph 2:3 upright: a sky above a field, a sun, nothing near
    // white, so that every printed dot of it tells.
    std::string writePhoto(const std::string& name) {
        QImage picture(400, 600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool sky = y < picture.height() * 55 / 100;
                const int dx = x - 280;
                const int dy = y - 150;
                QColor colour = sky ? QColor(40 + y / 6, 90 + y / 8, 200 - y / 10)
                                    : QColor(60 + x / 10, 140 - (y - 330) / 6, 40);
                if (dx * dx + dy * dy < 45 * 45) {
                    colour = QColor(235, 190, 40);
                }
                picture.setPixel(x, y, colour.rgb());
            }
        }
        const std::string path = (std::filesystem::path(files.folder()) / name).string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 92));
        return path;
    }

    // The same photograph with a camera's EXIF that records no aperture:
    // neither an F-number nor an aperture value, nor a maker note.
    std::string writeCameraPhoto(const std::string& name) {
        const std::string path = writePhoto(name);
        auto exif = model::testing::cameraExif(false, "Canon", "EOS Geometry");
        std::erase_if(exif.exif, [](const model::testing::ExifEntry& e) {
            return e.tag == 0x829D || e.tag == 0x9202;
        });
        exif.makerNote.clear();
        std::ifstream in(path, std::ios::binary);
        model::testing::Bytes bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
        in.close();
        const model::testing::Bytes app1 = exif.app1();
        // After the start marker, before the file's own segments.
        bytes.insert(bytes.begin() + 2, app1.begin(), app1.end());
        return files.writeFile(name, bytes);
    }

    // The paper source of that id chosen in the area; the roll chosen in
    // the roll options window a roll source opens (the loaded one kept for
    // 0), the message on leaving a roll for a sheet answered.
    void chooseBin(const std::string& id, int32_t roll) {
        int32_t index = -1;
        const auto bins = area->getInputBins();
        for (size_t i = 0; i < bins.size(); ++i) {
            if (bins[i]->getId() == id) {
                index = static_cast<int32_t>(i);
            }
        }
        ASSERT_GE(index, 0) << id;
        harness.onWindow("RollPaperOptionWindowPresentationModel", [roll](WindowRun& run) {
            const auto options = run.as<view_model::RollPaperOptionWindowPresentationModel>();
            if (roll > 0) {
                const auto rolls = options->getCopyRollPaperOption()->getRollPaperOptions();
                for (size_t i = 0; i < rolls.size(); ++i) {
                    if (static_cast<int32_t>(rolls[i]->getWidth_100mm()) == roll) {
                        options->setFromViewModelCurrentRollPaperIndex(static_cast<int32_t>(i));
                    }
                }
            }
            options->setRollPaperOption();
        });
        if (area->getCurrentInputBinIndex() == index) {
            if (roll > 0) {
                area->showRollPaperOption();
            }
        } else {
            harness.answerMessageBox(common::MessageBoxResult::OK);
            area->setFromViewModelCurrentInputBinIndex(index);
        }
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(model->getPrinter()->getPrintSetting()->getCurrentInputBin()->getId(), id);
        if (roll > 0) {
            ASSERT_EQ(model->getPrinter()->getPrintSetting()->getRollPaperWidth(), roll);
        }
    }
    void choosePaper(const std::string& id) {
        std::shared_ptr<view_model::PaperSizeDataPresentationModel> row;
        for (const auto& each : area->getPaperSizes()) {
            if (each->getId() == id) {
                row = each;
            }
        }
        ASSERT_NE(row, nullptr) << id << " is not offered";
        area->setFromViewModelCurrentPaperSize(row);
        area->selectedPaperSize();
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(model->getPrinter()->getPrintSetting()->currentPaperSizeId(), id);
    }
    bool chooseTwoSlotPreset() {
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryArrange) {
                window->setFromViewModelCurrentType(type);
            }
        }
        const auto layoutArea =
            window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
        for (const auto& row : layoutArea->getRegisteredPresetLayoutTypes()) {
            layoutArea->setFromViewModelCurrentLayoutTypeInfo(row);
            layoutArea->selectLayout();
            if (pageSlots().size() == 2) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::shared_ptr<model::ImageSlotInfo>> pageSlots() const {
        const auto info = model->getLayout()->getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }
    void dropPhoto(size_t item, const model::ImageSlotInfo& slot) {
        const auto image = model->getImageRoot()->getMasterImages()[item];
        const auto& rect = *slot.getRect_100mm();
        const auto view =
            preview->PreviewAreaPresentationModelBase::getAffineTransform()->convertRect(
                model::Rect(rect.getLeft() + rect.getWidth() / 2,
                            rect.getTop() + rect.getHeight() / 2, 0, 0));
        auto drag = view_model::DragEventDataPresentationModel::create();
        drag->setSourceType(view_model::kDragSourceThumbnailItems);
        const auto index = static_cast<int32_t>(item);
        drag->setItemIndexes({index});
        drag->setValidItemIndexes({index});
        drag->setItemImageIds({image->getId()->getId()});
        drag->setPosition(
            view_model::PointDoublePresentationModel::create(view.getLeft(), view.getTop()));
        drag->setEffects(view_model::kDragDropEffectsMove);
        preview->acceptDrop(drag);
    }

    // The boxes the layout gives the photographs on the current page, as
    // the preview and the print draw them (1/100 mm on the sheet).
    std::vector<model::Rect> laidOutPhotos() const {
        model::DrawContentsCreator creator(*model->getLayoutAccessor(),
                                           model->getImageDataCreator(), *model->getImageRoot(),
                                           false, true);
        creator.setCurrentPage(model->getLayoutAccessor()->currentLayoutPageIndex());
        std::vector<model::Rect> boxes;
        for (const auto& draw : creator.createImageDrawContents({})) {
            const auto id = draw ? draw->getImageID() : nullptr;
            model::ImageSize pixels;
            if (!id || !model->getImageRoot()->imageSize(*id, &pixels)) {
                continue;
            }
            model::Size size(pixels);
            const auto dst = draw->getDstRect();
            boxes.push_back(model::ImageRequestCalc::getDstImageDrawRect_100mm(
                dst ? *dst : model::Rect(), size, draw->getIsInscribed(), draw->getRotate()));
        }
        return boxes;
    }

    // The texts' boxes, when given, are measured with the photographs';
    // the job's settings, when asked for, are handed back.
    void expectPrintedWhereLaidOut(const std::vector<model::Rect>& boxes,
                                   const std::string& jobPaper, const std::string& jobBin,
                                   const std::vector<model::Rect>& textBoxes = {},
                                   printeremu::JobSettings* jobSettings = nullptr);

    // Prints with the confirmation answered; false when no job came.
    bool print(size_t jobs) {
        harness.onWindow("PrintConfirmWindowPresentationModel", [this](WindowRun& run) {
            const auto confirm = run.as<view_model::PrintConfirmWindowPresentationModel>();
            const auto items = confirm->getPrintInfoItems();
            confirmedPaper = items.empty() ? std::string() : items.front();
            confirm->ok();
        });
        harness.onWindow("PrintProgressWindowPresentationModel", [](WindowRun& run) {
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResult::Success);
        });
        window->startPrint();
        return waitForCompletedJobs(jobs);
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    // The paper line of the confirmation the last print showed.
    std::string confirmedPaper;
    std::shared_ptr<view_model::PreviewAreaPresentationModel> preview;
    std::shared_ptr<view_model::PrintSettingsAreaPresentationModel> area;
};

// A box in printer dots on the sheet: left, top, right and bottom edges
// (the right and bottom ones past the last dot).
using Box = printeremu::DotBox;

// Prints the page and measures it: each photograph's box on the sheet lies
// within one printer dot of the box laid out, each text is printed inside
// its box, nothing else is printed, the job names the paper and the input
// bin, and the page picture shows each photograph where the layout puts it.
void PrintedPageGeometryApp::expectPrintedWhereLaidOut(const std::vector<model::Rect>& boxes,
                                                       const std::string& jobPaper,
                                                       const std::string& jobBin,
                                                       const std::vector<model::Rect>& textBoxes,
                                                       printeremu::JobSettings* jobSettings) {
    ASSERT_TRUE(print(1));
    const printeremu::Record record = emulator()->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    const printeremu::JobRecord& job = record.jobs.back();
    ASSERT_TRUE(job.stream.ok) << job.stream.failure;
    ASSERT_EQ(job.stream.pages.size(), 1u);
    const printeremu::PageImage& page = job.stream.pages.front();
    ASSERT_GT(page.resolution, 0u);
    const printeremu::JobSettings settings = printeremu::settingsOf(record, job);
    EXPECT_EQ(settings.paper, jobPaper);
    EXPECT_EQ(settings.inputBin, jobBin);
    if (jobSettings) {
        *jobSettings = settings;
    }
    const printeremu::PagePlacement at = printeremu::placementOf(page, settings);

    // The laid-out boxes in dots of the page, from the sheet's corner.
    const double dots = page.resolution / 2540.0;
    std::vector<Box> expected;
    for (const model::Rect& r : boxes) {
        expected.push_back({r.getLeft() * dots, r.getTop() * dots,
                            (r.getLeft() + r.getWidth()) * dots,
                            (r.getTop() + r.getHeight()) * dots});
    }
    // Each printed dot belongs to the first photograph's box it lies
    // within two dots of, else to the first text's (a text's dots lie
    // within its box, as the preview draws it), else to none.
    std::vector<Box> owners = expected;
    for (const model::Rect& r : textBoxes) {
        owners.push_back({r.getLeft() * dots, r.getTop() * dots,
                          (r.getLeft() + r.getWidth()) * dots,
                          (r.getTop() + r.getHeight()) * dots});
    }
    const printeremu::DotsInBoxes found = printeremu::dotsInBoxes(page, at, owners);
    std::vector<Box> printed;
    for (size_t i = 0; i < expected.size(); ++i) {
        printed.push_back(found.boxes[i].span);
    }
    std::vector<uint64_t> textDots;
    for (size_t i = expected.size(); i < owners.size(); ++i) {
        textDots.push_back(found.boxes[i].dots);
    }
    const uint64_t stray = found.stray;
    EXPECT_EQ(stray, 0u) << "dots printed outside every laid-out photograph and text";
    for (size_t i = 0; i < textBoxes.size(); ++i) {
        EXPECT_GT(textDots[i], 100u) << "text " << i + 1 << " is not printed where it is laid out";
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("photograph " + std::to_string(i + 1));
        const Box& e = expected[i];
        const Box& p = printed[i];
        // What lies beyond the sheet (a borderless print's overspray) is
        // not on the paper: the box is compared where the sheet holds it.
        EXPECT_NEAR(p.left, e.left, 1.0) << "printed " << p << ", laid out " << e;
        EXPECT_NEAR(p.top, e.top, 1.0) << "printed " << p << ", laid out " << e;
        EXPECT_NEAR(p.right, e.right, 1.0) << "printed " << p << ", laid out " << e;
        EXPECT_NEAR(p.bottom, e.bottom, 1.0) << "printed " << p << ", laid out " << e;
    }

    // The page picture the printer writes: the whole sheet, reduced by a
    // whole factor, the photograph where the layout put it within one of
    // the picture's pixels, what lies beyond the sheet cut off.
    std::string error;
    const auto written =
        printeremu::writeJobFiles(record, job, std::filesystem::path(files.folder()), &error);
    ASSERT_FALSE(written.empty()) << error;
    const printeremu::RgbPicture picture = printeremu::readRgbPng(written.front());
    const printeremu::PaperSides sheet = printeremu::sheetOf(page, settings);
    const uint32_t factor = (std::max(sheet.width, sheet.height) + printeremu::kPageFileSide - 1) /
                            printeremu::kPageFileSide;
    ASSERT_EQ(picture.width, (sheet.width + factor - 1) / factor);
    ASSERT_EQ(picture.height, (sheet.height + factor - 1) / factor);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("photograph " + std::to_string(i + 1) + " on the page picture");
        const Box& e = expected[i];
        const Box onSheet{std::max(e.left, 0.0) / factor, std::max(e.top, 0.0) / factor,
                          std::min(e.right, static_cast<double>(sheet.width)) / factor,
                          std::min(e.bottom, static_cast<double>(sheet.height)) / factor};
        Box seen{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), -1, -1};
        for (uint32_t y = 0; y < picture.height; ++y) {
            for (uint32_t x = 0; x < picture.width; ++x) {
                if (x + 2 < onSheet.left || x > onSheet.right + 2 || y + 2 < onSheet.top ||
                    y > onSheet.bottom + 2) {
                    continue;
                }
                const uint8_t* rgb = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
                if (rgb[0] < 250 || rgb[1] < 250 || rgb[2] < 250) {
                    seen.left = std::min(seen.left, static_cast<double>(x));
                    seen.top = std::min(seen.top, static_cast<double>(y));
                    seen.right = std::max(seen.right, x + 1.0);
                    seen.bottom = std::max(seen.bottom, y + 1.0);
                }
            }
        }
        EXPECT_NEAR(seen.left, onSheet.left, 1.0) << "seen " << seen << ", laid out " << onSheet;
        EXPECT_NEAR(seen.top, onSheet.top, 1.0) << "seen " << seen << ", laid out " << onSheet;
        EXPECT_NEAR(seen.right, onSheet.right, 1.0) << "seen " << seen << ", laid out " << onSheet;
        EXPECT_NEAR(seen.bottom, onSheet.bottom, 1.0)
            << "seen " << seen << ", laid out " << onSheet;
    }
}

TEST_P(PrintedPageGeometryApp, ThePhotographLiesOnTheSheetWhereTheLayoutPutsIt) {
    const PageCase& c = GetParam();
    const std::string first = c.texts ? writeCameraPhoto("field.jpg") : writePhoto("field.jpg");
    const std::string second = writePhoto("meadow.jpg");

    if (c.pageLayout) {
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryArrange) {
                window->setFromViewModelCurrentType(type);
            }
        }
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(model->getLayout()->getSetting()->getLayoutCategoryType(),
                  model::kCategoryArrange);
    }
    ASSERT_NO_FATAL_FAILURE(chooseBin(c.bin, c.roll));
    const bool own = std::string(c.paper) == kOwnSize;
    if (own) {
        // The cut sheet offers its papers, but for 17 x 25 in, which this
        // printer's paper names leave to printers without a roll; the
        // user's own size comes from the custom sizes.
        std::vector<std::string> offered;
        for (const auto& row : area->getPaperSizes()) {
            offered.push_back(row->getId());
        }
        for (const char* id : {"iso_a4_210x297mm", "iso_a3_297x420mm", "iso_a2_420x594mm",
                               "na_letter_8.5x11in", "na_c_17x22in"}) {
            EXPECT_NE(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
        }
        EXPECT_EQ(std::find(offered.begin(), offered.end(), "custom_tenzo_17x25in"), offered.end());
        auto* printSetting = model->getPrinter()->getPrintSetting().get();
        const std::string id = printSetting->generateCustomPaperSizeID();
        bool changed = false;
        ASSERT_EQ(
            model->getPrinter()->updateCustomPaperSizes(
                {model::PaperSizeData::createCustom(id, "Own", {kOwnWidth, kOwnHeight})}, &changed),
            MQTResult::Success);
        ASSERT_TRUE(waitIdle());
        ASSERT_NO_FATAL_FAILURE(choosePaper(id));
    } else {
        ASSERT_NO_FATAL_FAILURE(choosePaper(c.paper));
    }
    if (c.borderless) {
        area->setFromViewModelIsBorderlessPrint(true);
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(model->getLayoutAccessor()->isApplyBorderlessPrint());
    }
    if (c.twoSlots) {
        harness.answerOpenFileDialog(true, {first, second});
        window->openImageFile();
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(chooseTwoSlotPreset());
        const auto slots = pageSlots();
        dropPhoto(0, *slots[0]);
        dropPhoto(1, *slots[1]);
    } else {
        ASSERT_NO_FATAL_FAILURE(importPhotoToFirstSlot(first));
    }
    ASSERT_TRUE(waitIdle());
    if (c.reachesFoot) {
        // Down to the printable area's foot: the slot's margin to the
        // sheet's foot is the printable area's.
        const auto printable = model->getLayoutAccessor()->getPrintableRect();
        ASSERT_NE(printable, nullptr);
        const int32_t foot = model->getLayoutAccessor()->paperRect_100mm().getHeight() -
                             printable->getTop() - printable->getHeight();
        door::imageSlotMoveService(*model->getMediator())->moveCurrentImageSlotByBottomMargin(foot);
        ASSERT_TRUE(waitIdle());
    }
    // The photograph's information and a footer, ticked with the photograph
    // already placed.
    std::vector<model::Rect> textBoxes;
    if (c.texts) {
        const auto texts = door::textSettingOperationService(*model->getMediator());
        ASSERT_NE(texts, nullptr);
        const auto previewedTexts = [&] {
            std::vector<model::Rect> rects;
            for (const auto& item : preview->getPreviewTextDraws_mm()) {
                const auto draw =
                    item && item->getTextDraw() ? item->getTextDraw()->getModel() : nullptr;
                if (draw && draw->getDstRect()) {
                    rects.push_back(*draw->getDstRect());
                }
            }
            return rects;
        };
        const auto pageTexts = [&] {
            std::vector<model::Rect> rects;
            for (const auto& draw : model->getRender()->getTextDrawContents()) {
                if (draw->getDstRect()) {
                    rects.push_back(*draw->getDstRect());
                }
            }
            return rects;
        };
        // The photograph's information on its own: the preview shows it at
        // once, and takes it away when it is switched off.
        texts->setIsPrintPhotoInfo(true);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(pageTexts().size(), 1u) << "the page's drawing has no photograph information";
        EXPECT_EQ(previewedTexts(), pageTexts()) << "the preview does not show the information";
        texts->setIsPrintPhotoInfo(false);
        ASSERT_TRUE(waitIdle());
        EXPECT_TRUE(pageTexts().empty());
        EXPECT_TRUE(previewedTexts().empty()) << "the preview keeps the information switched off";
        texts->setIsPrintPhotoInfo(true);
        texts->setFooterText("Prints by M. Photographer");
        texts->setIsPrintFooterSettings(true);
        ASSERT_TRUE(waitIdle());
        std::string photoLine;
        bool footer = false;
        for (const auto& draw : model->getRender()->getTextDrawContents()) {
            ASSERT_NE(draw->getDstRect(), nullptr);
            textBoxes.push_back(*draw->getDstRect());
            if (draw->getTextData().find("field.jpg") != std::string::npos) {
                photoLine = draw->getTextData();
            }
            footer = footer || draw->getTextData() == "Prints by M. Photographer";
        }
        EXPECT_TRUE(footer) << "the page's drawing has no footer";
        // What the file holds, and nothing for what it does not.
        EXPECT_NE(photoLine.find("EOS Geometry"), std::string::npos) << photoLine;
        EXPECT_NE(photoLine.find("1/250"), std::string::npos) << photoLine;
        EXPECT_EQ(photoLine.find("f/"), std::string::npos) << photoLine;
        // The preview draws the same texts in the same places.
        EXPECT_EQ(previewedTexts(), textBoxes) << "the preview does not show the page's texts";
    }
    const auto boxes = laidOutPhotos();
    ASSERT_EQ(boxes.size(), c.twoSlots ? 2u : 1u);
    const model::Rect paper = model->getLayoutAccessor()->paperRect_100mm();
    if (c.paperWidth > 0) {
        EXPECT_EQ(paper.getWidth(), c.paperWidth);
    }
    if (c.reachesFoot) {
        const auto printable = model->getLayoutAccessor()->getPrintableRect();
        ASSERT_NE(printable, nullptr);
        ASSERT_EQ(boxes[0].getTop() + boxes[0].getHeight(),
                  printable->getTop() + printable->getHeight());
    }

    if (c.warnsRollTooNarrow) {
        // Declined: the warning names the lost part and nothing reaches
        // the printer.
        harness.answerMessageBox(common::MessageBoxResult::Cancel);
        window->startPrint();
        ASSERT_TRUE(waitIdle());
        ASSERT_FALSE(harness.messageBoxes().empty());
        EXPECT_EQ(harness.messageBoxes().back().text, "IDS_MESSAGE_WARNING_PRINT_PORTIONS");
        EXPECT_TRUE(emulator()->record().jobs.empty());
        return;
    }

    printeremu::JobSettings settings;
    ASSERT_NO_FATAL_FAILURE(
        expectPrintedWhereLaidOut(boxes, c.jobPaper, c.jobBin, textBoxes, &settings));
    if (own) {
        EXPECT_EQ(settings.paperWidth, static_cast<uint32_t>(kOwnWidth));
        EXPECT_EQ(settings.paperHeight, static_cast<uint32_t>(kOwnHeight));
    }
    // A paper fitted to the roll is the sheet the job prints: the layout
    // lays out on it, the confirmation names it by its sides (not by the
    // paper chosen), and the paper pop-up, whose paper it no longer is, is
    // disabled in the standard category.
    if (c.borderless) {
        // Fitted to the roll, the page is as long as the roll's width asks
        // for the shape it keeps: in the standard category the photograph's
        // (400 x 600), in the page layout category the paper's (A3).
        const double shape = c.pageLayout ? 42000.0 / 29700.0 : 600.0 / 400.0;
        EXPECT_NEAR(paper.getHeight(), paper.getWidth() * shape, 1.0)
            << paper.getWidth() << " x " << paper.getHeight();
        EXPECT_EQ(static_cast<uint32_t>(paper.getWidth()), settings.paperWidth);
        EXPECT_EQ(static_cast<uint32_t>(paper.getHeight()), settings.paperHeight);
        EXPECT_NE(confirmedPaper.find("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE"), std::string::npos)
            << confirmedPaper;
        // In the page layout category the paper still gives the page its
        // shape, and its pop-up stays enabled.
        EXPECT_EQ(area->getIsPaperSizeEnabled(), c.pageLayout);
    }
    if (c.texts) {
        // A borderless page has no margin for its texts: the photograph's
        // information and the footer leave the page and the preview (they
        // would print over the photograph), and come back with the borders.
        const auto texts = door::textSettingOperationService(*model->getMediator());
        const auto previewedCount = [&] {
            size_t n = 0;
            for (const auto& item : preview->getPreviewTextDraws_mm()) {
                n += item && item->getTextDraw() && item->getTextDraw()->getModel() ? 1 : 0;
            }
            return n;
        };
        area->setFromViewModelIsBorderlessPrint(true);
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(model->getLayoutAccessor()->isApplyBorderlessPrint());
        EXPECT_TRUE(model->getRender()->getTextDrawContents().empty())
            << "a borderless page keeps its texts";
        EXPECT_EQ(previewedCount(), 0u) << "the preview keeps the texts of a borderless page";
        area->setFromViewModelIsBorderlessPrint(false);
        ASSERT_TRUE(waitIdle());
        EXPECT_EQ(model->getRender()->getTextDrawContents().size(), textBoxes.size())
            << "the texts do not come back with the borders";
        EXPECT_EQ(previewedCount(), textBoxes.size());
    }
}

// The editing road on the page layout category's page of four: four
// photographs placed, the last slot turned right and moved past the
// sheet's top edge (where it still touches the sheet), the first two
// slots deleted. The print asks whether to print what the paper holds and
// goes, with the two kept photographs where the layout puts them, clipped to
// the printable area; Index Layout laid out from there (a landscape page,
// the preview turns it a quarter) prints its photographs where it puts them.
class PrintedEditedPageApp : public PrintedPageGeometryApp {
protected:
    // The page layout category's "4 Images" on every page.
    void chooseFourImages() {
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryArrange) {
                window->setFromViewModelCurrentType(type);
            }
        }
        std::shared_ptr<model::LayoutTypeInfo> four;
        for (const auto& type :
             model->getLayout()->getSetting()->getRegisteredPresetLayoutTypes()) {
            if (type && type->getName() == "IDS_MAIN_REGISTERLAYOUT_FOUR") {
                four = type;
            }
        }
        ASSERT_NE(four, nullptr);
        ASSERT_EQ(door::layoutSettingOperationService(*model->getMediator())
                      ->changeCurrentLayoutType(four, true, false),
                  MQTResult::Success);
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(pageSlots().size(), 4u);
    }
    void editAsTheRoadDoes() {
        std::vector<std::string> photos;
        for (const char* name : {"one.jpg", "two.jpg", "three.jpg", "four.jpg"}) {
            photos.push_back(writePhoto(name));
        }
        ASSERT_NO_FATAL_FAILURE(chooseFourImages());
        harness.answerOpenFileDialog(true, photos);
        window->openImageFile();
        ASSERT_TRUE(waitIdle());
        const auto slots = pageSlots();
        for (size_t i = 0; i < 4; ++i) {
            dropPhoto(i, *slots[i]);
        }
        ASSERT_TRUE(waitIdle());
        const auto& services = *model->getMediator();
        door::layoutUpdateService(services)->setCurrentImageSlotInfoAtIndex(3);
        window->rotateSlotRight();
        const model::Rect turned = model->getLayoutAccessor()->currentImageSlotRect_100mm();
        door::imageSlotMoveService(services)->moveCurrentImageSlot(
            model::Point(turned.getLeft(), -turned.getHeight() * 3 / 4));
        ASSERT_TRUE(waitIdle());
        const model::Rect moved = model->getLayoutAccessor()->currentImageSlotRect_100mm();
        ASSERT_LT(moved.getTop(), 0) << "the slot did not pass the sheet's edge";
        ASSERT_GT(moved.getTop() + moved.getHeight(), 0) << "the slot left the sheet";
        for (int deleted = 0; deleted < 2; ++deleted) {
            door::layoutUpdateService(services)->setCurrentImageSlotInfoAtIndex(0);
            window->deleteSlot();
            ASSERT_TRUE(waitIdle());
        }
        ASSERT_EQ(pageSlots().size(), 2u);
    }
    // The boxes laid out, cut to the printable area: what a sheet with
    // borders can hold.
    std::vector<model::Rect> printableParts(const std::vector<model::Rect>& boxes) const {
        const auto printable = model->getLayoutAccessor()->getPrintableRect();
        std::vector<model::Rect> parts;
        for (const model::Rect& box : boxes) {
            const int32_t left = std::max(box.getLeft(), printable->getLeft());
            const int32_t top = std::max(box.getTop(), printable->getTop());
            const int32_t right = std::min(box.getLeft() + box.getWidth(),
                                           printable->getLeft() + printable->getWidth());
            const int32_t bottom = std::min(box.getTop() + box.getHeight(),
                                            printable->getTop() + printable->getHeight());
            parts.emplace_back(left, top, right - left, bottom - top);
        }
        return parts;
    }
};

TEST_F(PrintedEditedPageApp, ASlotPastTheSheetsEdgePrintsItsPartOnThePaper) {
    ASSERT_NO_FATAL_FAILURE(editAsTheRoadDoes());
    const auto boxes = laidOutPhotos();
    ASSERT_EQ(boxes.size(), 2u);
    // Asked first whether to print what the paper can hold; OK prints it.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    expectPrintedWhereLaidOut(printableParts(boxes), "iso_a4_210x297mm", "inputbin_p2");
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().front().text, "IDS_MESSAGE_WARNING_PRINT_PORTIONS");
}

TEST_F(PrintedEditedPageApp, AnIndexLaidOutFromThereShowsAndPrintsItsPhotographsAlike) {
    ASSERT_NO_FATAL_FAILURE(editAsTheRoadDoes());
    const auto layoutArea =
        window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
    harness.onWindow("IndexLayoutSettingsWindowPresentationModel", [](WindowRun& run) {
        run.as<view_model::IndexLayoutSettingsWindowPresentationModel>()->ok();
    });
    harness.answerConfirmWindow({});
    layoutArea->openIndexLayoutSettingsWindow();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(pageSlots().size(), 21u) << "no index of 7 by 3";
    const auto boxes = laidOutPhotos();
    ASSERT_EQ(boxes.size(), 2u);
    expectPrintedWhereLaidOut(boxes, "iso_a4_210x297mm", "inputbin_p2");
}

// Four photographs nested on the 24 in roll, the last one past 17 in; then
// the paper source of the 17 in roll chosen (its roll options confirmed as
// they are): the photographs are nested again within that roll, the sheet
// is as wide as it, and each prints whole where the layout puts it.
class PrintedNestingApp : public PrintedPageGeometryApp {};

TEST_F(PrintedNestingApp, AnotherRollsPaperSourceNestsThePhotographsOnThatRoll) {
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryNesting) {
            harness.answerConfirmWindow({});
            harness.answerMessageBox(common::MessageBoxResult::OK);
            window->setFromViewModelCurrentType(type);
        }
    }
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryNesting);
    harness.answerOpenFileDialog(true, {writePhoto("one.jpg"), writePhoto("two.jpg"),
                                        writePhoto("three.jpg"), writePhoto("four.jpg")});
    window->openImageFile();
    ASSERT_TRUE(waitIdle());
    for (const auto& image : model->getImageRoot()->getMasterImages()) {
        window->getThumbnailArea()->changeImageCount(*image->getId(), 1);
    }
    ASSERT_TRUE(waitIdle());
    constexpr int32_t kNarrowRoll = 43180;
    const auto reach = [](const std::vector<model::Rect>& boxes) {
        int32_t right = 0;
        for (const model::Rect& box : boxes) {
            right = std::max(right, box.getLeft() + box.getWidth());
        }
        return right;
    };
    ASSERT_EQ(laidOutPhotos().size(), 4u);
    ASSERT_GT(reach(laidOutPhotos()), kNarrowRoll) << "the photographs fit the narrow roll already";

    int32_t index = -1;
    const auto bins = area->getInputBins();
    for (size_t i = 0; i < bins.size(); ++i) {
        index = bins[i]->getId() == "ROLL_02" ? static_cast<int32_t>(i) : index;
    }
    ASSERT_GE(index, 0);
    harness.onWindow("RollPaperOptionWindowPresentationModel", [](WindowRun& run) {
        run.as<view_model::RollPaperOptionWindowPresentationModel>()->setRollPaperOption();
    });
    area->setFromViewModelCurrentInputBinIndex(index);
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(model->getPrinter()->getPrintSetting()->getRollPaperWidth(), kNarrowRoll);
    EXPECT_EQ(model->getLayoutAccessor()->paperRect_100mm().getWidth(), kNarrowRoll)
        << "the page keeps the wide roll's width";
    const auto boxes = laidOutPhotos();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_LE(reach(boxes), kNarrowRoll) << "a photograph is left beyond the roll's edge";
    ASSERT_NO_FATAL_FAILURE(expectPrintedWhereLaidOut(boxes, "UserDefinitionSize", "inputbin_p3"));
    EXPECT_TRUE(harness.messageBoxes().empty()) << harness.messageBoxes().front().text;
}

// The emulator's printer: a cut sheet whose foot margin is 14 mm, a 24 in
// roll loaded in its first roll unit, a 17 in roll in its second, 3 mm
// borders on both rolls.
INSTANTIATE_TEST_SUITE_P(
    Papers, PrintedPageGeometryApp,
    ::testing::Values(
        PageCase{"A4OnTheLoadedRoll", "ROLL_01", "iso_a4_210x297mm", 0, false, false, false,
                 "iso_a4_210x297mm", "inputbin_p2", 21000, false},
        PageCase{"A4LandscapeOnTheLoadedRoll", "ROLL_01", "iso_a4_210x297mm_R", 0, false, false,
                 false, "UserDefinitionSize", "inputbin_p2", 29700, false},
        PageCase{"TwoSlotsOnA4", "ROLL_01", "iso_a4_210x297mm", 0, false, true, false,
                 "iso_a4_210x297mm", "inputbin_p2", 21000, false},
        PageCase{"LetterOnTheLoadedRoll", "ROLL_01", "na_letter_8.5x11in", 0, false, false, false,
                 "na_letter_8.5x11in", "inputbin_p2", 21590, false},
        PageCase{"A4OnTheCutSheetToItsFoot", "CUT_SHEET", "iso_a4_210x297mm", 0, false, false, true,
                 "iso_a4_210x297mm", "inputbin_p1", 21000, false},
        // Borderless on a roll fits the page to the roll's width.
        PageCase{"A3BorderlessOnThe24InRoll", "ROLL_01", "iso_a3_297x420mm", 0, true, false, false,
                 "UserDefinitionSize", "inputbin_p2", 60960, false},
        PageCase{"A3BorderlessOnThe17InRoll", "ROLL_02", "iso_a3_297x420mm", 0, true, false, false,
                 "UserDefinitionSize", "inputbin_p3", 43180, false},
        PageCase{"A3BorderlessInPageLayoutOnThe24InRoll", "ROLL_01", "iso_a3_297x420mm", 0, true,
                 false, false, "UserDefinitionSize", "inputbin_p2", 60960, false, false, true},
        PageCase{"A4LandscapeOnA10InRoll", "ROLL_01", "iso_a4_210x297mm_R", 25400, false, false,
                 false, "", "", 29700, true},
        PageCase{"AnOwnSizeOnTheCutSheet", "CUT_SHEET", kOwnSize, 0, false, false, false,
                 "UserDefinitionSize", "inputbin_p1", kOwnWidth, false},
        PageCase{"PhotoInformationAndFooterOnA4", "ROLL_01", "iso_a4_210x297mm", 0, false, false,
                 false, "iso_a4_210x297mm", "inputbin_p2", 21000, false, true}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qmk::presentationtest
