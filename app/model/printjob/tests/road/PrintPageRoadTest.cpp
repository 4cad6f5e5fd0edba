// Printed pages drawn band by band over the real image data creator, image
// manager, file source and Pixelforge on a JPEG made at test time, into the
// printer library's band rasters through the Qt band renderer: bands match
// the page drawn at once, at one thread and at many, images that pre-process
// once, the z-order, and an image or profile that went away.
#include "ImageModelFixture.h"
#include "JpegFixture.h"
#include "PrintJobLayout.h"
#include "PrintRenderRecorder.h"
#include "QtTestApplication.h"
#include "RecipeFixture.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/TextDraw.h"

#include "dp/print/Context.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/image/PixelThreads.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/PrintAffineTransformFactory.h"
#include "qmk/printjob/PrintImageRender.h"
#include "qmk/printjob/PrintPageContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using testing::InstalledPrintRenders;
using testing::PrintRenderRecorder;

// A4 at 72 dpi: a canvas point is a band pixel.
constexpr int kPageWidth = 596;
// The sheet of 21000 x 29700 hundredths of a millimetre comes to 595.28 x 841.89 points. Both
// sides are rounded up so that the partly covered last column and row are still in the raster.
constexpr int kPageHeight = 842;
const std::string kAdobeRGB = "/usr/share/color/icc/colord/AdobeRGB1998.icc";

// A 480 x 240 JPEG made by cjpeg: red grows to the right, green downwards,
// blue as given. A slot of 32 x 24 mm at 254 dpi asks for the print image at
// the JPEG's own size, so every band's part is read at one source pixel per
// print pixel.
std::string gradientJpeg(testing::ImageRootFixture& images, const std::string& name = "gradient",
                         int blue = 96) {
    constexpr int width = 480, height = 240;
    // A binary PPM is its text header, one newline after the maximum value, then raw RGB bytes.
    // Anything added between the header and the pixels would shift every colour.
    std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing by width - 1 lets the ramp reach both ends: x = 0 gives 0, x = 240 gives
            // 127 and x = 479 gives 255.
            ppm.push_back(char(x * 255 / (width - 1)));
            ppm.push_back(char(y * 255 / (height - 1)));
            ppm.push_back(char(blue));
        }
    }
    // The name makes both file names, so a second gradient in the same test needs a name of its
    // own. The fixture has already used the default one.
    const std::string ppmPath =
        images.files.writeFile(name + ".ppm", testing::Bytes(ppm.begin(), ppm.end()));
    const std::string jpegPath = images.files.folder() + "/" + name + ".jpg";
    testing::runProgram({"cjpeg", "-quality", "95", "-outfile", jpegPath, ppmPath},
                        "libjpeg-turbo-progs");
    return jpegPath;
}

// Answers as a root that holds no images: no ids, a null size and no rotation. It fills the
// gallery wrap argument that pages and image renders take by reference.
struct NoGalleryWrapRoot : IGWImageRootAccessor {
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return nullptr;
    }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    ImageRotate gwRotate() const override { return 0; }
};

// The print creator's image draws at z-index 0 under a rectangle (1) and a
// text (2) listed before them.
struct UnderRectAndText : IDrawContentsCreator {
    // Only a reference is kept, so the wrapped creator has to outlive this one and any page made
    // from it.
    explicit UnderRectAndText(IDrawContentsCreator& print)
        : print_(print) {}
    bool setCurrentPage(unsigned long index) override { return print_.setCurrentPage(index); }
    ImageDrawList createImageDrawContents(const ImageDrawList& previous) const override {
        auto draws = print_.createImageDrawContents(previous);
        for (const auto& draw : draws) {
            // The index is changed on the draw objects the wrapped creator returned, not on
            // copies. It puts the image below the rectangle and the text whatever index the layout
            // gave it.
            draw->setZIndex(0);
        }
        return draws;
    }
    RectDrawList createRectDrawContents() const override {
        return {RectDraw::create(Rect(500, 500, 2000, 2000), 1, RgbaColor(255, 0, 0, 0), 1)};
    }
    LineDrawList createLineDrawContents() const override { return {}; }
    TextDrawList createTextDrawContents() const override {
        auto text = TextDraw::create();
        text->setTextData("over");
        text->setDstRect(Rect::create(500, 500, 5000, 1000));
        text->setZIndex(2);
        return {text};
    }

private:
    IDrawContentsCreator& print_;
};

// The parameter is the bits per component, 8 or 16. It sets the depth of the page content and of
// the band raster together, and the sample size used when reading pixels back.
class PrintPageRoad : public ::testing::TestWithParam<unsigned>, public RecipeModels {
protected:
    void SetUp() override {
        // The handle is checked right after initialisation, so a missing colour module stops the
        // test here and not later as a puzzling drawing error.
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        // Colour matching into a real profile when the system has it, else none.
        if (std::filesystem::exists(kAdobeRGB)) {
            colorManagement->setProfiles(
                {ProfileData::create("AdobeRGB1998.icc", kAdobeRGB, "Adobe RGB", false)});
            colorManagement->setCurrentProfileIndex(0);
        } else {
            // The target profile thus depends on the machine. Tests on this setup therefore
            // compare pages with each other or with white, and do not expect exact colours.
            useMode(ColorModeID::NoColorMode);
        }
        manager.registerImageLoader(&loader);
        creator = std::make_shared<ImageDataCreator>(&manager,
                                                     std::make_shared<ImageAdjustSetting>(adjust()),
                                                     images.root, nullptr, nullptr);
        photoPath = gradientJpeg(images);
        ASSERT_EQ(
            images.root->importFiles(ImportFileData({photoPath}, nullptr), 0, nullptr, nullptr),
            MQTResult::Success);
        const auto image = images.root->getMasterImages().at(0);
        photo = *image->getId();
        item = image->addImageItem()->getImageItemID();
        // slotAt reads the photo and item ids, so this has to come after both are set. Calling it
        // earlier would give a slot with an empty id.
        layout.pages = {{slotAt(Rect(1000, 1000, 3200, 2400))}};
        layout.textPages = {{}};
        // Maps hundredths of a millimetre to points, a factor of 72 / 2540. A slot edge at 1000
        // lands at 28.3 and one at 4200 at 119.1.
        transform =
            std::make_shared<common::AffineTransform>(PrintAffineTransformFactory::createTransform(
                Size(21000, 29700), Size(21000, 29700),
                *SizeDouble::create(21000 * 72.0 / 2540.0, 29700 * 72.0 / 2540.0), false,
                *MarginDouble::create()));
    }
    void TearDown() override {
        // The thread count outlives the fixture, so a test that set 1 or 4 must not pass it on to
        // the next. Zero stands for every core.
        setPixelThreadCount(0);
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    // Slots made here all name the same photo and the same item and differ only in their place. A
    // test that needs another photo or item builds its slot itself.
    std::shared_ptr<ImageSlotInfo> slotAt(const Rect& rect) const {
        return ImageSlotInfo::create(Rect::create(rect), true, 0, false,
                                     std::make_shared<ImageIDSet>(photo, item), nullptr);
    }
    BitDepth depth() const { return GetParam() == 16 ? BitDepth::Bits16 : BitDepth::Bits8; }
    // The page is given the address of the contents and of the fixture's pre-processed list, so
    // both must outlive it. Layout, colour mode and creator have to be in place before the call,
    // because the renders are built before it returns.
    std::unique_ptr<PrintPageContent> page(IDrawContentsCreator& contents) {
        auto content = std::make_unique<PrintPageContent>(
            1, &contents, transform, depth(), creator, ImageCacheSystemID::Main,
            std::make_shared<Resolution>(Resolution{254000, 254000}), 0, *images.root, gw,
            &preProcessed, false);
        content->updateContentRenders();
        return content;
    }
    // The page drawn in bands of the height (the whole page with its height),
    // stacked into one raster's rows; empty when a band fails.
    std::vector<uint8_t> drawPage(PrintPageContent& content, int bandHeight) {
        std::vector<uint8_t> rows;
        for (int top = 0; top < kPageHeight; top += bandHeight) {
            // The last band takes what is left: with bands of 37, 22 full ones cover 814 rows and
            // the last has 28.
            const int height = std::min(bandHeight, kPageHeight - top);
            // The shift by -top brings page row top to row 0 of the raster. With top = 37, page
            // row 60 is drawn on band row 23.
            dp::print::Context band(kPageWidth, height, GetParam(),
                                    dp::print::Context::Transform{1, 0, 0, 1, 0, -double(top)});
            // The area is given in page coordinates, unlike the raster, which starts at row 0. Any
            // answer but 0 is a failure and drops the rows gathered so far, so callers check for
            // an empty result before they compare.
            if (content.render(band, RectDouble(0, top, kPageWidth, height)) != 0) {
                return {};
            }
            for (int y = 0; y < height; ++y) {
                // Rows are found by the raster's own stride but copied by pixel width, so padding
                // at a row's end stays out of the stacked page. A copied row is 2384 bytes at 8
                // bits and 4768 at 16.
                const uint8_t* row = band.data() + size_t(y) * band.bytesPerRow();
                rows.insert(rows.end(), row, row + size_t(kPageWidth) * 4 * (GetParam() / 8));
            }
        }
        return rows;
    }
    // Component c of pixel (x, y) of a stacked page.
    unsigned sample(const std::vector<uint8_t>& rows, int x, int y, int c) const {
        const size_t bytes = GetParam() / 8;
        // Four components make a pixel. Component 2 of pixel (70, 60) is sample (60 * 596 + 70) *
        // 4 + 2 = 143322, which is also its byte offset at 8 bits; at 16 bits the offset is
        // 286644. Nothing is range checked, so the rows must hold a full page.
        const size_t at = ((size_t(y) * kPageWidth + size_t(x)) * 4 + size_t(c)) * bytes;
        if (bytes == 2) {
            uint16_t s = 0;
            // Copying the two bytes avoids reading a byte buffer through a 16-bit pointer. The
            // sample is taken in the machine's own byte order.
            std::memcpy(&s, rows.data() + at, 2);
            return s;
        }
        return rows[at];
    }

    // Members are built in this order and destroyed in reverse. The application therefore exists
    // before the Qt renders and outlasts them, the loader outlasts the manager it is registered
    // with, and the manager outlasts the creator that points to it.
    platform::QtTestApplication application;
    InstalledPrintRenders qtRenders{std::make_shared<platform::QtPrintRenderFactory>()};
    testing::ImageRootFixture images;
    SingleConnectionProvider loader;
    ImageManager manager;
    std::shared_ptr<ImageDataCreator> creator;
    testing::PrintJobLayout layout;
    NoGalleryWrapRoot gw;
    // Pages receive the address of this pointer, not the list itself. A test that wants a fresh
    // list replaces the pointer before it makes its page.
    std::shared_ptr<PrintPreProcessedImagesList> preProcessed =
        std::make_shared<PrintPreProcessedImagesList>();
    std::shared_ptr<common::AffineTransform> transform;
    std::string photoPath;
    ImageID photo;
    int32_t item = 0;
};

TEST_P(PrintPageRoad, APageCutIntoBandsMatchesThePageDrawnAsOneBand) {
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    const auto content = page(print);
    ASSERT_EQ(content->renders().size(), 1u);
    const auto whole = drawPage(*content, kPageHeight);
    ASSERT_EQ(whole.size(), size_t(kPageWidth) * kPageHeight * 4 * (GetParam() / 8));
    const unsigned white = GetParam() == 16 ? 65535 : 255;
    // The slot (28.3 to 119.1 points across, 28.3 to 96.4 down) is inked,
    // the paper around it white.
    EXPECT_NE(sample(whole, 70, 60, 2), white);
    EXPECT_EQ(sample(whole, 20, 20, 0), white);
    EXPECT_EQ(sample(whole, 150, 60, 1), white);
    EXPECT_EQ(sample(whole, 70, 120, 2), white);
    // Both heights put seams inside the slot, at different rows: 37 cuts it at 37 and 74, 23 cuts
    // it at 46, 69 and 92. A fault at a seam would show in at least one of them.
    for (int bandHeight : {37, 23}) {
        const auto banded = drawPage(*content, bandHeight);
        ASSERT_EQ(banded.size(), whole.size()) << bandHeight;
        int worst = 0;
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                for (int c = 0; c < 3; ++c) {
                    // The samples are unsigned, so they are made signed before the subtraction;
                    // otherwise 4 - 5 would wrap to a huge number.
                    const int d =
                        std::abs(int(sample(banded, x, y, c)) - int(sample(whole, x, y, c)));
                    worst = std::max(worst, d);
                }
            }
        }
        // One code value is allowed at either depth, which at 16 bits is one part in 65535.
        EXPECT_LE(worst, 1) << "bands of " << bandHeight;
    }
}

TEST_P(PrintPageRoad, ThePageIsTheSameBytesOnOneThreadAndOnAllCores) {
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    // The count is set before the page is made, so building the renders and drawing them both run
    // under it.
    setPixelThreadCount(1);
    const auto single = drawPage(*page(print), 100);
    setPixelThreadCount(0);
    const auto many = drawPage(*page(print), 100);
    // Two failed pages would both be empty and compare equal, so one of them has to be shown to
    // hold rows.
    ASSERT_FALSE(single.empty());
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing both buffers, about two
    // million bytes each at 8 bits.
    EXPECT_TRUE(single == many);
}

// Four photos, one of them twice, in slots that overlap: their print images
// are made at once, one per photo, and drawn in their order. The page is the
// same bytes at 1, 2, 8 threads and on every core, and the same as each
// render drawn in turn.
TEST_P(PrintPageRoad, APageOfFourPhotosIsTheSameBytesAtAnyThreadCountAndInTurn) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        // The blues are 30, 90 and 150, so the photos differ from each other and from the
        // fixture's 96. A mix-up between them would change the page.
        paths.push_back(gradientJpeg(images, "photo" + std::to_string(i), 30 + 60 * i));
    }
    ASSERT_EQ(images.root->importFiles(ImportFileData(paths, nullptr), 0, nullptr, nullptr),
              MQTResult::Success);
    const auto all = images.root->getMasterImages();
    ASSERT_EQ(all.size(), 4u);
    ImageSlotList placed;
    const Rect places[] = {Rect(1000, 1000, 3200, 2400), Rect(3000, 2000, 3200, 2400),
                           Rect(1500, 3500, 3200, 2400), Rect(4000, 4000, 3200, 2400),
                           Rect(2000, 6000, 3200, 2400)};
    for (size_t i = 0; i < 5; ++i) {
        // Five slots over four images: the fifth wraps round to the first photo, but gets an image
        // item of its own like the others.
        const auto& image = all[i % 4];
        placed.push_back(ImageSlotInfo::create(
            Rect::create(places[i]), true, int(i), false,
            std::make_shared<ImageIDSet>(*image->getId(), image->addImageItem()->getImageItemID()),
            nullptr));
    }
    layout.pages = {placed};
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    std::vector<std::vector<uint8_t>> pages;
    // Zero comes last, so the drawing in turn further down also runs with every core allowed.
    for (const unsigned threads : {1u, 2u, 8u, 0u}) {
        setPixelThreadCount(threads);
        pages.push_back(drawPage(*page(print), 150));
        ASSERT_FALSE(pages.back().empty()) << threads;
    }
    for (size_t i = 1; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i] == pages[0]) << i;
    }
    // Each render in turn into one band of the whole page.
    const auto content = page(print);
    ASSERT_EQ(content->renders().size(), 5u);
    dp::print::Context band(kPageWidth, kPageHeight, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
    // The renderer comes from the installed factory and is shared by the five renders, so where
    // slots overlap the later one lands on the ink of the earlier.
    const auto renderer = common::platformServices().printRenders->create(band);
    for (const auto& render : content->renders()) {
        ASSERT_EQ(render->renderIfNeeded(*renderer, RectDouble(0, 0, kPageWidth, kPageHeight)), 0);
    }
    const auto whole = drawPage(*content, kPageHeight);
    const size_t rowBytes = size_t(kPageWidth) * 4 * (GetParam() / 8);
    ASSERT_EQ(whole.size(), rowBytes * kPageHeight);
    // The raster is read here as packed rows, without the stride, to match the rows drawPage
    // stacked.
    EXPECT_EQ(std::memcmp(whole.data(), band.data(), whole.size()), 0);
    // The fifth slot (56.7 to 147 points across, 170 to 238 down) is inked.
    const unsigned white = GetParam() == 16 ? 65535 : 255;
    EXPECT_NE(sample(pages[0], 70, 200, 2), white);
}

// The file source, noting how many reads of pixels run at once; while it is
// watching, each read waits until a second one runs beside it (or a time
// limit passes), so that reads made one after the other show as one at a
// time.
class OverlapWatchingSource : public SingleConnectionProvider {
public:
    using SingleConnectionProvider::createImageData;
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override {
        {
            // The lock covers only the counting and the wait. It is released before the real read,
            // or the source itself would force the reads into single file.
            std::unique_lock lock(mutex_);
            ++running_;
            most_ = std::max(most_, running_);
            changed_.notify_all();
            if (watching_) {
                // The condition tests the peak and not the running count, because the peak stays
                // up when one reader finishes early. Once two reads have met, later ones pass
                // straight through. If none meet, the time limit lets the read go on and the test
                // fails on the count instead of hanging.
                changed_.wait_for(lock, std::chrono::seconds(10), [&] { return most_ >= 2; });
            }
        }
        const unsigned int result =
            SingleConnectionProvider::createImageData(path, size, trim, mode, developMode, pixels,
                                                      rowBytes, depth, additionalData, resultSize);
        std::lock_guard lock(mutex_);
        --running_;
        return result;
    }
    void watch() {
        std::lock_guard lock(mutex_);
        watching_ = true;
        // The peak restarts from the reads running now, so overlaps seen before watching began do
        // not count.
        most_ = running_;
    }
    int most() {
        std::lock_guard lock(mutex_);
        return most_;
    }

private:
    // Guards the three values below; the pixel threads change them while the test thread reads the
    // peak.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool watching_ = false;
    int running_ = 0;
    int most_ = 0;
};

// Two photos on a page: their print images are read at once, on two of the
// pixel threads.
TEST_P(PrintPageRoad, TwoPhotosOfAPageAreReadAtOnce) {
    OverlapWatchingSource source;
    manager.registerImageLoader(&source);
    // The source is local while the manager belongs to the fixture. This object is declared after
    // the source and so destroyed before it, which puts the fixture's loader back on every way
    // out, a failed ASSERT included.
    struct Restore {
        ImageManager& manager;
        SingleConnectionProvider& loader;
        ~Restore() { manager.registerImageLoader(&loader); }
    } const restore{manager, loader};
    const std::string second = gradientJpeg(images, "second", 200);
    ASSERT_EQ(images.root->importFiles(ImportFileData({second}, nullptr), 0, nullptr, nullptr),
              MQTResult::Success);
    const auto other = images.root->getMasterImages().at(1);
    layout.pages = {
        {slotAt(Rect(1000, 1000, 3200, 2400)),
         ImageSlotInfo::create(
             Rect::create(Rect(1000, 5000, 3200, 2400)), true, 1, false,
             std::make_shared<ImageIDSet>(*other->getId(), other->addImageItem()->getImageItemID()),
             nullptr)}};
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    // A fixed count lets two reads overlap even on a machine with one core, where using every core
    // could leave a single thread.
    setPixelThreadCount(4);
    const auto content = page(print);
    // Watching starts after the import and the making of the page, so only reads made while the
    // band is drawn can wait or be counted.
    source.watch();
    dp::print::Context band(kPageWidth, kPageHeight, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
    EXPECT_EQ(content->render(band, RectDouble(0, 0, kPageWidth, kPageHeight)), 0);
    EXPECT_GE(source.most(), 2);
}

TEST_P(PrintPageRoad, BandsTheImageDoesNotReachStayWhite) {
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    const auto content = page(print);
    // The slot covers 28.3 to 96.4 points down. Rows 0 to 20 end above it and rows 400 to 420
    // start well below it.
    for (int top : {0, 400}) {
        dp::print::Context band(kPageWidth, 20, GetParam(),
                                dp::print::Context::Transform{1, 0, 0, 1, 0, -double(top)});
        ASSERT_EQ(content->render(band, RectDouble(0, top, kPageWidth, 20)), 0);
        const size_t bytes = size_t(band.bytesPerRow()) * 20;
        // White is 0xFF in every byte at both depths, so the raster can be checked without knowing
        // the sample size. The fourth component is covered as well.
        EXPECT_TRUE(std::all_of(band.data(), band.data() + bytes, [](uint8_t b) {
            return b == 0xFF;
        })) << top;
    }
}

TEST_P(PrintPageRoad, TwoDrawsOfOneImageAtOneSizePreProcessOnce) {
    // Same photo, item and size, with only the place down the page different: 1000 lands at 28.3
    // points and 10000 at 283.5.
    layout.pages = {{slotAt(Rect(1000, 1000, 3200, 2400)), slotAt(Rect(1000, 10000, 3200, 2400))}};
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    const auto content = page(print);
    ASSERT_EQ(content->renders().size(), 2u);
    ASSERT_EQ(preProcessed->preProcessedImages().size(), 1u);
    const auto first = std::dynamic_pointer_cast<PrintImageRender>(content->renders()[0]);
    const auto second = std::dynamic_pointer_cast<PrintImageRender>(content->renders()[1]);
    ASSERT_TRUE(first && second);
    // Pointers are compared: both renders must hold the one entry in the list, not two equal ones.
    EXPECT_EQ(first->preProcessedImages(), second->preProcessedImages());
    EXPECT_EQ(first->preProcessedImages(), preProcessed->preProcessedImages().front());
    EXPECT_FALSE(drawPage(*content, 200).empty());
}

TEST_P(PrintPageRoad, AnImageOfZeroWidthNeverAsksThePipeline) {
    // The draw is built by hand, without the layout or the contents creator, to bring a width of 0
    // straight to the image render.
    const auto draw =
        ImageDraw::create(nullptr, Rect(), Rect(), Rect(1000, 1000, 0, 2400), false, 255, 0, 10,
                          std::make_shared<ImageID>(photo), creator, item);
    ImageSize size;
    ASSERT_TRUE(images.root->imageSize(photo, &size));
    const auto resolution = std::make_shared<Resolution>(Resolution{254, 254});
    auto calc = ImageRequestCalc::create(draw, size, Rect(), transform, false, resolution);
    // This is the condition under test: the width must still be 0 once converted to print pixels,
    // or the checks below would prove nothing.
    ASSERT_EQ(calc->getDstImageSize_px()->getWidth(), 0);
    const PrintImageRender render(draw, calc, creator, depth(), ImageCacheSystemID::Main,
                                  resolution, 0, gw, *images.root, false, preProcessed);
    auto recorder = std::make_shared<PrintRenderRecorder>();
    dp::print::Context band(kPageWidth, 100, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
    // Each of the three areas, 0 to 50, 20 to 70 and 50 to 100, meets the draw's height of 28.3 to
    // 96.4. The image is therefore left out for its width and not because the band misses it.
    for (double top : {0.0, 20.0, 50.0}) {
        EXPECT_EQ(
            render.renderIfNeeded(*recorder->create(band), RectDouble(0, top, kPageWidth, 50)), 0);
    }
    EXPECT_TRUE(recorder->drawn->empty());
    EXPECT_EQ(render.preProcessedImages(), nullptr);
    EXPECT_TRUE(preProcessed->preProcessedImages().empty());
    // The data creator made no item for the image: it was never asked.
    EXPECT_EQ(creator->itemCount(), 0u);
}

TEST_P(PrintPageRoad, TheImageUnderARectangleAndATextIsDrawnFirst) {
    auto recorder = std::make_shared<PrintRenderRecorder>();
    // Takes the place of the Qt renders for this test. It has to be installed before the page is
    // rendered, since the renderer for a band comes from the installed factory.
    InstalledPrintRenders recording(recorder);
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    UnderRectAndText contents(print);
    const auto content = page(contents);
    dp::print::Context band(kPageWidth, kPageHeight, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
    ASSERT_EQ(content->render(band, RectDouble(0, 0, kPageWidth, kPageHeight)), 0);
    std::vector<std::string> kinds;
    for (const auto& drawn : *recorder->drawn) {
        kinds.push_back(drawn.kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"image", "rect", "text"}));
}

TEST_P(PrintPageRoad, AnImageWhoseFileWentFailsTheBandItReachesAndDrawsNothing) {
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    // The import has already succeeded, so the photo still has its record and its slot; only the
    // file behind it is missing when the band asks for pixels.
    ASSERT_TRUE(std::filesystem::remove(photoPath));
    const auto content = page(print);
    // The band shows page rows 50 to 150 and the slot reaches down to 96.4, so the image is really
    // needed here.
    dp::print::Context band(kPageWidth, 100, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, -50.0});
    EXPECT_EQ(content->render(band, RectDouble(0, 50, kPageWidth, 100)), 100005);
    // The raster must be untouched as well as the call refused: no part of the slot may be inked
    // before the failure is known.
    const size_t bytes = size_t(band.bytesPerRow()) * 100;
    EXPECT_TRUE(std::all_of(band.data(), band.data() + bytes, [](uint8_t b) { return b == 0xFF; }));
}

TEST_P(PrintPageRoad, BandsAreMatchedIntoThePrintersOwnProfile) {
    const char* emulator = std::getenv("MQT_EMULATOR_ICC_DIR");
    // The directory of profiles is required: without the variable the test fails and is not
    // skipped.
    ASSERT_NE(emulator, nullptr);
    const std::string glossy = std::string(emulator) + "/lx-q4/LXQ4_PhotoGloss_Photo.icc";
    ASSERT_TRUE(std::filesystem::exists(glossy));
    DrawContentsCreator unmatchedPrint(layout, creator, *images.root, true, true);
    useMode(ColorModeID::NoColorMode);
    // The reference page is drawn to the end before the mode, the creator and the list are changed
    // below. Its content is a temporary and is gone after this statement.
    const auto unmatched = drawPage(*page(unmatchedPrint), 50);
    colorManagement->setProfiles(
        {ProfileData::create("LXQ4_PhotoGloss_Photo.icc", glossy, "Photo gloss", false)});
    colorManagement->setCurrentProfileIndex(0);
    useMode(ColorModeID::ICCProfile);
    // A new creator is made after the switch of mode and profile, so nothing the old one held for
    // the unmatched page can reach the matched one.
    creator = std::make_shared<ImageDataCreator>(
        &manager, std::make_shared<ImageAdjustSetting>(adjust()), images.root, nullptr, nullptr);
    // The draw has the same photo, item and size as before, which is what lets renders share an
    // entry. An empty list keeps the unmatched image from being taken up again.
    preProcessed = std::make_shared<PrintPreProcessedImagesList>();
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    const auto matched = drawPage(*page(print), 50);
    ASSERT_FALSE(matched.empty());
    // With the matched page known to hold rows, equal sizes also prove that the unmatched one did
    // not fail.
    ASSERT_EQ(matched.size(), unmatched.size());
    const unsigned white = GetParam() == 16 ? 65535 : 255;
    EXPECT_NE(sample(matched, 70, 60, 0), white);
    EXPECT_EQ(sample(matched, 20, 20, 0), white);
    // The emulator's profiles are sRGB-based: the sRGB photo matched into
    // one keeps its colours within a code value (in 8-bit terms).
    const int step = GetParam() == 16 ? 257 : 1;
    int worst = 0;
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                worst = std::max(worst, std::abs(int(sample(matched, x, y, c)) -
                                                 int(sample(unmatched, x, y, c))));
            }
        }
    }
    EXPECT_LE(worst, step);
}

TEST_P(PrintPageRoad, APrinterProfileThatCannotBeReadFailsTheBand) {
    // No file is ever written under this name, so the path is well formed but leads nowhere.
    const std::string missing = images.files.folder() + "/gone.icc";
    colorManagement->setProfiles({ProfileData::create("gone.icc", missing, "Gone", false)});
    colorManagement->setCurrentProfileIndex(0);
    useMode(ColorModeID::ICCProfile);
    creator = std::make_shared<ImageDataCreator>(
        &manager, std::make_shared<ImageAdjustSetting>(adjust()), images.root, nullptr, nullptr);
    DrawContentsCreator print(layout, creator, *images.root, true, true);
    // Making the page is not where the profile fails; the error is expected from the render call,
    // with the same code as for a photo whose file is gone.
    const auto content = page(print);
    dp::print::Context band(kPageWidth, 100, GetParam(),
                            dp::print::Context::Transform{1, 0, 0, 1, 0, -50.0});
    EXPECT_EQ(content->render(band, RectDouble(0, 50, kPageWidth, 100)), 100005);
}

// Each test runs once per depth. Another value would need care: depth() takes anything but 16 as 8
// bits, and the byte offsets rely on whole bytes per sample.
INSTANTIATE_TEST_SUITE_P(BothDepths, PrintPageRoad, ::testing::Values(8u, 16u));

} // namespace
} // namespace qmk::model
