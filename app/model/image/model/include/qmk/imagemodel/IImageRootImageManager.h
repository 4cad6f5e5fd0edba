// What the image root asks of the image manager: the host's images (count,
// current index, names, descriptions, processing modes), the description of
// a file, and the clearing of an image's caches. Each query answers true (or
// the loader's 0) on success; outputs are usable only then.
#pragma once

#include "qmk/image/ExifData.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"

#include <memory>
#include <string>

namespace qmk::model {

class IImageRootImageManager {
public:
    virtual ~IImageRootImageManager() = default;
    virtual bool getImageCount(unsigned int* count) const = 0;
    virtual bool getCurrentIndex(unsigned int* index) const = 0;
    virtual bool createImageName(unsigned int index, std::string* name) = 0;
    virtual bool createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) = 0;
    // The description of a file, answering the loader's result code
    // (ILResult, 0 on success) so that the import can say why it left the
    // file out.
    virtual unsigned int describeImageFile(const std::string& path,
                                           std::shared_ptr<ImageDataSpec>* spec,
                                           std::shared_ptr<ExifData>* exif,
                                           std::shared_ptr<Resolution>* resolution) = 0;
    // The host's processing-mode bits of the image.
    virtual bool getImageProcMode(unsigned int index, unsigned int* mode) const = 0;
    // Every cached stage of the image in that cache system.
    virtual bool clearCache(ImageCacheSystemID cacheSystem, const ImageID& id) = 0;
    // The image's preview levels in that cache system (thumbnails stay).
    virtual bool clearPreviewCache(ImageCacheSystemID cacheSystem, const ImageID& id) = 0;
    // The image's gallery-wrap effect images in that cache system.
    virtual void clearGWEffectCache(ImageCacheSystemID cacheSystem, const ImageID& id) = 0;
};

} // namespace qmk::model
