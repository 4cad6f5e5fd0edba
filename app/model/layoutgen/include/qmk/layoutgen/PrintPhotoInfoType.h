// Items of an image's photo information, in their default printing order.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class PrintPhotoInfoType : int32_t {
    ImageName = 0,
    Date = 1,
    CameraModel = 2,
    Lens = 3,
    ShootingMode = 4,
    ShutterSpeed = 5,
    Aperture = 6,
    ExposureCompensation = 7,
    IsoSpeed = 8,
    WhiteBalance = 9,
    PictureStyle = 10,
};

} // namespace qmk::model
