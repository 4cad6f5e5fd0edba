// The started application for the tool bar and thumbnail strip tests: the
// main window opened, JPEG files of chosen sizes and shooting dates made at
// test time and imported through the image service, the layout category
// switched through the category service, and a recording image source for
// the thumbnails' cells.
#pragma once

#include "JpegFixture.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::presentationtest {

// A new non-null platform image for every picture; nothing reads it.
class RecordingImageSource : public view_model::IThumbnailImageSource {
public:
    std::shared_ptr<view_model::OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>&) override {
        ++pictures;
        return image();
    }
    std::shared_ptr<view_model::OSImageData> imageNamed(const std::string& name) override {
        // Names are kept in the order they were asked for, so the last entry belongs to the latest
        // request.
        names.push_back(name);
        return image();
    }
    int pictures = 0;
    std::vector<std::string> names;

private:
    static std::shared_ptr<view_model::OSImageData> image() {
        const auto held = std::make_shared<int>(0);
        // The aliasing constructor shares ownership of the int while showing its address as
        // another type. Releasing the last reference frees an int and runs no OSImageData
        // destructor, but the pointer must not be dereferenced.
        return std::shared_ptr<view_model::OSImageData>(
            held, reinterpret_cast<view_model::OSImageData*>(held.get()));
    }
};

class ToolBarApplicationTest : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // Set before the application starts, so that items created during the start already use
        // the recording source.
        view_model::ThumbnailItemPresentationModel::setImageSource(&images);
        ASSERT_TRUE(startApplication());
        // In the test's own cache folder, once the application has made its
        // private folders there.
        files = std::make_unique<model::testing::JpegFixture>();
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        strip = window->getThumbnailArea();
        bar = window->getToolBarArea();
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The view models are let go before the base class tears the application down, and the
        // image files are removed after that, when the application no longer needs them.
        strip.reset();
        bar.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
        files.reset();
        // The source is shared by the whole class and points at a member of this fixture, so it
        // has to be cleared before the fixture is destroyed.
        view_model::ThumbnailItemPresentationModel::setImageSource(nullptr);
    }

    // Dereferences without a check, so it may be called only while the application is started.
    model::MainMediator& services() const { return *app->getMainModel()->getMediator(); }

    // A JPEG of that size, with a shooting date when one is given.
    std::string jpeg(const std::string& name, int width, int height,
                     const std::optional<std::string>& date = std::nullopt) {
        // A binary PPM: the header gives the size and a highest value of 255, then three bytes
        // follow for each pixel.
        std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        for (int i = 0; i < width * height; ++i) {
            // Three equal bytes make a grey pixel. The value wraps at 256, so pixel 37 with 259 is
            // stored as 3.
            ppm.append(3, char(i * 7));
        }
        const std::string ppmPath =
            files->writeFile(name + ".ppm", model::testing::Bytes(ppm.begin(), ppm.end()));
        const std::string plainPath = files->folder() + "/" + name + ".plain.jpg";
        // Needs the cjpeg program on the machine that runs the tests.
        model::testing::runProgram({"cjpeg", "-quality", "90", "-outfile", plainPath, ppmPath},
                                   "libjpeg-turbo-progs");
        std::ifstream in(plainPath, std::ios::binary);
        model::testing::Bytes plain((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
        // The first two bytes are the JPEG start marker. The Exif segment has to come directly
        // after it, so the file is split here and the rest added behind the segment. This relies
        // on the encoder having written at least these two bytes.
        model::testing::Bytes out(plain.begin(), plain.begin() + 2);
        if (date) {
            model::testing::ExifBlockWriter writer(false);
            // The text goes in as given, so tests can also use dates with other separators, such
            // as 2020-01-01T00:00:00.
            writer.exif.push_back(writer.ascii(0x9003, *date));
            const auto app1 = writer.app1();
            out.insert(out.end(), app1.begin(), app1.end());
        }
        out.insert(out.end(), plain.begin() + 2, plain.end());
        return files->writeFile(name, out);
    }

    // Imports the files and waits until the strip shows that many items.
    void import(const std::vector<std::string>& paths, size_t expectedItems) {
        auto service = door::imageRootImageUpdateService(services());
        ASSERT_NE(service, nullptr);
        const model::ImportFileData data(paths, nullptr);
        // Stops early when none of the paths can be imported, instead of waiting a minute for
        // items that will not come.
        ASSERT_FALSE(data.empty());
        ASSERT_EQ(service->importImageFiles(data), MQTResult::Success);
        using namespace std::chrono_literals;
        // The number is the strip's total and has to match exactly: adding one file to two items
        // means passing 3. A failed assertion leaves just this function, and the calling test goes
        // on.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return strip->getThumbnailItems().size() == expectedItems; }, 60s))
            << app->getMainModel()->getThumbnail()->getThumbnailItems().size() << " model items, "
            << app->getMainModel()->getImageRoot()->mainImages().size() << " images";
    }

    bool switchCategory(model::TypeID category) {
        const auto& c = services();
        auto render = door::renderUpdateService(c);
        auto galleryWrap = door::galleryWrapStartStopService(c);
        auto gwImages = door::gwImageRootImageUpdateService(c);
        auto categories = door::layoutCategoryUpdateService(c);
        // Three of the services are dereferenced in the call below, so they are checked first. The
        // failure is added by hand because the fatal assertions of GoogleTest cannot be used in a
        // function that returns a value.
        if (!render || !galleryWrap || !gwImages || !categories) {
            ADD_FAILURE() << "no category services";
            return false;
        }
        return categories->changeCurrentLayoutCategory(category, *render, *galleryWrap, *gwImages);
    }

    // Reads the arranged list, which sorting and moving change, rather than the list that import
    // waits on.
    std::vector<std::string> arrangedNames() const {
        std::vector<std::string> names;
        for (const auto& item : strip->getArrangedThumbnailItems()) {
            names.push_back(item->getName());
        }
        return names;
    }

    // Declared before the view models and therefore destroyed after them, so it outlives items
    // they may still hold.
    RecordingImageSource images;
    std::unique_ptr<model::testing::JpegFixture> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::ThumbnailAreaPresentationModel> strip;
    std::shared_ptr<view_model::ToolBarAreaPresentationModel> bar;
};

} // namespace qmk::presentationtest
