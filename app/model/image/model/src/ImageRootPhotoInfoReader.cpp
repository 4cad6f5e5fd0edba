// The photo information of an image of the image root.
#include "qmk/imagemodel/ImageRootPhotoInfoReader.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"

namespace qmk::model {

// Gathers the name and shooting data of one image into a single record. An unknown id gives
// nullopt, while a known image without Exif data still gives a record holding its name.
std::optional<ImagePhotoInfo> ImageRootPhotoInfoReader::photoInfo(const ImageID& id) const {
    const auto image = root_.getImage(id);
    if (!image) {
        return std::nullopt;
    }
    ImagePhotoInfo info;
    info.name = image->getName();
    info.hasExifSummary = image->hasExifInfo();
    // When the flag is false the fields below keep their initial values, so readers must check
    // hasExifSummary before using them.
    if (info.hasExifSummary) {
        info.date = image->getDate();
        info.model = image->getModel();
        info.lens = image->getLens();
        info.mode = image->getMode();
        info.timeValue = image->getTimeValue();
        info.apertureValue = image->getApertureValue();
        info.exposureValue = image->getExposureValue();
        info.iso = image->getIso();
        info.whiteBalance = image->getWhiteBalance();
        info.pictureStyle = image->getPictureStyle();
    }
    return info;
}

} // namespace qmk::model
