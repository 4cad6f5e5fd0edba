// The description of an imported image, fixed at import: its name, whether
// it can take HDR print and depth data, where its pixels come from, its photo
// information, resolution and pixel format.
#pragma once

#include "qmk/image/ExifInfo.h"
#include "qmk/image/ImageDataFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

enum class ImageSourceType : int32_t {
    Photoshop = 0,
    RawDevelopmentHost = 1,
    LightroomFolder = 2,
    File = 3,
};

// Where an image's pixels come from. Only a file opened directly carries a
// path: a copy keeps the path only for type 3, while assignment copies both.
class ImageSourceInfo {
public:
    ImageSourceInfo() = default;
    ImageSourceInfo(ImageSourceType type, std::string filePath)
        : type(type)
        , filePath(std::move(filePath)) {}
    ImageSourceInfo(const ImageSourceInfo& other)
        : type(other.type)
        , filePath(other.isFileInput() ? other.filePath : std::string()) {}
    ImageSourceInfo& operator=(const ImageSourceInfo& other) = default;

    bool isFileInput() const { return type == ImageSourceType::File; }

    ImageSourceType type = ImageSourceType::File;
    std::string filePath;
};

// Thousandths of a dot per inch (300 dpi is 300000); 0 when unknown.
struct Resolution {
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
};

// Copies are deep: the photo information is copied with the rest.
class ImageSpec {
public:
    ImageSpec() = default;
    ImageSpec(const ImageSpec& other);
    ImageSpec& operator=(const ImageSpec& other);
    ImageSpec(ImageSpec&&) noexcept = default;
    ImageSpec& operator=(ImageSpec&&) noexcept = default;
    ~ImageSpec() = default;

    std::string name;
    // Bit 0 of the host's processing mode.
    bool hrpAvailable = false;
    // Bit 1 of the host's processing mode: depth data of a depth-capable RAW image.
    bool lumeqAvailable = false;
    ImageSourceInfo source;
    // Null when the image has no photo information.
    std::unique_ptr<ExifInfo> exifInfo;
    Resolution resolution;
    ImageDataSpec dataSpec;
};

} // namespace qmk::model
