// A gallery wrap printed end to end: the gallery wrap model over the real
// image root, its print creator, the print mediator and print job with the
// side images made by the gallery-wrap makers, through the printer library
// and the real print job manager to the printer emulator's roll printer.
#include "PrintRoadFixture.h"
#include "dp/print/Context.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/PrintAffineTransformFactory.h"
#include "qmk/printjob/PrintPageContent.h"

#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/PrinterMarks.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

struct WrapCategory : ILayoutCategoryAccessor {
    TypeID getCurrentLayoutCategoryTypeID() const override { return kCategoryGalleryWrap; }
};

class WrapPrintRoad : public testing::EmulatorPrintRoad {
protected:
    void SetUp() override {
        EmulatorPrintRoad::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        GWEffectImageCreator::installSideImageMakers();
        ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
        ASSERT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        printerMarks->setRegistrationMarks(RegistrationMarks::create());
        wrap->initializeAtStartup(category, *printSetting, printerMarks, layoutSetting);
        wrap->getFrameSetting()->setDefault();
        ASSERT_EQ(wrap->start(), MQTResult::Success);
    }

    // The photo on frames of the front size (1/100 mm), rows x columns of
    // them, each a page.
    void wrapPhoto(const ImageIDSet& wrapped, Size100mm front, int rows, int columns) {
        const auto image = images->root->getImage(wrapped.getImageID());
        ASSERT_TRUE(image);
        image->makeGWImage();
        images->root->changeGWTarget(wrapped.getImageID());
        ASSERT_EQ(wrap->changeCurrentFrameSize(GWFrameSizeInfo::create(
                      GWFrameSizeTypeCustom, "MQT_ROAD", "road", front, true)),
                  MQTResult::Success);
        std::shared_ptr<GWImageSplitInfo> split;
        for (const auto& s : wrap->getFrameSetting()->getImageSplit()->getImageSplits()) {
            if (s->getNumOfRows() == rows && s->getNumOfColumns() == columns) {
                split = s;
            }
        }
        ASSERT_TRUE(split);
        ASSERT_EQ(wrap->changeCurrentImageSplit(split, true), MQTResult::Success);
        images->root->changeSplitCount(rows * columns, false);
        const auto size = images->root->originalImageSize_100mm(wrapped.getImageID());
        ASSERT_TRUE(size);
        const auto info = image->getGWImageInfo();
        wrap->assignImageToFrameSet(size->toSize(), info);
        // Placed as the program places a photo it is given: just covering
        // the area it lies on, centred.
        const Rect area = wrap->getFrameSetAccessor()->getImageArea();
        double scale = 0.0;
        Point centre(0, 0);
        GWFrameSetCalc::calcDefaultFrameSetPosition(
            *info, Size100mm(area.getWidth(), area.getHeight()), 0, &scale, &centre);
        info->changeFrameSetPosition(scale, centre);
    }
    void TearDown() override {
        mediator.reset();
        wrap.reset();
        GWImageSplit::resetPresetImageSplitsForTesting();
        GWFrameSize::resetPresetFrameSizesForTesting();
        EmulatorPrintRoad::TearDown();
    }

    std::shared_ptr<GWDrawContentsCreator> printCreator() {
        return std::make_shared<GWDrawContentsCreator>(
            *wrap->getFrameSettingAccessor(), *wrap->getFrameSetAccessor(),
            *wrap->getFrameSetModifier(), *printSetting, layoutSetting, creator, rotate, true,
            false, false);
    }

    std::optional<MQTResult> printWrap(bool cancelInFirstBand = false) {
        mediator = PrintMediator::create(
            printSetting, std::make_shared<PrinterManagerMarginLevel>(*printers), wrap,
            images->root, images->root, images->root, creator, favorite, history, Render::create(),
            colorManagement, errors, kCategoryGalleryWrap, printCreator(), nullptr, nullptr,
            backend());
        return print(cancelInFirstBand);
    }

    WrapCategory category;
    std::shared_ptr<fakes::FakePrintSetting> printSetting =
        std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<fakes::FakeCategory> categories = std::make_shared<fakes::FakeCategory>();
    Rotate90AngleCalculator rotate{categories, printSetting};
    std::shared_ptr<PrinterMarks> printerMarks = PrinterMarks::create();
    std::shared_ptr<LayoutSetting> layoutSetting = LayoutSetting::create();
    std::shared_ptr<GalleryWrap> wrap = GalleryWrap::create();
};

class GalleryWrapPrintRoad : public WrapPrintRoad {
protected:
    void SetUp() override {
        WrapPrintRoad::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Red grows to the right, green downwards: a mirrored side shows.
        photo = importPhoto("wrap", [](int x, int y) {
            return testing::Rgb{30 + x * 200 / 479, 30 + y * 200 / 359, 90};
        });
        // Two frames of 3 x 2 in side by side, each a page.
        ASSERT_NO_FATAL_FAILURE(wrapPhoto(photo, Size100mm(7620, 5080), 1, 2));
        ASSERT_EQ(wrap->printablePageNumbers(), (std::vector<uint32_t>{1, 2}));
    }

    ImageIDSet photo;
};

// A rebuilt page's red at the paper position (1/100 mm) at 60 dpi from the
// printable area's corner at 3 mm.
int redAt(const printeremu::PageImage& page, double x, double y) {
    const double dots = 60.0 / 2540.0;
    const auto px = static_cast<uint32_t>((x - 300) * dots);
    const auto py = static_cast<uint32_t>((y - 300) * dots);
    return page.sample(px, py, 0) * 255 / page.white();
}

TEST_F(GalleryWrapPrintRoad, ATwoFrameSplitPrintsItsFacesWithMirroredSides) {
    // Where the face (the frame's front, 3 x 2 in) and its sides lie on each
    // page: the mirror effect draws one image, the face grown by the sides.
    std::vector<Rect> faces;
    std::vector<Rect> backs;
    {
        const auto draws = printCreator();
        for (unsigned long page : {0ul, 1ul}) {
            ASSERT_TRUE(draws->setCurrentPage(page));
            const auto list = draws->createImageDrawContents({});
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list[0]->getZIndex(), 10);
            const Rect back = *list[0]->getDstRect();
            backs.push_back(back);
            faces.emplace_back(back.getLeft() + (back.getWidth() - 7620) / 2,
                               back.getTop() + (back.getHeight() - 5080) / 2, 7620, 5080);
        }
    }

    setPixelThreadCount(1);
    ASSERT_EQ(printWrap(), MQTResult::Success);
    ASSERT_TRUE(completedJobs(1));
    const printeremu::JobRecord job = emulator->record().jobs.back();
    ASSERT_TRUE(job.stream.ok) << job.stream.failure;
    ASSERT_EQ(job.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const printeremu::PageImage& page = job.stream.pages[p];
        const Rect& face = faces[p];
        const Rect& back = backs[p];
        ASSERT_LT(back.getLeft() + 1000, face.getLeft());
        const double midY = face.getTop() + face.getHeight() / 2.0;
        const double side = face.getLeft() - back.getLeft();
        // Inside the face red grows to the right; across the left and right
        // edges the side mirrors it.
        const double step = side / 3;
        const int inLeft = redAt(page, face.getLeft() + step, midY);
        const int outLeft = redAt(page, face.getLeft() - step, midY);
        const int deepLeft = redAt(page, face.getLeft() + 2 * step, midY);
        EXPECT_NEAR(outLeft, inLeft, 8);
        EXPECT_GT(deepLeft, inLeft);
        const double right = face.getLeft() + face.getWidth();
        const int inRight = redAt(page, right - step, midY);
        const int outRight = redAt(page, right + step, midY);
        EXPECT_NEAR(outRight, inRight, 8);
        EXPECT_GT(inRight, inLeft);
        // Beyond the sides the paper stays white.
        EXPECT_EQ(redAt(page, back.getLeft() - 300, midY), 255);
    }

    // On every core the printer gets the same bytes.
    setPixelThreadCount(0);
    ASSERT_EQ(printWrap(), MQTResult::Success);
    ASSERT_TRUE(completedJobs(2));
    const printeremu::JobRecord again = emulator->record().jobs.back();
    ASSERT_EQ(again.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_TRUE(again.stream.pages[p].samples == job.stream.pages[p].samples) << p + 1;
    }
}

// The red disc of a printed page: its bounds in page pixels.
struct Disc {
    int left = -1, top = -1, right = -1, bottom = -1;
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
};

Disc redDiscOf(const printeremu::PageImage& page) {
    Disc disc;
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            auto at = [&](unsigned c) { return page.sample(x, y, c) * 255 / page.white(); };
            if (at(0) < 160 || at(1) > 110 || at(2) > 110) {
                continue;
            }
            const int ix = static_cast<int>(x);
            const int iy = static_cast<int>(y);
            if (disc.left < 0) {
                disc = {ix, iy, ix, iy};
            }
            disc.left = std::min(disc.left, ix);
            disc.right = std::max(disc.right, ix);
            disc.top = std::min(disc.top, iy);
            disc.bottom = std::max(disc.bottom, iy);
        }
    }
    return disc;
}

// A tall photo as a photographer's (240 x 360, blue at the top to green at
// the bottom) with a red disc of 48 px right of its centre, where no mirrored
// side reaches.
constexpr int kTallWidth = 240;
constexpr int kTallHeight = 360;
constexpr int kDiscX = 136;
constexpr int kDiscY = 180;
constexpr int kDiscDiameter = 48;

using GalleryWrapMarkerPrintRoad = WrapPrintRoad;

TEST_F(GalleryWrapMarkerPrintRoad, EverySideEffectPrintsThePhotoOnTheFaceUnstretchedAndInPlace) {
    const ImageIDSet tall = importPhoto(
        "tall",
        [](int x, int y) {
            const int dx = x - kDiscX;
            const int dy = y - kDiscY;
            if (4 * (dx * dx + dy * dy) <= kDiscDiameter * kDiscDiameter) {
                return testing::Rgb{230, 30, 30};
            }
            return testing::Rgb{30, 40 + 160 * y / kTallHeight, 200 - 160 * y / kTallHeight};
        },
        kTallWidth, kTallHeight);
    struct Case {
        GWFrameSideEffectType effect;
        Size100mm front;
        const char* name;
    };
    // 3 x 4 in fits the paper with its sides; 8 x 10 in is wider than it.
    const Case cases[] = {
        {GWFrameSideEffectType::Image, Size100mm(7620, 10160), "image, 3 x 4 in"},
        {GWFrameSideEffectType::BlurImage, Size100mm(7620, 10160), "blur image, 3 x 4 in"},
        {GWFrameSideEffectType::MirrorImage, Size100mm(7620, 10160), "mirror, 3 x 4 in"},
        {GWFrameSideEffectType::BlurMirrorImage, Size100mm(7620, 10160), "blur mirror, 3 x 4 in"},
        {GWFrameSideEffectType::White, Size100mm(7620, 10160), "white, 3 x 4 in"},
        {GWFrameSideEffectType::Black, Size100mm(7620, 10160), "black, 3 x 4 in"},
        {GWFrameSideEffectType::MirrorImage, Size100mm(20320, 25400), "mirror, 8 x 10 in"},
        {GWFrameSideEffectType::Image, Size100mm(20320, 25400), "image, 8 x 10 in"},
    };
    const auto& effects = wrap->getFrameSetting()->getFrameSideEffect()->getFrameSideEffects();
    const double dots = 60.0 / 2540.0; // page pixels per 1/100 mm
    size_t jobs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<GWFrameSideEffectInfo> effect;
        for (const auto& e : effects) {
            if (e->getType() == c.effect) {
                effect = e;
            }
        }
        ASSERT_TRUE(effect);
        ASSERT_EQ(wrap->changeCurrentFrameSideEffect(effect), MQTResult::Success);
        ASSERT_NO_FATAL_FAILURE(wrapPhoto(tall, c.front, 1, 1));
        ASSERT_EQ(wrap->printablePageNumbers(), (std::vector<uint32_t>{1}));

        // The photo covers the area it is placed on: the face with its sides
        // when it runs over them, the face alone otherwise. Photo pixels
        // become 1/100 mm at the covering scale, the photo's centre at the
        // area's centre, which is the face's.
        const auto& setting = *wrap->getFrameSettingAccessor();
        const int32_t side =
            setting.getCurrentFrameThickness_100mm() + setting.getActualFoldingAmountLength_100mm();
        ASSERT_GT(side, 0);
        const bool overSides = c.effect == GWFrameSideEffectType::Image ||
                               c.effect == GWFrameSideEffectType::BlurImage;
        const double areaWidth = c.front.width() + (overSides ? 2 * side : 0);
        const double areaHeight = c.front.height() + (overSides ? 2 * side : 0);
        const double scale = std::max(areaWidth / kTallWidth, areaHeight / kTallHeight);
        const Rect face = GWDrawContentsCreator::mainFrameRect_100mm(setting, *printSetting,
                                                                     layoutSetting, false, false);
        const double faceX = face.getLeft() + face.getWidth() / 2.0;
        const double faceY = face.getTop() + face.getHeight() / 2.0;
        const double wantX = (faceX + (kDiscX - kTallWidth / 2.0) * scale - 300) * dots;
        const double wantY = (faceY + (kDiscY - kTallHeight / 2.0) * scale - 300) * dots;
        const double wantDiameter = kDiscDiameter * scale * dots;

        ASSERT_EQ(printWrap(), MQTResult::Success);
        ASSERT_TRUE(completedJobs(++jobs));
        const printeremu::JobRecord job = emulator->record().jobs.back();
        ASSERT_TRUE(job.stream.ok) << job.stream.failure;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        const printeremu::PageImage& page = job.stream.pages[0];
        const Disc disc = redDiscOf(page);
        ASSERT_GE(disc.left, 0) << "no disc on the page";
        // Within two printer dots and a photo pixel and a half (where the
        // JPEG's disc edge falls); a side's width off is tens of dots.
        const double near = 2.0 + 1.5 * scale * dots;
        EXPECT_NEAR(disc.centreX(), wantX, near);
        EXPECT_NEAR(disc.centreY(), wantY, near);
        EXPECT_NEAR(disc.right - disc.left + 1, wantDiameter, near);
        EXPECT_NEAR(disc.bottom - disc.top + 1, wantDiameter, near);
        // The right way up: blue above the disc, green below it, in the face.
        const auto px = static_cast<uint32_t>((faceX - 300) * dots);
        auto colourAt = [&](double y, unsigned channel) {
            return page.sample(px, static_cast<uint32_t>((y - 300) * dots), channel) * 255 /
                   page.white();
        };
        const double upper = face.getTop() + face.getHeight() * 0.15;
        const double lower = face.getTop() + face.getHeight() * 0.85;
        EXPECT_GT(colourAt(upper, 2), colourAt(upper, 1) + 40);
        EXPECT_GT(colourAt(lower, 1), colourAt(lower, 2) + 40);
    }
}

// An A4 page's canvas in points.
constexpr double kA4Width_pt = 21000 * 72.0 / 2540.0;
constexpr double kA4Height_pt = 29700 * 72.0 / 2540.0;

// The page's pixel rows drawn in bands split at the given rows, each band in
// its own bitmap context as the printer library hands one over.
std::vector<std::vector<uint8_t>> bandedRows(PrintPageContent& content, int width, int height,
                                             const std::vector<int>& edges) {
    std::vector<int> tops{0};
    tops.insert(tops.end(), edges.begin(), edges.end());
    tops.push_back(height);
    std::vector<std::vector<uint8_t>> rows;
    for (size_t b = 0; b + 1 < tops.size(); ++b) {
        const int y = tops[b];
        const int h = tops[b + 1] - y;
        const dp::geometry::Rect<double> band{0.0, double(y) / height * kA4Height_pt, kA4Width_pt,
                                              double(h) / height * kA4Height_pt};
        auto context = dp::print::ContextCreator::createBitmapContext(
            {0, y, width, h}, band, {width, height}, {kA4Width_pt, kA4Height_pt}, 8);
        std::memset(context->data(), 255, context->bytesPerRow() * size_t(h));
        EXPECT_EQ(content.render(*context, RectDouble(band.x, band.y, band.width, band.height)), 0);
        for (int r = 0; r < h; ++r) {
            const uint8_t* row = context->data() + size_t(r) * context->bytesPerRow();
            rows.emplace_back(row, row + size_t(width) * 4);
        }
    }
    return rows;
}

int worstDifference(const std::vector<std::vector<uint8_t>>& a,
                    const std::vector<std::vector<uint8_t>>& b) {
    int worst = a.size() == b.size() ? 0 : 255;
    for (size_t y = 0; y < std::min(a.size(), b.size()); ++y) {
        for (size_t i = 0; i < a[y].size(); ++i) {
            worst = std::max(worst, std::abs(int(a[y][i]) - int(b[y][i])));
        }
    }
    return worst;
}

// A mirrored side whose whole image is an odd number of rows larger than the
// face (3 x 4 in at 60 dpi) once lost a face row where a band's edge cut the
// face or the bottom side: a page in two bands must equal the page in one.
TEST_F(GalleryWrapMarkerPrintRoad, MirroredSidesPrintTheSameInBandsAsInOneBand) {
    // Rows 16 green levels apart, so a row lost or moved shows.
    const ImageIDSet tall = importPhoto(
        "tall",
        [](int x, int y) {
            return testing::Rgb{30 + x * 200 / kTallWidth, (y * 16) % 256, 90 + (y / 16) * 8};
        },
        kTallWidth, kTallHeight);
    const auto& effects = wrap->getFrameSetting()->getFrameSideEffect()->getFrameSideEffects();
    for (const GWFrameSideEffectType kind :
         {GWFrameSideEffectType::MirrorImage, GWFrameSideEffectType::BlurMirrorImage}) {
        for (const auto& e : effects) {
            if (e->getType() == kind) {
                ASSERT_EQ(wrap->changeCurrentFrameSideEffect(e), MQTResult::Success);
            }
        }
        ASSERT_NO_FATAL_FAILURE(wrapPhoto(tall, Size100mm(7620, 10160), 1, 1));
        const auto info = images->root->getImage(tall.getImageID())->getGWImageInfo();
        const auto& setting = *wrap->getFrameSettingAccessor();
        const int32_t thick = setting.getCurrentFrameThickness_100mm();
        const Rect face = GWDrawContentsCreator::mainFrameRect_100mm(setting, *printSetting,
                                                                     layoutSetting, false, false);
        // A turned photo's whole image is an odd number of rows larger than its
        // face at 50 dpi, an unturned one's at 60 dpi; at 100 dpi neither is.
        const struct {
            ImageRotate turn;
            int dpi;
        } prints[] = {{0, 60}, {0, 100}, {2, 60}, {1, 50}, {3, 50}, {1, 100}};
        for (const auto& print : prints) {
            const ImageRotate turn = print.turn;
            const int dpi = print.dpi;
            info->setRotate(turn);
            const Rect area = wrap->getFrameSetAccessor()->getImageArea();
            double scale = 0.0;
            Point centre(0, 0);
            GWFrameSetCalc::calcDefaultFrameSetPosition(
                *info, Size100mm(area.getWidth(), area.getHeight()), turn, &scale, &centre);
            info->changeFrameSetPosition(scale, centre);
            const int width = int(21000 * dpi / 2540.0 + 0.5);
            const int height = int(29700 * dpi / 2540.0 + 0.5);
            auto transform = std::make_shared<common::AffineTransform>(
                PrintAffineTransformFactory::createTransform(
                    Size(21000, 29700), Size(21000, 29700),
                    *SizeDouble::create(kA4Width_pt, kA4Height_pt), false,
                    *MarginDouble::create()));
            const auto draws = printCreator();
            auto preProcessed = std::make_shared<PrintPreProcessedImagesList>();
            PrintPageContent content(
                1, draws.get(), transform, BitDepth::Bits8, creator, ImageCacheSystemID::Main,
                std::make_shared<Resolution>(
                    Resolution{uint32_t(dpi) * 1000, uint32_t(dpi) * 1000}),
                kCategoryGalleryWrap, *images->root, *images->root, &preProcessed, false);
            content.updateContentRenders();
            const auto whole = bandedRows(content, width, height, {});
            const auto rowOf = [dpi](double y) { return int(y * dpi / 2540.0); };
            const struct {
                int row;
                const char* where;
            } edges[] = {
                {rowOf(face.getTop() - thick / 2.0), "in the top side"},
                {rowOf(face.getTop()), "at the fold"},
                {rowOf(face.getTop() + face.getHeight() / 2.0), "inside the face"},
                {rowOf(face.getBottom() + thick / 2.0), "in the bottom side"},
            };
            for (const auto& edge : edges) {
                SCOPED_TRACE(
                    ::testing::Message()
                    << (kind == GWFrameSideEffectType::MirrorImage ? "mirror" : "blur mirror")
                    << ", turn " << turn << ", " << dpi << " dpi, band edge " << edge.where
                    << " (row " << edge.row << ")");
                EXPECT_LE(worstDifference(bandedRows(content, width, height, {edge.row}), whole),
                          1);
            }
        }
        info->setRotate(0);
    }
}

TEST_F(GalleryWrapPrintRoad, ACancelWhileThePageDrawsEndsCancelledAndNothingIsSent) {
    renders->gate();
    EXPECT_EQ(printWrap(true), MQTResult::Cancel);
    expectNothingToSend();
}

} // namespace
} // namespace qmk::model
