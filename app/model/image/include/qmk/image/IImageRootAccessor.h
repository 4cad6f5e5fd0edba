// Read access to the image root for layout, printing, preview and
// presentation. Unknown ids give a neutral answer (false, empty, 0 x 0, -1).
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class Image;
class Rect;
class Size100mm;

class IImageRootAccessor {
public:
    virtual ~IImageRootAccessor() = default;
    // The files of a folder hand-off that the start-up left out because they
    // could not be read, by file name, since the last call (each told once).
    virtual std::vector<std::string> takeHandOffFilesLeftOut() const { return {}; }
    // True and the pixel size stored; false for a null pointer.
    virtual bool imageSize(const ImageID& id, ImageSize* size) const = 0;
    // True and the name stored; false for a null pointer.
    virtual bool imageName(const ImageID& id, std::string* name) const = 0;
    // The identifier of the image at the position; unset when there is none.
    virtual ImageID imageID(int index) const = 0;
    // The full size in 1/100 mm; 0 x 0 for an unknown image.
    virtual std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const = 0;
    // Thousandths of a dot per inch; false when either pointer is null.
    virtual bool imageResolution(const ImageID& id, uint32_t* horizontal,
                                 uint32_t* vertical) const = 0;
    // The item's trim rectangle in pixels; false for a null pointer or no such item.
    virtual bool imageTrimRect(const ImageID& id, int itemID, Rect* result) const = 0;
    // The images the current filter lets through, in order.
    virtual std::vector<std::shared_ptr<Image>> mainImages() const = 0;
    // The whole image's pixel size, the same for every item.
    virtual bool getImageItemSize(const ImageID& id, int itemID, ImageSize* size) const = 0;
    // The first image with that number; null when there is none.
    virtual std::shared_ptr<Image> getImage(const ImageID& id) const = 0;
    virtual bool getImageName(const ImageID& id, std::string* name) const = 0;
    // The image's processing switch of that type.
    virtual bool imageFilterState(const ImageID& id, ImageSettingFilterType type) const = 0;
    // 0 and the colour-space name of the spec's profile, else 3.
    virtual int getColorSpace(const ImageDataSpec& spec, std::string* name) const = 0;
    virtual std::vector<ImageID> getImageIDs() const = 0;
    virtual std::vector<int> getImageItemIDs(const ImageID& id) const = 0;
    // Ends one placement: true when that item was removed.
    virtual bool removeImageCount(const ImageID& id, int itemID) = 0;
    // The image is known and n more items stay within its limit.
    virtual bool canCountUpImage(const ImageID& id, unsigned n) const = 0;
    // The image's number of items; -1 for an unknown image.
    virtual int getImageCount(const ImageID& id) const = 0;
    // The images the filter leaves out, in order.
    virtual std::vector<std::shared_ptr<Image>> getUnusedImages() const = 0;
    // The gallery-wrap target has that id.
    virtual bool isEqualCurrentImageID(const ImageID& id) const = 0;
};

} // namespace qmk::model
