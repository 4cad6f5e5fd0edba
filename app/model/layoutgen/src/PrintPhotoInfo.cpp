/*
 * Creates photo caption settings and picks the text of an image that such a setting asks for. A
 * caption that is switched off, or whose source is missing, comes back as an empty string, so
 * callers need no separate error path.
 */
#include "qmk/layoutgen/PrintPhotoInfo.h"

namespace qmk::model {

std::shared_ptr<PrintPhotoInfo> PrintPhotoInfo::create() {
    return qmk::createInstance<PrintPhotoInfo, PrintPhotoInfoBase>();
}

std::shared_ptr<PrintPhotoInfo> PrintPhotoInfo::create(PrintPhotoInfoType type, bool use) {
    auto info = create();
    info->setPrintPhotoInfoType(type);
    info->setUsePrintPhotoInfo(use);
    return info;
}

std::string PrintPhotoInfo::getTargetExifValueIfNeed(const ImagePhotoInfo& image) const {
    if (!getUsePrintPhotoInfo()) {
        return {};
    }
    const PrintPhotoInfoType type = getPrintPhotoInfoType();
    // Tested before the Exif check because the name does not come from the summary; an image
    // without Exif data can still show it.
    if (type == PrintPhotoInfoType::ImageName) {
        return image.name;
    }
    if (!image.hasExifSummary) {
        return {};
    }
    switch (type) {
    case PrintPhotoInfoType::Date:
        return image.date;
    case PrintPhotoInfoType::CameraModel:
        return image.model;
    case PrintPhotoInfoType::Lens:
        return image.lens;
    case PrintPhotoInfoType::ShootingMode:
        return image.mode;
    case PrintPhotoInfoType::ShutterSpeed:
        return image.timeValue;
    case PrintPhotoInfoType::Aperture:
        return image.apertureValue;
    case PrintPhotoInfoType::ExposureCompensation:
        return image.exposureValue;
    case PrintPhotoInfoType::IsoSpeed:
        return image.iso;
    case PrintPhotoInfoType::WhiteBalance:
        return image.whiteBalance;
    case PrintPhotoInfoType::PictureStyle:
        return image.pictureStyle;
    // Types without a text of their own here yield an empty caption.
    default:
        return {};
    }
}

} // namespace qmk::model
