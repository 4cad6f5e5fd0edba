// The one place the image pipeline takes images from: how many a source
// offers, their names, their format, photo information and resolution, and
// their pixels at a requested size and trim. The platform implements it once
// per launch kind; the image manager keeps a plain pointer to the registered
// loader, which its creator keeps alive.
//
// Every operation returns a result code of ILResult; on a failure the
// outputs carry nothing usable. Delivered pixels are rows top to bottom,
// samples interleaved in the colour format's order without alpha or padding,
// 16-bit samples as native unsigned words; the row bytes output gives the
// stride, and the delivered size may differ from the requested one. Images
// whose source is a file are asked for by path, all others by index.
#pragma once

#include "qmk/image/DataStore.h"
#include "qmk/image/ExifData.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageLoaderTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class AdditionalData;

class IImageLoader {
public:
    virtual ~IImageLoader() = default;

    virtual unsigned int getImageCount(unsigned int* count) const = 0;
    virtual unsigned int createImageName(unsigned int index, std::string* name) = 0;
    virtual unsigned int createImageDataSpec(unsigned int index,
                                             std::shared_ptr<ImageDataSpec>* spec,
                                             std::shared_ptr<ExifData>* exif,
                                             std::shared_ptr<Resolution>* resolution) = 0;
    virtual unsigned int
    createImageData(unsigned int index, const ILImageSize& size, const ILTrimRect& trim,
                    ILImageMode mode, unsigned int developMode, std::unique_ptr<DataStore>* pixels,
                    unsigned int* rowBytes, BitDepth* depth,
                    std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                    ILImageSize* resultSize) = 0;
    virtual unsigned int getImageProcMode(unsigned int index, unsigned int* mode) const = 0;
    virtual unsigned int getCurrentIndex(unsigned int* index) const = 0;
    virtual unsigned int createImageDataSpec(const std::string& path,
                                             std::shared_ptr<ImageDataSpec>* spec,
                                             std::shared_ptr<ExifData>* exif,
                                             std::shared_ptr<Resolution>* resolution) = 0;
    virtual unsigned int
    createImageData(const std::string& path, const ILImageSize& size, const ILTrimRect& trim,
                    ILImageMode mode, unsigned int developMode, std::unique_ptr<DataStore>* pixels,
                    unsigned int* rowBytes, BitDepth* depth,
                    std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                    ILImageSize* resultSize) = 0;
};

} // namespace qmk::model
