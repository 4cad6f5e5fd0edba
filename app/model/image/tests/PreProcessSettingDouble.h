// A placement's pre-process setting whose answers the test chooses (the HDR
// band flag among them, which no launch kind's setting sets), over an image
// root that holds no images.
#pragma once

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImagePreProcessSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Stands in for a placement's image source and pre-process setting, so tests can run without real
// images. The image root finds nothing: its lookups return false, null or empty results and leave
// their output arguments untouched, though the original size is still a real object of zero by
// zero. The setting double hands such a root to its base class and answers the four questions
// about whole-image needs from public flags.
struct EmptyImageRoot : IImageRootAccessor {
    bool imageSize(const ImageID&, ImageSize*) const override { return false; }
    bool imageName(const ImageID&, std::string*) const override { return false; }
    ImageID imageID(int) const override { return {}; }
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return Size100mm::create(0, 0);
    }
    bool imageResolution(const ImageID&, uint32_t*, uint32_t*) const override { return false; }
    bool imageTrimRect(const ImageID&, int, Rect*) const override { return false; }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return {}; }
    bool getImageItemSize(const ImageID&, int, ImageSize*) const override { return false; }
    std::shared_ptr<Image> getImage(const ImageID&) const override { return nullptr; }
    bool getImageName(const ImageID&, std::string*) const override { return false; }
    bool imageFilterState(const ImageID&, ImageSettingFilterType) const override { return false; }
    int getColorSpace(const ImageDataSpec&, std::string*) const override { return 3; }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {}; }
    bool removeImageCount(const ImageID&, int) override { return false; }
    bool canCountUpImage(const ImageID&, unsigned) const override { return false; }
    int getImageCount(const ImageID&) const override { return -1; }
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override { return {}; }
    bool isEqualCurrentImageID(const ImageID&) const override { return false; }
};

// The flags are read at each call, so a test may change them after construction, even when the
// setting is already shared with a request. All start as false, which means no whole-image work is
// needed.
struct PreProcessSettingDouble : ImagePreProcessSetting {
    bool hdr = false;
    bool hdrBand = false;
    bool lumeq = false;
    bool da = false;
    bool mainImageCache = false;

    PreProcessSettingDouble(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                            const ColorManagement& colorManagement, bool patternPrint = false)
        : ImagePreProcessSetting(root, std::move(id), 0, colorManagement, patternPrint, true,
                                 false) {}

    // The band flag is written whenever the caller passes a pointer, whatever the return value:
    // with hdr false and hdrBand true the call returns false and still sets the flag to true. A
    // null pointer is accepted.
    bool needHDR(bool* bandFlag) const override {
        if (bandFlag) {
            *bandFlag = hdrBand;
        }
        return hdr;
    }
    bool needLUMEQ() const override { return lumeq; }
    bool needDA() const override { return da; }
    bool needMainImageCache() const override { return mainImageCache; }
};

} // namespace qmk::model
