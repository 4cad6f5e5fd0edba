#include "qmk/image/ImageDataHolder.h"

#include "CacheFile.h"
#include "qmk/common/DateTimeStringGenerator.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PathUtil.h"

#include <cassert>

namespace qmk::model {

namespace {

// Names tried before giving up; each is a new counter within one second.
constexpr int kNameAttempts = 1000;

} // namespace

ImageDataHolder::ImageDataHolder(const std::shared_ptr<ImageData>& image, bool exportToFile)
    : image_(exportToFile ? (image ? exportImageDataFile(*image) : nullptr) : image) {}

std::shared_ptr<ImageData> ImageDataHolder::exportImageDataFile(const ImageData& image) {
    if (image.isFile()) {
        return {};
    }
    const std::string temporary = PathUtil::getTemporaryDirectory();
    if (temporary.empty()) {
        return {};
    }
    const std::string app = common::FileSystemUtils::appendPathComponent(temporary, "Marquetta");
    const std::string folder = common::FileSystemUtils::appendPathComponent(app, "ImageCache");
    if (!common::FileSystemUtils::makeDirectory(app) ||
        !common::FileSystemUtils::makeDirectory(folder)) {
        return {};
    }
    // cache_<UTC yyyymmddHHMMSS>[_n]image_.dat; the exclusive creation makes
    // the name search and the creation one step.
    UniqueDateTimeStringGenerator names(
        "cache_", true, DateTimeUtil::StringFormat::DateTimeWithSeconds, "", "", "");
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path =
            common::FileSystemUtils::appendPathComponent(folder, names.generateID() + "image_.dat");
        switch (writeCacheFile(path, image.data(), image.dataSize())) {
        case CacheFileResult::Exists:
            continue;
        case CacheFileResult::Failed:
            return {};
        case CacheFileResult::Written:
            // The file goes with the last holder of its image.
            return std::shared_ptr<ImageData>(
                new ImageData(image.imageDataSpec(), path, image.imageSize(), ImageRect{}),
                [path](ImageData* file) {
                    delete file;
                    removeCacheFile(path);
                });
        }
    }
    return {};
}

std::shared_ptr<ImageData> ImageDataHolder::partImageData(const ImageRect& rect) const {
    return image_ ? image_->partImageData(rect) : nullptr;
}

ImageSize ImageDataHolder::imageSize_px() const {
    assert(image_ && "a holder with an image");
    return image_->imageSize();
}

} // namespace qmk::model
