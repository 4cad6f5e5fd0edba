// Stored properties of an imported image: its identifier (compared as a
// pointer), its shown name, its number of image items and whether its
// description or pixels could not be obtained.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImagePropertyIds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class ImageBase : public Observable {
    QMK_MODEL_BASE(ImageBase)
    QMK_PROPERTY(std::shared_ptr<ImageID>, Id, Image_Id)
    QMK_PROPERTY(std::string, Name, Image_Name)
    QMK_PROPERTY(int32_t, Count, Image_Count, 0)
    QMK_PROPERTY(bool, IsInvalid, Image_IsInvalid, false)
};

} // namespace qmk::model
