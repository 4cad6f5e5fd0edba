// What the tests of the image manager, the processor and the queued tasks
// share: the one framework handle, loaders (the file source, a pattern
// source by index, a counting wrapper that can hold or fail a load), images
// made from them and the recipes of the four rendering modes.
#pragma once

#include "../RecipeFixture.h"
#include "qmk/color/ToneCurve.h"
#include "qmk/image/IImageLoader.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/PrinterAppFilter.h"
#include "qmk/mediator/OtherSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::model {
class ImageManager;
}

namespace qmk::model::pipelinetest {

// Serves RGB images by index: image i is width x height with a smooth
// pattern, delivered at the requested size and trim.
class PatternLoader : public IImageLoader {
public:
    struct Source {
        uint32_t width;
        uint32_t height;
    };
    explicit PatternLoader(std::vector<Source> sources)
        : sources_(std::move(sources)) {}

    unsigned int getImageCount(unsigned int* count) const override;
    unsigned int createImageName(unsigned int index, std::string* name) override;
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    unsigned int createImageData(unsigned int index, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;
    unsigned int getImageProcMode(unsigned int index, unsigned int* mode) const override;
    unsigned int getCurrentIndex(unsigned int* index) const override;
    unsigned int createImageDataSpec(const std::string&, std::shared_ptr<ImageDataSpec>*,
                                     std::shared_ptr<ExifData>*,
                                     std::shared_ptr<Resolution>*) override {
        return ILResult::NotSupported;
    }
    unsigned int createImageData(const std::string&, const ILImageSize&, const ILTrimRect&,
                                 ILImageMode, unsigned int, std::unique_ptr<DataStore>*,
                                 unsigned int*, BitDepth*,
                                 std::vector<std::shared_ptr<AdditionalData>>*,
                                 ILImageSize*) override {
        return ILResult::NotSupported;
    }

    // Delivered with every image's pixels.
    std::vector<std::shared_ptr<AdditionalData>> additionalData;
    // False: the images come without a profile of their own (a host's
    // untagged document); true: the sRGB profile file.
    bool tagged = true;
    // The colour format the images are described in (their pixels stay RGB).
    ColorFormat described = ColorFormat::RGB;

private:
    std::vector<Source> sources_;
};

// Passes every call to the loader it wraps and records the pixel requests;
// a load can be made to fail or be held until released.
class CountingLoader : public IImageLoader {
public:
    struct Request {
        ILImageSize size;
        ILTrimRect trim;
        ILImageMode mode;
        bool byPath;
    };
    explicit CountingLoader(IImageLoader& inner)
        : inner_(inner) {}

    std::vector<Request> requests() const;
    size_t loads() const { return requests().size(); }
    void setFailing(bool failing) { failing_ = failing; }
    // The next load waits until release; later ones pass.
    void hold();
    void release();
    // Waits until a held load has begun.
    bool waitUntilHeld();

    unsigned int getImageCount(unsigned int* count) const override {
        return inner_.getImageCount(count);
    }
    unsigned int createImageName(unsigned int index, std::string* name) override {
        return inner_.createImageName(index, name);
    }
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override {
        return inner_.createImageDataSpec(index, spec, exif, resolution);
    }
    unsigned int createImageData(unsigned int index, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;
    unsigned int getImageProcMode(unsigned int index, unsigned int* mode) const override {
        return inner_.getImageProcMode(index, mode);
    }
    unsigned int getCurrentIndex(unsigned int* index) const override {
        return inner_.getCurrentIndex(index);
    }
    unsigned int createImageDataSpec(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override {
        return inner_.createImageDataSpec(path, spec, exif, resolution);
    }
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;

private:
    // False when the load is to fail.
    bool record(const Request& request);

    IImageLoader& inner_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Request> requests_;
    std::atomic<bool> failing_{false};
    bool holding_ = false;
    bool held_ = false;
    bool released_ = false;
};

// An image the pattern source serves by index.
std::shared_ptr<Image> indexImage(IImageLoader& loader, uint32_t index, bool hrpOn = false);
// An image opened from a file, its description read by the loader.
std::shared_ptr<Image> fileImage(IImageLoader& loader, const std::string& path, bool hrpOn = false);
// An image of a host by index, described through the image manager (its
// loader) as the image root describes a host's images.
std::shared_ptr<Image> hostImage(ImageManager& manager, uint32_t index);

// The framework handle, the recipe models and display matching into sRGB
// (a profile file that exists) unless a test changes it.
struct Pipeline : ::testing::Test, RecipeModels {
    ImageSetting switches;
    bool hrpAvailable = false;

    void SetUp() override;
    void TearDown() override;
    std::shared_ptr<ImageProcessSetting> recipe(RenderingMode mode,
                                                BitDepth depth = BitDepth::Bits8) const;
    void showDisplayIn(DisplayColorMatchingType type);
};

// A master tone curve the colour adjustment cannot draw, under what makes
// it so; a stored curve is checked when read, so only a model written to
// directly holds one.
struct RefusedCurve {
    const char* what;
    Anchors anchors;
};
std::vector<RefusedCurve> curvesTheAdjustmentRefuses();

// Counts the continue callback's questions and answers with go.
struct ContinueCounter {
    std::atomic<int> asked{0};
    bool go = true;
    ContinueCallback callback() {
        return [this](void*) {
            ++asked;
            return go;
        };
    }
};

// Samples of two buffers of one size differ by at most tolerance (8-bit).
::testing::AssertionResult samplesWithin(const ImageData& a, const ImageData& b, int tolerance);

} // namespace qmk::model::pipelinetest
