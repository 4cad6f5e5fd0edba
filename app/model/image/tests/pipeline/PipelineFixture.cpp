/*
 * Builds test images and controls how they load. PatternLoader computes pixels from a formula, so
 * areas loaded separately match the same areas of a whole load at that size. CountingLoader sits
 * in front of another loader; both its pixel overloads go through record, which logs the request,
 * may block the calling thread and decides whether the inner loader is reached. The image helpers
 * first ask a loader or manager for a description, then wrap it in an Image; pixels are not
 * requested at that point. The fixture sets up colour processing before a test and turns its
 * current switches into recipes on demand.
 */
#include "PipelineFixture.h"

#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace qmk::model::pipelinetest {

unsigned int PatternLoader::getImageCount(unsigned int* count) const {
    *count = static_cast<unsigned int>(sources_.size());
    return ILResult::Success;
}

// The name is written even for an index out of range; only the return value tells the two apart.
unsigned int PatternLoader::createImageName(unsigned int index, std::string* name) {
    *name = "pattern-" + std::to_string(index);
    return index < sources_.size() ? ILResult::Success : ILResult::InvalidArgument;
}

unsigned int PatternLoader::createImageDataSpec(unsigned int index,
                                                std::shared_ptr<ImageDataSpec>* spec,
                                                std::shared_ptr<ExifData>*,
                                                std::shared_ptr<Resolution>* resolution) {
    if (index >= sources_.size()) {
        return ILResult::InvalidArgument;
    }
    auto made = std::make_shared<ImageDataSpec>();
    made->colorFormat = described;
    made->width = sources_[index].width;
    made->height = sources_[index].height;
    // Matches the depth createImageData reports, which is 8 bits whatever format is described.
    made->bitDepth = BitDepth::Bits8;
    if (tagged) {
        made->colorProfile = ColorProfileData(ColorProfileUtils::sRGBProfilePath());
    }
    *spec = std::move(made);
    if (resolution) {
        *resolution = std::make_shared<Resolution>(Resolution{300000, 300000});
    }
    return ILResult::Success;
}

unsigned int PatternLoader::createImageData(unsigned int index, const ILImageSize& size,
                                            const ILTrimRect& trim, ILImageMode, unsigned int,
                                            std::unique_ptr<DataStore>* pixels,
                                            unsigned int* rowBytes, BitDepth* depth,
                                            std::vector<std::shared_ptr<AdditionalData>>* extra,
                                            ILImageSize* resultSize) {
    // Filled before the checks below, so a refused request still hands it out. The vector is
    // copied but its elements are shared pointers, so all loads deliver the same objects.
    if (extra) {
        *extra = additionalData;
    }
    if (index >= sources_.size() || size.width == 0 || size.height == 0) {
        return ILResult::InvalidArgument;
    }
    const Source& source = sources_[index];
    // The trim is in pixels of the requested size, not of the source; a zero trim means the whole
    // requested size.
    const ILTrimRect area = trim.isZero() ? ILTrimRect{0, 0, size.height, size.width} : trim;
    const uint32_t width = area.right - area.left;
    const uint32_t height = area.bottom - area.top;
    auto bytes = std::make_unique<uint8_t[]>(size_t{width} * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // The pattern at the point of the full image this pixel stands for.
            const uint64_t sx = uint64_t{x + area.left} * source.width / size.width;
            // Scales back to source coordinates, multiplying in 64 bits before dividing so that
            // nothing overflows or is rounded early. With a source 400 high requested at 800, row
            // 1 of a trim starting at 200 gives 201 * 400 / 800 = 100.
            const uint64_t sy = uint64_t{y + area.top} * source.height / size.height;
            uint8_t* p = bytes.get() + (size_t{y} * width + x) * 3;
            // Red runs from 0 at the left edge to 255 at the right: in a source 600 wide, sx 300
            // gives 76500 / 599 = 127. The max keeps a source one pixel wide from dividing by
            // zero.
            p[0] = static_cast<uint8_t>(sx * 255 / std::max(1u, source.width - 1));
            p[1] = static_cast<uint8_t>(sy * 255 / std::max(1u, source.height - 1));
            // Blue repeats every 256 steps along either axis, so 200 + 100 gives 44. It changes
            // from pixel to pixel, where red and green in a large image stay equal over several.
            p[2] = static_cast<uint8_t>((sx + sy) & 0xFF);
        }
    }
    *pixels = std::make_unique<DataStore>(std::move(bytes), uint64_t{width} * height * 3);
    *rowBytes = width * 3;
    *depth = BitDepth::Bits8;
    *resultSize = {width, height};
    return ILResult::Success;
}

unsigned int PatternLoader::getImageProcMode(unsigned int, unsigned int* mode) const {
    *mode = 0;
    return ILResult::Success;
}

unsigned int PatternLoader::getCurrentIndex(unsigned int* index) const {
    *index = 0;
    return ILResult::Success;
}

// Returns a copy made under the lock, so a test can read it while another thread is still loading.
std::vector<CountingLoader::Request> CountingLoader::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// Call this before the load to be caught starts. Clearing the two result flags lets one loader be
// held repeatedly; a released_ left true would let the next load straight through.
void CountingLoader::hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
    held_ = false;
    released_ = false;
}

void CountingLoader::release() {
    {
        const std::lock_guard lock(mutex_);
        // Also cancels a hold that no load has reached yet.
        holding_ = false;
        released_ = true;
    }
    changed_.notify_all();
}

bool CountingLoader::waitUntilHeld() {
    std::unique_lock lock(mutex_);
    // The limit turns a load that never comes into a false result instead of a hung test. A load
    // already held satisfies the condition at once.
    return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return held_; });
}

bool CountingLoader::record(const Request& request) {
    std::unique_lock lock(mutex_);
    // Logged before any waiting or failing, so held and failed loads count too.
    requests_.push_back(request);
    if (holding_ && !held_) {
        held_ = true;
        changed_.notify_all();
        // Waiting gives up the mutex, so other loads can enter, find held_ set and pass. There is
        // no time limit here: the test has to call release before joining the loading thread.
        changed_.wait(lock, [this] { return released_; });
    }
    // Read after the wait, so setFailing called during a hold decides the outcome of the held
    // load.
    return !failing_.load();
}

unsigned int CountingLoader::createImageData(
    unsigned int index, const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
    unsigned int developMode, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
    BitDepth* depth, std::vector<std::shared_ptr<AdditionalData>>* additionalData,
    ILImageSize* resultSize) {
    // A failing load returns before the inner loader is called, leaving the output arguments
    // untouched.
    if (!record({size, trim, mode, false})) {
        return ILResult::ReadFailed;
    }
    return inner_.createImageData(index, size, trim, mode, developMode, pixels, rowBytes, depth,
                                  additionalData, resultSize);
}

unsigned int CountingLoader::createImageData(
    const std::string& path, const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
    unsigned int developMode, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
    BitDepth* depth, std::vector<std::shared_ptr<AdditionalData>>* additionalData,
    ILImageSize* resultSize) {
    if (!record({size, trim, mode, true})) {
        return ILResult::ReadFailed;
    }
    return inner_.createImageData(path, size, trim, mode, developMode, pixels, rowBytes, depth,
                                  additionalData, resultSize);
}

namespace {

std::shared_ptr<Image> makeImage(ImageSpec spec, uint32_t index, bool hrpOn) {
    const auto id = ImageID::create(index);
    return Image::create(*id, spec, hrpOn);
}

} // namespace

std::shared_ptr<Image> indexImage(IImageLoader& loader, uint32_t index, bool hrpOn) {
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    // A failed expectation does not stop the function, and both results are dereferenced below, so
    // the loader has to deliver a description and a resolution.
    EXPECT_EQ(loader.createImageDataSpec(index, &dataSpec, &exif, &resolution), 0u);
    ImageSpec spec;
    spec.name = "pattern";
    spec.source = ImageSourceInfo(ImageSourceType::Photoshop, {});
    spec.dataSpec = *dataSpec;
    spec.resolution = *resolution;
    return makeImage(std::move(spec), index, hrpOn);
}

std::shared_ptr<Image> hostImage(ImageManager& manager, uint32_t index) {
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    // Asking the manager rather than the loader keeps what the manager puts into the description,
    // such as the sRGB profile of an untagged document.
    EXPECT_TRUE(manager.createImageDataSpec(index, &dataSpec, &exif, &resolution));
    if (!dataSpec) {
        return nullptr;
    }
    ImageSpec spec;
    spec.name = "host";
    spec.source = ImageSourceInfo(ImageSourceType::Photoshop, {});
    spec.dataSpec = *dataSpec;
    spec.resolution = resolution ? *resolution : Resolution{};
    return makeImage(std::move(spec), index, false);
}

std::shared_ptr<Image> fileImage(IImageLoader& loader, const std::string& path, bool hrpOn) {
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    EXPECT_EQ(loader.createImageDataSpec(path, &dataSpec, &exif, &resolution), 0u);
    ImageSpec spec;
    spec.name = path;
    spec.source = ImageSourceInfo(ImageSourceType::File, path);
    spec.dataSpec = *dataSpec;
    spec.resolution = resolution ? *resolution : Resolution{};
    // The ID is created from 0 whatever the path.
    return makeImage(std::move(spec), 0, hrpOn);
}

void Pipeline::SetUp() {
    ImageProcessorBase::initialize();
    // Has to follow initialize. A fatal failure here makes the test framework skip the test body.
    ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
    showDisplayIn(DisplayColorMatchingType::SRGB);
}

void Pipeline::TearDown() {
    // The query is set through a static call and outlives the fixture, so one installed by a test
    // would otherwise reach the next. A derived TearDown has to call this one.
    PrinterAppFilter::setQuery(nullptr);
}

// Switches, adjustments and hrpAvailable are read at the call, so set them first.
std::shared_ptr<ImageProcessSetting> Pipeline::recipe(RenderingMode mode, BitDepth depth) const {
    return ImageProcessSettingFactory::createSetting(mode, adjust(), switches, nullptr,
                                                     hrpAvailable, depth);
}

void Pipeline::showDisplayIn(DisplayColorMatchingType type) {
    otherSettings->getOtherSettings()->setCurrentMatchingTypeMQT(type);
}

std::vector<RefusedCurve> curvesTheAdjustmentRefuses() {
    const auto anchors = [](std::initializer_list<std::pair<int, int>> points) {
        Anchors made;
        for (const auto& [x, y] : points) {
            made.push_back(Point::create(x, y));
        }
        return made;
    };
    Anchors crowded;
    // Runs up to and including the limit, which makes one anchor too many, with levels spread from
    // 0 to 255.
    for (int i = 0; i <= ToneCurve::kMaxAnchors; ++i) {
        crowded.push_back(Point::create(i * 255 / ToneCurve::kMaxAnchors, i * 15));
    }
    return {
        {"two anchors on one level", anchors({{0, 0}, {128, 60}, {128, 200}, {255, 255}})},
        {"an inner anchor on the last one's level", anchors({{0, 0}, {255, 90}, {255, 255}})},
        {"more anchors than a curve holds", std::move(crowded)},
    };
}

::testing::AssertionResult samplesWithin(const ImageData& a, const ImageData& b, int tolerance) {
    // Also refuses buffers without data in memory, so the loop can index both.
    if (!(a.imageSize() == b.imageSize()) || a.dataSize() != b.dataSize() || !a.data() ||
        !b.data()) {
        return ::testing::AssertionFailure() << "the buffers differ in size";
    }
    for (uint64_t i = 0; i < a.dataSize(); ++i) {
        // Taken as int, so 3 against 5 differs by 2 instead of wrapping around.
        const int difference = std::abs(int{a.data()[i]} - int{b.data()[i]});
        if (difference > tolerance) {
            return ::testing::AssertionFailure()
                   << "byte " << i << ": " << int{a.data()[i]} << " against " << int{b.data()[i]};
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace qmk::model::pipelinetest
