/*
 * Parses the EXIF bytes held by this object into a fresh ExifInfo and passes the camera model on
 * to the analytics parameters. When parsing fails, the caller still gets an ExifInfo, in its
 * default state, and never a null pointer.
 */
#include "qmk/image/ExifData.h"

#include "ParseExifData.h"

#include "qmk/analytics/GAManager.h"

namespace qmk::model {

ExifData::~ExifData() = default;

std::unique_ptr<ExifInfo> ExifData::createExifInfo() const {
    AR_PICTINFOSTRING texts{};
    auto info = std::make_unique<ExifInfo>();
    if (!parseExifData(texts, data(), dataSize())) {
        return info;
    }
    const PICTINFOSTRING& t = texts.record[0];
    info->date = t.date;
    info->model = t.model;
    info->lens = t.lens;
    info->mode = t.mode;
    info->timeValue = t.timeValue;
    info->apertureValue = t.apertureValue;
    info->exposureValue = t.exposureValue;
    info->iso = t.iso;
    info->whiteBalance = t.whiteBalance;
    info->pictureStyle = t.pictureStyle;
    // A picture without a camera model leaves the analytics parameter untouched.
    if (!info->model.empty()) {
        common::GAManager::instance().setParamString(common::PARAMETER_EVENT_NAME_FILELOAD,
                                                     common::PARAMETER_KEY_CAMERANAME, info->model);
    }
    return info;
}

} // namespace qmk::model
